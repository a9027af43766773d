// The story's talk windows: what each says and does by the state it opens
// on, rule by rule. Reading the pages also lints them: every page of every
// case holds at most five rows of at most 29 bytes, and some text.

#include "npcs/story_talk_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/random.h"
#include "story_window_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace {

using npcs_test::page_texts;
using npcs_test::normalised;
using Word = std::pair<int, uint32_t>;

// A page of text the story only describes (its first and last pages are
// given, the ones between are ours): any text at all.
const char* const WRITTEN = "*";

// One opening of a window: the state it starts from and what must hold afterwards. The cases are
// filled in by position, with unused trailing fields left to their defaults, so a new field
// belongs at the end, or each longer row has to be adjusted.
struct ComposeCase {
  const char* rule;
  // Raw values written straight into g_player_state after a reset, so a case can set up states
  // such as HP above the maximum. Words not listed keep their reset value.
  std::vector<Word> before;
  // Handed over one by one through add_item, so an item listed twice is carried twice.
  std::vector<int32_t> carried;
  // Page by page, the texts the page shows.
  std::vector<std::vector<const char*>> pages;
  // Every word that changes, with its new value; the carried and toolbag
  // slots are checked through the counts instead.
  std::vector<Word> after = {};
  // Item and the number held afterwards. An item left out of this list is not checked at all,
  // because the slot words are skipped in the comparison.
  std::vector<std::pair<int32_t, int32_t>> counts = {};
  // Whether the window must have set the world's outfit_requested. A case that leaves this false
  // also demands that the flag stays zero.
  bool outfit = false;
  // The same for the world's knighting_requested, which the captives' window raises.
  bool rescue = false;
  // The shared seed word before the opening, and after it (0: unchanged).
  int32_t seed = 1;
  // Zero can stand for "unchanged" because a Park-Miller generator never reaches zero from a valid
  // seed.
  int32_t seed_after = 0;
};

// Both ranges are half open. Which slot an item lands in is not part of the rules under test, so
// these words are left out of the word-by-word comparison.
bool is_slot_word(int w) {
  return (w >= PS_CARRIED && w < PS_CARRIED + CARRIED_SLOTS) || (w >= PS_TOOLBAG && w < PS_TOOLBAG + TOOLBAG_SLOTS);
}

// Adds the table-driven check to the fixture, which supplies the test world and points g_world at
// it before each test.
class StoryTalkWindowTest : public npcs_test::StoryWindowTest {
 protected:
  // Runs each case on a fresh player state with a fresh Window. The state is copied just before
  // the window opens and patched with the case's changes, so a word that changes without being
  // listed fails as surely as a listed one that does not.
  template <class Window>
  void check(const std::vector<ComposeCase>& cases) {
    for (const ComposeCase& c : cases) {
      SCOPED_TRACE(c.rule);
      reset_player_state();
      // These two flags sit on the world, which the cases of a test share, so they are cleared by
      // hand. Otherwise one case's request would satisfy or fail the next.
      world().outfit_requested = 0;
      world().knighting_requested = 0;
      for (const Word& w : c.before) g_player_state[w.first] = w.second;
      for (int32_t item : c.carried) add_item(item);
      // Set after the items are added, so any later movement of the seed belongs to the window.
      g_random_seed = c.seed;
      std::array<uint32_t, PLAYER_STATE_WORDS> expected;
      // The copy has to come after the words and items are in place and before run, since run may
      // already change the state.
      std::copy(std::begin(g_player_state), std::end(g_player_state), expected.begin());
      for (const Word& w : c.after) expected[w.first] = w.second;

      Window window;
      window.run(&world());
      EXPECT_EQ(g_top_screen, &window);
      // Reading turns the window through to its last page and checks the layout on the way. The
      // state is compared only after this, so effects of opening and of paging are both covered.
      const std::vector<std::string> shown = page_texts(window);

      // A wrong page count ends check here, because the loop below indexes c.pages by the pages
      // shown. The remaining cases of this table are then not run.
      ASSERT_EQ(shown.size(), c.pages.size()) << "pages";
      for (size_t p = 0; p < shown.size(); ++p) {
        // Compares the pointer, not the characters, so a case must use the WRITTEN constant
        // itself. The page still counts towards the total and must hold some text.
        if (c.pages[p].size() == 1 && c.pages[p][0] == WRITTEN) {
          EXPECT_FALSE(shown[p].empty()) << "page " << p;
          continue;
        }
        std::string want;
        for (const char* text : c.pages[p]) want += std::string(text) + " ";
        EXPECT_EQ(shown[p], normalised(want)) << "page " << p;
      }
      for (int w = 0; w < PLAYER_STATE_WORDS; ++w) {
        if (is_slot_word(w)) continue;
        EXPECT_EQ(g_player_state[w], expected[w]) << "word " << w;
      }
      for (const auto& [item, n] : c.counts) EXPECT_EQ(count_item(item), n) << "item " << item;
      EXPECT_EQ(world().outfit_requested != 0, c.outfit) << "outfit event";
      EXPECT_EQ(world().knighting_requested != 0, c.rescue) << "rescue event";
      // A case without seed_after demands that the window rolls nothing: even a discarded roll
      // would move the seed and fail here.
      EXPECT_EQ(g_random_seed, c.seed_after != 0 ? c.seed_after : c.seed) << "rolls";
      // The window is destroyed at the end of this pass, so the global must stop pointing at it
      // before the next case opens on the world.
      g_top_screen = &world();
    }
  }
};

