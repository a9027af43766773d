// The tinker's house (area 36). The tinker is also the village smith: while
// he works the mayor's order (the ingot handed over, the gold paid, the
// glaive not yet begun) he stands at his workbench and takes the hero's
// gifts; otherwise he wanders through the house. Beside him his shovel in a
// chest, his fires and his bed, which he guards.

#include <array>
#include <cstdint>
#include <iterator>

#include "npcs/conversation.h"
#include "npcs/effect_steps.h"
#include "npcs/item_choice_action.h"
#include "npcs/map_actor.h"
#include "npcs/scene_steps.h"
#include "npcs/story_selectors.h"
#include "story/placed_objects.h"
#include "story/story_map.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace {

// ---- The toolbag trade ---------------------------------------------------------------

// Three old island foods and no toolbag: the tinker, or the smith, takes
// one of each and gives his old toolbag.
template <TalkId This, TalkId Brought, TalkId Eaten, TalkId LetMe, TalkId Bench, TalkId Help>
using ToolbagScene = Steps<Say<This>, Say<Brought>, Say<Eaten>, Say<LetMe>, TakeMineFinds, Give<ITEM_TOOLBAG>,
                           Message<"Got toolbag!">, Say<Bench>, Say<Help>>;

using TinkerToolbagScene =
    ToolbagScene<TalkId::TalkThis1, TalkId::TalkYouBroughtHillPotatoes1, TalkId::TalkIHaventEatenThese1,
                 TalkId::TalkLetMeHaveThem1, TalkId::TalkIDoAllOf1, TalkId::TalkThisShouldHelpYou1>;
using SmithToolbagScene =
    ToolbagScene<TalkId::TalkThis3, TalkId::TalkYouBroughtHillPotatoes2, TalkId::TalkIHaventEatenThese2,
                 TalkId::TalkLetMeHaveThem2, TalkId::TalkIDoAllOf2, TalkId::TalkThisShouldHelpYou2>;

// ---- The tinker ------------------------------------------------------------------------

using TinkerGlaiveScene =
    Steps<Say<TalkId::TalkItIsComplete>, GiveGlaive, Message<"Got Ceremonial Glaive!">,
          Say<TalkId::TalkGoodLuckOutThere>,
          Choice<PickIfToolbag, Steps<Say<TalkId::TalkSilence10>, Say<TalkId::TalkIGuessMyJob>>, SkipStep>>;

// The 77 gold, in the same talk as the ingot.
using TinkerTollScene =
    Choice<PickIfShortOfToll, Steps<TakeToll, Message<"He took 77 gold!">, Say<TalkId::TalkThatShouldBeEnough>>,
           Steps<Say<TalkId::TalkHmmYouDontSeem2>, Say<TalkId::TalkBringMe77Pieces2>>>;

// The shovel he offers, unless the hero has it already.
using TinkerShovelScene = Choice<PickUnlessShovel,
                                 Steps<Say<TalkId::TalkYoullNeedSomeToolsYouCanHaveMy2>, Say<TalkId::TalkMYSHOVEL>,
                                       Say<TalkId::TalkDoYouAlwaysJust>>,
                                 Steps<Say<TalkId::TalkYoullNeedSomeToolsYouCanHaveMy1>, Say<TalkId::TalkYouCanUseIt>>>;

using TinkerIngotScene =
    Steps<Say<TalkId::TalkTheMayorWantsMe>, Say<TalkId::TalkWithTHAT>, Say<TalkId::TalkImGoingToNeed>, TakeTinIngot,
          Message<"He took the ingot.">, Say<TalkId::TalkWellItsAStart>, TinkerTollScene,
          Say<TalkId::TalkAsForTheOther>, Say<TalkId::TalkIfYouBringMe>, TinkerShovelScene,
          Say<TalkId::TalkThereAreOnlyA>, Say<TalkId::TalkAsForTheRest1>, Say<TalkId::TalkWellICantSpare>>;

// The gold still owed, asked for at every talk until the hero has it.
using TinkerTollRetryScene =
    Choice<PickIfShortOfToll,
           Steps<Say<TalkId::TalkAhYouGotThe>, TakeToll, Message<"He took 77 pieces!">, Say<TalkId::TalkWellICanGet>>,
           Steps<Say<TalkId::TalkHmmYouDontSeem1>, Say<TalkId::TalkBringMe77Pieces1>>>;

