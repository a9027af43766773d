// The areas of the home island: the hero's home, Jagaimo Village and its
// houses, the woods.
// Each area's place_objects creates its objects in their fixed order.

#include <array>

#include "npcs/conversation.h"
#include "npcs/effect_steps.h"
#include "npcs/shop_menu_action.h"
#include "npcs/story_choice_menu.h"
#include "npcs/story_selectors.h"
#include "npcs/story_talk_window.h"
#include "npcs/treasure_actions.h"
#include "story/map_markers.h"
#include "story/placed_objects.h"
#include "story/story_map.h"
#include "story/touch_objects.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/rest.h"
#include "world/shop_menu.h"

namespace {

struct TilePoint {
  int32_t x;
  int32_t y;
};

// ---- The hero's home (area 9) -------------------------------------------------------

// The table where the brother serves the day's meals.
class HomeTable : public FlickerProp {
 public:
  HomeTable() : FlickerProp(3, 2, &launcher) {}

  StoryTalkHomeMeal meal;
  TalkLauncher launcher{meal};
};

using ActorBrotherRequest = WindowTalker<WanderingActor, StoryTalkBrotherRequest>;

// ---- The village shop (area 8) -------------------------------------------------------

class ActorVillageShopKeeper : public StandingActor {
 public:
  ActorVillageShopKeeper() : StandingActor({3, 1, DIRECTION_DOWN, 325}) { action = &shop; }

  ShopMenuAction<JagaimoShopMenu> shop;
};

// ---- The old man's house (area 3) ------------------------------------------------------

// The greeting leads into his menu of "amulet", "princess" and "nothing";
// the window chosen there goes on by itself.
class ActorOldMan : public StandingActor {
 public:
  ActorOldMan() : StandingActor({4, 2, DIRECTION_DOWN, 350}) { action = &launcher; }

  OldManTalk talk;
  WindowLauncher launcher{talk.greeting};
};

// ---- The inn (area 6) -----------------------------------------------------------------

// The keeper's welcome leads into the rest prompt, "   Rest?  (20 GP)",
// unless the hero comes with a purse too full for a farm boy.
using ActorVillageInn = WindowTalker<WanderingActor, StoryTalkVillageInn>;

// The news of the princess, and what comes of it.
class ActorIWonderWhatThe : public TalkSwitch<WanderingAnywhere, PickAfterRescue, 1, 1> {
 public:
  ActorIWonderWhatThe()
      : TalkSwitch({15, 6, DIRECTION_UP, 357}, {TalkId::TalkDidYouHearThe}, {TalkId::TalkIWonderWhatThe}) {}
};

// ---- Jagaimo Village (area 2) ----------------------------------------------------------

// He walks his five tiles of row 8; asked for his ship, he wants all the
// gold the hero can carry.
class ActorPirateCaptain : public WanderingActor {
 public:
  static constexpr WanderArea PIER = {57, 8, 61, 8};

  ActorPirateCaptain() : WanderingActor({59, 8, DIRECTION_DOWN, 319}, PIER) { action = &launcher; }

