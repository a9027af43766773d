// The areas of Kabukabu: the crossing, Kabu City, its gate and the farms.
// Each area's place_objects creates its objects in their fixed order.

#include <array>
#include <iterator>

#include "npcs/conversation.h"
#include "npcs/effect_steps.h"
#include "npcs/map_actor.h"
#include "npcs/story_selectors.h"
#include "npcs/talk.h"
#include "npcs/treasure_actions.h"
#include "story/placed_objects.h"
#include "story/story_map.h"
#include "story/touch_objects.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/placed_object.h"
#include "world/player_state.h"

namespace {

// Every refugee of Kabu City says the same, and wears the same picture.
constexpr int32_t REFUGEE_PICTURE = 331;
// The farmers' picture.
constexpr int32_t FARMER_PICTURE = 310;

// ---- Kabu City (area 144) -------------------------------------------------------------

// The refugees of the streets, in their order.
struct StreetRefugee {
  TalkId talk;
  int32_t x;
  int32_t y;
  int32_t facing;
  bool wanders;
};

constexpr StreetRefugee STREET_REFUGEES[] = {
    {TalkId::TalkHailKabu1, 15, 29, DIRECTION_RIGHT, false}, {TalkId::TalkHailKabu2, 21, 29, DIRECTION_LEFT, false},
    {TalkId::TalkHailKabu3, 7, 27, DIRECTION_UP, false},     {TalkId::TalkHailKabu4, 29, 27, DIRECTION_UP, false},
    {TalkId::TalkHailKabu5, 10, 15, DIRECTION_DOWN, false},  {TalkId::TalkHailKabu6, 26, 15, DIRECTION_DOWN, false},
    {TalkId::TalkHailKabu7, 15, 14, DIRECTION_RIGHT, false}, {TalkId::TalkHailKabu8, 21, 14, DIRECTION_LEFT, false},
    {TalkId::TalkHailKabu9, 10, 10, DIRECTION_RIGHT, true},  {TalkId::TalkHailKabu10, 8, 13, DIRECTION_DOWN, true},
};
static_assert(std::size(STREET_REFUGEES) == 10);

// The crowd before the court: two blocks of three rows of eight, all
// facing the court, filled block by block, row by row from the north,
// each row from the west.
constexpr int32_t CROWD_BLOCK_WEST_X[] = {9, 20};
constexpr int32_t CROWD_ROWS_Y[] = {19, 21, 23};
constexpr int32_t CROWD_ROW_LENGTH = 8;
constexpr TalkId CROWD[] = {
    TalkId::TalkHailKabu11, TalkId::TalkHailKabu12, TalkId::TalkHailKabu13, TalkId::TalkHailKabu14,
    TalkId::TalkHailKabu15, TalkId::TalkHailKabu16, TalkId::TalkHailKabu17, TalkId::TalkHailKabu18,
    TalkId::TalkHailKabu19, TalkId::TalkHailKabu20, TalkId::TalkHailKabu21, TalkId::TalkHailKabu22,
    TalkId::TalkHailKabu23, TalkId::TalkHailKabu24, TalkId::TalkHailKabu25, TalkId::TalkHailKabu26,
    TalkId::TalkHailKabu27, TalkId::TalkHailKabu28, TalkId::TalkHailKabu29, TalkId::TalkHailKabu30,
    TalkId::TalkHailKabu31, TalkId::TalkHailKabu32, TalkId::TalkHailKabu33, TalkId::TalkHailKabu34,
    TalkId::TalkHailKabu35, TalkId::TalkHailKabu36, TalkId::TalkHailKabu37, TalkId::TalkHailKabu38,
    TalkId::TalkHailKabu39, TalkId::TalkHailKabu40, TalkId::TalkHailKabu41, TalkId::TalkHailKabu42,
    TalkId::TalkHailKabu43, TalkId::TalkHailKabu44, TalkId::TalkHailKabu45, TalkId::TalkHailKabu46,
    TalkId::TalkHailKabu47, TalkId::TalkHailKabu48, TalkId::TalkHailKabu49, TalkId::TalkHailKabu50,
    TalkId::TalkHailKabu51, TalkId::TalkHailKabu52, TalkId::TalkHailKabu53, TalkId::TalkHailKabu54,
    TalkId::TalkHailKabu55, TalkId::TalkHailKabu56, TalkId::TalkHailKabu57, TalkId::TalkHailKabu58,
};
static_assert(std::size(CROWD) == std::size(CROWD_BLOCK_WEST_X) * std::size(CROWD_ROWS_Y) * CROWD_ROW_LENGTH);

// The court is in the city until the headdress comes: from then on
// (story stage 7) the new queen's keeper stands in its place.
bool court_has_gone() { return story_stage() > 6; }

// The hand-over: she has the headdress taken from the hero and tells him
// why it no longer matters.
class HeaddressHandoverScene : public ScriptSequence {
 public:
  HeaddressHandoverScene() {
    for (FixedTalkLauncher& talk : story) append_child(talk);
    append_child(take);
    append_child(took);
    append_child(verdict);
  }

