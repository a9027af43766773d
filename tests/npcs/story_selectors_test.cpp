// The branch rules of the scenes: one table of (state -> branch) per rule,
// with the cases where the order of the tests decides, and the switches
// that run the branch their rule names.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "npcs/effect_steps.h"
#include "npcs/story_selectors.h"
#include "platform/settings.h"
#include "story/story_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace story_test {
namespace {

// Ids used below by their numbers, as the rules speak of them.
constexpr int32_t HERB = 1, ARTIFACTS = 10, APPARATUS = 19, COMPASS = 20, TOOLBAG = 22, SHOVEL = 23, WOODAXE = 24,
                  PICK = 25, LUMPY_STONE = 38, SALTY_ROCK = 46, ROCKFISH = 50, TIN_INGOT = 51, STOREHOUSE_KEY = 52,
                  BOOK = 53, SICKLE = 75, HEADDRESS = 77;
// What fills a bag: an item that is no tool.
constexpr int32_t POTION_FILLER = 55;

// Carried slots that the rules read through count_item only while the
// toolbag is carried.
constexpr int TOOLBAG_SLOT = PS_TOOLBAG;

// What a rule can see, as a list of changes to a freshly reset player. Anything a row leaves out
// keeps its reset value, so an empty state means a new game with setting 8 at 0.
struct State {
  // Pairs of an index into g_player_state and the value written there, as in {2, 77} for 77 gold.
  // They are written raw, so a row can also build states that play would not reach, such as a
  // toolbag word filled without the toolbag.
  std::vector<std::pair<int, uint32_t>> words;
  // Rows with the toolbag list it first, so it is already carried when the tools after it are
  // added.
  std::vector<int32_t> items;  // added in this order
  bool full_bag = false;       // every carried slot taken (by potions)
  uint32_t setting_8 = 0;
};

// One row of the table. Neighbouring rows often differ in a single word or item to show which test
// comes first: with word 66 set and all three trade items pick_tinker_branch gives 0, and without
// LUMPY_STONE it gives 1.
struct Case {
  // Kept next to the pointer because a function pointer cannot print its own name in a failure
  // message.
  const char* rule_name;
  // The rules take no arguments and read the global state, so apply has to run before each call.
  int32_t (*rule)();
  State state;
  int32_t expected;
};

// The order matters: the reset would wipe anything set before it, and the filler goes in last so
// that it takes only the room the listed items have left.
void apply(const State& s) {
  reset_player_state();
  for (const auto& [n, v] : s.words) g_player_state[n] = v;
  for (int32_t id : s.items) add_item(id);
  // Room is tested before each potion is added, so the loop ends with the bag exactly full and
  // never tries to add to a full one.
  if (s.full_bag) {
    while (has_room_for_item(POTION_FILLER)) add_item(POTION_FILLER);
  }
  // Written for each case, also when it is 0, so that a 1 from one row does not carry over into
  // the next.
  g_settings[SETTING_STORY_FLAG_8] = s.setting_8;
}

// Expands to two initializers, the name as text and the function itself, so that a row's label
// cannot drift from the rule it calls.
#define RULE(name) #name, name

// clang-format off
const Case CASES[] = {
    {RULE(pick_before_rescue), {{{17, 0}}}, 1},
    {RULE(pick_before_rescue), {{{17, 1}}}, 0},
    {RULE(pick_before_rescue), {{{17, 5}}}, 0},
    {RULE(pick_after_rescue), {{{17, 0}}}, 0},
    {RULE(pick_after_rescue), {{{17, 1}}}, 1},
    {RULE(pick_unless_farm_clothes), {{{43, 0}}}, 0},
    {RULE(pick_unless_farm_clothes), {{{43, 1}}}, 1},
    {RULE(pick_unless_farm_clothes), {{{43, 2}}}, 1},
    {RULE(pick_by_weapon), {{{40, 0}}}, 0},
    {RULE(pick_by_weapon), {{{40, 1}}}, 1},
    {RULE(pick_by_weapon), {{{40, 2}}}, 2},
    {RULE(pick_by_weapon), {{{40, 3}}}, 2},
    {RULE(pick_by_weapon), {{{40, 9}}}, 2},
    {RULE(pick_if_no_room_for_artifacts), {}, 0},
    {RULE(pick_if_no_room_for_artifacts), {{}, {}, true}, 1},
    {RULE(pick_unless_artifacts_or_instruments), {}, 1},
    {RULE(pick_unless_artifacts_or_instruments), {{}, {ARTIFACTS}}, 0},
    {RULE(pick_unless_artifacts_or_instruments), {{}, {APPARATUS}}, 0},
    {RULE(pick_unless_artifacts_or_instruments), {{}, {COMPASS}}, 0},
    {RULE(pick_unless_artifacts_or_instruments), {{}, {TOOLBAG, COMPASS}}, 0},
    {RULE(pick_unless_artifacts_or_instruments), {{{TOOLBAG_SLOT, COMPASS}}}, 1},  // a toolbag word without the toolbag
    {RULE(pick_by_outfit), {{{43, 2}}}, 0},
    {RULE(pick_by_outfit), {{{43, 1}}}, 1},
    {RULE(pick_by_outfit), {{{43, 0}}}, 2},
    {RULE(pick_by_outfit), {{{43, 7}}}, 2},
    {RULE(pick_by_rescue_or_setting_8), {{{17, 1}}, {}, false, 1}, 0},
    {RULE(pick_by_rescue_or_setting_8), {{{17, 0}}, {}, false, 1}, 1},
    {RULE(pick_by_rescue_or_setting_8), {{{17, 0}}, {}, false, 0}, 2},
    {RULE(pick_if_no_room_for_herb), {}, 0},
    {RULE(pick_if_no_room_for_herb), {{}, {}, true}, 1},
    {RULE(pick_by_book_errand), {{{70, 0}}, {BOOK}}, 0},
    {RULE(pick_by_book_errand), {{{70, 1}}, {BOOK}}, 1},
    {RULE(pick_by_book_errand), {{{70, 1}}}, 2},
    {RULE(pick_unless_battle_axe), {{{40, 1}}}, 0},
    {RULE(pick_unless_battle_axe), {{{40, 0}}}, 1},
    {RULE(pick_unless_battle_axe), {{{40, 2}}}, 1},
    {RULE(pick_if_no_room_for_storehouse_key), {}, 0},
    {RULE(pick_if_no_room_for_storehouse_key), {{}, {}, true}, 1},
    {RULE(pick_by_ingot_errand), {{{60, 1}}, {TIN_INGOT, STOREHOUSE_KEY}}, 0},
    {RULE(pick_by_ingot_errand), {{}, {TIN_INGOT, STOREHOUSE_KEY}}, 1},  // the ingot first
    {RULE(pick_by_ingot_errand), {{}, {STOREHOUSE_KEY}}, 2},
    {RULE(pick_by_ingot_errand), {}, 3},
    {RULE(pick_by_digging_tools), {}, 0},
    {RULE(pick_by_digging_tools), {{}, {PICK}}, 0},  // shovel, woodaxe, pick in that order
    {RULE(pick_by_digging_tools), {{}, {SHOVEL}}, 1},
    {RULE(pick_by_digging_tools), {{}, {SHOVEL, PICK}}, 1},
    {RULE(pick_by_digging_tools), {{}, {SHOVEL, WOODAXE}}, 2},
    {RULE(pick_by_digging_tools), {{}, {SHOVEL, WOODAXE, PICK}}, 3},
    {RULE(pick_by_digging_tools), {{}, {TOOLBAG, SHOVEL, WOODAXE, PICK}}, 3},
    {RULE(pick_by_digging_tools), {{{TOOLBAG_SLOT, SHOVEL}, {TOOLBAG_SLOT + 1, WOODAXE}, {TOOLBAG_SLOT + 2, PICK}}}, 0},
    {RULE(pick_if_no_room_for_book), {}, 0},
    {RULE(pick_if_no_room_for_book), {{}, {}, true}, 1},
    {RULE(pick_if_toolbag), {{}, {TOOLBAG}}, 1},
    {RULE(pick_if_toolbag), {}, 0},
    {RULE(pick_unless_toolbag), {{}, {TOOLBAG}}, 0},
    {RULE(pick_unless_toolbag), {}, 1},
    {RULE(pick_if_short_of_toll), {{{2, 0}}}, 1},
    {RULE(pick_if_short_of_toll), {{{2, 76}}}, 1},
    {RULE(pick_if_short_of_toll), {{{2, 77}}}, 0},
    {RULE(pick_if_short_of_toll), {{{2, 0x80000000u}}}, 0},  // gold compares unsigned
    {RULE(pick_unless_shovel), {{}, {SHOVEL}}, 0},
    {RULE(pick_unless_shovel), {}, 1},
    {RULE(pick_if_word_62), {{{62, 1}}}, 1},
    {RULE(pick_if_word_62), {{{63, 1}, {64, 1}, {65, 1}}}, 0},
    {RULE(pick_if_word_63), {{{63, 1}}}, 1},
    {RULE(pick_if_word_63), {{{62, 1}, {64, 1}, {65, 1}}}, 0},
    {RULE(pick_if_word_64), {{{64, 1}}}, 1},
    {RULE(pick_if_word_64), {{{62, 1}, {63, 1}, {65, 1}}}, 0},
    {RULE(pick_if_word_65), {{{65, 1}}}, 1},
    {RULE(pick_if_word_65), {{{62, 1}, {63, 1}, {64, 1}}}, 0},
    // The status talks: the first material still missing, in each rule's order.
    {RULE(pick_by_words_62_63_65), {}, 1},
    {RULE(pick_by_words_62_63_65), {{{62, 1}, {65, 1}}}, 1},
    {RULE(pick_by_words_62_63_65), {{{63, 1}}}, 2},
    {RULE(pick_by_words_62_63_65), {{{63, 1}, {65, 1}}}, 2},
    {RULE(pick_by_words_62_63_65), {{{63, 1}, {62, 1}}}, 3},
    {RULE(pick_by_words_62_63_65), {{{63, 1}, {62, 1}, {65, 1}}}, 0},
    {RULE(pick_by_words_62_64_65), {}, 1},
    {RULE(pick_by_words_62_64_65), {{{64, 1}, {62, 1}}}, 1},
    {RULE(pick_by_words_62_64_65), {{{65, 1}, {62, 1}}}, 2},
    {RULE(pick_by_words_62_64_65), {{{65, 1}, {64, 1}}}, 3},
    {RULE(pick_by_words_62_64_65), {{{65, 1}, {64, 1}, {62, 1}}}, 0},
    {RULE(pick_by_words_63_64_65), {}, 1},
    {RULE(pick_by_words_63_64_65), {{{63, 1}, {64, 1}}}, 1},
    {RULE(pick_by_words_63_64_65), {{{65, 1}, {64, 1}}}, 2},
    {RULE(pick_by_words_63_64_65), {{{65, 1}, {63, 1}}}, 3},
    {RULE(pick_by_words_63_64_65), {{{65, 1}, {63, 1}, {64, 1}}}, 0},
    {RULE(pick_by_words_62_63_64), {}, 1},
    {RULE(pick_by_words_62_63_64), {{{64, 1}}}, 1},
    {RULE(pick_by_words_62_63_64), {{{63, 1}}}, 2},
    {RULE(pick_by_words_62_63_64), {{{62, 1}}}, 3},
    {RULE(pick_by_words_62_63_64), {{{62, 1}, {64, 1}}}, 3},
    {RULE(pick_by_words_62_63_64), {{{62, 1}, {63, 1}}}, 4},
    {RULE(pick_by_words_62_63_64), {{{62, 1}, {63, 1}, {64, 1}}}, 0},
    {RULE(pick_unless_headdress), {{}, {HEADDRESS}}, 0},
    {RULE(pick_unless_headdress), {}, 1},
    {RULE(pick_by_sickle_errand), {}, 0},
    {RULE(pick_by_sickle_errand), {{}, {HEADDRESS}}, 0},
    {RULE(pick_by_sickle_errand), {{}, {SICKLE}}, 1},
    {RULE(pick_by_sickle_errand), {{{99, 1}}, {SICKLE}}, 1},
    {RULE(pick_by_sickle_errand), {{{77, 1}}}, 2},
    {RULE(pick_by_sickle_errand), {{{77, 1}}, {SICKLE}}, 2},
    {RULE(pick_by_sickle_errand), {{{77, 1}, {99, 1}}}, 3},
    {RULE(pick_by_sickle_errand), {{{77, 1}}, {HEADDRESS}}, 3},
    // The tinker: the toolbag trade first, then the glaive, then the errand.
    {RULE(pick_tinker_branch), {{{66, 1}}, {LUMPY_STONE, SALTY_ROCK, ROCKFISH}}, 0},
    {RULE(pick_tinker_branch), {{{67, 1}}, {TOOLBAG, LUMPY_STONE, SALTY_ROCK, ROCKFISH}}, 3},
    {RULE(pick_tinker_branch), {{{66, 1}}, {SALTY_ROCK, ROCKFISH}}, 1},
    {RULE(pick_tinker_branch), {{{66, 1}, {67, 1}}, {ROCKFISH}}, 2},
    {RULE(pick_tinker_branch), {{{67, 1}, {60, 1}, {61, 1}}, {LUMPY_STONE}}, 2},
    {RULE(pick_tinker_branch), {{{67, 1}}, {TOOLBAG}}, 3},
    {RULE(pick_tinker_branch), {{{67, 1}, {60, 1}, {61, 1}}}, 6},
    {RULE(pick_tinker_branch), {{}, {TIN_INGOT}}, 4},
    {RULE(pick_tinker_branch), {{}, {TIN_INGOT, SALTY_ROCK, ROCKFISH}}, 4},
    {RULE(pick_tinker_branch), {}, 7},
    {RULE(pick_tinker_branch), {{{60, 1}}, {TIN_INGOT}}, 5},
    {RULE(pick_tinker_branch), {{{60, 1}, {61, 1}}}, 6},
    {RULE(pick_tinker_branch), {{{61, 1}}}, 7},
    // The smith.
    {RULE(pick_smith_branch), {{{60, 1}, {61, 1}, {62, 1}, {63, 1}, {64, 1}, {65, 1}},
                               {LUMPY_STONE, SALTY_ROCK, ROCKFISH}}, 0},
    {RULE(pick_smith_branch), {{{60, 1}, {61, 1}, {62, 1}, {63, 1}, {64, 1}, {65, 1}},
                               {TOOLBAG, LUMPY_STONE, SALTY_ROCK, ROCKFISH}}, 1},
    {RULE(pick_smith_branch), {{{60, 1}, {61, 1}, {62, 1}, {63, 1}, {65, 1}}}, 2},
    {RULE(pick_smith_branch), {{{61, 1}, {62, 1}, {63, 1}, {64, 1}, {65, 1}}}, 2},
    {RULE(pick_smith_branch), {{{60, 1}, {61, 1}}, {LUMPY_STONE, ROCKFISH}}, 2},
};
// clang-format on

class StorySelectorsTest : public ::testing::Test {
 protected:
  // Setting 8 lives in g_settings and not in the player state, so reset_player_state cannot be
  // relied on to bring it back; it is saved here and restored in TearDown.
  void SetUp() override { saved_setting_8_ = g_settings[SETTING_STORY_FLAG_8]; }
  void TearDown() override {
    g_settings[SETTING_STORY_FLAG_8] = saved_setting_8_;
    reset_player_state();
  }

