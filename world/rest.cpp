#include "world/rest.h"

RestHooks g_rest_hooks;

void overstay_charge() {
  if (g_rest_hooks.overstay_charge != nullptr) g_rest_hooks.overstay_charge();
}

int32_t wake_up() { return g_rest_hooks.wake_up != nullptr ? g_rest_hooks.wake_up() : 0; }
