// The areas of the castle: the castle town, the throne room, the guard room
// and the scholar's room.
// Each area's place_objects creates its objects in their fixed order.

#include <array>

#include "npcs/conversation.h"
#include "npcs/effect_steps.h"
#include "npcs/story_selectors.h"
#include "npcs/story_talk_window.h"
#include "npcs/treasure_actions.h"
#include "story/placed_objects.h"
#include "story/story_map.h"
#include "world/encounter.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/world_screen.h"

namespace {

// ---- The castle town (area 14) -------------------------------------------------------

// The cellar guard's warning, and after the rescue a word more.
class ActorOdaiconKnowsWeMustnt : public StandingActor {
 public:
  // The talk has two levels: cellars is said first, then more_after_rescue chooses one of its two
  // children. PickBeforeRescue takes the second child before the rescue, so odaicon_knows must be
  // appended first although it is the later talk. The SkipStep fills the second place, so that
  // choice adds nothing to the warning.
  ActorOdaiconKnowsWeMustnt() : StandingActor({10, 15, DIRECTION_DOWN, 313}) {
    more_after_rescue.append_child(odaicon_knows);
    more_after_rescue.append_child(nothing_more);
    talk.append_child(cellars);
    talk.append_child(more_after_rescue);
    // The action points at a member of this same actor, so the actor has to stay where it was
    // built.
    action = &talk;
  }