// ---- The old man and the woods -------------------------------------------------------

TEST_F(StoryTalkWindowTest, herb_and_the_old_man) {
  // Only the text is checked here. That the herb reaches the bag is covered by the HerbLauncher
  // test in talk_test.cpp.
  check<StoryTalkHerbFound>({
      {"the herb", {}, {},
       {{"Fortune smiles upon thee and laughs at something that's not really funny.", "Thou hast found the herb!"}}},
  });
  check<StoryTalkOldManGreeting>({
      {"greeting", {}, {}, {{"Hello, Jenk!", "What can I do for you?"}}},
  });
  // Carrying the amulet selects the talk, and the count of one shows that the old man neither
  // takes it nor adds another.
  check<StoryTalkOldManGift>({
      {"holds the amulet", {}, {ITEM_AMULET},
       {{"What?!"}, {"It's not just a bundle of twigs and mud on a string!"}, {"This will ward off slime magic!"}},
       {}, {{ITEM_AMULET, 1}}},
      {"no amulet yet", {}, {},
       {{"So, Jenk, you've decided to make your fortune in the world?"},
        {"I knew your father, and there was more to him than the townsfolk say."},
        {"You're following in his footsteps, and I have something for you that I think you'll need"},
        {"Look in the chest."}}},
  });
  check<StoryTalkOldManRumour>({
      {"before the rescue", {}, {},
       {{"There's something strange about the whole affair."}, {"Why would slimes kidnap a princess?"}}},
      {"after the rescue", {{PS_RESCUE_DONE, 1}}, {}, {{"We haven't heard the last of this, that's for sure."}}},
  });
  check<StoryTalkOldManFarewell>({
      {"farewell", {}, {}, {{"Kind of you to visit, my boy."}, {"Come back any time."}}},
  });
}

// ---- The pirate captain -----------------------------------------------------------------

