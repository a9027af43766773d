/*
 * Checks the saved games list against record bytes laid out by hand, from the fields of one
 * 128-byte entry up to whole files loaded, changed and saved again. Most tests build a list from
 * bare ranks, run one operation and compare the ranks in file order, where 1 to 16 are listed,
 * larger ones are pushed off and zero or negative ones are removed. The tests that touch the disk
 * make a scratch folder first, put a list file or slot files in it, and then load, add or save
 * through the same relative paths. Return codes are checked along with the file left behind, so a
 * failed or refused change has to leave both the list and the disk as they were.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/games_list.h"
#include "game/player_paths.h"
#include "games_list_fixture.h"
#include "support/scratch_dir.h"

namespace {

// Expected bytes come from this hand-laid record and not from the entry's own setters, so a wrong
// offset in a setter cannot cancel itself out.
constexpr auto record = games_list_record;

// Gives each entry its own index as its slot, so a test can tell which game it got back after the
// ranks have changed. Ranks are stored as signed bytes, so the values passed must lie in -128 to
// 127.
GamesList list_with_ranks(const std::vector<int>& ranks) {
  GamesList list;
  for (size_t i = 0; i < ranks.size(); ++i) {
    GamesListEntry e;
    e.rank() = static_cast<int8_t>(ranks[i]);
    e.set_slot(static_cast<int32_t>(i));
    list.append(e);
  }
  return list;
}

// Reads the ranks in file order, not rank order: operations change an entry's rank and leave the
// entry at its index.
std::vector<int> ranks_of(const GamesList& list) {
  std::vector<int> ranks;
  for (int32_t i = 0; i < list.count(); ++i) ranks.push_back(list.entry(i)->rank());
  return ranks;
}

// Ranks 1..n, given to games 0..n-1 as if each was created after the one
// before (the newest has rank 1).
std::vector<int> created_in_order(int n) {
  // For n = 3 this gives 3, 2, 1.
  std::vector<int> ranks;
  for (int i = 0; i < n; ++i) ranks.push_back(n - i);
  return ranks;
}

}  // namespace

TEST(GamesListEntry, fields_lie_at_their_byte_offsets) {
  GamesListEntry e;
  for (uint8_t b : e.bytes) ASSERT_EQ(b, 0);
  e.rank() = 3;
  e.set_game_type("QMR R000 Kanji Recognition");
  e.set_slot(42);
  e.set_name("My game");
  // Comparing all 128 bytes also catches a setter that writes outside its own field.
  const std::string bytes(reinterpret_cast<const char*>(e.bytes), 128);
  EXPECT_EQ(bytes, record(3, "QMR R000 Kanji Recognition", "0042", "My game"));
  EXPECT_STREQ(e.game_type_id(), "QMR R000 Kanji Recognition");
  EXPECT_STREQ(e.name(), "My game");
  EXPECT_EQ(e.slot(), 42);

  // Setting a field again clears what the longer old text left.
  e.set_name("Me");
  // One letter over a text of 26: a copy that stopped at the new NUL would leave the old tail in
  // the record and fail the comparison below.
  e.set_game_type("X");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(e.bytes), 128), record(3, "X", "0042", "Me"));
}

TEST(GamesListEntry, a_slot_is_four_digits_or_none) {
  struct Case {
    const char* bytes;
    int32_t slot;
  };
  // Signs and spaces are refused although a general number parser would take them. The last text
  // is split in two because a hex escape would otherwise swallow the digits after it; its first
  // byte is '0' (0x30) with the high bit set.
  const Case cases[] = {
      {"0000", 0}, {"0007", 7}, {"9999", 9999}, {"12a4", -1}, {"-123", -1}, {" 123", -1}, {"\xb0" "123", -1},
  };
  for (const Case& c : cases) {
    GamesListEntry e;
    // Written straight into the bytes, since set_slot would not produce the malformed values.
    std::memcpy(e.bytes + 60, c.bytes, 4);
    EXPECT_EQ(e.slot(), c.slot) << c.bytes;
  }
  GamesListEntry e;
  e.set_slot(1234);
  // A refused number must leave the earlier slot whole: neither 10000 nor 123456 may be cut down
  // to four digits.
  for (int32_t bad : {10000, 123456, -1, -5000}) {
    EXPECT_FALSE(e.set_slot(bad)) << bad;
    EXPECT_EQ(e.slot(), 1234) << bad;
  }
  // Four NUL bytes are not the digits "0000", so a blank entry has no slot and is not mistaken for
  // slot 0.
  GamesListEntry zero;
  EXPECT_EQ(zero.slot(), -1);
}

TEST(GamesListEntry, over_long_texts_are_cut_to_end_in_a_nul) {
  GamesListEntry e;
  e.set_name(std::string(100, 'L').c_str());
  e.set_game_type(std::string(100, 'T').c_str());
  // The name has bytes 64 to 127, so 63 characters and a NUL fit; the identifier has bytes 1 to
  // 59, so 58 and a NUL.
  EXPECT_EQ(std::string(e.name()), std::string(63, 'L'));
  EXPECT_EQ(std::string(e.game_type_id()), std::string(58, 'T'));
  EXPECT_EQ(e.bytes[59], 0);
  EXPECT_EQ(e.bytes[127], 0);
  EXPECT_EQ(e.slot(), -1);  // the identifier stays out of the slot bytes
}

TEST(GamesList, normalize_makes_the_listed_ranks_unique_and_gapless) {
  struct Case {
    const char* what;
    std::vector<int> ranks;
    std::vector<int> expected;
  };
  // Sixteen games with ranks 16 down to 1, then another with rank 1, as when a new game is
  // appended to a full list. The later entry keeps rank 1 and the others each move down one, which
  // leaves the first game at 17, just past the listed ranks.
  std::vector<int> full_plus_duplicate = created_in_order(16);
  full_plus_duplicate.push_back(1);
  std::vector<int> pushed_down = created_in_order(16);
  for (int& r : pushed_down) ++r;  // 17..2
  pushed_down.push_back(1);
  // Ties are settled in two ways. On a rank that is already in place the later entry keeps it: in
  // {1, 1, 2} the first entry drops to 2, meets the entry there and drops on to 3. When a gap is
  // filled from larger ranks the earlier entry goes first, so the two 18s become 2 and 3, ahead of
  // the 20.
  const Case cases[] = {
      {"the first of a shared rank moves down", {1, 1, 2}, {3, 1, 2}},
      {"gaps fill from above, a pushed-off game comes back", {2, 3, 0, 20}, {1, 2, 0, 3}},
      {"equal ranks above a gap: the first comes first", {5, 5, 5}, {1, 2, 3}},
      {"removed and negative ranks never move", {0, -3, 3, -128}, {0, -3, 1, -128}},
      {"a 17th game sharing rank 1 pushes rank 16 off", full_plus_duplicate, pushed_down},
      {"nothing to do", {3, 0, 1, 2}, {3, 0, 1, 2}},
      {"the most recently pushed off comes back first", {1, 20, 18, 18}, {1, 4, 2, 3}},
  };
  for (const Case& c : cases) {
    GamesList list = list_with_ranks(c.ranks);
    list.normalize_ranks();
    EXPECT_EQ(ranks_of(list), c.expected) << c.what;
  }
}

TEST(GamesList, ageing_stops_at_the_ceiling_instead_of_turning_negative) {
  // The rank is a signed byte, so 127 plus one would wrap to -128 and the game would count as
  // removed. Two games may share 127 after this; normalizing separates them again.
  GamesList list = list_with_ranks({126, 127, 0, -1, 5});
  list.age_all();
  EXPECT_EQ(ranks_of(list), (std::vector<int>{127, 127, 0, -1, 6}));
  list.age_all();
  EXPECT_EQ(ranks_of(list), (std::vector<int>{127, 127, 0, -1, 7}));
  // A game aged that far still comes back as soon as a place is free.
  GamesList old = list_with_ranks({127, 0});
  old.normalize_ranks();
  EXPECT_EQ(ranks_of(old), (std::vector<int>{1, 0}));
}

TEST(GamesList, make_most_recent_moves_a_game_to_the_front) {
  struct Case {
    const char* what;
    std::vector<int> ranks;
    int32_t chosen;
    std::vector<int> expected;
  };
  // The removed game sits at index 16 behind a full list. Bringing it back as rank 1 turns the
  // other ranks 16..1 into 17..2.
  std::vector<int> sixteen_and_removed = created_in_order(16);
  sixteen_and_removed.push_back(0);
  std::vector<int> recovered = created_in_order(16);
  for (int& r : recovered) ++r;
  recovered.push_back(1);
  // In the removed-game case the ranks 1, 2 and 20 age to 2, 3 and 21, the chosen game takes 1,
  // and the gap then closes so that 21 ends as 4. Choosing a listed game moves only those before
  // it, which is why the first game can be chosen without any change.
  const Case cases[] = {
      {"a listed game: those before it move back one", {1, 2, 3, 0}, 2, {2, 3, 1, 0}},
      {"the first game stays first", {1, 2, 3}, 0, {1, 2, 3}},
      {"a removed game: every positive rank ages", {1, 2, 0, 20}, 2, {2, 3, 1, 4}},
      {"recovering into a full list pushes the last off", sixteen_and_removed, 16, recovered},
      {"a pushed-off game", {1, 2, 17}, 2, {2, 3, 1}},
      {"an index outside the list changes nothing", {2, 1}, 5, {2, 1}},
      {"a negative index changes nothing", {2, 1}, -1, {2, 1}},
  };
  for (const Case& c : cases) {
    GamesList list = list_with_ranks(c.ranks);
    list.make_most_recent(c.chosen);
    EXPECT_EQ(ranks_of(list), c.expected) << c.what;
  }
}

TEST(GamesList, rows_of_the_rank_ordered_list) {
  GamesList list = list_with_ranks({3, 0, 1, 2});
  EXPECT_EQ(list.count_listed(), 3);
  // Rows count from 0 and ranks from 1, so row 0 looks for rank 1, which is at index 2 here.
  EXPECT_EQ(list.index_of_rank(0), 2);
  EXPECT_EQ(list.index_of_rank(1), 3);
  EXPECT_EQ(list.index_of_rank(2), 0);

  // Select of row 2: that game becomes the one Continue plays.
  GamesListEntry* chosen = list.select_listed(2);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->slot(), 0);
  EXPECT_EQ(ranks_of(list), (std::vector<int>{1, 0, 2, 3}));

  // Removing row 0 makes the former rank 2 the one Continue plays.
  list.remove_listed(0);
  // Removal sets the rank to 0 and closes the gap, but the entry stays in the list, so the indexes
  // and slots of the other games do not shift.
  EXPECT_EQ(ranks_of(list), (std::vector<int>{0, 0, 1, 2}));
  EXPECT_EQ(list.index_of_rank(0), 2);
  EXPECT_EQ(list.count_listed(), 2);
}

TEST(GamesList, a_row_that_shows_no_game_acts_on_nothing) {
  // With two games listed, rows 2, 5 and 15 are empty places among the sixteen, while 16, -1 and
  // 200 lie outside them.
  for (int32_t row : {2, 5, 15, 16, -1, 200}) {
    GamesList list = list_with_ranks({1, 2});
    EXPECT_EQ(list.index_of_rank(row), -1) << row;
    list.remove_listed(row);
    EXPECT_EQ(ranks_of(list), (std::vector<int>{1, 2})) << row;
    EXPECT_EQ(list.select_listed(row), nullptr) << row;
    EXPECT_EQ(ranks_of(list), (std::vector<int>{1, 2})) << row;
  }
  GamesList list = list_with_ranks({1, 2});
  // These calls take a list index and not a row; 2 is one past the last entry.
  list.remove(2);
  list.remove(-1);
  EXPECT_EQ(list.select(7), nullptr);
  EXPECT_EQ(list.entry(2), nullptr);
  EXPECT_EQ(ranks_of(list), (std::vector<int>{1, 2}));
}

TEST(GamesList, load_reads_whole_records_and_normalizes) {
  ScratchDir dir;
  GamesList list;
  EXPECT_EQ(list.load(), 0);  // no file: no games
  EXPECT_EQ(list.count(), 0);

  // Two records share rank 2 and none has rank 1, so loading has a gap to fill: the earlier record
  // becomes 1 and the later stays 2. The 100 bytes at the end are too few for a fourth record.
  const std::string file = record(2, "QMR R000 Easy no kana", "0000", "Alpha") +
                           record(2, "QMR R000 Normal no kana", "0001", "Beta") +
                           record(0, "Unknown type", "0002", "Gamma") + std::string(100, 'x');
  scratch::write_file(GAMES_LIST_PATH, file);
  ASSERT_EQ(list.load(), 1);
  ASSERT_EQ(list.count(), 3);  // the partial record is not read
  EXPECT_EQ(ranks_of(list), (std::vector<int>{1, 2, 0}));
  EXPECT_STREQ(list.entry(1)->game_type_id(), "QMR R000 Normal no kana");
  EXPECT_STREQ(list.entry(2)->name(), "Gamma");
  EXPECT_EQ(list.entry(2)->slot(), 2);

  // Loading again starts afresh.
  ASSERT_EQ(list.load(), 1);
  // A load that appended to the old contents would give 6.
  EXPECT_EQ(list.count(), 3);
}

TEST(GamesList, save_writes_the_records_as_loaded) {
  ScratchDir dir;
  // The ranks 1, 0, 2 are already in order, so the normalizing done by load changes nothing and
  // the saved bytes can be compared exactly.
  const std::string valid = record(1, "QMR R000 Easy no kana", "0000", "Alpha") +
                            record(0, "QMR R000 Normal no kana", "0001", "Beta") +
                            record(2, "QMR R000 Kanji Recognition", "0002", "Gamma");
  scratch::write_file(GAMES_LIST_PATH, valid + "partial");
  GamesList list;
  ASSERT_EQ(list.load(), 1);
  ASSERT_EQ(list.save(), 1);
  EXPECT_EQ(scratch::read_file(GAMES_LIST_PATH), valid);
  // Saving goes through a temporary file, which must not stay behind once the save has succeeded.
  EXPECT_FALSE(scratch::path_exists("playerdata/games.list.tmp"));
}

TEST(GamesList, a_damaged_file_is_read_safely) {
  ScratchDir dir;
  // No NUL in either text field, and a slot that is no number.
  std::string damaged(128, 'A');
  damaged[0] = 1;
  // More records than a list can hold.
  std::string huge;
  huge.reserve(10001 * 128);
  // These have rank 0, so they do not compete with the damaged record for rank 1.
  for (int i = 0; i < 10001; ++i) huge += record(0, "T", "0000", "L");
  scratch::write_file(GAMES_LIST_PATH, damaged + huge);
  GamesList list;
  ASSERT_EQ(list.load(), 1);
  EXPECT_EQ(list.count(), GAMES_LIST_MAX_RECORDS);
  const GamesListEntry* e = list.entry(0);
  // Loading has to end both texts inside their fields; otherwise reading the identifier as a C
  // string would run on into the slot and the name.
  EXPECT_EQ(std::string(e->game_type_id()), std::string(58, 'A'));
  EXPECT_EQ(std::string(e->name()), std::string(63, 'A'));
  EXPECT_EQ(e->slot(), -1);
  EXPECT_EQ(e->rank(), 1);
}

TEST(GamesList, a_new_game_takes_the_next_slot_and_rank_1) {
  ScratchDir dir;
  GamesList list;
  list.load();
  ASSERT_EQ(list.add("QMR R000 Easy no kana", "First"), 0);
  // No save is called here: add writes the file itself.
  const std::string first = scratch::read_file(GAMES_LIST_PATH);
  EXPECT_EQ(first, record(1, "QMR R000 Easy no kana", "0000", "First"));

  // Seven records, two of them removed: the next game is the eighth.
  std::string seven;
  for (int i = 0; i < 7; ++i) {
    // Games 0 and 1 get rank 0 and games 2 to 6 get ranks 1 to 5. Removed records still hold their
    // slots, so the next one is 7 and not 5.
    seven += record(i < 2 ? 0 : i - 1, "T", "000" + std::to_string(i), "G" + std::to_string(i));
  }
  scratch::write_file(GAMES_LIST_PATH, seven);
  ASSERT_EQ(list.load(), 1);
  ASSERT_EQ(list.add("QMR R000 Normal no kana", "Eighth"), 7);
  // Loaded again so that the checks below see what reached the disk.
  ASSERT_EQ(list.load(), 1);
  ASSERT_EQ(list.count(), 8);
  EXPECT_EQ(ranks_of(list), (std::vector<int>{0, 0, 2, 3, 4, 5, 6, 1}));
  EXPECT_EQ(list.entry(7)->slot(), 7);
  EXPECT_STREQ(list.entry(7)->name(), "Eighth");
}

TEST(GamesList, the_seventeenth_game_pushes_the_oldest_off_and_a_removal_brings_it_back) {
  ScratchDir dir;
  GamesList list;
  // Each add makes the new game rank 1 and ages the rest, so G0 ends at rank 16.
  for (int i = 0; i < 16; ++i) ASSERT_EQ(list.add("T", ("G" + std::to_string(i)).c_str()), i);
  EXPECT_EQ(list.count_listed(), 16);
  EXPECT_EQ(list.entry(0)->rank(), 16);
  ASSERT_EQ(list.add("T", "G16"), 16);
  EXPECT_EQ(list.entry(16)->rank(), 1);
  EXPECT_EQ(list.entry(0)->rank(), 17);
  EXPECT_EQ(list.count_listed(), 16);

  // Removing any listed game brings the oldest back as rank 16.
  list.remove_listed(5);
  EXPECT_EQ(list.entry(0)->rank(), 16);
  EXPECT_EQ(list.count_listed(), 16);
}

TEST(GamesList, a_lost_or_damaged_list_never_hands_out_the_slot_of_existing_files) {
  struct Case {
    const char* what;
    std::string list_file;
    std::vector<const char*> files;
    int32_t slot;
  };
  // In each case the expected slot is the first number without player files that is not below the
  // record count nor below one past the highest readable slot. With one record of slot 0 and files
  // for 1 and 2, the search starts at 1 and ends at 3.
  const Case cases[] = {
      {"list lost, games 0..2 on the disk", "",
       {"playerdata/savestate0000.qv", "playerdata/quicksave0001.qv", "playerdata/record0002.txt"}, 3},
      {"list cut short after its first record", record(1, "T", "0000", "A"),
       {"playerdata/savestate0001.qv", "playerdata/savestate0002.qv"}, 3},
      {"a record names a later slot", record(1, "T", "0000", "A") + record(2, "T", "0012", "B"), {}, 13},
      {"a damaged slot counts for nothing", record(1, "T", "x9y9", "A"), {}, 1},
      {"files leave a gap free", "", {"playerdata/record0001.txt"}, 0},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    if (!c.list_file.empty()) scratch::write_file(GAMES_LIST_PATH, c.list_file);
    for (const char* f : c.files) scratch::write_file(f, "x");
    GamesList list;
    // The result is not checked, because a lost list makes it 0 and a new game must still get a
    // slot.
    list.load();
    EXPECT_EQ(list.new_game_slot(), c.slot) << c.what;
    const int32_t index = list.add("T", "New");
    ASSERT_GE(index, 0) << c.what;
    // The index and the slot can differ: when a record names slot 12, the new entry is at index 2
    // with slot 13.
    EXPECT_EQ(list.entry(index)->slot(), c.slot) << c.what;
  }
}

TEST(GamesList, a_new_game_past_slot_9999_is_refused) {
  ScratchDir dir;
  const std::string file = record(1, "T", "9999", "Last");
  scratch::write_file(GAMES_LIST_PATH, file);
  GamesList list;
  ASSERT_EQ(list.load(), 1);
  // The next number, 10000, does not fit the four digits of a record.
  EXPECT_EQ(list.new_game_slot(), -1);
  EXPECT_EQ(list.add("T", "One too many"), ADD_NO_FREE_SLOT);
  EXPECT_EQ(list.count(), 1);
  // A refused add must not age the ranks first, or the last game would now stand at 2.
  EXPECT_EQ(list.entry(0)->rank(), 1);
  EXPECT_EQ(scratch::read_file(GAMES_LIST_PATH), file);

  // The last free slot is still given.
  scratch::write_file(GAMES_LIST_PATH, record(1, "T", "9998", "Almost"));
  ASSERT_EQ(list.load(), 1);
  ASSERT_EQ(list.add("T", "Last"), 1);
  EXPECT_EQ(list.entry(1)->slot(), 9999);
}

TEST(GamesList, a_failed_save_is_reported_and_changes_nothing) {
  struct Case {
    const char* what;
    void (*break_it)();
  };
  // The second case puts a folder that is not empty where the temporary file belongs, so it can be
  // neither opened for writing nor simply deleted.
  const Case cases[] = {
      {"no playerdata folder", [] { std::filesystem::rename("playerdata", "elsewhere"); }},
      {"the temporary file cannot be made", [] { std::filesystem::create_directories("playerdata/games.list.tmp/x"); }},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    const std::string file = record(1, "T", "0000", "A") + record(2, "T", "0001", "B");
    scratch::write_file(GAMES_LIST_PATH, file);
    GamesList list;
    ASSERT_EQ(list.load(), 1);
    // Broken after the load, so that saving is what fails.
    c.break_it();
    EXPECT_EQ(list.save(), 0) << c.what;
    EXPECT_EQ(list.add("T", "C"), ADD_NOT_SAVED) << c.what;
    // add has to undo both the new entry and the ageing; without that the ranks would be 2, 3, 1.
    EXPECT_EQ(list.count(), 2) << c.what;
    EXPECT_EQ(ranks_of(list), (std::vector<int>{1, 2})) << c.what;
    // The first case moved the folder, so the untouched list is read from its new place.
    const std::string path = scratch::path_exists("playerdata") ? GAMES_LIST_PATH : "elsewhere/games.list";
    EXPECT_EQ(scratch::read_file(path), file) << c.what;
  }
}

TEST(GamesList, print_shows_one_line_per_game) {
  GamesList list;
  GamesListEntry e;
  // A negative rank shows that removed games are printed too, with their rank as stored.
  e.rank() = -2;
  e.set_slot(3);
  e.set_game_type("QMR R000 Easy no kana");
  e.set_name("Mine");
  list.append(e);
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  list.print(out);
  // A stream that is written and then read needs a reposition in between, and the line has to be
  // read from the start.
  std::rewind(out);
  char line[128] = {};
  ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
  std::fclose(out);
  EXPECT_STREQ(line, "-2 3 [QMR R000 Easy no kana] 'Mine'\n");
}
