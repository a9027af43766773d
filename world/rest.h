#pragma once
// Sleeping and waking: what the world asks of the rest rules when the hero
// wakes at the bed of a continued game. The rest rules install their
// operations below; without them waking changes nothing and tells nothing.

#include <cstdint>

struct RestHooks {
  // The inns' kick-out test, run before the hero is put back at his bed.
  void (*overstay_charge)() = nullptr;
  // The outcome of the rest, shown as a chain of notices over the world.
  int32_t (*wake_up)() = nullptr;
};
extern RestHooks g_rest_hooks;

void overstay_charge();
int32_t wake_up();