  FixedTalkLauncher cellars{TalkId::TalkTheCellarsAreOff};
  FixedTalkLauncher odaicon_knows{TalkId::TalkOdaiconKnowsWeMustnt};
  SkipStep nothing_more;
  PickBeforeRescue more_after_rescue;
  ScriptSequence talk;
};

// The lists follow the selector: the first is for before the rescue, the second for after it. The
// two numbers are the lengths of the lists, here one talk each, so adding or dropping a talk means
// changing its number as well.
class ActorWelcomeSirJenk : public TalkSwitch<StandingActor, PickAfterRescue, 1, 1> {
 public:
  ActorWelcomeSirJenk()
      : TalkSwitch({21, 15, DIRECTION_UP, 313}, {TalkId::TalkIfYoureHereAbout}, {TalkId::TalkWelcomeSirJenk}) {}
};

// The soldiers see a commoner in farm clothes and a knight in anything else.
class ActorICantOpenThe : public TalkSwitch<StandingActor, PickUnlessFarmClothes, 1, 2> {
 public:
  // Farm clothes take the first list, with one talk; any other outfit takes the second, with two.
  ActorICantOpenThe()
      : TalkSwitch({15, 14, DIRECTION_RIGHT, 313}, {TalkId::TalkTheDungeonsAreOff},
                   {TalkId::TalkIsThisAnOfficial, TalkId::TalkICantOpenThe}) {}
};

class ActorPleaseKeepOurRecruiting : public TalkSwitch<WanderingAnywhere, PickUnlessFarmClothes, 1, 2> {
 public:
  // The farm clothes list comes first here too; with the lists swapped, a commoner would be spoken
  // to as a knight.
  ActorPleaseKeepOurRecruiting()
      : TalkSwitch({21, 9, DIRECTION_LEFT, 313}, {TalkId::TalkHowWouldYouLike},
                   {TalkId::TalkYouKnowYoureA, TalkId::TalkPleaseKeepOurRecruiting}) {}
};

class ActorNotThatIDont : public TalkSwitch<StandingActor, PickUnlessFarmClothes, 1, 3> {
 public:
  ActorNotThatIDont()
      : TalkSwitch({17, 8, DIRECTION_UP, 313}, {TalkId::TalkAnyoneWhoStealsFrom},
                   {TalkId::TalkIFeelKindOf, TalkId::TalkSilence1, TalkId::TalkNotThatIDont}) {}
};

class ActorYouJustGotThere : public TalkSwitch<WanderingAnywhere, PickAfterRescue, 1, 2> {
 public:
  // One talk before the rescue and two after it, hence the lengths 1 and 2.
  ActorYouJustGotThere()
      : TalkSwitch({27, 22, DIRECTION_LEFT, 362}, {TalkId::TalkIllSaveThePrincess},
                   {TalkId::TalkICouldHaveSaved, TalkId::TalkYouJustGotThere}) {}
};

// The two rows of chests in front of the cellar door, where the eight
// closed props stand on the same tiles, earlier in the list.
constexpr int32_t CELLAR_ROW_FIRST_X = 10;
// With four tiles from x 10, each row covers x 10 to 13, so the two rows make 8 tiles.
constexpr int32_t CELLAR_ROWS[] = {26, 28};
constexpr int32_t CELLAR_ROW_LENGTH = 4;
// The treasury: two columns of four chests.
constexpr int32_t TREASURY_COLUMNS[] = {14, 16};
// Each column covers y 9 to 12, at x 14 and at x 16.
constexpr int32_t TREASURY_FIRST_Y = 9;
constexpr int32_t TREASURY_COLUMN_LENGTH = 4;
// place_objects gives the chests consecutive state words, counting up from OS_CASTLE_TOWN_FIRST.
// If the rows grew without the count, the last chests would use words beyond their block and share
// them with whatever owns those.
static_assert(std::size(CELLAR_ROWS) * CELLAR_ROW_LENGTH == OS_CASTLE_TOWN_COUNT);
// The same rule for the treasury: 2 columns of 4 chests need exactly 8 state words.
static_assert(std::size(TREASURY_COLUMNS) * TREASURY_COLUMN_LENGTH == OS_CASTLE_TREASURY_COUNT);
// Shared by the treasury and the cellar rows: 16 chests of 5 make 80 gold in the whole town.
constexpr uint32_t CASTLE_CHEST_GOLD = 5;

// ---- The throne room (area 15) ------------------------------------------------------

using ActorKing = WindowTalker<StandingActor, StoryTalkKing>;

class ActorIveBeenOnEdge : public TalkSwitch<StandingActor, PickUnlessFarmClothes, 1, 3> {
 public:
  ActorIveBeenOnEdge()
      : TalkSwitch({3, 5, DIRECTION_RIGHT, 313}, {TalkId::TalkDontTryAnythingFunny},
                   {TalkId::TalkWhewItsGoodTo, TalkId::TalkTheresNotAREAL, TalkId::TalkIveBeenOnEdge}) {}
};

// The princess's bodyguard blames himself.
class ActorImSoRelievedShes : public TalkSwitch<StandingActor, PickAfterRescue, 2, 1> {
 public:
  // The longer list is the one for before the rescue here, so the lengths read 2, 1.
  ActorImSoRelievedShes()
      : TalkSwitch({7, 5, DIRECTION_LEFT, 313}, {TalkId::TalkIAmATerrible, TalkId::TalkThePrincessWasKidnapped},
                   {TalkId::TalkImSoRelievedShes}) {}
};

// The girl rescued with the princess offers the strange things she found
// in the cave, while the hero holds none of them (nor what they become),
// and only when he has room for them.
class PrincessArtifactsScene : public PickUnlessArtifactsOrInstruments {
 public:
  // Builds the tree of the scene. Both selectors take their first child when their condition fails
  // and their second when it holds, so the order of the append_child calls decides who hears what.
  // With a full bag and none of the things held, the hero gets found_something, looking_at and
  // then the five steps of no_room; nothing is given, so a later talk can make the offer again.
  PrincessArtifactsScene() {
    // First child: taken when the hero already holds the artifacts or what they become.
    append_child(already_his);
    append_child(offer);
    already_his.append_child(ambassador_took);
    already_his.append_child(turned_red);
    offer.append_child(found_something);
    offer.append_child(looking_at);
    // The check for room is the last step of the offer, so both outcomes share the two talks
    // before it.
    offer.append_child(room_or_not);
    // gift has to come first, because PickIfNoRoomForArtifacts takes the second child when the bag
    // is full.
    room_or_not.append_child(gift);
    room_or_not.append_child(no_room);
    // The item is handed over before the notice that announces it. From then on the hero holds the
    // artifacts, and the next talk goes to already_his.
    gift.append_child(give);
    gift.append_child(gave_you);
    gift.append_child(blushed);
    gift.append_child(dont_know);
    no_room.append_child(cant_carry);
    no_room.append_child(oh);
    no_room.append_child(probably_junk);
    no_room.append_child(wasted_time);
    no_room.append_child(hurt_feelings);
  }

