#pragma once
// The townsfolk of the story maps. An actor stands or wanders on its area,
// is drawn with an eight-frame picture, turns to the hero when spoken to
// and runs its action; the talk spot is invisible and runs its action when
// the hero's step ends on its tile. Each actor is one object: everything it
// says and does (talk screens and their launchers, scene nodes, windows,
// steps) are its own members, built with it by the area's spawn, and its
// action points at one of them.
//
// The kinds below set the common parts; an actor with more than one talk
// derives from a kind and adds its members, setting action last.

#include <cstdint>

#include "npcs/talk.h"
#include "world/townsfolk.h"

// Where an actor starts and what it shows: its tile, its facing (1 west,
// 2 south, 3 north, 4 east) and the game archive entry of its picture (an
// eight-frame entry, 308..376; 0 for none).
struct ActorPlacement {
  int32_t x;
  int32_t y;
  int32_t facing;
  int32_t picture;
};

// The tiles a wanderer may step onto, bounds inclusive.
struct WanderArea {
  int32_t x_min;
  int32_t y_min;
  int32_t x_max;
  int32_t y_max;
};
// In effect the whole area.
inline constexpr WanderArea WANDER_ANYWHERE = {0, 0, 1000, 1000};

class StandingActor : public StandingMover {
 public:
  explicit StandingActor(const ActorPlacement& placement);
};

class WanderingActor : public WanderingMover {
 public:
  WanderingActor(const ActorPlacement& placement, const WanderArea& area);
};

class SpotActor : public TalkSpot {
 public:
  SpotActor(int32_t x, int32_t y);
};

// A townsperson of any kind with one fixed text: the kind's parts, the
// launcher and its talk screen.
template <class Kind>
class MapActor : public Kind {
 public:
  template <class... KindArgs>
  explicit MapActor(TalkId id, const KindArgs&... kind_args) : Kind(kind_args...), talk(id) {
    this->action = &talk;
  }

  FixedTalkLauncher talk;
};

using StandingTalker = MapActor<StandingActor>;
using WanderingTalker = MapActor<WanderingActor>;
using SpotTalker = MapActor<SpotActor>;
