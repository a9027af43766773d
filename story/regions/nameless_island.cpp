// The village of the nameless island and its houses: the village itself,
// the mayor's hall, the town store and the tavern. The village votes in a
// new mayor every month; while the hero carries the battle axe the mayor of
// the month would be king, sends him for a tin ingot for the smith, and the
// square is loud with speeches. Otherwise a new mayor sits in the hall and
// the villagers are tired of voting.

#include <array>
#include <cstdint>

#include "npcs/conversation.h"
#include "npcs/effect_steps.h"
#include "npcs/map_actor.h"
#include "npcs/scene_steps.h"
#include "npcs/shop_menu_action.h"
#include "npcs/story_selectors.h"
#include "npcs/story_talk_window.h"
#include "story/placed_objects.h"
#include "story/story_map.h"
#include "world/item_table.h"
#include "world/placed_object.h"
#include "world/player_state.h"
#include "world/shop_menu.h"

namespace {

constexpr int32_t VILLAGER_PICTURE = 326;
constexpr int32_t FARMER_PICTURE = 376;
constexpr int32_t WOULD_BE_KING_PICTURE = 335;

// The monarchy lasts while the weapon is the battle axe.
bool mayor_would_be_king() { return g_player_state[PS_WEAPON] == WEAPON_BATTLE_AXE; }

// ---- The village (area 33) ----------------------------------------------------------------

// The map-maker: his first meeting, the book, and later meetings.
using MapMakerScene = Choice<
    PickByBookErrand,
    Steps<Say<TalkId::TalkWelcomeTraveller>, Say<TalkId::TalkIHaveDrawnPictures>, Say<TalkId::TalkIDreamOfMaking>,
          Say<TalkId::TalkWillYouHelpMe>, Say<TalkId::TalkSilence8>, Say<TalkId::TalkISee>, Say<TalkId::TalkSilence7>,
          Say<TalkId::TalkThatMakesNoSense>, Say<TalkId::TalkThanksAnyway>, SetWord70>,
    Steps<Say<TalkId::TalkWhatsWithThatStack>, Say<TalkId::TalkWhyAreYouShowing>>,
    Steps<Say<TalkId::TalkHaveYouLearnedMore>, Say<TalkId::TalkFranklyIAmBaffled>>>;
using ActorFranklyIAmBaffled = WithScene<StandingActor, MapMakerScene>;

// Who is the mayor, and who would be king.
class ActorIThinkItWent : public TalkSwitch<StandingActor, PickUnlessBattleAxe, 3, 1> {
 public:
  ActorIThinkItWent()
      : TalkSwitch({43, 4, DIRECTION_LEFT, FARMER_PICTURE},
                   {TalkId::TalkSinceTheTradeshipsStopped, TalkId::TalkTheyveAllHadA, TalkId::TalkIThinkItWent},
                   {TalkId::TalkItsForTheBest}) {}
};

// The speaker in the square: one speech at random on every talk.
using RevolutionSpeeches = Choice<
    ScriptRandomChoice, Steps<Say<TalkId::TalkTooLongHaveWe>, Say<TalkId::TalkTheTimeHasCome>>,
    Say<TalkId::TalkOurMinesAndLumber>, Steps<Say<TalkId::TalkYouCanTakeOur>, Say<TalkId::TalkOURF>>,
    Steps<Say<TalkId::TalkWhatDoWeWant>, Message<"SOME BENCHES!">, Say<TalkId::TalkWhenDoWeWant>, Message<"SOON!">>,
    Say<TalkId::TalkBlameNinjinia>, Say<TalkId::TalkIncumbentGerrymandering>, Say<TalkId::TalkAVoteForMe>,
    Say<TalkId::TalkILoveThisTown4>, Say<TalkId::TalkILoveThisTown3>, Say<TalkId::TalkILoveThisTown2>,
    Say<TalkId::TalkILoveThisTown1>>;
using ActorILoveThisTown2 = WithScene<StandingActor, RevolutionSpeeches>;

// The three voters in the square: in love with it all under the would-be
// king, tired of it otherwise.
class ActorIVotedThreeTimes : public TalkSwitch<StandingActor, PickUnlessBattleAxe, 1, 1> {
 public:
  ActorIVotedThreeTimes()
      : TalkSwitch({23, 8, DIRECTION_UP, VILLAGER_PICTURE}, {TalkId::TalkILoveElections},
                   {TalkId::TalkIVotedThreeTimes}) {}
};

class ActorDemocracyDoesntWork : public TalkSwitch<StandingActor, PickUnlessBattleAxe, 2, 1> {
 public:
  ActorDemocracyDoesntWork()
      : TalkSwitch({25, 9, DIRECTION_UP, VILLAGER_PICTURE}, {TalkId::TalkILoveDemocracy, TalkId::TalkImRunningToo},
                   {TalkId::TalkDemocracyDoesntWork}) {}
};

class ActorMyTurnMyTurn : public TalkSwitch<StandingActor, PickUnlessBattleAxe, 1, 1> {
 public:
  ActorMyTurnMyTurn()
      : TalkSwitch({26, 7, DIRECTION_UP, VILLAGER_PICTURE}, {TalkId::TalkILoveSpeeches}, {TalkId::TalkMyTurnMyTurn}) {}
};

// ---- The mayor's hall (area 34) -------------------------------------------------------------

// The town's three chests never open; the mayor of the month minds them.
using HallChest1 =
    WithScene<SceneChest,
              Choice<PickUnlessBattleAxe,
                     Steps<Say<TalkId::TalkTutTut>, Say<TalkId::TalkNoMyFriend>, Say<TalkId::TalkThoseRewardsWillBe>>,
                     Say<TalkId::TalkHeyThatsTownProperty>>>;
using HallChest2 =
    WithScene<SceneChest, Choice<PickUnlessBattleAxe,
                                 Steps<Say<TalkId::TalkCarefulMyLoyalMinion>, Say<TalkId::TalkYouWouldntWantMe>>,
                                 Say<TalkId::TalkIUnderstandTheLast>>>;
using HallChest3 = WithScene<
    SceneChest,
    Choice<PickUnlessBattleAxe,
           Steps<Say<TalkId::TalkTskTsk>, Say<TalkId::TalkNotYetMyTrusted>, Say<TalkId::TalkThoseFundsAreNeeded>>,
           Steps<Say<TalkId::TalkStopThat>, Say<TalkId::TalkNoRobbingTheTown>>>>;

// The key to the storehouse, when the hero has room for it; the key is in
// the bag only once its notice has closed.
using StorehouseKeyScene =
    Choice<PickIfNoRoomForStorehouseKey,
           Steps<Say<TalkId::TalkHere>, Message<"The mayor gave you a storehouse key!">, Give<ITEM_STOREHOUSE_KEY>,
                 Say<TalkId::TalkTakeThisKeyTo>, Say<TalkId::TalkHeWillCraftYou>>,
           Steps<Say<TalkId::TalkHereTakeThis>, Say<TalkId::TalkHeyYouWontTake>, Say<TalkId::TalkLookItsSmallMake>>>;

using MayorMonarchyScene =
    Steps<Say<TalkId::TalkAh>, Say<TalkId::TalkUnlikeMyIgnobleCompatriots>, Say<TalkId::TalkTheyPlotAgainstMe>,
          Say<TalkId::TalkOneAmongThemCalls>, Say<TalkId::TalkInTheseTroubledTimes>, Say<TalkId::TalkMyOrder>,
          Say<TalkId::TalkImEstablishingAMonarchy>, Say<TalkId::TalkButThatAxeHas>, Say<TalkId::TalkTheWeaponsMustSeem>,
          Say<TalkId::TalkTheRawThreatOf>, Say<TalkId::TalkNotFearButAwe>, Say<TalkId::TalkRatherThanMerelyDangerous>,
          Say<TalkId::TalkThatWarlikeSteelIs>, StorehouseKeyScene>;

// The ingot handed to the smith comes first, then an ingot carried, then
// the key; without any of them he proclaims his monarchy (again).
using MayorCommandScene =
    Choice<PickByIngotErrand, Steps<Say<TalkId::TalkSoHeTookThe>, Say<TalkId::TalkExcellent>>,
           Steps<Say<TalkId::TalkWell2>, Say<TalkId::TalkTakeThatIngotTo>, Say<TalkId::TalkOrFaceMyRoyal>>,
           Steps<Say<TalkId::TalkWell1>, Say<TalkId::TalkUseThatKeyGet>, Say<TalkId::TalkItIsMyRoyal>>,
           MayorMonarchyScene>;
using ActorLookItsSmallMake = WithScene<WanderingActor, MayorCommandScene>;

// Both mayors pace the row in front of the chests.
constexpr WanderArea HALL_ROW = {3, 3, 7, 3};

// ---- The town store (area 35) ----------------------------------------------------------------

using ActorTownStoreKeeper = WithScene<StandingActor, ShopMenuAction<TownStoreMenu>>;

// ---- The tavern (area 38) ----------------------------------------------------------------------

using TavernGirlTalk =
    Choice<ScriptRandomChoice, Say<TalkId::TalkShouldIHaveA>, Say<TalkId::TalkBuyMeADrink>,
           Say<TalkId::TalkIDontWantToEnd>, Say<TalkId::TalkIGuessIShould>, Say<TalkId::TalkThisLittleIslandIs>,
           Say<TalkId::TalkWhatTimeIsIt>, Say<TalkId::TalkImOnTopOf>,
           Steps<Say<TalkId::TalkANamelessLittleVillage>, Say<TalkId::TalkIWantToSee>>, Say<TalkId::TalkTellMeAboutThe>,
           Say<TalkId::TalkYoureABitYoung>, Steps<Say<TalkId::TalkDidIDanceOn>, Say<TalkId::TalkDidIStartAny>>,
           Steps<Say<TalkId::TalkSniff>, Say<TalkId::TalkIWANTEDTOBE>>, Say<TalkId::TalkWhyCantWeVote1>,
           Say<TalkId::TalkButTheyLearnedTo>>;

// The old miner's whole story of the magnetic rocks.
using MinerStory =
    Steps<Say<TalkId::TalkWeUsedToDig>, Say<TalkId::TalkIMeanTheyWerent>, Say<TalkId::TalkTheydPullAtEach>,
          Say<TalkId::TalkEvenWeirderSometimesTheyd>, Say<TalkId::TalkYouCouldSeeClearly>,
          Say<TalkId::TalkThenAgainWeCouldnt>, Say<TalkId::TalkTheAncientsLeftA>, Say<TalkId::TalkWeCouldntKeepThe>,
          Say<TalkId::TalkIThinkItsTime>>;

using OldMinerTalk =
    Choice<ScriptRandomChoice, Say<TalkId::TalkSighTimesAreTough>, Say<TalkId::TalkWhatKindOfWorld>,
           Say<TalkId::TalkILoveBeer>, Say<TalkId::TalkILoveDrinking>, Say<TalkId::TalkTheresNothingElseTo>,
           Say<TalkId::TalkWhyCantWeVote2>, Say<TalkId::TalkIWasTryingTo>,
           Steps<Say<TalkId::TalkILoveYouGuys>, Say<TalkId::TalkYouGuysAreThe>>, Say<TalkId::TalkILeftMyBest>,
           MinerStory>;

using ActorWhyCantWeVote1 = WithScene<WanderingAnywhere, TavernGirlTalk>;
using ActorIThinkItsTime = WithScene<StandingActor, OldMinerTalk>;

// The tavern keeper's welcome leads into the inn's question, "   Rest?  (20 GP)".
using ActorWelcomeTraveller = WindowTalker<WanderingAnywhere, StoryTalkWelcomeTraveller>;

}  // namespace