  // The nodes may be declared in any order as far as the links go, since the constructor body runs
  // only after all of them are built.
  FixedTalkLauncher ambassador_took{TalkId::TalkTheKabukabuAmbassadorTook};
  ShowMessage turned_red{"She turned RED!"};
  ScriptSequence already_his;

  FixedTalkLauncher found_something{TalkId::TalkOhIFoundSomething};
  FixedTalkLauncher looking_at{TalkId::TalkIWasLookingAt};
  GiveItemStep give{ITEM_ARTIFACTS};
  ShowMessage gave_you{"She gave you ARTIFACTS!"};
  ShowMessage blushed{"She also BLUSHED!"};
  FixedTalkLauncher dont_know{TalkId::TalkIDontKnowWhatThey};
  ScriptSequence gift;
  ShowMessage cant_carry{"You can't carry any more."};
  FixedTalkLauncher oh{TalkId::TalkOh};
  FixedTalkLauncher probably_junk{TalkId::TalkThatsOkayTheyreProbably};
  FixedTalkLauncher wasted_time{TalkId::TalkSorryIWastedYour};
  ShowMessage hurt_feelings{"You hurt her FEELINGS!"};
  ScriptSequence no_room;
  PickIfNoRoomForArtifacts room_or_not;
  ScriptSequence offer;
};

class ActorThatsOkayTheyreProbably : public WanderingAnywhere {
 public:
  // The scene is a member and so is complete by the time the body points action at it.
  ActorThatsOkayTheyreProbably() : WanderingAnywhere({7, 7, DIRECTION_UP, 360}) { action = &scene; }

  PrincessArtifactsScene scene;
};

// ---- The guard room (area 16) -------------------------------------------------------

// Farm hoe, battle axe, anything else.
class ActorIllStickWithMy : public TalkSwitch<WanderingAnywhere, PickByWeapon, 2, 1, 2> {
 public:
  // The three lists stand in the order of the selector's answers: two talks for the farm hoe, one
  // for the battle axe, two for anything else. The numbers 2, 1, 2 are their lengths.
  ActorIllStickWithMy()
      : TalkSwitch({8, 7, DIRECTION_UP, 313}, {TalkId::TalkYouveBeenFightingWith, TalkId::TalkYouNeedAReal},
                   {TalkId::TalkThatIsAFine}, {TalkId::TalkIDontTakeTo, TalkId::TalkIllStickWithMy}) {}
};

}  // namespace