  PirateTalk talk;
  WindowLauncher launcher{talk.greeting};
};

// What the hero wears: rune armor, royal pants, farm clothes.
class ActorGetAHaircut : public TalkSwitch<WanderingAnywhere, PickByOutfit, 2, 2, 2> {
 public:
  ActorGetAHaircut()
      : TalkSwitch({33, 10, DIRECTION_DOWN, 350}, {TalkId::TalkWhatIsThat, TalkId::TalkSomeKindOfCostume},
                   {TalkId::TalkYouLookRidiculous2, TalkId::TalkWhoWearsPurplePants},
                   {TalkId::TalkYouLookRidiculous1, TalkId::TalkGetAHaircut}) {}
};

// After the rescue; a player who set the option; everyone else.
class ActorDontBugMeKid : public TalkSwitch<StandingActor, PickByRescueOrSetting8, 2, 2, 2> {
 public:
  ActorDontBugMeKid()
      : TalkSwitch({43, 22, DIRECTION_DOWN, 357}, {TalkId::TalkDidYouReallyRescue, TalkId::TalkYoureMyHero},
                   {TalkId::TalkDoYouReallyFight, TalkId::TalkYoureSoBrave},
                   {TalkId::TalkDoYouReallyThink, TalkId::TalkDontBugMeKid}) {}
};

// The building site's loose wall blocks, before the rescue, and the wall
// they became, after it.
constexpr TilePoint SITE_BLOCKS[] = {{44, 5}, {45, 4},  {47, 5},  {50, 4},  {52, 4},  {49, 6},  {52, 6}, {51, 9},
                                     {54, 9}, {53, 11}, {57, 11}, {60, 12}, {61, 12}, {62, 12}, {63, 12}};
constexpr TilePoint WALL_BLOCKS[] = {{42, 2}, {44, 2}, {45, 2}, {46, 2}, {48, 2}, {49, 2},  {50, 2}, {51, 2},
                                     {52, 2}, {53, 2}, {54, 2}, {64, 8}, {64, 9}, {64, 10}, {64, 11}};
static_assert(std::size(SITE_BLOCKS) == 15 && std::size(WALL_BLOCKS) == 15);
// The village's blocked wall tile, drawn over the ground.
constexpr int32_t WALL_TILE = 46;

void place_wall(Spawn& spawn, const TilePoint (&blocks)[15]) {
  for (const TilePoint& b : blocks) spawn.place<TileMarker>(b.x, b.y, WALL_TILE);
}

void place_lunch_thief_s_victim(Spawn& spawn) {
  spawn.place<WanderingSequence<3>>(
      std::array{TalkId::TalkIDoAllThe, TalkId::TalkSilence6, TalkId::TalkSometimesHeStealsMy},
      ActorPlacement{50, 3, DIRECTION_RIGHT, 362}, WANDER_ANYWHERE);
}

// ---- The woods (areas 10 to 13) -----------------------------------------------------------

// The herb of the first woods waits in its chest until the hero has room
// for it.
class HerbChest : public LinkedChest {
 public:
  HerbChest() : LinkedChest(31, 9, OS_WOODS1_HERB, &room_or_not) {
    room_or_not.append_child(herb);
    room_or_not.append_child(no_room);
    no_room.append_child(no_room_message);
    no_room.append_child(refill);
  }

  StoryTalkHerbFound found;
  HerbLauncher herb{found};
  ShowMessage no_room_message{"An herb, but no room to carry it!"};
  RefillCurrentObject refill;
  ScriptSequence no_room;
  PickIfNoRoomForHerb room_or_not;
};

// The nine one-gold chests of the third woods: columns x 9, 11, 13 on the
// rows y 50, 47, 44, row by row.
constexpr int32_t COIN_COLUMNS[] = {9, 11, 13};
constexpr int32_t COIN_ROWS[] = {50, 47, 44};
static_assert(std::size(COIN_COLUMNS) * std::size(COIN_ROWS) == OS_WOODS3_COINS_COUNT);

}  // namespace

// ---- The village and its houses ----------------------------------------------------------