using TinkerScript = Choice<PickTinkerBranch, TinkerToolbagScene, TinkerGlaiveScene,
                            Steps<Say<TalkId::TalkHeyYouFoundSome>, Say<TalkId::TalkTooBadItDoesnt>>,
                            Say<TalkId::TalkLetMeKnowIfYouHaveAny>, TinkerIngotScene, TinkerTollRetryScene,
                            Say<TalkId::TalkWellWedBothBetter>,
                            Steps<Say<TalkId::TalkOhATraveller>, Say<TalkId::TalkLetMeKnowIfYouHaveSome>>>;

using ActorTinker = WithScene<WanderingAnywhere, TinkerScript>;

// ---- The smith's four materials ----------------------------------------------------------
// Each material is recorded the first time it comes; the smith then names
// one that is still missing, or says he has everything.

using SmithAfterWoodScene = Choice<PickByWords626365, Steps<Say<TalkId::TalkGreat4>, Say<TalkId::TalkIllGetRightTo>>,
                                   Steps<Say<TalkId::TalkAppropriateAsTheImage>, Say<TalkId::TalkWellLetsJustSay>>,
                                   Say<TalkId::TalkAndBringAsMuch>, Say<TalkId::TalkIveGotEverythingNow>>;

using SmithWoodScene =
    Choice<PickIfWord64,
           Steps<Say<TalkId::TalkPerfect2>, Say<TalkId::TalkItMightBeA>, Say<TalkId::TalkItsRichDarkColor>,
                 Say<TalkId::TalkGoodJob>, SetWord64, Message<"He put it on his workbench!">, SmithAfterWoodScene>,
           Steps<Say<TalkId::TalkWellICanAlways>, Message<"He didn't even pay for it!">>>;

using SmithAfterCopperScene =
    Choice<PickByWords626465, Steps<Say<TalkId::TalkPerfect1>, Say<TalkId::TalkICanMakeIt>>,
           Steps<Say<TalkId::TalkYouveGotToBring>, Say<TalkId::TalkMindYouTheGood>>, Say<TalkId::TalkItllEndUpPretty>,
           Steps<Say<TalkId::TalkButIMakeA>, Say<TalkId::TalkSilence12>, Say<TalkId::TalkNoItsTheOnly>,
                 Say<TalkId::TalkTrustMeItllBe>, Say<TalkId::TalkJustGoGetThe>>>;

using SmithOreScene =
    Choice<PickIfWord63,
           Steps<Say<TalkId::TalkCopperOre>, Say<TalkId::TalkGreat3>, SetWord63, Message<"He put it in a crucible!">,
                 Say<TalkId::TalkWithTheTinIll>, Say<TalkId::TalkThisShouldBePlenty>, SmithAfterCopperScene>,
           Steps<Say<TalkId::TalkEh>, Say<TalkId::TalkWeDontReallyNeed>, Message<"He took it anyway!">>>;

using SmithSilverOreScene =
    Steps<Say<TalkId::TalkHardToBelieveThis>, SetWord62, Message<"He put it in a box!">,
          Say<TalkId::TalkThereIsntAnotherSmith>, Say<TalkId::TalkIWontTellYou>,
          Choice<PickByWords636465, Steps<Say<TalkId::TalkGreat2>, Say<TalkId::TalkIHaveEverythingINeed>>,
                 Say<TalkId::TalkImStillGoingTo>, Say<TalkId::TalkOfCourseICant>, Say<TalkId::TalkICanDoAll>>>;

using SmithAfterCoalScene =
    Choice<PickByWords626364, Steps<Say<TalkId::TalkGreat1>, Say<TalkId::TalkICanGetTo>>,
           Say<TalkId::TalkOfCourseThisIs>, Say<TalkId::TalkIAmGoingTo>,
           Steps<Say<TalkId::TalkAsForTheRest2>, Say<TalkId::TalkCopperIsTheMain>, Say<TalkId::TalkINeedThatOre>>,
           Say<TalkId::TalkItStillNeedsA>>;

