// The castle: the castle town by the game mode, the outfit and the rescue;
// the throne room by the rescue, the ship and the chronolabe; the rescued
// girl's artifacts; the weapons master; the chests behind the props.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "region_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace story_test {
namespace {

using Rows = std::vector<std::string>;

class CastleTest : public RegionTest {};

// Sets no state itself, so the rows are those of the fixture's starting state: the rescue not done
// and farm clothes on.
TEST_F(CastleTest, castle_town_before_the_rescue_in_farm_clothes) {
  // The list is compared whole and in order, so a row moved, added or dropped fails the test. A
  // row begins with the kind of object and its tile. The eight props share their tiles with the
  // gold rows k52 to k59 and come before them.
  const Rows expected = {
      "stand 16,26 E 313: TalkWelcomeToCastle",
      "stand 20,26 W 313: TalkIThinkTheresSomething",
      "wander 26,10 N 313: TalkAreYouKidding TalkTheseSpearsDontEven TalkYouHaveToChop",
      "stand 27,25 N 313: TalkTheTowerOfSilence",
      "wander 10,24 E 350 10..14,24..24: TalkAmIGoingIn",
      "prop 10,26",
      "prop 11,26",
      "prop 12,26",
      "prop 13,26",
      "prop 10,28",
      "prop 11,28",
      "prop 12,28",
      "prop 13,28",
      "wander 10,10 S 313",
      "wander 8,13 N 313",
      "wander 25,27 E 313: TalkDontGoUpThose TalkThatsTheTowerOf TalkItsVeryImportantFor TalkThatsAllWeKnow",
      "stand 10,15 S 313: TalkTheCellarsAreOff pick_before_rescue[TalkOdaiconKnowsWeMustnt | skip]",
      "stand 21,15 N 313: pick_after_rescue[TalkIfYoureHereAbout | TalkWelcomeSirJenk]",
      "stand 15,14 E 313: pick_unless_farm_clothes[TalkTheDungeonsAreOff | (TalkIsThisAnOfficial TalkICantOpenThe)]",
      "wander 21,9 W 313: pick_unless_farm_clothes[TalkHowWouldYouLike | (TalkYouKnowYoureA "
      "TalkPleaseKeepOurRecruiting)]",
      "stand 17,8 N 313: pick_unless_farm_clothes[TalkAnyoneWhoStealsFrom | (TalkIFeelKindOf TalkSilence1 "
      "TalkNotThatIDont)]",
      "gold 14,9 k3 5",
      "gold 14,10 k4 5",
      "gold 14,11 k5 5",
      "gold 14,12 k6 5",
      "gold 16,9 k7 5",
      "gold 16,10 k8 5",
      "gold 16,11 k9 5",
      "gold 16,12 k10 5",
      "wander 14,19 S 362: TalkWeHaventHadAnywhere",
      "wander 23,20 E 357: TalkMySisterAndI TalkHeWontDecideSo",
      "wander 26,18 W 345: TalkJustBetweenYouAnd TalkSilence2 TalkHowCouldIPull",
      "wander 10,21 N 350: TalkItsATerribleThing TalkTheKingIsAfraid",
      "wander 9,18 E 325: TalkWhenYouCarryA",
      "wander 27,22 W 362: pick_after_rescue[TalkIllSaveThePrincess | (TalkICouldHaveSaved TalkYouJustGotThere)]",
      "wander 21,19 S 357: TalkMySisterIsTrying TalkTheKingWillThrow",
      "wander 9,20 N 325: TalkTheMoreYouRun TalkItsNoGoodRunning",
      "wander 25,4 N 350: TalkWhoWouldWantTo",
      "gold 10,26 k52 5",
      "gold 11,26 k53 5",
      "gold 12,26 k54 5",
      "gold 13,26 k55 5",
      "gold 10,28 k56 5",
      "gold 11,28 k57 5",
      "gold 12,28 k58 5",
      "gold 13,28 k59 5",
      "stand 15,29 E 313: TalkIsItNormalFor TalkHeeHee TalkIfYouSayIt TalkMurderholeMurderhole TalkHeyHowsMyBrother",
      "stand 21,29 W 313: TalkICantSeeA",
  };
  // 14 is the same region number that the chest test passes to enter().
  EXPECT_EQ(spawned(14, 18, 36), expected);
}

// Stepping aside takes both game mode 1 and an outfit other than farm clothes. The rescue has no
// say in it, but it removes the pacing guard from the list, which the same loop checks.
TEST_F(CastleTest, tower_guard_steps_aside_for_a_knight_of_the_story_game_only) {
  const std::string blocks = "stand 27,25 N 313: TalkTheTowerOfSilence";
  const std::string steps_aside =
      "stand 28,26 W 313: TalkIJustKeepNormal TalkNobodySaidAnythingAbout TalkWeveNeverEvenHadOne";
  const std::string pacing = "wander 10,24 E 350 10..14,24..24: TalkAmIGoingIn";
  // Four modes, three outfits and both rescue states give 24 combinations. Each round sets all
  // three values, so nothing carries over from the one before.
  for (int32_t game_mode : {0, 1, 2, 5}) {
    for (uint32_t outfit : {OUTFIT_FARM_CLOTHES, OUTFIT_ROYAL_PANTS, OUTFIT_RUNE_ARMOR}) {
      for (uint32_t rescued : {0u, 1u}) {
        SCOPED_TRACE("mode " + std::to_string(game_mode) + ", outfit " + std::to_string(outfit) + ", rescued " +
                     std::to_string(rescued));
        mode = game_mode;
        g_player_state[PS_OUTFIT] = outfit;
        g_player_state[PS_RESCUE_DONE] = rescued;
        const Rows rows = spawned(14, 18, 36);
        // This has to stop the test when it fails, because the lines below index into the rows.
        // After the rescue there is one row fewer.
        ASSERT_EQ(rows.size(), rescued == 0 ? 48u : 47u);
        // The guard is at index 3 in either form, as the row that drops out comes after him.
        EXPECT_EQ(rows[3], game_mode == 1 && outfit != OUTFIT_FARM_CLOTHES ? steps_aside : blocks);
        EXPECT_EQ(rows[4] == pacing, rescued == 0);
        // With the pacing guard gone the first prop moves up from index 5 to 4, which shows that
        // nothing else takes his place.
        EXPECT_EQ(rows[rescued == 0 ? 5 : 4], "prop 10,26");
      }
    }
  }
}

// The king, the guard and the two spearmen stand in every case. The princess and the girl appear
// only after the rescue; the bodyguard, the ambassador and the visitor only before it. The
// traveller needs just the chronolabe. The comte needs the rescue and the ship, and gives way once
// the chronolabe is held.
TEST_F(CastleTest, throne_room_by_the_rescue_the_ship_and_the_chronolabe) {
  const std::string king = "stand 4,4 S 327: talk<StoryTalkKing>";
  const std::string princess = "stand 6,4 S 318: TalkItsGoodToBe TalkYesIGrewUp TalkEverythingIsAsIt";
  const std::string guard =
      "stand 3,5 E 313: pick_unless_farm_clothes[TalkDontTryAnythingFunny | (TalkWhewItsGoodTo TalkTheresNotAREAL "
      "TalkIveBeenOnEdge)]";
  const std::string bodyguard =
      "stand 7,5 W 313: pick_after_rescue[(TalkIAmATerrible TalkThePrincessWasKidnapped) | TalkImSoRelievedShes]";
  const std::string ambassador = "wander 3,7 N 325: TalkAsTheTradeAmbassador TalkHesAsDenseAs";
  const std::string comte =
      "wander 3,7 N 334: TalkFamiliar TalkNoIAmComte TalkAnywhyThePrincessIs TalkSilence3 TalkWhatOhYourJagaimoan "
      "TalkItIsOfCourse";
  const std::string traveller = "wander 3,7 N 334: TalkIHaveOftenSeen TalkNinjiniaAndKabukabuAre TalkSimplyKeepAnEye";
  const std::string visitor = "wander 7,7 N 325: TalkHaveYouSeenThe TalkOurKingdomHasThe";
  const std::string spearman = "stand 4,9 E 313: TalkThisIsTheMost TalkIfIWasKing TalkHeJustSitsThere";
  const std::string other_spearman =
      "stand 6,9 W 313: TalkWhatsThePointOf TalkEveryTimeSomeoneWalks TalkSilence4 TalkEveryoneFeelsLikeThat";
  // In both picks of this row the second option is taken when the condition in the name holds:
  // holding none of the things leads to the offer, and having no room leads to the refusal. The
  // girl's own test below plays all three outcomes.
  const std::string girl =
      "wander 7,7 N 360: pick_unless_artifacts_or_instruments[(TalkTheKabukabuAmbassadorTook \"She turned RED!\") | "
      "(TalkOhIFoundSomething TalkIWasLookingAt pick_if_no_room_for_artifacts[(give 10 \"She gave you ARTIFACTS!\" "
      "\"She also BLUSHED!\" TalkIDontKnowWhatThey) | (\"You can't carry any more.\" TalkOh "
      "TalkThatsOkayTheyreProbably TalkSorryIWastedYour \"You hurt her FEELINGS!\")])]";
  struct Case {
    const char* label;
    uint32_t rescued, ship;
    bool chronolabe;
    Rows expected;
  };
  // The ship changes nothing before the rescue, so the first two cases expect the same rows.
  const Case cases[] = {
      {"before", 0, 0, false, {king, guard, bodyguard, ambassador, visitor, spearman, other_spearman}},
      {"before, ship", 0, 1, false, {king, guard, bodyguard, ambassador, visitor, spearman, other_spearman}},
      {"before, chronolabe",
       0,
       1,
       true,
       {king, guard, bodyguard, ambassador, traveller, visitor, spearman, other_spearman}},
      {"after", 1, 0, false, {king, princess, guard, spearman, other_spearman, girl}},
      {"after, ship", 1, 1, false, {king, princess, guard, comte, spearman, other_spearman, girl}},
      {"after, chronolabe", 1, 0, true, {king, princess, guard, traveller, spearman, other_spearman, girl}},
      {"after, ship, chronolabe", 1, 1, true, {king, princess, guard, traveller, spearman, other_spearman, girl}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Without the reset a chronolabe added in one case would still be carried in the next, and the
    // traveller would turn up in the plain "after" case.
    reset_player_state();
    g_player_state[PS_RESCUE_DONE] = c.rescued;
    g_player_state[PS_SHIP_OWNED] = c.ship;
    if (c.chronolabe) add_item(ITEM_CHRONOLABE);
    EXPECT_EQ(spawned(15, 5, 13), c.expected);
  }
}

// Runs through the outcomes in an order that matters: first with one of the things held, then with
// a full pack, then with one slot freed. The same inventory is carried from step to step.
TEST_F(CastleTest, rescued_girl_gives_her_artifacts_while_the_hero_holds_none_of_them) {
  g_player_state[PS_RESCUE_DONE] = 1;
  const Rows short_branch = {"The Kabukabu ambassador took one look at my things and laughed. But you kept them!",
                             "[She turned RED!]"};
  const Rows offer = {"Oh! I found something in the slimes' cave: a bundle of strange old things.",
                      "I was looking at them every day, to keep from crying."};
  // She wanders from 7,7; the hero speaks to her from the tile below.
  auto talk_to_her = [&] {
    // Entering again before a talk puts her back on her first tile, so the hero at 7,8 facing up
    // is sure to meet her even though she wanders.
    enter(15, 7, 8, DIRECTION_UP);
    return talk();
  };

  // The artifacts, or what the sage makes of them, already held.
  for (int32_t held : {ITEM_ARTIFACTS, ITEM_APPARATUS, ITEM_COMPASS}) {
    SCOPED_TRACE(held);
    add_item(held);
    EXPECT_EQ(talk_to_her(), short_branch);
    // Taken away again so that each thing is shown to be enough by itself, and so that she makes
    // her offer in the steps below.
    remove_item(held);
  }

  // No room: nothing is given, her feelings are hurt.
  for (int32_t i = 0; i < CARRIED_SLOTS; ++i) add_item(ITEM_HERB);
  // The refusal and the gift both open with the offer, so the two expected lists are built from
  // the same lines.
  Rows refused = offer;
  refused.insert(refused.end(),
                 {"[You can't carry any more.]", "Oh.", "That's okay. They're probably just junk anyway.",
                  "Sorry I wasted your time.", "[You hurt her FEELINGS!]"});
  EXPECT_EQ(talk_to_her(), refused);
  // The lines alone wouldn't show whether an item had been handed over, so the inventory is
  // counted as well.
  EXPECT_EQ(count_item(ITEM_ARTIFACTS), 0);

  // With room she gives them, and then she has nothing more to give.
  remove_item(ITEM_HERB);
  // Taking one herb out of the full pack leaves a single free slot, which is all the gift needs.
  Rows given = offer;
  given.insert(given.end(), {"[She gave you ARTIFACTS!]", "[She also BLUSHED!]",
                             "I don't know what they are, but maybe the sage in the tower can tell you."});
  EXPECT_EQ(talk_to_her(), given);
  EXPECT_EQ(count_item(ITEM_ARTIFACTS), 1);
  // There is no enter() in between: what she says is chosen when she is spoken to, so the
  // artifacts just received already count.
  EXPECT_EQ(talk(), short_branch) << "talking again at once";
  // Still one, so a second talk doesn't give them twice.
  EXPECT_EQ(count_item(ITEM_ARTIFACTS), 1);
}

TEST_F(CastleTest, weapons_master_judges_the_hero_s_weapon) {
  struct Case {
    uint32_t weapon;
    Rows said;
  };
  // The last two weapons share one answer, so the lines are written once and used in both cases.
  const Rows newfangled = {"I don't take to newfangled weapons like that one.",
                           "I'll stick with my trusty spear, thank you."};
  const Case cases[] = {
      {WEAPON_FARM_HOE, {"You've been fighting with a farm hoe?", "You need a real weapon!"}},
      {WEAPON_BATTLE_AXE, {"That is a fine battle axe. The king chose well."}},
      {WEAPON_CEREMONIAL_GLAIVE, newfangled},
      {WEAPON_BLACK_MATTOCK, newfangled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    // Only the weapon changes between rounds; he has to judge the one held now, not the one from
    // the round before.
    g_player_state[PS_WEAPON] = c.weapon;
    // He wanders from 8,7 in the guard room; the hero faces him from 8,8.
    enter(16, 8, 8, DIRECTION_UP);
    EXPECT_EQ(talk(), c.said);
  }
}

// The hero looks down from the row above at tiles that hold both a prop and a chest. A talk has to
// reach the chest, although the prop comes earlier in the spawn order.
TEST_F(CastleTest, chests_before_the_cellar_open_although_a_prop_stands_on_their_tiles) {
  for (int32_t x = 10; x <= 13; ++x) {
    SCOPED_TRACE(x);
    // Emptied for each chest, so that the total can be compared with exactly 5.
    g_player_state[PS_GOLD] = 0;
    enter(14, x, 25, DIRECTION_DOWN);
    EXPECT_EQ(talk(), (Rows{"[Found 5 gold!]"}));
    EXPECT_EQ(g_player_state[PS_GOLD], 5u);
    // Opening a chest sets its own state entry to 0. The entries follow the tiles from left to
    // right, so x 10 uses the first and x 13 the fourth.
    EXPECT_EQ(g_object_states[OS_CASTLE_TOWN_FIRST + x - 10], 0u);
    // The second talk comes without entering again, so the chest has to be empty at once, and the
    // gold has to stay at 5.
    EXPECT_EQ(talk(), (Rows{"[Empty!]"}));
    EXPECT_EQ(g_player_state[PS_GOLD], 5u);
  }
  // The second row, faced from the street between them.
  enter(14, 12, 27, DIRECTION_DOWN);
  EXPECT_EQ(talk(), (Rows{"[Found 5 gold!]"}));
  // The first row takes entries 0 to 3, so the second row starts at 4 and its chest at x 12 is 4 +
  // 2 = 6.
  EXPECT_EQ(g_object_states[OS_CASTLE_TOWN_FIRST + 6], 0u);
}

}  // namespace
}  // namespace story_test