TEST_F(StoryTalkWindowTest, pirate_captain) {
  check<StoryTalkPirateGreeting>({
      {"greeting", {}, {},
       {{"Yarrr!", "I be Silvebeard II, scourge of the high seas!", "What do ye want?"}}},
  });
  // The eight pages in the middle are free in wording but not in number: ten pages must be shown.
  check<StoryTalkPirateLifeStory>({
      {"his life", {}, {},
       {{"Me?  I was born on me pirate ship, son of the Ol' Capn and a doxy 'e fished outa the brine."},
        {WRITTEN}, {WRITTEN}, {WRITTEN}, {WRITTEN}, {WRITTEN}, {WRITTEN}, {WRITTEN}, {WRITTEN},
        {"Now I only be wanting a quiet place to rest."}}},
  });
  check<StoryTalkPirateVoyage>({
      {"the voyage", {}, {},
       {{"Be ye wantin the Island of Slimes?"},
        {"It'll be no easy journey for a landlubber.  Ye'll need a good ship, like nothing the yokels'll build ye."},
        {"Ye'll need the belly for it, too, and - Aye! - that be harder to come by."},
        {"It be South and East of this island, three days travel in the hardest weather ye'll ever see."},
        {"Travel East until this land be over the horizon, then South until yer there."},
        {"Stray a little and ye'll never again see water fit for yer gullet!"}}},
  });
  const std::vector<std::vector<const char*>> boast = {
      {"Arrr!"}, {WRITTEN}, {WRITTEN}, {WRITTEN}, {WRITTEN}, {WRITTEN}, {WRITTEN}, {WRITTEN}, {WRITTEN},
      {"Very well, ye can have 'er, but it'll take all the gold ye can carry!"}};
  const std::vector<std::vector<const char*>> sold = {{"Well, shiver me timbers!", "Ye brought it all!"},
                                                      {"I'll take that!"},
                                                      {"The deal be done, lad."},
                                                      {"The ship be waiting at harbor."},
                                                      {"Now be troubling me no more."}};
  // The state after a sale: an empty purse and the ship at its harbour place. The cases start with
  // the ship elsewhere or at its reset place, and both must end here.
  const std::vector<Word> ship_at_harbour = {
      {PS_GOLD, 0}, {PS_SHIP_OWNED, 1}, {PS_SHIP_MAP, 0}, {PS_SHIP_X, 4}, {PS_SHIP_Y, 5}, {PS_SHIP_FACING, 4}};
  // Ownership is tested before gold, so an owner with 99999 pays nothing, and his ship stays on
  // map 70. The price is a fixed threshold of 99999, not a full purse: 50000 under a cap of 50000
  // is refused. The sale takes everything, so 120000 becomes 0 rather than 20001.
  check<StoryTalkPirateDeal>({
      {"the ship already owned, lost at sea", {{PS_SHIP_OWNED, 1}, {PS_SHIP_MAP, 70}, {PS_GOLD, 99999}}, {},
       {{"The ship be waiting at harbor."}}},
      {"one gold short", {{PS_GOLD, 99998}}, {}, boast},
      {"all he can carry", {{PS_GOLD, 99999}, {PS_SHIP_X, 30}, {PS_SHIP_Y, 31}, {PS_SHIP_FACING, 2}}, {}, sold,
       ship_at_harbour},
      {"more than the number, under a raised cap", {{PS_GOLD_CAP, 150000}, {PS_GOLD, 120000}}, {}, sold,
       ship_at_harbour},
      {"a full purse under a lower cap is still short", {{PS_GOLD_CAP, 50000}, {PS_GOLD, 50000}}, {}, boast},
  });
  check<StoryTalkPirateBother>({
      {"nothing", {}, {}, {{"Arrrr!"}, {"Don't bother me if ye don't want to talk!"}}},
  });
}

// ---- The king ---------------------------------------------------------------------------

