// The village of the nameless island: its townsfolk by the hero's weapon,
// the mayor's hall and the would-be king's command, the storehouse doors,
// the map-maker, the speaker's, the tavern girl's and the old miner's
// random talks, the store and the tavern's inn, played on the test world.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "region_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/rest.h"
#include "world/sleep.h"

namespace story_test {
namespace {

using Rows = std::vector<std::string>;
using enum TalkId;

// Checks the island from two sides: the rows that spawned() gives for an area pin what is placed
// and which branches it carries, while the played tests set player state, enter an area and
// compare the lines that come back. State has to be written before entering, because the weapon
// decides who is placed. Of these four weapons the battle axe is the odd one out; the loops over
// them expect one result for it and a common result for the other three.
const uint32_t WEAPONS[] = {WEAPON_FARM_HOE, WEAPON_BATTLE_AXE, WEAPON_CEREMONIAL_GLAIVE, WEAPON_BLACK_MATTOCK};

// The would-be king's speech up to the point where room for the key matters. Both endings, the key
// handed over and the key refused, are joined onto it.
const Rows MONARCHY =
    said({TalkAh, TalkUnlikeMyIgnobleCompatriots, TalkTheyPlotAgainstMe, TalkOneAmongThemCalls,
          TalkInTheseTroubledTimes, TalkMyOrder, TalkImEstablishingAMonarchy, TalkButThatAxeHas, TalkTheWeaponsMustSeem,
          TalkTheRawThreatOf, TalkNotFearButAwe, TalkRatherThanMerelyDangerous, TalkThatWarlikeSteelIs});
// The notice stands between two talks, and rows are compared in order, so a key announced before
// or after its place in the speech fails the test.
const Rows KEY_GIVEN = joined({said({TalkHere}),
                               {notice("The mayor gave you a storehouse key!")},
                               said({TalkTakeThisKeyTo, TalkHeWillCraftYou})});

// Puts the hero on the tile next to a talker and turns him to face it, so that a following talk()
// reaches that person. Entering also places the area's people afresh, which undoes any wandering
// from an earlier talk.
class NamelessIslandTest : public RegionTest {
 protected:
  // The would-be king (or the mayor) where he starts, 5,3, faced from the south.
  void face_the_mayor() { enter(34, 5, 4, DIRECTION_UP); }
  // The map-maker at 45,44, faced from the east.
  void face_the_map_maker() { enter(33, 46, 44, DIRECTION_LEFT); }

  // Plays the talk on top until a notice is on top, without closing it.
  void read_until_notice() {
    // The cast gives null for any screen but a notice, so the loop ends as soon as one is on top.
    // The limit of 64 presses keeps a talk that never reaches a notice from hanging the test.
    for (int guard = 0; guard < 64 && dynamic_cast<NoticeBox*>(g_top_screen) == nullptr; ++guard) {
      // If the talk ends first, the world is on top again and further presses would start a new
      // talk, so the helper stops here. A fatal assertion leaves this helper only, not the test
      // that called it.
      ASSERT_FALSE(world_on_top()) << "no notice came";
      g_top_screen->on_key(npcs_test::KEY_SPACE);
    }
  }