  std::array<FixedTalkLauncher, 9> story{{
      FixedTalkLauncher(TalkId::TalkYouHaveSomethingFor),
      FixedTalkLauncher(TalkId::TalkTheQueenWasPoisoned),
      FixedTalkLauncher(TalkId::TalkSomeSortOfHerb),
      FixedTalkLauncher(TalkId::TalkSheHadQuiteSurrounded),
      FixedTalkLauncher(TalkId::TalkItSeemsQuiteThe),
      FixedTalkLauncher(TalkId::TalkPerhapsIfYouHad),
      FixedTalkLauncher(TalkId::TalkPerhaps),
      FixedTalkLauncher(TalkId::TalkButToMeThat),
      FixedTalkLauncher(TalkId::TalkNoOneGoesNear),
  }};
  TakeHeaddress take;
  ShowMessage took{"She took the headdress."};
  FixedTalkLauncher verdict{TalkId::TalkAnObviousFakeBut};
};

// The new queen's keeper: with the headdress in the bag she takes it; at
// every other talk she sends the hero away. The choice is made afresh at
// each talk, so after the hand-over she only sends him away.
class ActorDontWasteMyTimeKabu : public StandingActor {
 public:
  ActorDontWasteMyTimeKabu() : StandingActor({18, 13, DIRECTION_DOWN, 328}) {
    choice.append_child(handover);
    choice.append_child(nothing_for_her);
    action = &choice;
  }

  PickUnlessHeaddress choice;
  HeaddressHandoverScene handover;
  TalkSequence<2> nothing_for_her{TalkId::TalkHaveYouBeenTo, TalkId::TalkDontWasteMyTimeKabu};
};

void place_refugee(Spawn& spawn, TalkId talk, int32_t x, int32_t y, int32_t facing) {
  spawn.place<StandingTalker>(talk, ActorPlacement{x, y, facing, REFUGEE_PICTURE});
}

}  // namespace

// ---- The overworld and the farms ------------------------------------------------------------

void MapKabukabu::place_objects(Spawn& spawn) const {
  // The water by the ruins that the headdress opens; with the egg in the
  // bag the hero lies down there for his last rest.
  spawn.place<StoryCrossing>(46, 36);
  if (count_item(ITEM_EGG) != 0) spawn.place<SleepSpot>(46, 36);
}

void MapKabukabuFarm1::place_objects(Spawn& spawn) const {
  spawn.place<StandingTalker>(TalkId::TalkIDontFeelLike, ActorPlacement{4, 4, DIRECTION_DOWN, FARMER_PICTURE});
}

void MapKabukabuFarm2::place_objects(Spawn& spawn) const {
  spawn.place<StandingTalker>(TalkId::TalkWhyIsLifeSo, ActorPlacement{3, 6, DIRECTION_DOWN, FARMER_PICTURE});
}

void MapKabukabuFarm3::place_objects(Spawn& spawn) const {
  spawn.place<WanderingSequence<2>>(std::array{TalkId::TalkMyFarmIsThe, TalkId::TalkKabuIsTheGreatest},
                                    ActorPlacement{4, 6, DIRECTION_UP, FARMER_PICTURE}, WANDER_ANYWHERE);
}

void MapKabukabuFarm4::place_objects(Spawn& spawn) const {
  spawn.place<StandingTalker>(TalkId::TalkHoe, ActorPlacement{4, 7, DIRECTION_LEFT, FARMER_PICTURE});
  spawn.place<StandingTalker>(TalkId::TalkUseAHoe, ActorPlacement{8, 8, DIRECTION_DOWN, FARMER_PICTURE});
}

// ---- The city gate ------------------------------------------------------------------------

void MapKabuCityGate::place_objects(Spawn& spawn) const {
  // The two guards in the gateway, just north of where the hero arrives;
  // the first turns him away.
  spawn.place<StandingSequence<3>>(
      std::array{TalkId::TalkWeCantLetYou, TalkId::TalkTheCityIsFull, TalkId::TalkTheyHaveFledHere},
      ActorPlacement{64, 30, DIRECTION_DOWN, REFUGEE_PICTURE});
  spawn.place<StandingTalker>(TalkId::TalkKabuCityIsThe, ActorPlacement{65, 30, DIRECTION_DOWN, REFUGEE_PICTURE});
  // Refugees inside the wall, who wonder how the hero got past the guards.
  spawn.place<WanderingTalker>(TalkId::TalkHowdYouGetIn1, ActorPlacement{65, 25, DIRECTION_DOWN, FARMER_PICTURE},
                               WANDER_ANYWHERE);
  spawn.place<WanderingTalker>(TalkId::TalkHowdYouGetIn2, ActorPlacement{61, 28, DIRECTION_LEFT, FARMER_PICTURE},
                               WANDER_ANYWHERE);
  spawn.place<StandingTalker>(TalkId::TalkHowdYouGetIn3, ActorPlacement{67, 27, DIRECTION_DOWN, FARMER_PICTURE});
  spawn.place<WanderingTalker>(TalkId::TalkHowdYouGetIn4, ActorPlacement{72, 28, DIRECTION_RIGHT, FARMER_PICTURE},
                               WANDER_ANYWHERE);
  spawn.place<StandingTalker>(TalkId::TalkHowdYouGetIn5, ActorPlacement{57, 29, DIRECTION_UP, 337});
  spawn.place<WanderingTalker>(TalkId::TalkHowdYouGetIn6, ActorPlacement{69, 29, DIRECTION_RIGHT, 337},
                               WANDER_ANYWHERE);
  spawn.place<StandingTalker>(TalkId::TalkHowdYouGetIn7, ActorPlacement{57, 28, DIRECTION_DOWN, 337});
  spawn.place<WanderingTalker>(TalkId::TalkHowDidYouGet, ActorPlacement{110, 17, DIRECTION_UP, FARMER_PICTURE},
                               WANDER_ANYWHERE);
}