TEST_F(StoryTalkWindowTest, king_by_the_story_so_far) {
  const std::vector<std::vector<const char*>> reward = {
      {"Sir Jenk!"}, {WRITTEN}, {WRITTEN}, {WRITTEN}, {WRITTEN}, {WRITTEN}, {"Arise Sir Jenk, First Knight of Jagaimo."}};
  const std::vector<std::vector<const char*>> welcome = {
      {"Sir Jenk!"},
      {"It is good to see you again!"},
      {"You know, the abducted Ninjinian has spoken of nothing but you since the rescue."},
      {"You should talk to her."}};
  const std::vector<std::vector<const char*>> artifacts = {
      {"Hmm... that is a strange little collection of artifacts."},
      {"Perhaps you should take it to the sage in his tower."}};
  const std::vector<std::vector<const char*>> book = {
      {"So, you have discovered a strange book in your travels."},
      {"I have no interest in such things, but our sage seems to consider them terribly important."},
      {"Perhaps he can make use of it."}};
  const std::vector<std::vector<const char*>> troubles = {
      {"Sir Jenk!"}, {WRITTEN}, {WRITTEN}, {WRITTEN}, {WRITTEN}, {WRITTEN}, {WRITTEN},
      {"Perhaps my men will learn something that can help restore our land."}};
  // The least state in which the king treats the hero as already knighted: the rescue done and
  // clothes other than the farm ones. The rune armor case below shows that the royal pants are not
  // required.
  const std::vector<Word> knighted = {{PS_RESCUE_DONE, 1}, {PS_OUTFIT, OUTFIT_ROYAL_PANTS}};
  // Builds a new list each time, so knighted is never altered. Added words come last and therefore
  // win if they repeat one.
  auto after_rescue = [&](std::vector<Word> more) {
    std::vector<Word> words = knighted;
    words.insert(words.end(), more.begin(), more.end());
    return words;
  };
  // Before the rescue, the ring and then the weapon decide. Afterwards the first match wins: farm
  // clothes, a lost ship, then the collection. The apparatus, or the artifacts with the compass,
  // counts as complete: with the book it leads to the sage, without it to the troubles. Artifacts
  // without the compass get their own talk even beside the book, and the book alone changes
  // nothing.
  check<StoryTalkKing>({
      {"armed, the ring still carried", {{PS_WEAPON, WEAPON_BATTLE_AXE}}, {ITEM_PRINCESS_RING},
       {{"You are my only hope!"}, {"Please find my daughter!"}}, {}, {{ITEM_PRINCESS_RING, 1}}},
      {"the ring brought by the farm boy", {}, {ITEM_PRINCESS_RING},
       {{"This..."},
        {"It's her ring!"},
        {"This ring has the power to transport her home."},
        {"Please..."},
        {"Find her and take it to her!"},
        {"Let me arm you for your journey."}},
       {{PS_WEAPON, WEAPON_BATTLE_AXE}}, {{ITEM_PRINCESS_RING, 1}}},
      {"a stranger", {}, {},
       {{"The princess was abducted by slimes in the dead of night."},
        {"Whoever you are, please find her."},
        {"I'd give anything to have my daughter safely back."}}},
      {"the knight still in farm clothes", {{PS_RESCUE_DONE, 1}, {PS_SHIP_MAP, 5}}, {ITEM_BOOK}, reward, {}, {},
       true},
      {"the ship lost", after_rescue({{PS_SHIP_OWNED, 1}, {PS_SHIP_MAP, 33}, {PS_SHIP_X, 9}, {PS_SHIP_Y, 8}}), {},
       {{"Oh, you lost your ship, didn't you?"},
        {"A new one should be waiting for you by the village harbor."},
        {"It's only a small fishing boat, but I hope it will suffice."}},
       {{PS_SHIP_OWNED, 1}, {PS_SHIP_MAP, 0}, {PS_SHIP_X, 4}, {PS_SHIP_Y, 5}, {PS_SHIP_FACING, 4}}},
      {"nothing to show, in rune armor", {{PS_RESCUE_DONE, 1}, {PS_OUTFIT, OUTFIT_RUNE_ARMOR}}, {}, welcome},
      {"nothing to show but the book", after_rescue({}), {ITEM_BOOK}, welcome},
      {"the artifacts", after_rescue({}), {ITEM_ARTIFACTS}, artifacts},
      {"the artifacts and the book", after_rescue({}), {ITEM_ARTIFACTS, ITEM_BOOK}, artifacts},
      {"the apparatus and the book", after_rescue({}), {ITEM_APPARATUS, ITEM_BOOK}, book},
      {"everything and the book", after_rescue({}), {ITEM_ARTIFACTS, ITEM_COMPASS, ITEM_BOOK}, book},
      {"the apparatus", after_rescue({}), {ITEM_APPARATUS}, troubles},
      {"the artifacts and the compass", after_rescue({}), {ITEM_ARTIFACTS, ITEM_COMPASS}, troubles},
  });
}

// Opens the same window object twice. The first run sets the weapon, which must change what the
// second says, and the second must rebuild its pages although reading left the window on its last
// one.
TEST_F(StoryTalkWindowTest, king_arms_the_hero_once) {
  add_item(ITEM_PRINCESS_RING);
  StoryTalkKing king;
  king.run(&world());
  EXPECT_EQ(page_texts(king).front(), "This...");
  EXPECT_EQ(g_player_state[PS_WEAPON], WEAPON_BATTLE_AXE);
  king.run(&world());
  EXPECT_EQ(page_texts(king), (std::vector<std::string>{"You are my only hope!", "Please find my daughter!"}));
  // The king is a local and is gone before TearDown, so the world is put back on top first.
  g_top_screen = &world();
}