void MapJagaimoVillage::place_objects(Spawn& spawn) const {
  const bool rescued = g_player_state[PS_RESCUE_DONE] != 0;
  if (!rescued) {
    spawn.place<StandingSequence<3>>(
        std::array{TalkId::TalkWelcomeToJagaimoVillage, TalkId::TalkSilence5, TalkId::TalkOhHiJenkBringing},
        ActorPlacement{31, 25, DIRECTION_LEFT, 362});
  } else {
    spawn.place<StandingSequence<2>>(std::array{TalkId::TalkHiJenk, TalkId::TalkLookTheyRecruitedMe},
                                     ActorPlacement{31, 25, DIRECTION_LEFT, 313});
  }
  spawn.place<ActorPirateCaptain>();
  spawn.place<StandingTalker>(TalkId::TalkHaveYouMetMyWife, ActorPlacement{6, 20, DIRECTION_DOWN, 362});
  spawn.place<StandingTalker>(TalkId::TalkHaveYouMetMyHusband, ActorPlacement{7, 20, DIRECTION_DOWN, 357});
  if (!rescued) {
    spawn.place<StandingTalker>(TalkId::TalkTheSlimesAreGetting, ActorPlacement{46, 5, DIRECTION_DOWN, 345});
    place_lunch_thief_s_victim(spawn);
    place_wall(spawn, SITE_BLOCKS);
  } else {
    place_lunch_thief_s_victim(spawn);
    spawn.place<StandingTalker>(TalkId::TalkWellItsAllDone, ActorPlacement{46, 5, DIRECTION_DOWN, 345});
    spawn.place<StandingTalker>(TalkId::TalkIHopeWeFind, ActorPlacement{48, 5, DIRECTION_DOWN, 362});
    place_wall(spawn, WALL_BLOCKS);
  }
  spawn.place<WanderingSequence<3>>(
      std::array{TalkId::TalkSlimesAreRareOn, TalkId::TalkTheyKnowSomehow, TalkId::TalkIdNeverCarryGold},
      ActorPlacement{33, 13, DIRECTION_DOWN, 362}, WANDER_ANYWHERE);
  spawn.place<WanderingSequence<2>>(std::array{TalkId::TalkIfYouReallyWant, TalkId::TalkItsJustCrawlingWith},
                                    ActorPlacement{36, 11, DIRECTION_DOWN, 345}, WANDER_ANYWHERE);
  spawn.place<ActorGetAHaircut>();
  spawn.place<WanderingTalker>(TalkId::TalkHowCanYouWorry, ActorPlacement{30, 11, DIRECTION_RIGHT, 362},
                               WANDER_ANYWHERE);
  spawn.place<WanderingTalker>(TalkId::TalkSorryIDontNeed, ActorPlacement{36, 14, DIRECTION_LEFT, 357},
                               WANDER_ANYWHERE);
  spawn.place<WanderingTalker>(TalkId::TalkDontYouHaveAnything, ActorPlacement{34, 16, DIRECTION_UP, 325},
                               WANDER_ANYWHERE);
  if (!rescued) {
    spawn.place<StandingSequence<2>>(std::array{TalkId::TalkLookAtThis, TalkId::TalkThoseWallBuildingTwits},
                                     ActorPlacement{52, 11, DIRECTION_RIGHT, 362});
  }
  if (g_player_state[PS_SHIP_OWNED] == 0) {
    spawn.place<StandingSequence<4>>(std::array{TalkId::TalkWeNeedThatWall, TalkId::TalkHeTalksOnAnd,
                                                TalkId::TalkButIThinkHes, TalkId::TalkEvilMenLikeThat},
                                     ActorPlacement{52, 12, DIRECTION_UP, 357});
  } else {
    spawn.place<StandingSequence<2>>(std::array{TalkId::TalkIWonderWhatThat, TalkId::TalkIDontBelieveFor},
                                     ActorPlacement{52, 12, DIRECTION_RIGHT, 357});
  }
  spawn.place<ActorDontBugMeKid>();
}

void MapJagaimoAmuletHouse::place_objects(Spawn& spawn) const {
  spawn.place<ActorOldMan>();
  spawn.place<ItemChest>(5, 3, OS_AMULET_CHEST, ITEM_AMULET);
  spawn.place<FlickerProp>(5, 2);
}

void MapJagaimoFamilyHouse::place_objects(Spawn& spawn) const {
  spawn.place<StandingSequence<3>>(
      std::array{TalkId::TalkThankOdaicon, TalkId::TalkWeveAlreadyPaidThis, TalkId::TalkSixChildrenNeedA},
      ActorPlacement{4, 3, DIRECTION_UP, 357});
  spawn.place<FlickerProp>(4, 2);
  spawn.place<GoldChest>(6, 2, OS_FAMILY_HOUSE_GOLD, 200u);
}

void MapJagaimoGrumpyHouse::place_objects(Spawn& spawn) const {
  spawn.place<WanderingTalker>(TalkId::TalkGetOutOfMy, ActorPlacement{5, 4, DIRECTION_DOWN, 345}, WANDER_ANYWHERE);
  // His bed speaks for him.
  spawn.place<SpotTalker>(TalkId::TalkStayOffOfMy, 2, 2);
  spawn.place<GoldChest>(2, 5, OS_GRUMPY_HOUSE_GOLD, 200u);
  spawn.place<FlickerProp>(7, 2);
}

void MapJagaimoInn::place_objects(Spawn& spawn) const {
  spawn.place<FlickerProp>(16, 5);
  spawn.place<ActorVillageInn>(ActorPlacement{14, 1, DIRECTION_DOWN, 325}, WANDER_ANYWHERE);
  spawn.place<WanderingSequence<2>>(std::array{TalkId::TalkIHearTheSlimes, TalkId::TalkNobodyWhosGoneIn},
                                    ActorPlacement{14, 4, DIRECTION_RIGHT, 357}, WANDER_ANYWHERE);
  if (g_player_state[PS_RESCUE_DONE] == 0) spawn.place<ActorIWonderWhatThe>();
  spawn.place<WanderingTalker>(TalkId::TalkTheSlimesAreMuch, ActorPlacement{12, 5, DIRECTION_RIGHT, 362},
                               WANDER_ANYWHERE);
}