// Fills the town from the player state as it is at this moment. The tests here choose who is
// placed, so a change of outfit or of the rescue word alters the cast only when this method runs
// again.
void MapCastleTown::place_objects(Spawn& spawn) const {
  spawn.place<StandingTalker>(TalkId::TalkWelcomeToCastle, ActorPlacement{16, 26, DIRECTION_RIGHT, 313});
  spawn.place<StandingTalker>(TalkId::TalkIThinkTheresSomething, ActorPlacement{20, 26, DIRECTION_LEFT, 313});
  // The number in angle brackets is the count of talks, while std::array works out its own length
  // from the list, so the two must be changed together.
  spawn.place<WanderingSequence<3>>(
      std::array{TalkId::TalkAreYouKidding, TalkId::TalkTheseSpearsDontEven, TalkId::TalkYouHaveToChop},
      ActorPlacement{26, 10, DIRECTION_UP, 313}, WANDER_ANYWHERE);
  // The tower's guard steps aside for a knight, but only in the story game.
  if (g_player_state[PS_OUTFIT] != OUTFIT_FARM_CLOTHES && game_mode() == GAME_MODE_STORY) {
    // Placed at (28, 26) instead of (27, 25). Both conditions are needed: a knight outside the
    // story game still meets the guard of the other branch.
    spawn.place<StandingSequence<3>>(
        std::array{TalkId::TalkIJustKeepNormal, TalkId::TalkNobodySaidAnythingAbout, TalkId::TalkWeveNeverEvenHadOne},
        ActorPlacement{28, 26, DIRECTION_LEFT, 313});
  } else {
    spawn.place<StandingTalker>(TalkId::TalkTheTowerOfSilence, ActorPlacement{27, 25, DIRECTION_UP, 313});
  }
  // Any value but 0 leaves this walker out, and nobody is placed instead.
  if (g_player_state[PS_RESCUE_DONE] == 0) {
    // The one walker in town with a limited area; the others may wander anywhere.
    spawn.place<WanderingTalker>(TalkId::TalkAmIGoingIn, ActorPlacement{10, 24, DIRECTION_RIGHT, 350},
                                 WanderArea{10, 24, 14, 24});
  }
  // These props use the same tiles as the gold chests placed near the end of this method, so both
  // loops read the same constants and move together.
  for (int32_t y : CELLAR_ROWS) {
    for (int32_t i = 0; i < CELLAR_ROW_LENGTH; ++i) spawn.place<PlainProp>(CELLAR_ROW_FIRST_X + i, y, CHEST_ENTRY);
  }
  // Two walkers who turn to the hero and say nothing.
  spawn.place<WanderingAnywhere>(ActorPlacement{10, 10, DIRECTION_DOWN, 313});
  spawn.place<WanderingAnywhere>(ActorPlacement{8, 13, DIRECTION_UP, 313});
  spawn.place<WanderingSequence<4>>(std::array{TalkId::TalkDontGoUpThose, TalkId::TalkThatsTheTowerOf,
                                               TalkId::TalkItsVeryImportantFor, TalkId::TalkThatsAllWeKnow},
                                    ActorPlacement{25, 27, DIRECTION_RIGHT, 313}, WANDER_ANYWHERE);
  // These five need no test here, since their own selectors choose the talk from the player state.
  spawn.place<ActorOdaiconKnowsWeMustnt>();
  spawn.place<ActorWelcomeSirJenk>();
  spawn.place<ActorICantOpenThe>();
  spawn.place<ActorPleaseKeepOurRecruiting>();
  spawn.place<ActorNotThatIDont>();
  // The state words go down the first column and then the second: (14, 9) gets the first word,
  // (14, 12) the fourth and (16, 9) the fifth. Swapping the loops would give the chests each
  // other's words, and a saved game would show the wrong ones emptied.
  int32_t k = OS_CASTLE_TREASURY_FIRST;
  for (int32_t x : TREASURY_COLUMNS) {
    for (int32_t i = 0; i < TREASURY_COLUMN_LENGTH; ++i)
      spawn.place<GoldChest>(x, TREASURY_FIRST_Y + i, k++, CASTLE_CHEST_GOLD);
  }
  spawn.place<WanderingTalker>(TalkId::TalkWeHaventHadAnywhere, ActorPlacement{14, 19, DIRECTION_DOWN, 362},
                               WANDER_ANYWHERE);
  spawn.place<WanderingSequence<2>>(std::array{TalkId::TalkMySisterAndI, TalkId::TalkHeWontDecideSo},
                                    ActorPlacement{23, 20, DIRECTION_RIGHT, 357}, WANDER_ANYWHERE);
  spawn.place<WanderingSequence<3>>(
      std::array{TalkId::TalkJustBetweenYouAnd, TalkId::TalkSilence2, TalkId::TalkHowCouldIPull},
      ActorPlacement{26, 18, DIRECTION_LEFT, 345}, WANDER_ANYWHERE);
  spawn.place<WanderingSequence<2>>(std::array{TalkId::TalkItsATerribleThing, TalkId::TalkTheKingIsAfraid},
                                    ActorPlacement{10, 21, DIRECTION_UP, 350}, WANDER_ANYWHERE);
  spawn.place<WanderingTalker>(TalkId::TalkWhenYouCarryA, ActorPlacement{9, 18, DIRECTION_RIGHT, 325}, WANDER_ANYWHERE);
  spawn.place<ActorYouJustGotThere>();
  spawn.place<WanderingSequence<2>>(std::array{TalkId::TalkMySisterIsTrying, TalkId::TalkTheKingWillThrow},
                                    ActorPlacement{21, 19, DIRECTION_DOWN, 357}, WANDER_ANYWHERE);
  spawn.place<WanderingSequence<2>>(std::array{TalkId::TalkTheMoreYouRun, TalkId::TalkItsNoGoodRunning},
                                    ActorPlacement{9, 20, DIRECTION_UP, 325}, WANDER_ANYWHERE);
  spawn.place<WanderingTalker>(TalkId::TalkWhoWouldWantTo, ActorPlacement{25, 4, DIRECTION_UP, 350}, WANDER_ANYWHERE);
  // k starts again at the block of the cellar rows, which is counted row by row: the chest at (12,
  // 28) has i = 2 in the second row and so gets word 4 + 2 = 6 after the first.
  k = OS_CASTLE_TOWN_FIRST;
  for (int32_t y : CELLAR_ROWS) {
    for (int32_t i = 0; i < CELLAR_ROW_LENGTH; ++i)
      spawn.place<GoldChest>(CELLAR_ROW_FIRST_X + i, y, k++, CASTLE_CHEST_GOLD);
  }
  spawn.place<StandingSequence<5>>(std::array{TalkId::TalkIsItNormalFor, TalkId::TalkHeeHee, TalkId::TalkIfYouSayIt,
                                              TalkId::TalkMurderholeMurderhole, TalkId::TalkHeyHowsMyBrother},
                                   ActorPlacement{15, 29, DIRECTION_RIGHT, 313});
  spawn.place<StandingTalker>(TalkId::TalkICantSeeA, ActorPlacement{21, 29, DIRECTION_LEFT, 313});
}