 private:
  uint32_t saved_setting_8_ = 0;
};

// The rows pin the order of the tests as well as their results. For pick_by_digging_tools a pick
// alone gives 0, because the missing shovel is met first; shovel and pick give 1, stopping at the
// woodaxe; only all three give 3.
TEST_F(StorySelectorsTest, each_rule_names_the_branch_of_the_first_test_that_holds) {
  for (const Case& c : CASES) {
    apply(c.state);
    // Spells out the state for the failure message, since all the rows run in one loop: 77 gold
    // reads " w2=77", and a toolbag with a shovel reads " #22 #23".
    std::string words;
    for (const auto& [n, v] : c.state.words) words += " w" + std::to_string(n) + "=" + std::to_string(v);
    for (int32_t id : c.state.items) words += " #" + std::to_string(id);
    if (c.state.full_bag) words += " (full bag)";
    // EXPECT and not ASSERT, so one wrong row does not hide the results of the rows after it.
    EXPECT_EQ(c.rule(), c.expected) << c.rule_name << words;
  }
}

// Guards the table itself: it calls no rule, but checks that the expected values in CASES cover
// the branches 0 to count - 1 of each rule listed here.
TEST_F(StorySelectorsTest, every_rule_has_a_table_row_for_each_of_its_branches) {
  // A rule whose rows miss a branch is not tested on it.
  struct Branches {
    int32_t (*rule)();
    // The number of branches, written by hand. A rule that gains a branch needs a higher count
    // here and a row in CASES that expects the new number.
    int32_t count;
  };
  const Branches rules[] = {
      {pick_before_rescue, 2},       {pick_after_rescue, 2},         {pick_unless_farm_clothes, 2},
      {pick_by_weapon, 3},           {pick_if_no_room_for_artifacts, 2}, {pick_unless_artifacts_or_instruments, 2},
      {pick_by_outfit, 3},           {pick_by_rescue_or_setting_8, 3}, {pick_if_no_room_for_herb, 2},
      {pick_by_book_errand, 3},      {pick_unless_battle_axe, 2},    {pick_if_no_room_for_storehouse_key, 2},
      {pick_by_ingot_errand, 4},     {pick_by_digging_tools, 4},     {pick_if_no_room_for_book, 2},
      {pick_if_toolbag, 2},          {pick_unless_toolbag, 2},       {pick_if_short_of_toll, 2},
      {pick_unless_shovel, 2},       {pick_if_word_62, 2},           {pick_if_word_63, 2},
      {pick_if_word_64, 2},          {pick_if_word_65, 2},           {pick_by_words_62_63_65, 4},
      {pick_by_words_62_64_65, 4},   {pick_by_words_63_64_65, 4},    {pick_by_words_62_63_64, 5},
      {pick_unless_headdress, 2},    {pick_by_sickle_errand, 4},     {pick_tinker_branch, 8},
      {pick_smith_branch, 3},
  };
  // Makes a change to the list a deliberate one: adding or dropping a rule does not compile until
  // this number is changed too.
  static_assert(sizeof rules / sizeof rules[0] == 31);
  for (const Branches& r : rules) {
    // One mark for each branch, started afresh for each rule. With a count of 5,
    // pick_by_words_62_63_64 needs rows that expect 0, 1, 2, 3 and 4.
    std::vector<bool> seen(static_cast<size_t>(r.count), false);
    // Stays "?" only if no row names the rule, in which case all of its branches are reported
    // below under that mark.
    const char* name = "?";
    for (const Case& c : CASES) {
      if (c.rule != r.rule) continue;
      name = c.rule_name;
      // Both bounds are asserted before the value is used as an index: a negative one would turn
      // into a huge size_t, and one equal to the count would write past the end of seen.
      ASSERT_GE(c.expected, 0);
      ASSERT_LT(c.expected, r.count) << name;
      seen[static_cast<size_t>(c.expected)] = true;
    }
    // Reports each missing branch instead of stopping at the first, so one run shows all the rows
    // still to be added.
    for (int32_t b = 0; b < r.count; ++b) EXPECT_TRUE(seen[static_cast<size_t>(b)]) << name << " branch " << b;
  }
}

using SelectorSwitchTest = StoryTest;

// Checks the step from a rule's number to the child that runs. The children are numbered from 0 in
// the order in which they were appended, so that order has to match the rule's branches.
TEST_F(SelectorSwitchTest, a_rule_s_switch_runs_the_branch_the_rule_names) {
  std::vector<std::string> log;
  // The steps share one log through its address, so the log is declared before them and holds the
  // order in which they ran.
  LoggingStep hoe(&log, "hoe"), axe(&log, "axe"), other(&log, "other");
  PickByWeapon by_weapon;
  by_weapon.append_child(hoe);
  by_weapon.append_child(axe);
  by_weapon.append_child(other);
  CountingOwner owner;
  // Taken out of order so that the log cannot match by merely running the children in turn: weapon
  // 1 runs axe, 0 runs hoe, and 3 falls under branch 2 and runs other.
  for (uint32_t weapon : {1u, 0u, 3u}) {
    g_player_state[PS_WEAPON] = weapon;
    by_weapon.start(&world(), &owner);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"axe", "hoe", "other"}));
  // One call for each start, which shows that the owner hears of the end of the switch and not
  // separately of the child's.
  EXPECT_EQ(owner.told, 3);

  // A branch past the children ends the switch at once: the priest's rule
  // under a switch of three children.
  log.clear();
  // Only the log was cleared. The owner's count goes on from 3, hence the 4 expected at the end.
  PickBySickleErrand priest;
  priest.append_child(hoe);
  priest.append_child(axe);
  priest.append_child(other);
  g_player_state[PS_SICKLE_GIVEN] = 1;
  // With both words set the rule gives 3, while the three children cover only 0 to 2.
  g_player_state[PS_HEADDRESS_GIVEN] = 1;
  priest.start(&world(), &owner);
  EXPECT_TRUE(log.empty());
  // The owner must be told even though no child ran, or a sequence waiting for this switch would
  // never go on.
  EXPECT_EQ(owner.told, 4);
}