// ---- The rescue and the defeat ---------------------------------------------------------

TEST_F(StoryTalkWindowTest, captives_knighting_and_waking_at_home) {
  const std::vector<std::vector<const char*>> captives = {
      {"Help!  Please you've got to get us out of here!"},
      {". . ."},
      {"My ring?", "Please give it to me!"},
      {"Everyone gather close!"}};
  // The rescue goes ahead with or without the ring, on the same pages. One ring at most is taken:
  // two leave one, and an unrelated herb is untouched.
  check<StoryTalkCaptives>({
      {"with the ring", {}, {ITEM_PRINCESS_RING}, captives, {{PS_RESCUE_DONE, 1}}, {{ITEM_PRINCESS_RING, 0}}, false,
       true},
      {"without it", {}, {ITEM_HERB}, captives, {{PS_RESCUE_DONE, 1}}, {{ITEM_HERB, 1}}, false, true},
      {"with two", {}, {ITEM_PRINCESS_RING, ITEM_PRINCESS_RING}, captives, {{PS_RESCUE_DONE, 1}},
       {{ITEM_PRINCESS_RING, 1}}, false, true},
  });
  // The window asks for the outfit through the world's flag and leaves PS_OUTFIT alone, as the
  // empty list of changed words demands.
  check<StoryTalkKnighting>({
      {"knighted", {{PS_RESCUE_DONE, 1}}, {},
       {{"Thank you for saving the princess."}, {WRITTEN}, {WRITTEN}, {WRITTEN}, {"Arise, Sir Jenk!"}}, {}, {},
       true},
  });
  const std::vector<std::vector<const char*>> with_gold = {{"What a strange dream!"},
                                                           {"No, wait..."},
                                                           {"My gold is gone."},
                                                           {"Why would those monsters spare me?"},
                                                           {"...and how did I get home?"},
                                                           {"Ugh!", "I feel terrible!"}};
  // What every defeat costs: a raised maximum falls back to 100, as from 125 in the first case, HP
  // becomes 1 rather than staying at 0, and the day's meals and the stewpot are available again.
  const std::vector<Word> worn_out = {{PS_HP, 1}, {PS_MAX_HP, 100}, {PS_MEALS_TODAY, 0}, {PS_STEWPOT_USED, 0}};
  auto plus = [&](std::vector<Word> more) {
    std::vector<Word> words = worn_out;
    words.insert(words.end(), more.begin(), more.end());
    return words;
  };
  // Lost gold is added to a pool: 1000 and a purse of 500 make 1500. With the first pool full,
  // PS_LOST_GOLD must stay as it is and the purse goes to the overflow word. Only an owned ship is
  // brought home; without PS_SHIP_OWNED the map word stays at 12.
  check<StoryTalkWakeAtHome>({
      {"no gold, no ship",
       {{PS_HP, 0}, {PS_MAX_HP, 125}, {PS_MEALS_TODAY, 2}, {PS_STEWPOT_USED, 1}, {PS_SHIP_MAP, 12}}, {},
       {{"What a strange dream!"}, {"Ugh!", "I feel terrible!"}}, worn_out},
      {"gold and a ship at sea",
       {{PS_GOLD, 500}, {PS_LOST_GOLD, 1000}, {PS_LOST_GOLD_OVERFLOW, 0}, {PS_MAX_HP, 110}, {PS_SHIP_OWNED, 1},
        {PS_SHIP_MAP, 33}, {PS_SHIP_X, 7}, {PS_SHIP_Y, 8}, {PS_SHIP_FACING, 1}},
       {}, with_gold,
       plus({{PS_GOLD, 0}, {PS_LOST_GOLD, 1500}, {PS_SHIP_MAP, 0}, {PS_SHIP_X, 4}, {PS_SHIP_Y, 5},
             {PS_SHIP_FACING, 4}})},
      // Ten thousand is not spared here: the whole purse is the loss.
      {"ten thousand gold, the first pool full", {{PS_GOLD, 10000}}, {}, with_gold,
       plus({{PS_GOLD, 0}, {PS_LOST_GOLD_OVERFLOW, 10200}})},
  });
}

