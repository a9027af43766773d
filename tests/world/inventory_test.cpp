/*
 * Checks the carried slots, the toolbag and the tool in hand, then the item table and the wrapping
 * of item descriptions. The inventory functions work on the global g_player_state, so each
 * inventory test resets it, writes the slot words directly and compares those words or the answers
 * afterwards. Most of the rules are in one table of scenarios, where a start state, a list of
 * steps and an end state are replayed in that order. The item tests need no player state: they
 * read the constant table and pass its texts through wrap_description.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace {

using Slots = std::vector<uint32_t>;

// Writes all `count` words: those beyond the list become 0, so nothing from an earlier setup
// remains, and list entries beyond `count` are ignored.
void set_slots(int first, int count, const Slots& items) {
  for (int i = 0; i < count; ++i) g_player_state[first + i] = i < static_cast<int>(items.size()) ? items[i] : 0;
}

// The slots up to the last one in use.
Slots slots(int first, int count) {
  // Copies the words and then drops only the zeros at the end. A gap before an item stays visible,
  // so {0, BAG} and {BAG} compare as different.
  Slots out(g_player_state + first, g_player_state + first + count);
  while (!out.empty() && out.back() == 0) out.pop_back();
  return out;
}

// Turns the slots into text such as "[0 22]", so that a failed comparison prints gaps and ids in
// one short line.
std::string show(const Slots& s) {
  std::string out = "[";
  for (size_t i = 0; i < s.size(); ++i) out += (i ? " " : "") + std::to_string(s[i]);
  return out + "]";
}

enum class Op { ADD, REMOVE, COMPACT, NEXT_TOOL };

// COMPACT and NEXT_TOOL take no item, so their id is 0 and is not read.
struct Step {
  Op op;
  int32_t id;
};

// The toolbag words are given whether or not a toolbag is carried, which lets a scenario describe
// tools left in a dropped bag. A held value of 0 is an empty hand. The fields are filled by
// position, so a new one in the middle would shift the values in every row.
struct Scenario {
  const char* what;
  Slots carried, toolbag;
  uint32_t held;
  std::vector<int> set_words;  // words set to 1 first (story words)
  std::vector<int> cleared_objects;  // object-state indexes set to 0 first
  std::vector<Step> steps;
  Slots carried_after, toolbag_after;
  uint32_t held_after;
};

// The steps give the same items by number: 1 is the herb, 18 the whistle, 22 the toolbag, 23 the
// shovel, 53 the book and 55 the potion.
constexpr uint32_t BAG = ITEM_TOOLBAG, SHOVEL = ITEM_SHOVEL, PICK = ITEM_PICK, AXE = ITEM_WOODAXE, HERB = ITEM_HERB,
                   WHISTLE = ITEM_WHISTLE, SHAKER = ITEM_SLIME_SHAKER, QUIT = ITEM_QUIT, BOOK = ITEM_BOOK,
                   POTION = ITEM_POTION;

// The round brackets matter: Slots(n, id) is n copies of id, while braces would make a list of the
// two numbers.
Slots many(uint32_t id, int n) { return Slots(n, id); }

TEST(Inventory, scenarios) {
  // Fifteen herbs and the toolbag fill all sixteen carried slots, so anything added can only go
  // into the toolbag.
  Slots bag_and_herbs = many(HERB, 15);
  bag_and_herbs.insert(bag_and_herbs.begin(), BAG);
  // The gaps expected here fit a single pass that shifts the rest one place left at an empty slot
  // and then moves on without looking at that slot again. {0, 0, SHOVEL, 0, PICK} becomes {0,
  // SHOVEL, 0, PICK} and then {0, SHOVEL, PICK}, so one of two neighbouring gaps survives until
  // the next change. Code that packed everything at once would fail these rows.
  const Scenario scenarios[] = {
      {"a second shovel stays in the carried slots", {BAG}, {}, 0, {}, {}, {{Op::ADD, 23}, {Op::ADD, 23}},
       {BAG, SHOVEL}, {SHOVEL}, 0},
      {"a tool without the toolbag is carried", {HERB}, {}, 0, {}, {}, {{Op::ADD, 23}}, {HERB, SHOVEL}, {}, 0},
      {"the toolbag takes the carried tools in their order, leaving one gap", {SHOVEL, PICK, WHISTLE}, {}, 0, {}, {},
       {{Op::ADD, 22}}, {0, BAG}, {SHOVEL, PICK, WHISTLE}, 0},
      {"two gaps before an item close by one place", {SHOVEL, PICK, HERB}, {}, 0, {}, {}, {{Op::ADD, 22}},
       {0, HERB, BAG}, {SHOVEL, PICK}, 0},
      {"the next change packs the gap", {SHOVEL, PICK, HERB}, {}, 0, {}, {}, {{Op::ADD, 22}, {Op::REMOVE, 30}},
       {HERB, BAG}, {SHOVEL, PICK}, 0},
      {"an add fills the gap first", {SHOVEL, PICK, HERB}, {}, 0, {}, {}, {{Op::ADD, 22}, {Op::ADD, 55}},
       {POTION, HERB, BAG}, {SHOVEL, PICK}, 0},
      {"the toolbag closes its gaps in one pass too", {BAG}, {0, 0, SHOVEL, 0, PICK}, 0, {}, {}, {{Op::COMPACT, 0}},
       {BAG}, {0, SHOVEL, PICK}, 0},
      {"a full toolbag sends a tool to the carried slots",
       {BAG},
       {4, 5, 18, 19, 20, 21, 24, 25, 34, 54, 75, 82, 1, 1, 1, 1},
       0,
       {},
       {},
       {{Op::ADD, 23}},
       {BAG, SHOVEL},
       {4, 5, 18, 19, 20, 21, 24, 25, 34, 54, 75, 82, 1, 1, 1, 1},
       0},
      {"sixteen carried items and no room in a toolbag: the item is lost", many(HERB, 16), {}, 0, {}, {},
       {{Op::ADD, 55}}, many(HERB, 16), {}, 0},
      {"with room in the toolbag a tool still fits", bag_and_herbs, {SHOVEL}, 0, {}, {},
       {{Op::ADD, 18}, {Op::ADD, 1}}, bag_and_herbs, {SHOVEL, WHISTLE}, 0},
      {"removing takes the first carried copy", {HERB, POTION, HERB}, {}, 0, {}, {}, {{Op::REMOVE, 1}},
       {POTION, HERB}, {}, 0},
      {"removing takes from the toolbag when none is carried", {BAG, HERB}, {SHOVEL, PICK}, 0, {}, {},
       {{Op::REMOVE, 23}}, {BAG, HERB}, {PICK}, 0},
      {"a carried copy goes before the toolbag's", {BAG, SHOVEL}, {SHOVEL}, 0, {}, {}, {{Op::REMOVE, 23}}, {BAG},
       {SHOVEL}, 0},
      {"dropping the toolbag keeps its words and lets go of a tool held from it", {BAG, HERB}, {SHOVEL, PICK},
       SHOVEL, {}, {}, {{Op::REMOVE, 22}}, {HERB}, {SHOVEL, PICK}, 0},
      {"a tool left in a dropped toolbag is not owned and stays", {HERB}, {SHOVEL}, 0, {}, {}, {{Op::REMOVE, 23}},
       {HERB}, {SHOVEL}, 0},
      {"the last copy of the held tool leaves the hand empty", {SHOVEL, HERB}, {}, SHOVEL, {}, {},
       {{Op::REMOVE, 23}}, {HERB}, {}, 0},
      {"another copy keeps the tool in hand", {SHOVEL, SHOVEL}, {}, SHOVEL, {}, {}, {{Op::REMOVE, 23}}, {SHOVEL}, {},
       SHOVEL},
      {"a held tool nobody owns is let go at the next compaction", {HERB}, {}, AXE, {}, {}, {{Op::COMPACT, 0}},
       {HERB}, {}, 0},
      {"the navigation book comes straight back", {BOOK, HERB}, {}, 0, {}, {OS_NAVIGATION_BOOK},
       {{Op::REMOVE, 53}}, {HERB, BOOK}, {}, 0},
      {"the book stays gone while its vault is full", {BOOK, HERB}, {}, 0, {}, {}, {{Op::REMOVE, 53}}, {HERB}, {},
       0},
      {"the book stays gone once word 69 is set", {BOOK, HERB}, {}, 0, {69}, {OS_NAVIGATION_BOOK},
       {{Op::REMOVE, 53}}, {HERB}, {}, 0},
      {"removing anything gives the lost book back", {HERB}, {}, 0, {}, {OS_NAVIGATION_BOOK}, {{Op::REMOVE, 30}},
       {HERB, BOOK}, {}, 0},
      {"no book comes back without room", many(HERB, 16), {}, 0, {}, {OS_NAVIGATION_BOOK}, {{Op::REMOVE, 30}},
       many(HERB, 16), {}, 0},
      {"the next tool after the held one", {BAG}, {SHAKER, SHOVEL}, SHAKER, {}, {}, {{Op::NEXT_TOOL, 0}}, {BAG},
       {SHAKER, SHOVEL}, SHOVEL},
      {"from the last tool round to the first", {BAG}, {SHAKER, SHOVEL}, SHOVEL, {}, {}, {{Op::NEXT_TOOL, 0}}, {BAG},
       {SHAKER, SHOVEL}, SHAKER},
      {"the only tool stays in hand", {BAG}, {SHOVEL}, SHOVEL, {}, {}, {{Op::NEXT_TOOL, 0}}, {BAG}, {SHOVEL}, SHOVEL},
      {"an empty hand takes the lowest tool", {SHOVEL, PICK}, {}, 0, {}, {}, {{Op::NEXT_TOOL, 0}}, {SHOVEL, PICK}, {},
       SHOVEL},
      {"carried tools count without a toolbag", {PICK, HERB, SHOVEL}, {}, PICK, {}, {}, {{Op::NEXT_TOOL, 0}},
       {PICK, HERB, SHOVEL}, {}, SHOVEL},
      {"no tool keeps the empty hand", {HERB}, {}, 0, {}, {}, {{Op::NEXT_TOOL, 0}}, {HERB}, {}, 0},
      {"tools in a dropped toolbag are not chosen", {PICK}, {SHOVEL}, PICK, {}, {}, {{Op::NEXT_TOOL, 0}}, {PICK},
       {SHOVEL}, PICK},
      {"a damaged held word goes round to the lowest tool", {BAG}, {QUIT}, 200, {}, {}, {{Op::NEXT_TOOL, 0}}, {BAG},
       {QUIT}, QUIT},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.what);
    // The reset must come first, since the lines below change single words on top of it. It also
    // refills the book's vault, which the scenario after a cleared one depends on.
    reset_player_state();
    // The words are written directly rather than through add_item, so that states it would not
    // produce can be tried, such as a held tool that nobody owns.
    set_slots(PS_CARRIED, CARRIED_SLOTS, s.carried);
    set_slots(PS_TOOLBAG, TOOLBAG_SLOTS, s.toolbag);
    g_player_state[PS_HELD_TOOL] = s.held;
    for (int w : s.set_words) g_player_state[w] = 1;
    for (int k : s.cleared_objects) g_object_states[k] = 0;
    // Steps run on the state the previous step left, which is how a scenario shows a gap being
    // closed by a later change.
    for (const Step& step : s.steps) {
      switch (step.op) {
        case Op::ADD: add_item(step.id); break;
        case Op::REMOVE: remove_item(step.id); break;
        case Op::COMPACT: compact_inventory(); break;
        case Op::NEXT_TOOL: select_next_tool(); break;
      }
    }
    EXPECT_EQ(show(slots(PS_CARRIED, CARRIED_SLOTS)), show(s.carried_after));
    EXPECT_EQ(show(slots(PS_TOOLBAG, TOOLBAG_SLOTS)), show(s.toolbag_after));
    EXPECT_EQ(g_player_state[PS_HELD_TOOL], s.held_after);
  }
}

TEST(Inventory, counts_and_room) {
  reset_player_state();
  set_slots(PS_CARRIED, CARRIED_SLOTS, {HERB, SHOVEL, HERB});
  // These words are filled while no toolbag is carried, so the shovel and pick in them are not
  // owned yet.
  set_slots(PS_TOOLBAG, TOOLBAG_SLOTS, {SHOVEL, PICK});
  // Without a carried toolbag its words count for nothing.
  EXPECT_EQ(count_carried(1), 2);
  EXPECT_EQ(toolbag_count(23), 0);
  EXPECT_EQ(count_item(23), 1);
  EXPECT_EQ(count_item(25), 0);
  EXPECT_FALSE(fits_in_toolbag(25));
  // Only the bag is added, in the fourth slot, and the same words begin to count: the shovel goes
  // from 1 to 2 and the pick from 0 to 1.
  g_player_state[PS_CARRIED + 3] = BAG;
  EXPECT_EQ(toolbag_count(23), 1);
  EXPECT_EQ(count_item(23), 2);
  EXPECT_EQ(count_item(25), 1);
  EXPECT_FALSE(fits_in_toolbag(23)) << "one copy of each tool";
  EXPECT_FALSE(fits_in_toolbag(1)) << "not a tool";
  EXPECT_TRUE(fits_in_toolbag(18));

  set_slots(PS_CARRIED, CARRIED_SLOTS, many(HERB, 16));
  EXPECT_FALSE(has_room_for_item(55));
  EXPECT_FALSE(has_room_for_item(18)) << "no toolbag carried";
  // The bag replaces the last herb, so the carried slots are still full. The potion is no tool and
  // finds no place, the whistle fits in the bag, and a shovel does not because the bag already
  // holds one.
  g_player_state[PS_CARRIED + 15] = BAG;
  EXPECT_FALSE(has_room_for_item(55));
  EXPECT_TRUE(has_room_for_item(18));
  EXPECT_FALSE(has_room_for_item(23));
}

// The answer is an index into g_player_state, not a slot number: the toolbag starts at word 44.
// The function does not ask whether a toolbag is carried, since none is here.
TEST(Inventory, put_in_toolbag_answers_the_word_it_used) {
  reset_player_state();
  EXPECT_EQ(put_in_toolbag(23), 44);
  EXPECT_EQ(put_in_toolbag(25), 45);
  // Fills word 46 by hand, so the whistle must skip it and land in 47.
  g_player_state[PS_TOOLBAG + 2] = 5;
  EXPECT_EQ(put_in_toolbag(18), 47);
  set_slots(PS_TOOLBAG, TOOLBAG_SLOTS, many(1, 16));
  // With words 44 to 59 in use the answer is 60, one past the last of them, and nothing is
  // written. A caller must not treat 60 as a slot.
  EXPECT_EQ(put_in_toolbag(18), 60);
  EXPECT_EQ(show(slots(PS_TOOLBAG, TOOLBAG_SLOTS)), show(many(1, 16)));
}

// Collects the ids for which the flag holds, so a test compares the whole set and notices an extra
// item as well as a missing one.
std::vector<int32_t> ids_with(bool (*flag)(int32_t)) {
  std::vector<int32_t> out;
  for (int32_t id = 0; id < ITEM_COUNT; ++id)
    if (flag(id)) out.push_back(id);
  return out;
}

// Writes out inclusive ranges: {4, 5} gives 4 and 5, and {30, 30} gives just 30. They must be
// listed in rising order to match ids_with.
std::vector<int32_t> ranges(std::initializer_list<std::pair<int32_t, int32_t>> list) {
  std::vector<int32_t> out;
  for (auto [first, last] : list)
    for (int32_t id = first; id <= last; ++id) out.push_back(id);
  return out;
}

TEST(ItemTable, flags) {
  EXPECT_EQ(ids_with(item_is_kept),
            ranges({{6, 10}, {19, 25}, {30, 30}, {52, 54}, {60, 61}, {75, 75}, {77, 82}}));
  // The toolbag, 22, is kept but is not a tool, so it does not go into itself. There are thirteen
  // tools and a bag takes one of each, fewer than its sixteen words, which is why the full bag in
  // the scenarios is padded with herbs.
  EXPECT_EQ(ids_with(item_is_tool),
            ranges({{4, 5}, {18, 21}, {23, 25}, {34, 34}, {54, 54}, {75, 75}, {82, 82}}));
  EXPECT_EQ(ids_with(item_is_healing), ranges({{1, 1}, {26, 29}, {55, 55}, {62, 62}, {67, 72}, {74, 74}, {76, 76}}));
  for (const ItemRecord& r : ITEM_TABLE) EXPECT_EQ(r.reserved, 0u) << r.name;
}

// A name does not identify an item: 53 and 82 are both "book", and 67 and 72 share their
// description too. Code that needs one of them must go by id.
TEST(ItemTable, names_and_the_given_descriptions) {
  struct Case {
    int32_t id;
    const char* name;
    const char* description;  // null: ours to write
  } cases[] = {
      {0, "", "[empty slot]"},
      {1, "herb", "Healing herbs for the wounded warrior."},
      {5, "slime shaker", "Slime Shaker: The jingling will draw slimes instantly."},
      {22, "toolbag", "A handy bag for your tools."},
      {29, "cinquefoil", "Five-dose herb."},
      {53, "book", "A stack of paper wrapped in leather."},
      {54, "ENTER to quit", "Use it to quit the game."},
      {55, "potion", "A powerful healing potion."},
      {62, "hreb", "Healing herbs for the wounded warrior."},
      {65, "rat", nullptr},
      {66, "rat", nullptr},
      {67, "potion", "Bottle of some liquid."},
      {72, "potion", "Bottle of some liquid."},
      {76, "minodoku", "This herb blisters your skin."},
      {77, "headdress", "Delicate stone insects on gold mesh."},
      {78, "key", nullptr},
      {80, "key", nullptr},
      {81, "egg", "Huge, and very warm to the touch."},
      {82, "book", "A stack of paper wrapped in leather."},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(item_name(c.id), c.name) << c.id;
    // A null description leaves the text unchecked here; the last test still requires it to fit
    // the box.
    if (c.description != nullptr) {
      EXPECT_STREQ(item_description(c.id), c.description) << c.id;
    }
  }
}

TEST(ItemTable, ids_outside_the_table_read_as_the_empty_slot) {
  for (int32_t id : {-1, 83, 84, 100000}) {
    // Compares addresses, so an id out of range must give the table's own first record and not a
    // copy. 83 is the first id past the end, and 82, checked below, is the last inside.
    EXPECT_EQ(&item_record(id), &ITEM_TABLE[0]) << id;
    EXPECT_FALSE(item_is_tool(id));
  }
  EXPECT_EQ(&item_record(82), &ITEM_TABLE[82]);
}

// Runs wrap_description and copies the lines out, since the buffer is local. It also checks that
// the lines past the returned count are empty strings, so a user of the buffer may read all of
// them.
std::vector<std::string> wrapped(const char* text, bool* complete = nullptr) {
  DescriptionLines lines;
  bool all = false;
  const int32_t n = wrap_description(text, lines, all);
  if (complete != nullptr) *complete = all;
  std::vector<std::string> out;
  for (int32_t i = 0; i < n; ++i) out.emplace_back(lines[i]);
  for (int32_t i = n; i < DESCRIPTION_LINES; ++i) EXPECT_STREQ(lines[i], "") << "unused line " << i;
  return out;
}

TEST(ItemDescription, wrap_rules) {
  // A line holds 29 bytes, so 29 is the longest word that fits and 35 must be split into 29 and 6.
  const std::string x29(29, 'x'), x35(35, 'x');
  // Three words of nine letters and two spaces make exactly 29, a line filled to the end.
  const std::string word9 = "abcdefghi", line3 = word9 + " " + word9 + " " + word9;
  // A word of fifteen two-byte characters (30 bytes).
  std::string kana;
  // Fourteen of these characters take 28 bytes. A cut at 29 would split the fifteenth in half, so
  // the line must end one byte early.
  for (int i = 0; i < 15; ++i) kana += "\xa4\xa2";
  // `complete` is false when text is left over after three lines, as with the tenth word of nine
  // letters. The space at a break belongs to neither line, and an overlong word starts on a line
  // of its own: "a" stands alone before the 35 letters.
  struct Case {
    std::string text;
    std::vector<std::string> lines;
    bool complete;
  } cases[] = {
      {"Odaicon's Blessing: Sprinkle this holy water on your shoes and travel unafraid.",
       {"Odaicon's Blessing: Sprinkle", "this holy water on your shoes", "and travel unafraid."},
       true},
      {x29, {x29}, true},
      {x29 + " y", {x29, "y"}, true},
      {"a b", {"a b"}, true},
      {"", {}, true},
      {line3 + " " + line3 + " " + line3 + " " + word9, {line3, line3, line3}, false},
      {"a " + x35, {"a", x29, "xxxxxx"}, true},
      {kana, {kana.substr(0, 28), kana.substr(28)}, true},
  };
  for (const Case& c : cases) {
    bool complete = false;
    EXPECT_EQ(wrapped(c.text.c_str(), &complete), c.lines) << c.text;
    EXPECT_EQ(complete, c.complete) << c.text;
  }
}

// Guards the table's texts: a description that is edited and grows past three lines fails here
// with its id. Even the empty slot must have some text.
TEST(ItemDescription, every_description_fits_the_box) {
  for (int32_t id = 0; id < ITEM_COUNT; ++id) {
    bool complete = false;
    const std::vector<std::string> lines = wrapped(item_description(id), &complete);
    EXPECT_TRUE(complete) << "item " << id << " \"" << item_description(id) << "\" needs more than three lines";
    EXPECT_FALSE(lines.empty()) << "item " << id;
    for (const std::string& line : lines) EXPECT_LE(line.size(), 29u) << "item " << id;
  }
}

}  // namespace