// Walks the errand with the real steps instead of words set by hand, so it also shows that what
// the steps write is what the rule reads.
TEST_F(SelectorSwitchTest, the_sickle_errand_moves_from_branch_to_branch_as_its_steps_run) {
  EXPECT_EQ(pick_by_sickle_errand(), 0);
  add_item(ITEM_SICKLE);
  EXPECT_EQ(pick_by_sickle_errand(), 1);
  TakeSickle take;
  take.start(&world(), nullptr);
  // TakeSickle alone moves the rule on to 2. By the table, the branch stays 2 even if a sickle is
  // carried again after that.
  EXPECT_EQ(pick_by_sickle_errand(), 2);
  add_item(ITEM_HEADDRESS);
  // Carrying the headdress is enough for branch 3, before it has been handed over.
  EXPECT_EQ(pick_by_sickle_errand(), 3);
  TakeHeaddress hand_over;
  hand_over.start(&world(), nullptr);
  EXPECT_EQ(count_item(ITEM_HEADDRESS), 0);
  // The headdress is gone from the bag, so the branch now rests on the word that the hand-over
  // set. Without it the rule would fall back to 2 and ask for the headdress again.
  EXPECT_EQ(pick_by_sickle_errand(), 3);
}

// Tries both sides of the limit: 76 gold is one short and gives 1, while 77 is just enough and
// gives 0.
TEST_F(SelectorSwitchTest, the_toll_is_paid_from_77_gold_and_leaves_none) {
  g_player_state[PS_GOLD] = 76;
  EXPECT_EQ(pick_if_short_of_toll(), 1);
  g_player_state[PS_GOLD] = 77;
  EXPECT_EQ(pick_if_short_of_toll(), 0);
  TakeToll toll;
  // Started without an owner, since only the step's effect on the player state matters here.
  toll.start(&world(), nullptr);
  // Exactly 77 was in the purse, so a toll of any other size would not leave 0.
  EXPECT_EQ(g_player_state[PS_GOLD], 0u);
  EXPECT_EQ(g_player_state[PS_TINKER_TOLL_PAID], 1u);
  // The rule looks at the purse and not at the paid word: with 0 gold it says short again although
  // the toll has been paid. A scene that must let the hero pass later has to test the paid word
  // itself.
  EXPECT_EQ(pick_if_short_of_toll(), 1);
}

}  // namespace
}  // namespace story_test