void MapJagaimoBusyHouse::place_objects(Spawn& spawn) const {
  spawn.place<WanderingTalker>(TalkId::TalkIHaveNoTime, ActorPlacement{1, 2, DIRECTION_RIGHT, 350}, WANDER_ANYWHERE);
  spawn.place<FlickerProp>(4, 5);
}

void MapJagaimoShop::place_objects(Spawn& spawn) const {
  spawn.place<StandingSequence<3>>(
      std::array{TalkId::TalkThisIsAPeace, TalkId::TalkYouCantBuyWeapons, TalkId::TalkAreYouTryingTo},
      ActorPlacement{1, 1, DIRECTION_DOWN, 325});
  spawn.place<StandingSequence<2>>(std::array{TalkId::TalkYouWantMeTo, TalkId::TalkDontBeRidiculousTheres},
                                   ActorPlacement{5, 1, DIRECTION_DOWN, 325});
  spawn.place<ActorVillageShopKeeper>();
}

void MapHeroHome::place_objects(Spawn& spawn) const {
  spawn.place<Bed>(1, 2, REST_BED);
  spawn.place<HomeTable>();
  // The brother's bed.
  spawn.place<SpotTalker>(TalkId::TalkHeyThatOnesMine, 5, 2);
  spawn.place<ActorBrotherRequest>(ActorPlacement{5, 3, DIRECTION_LEFT, 312}, WANDER_ANYWHERE);
}

// ---- The woods ------------------------------------------------------------------------------

void MapWoods1::place_objects(Spawn& spawn) const {
  spawn.place<GoldChest>(6, 10, OS_WOODS1_GOLD_50, 50u);
  spawn.place<ItemChest>(15, 12, OS_WOODS1_SLIME_SHAKER, ITEM_SLIME_SHAKER);
  spawn.place<GoldChest>(14, 22, OS_WOODS1_GOLD_10, 10u);
  // A chest of nothing: "Empty!" from the first look.
  spawn.place<GoldChest>(26, 27, OS_WOODS1_EMPTY, 0u);
  spawn.place<HerbChest>();
}

void MapWoods2::place_objects(Spawn& spawn) const {
  spawn.place<ItemChest>(6, 9, OS_WOODS2_HERB, ITEM_HERB);
  spawn.place<GoldStash>(51, 11, PS_LOST_GOLD_OVERFLOW);
  spawn.place<ItemChest>(34, 11, OS_WOODS2_PRINCESS_RING, ITEM_PRINCESS_RING);
  spawn.place<GoldChest>(34, 22, OS_WOODS2_GOLD_1, 1u);
  spawn.place<GoldChest>(20, 15, OS_WOODS2_GOLD_200, 200u);
}

void MapWoods3::place_objects(Spawn& spawn) const {
  spawn.place<ItemChest>(3, 3, OS_WOODS3_ESCAPE_TWINE, ITEM_ESCAPE_TWINE);
  spawn.place<ItemChest>(31, 15, OS_WOODS3_HERB_A, ITEM_HERB);
  spawn.place<ItemChest>(10, 26, OS_WOODS3_HERB_B, ITEM_HERB);
  spawn.place<ItemChest>(32, 15, OS_WOODS3_ODAICON_CIRCLE, ITEM_ODAICON_CIRCLE);
  int32_t k = OS_WOODS3_COINS_FIRST;
  for (int32_t y : COIN_ROWS) {
    for (int32_t x : COIN_COLUMNS) spawn.place<GoldChest>(x, y, k++, 1u);
  }
  // North of the grid's middle column; its battle comes at the first look.
  spawn.place<BattleChest>(11, 40, OS_WOODS3_BATTLE);
}

void MapWoods4::place_objects(Spawn& spawn) const {
  spawn.place<GoldStash>(2, 1, PS_LOST_GOLD);
  spawn.place<ItemChest>(71, 14, OS_WOODS4_HERB_A, ITEM_HERB);
  spawn.place<ItemChest>(73, 14, OS_WOODS4_HERB_B, ITEM_HERB);
}