// The cast depends on the rescue word, the ship and the chronolabe, each read while placing. The
// order of the calls is the order of the objects, which is why the tests are spread out instead of
// grouped.
void MapThroneRoom::place_objects(Spawn& spawn) const {
  // Kept as the raw word and not as a bool, because the tests below compare it with 0 and with 1.
  const uint32_t rescued = g_player_state[PS_RESCUE_DONE];
  // One chronolabe or several count alike.
  const bool chronolabe = count_item(ITEM_CHRONOLABE) != 0;
  spawn.place<ActorKing>(ActorPlacement{4, 4, DIRECTION_DOWN, 327});
  if (rescued == 1) {
    spawn.place<StandingSequence<3>>(
        std::array{TalkId::TalkItsGoodToBe, TalkId::TalkYesIGrewUp, TalkId::TalkEverythingIsAsIt},
        ActorPlacement{6, 4, DIRECTION_DOWN, 318});
  }
  spawn.place<ActorIveBeenOnEdge>();
  if (rescued == 0) {
    spawn.place<ActorImSoRelievedShes>();
    spawn.place<WanderingSequence<2>>(std::array{TalkId::TalkAsTheTradeAmbassador, TalkId::TalkHesAsDenseAs},
                                      ActorPlacement{3, 7, DIRECTION_UP, 325}, WANDER_ANYWHERE);
  } else if (g_player_state[PS_SHIP_OWNED] != 0 && !chronolabe) {
    // Needs the rescue done, the ship owned and no chronolabe. The last condition keeps this
    // talker apart from the one below, who has the same tile and picture and takes over once the
    // hero has the chronolabe.
    spawn.place<WanderingSequence<6>>(
        std::array{TalkId::TalkFamiliar, TalkId::TalkNoIAmComte, TalkId::TalkAnywhyThePrincessIs, TalkId::TalkSilence3,
                   TalkId::TalkWhatOhYourJagaimoan, TalkId::TalkItIsOfCourse},
        ActorPlacement{3, 7, DIRECTION_UP, 334}, WANDER_ANYWHERE);
  }
  if (chronolabe) {
    spawn.place<WanderingSequence<3>>(
        std::array{TalkId::TalkIHaveOftenSeen, TalkId::TalkNinjiniaAndKabukabuAre, TalkId::TalkSimplyKeepAnEye},
        ActorPlacement{3, 7, DIRECTION_UP, 334}, WANDER_ANYWHERE);
  }
  // The same test as above, made again so that this walker keeps a place in the list after the
  // chronolabe talker.
  if (rescued == 0) {
    spawn.place<WanderingSequence<2>>(std::array{TalkId::TalkHaveYouSeenThe, TalkId::TalkOurKingdomHasThe},
                                      ActorPlacement{7, 7, DIRECTION_UP, 325}, WANDER_ANYWHERE);
  }
  spawn.place<StandingSequence<3>>(
      std::array{TalkId::TalkThisIsTheMost, TalkId::TalkIfIWasKing, TalkId::TalkHeJustSitsThere},
      ActorPlacement{4, 9, DIRECTION_RIGHT, 313});
  spawn.place<StandingSequence<4>>(std::array{TalkId::TalkWhatsThePointOf, TalkId::TalkEveryTimeSomeoneWalks,
                                              TalkId::TalkSilence4, TalkId::TalkEveryoneFeelsLikeThat},
                                   ActorPlacement{6, 9, DIRECTION_LEFT, 313});
  // Comes with the rescue and is placed last; whether the artifacts are offered is settled inside
  // the scene, not here.
  if (rescued != 0) spawn.place<ActorThatsOkayTheyreProbably>();
}