// ---- Kabu City ------------------------------------------------------------------------------

void MapKabuCity::place_objects(Spawn& spawn) const {
  for (const StreetRefugee& r : STREET_REFUGEES) {
    const ActorPlacement placement{r.x, r.y, r.facing, REFUGEE_PICTURE};
    if (r.wanders) {
      spawn.place<WanderingTalker>(r.talk, placement, WANDER_ANYWHERE);
    } else {
      spawn.place<StandingTalker>(r.talk, placement);
    }
  }
  const TalkId* crowd = CROWD;
  for (int32_t west_x : CROWD_BLOCK_WEST_X) {
    for (int32_t y : CROWD_ROWS_Y) {
      for (int32_t x = west_x; x < west_x + CROWD_ROW_LENGTH; ++x) place_refugee(spawn, *crowd++, x, y, DIRECTION_DOWN);
    }
  }

  // The court, or the keeper in its place; each asks the story afresh.
  if (court_has_gone()) spawn.place<ActorDontWasteMyTimeKabu>();
  if (!court_has_gone()) {
    spawn.place<WanderingSequence<2>>(std::array{TalkId::TalkISayKabuBurned, TalkId::TalkNoneOfTheseTwits},
                                      ActorPlacement{15, 25, DIRECTION_DOWN, 328}, WANDER_ANYWHERE);
  }
  if (!court_has_gone()) {
    // The Lord Chamberlain.
    spawn.place<StandingSequence<3>>(
        std::array{TalkId::TalkIAmTheLord, TalkId::TalkTheAtticsAndStorerooms, TalkId::TalkWhenThingsAreA},
        ActorPlacement{14, 12, DIRECTION_UP, 353});
  }
  if (!court_has_gone()) {
    // The butler.
    spawn.place<WanderingTalker>(TalkId::TalkExcuseMeSirIm, ActorPlacement{22, 12, DIRECTION_UP, 330},
                                 WANDER_ANYWHERE);
  }
  if (!court_has_gone()) {
    // The Grand Vizier.
    spawn.place<StandingSequence<3>>(
        std::array{TalkId::TalkAsGrandVizierTo, TalkId::TalkSuchInformationMightBe, TalkId::TalkIfYouWerePrepared},
        ActorPlacement{16, 7, DIRECTION_DOWN, 373});
  }
  if (!court_has_gone()) {
    // The Vice Chancellor.
    spawn.place<StandingSequence<3>>(
        std::array{TalkId::TalkIAmTheVice, TalkId::TalkIveBeenTryingTo, TalkId::TalkIfOnlyTheyHad},
        ActorPlacement{15, 10, DIRECTION_DOWN, 358});
  }
  if (!court_has_gone()) {
    // The Archbaron.
    spawn.place<StandingSequence<2>>(std::array{TalkId::TalkAsTheArchbaronOf, TalkId::TalkAtLeastUntilThe},
                                     ActorPlacement{21, 10, DIRECTION_DOWN, 309});
  }
  if (!court_has_gone()) {
    // The queen, who asks for the headdress.
    spawn.place<StandingSequence<5>>(
        std::array{TalkId::TalkOurAdoptedDaughterHas, TalkId::TalkATerribleFateHas,
                   TalkId::TalkOnlyTheLegendaryHeaddress, TalkId::TalkItIsSaidTo, TalkId::TalkIfYouCouldBring},
        ActorPlacement{16, 9, DIRECTION_DOWN, 316});
  }
  // A girl the hero saved, at every stage.
  spawn.place<StandingTalker>(TalkId::TalkThankYouForSaving, ActorPlacement{20, 9, DIRECTION_DOWN, 375});
  if (!court_has_gone()) place_refugee(spawn, TalkId::TalkHailKabu59, 17, 12, DIRECTION_RIGHT);
  if (!court_has_gone()) place_refugee(spawn, TalkId::TalkHailKabu60, 19, 12, DIRECTION_LEFT);
  if (court_has_gone()) place_refugee(spawn, TalkId::TalkHailKabu61, 19, 10, DIRECTION_DOWN);
  if (court_has_gone()) place_refugee(spawn, TalkId::TalkHailKabu62, 21, 10, DIRECTION_DOWN);
}