void MapNamelessVillage::place_objects(Spawn& spawn) const {
  spawn.place<StandingTalker>(TalkId::TalkILoveCarrots, ActorPlacement{8, 35, DIRECTION_DOWN, FARMER_PICTURE});
  spawn.place<StandingTalker>(TalkId::TalkILoveSquirrels, ActorPlacement{56, 12, DIRECTION_UP, FARMER_PICTURE});
  spawn.place<StandingTalker>(TalkId::TalkILoveDucks, ActorPlacement{35, 19, DIRECTION_RIGHT, FARMER_PICTURE});
  spawn.place<ActorFranklyIAmBaffled>(ActorPlacement{45, 44, DIRECTION_RIGHT, VILLAGER_PICTURE});
  spawn.place<WanderingTalker>(TalkId::TalkStompWithMe, ActorPlacement{3, 8, DIRECTION_DOWN, 338},
                               WanderArea{0, 5, 6, 11});
  spawn.place<SpotTalker>(TalkId::TalkYeahAndBreatheFire, 4, 10);
  spawn.place<SpotTalker>(TalkId::TalkRawrWeAreMonsters, 2, 9);
  spawn.place<SequenceTalker<SpotActor, 4>>(std::array{TalkId::TalkHahYouGotThe, TalkId::TalkThoseAntsRunningAway,
                                                       TalkId::TalkSilence9, TalkId::TalkWhatsThatLookFor},
                                            2, 7);
  spawn.place<SpotTalker>(TalkId::TalkTakeThatYouSilly, 4, 7);
  spawn.place<ActorIThinkItWent>();
  if (!mayor_would_be_king()) {
    // The would-be king, voted out.
    spawn.place<WanderingSequence<3>>(
        std::array{TalkId::TalkAhMyFriendAnd, TalkId::TalkButSadlyYouAre, TalkId::TalkJustLetThemWait},
        ActorPlacement{44, 4, DIRECTION_RIGHT, WOULD_BE_KING_PICTURE}, WANDER_ANYWHERE);
  }
  if (mayor_would_be_king()) {
    spawn.place<ActorILoveThisTown2>(ActorPlacement{25, 5, DIRECTION_DOWN, VILLAGER_PICTURE});
  }
  spawn.place<ActorIVotedThreeTimes>();
  spawn.place<ActorDemocracyDoesntWork>();
  spawn.place<ActorMyTurnMyTurn>();
  // The door beside the storehouse's is stuck for good.
  spawn.place<MessageSpot>(47, 24, DOOR_ENTRY, "It's stuck!");
  spawn.place<LockedDoor>(48, 24, ITEM_STOREHOUSE_KEY);
}