// The same six soldiers whatever the player state; only the last one's words vary, with the hero's
// weapon.
void MapGuardRoom::place_objects(Spawn& spawn) const {
  spawn.place<WanderingTalker>(TalkId::TalkSlimesAreFerociousEnemies, ActorPlacement{7, 2, DIRECTION_RIGHT, 313},
                               WANDER_ANYWHERE);
  spawn.place<WanderingSequence<2>>(std::array{TalkId::TalkIveBeenAssignedTo, TalkId::TalkOdaiconProtectMe},
                                    ActorPlacement{10, 3, DIRECTION_RIGHT, 313}, WANDER_ANYWHERE);
  spawn.place<WanderingSequence<2>>(std::array{TalkId::TalkImFrightened, TalkId::TalkHoldMe},
                                    ActorPlacement{5, 3, DIRECTION_DOWN, 313}, WANDER_ANYWHERE);
  spawn.place<WanderingSequence<2>>(std::array{TalkId::TalkSlimesHateTheHills, TalkId::TalkTheySlipWhenThey},
                                    ActorPlacement{3, 5, DIRECTION_LEFT, 313}, WANDER_ANYWHERE);
  spawn.place<WanderingTalker>(TalkId::TalkNeverTrustAPirate, ActorPlacement{2, 9, DIRECTION_UP, 313}, WANDER_ANYWHERE);
  spawn.place<ActorIllStickWithMy>();
}

void MapScholarRoom::place_objects(Spawn& spawn) const {
  // The upper bound is included, so x takes 9, 10 and 11: three props side by side, built without
  // an action.
  for (int32_t x = 9; x <= 11; ++x) spawn.place<FlickerProp>(x, 5);
  // The scholar speaks from behind his shelves whenever the hero stops there.
  spawn.place<SpotTalker>(TalkId::TalkSomeKnowledgeMayLeak, 14, 10);
}