  // The first step of every branch a random talk ran in n talks, entering
  // the area afresh for each (the talker may wander off), with how often
  // each came: each talk plays exactly one branch.
  std::map<std::string, int> branches_heard(int n, const std::set<std::string>& firsts, int32_t area, int32_t x,
                                            int32_t y, int32_t facing) {
    // Keyed by the opening line of a branch, so branches that open with the same text fall under
    // one key.
    std::map<std::string, int> heard;
    for (int i = 0; i < n; ++i) {
      enter(area, x, y, facing);
      const Rows rows = talk();
      EXPECT_FALSE(rows.empty());
      // EXPECT_FALSE reports an empty talk but lets the loop run on, and front() on an empty
      // vector is undefined, so this round is left out.
      if (rows.empty()) continue;
      // An opening line outside the expected set is reported here and still counted below, so the
      // size of the map alone does not prove that the right branches came up.
      EXPECT_EQ(firsts.count(rows.front()), 1u) << rows.front();
      heard[rows.front()] += 1;
      // A branch's steps and nothing after them.
      for (size_t r = 1; r < rows.size(); ++r) EXPECT_EQ(firsts.count(rows[r]), 0u) << rows[r] << " after " << rows[0];
    }
    // The caller compares the number of keys with the number of expected openings. Together with
    // the membership check above, equal sizes mean that each expected opening was heard.
    return heard;
  }
};

// Compares the whole list of placed objects in order. Only the row at index 10 depends on the
// weapon; the ten rows before it and the five after it are the same for all four.
TEST_F(NamelessIslandTest, village_has_the_would_be_king_s_speaker_or_the_voted_out_king_by_the_weapon) {
  // Indexes 0 to 9 of the list. The order matters beyond this test: the stomping child is the
  // fifth row, and the talk spot test picks him out as object 4.
  const Rows first = {
      "stand 8,35 S 376: TalkILoveCarrots",
      "stand 56,12 N 376: TalkILoveSquirrels",
      "stand 35,19 E 376: TalkILoveDucks",
      "stand 45,44 E 326: pick_by_book_errand[(TalkWelcomeTraveller TalkIHaveDrawnPictures TalkIDreamOfMaking "
      "TalkWillYouHelpMe TalkSilence8 TalkISee TalkSilence7 TalkThatMakesNoSense TalkThanksAnyway "
      "action<SetWordStep<70>>) | (TalkWhatsWithThatStack TalkWhyAreYouShowing) | (TalkHaveYouLearnedMore "
      "TalkFranklyIAmBaffled)]",
      "wander 3,8 S 338 0..6,5..11: TalkStompWithMe",
      "spot 4,10: TalkYeahAndBreatheFire",
      "spot 2,9: TalkRawrWeAreMonsters",
      "spot 2,7: TalkHahYouGotThe TalkThoseAntsRunningAway TalkSilence9 TalkWhatsThatLookFor",
      "spot 4,7: TalkTakeThatYouSilly",
      "stand 43,4 W 376: pick_unless_battle_axe[(TalkSinceTheTradeshipsStopped TalkTheyveAllHadA "
      "TalkIThinkItWent) | TalkItsForTheBest]",
  };
  // Index 10 with the hoe, the glaive or the mattock. He takes the speaker's place in the list but
  // stands elsewhere on the map, at 44,4 and not at 25,5.
  const std::string voted_out = "wander 44,4 E 335: TalkAhMyFriendAnd TalkButSadlyYouAre TalkJustLetThemWait";
  // Index 10 with the battle axe. It has eleven branches, the last four being separate talks with
  // the same words, which is why the random talk test expects only eight different openings.
  const std::string speaker =
      "stand 25,5 S 326: random[(TalkTooLongHaveWe TalkTheTimeHasCome) | TalkOurMinesAndLumber | "
      "(TalkYouCanTakeOur TalkOURF) | (TalkWhatDoWeWant \"SOME BENCHES!\" TalkWhenDoWeWant \"SOON!\") | "
      "TalkBlameNinjinia | TalkIncumbentGerrymandering | TalkAVoteForMe | TalkILoveThisTown4 | TalkILoveThisTown3 | "
      "TalkILoveThisTown2 | TalkILoveThisTown1]";
  // Indexes 11 to 15. The storehouse door comes last, and the door test reads it back at index 15.
  const Rows last = {
      "stand 23,8 N 326: pick_unless_battle_axe[TalkILoveElections | TalkIVotedThreeTimes]",
      "stand 25,9 N 326: pick_unless_battle_axe[(TalkILoveDemocracy TalkImRunningToo) | TalkDemocracyDoesntWork]",
      "stand 26,7 N 326: pick_unless_battle_axe[TalkILoveSpeeches | TalkMyTurnMyTurn]",
      "sign 47,24 381: \"It's stuck!\"",
      "door 48,24 key 52",
  };
  for (uint32_t weapon : WEAPONS) {
    SCOPED_TRACE("weapon " + std::to_string(weapon));
    g_player_state[PS_WEAPON] = weapon;
    const Rows rows = spawned(33, 47, 44);
    // Stops the test before rows[10] is read from a list that might be shorter.
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[10], weapon == WEAPON_BATTLE_AXE ? speaker : voted_out);
    // The row just checked is put into the expected list as it is, so a wrong person at index 10
    // is reported once, by the line above, and this line speaks for the other fifteen.
    EXPECT_EQ(rows, joined({first, {rows[10]}, last}));
  }
}

// The three chests come first and do not change with the weapon; the fourth row is the would-be
// king with the battle axe and the mayor with any other weapon in the list.
TEST_F(NamelessIslandTest, hall_has_its_three_chests_and_one_mayor_by_the_weapon) {
  // The chest rows are the same for each weapon because both answers are kept in the object.
  // Despite the name pick_unless_battle_axe, the first branch is the one heard with the axe, as
  // the chest test below plays out.
  const Rows chests = {
      "chest 4,2: pick_unless_battle_axe[(TalkTutTut TalkNoMyFriend TalkThoseRewardsWillBe) | "
      "TalkHeyThatsTownProperty]",
      "chest 5,2: pick_unless_battle_axe[(TalkCarefulMyLoyalMinion TalkYouWouldntWantMe) | TalkIUnderstandTheLast]",
      "chest 6,2: pick_unless_battle_axe[(TalkTskTsk TalkNotYetMyTrusted TalkThoseFundsAreNeeded) | (TalkStopThat "
      "TalkNoRobbingTheTown)]",
  };
  const std::string mayor = "wander 5,3 S 326 3..7,3..3: TalkILoveBeingMayor";
  // The four outer branches stand for the ingot given, the ingot carried, the key carried and none
  // of these. The last one ends in a choice of its own: with room he gives item 52, without room
  // he complains and gives nothing.
  const std::string would_be_king =
      "wander 5,3 S 335 3..7,3..3: pick_by_ingot_errand[(TalkSoHeTookThe TalkExcellent) | (TalkWell2 "
      "TalkTakeThatIngotTo TalkOrFaceMyRoyal) | (TalkWell1 TalkUseThatKeyGet TalkItIsMyRoyal) | (TalkAh "
      "TalkUnlikeMyIgnobleCompatriots TalkTheyPlotAgainstMe TalkOneAmongThemCalls TalkInTheseTroubledTimes "
      "TalkMyOrder TalkImEstablishingAMonarchy TalkButThatAxeHas TalkTheWeaponsMustSeem TalkTheRawThreatOf "
      "TalkNotFearButAwe TalkRatherThanMerelyDangerous TalkThatWarlikeSteelIs "
      "pick_if_no_room_for_storehouse_key[(TalkHere \"The mayor gave you a storehouse key!\" give 52 "
      "TalkTakeThisKeyTo TalkHeWillCraftYou) | (TalkHereTakeThis TalkHeyYouWontTake TalkLookItsSmallMake)])]";
  for (uint32_t weapon : WEAPONS) {
    SCOPED_TRACE("weapon " + std::to_string(weapon));
    g_player_state[PS_WEAPON] = weapon;
    EXPECT_EQ(spawned(34, 5, 6), joined({chests, {weapon == WEAPON_BATTLE_AXE ? would_be_king : mayor}}));
  }
}

// Fixes the order of the would-be king's questions by letting several conditions hold at once: the
// given ingot wins over a carried ingot, and a carried ingot wins over the key.
TEST_F(NamelessIslandTest, would_be_king_asks_first_whether_the_smith_has_the_ingot) {
  // keys_given is the change in the number of keys, not the total, so a case that starts with one
  // key and gets none has 0 here.
  struct Case {
    const char* state;
    uint32_t ingot_given;
    bool ingot, key;
    Rows said_then;
    int32_t keys_given;
  };
  const Rows took_the_job = said({TalkSoHeTookThe, TalkExcellent});
  // The first and third cases show the order. With word and items all present he speaks of the
  // finished job; with the word at 0 and the same items he speaks of the carried ingot and ignores
  // the key.
  const Case cases[] = {
      {"ingot given, another ingot and a key carried", 1, true, true, took_the_job, 0},
      {"ingot given, nothing carried", 1, false, false, took_the_job, 0},
      {"ingot and key carried", 0, true, true, said({TalkWell2, TalkTakeThatIngotTo, TalkOrFaceMyRoyal}), 0},
      {"ingot carried", 0, true, false, said({TalkWell2, TalkTakeThatIngotTo, TalkOrFaceMyRoyal}), 0},
      {"key carried", 0, false, true, said({TalkWell1, TalkUseThatKeyGet, TalkItIsMyRoyal}), 0},
      {"nothing", 0, false, false, joined({MONARCHY, KEY_GIVEN}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // Items and words of the case before would change which branch is picked, so each case starts
    // from nothing. The weapon is written after this, since the reset would wipe it.
    reset_player_state();
    g_player_state[PS_WEAPON] = WEAPON_BATTLE_AXE;
    g_player_state[PS_TINKER_INGOT_GIVEN] = c.ingot_given;
    if (c.ingot) add_item(ITEM_TIN_INGOT);
    if (c.key) add_item(ITEM_STOREHOUSE_KEY);
    // Counted after the case's own key has been added. For "key carried" this is 1 and must stay
    // 1; for "nothing" it is 0 and must become 1.
    const int32_t keys = count_item(ITEM_STOREHOUSE_KEY);
    face_the_mayor();
    EXPECT_EQ(talk(), c.said_then);
    EXPECT_EQ(count_item(ITEM_STOREHOUSE_KEY), keys + c.keys_given);
  }
}

// Stops in the middle of the talk to see when the key arrives, which a full talk() would hide,
// then plays the refusal with no free slot.
TEST_F(NamelessIslandTest, storehouse_key_comes_after_its_notice_and_only_with_room) {
  g_player_state[PS_WEAPON] = WEAPON_BATTLE_AXE;
  face_the_mayor();
  press_space();
  read_until_notice();
  ASSERT_EQ(std::string(dynamic_cast<NoticeBox*>(g_top_screen)->text), "The mayor gave you a storehouse key!");
  // The notice is already showing but the key is not yet there. The next press closes the notice,
  // and only then does the count go to 1.
  EXPECT_EQ(count_item(ITEM_STOREHOUSE_KEY), 0);
  g_top_screen->on_key(npcs_test::KEY_SPACE);
  EXPECT_EQ(count_item(ITEM_STOREHOUSE_KEY), 1);
  // Reads what is left of the same talk, so just the two lines after the notice remain.
  EXPECT_EQ(transcript({}), said({TalkTakeThisKeyTo, TalkHeWillCraftYou}));

  // With every slot full he keeps his key, and says it all again next time.
  reset_player_state();
  g_player_state[PS_WEAPON] = WEAPON_BATTLE_AXE;
  // One herb for each carried slot leaves no place for the key. The reset above has also removed
  // the key from the first half, which would otherwise lead to the "key carried" branch.
  for (int i = 0; i < CARRIED_SLOTS; ++i) add_item(ITEM_HERB);
  face_the_mayor();
  const Rows refused = joined({MONARCHY, said({TalkHereTakeThis, TalkHeyYouWontTake, TalkLookItsSmallMake})});
  EXPECT_EQ(talk(), refused);
  // The refusal leaves nothing behind that changes the choice, so the second talk runs through the
  // whole speech again and not just its ending.
  EXPECT_EQ(talk(), refused);
  EXPECT_EQ(count_item(ITEM_STOREHOUSE_KEY), 0);
}

// Plays each chest with each weapon and shows which of its two branches belongs to whom.
TEST_F(NamelessIslandTest, hall_chests_never_open_and_the_mayor_minds_them) {
  struct Case {
    int32_t x;
    Rows king, mayor;
  };
  const Case cases[] = {
      {4, said({TalkTutTut, TalkNoMyFriend, TalkThoseRewardsWillBe}), said({TalkHeyThatsTownProperty})},
      {5, said({TalkCarefulMyLoyalMinion, TalkYouWouldntWantMe}), said({TalkIUnderstandTheLast})},
      {6, said({TalkTskTsk, TalkNotYetMyTrusted, TalkThoseFundsAreNeeded}), said({TalkStopThat, TalkNoRobbingTheTown})},
  };
  for (uint32_t weapon : WEAPONS) {
    g_player_state[PS_WEAPON] = weapon;
    for (const Case& c : cases) {
      SCOPED_TRACE("weapon " + std::to_string(weapon) + ", chest " + std::to_string(c.x));
      // From the row of the mayor's walk, before he takes a step.
      enter(34, c.x, 3, DIRECTION_UP);
      EXPECT_EQ(talk(), weapon == WEAPON_BATTLE_AXE ? c.king : c.mayor);
      // The second talk to the same chest must read the same as the first, which it would not if
      // the first had opened it.
      EXPECT_EQ(talk(), weapon == WEAPON_BATTLE_AXE ? c.king : c.mayor);
    }
  }
}

// Follows the two doors side by side through their states: stuck with and without the key, then
// locked, unlocked, walked through and still open on return.
TEST_F(NamelessIslandTest, storehouse_door_opens_with_the_key_and_its_neighbour_is_stuck_for_good) {
  // The stuck door at 47,24, faced from the south.
  enter(33, 47, 25, DIRECTION_UP);
  EXPECT_EQ(talk(), (Rows{notice("It's stuck!")}));
  add_item(ITEM_STOREHOUSE_KEY);
  // The hero now carries the key, yet the answer is the same and the key is still counted
  // afterwards, so the sign does not use it up.
  EXPECT_EQ(talk(), (Rows{notice("It's stuck!")}));
  EXPECT_EQ(count_item(ITEM_STOREHOUSE_KEY), 1);

  // The storehouse door beside it.
  remove_item(ITEM_STOREHOUSE_KEY);
  enter(33, 48, 25, DIRECTION_UP);
  EXPECT_EQ(talk(), (Rows{notice("Needs a key.")}));
  // Walks against the locked door for 100 ticks. Both area and row are checked, since the hero
  // could leave row 25 without changing area.
  hold(DIRECTION_UP);
  ticks(100);
  release();
  EXPECT_EQ(world().area, 33) << "a shut door blocks the way";
  EXPECT_EQ(world().hero_y(), 25);
  add_item(ITEM_STOREHOUSE_KEY);
  // The talk that turns the key gives no rows at all, so the opening shows only in its effects:
  // the key is gone and the door's word is 1.
  EXPECT_EQ(talk(), Rows{}) << "the key opens it without a word";
  EXPECT_EQ(count_item(ITEM_STOREHOUSE_KEY), 0);
  EXPECT_EQ(g_player_state[PS_DOOR_STOREHOUSE], 1u);
  // Through the open door to the storehouse.
  hold(DIRECTION_UP);
  // Updates one at a time so that walking stops as soon as the area changes; with a fixed count
  // the hero would go on walking in the storehouse and miss 9,10. The 400 only bounds the wait.
  for (int i = 0; i < 400 && world().area == 33; ++i) world().update();
  release();
  EXPECT_EQ(world().area, 37);
  EXPECT_EQ(world().hero_x(), 9);
  EXPECT_EQ(world().hero_y(), 10);
  // Open for good.
  EXPECT_EQ(spawned(33, 47, 44).at(15), "door 48,24 key 52 open");
  enter(33, 48, 25, DIRECTION_UP);
  // The door was opened before this entry and the hero has no key any more, so an empty talk shows
  // that it does not ask for one again.
  EXPECT_EQ(talk(), Rows{});
}

// Walks the map-maker through his three branches and shows that the first meeting is asked about
// before the book.
TEST_F(NamelessIslandTest, map_maker_asks_about_the_world_once_then_about_the_book) {
  face_the_map_maker();
  const Rows first = said({TalkWelcomeTraveller, TalkIHaveDrawnPictures, TalkIDreamOfMaking, TalkWillYouHelpMe,
                           TalkSilence8, TalkISee, TalkSilence7, TalkThatMakesNoSense, TalkThanksAnyway});
  // The word comes with the end of the last talk.
  press_space();
  // Two presses take one talk, so with nine talks the eight rounds leave the last one on the
  // screen. The row below confirms that only that one is left.
  for (size_t i = 0; i + 1 < first.size(); ++i) {
    ASSERT_FALSE(world_on_top());
    g_top_screen->on_key(npcs_test::KEY_SPACE);
    g_top_screen->on_key(npcs_test::KEY_SPACE);
  }
  // The step that sets the word stands after the last talk in his sequence, so breaking off before
  // the end would leave him unmet.
  EXPECT_EQ(g_player_state[PS_MAP_MAKER_MET], 0u) << "still speaking";
  EXPECT_EQ(transcript({}), (Rows{first.back()}));
  EXPECT_EQ(g_player_state[PS_MAP_MAKER_MET], 1u);

  EXPECT_EQ(talk(), said({TalkHaveYouLearnedMore, TalkFranklyIAmBaffled}));
  add_item(ITEM_BOOK);
  EXPECT_EQ(talk(), said({TalkWhatsWithThatStack, TalkWhyAreYouShowing}));
  EXPECT_EQ(count_item(ITEM_BOOK), 1);
  // Before the first meeting the book is nothing to him.
  g_player_state[PS_MAP_MAKER_MET] = 0;
  // The book is still carried here. With the word back at 0 he starts from the beginning, so the
  // book counts only once he has been met.
  EXPECT_EQ(talk(), first);
}

// Draws each random talk many times and checks both directions: nothing outside the expected
// openings is heard, and none of them is missing.
TEST_F(NamelessIslandTest, random_talks_play_one_branch_each_and_every_branch_comes_up) {
  // Holds where to stand, which way to face, the weapon that puts the talker there and the opening
  // line of each branch. Later lines of a branch are left out on purpose: hearing one as an
  // opening is a failure.
  struct Case {
    const char* who;
    int32_t area, x, y, facing;
    uint32_t weapon;
    std::set<std::string> firsts;
  };
  const Case cases[] = {
      {"the speaker",
       33,
       25,
       6,
       DIRECTION_UP,
       WEAPON_BATTLE_AXE,
       {said(TalkTooLongHaveWe), said(TalkOurMinesAndLumber), said(TalkYouCanTakeOur), said(TalkWhatDoWeWant),
        said(TalkBlameNinjinia), said(TalkIncumbentGerrymandering), said(TalkAVoteForMe), said(TalkILoveThisTown1)}},
      {"the tavern girl",
       38,
       4,
       5,
       DIRECTION_UP,
       WEAPON_FARM_HOE,
       {said(TalkShouldIHaveA), said(TalkBuyMeADrink), said(TalkIDontWantToEnd), said(TalkIGuessIShould),
        said(TalkThisLittleIslandIs), said(TalkWhatTimeIsIt), said(TalkImOnTopOf), said(TalkANamelessLittleVillage),
        said(TalkTellMeAboutThe), said(TalkYoureABitYoung), said(TalkDidIDanceOn), said(TalkSniff),
        said(TalkWhyCantWeVote1), said(TalkButTheyLearnedTo)}},
      {"the old miner",
       38,
       3,
       6,
       DIRECTION_LEFT,
       WEAPON_FARM_HOE,
       {said(TalkSighTimesAreTough), said(TalkWhatKindOfWorld), said(TalkILoveBeer), said(TalkILoveDrinking),
        said(TalkTheresNothingElseTo), said(TalkWhyCantWeVote2), said(TalkIWasTryingTo), said(TalkILoveYouGuys),
        said(TalkILeftMyBest), said(TalkWeUsedToDig)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    // Set before branches_heard enters the area, since the speaker is placed only for the battle
    // axe.
    g_player_state[PS_WEAPON] = c.weapon;
    // The four "I love this town!" read alike: a set of first lines counts
    // them once.
    const std::map<std::string, int> heard = branches_heard(300, c.firsts, c.area, c.x, c.y, c.facing);
    EXPECT_EQ(heard.size(), c.firsts.size());
  }
}

// Compares whole sequences, where the test above looks at openings only, so a branch cut short or
// out of order shows up here.
TEST_F(NamelessIslandTest, random_branches_run_their_whole_sequence) {
  // The speaker's chant, the miner's whole story, one by one.
  g_player_state[PS_WEAPON] = WEAPON_BATTLE_AXE;
  // Entering once is enough for both talkers, because they stand still and remain in front of the
  // hero over repeated talks.
  enter(33, 25, 6, DIRECTION_UP);
  const Rows chant =
      joined({said({TalkWhatDoWeWant}), {notice("SOME BENCHES!")}, said({TalkWhenDoWeWant}), {notice("SOON!")}});
  bool chanted = false;
  // Talks until the full chant comes up, then stops. Any other branch is simply passed over, and
  // the limit turns a chant that never matches into a failure.
  for (int i = 0; i < 300 && !chanted; ++i) chanted = talk() == chant;
  EXPECT_TRUE(chanted);

  enter(38, 3, 6, DIRECTION_LEFT);
  const Rows story = said({TalkWeUsedToDig, TalkIMeanTheyWerent, TalkTheydPullAtEach, TalkEvenWeirderSometimesTheyd,
                           TalkYouCouldSeeClearly, TalkThenAgainWeCouldnt, TalkTheAncientsLeftA, TalkWeCouldntKeepThe,
                           TalkIThinkItsTime});
  bool told = false;
  for (int i = 0; i < 300 && !told; ++i) told = talk() == story;
  EXPECT_TRUE(told);
}

// Tries each spot twice from the next tile, first with SPACE while facing it and then by stepping
// onto it.
TEST_F(NamelessIslandTest, children_s_talk_spots_speak_when_stepped_on_and_never_to_space) {
  // from_x and from_y name the neighbouring tile from which one step in the given direction lands
  // on the spot, such as 4,11 going up to 4,10.
  struct Case {
    int32_t x, y;
    int32_t from_x, from_y, direction;
    Rows said_then;
  };
  const Case cases[] = {
      {4, 10, 4, 11, DIRECTION_UP, said({TalkYeahAndBreatheFire})},
      {2, 9, 1, 9, DIRECTION_RIGHT, said({TalkRawrWeAreMonsters})},
      {2, 7, 1, 7, DIRECTION_RIGHT,
       said({TalkHahYouGotThe, TalkThoseAntsRunningAway, TalkSilence9, TalkWhatsThatLookFor})},
      {4, 7, 4, 6, DIRECTION_DOWN, said({TalkTakeThatYouSilly})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    enter(33, c.from_x, c.from_y, c.direction);
    // The child who stomps about is put out of the way.
    dynamic_cast<Walker*>(world().objects[4])->set_position(6, 11);
    EXPECT_EQ(talk(), Rows{}) << "SPACE at a spot does nothing";
    walk(c.direction, c.x, c.y);
    EXPECT_EQ(transcript({}), c.said_then);
  }
}

// Covers the store's placed people, its price list, one purchase and the silent customer.
TEST_F(NamelessIslandTest, store_sells_herb_twoleaf_circle_and_blessing) {
  EXPECT_EQ(spawned(35, 3, 5), (Rows{"stand 3,3 S 325: shop", "stand 5,3 W 362",
                                     "stand 5,4 N 357: TalkTheLinesHereAre TalkDontYouDareThink"}));
  g_player_state[PS_GOLD] = 100;
  // Over the counter.
  enter(35, 3, 5, DIRECTION_UP);
  press_space();
  auto* shop = dynamic_cast<MenuScreen*>(g_top_screen);
  // The cast gives null if no menu opened, and the lines below read through the pointer, so the
  // test must stop here.
  ASSERT_NE(shop, nullptr);
  Rows rows;
  for (int32_t i = 0; i < shop->count; ++i) rows.emplace_back(shop->texts[i]);
  EXPECT_EQ(rows, (Rows{"herb 30", "twoleaf 75", "odaicon circle 150", "odaicon blessing 200", "Exit"}));
  // A twoleaf; the list stays open.
  shop->on_key(npcs_test::KEY_TAB);
  shop->on_key(npcs_test::KEY_ENTER);
  EXPECT_EQ(g_player_state[PS_GOLD], 25u);
  EXPECT_EQ(count_item(ITEM_TWOLEAF), 1);
  // The same screen object is still on top after the purchase, so the pointer stays good for the
  // Escape that closes it.
  EXPECT_EQ(g_top_screen, shop);
  shop->on_key(npcs_test::KEY_ESCAPE);
  EXPECT_TRUE(world_on_top());
  // The customer says nothing.
  enter(35, 5, 2, DIRECTION_DOWN);
  EXPECT_EQ(talk(), Rows{});
}

// Tests the price at its edge: 19 gold is refused and left alone, 20 is accepted and leaves 0.
TEST_F(NamelessIslandTest, tavern_inn_takes_exactly_twenty_gold_for_the_back_room) {
  EXPECT_EQ(
      spawned(38, 7, 6),
      (Rows{"flicker 7,2", "stand 7,3 N 376: TalkBrrr",
            "wander 4,4 W 376: random[TalkShouldIHaveA | TalkBuyMeADrink | TalkIDontWantToEnd | "
            "TalkIGuessIShould | TalkThisLittleIslandIs | TalkWhatTimeIsIt | TalkImOnTopOf | "
            "(TalkANamelessLittleVillage TalkIWantToSee) | TalkTellMeAboutThe | TalkYoureABitYoung | "
            "(TalkDidIDanceOn TalkDidIStartAny) | (TalkSniff TalkIWANTEDTOBE) | TalkWhyCantWeVote1 | "
            "TalkButTheyLearnedTo]",
            "stand 2,6 N 326: random[TalkSighTimesAreTough | TalkWhatKindOfWorld | TalkILoveBeer | "
            "TalkILoveDrinking | TalkTheresNothingElseTo | TalkWhyCantWeVote2 | TalkIWasTryingTo | "
            "(TalkILoveYouGuys TalkYouGuysAreThe) | TalkILeftMyBest | (TalkWeUsedToDig TalkIMeanTheyWerent "
            "TalkTheydPullAtEach TalkEvenWeirderSometimesTheyd TalkYouCouldSeeClearly TalkThenAgainWeCouldnt "
            "TalkTheAncientsLeftA TalkWeCouldntKeepThe TalkIThinkItsTime)]",
            "wander 5,6 S 326: TalkWhew TalkThatFireIsToo", "wander 2,3 E 326: talk<StoryTalkWelcomeTraveller>"}));
  const std::string question = "? " + std::string("   Rest?  (20 GP)");
  // With 19 gold: refused, nothing changes.
  g_player_state[PS_GOLD] = 19;
  // Over the bar.
  enter(38, 4, 3, DIRECTION_LEFT);
  // The 0 answers the question with its first choice, Yes. The refusal therefore comes after the
  // answer and not in place of the question.
  EXPECT_EQ(talk({0}), (Rows{"Welcome, traveller!", question + " > Yes", "Hey! You haven't got enough!"}));
  EXPECT_EQ(g_player_state[PS_GOLD], 19u);
  EXPECT_EQ(g_player_state[PS_REST_TYPE], static_cast<uint32_t>(REST_NONE));
  // With 20: paid, and the hero sleeps in the back room.
  g_player_state[PS_GOLD] = 20;
  // A night saves the game; here the save always succeeds.
  g_game_saver = [] { return 1; };
  const Rows slept = talk({0});
  g_game_saver = nullptr;
  ASSERT_EQ(slept.size(), 3u);
  EXPECT_EQ(slept[1], question + " > Yes");
  // rfind with position 0 matches only at the very start, so this checks the leading mark and
  // leaves the rest of the message open.
  EXPECT_EQ(slept[2].rfind("! ", 0), 0u) << slept[2];
  EXPECT_EQ(g_player_state[PS_GOLD], 0u);
  EXPECT_EQ(g_player_state[PS_REST_TYPE], static_cast<uint32_t>(REST_TAVERN));
  // The bed lies in area 39, not in the tavern's own area 38, so the stored place differs from
  // where the hero paid.
  EXPECT_EQ(g_player_state[PS_SLEEP_MAP], 39u);
  EXPECT_EQ(g_player_state[PS_SLEEP_X], 4u);
  EXPECT_EQ(g_player_state[PS_SLEEP_Y], 5u);
}

}  // namespace
}  // namespace story_test