void MapMayorHall::place_objects(Spawn& spawn) const {
  spawn.place<HallChest1>(4, 2);
  spawn.place<HallChest2>(5, 2);
  spawn.place<HallChest3>(6, 2);
  if (!mayor_would_be_king()) {
    spawn.place<WanderingTalker>(TalkId::TalkILoveBeingMayor, ActorPlacement{5, 3, DIRECTION_DOWN, VILLAGER_PICTURE},
                                 HALL_ROW);
  }
  if (mayor_would_be_king()) {
    spawn.place<ActorLookItsSmallMake>(ActorPlacement{5, 3, DIRECTION_DOWN, WOULD_BE_KING_PICTURE}, HALL_ROW);
  }
}

void MapTownStore::place_objects(Spawn& spawn) const {
  spawn.place<ActorTownStoreKeeper>(ActorPlacement{3, 3, DIRECTION_DOWN, 325});
  // A customer who turns to the hero and back, and says nothing.
  spawn.place<StandingActor>(ActorPlacement{5, 3, DIRECTION_LEFT, 362});
  spawn.place<StandingSequence<2>>(std::array{TalkId::TalkTheLinesHereAre, TalkId::TalkDontYouDareThink},
                                   ActorPlacement{5, 4, DIRECTION_UP, 357});
}

void MapTavern::place_objects(Spawn& spawn) const {
  // The fire.
  spawn.place<FlickerProp>(7, 2);
  spawn.place<StandingTalker>(TalkId::TalkBrrr, ActorPlacement{7, 3, DIRECTION_UP, FARMER_PICTURE});
  // The tavern girl.
  spawn.place<ActorWhyCantWeVote1>(ActorPlacement{4, 4, DIRECTION_LEFT, FARMER_PICTURE});
  // The old miner.
  spawn.place<ActorIThinkItsTime>(ActorPlacement{2, 6, DIRECTION_UP, VILLAGER_PICTURE});
  spawn.place<WanderingSequence<2>>(std::array{TalkId::TalkWhew, TalkId::TalkThatFireIsToo},
                                    ActorPlacement{5, 6, DIRECTION_DOWN, VILLAGER_PICTURE}, WANDER_ANYWHERE);
  spawn.place<ActorWelcomeTraveller>(ActorPlacement{2, 3, DIRECTION_RIGHT, VILLAGER_PICTURE});
}