// ---- The tables -------------------------------------------------------------------------

TEST_F(StoryTalkWindowTest, couples_stove) {
  // The meal count is tested before hunger, and any count from three up refuses, even 0xFFFFFFFF,
  // which would pass as -1 if read as signed. A meal raises the maximum by one, up to 125, and
  // then fills HP to it: 124 gives 125, 125 stays, and 130 is not pulled down.
  check<StoryTalkMeal>({
      {"a fourth meal", {{PS_MEALS_TODAY, 3}, {PS_HP, 10}}, {}, {{"Laundry!"}}},
      {"a count past any day's", {{PS_MEALS_TODAY, 0xFFFFFFFFu}, {PS_HP, 10}}, {}, {{"Laundry!"}}},
      {"not hurt", {{PS_HP, 100}}, {}, {{"Smells great, but you're not hungry yet."}}},
      {"above the maximum", {{PS_HP, 120}}, {}, {{"Smells great, but you're not hungry yet."}}},
      {"breakfast", {{PS_HP, 10}}, {}, {{"Mmm...  Berries and cheese!"}},
       {{PS_MEALS_TODAY, 1}, {PS_MAX_HP, 101}, {PS_HP, 101}}},
      {"lunch to the cap", {{PS_MEALS_TODAY, 1}, {PS_HP, 10}, {PS_MAX_HP, 124}}, {}, {{"Mmm...  Soup and bread!"}},
       {{PS_MEALS_TODAY, 2}, {PS_MAX_HP, 125}, {PS_HP, 125}}},
      {"supper at the cap", {{PS_MEALS_TODAY, 2}, {PS_HP, 10}, {PS_MAX_HP, 125}}, {}, {{"Mmm...  Vegetable stew!"}},
       {{PS_MEALS_TODAY, 3}, {PS_HP, 125}}},
      {"above the cap already", {{PS_HP, 10}, {PS_MAX_HP, 130}}, {}, {{"Mmm...  Berries and cheese!"}},
       {{PS_MEALS_TODAY, 1}, {PS_HP, 130}}},
  });
}

TEST_F(StoryTalkWindowTest, home_table) {
  // The errand stage adds a bonus to the level a meal fills to, without touching PS_MAX_HP: with
  // the reset maximum of 100, stage 1 fills to 101 and stage 7 to 125. Hunger is measured against
  // that same level, so HP 100 is still hungry at stage 1. Stage 1000 must act like stage 7
  // instead of reading beyond the known stages.
  check<StoryTalkHomeMeal>({
      {"a fourth meal", {{PS_MEALS_TODAY, 3}, {PS_HP, 1}}, {},
       {{"You've already had three meals today!  What more do you want?"}}},
      {"stage 0, not hurt", {{PS_HP, 100}}, {}, {{"There's something cooking, but you're not hungry yet."}}},
      {"stage 0, breakfast", {{PS_HP, 50}}, {}, {{"Roast potatoes for breakfast again?"}},
       {{PS_MEALS_TODAY, 1}, {PS_HP, 100}}},
      {"stage 1, full but for the bonus", {{PS_ERRAND_STAGE, 1}, {PS_MEALS_TODAY, 1}, {PS_HP, 100}}, {},
       {{"Fried potatoes for lunch again?"}}, {{PS_MEALS_TODAY, 2}, {PS_HP, 101}}},
      {"stage 7, supper", {{PS_ERRAND_STAGE, 7}, {PS_MEALS_TODAY, 2}, {PS_HP, 50}}, {},
       {{"Fish for supper again?"}}, {{PS_MEALS_TODAY, 3}, {PS_HP, 125}}},
      {"stage 7, already fed", {{PS_ERRAND_STAGE, 7}, {PS_HP, 125}}, {},
       {{"There's something cooking, but you're not hungry yet."}}},
      {"a stage past the last, from a damaged save", {{PS_ERRAND_STAGE, 1000}, {PS_HP, 50}}, {},
       {{"Fish for breakfast again?"}}, {{PS_MEALS_TODAY, 1}, {PS_HP, 125}}},
  });
}

