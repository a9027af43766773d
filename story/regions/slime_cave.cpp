// The areas of the slime cave: the ghost house, the cave and its cells.
// Each area's place_objects creates its objects in their fixed order.

#include "npcs/map_actor.h"
#include "npcs/story_talk_window.h"
#include "npcs/talk.h"
#include "story/placed_objects.h"
#include "story/story_map.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace {

// The princess in her cell. Her window rescues everyone as it opens, and
// the world takes them to the throne room once it is closed.
class ActorCaptives : public StandingActor {
 public:
  ActorCaptives() : StandingActor({22, 13, DIRECTION_DOWN, 318}) { action = &launcher; }

  StoryTalkCaptives window;
  WindowLauncher launcher{window};
};

}  // namespace

void MapGhostHouse::place_objects(Spawn& spawn) const {
  spawn.place<WanderingTalker>(TalkId::TalkOOOooOOoooooOOOOOoo, ActorPlacement{11, 22, DIRECTION_DOWN, 364},
                               WANDER_ANYWHERE);
}

void MapSlimeCave1::place_objects(Spawn& spawn) const {
  for (int32_t y : {12, 24}) {
    for (int32_t x : {9, 25}) spawn.place<PlainProp>(x, y, CHEST_ENTRY);
  }
  spawn.place<GoldChest>(2, 2, OS_CAVE1_GOLD_200, 200u);
  spawn.place<GoldChest>(32, 2, OS_CAVE1_GOLD_100, 100u);
  spawn.place<GoldChest>(2, 18, OS_CAVE1_GOLD_400, 400u);
  spawn.place<GoldChest>(32, 18, OS_CAVE1_GOLD_300, 300u);
  spawn.place<GoldChest>(32, 33, OS_CAVE1_GOLD_50, 50u);
}

void MapSlimeCave2::place_objects(Spawn& spawn) const {
  spawn.place<ItemChest>(2, 18, OS_CAVE2_HERB, ITEM_HERB);
  spawn.place<GoldChest>(32, 18, OS_CAVE2_GOLD_2000, 2000u);
  spawn.place<BattleChest>(32, 33, OS_CAVE2_BATTLE);
}

void MapSlimeCave3::place_objects(Spawn& spawn) const {
  for (int32_t y : {5, 7}) {
    for (int32_t x : {5, 7}) spawn.place<PlainProp>(x, y, CHEST_ENTRY);
  }
  spawn.place<ItemChest>(17, 8, OS_CAVE3_HERB, ITEM_HERB);
  spawn.place<ItemChest>(28, 7, OS_CAVE3_ODAICON_CIRCLE, ITEM_ODAICON_CIRCLE);
  // A square of four: three of gold, and a battle on its north-east corner.
  spawn.place<GoldChest>(13, 25, OS_CAVE3_GOLD_1800, 1800u);
  spawn.place<GoldChest>(15, 27, OS_CAVE3_GOLD_1500, 1500u);
  spawn.place<GoldChest>(13, 27, OS_CAVE3_GOLD_1750, 1750u);
  spawn.place<BattleChest>(15, 25, OS_CAVE3_BATTLE);
  spawn.place<ItemChest>(21, 5, OS_CAVE3_ARTIFACTS, ITEM_ARTIFACTS);
}

void MapSlimeCaveCells::place_objects(Spawn& spawn) const {
  spawn.place<PlainProp>(6, 6, CHEST_ENTRY);
  spawn.place<GasChest>(38, 27, OS_CELLS_GAS);
  if (g_player_state[PS_RESCUE_DONE] == 0) {
    spawn.place<WanderingTalker>(TalkId::TalkPleaseHelpUs, ActorPlacement{24, 15, DIRECTION_DOWN, 360},
                                 WANDER_ANYWHERE);
    spawn.place<WanderingTalker>(TalkId::TalkIDontWantToBe, ActorPlacement{21, 14, DIRECTION_RIGHT, 337},
                                 WANDER_ANYWHERE);
    spawn.place<ActorCaptives>();
  }
}