using SmithCoalScene = Choice<PickIfWord65,
                              Steps<Say<TalkId::TalkOhThisIsThe>, Say<TalkId::TalkItllBurnCleanAnd>, SetWord65,
                                    Message<"He took the coal!">, SmithAfterCoalScene>,
                              Steps<Say<TalkId::TalkWellNoPointIn>, Message<"He tossed it in a bucket!">>>;

// ---- The smith's reactions -----------------------------------------------------------------

// The three old foods: with the toolbag already given, he has nothing left
// to trade for them.
template <TalkId NoMoreToolbags, class Memories>
using FoodReaction = Choice<PickUnlessToolbag, Say<NoMoreToolbags>, Memories>;

// What the smith keeps of what he is given (every material, even one he
// has already).
constexpr int32_t TAKEN_ITEMS[] = {ITEM_GREEN_STICK,   ITEM_PINE_STAFF,   ITEM_BLACK_STAFF,  ITEM_SQUISHY_STONE,
                                   ITEM_STRIPED_STONE, ITEM_BLACK_STONE,  ITEM_GREYISH_ROCK, ITEM_ANGRY_ROCK,
                                   ITEM_SHINY_ROCK,    ITEM_BLACKISH_ROCK};
static_assert(std::size(TAKEN_ITEMS) == 10);

bool smith_takes(int32_t item) {
  for (int32_t taken : TAKEN_ITEMS) {
    if (taken == item) return true;
  }
  return false;
}

// The smith's give-an-item scene: "Well, what have you gathered?" over the
// hero's carried items, and a reaction to each.
class SmithItemReaction : public ItemChoiceAction {
 public:
  SmithItemReaction() : ItemChoiceAction("Well, what have you gathered?") {}

  // The item's reaction starts; a taken item is gone as soon as it has.
  void react(int32_t item) override {
    start_reaction(reaction_to(item));
    if (smith_takes(item)) remove_item(item);
  }

  Action& reaction_to(int32_t item) {
    switch (item) {
      case ITEM_NONE:
        return empty_row;
      case ITEM_GREEN_STICK:
        return green_stick;
      case ITEM_CRACKED_STICK:
        return cracked_stick;
      case ITEM_WILLOW_SWITCH:
        return willow_switch;
      case ITEM_PINE_STAFF:
        return pine_staff;
      case ITEM_HISSING_STICK:
        return hissing_stick;
      case ITEM_BLACK_STAFF:
        return black_staff;
      case ITEM_LUMPY_STONE:
        return lumpy_stone;
      case ITEM_BROWN_STONE:
        return brown_stone;
      case ITEM_SQUISHY_STONE:
        return squishy_stone;
      case ITEM_GREY_STONE:
        return grey_stone;
      case ITEM_STRIPED_STONE:
        return striped_stone;
      case ITEM_BLACK_STONE:
        return black_stone;
      case ITEM_GREYISH_ROCK:
        return greyish_rock;
      case ITEM_CRYSTAL_ROCK:
        return crystal_rock;
      case ITEM_SALTY_ROCK:
        return salty_rock;
      case ITEM_ANGRY_ROCK:
        return angry_rock;
      case ITEM_SHINY_ROCK:
        return shiny_rock;
      case ITEM_BLACKISH_ROCK:
        return blackish_rock;
      case ITEM_ROCKFISH:
        return rockfish;
      default:
        return no_interest;
    }
  }