TEST_F(StoryTalkWindowTest, brother) {
  const std::vector<std::vector<const char*>> reading = {{"Reading?"}, {"What is it for?"}, {"I don't get it."}};
  // The item wanted at the current stage comes first, even over reading: it is taken and the stage
  // rises by one. Reading comes next, and neither rolls. Otherwise one roll picks the line: seed 6
  // gives 100842, which leaves 0 modulo 6 and so roll 1. The salt at stage 0 is not yet wanted, so
  // it stays in the bag and the roll decides. Gold changes roll 2, and the stage changes what the
  // later rolls say.
  check<StoryTalkBrotherRequest>({
      {"the oil at stage 0", {}, {ITEM_KITCHEN_OIL},
       {{"Oh, you brought some oil!  Now I can fry things instead of roasting everything."}},
       {{PS_ERRAND_STAGE, 1}}, {{ITEM_KITCHEN_OIL, 0}}},
      {"the chicken at stage 3, while reading", {{PS_ERRAND_STAGE, 3}, {PS_BOOK_READ, 1}}, {ITEM_CHICKEN},
       {{"Oh, you brought a chicken!  I bet we'll get a lot of eggs."}}, {{PS_ERRAND_STAGE, 4}},
       {{ITEM_CHICKEN, 0}}},
      {"reading", {{PS_ERRAND_STAGE, 2}, {PS_BOOK_READ, 1}}, {}, reading},
      // Park-Miller from seed k (1..6) gives 16807 k, which is k mod 6 + 1
      // out of six.
      {"the salt too early: roll 1", {}, {ITEM_SALT},
       {{"Despite our ample supply of potatoes and comfy piles of filthy straw, you may find the inn in town more "
         "restful."}},
       {}, {{ITEM_SALT, 1}}, false, false, 6, 6 * 16807},
      {"roll 2 with gold", {{PS_GOLD, 50}}, {},
       {{"You shouldn't rest here.  The slimes will attack and steal that gold."}}, {}, {}, false, false, 1, 16807},
      {"roll 2, penniless", {}, {},
       {{"We could live in town if not for the wall tax."},
        {". . ."},
        {"Don't worry, the slimes just want money!"},
        {"Our abject poverty protects us better than stone walls."}},
       {}, {}, false, false, 1, 16807},
      // Six rows at 29 columns: the sixth opens a page of its own.
      {"roll 3", {}, {},
       {{"Don't mind me, I'm just your poor half-starved brother who tends the fields while you're off doing "
         "whatever it is you do instead of actually"},
        {"selling potatoes."}},
       {}, {}, false, false, 2, 2 * 16807},
      {"roll 4", {}, {}, {{"Fish is my favorite food!"}}, {}, {}, false, false, 3, 3 * 16807},
      {"roll 5 at stage 2", {{PS_ERRAND_STAGE, 2}}, {},
       {{"You're making money from somewhere, but we still need to sell these potatoes, right?"}}, {}, {}, false,
       false, 4, 4 * 16807},
      {"roll 6 at stage 5", {{PS_ERRAND_STAGE, 5}}, {}, {{"Maybe I should fight the slimes, too."}}, {}, {}, false,
       false, 5, 5 * 16807},
      {"stage 7 wants nothing more", {{PS_ERRAND_STAGE, 7}}, {ITEM_FISHING_ROD},
       {{"I love fishing!  I'll fish every day from now on.  It's easy to sell the fish in town, too."}}, {},
       {{ITEM_FISHING_ROD, 1}}, false, false, 4, 4 * 16807},
      {"a stage past the last", {{PS_ERRAND_STAGE, 1000}}, {ITEM_FISHING_ROD},
       {{"I love fishing!  I'll fish every day from now on.  It's easy to sell the fish in town, too."}}, {},
       {{ITEM_FISHING_ROD, 1}}, false, false, 5, 5 * 16807},
  });
}

}  // namespace