  Say<TalkId::TalkDontWasteMyTimeIsland> empty_row;
  Steps<Say<TalkId::TalkThatsNoGoodIts>, Message<"He threw it away!">, Say<TalkId::TalkYouNeedGoodSeasoned>>
      green_stick;
  Say<TalkId::TalkSilence13> cracked_stick;
  Steps<Say<TalkId::TalkAJoke>, Say<TalkId::TalkBringAnotherOneOf>> willow_switch;
  Steps<Say<TalkId::TalkFirewood>, Message<"He tossed it in the fire!">> pine_staff;
  Say<TalkId::TalkAAAAAAAGetItAway> hissing_stick;
  SmithWoodScene black_staff;
  FoodReaction<TalkId::TalkEvenIfYouBring2, Say<TalkId::TalkIHaventSeenHill>> lumpy_stone;
  Steps<Say<TalkId::TalkHmm>, Say<TalkId::TalkWellItsCoal>, Say<TalkId::TalkButItsTerribleCoal>,
        Say<TalkId::TalkICantUseIt>>
      brown_stone;
  Steps<Say<TalkId::TalkClod>, Message<"Description or insult?!">, Message<"Anyway, it broke up.">> squishy_stone;
  Say<TalkId::TalkSurentisAFineStone> grey_stone;
  Steps<Say<TalkId::TalkPretty>, Message<"He put it on his mantle!">, Say<TalkId::TalkButNotUseful>> striped_stone;
  SmithCoalScene black_stone;
  Steps<Say<TalkId::TalkThisIsThePlainest>, Say<TalkId::TalkICouldntEvenCall>, Say<TalkId::TalkARock>,
        Message<"He was bored right to sleep!">, Say<TalkId::TalkZZZZZZZ>, Message<"It was a very boring rock!">>
      greyish_rock;
  // SmithQuartzScene: the legend of the crystal rock.
  Steps<Say<TalkId::TalkFromAncientTimesA>, Say<TalkId::TalkItIsSaidThat>, Say<TalkId::TalkSoTooWillHe>,
        Say<TalkId::TalkTheirTriumphWouldCreate>, Say<TalkId::TalkIfHeFailsThe>, Say<TalkId::TalkThis2>,
        Say<TalkId::TalkThisIs>, Say<TalkId::TalkQuartz>>
      crystal_rock;
  FoodReaction<TalkId::TalkEvenIfYouBring3,
               Steps<Say<TalkId::TalkAhRockSalt>, Say<TalkId::TalkBringsBackMemoriesOf>, Say<TalkId::TalkNowWeJustEat>>>
      salty_rock;
  Steps<Say<TalkId::TalkSilence11>, Say<TalkId::TalkPutItDownGently>, Say<TalkId::TalkNowWeJustSlowly>,
        Message<"What you do!">>
      angry_rock;
  SmithOreScene shiny_rock;
  Choice<PickIfWord62, SmithSilverOreScene,
         Steps<Say<TalkId::TalkUm>, Message<"He slipped it into his pocket.">, Say<TalkId::TalkYeahKeepBringingSilver>,
               Message<"Shifty eyes!">>>
      blackish_rock;
  FoodReaction<TalkId::TalkEvenIfYouBring1,
               Steps<Say<TalkId::TalkWowTheMinersUsed>, Say<TalkId::TalkTheyreOurLocalDelicacy>,
                     Say<TalkId::TalkIfOnlyYouBrought>>>
      rockfish;
  Say<TalkId::TalkIHaveNoInterest> no_interest;
};

// SmithGiftScene: the scene is the reaction object itself, built with the
// smith.
using SmithGiftScene = SmithItemReaction;

using ActorComeBackInA = WithScene<
    StandingActor,
    Choice<PickSmithBranch, SmithToolbagScene,
           Steps<Say<TalkId::TalkIHaveEverythingINeedNow>, Say<TalkId::TalkComeBackInA>, SetWord66>, SmithGiftScene>>;

// The tinker and the smith are one man with one picture.
constexpr int32_t TINKER_PICTURE = 351;

}  // namespace

void MapTinkerHouse::place_objects(Spawn& spawn) const {
  const bool order_in_hand = g_player_state[PS_TINKER_INGOT_GIVEN] != 0 && g_player_state[PS_TINKER_TOLL_PAID] != 0 &&
                             g_player_state[PS_SMITH_FORGING] == 0;
  if (order_in_hand) {
    spawn.place<ActorComeBackInA>(ActorPlacement{7, 4, DIRECTION_RIGHT, TINKER_PICTURE});
  } else {
    spawn.place<ActorTinker>(ActorPlacement{3, 7, DIRECTION_LEFT, TINKER_PICTURE});
  }
  spawn.place<ItemChest>(6, 3, OS_TINKER_SHOVEL, ITEM_SHOVEL);
  spawn.place<FlickerProp>(8, 5);
  spawn.place<FlickerProp>(8, 6);
  spawn.place<FlickerProp>(3, 6);
  // His bed.
  spawn.place<SequenceTalker<SpotActor, 2>>(std::array{TalkId::TalkNowWhyWouldYou, TalkId::TalkStompingOnAStrangers}, 2,
                                            4);
}
