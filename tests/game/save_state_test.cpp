/*
 * Saves, quick-saves and loads the player state in numbered slots and checks the state, the files
 * and the notice for the player after each step. g_player_state and g_game_slot carry the data
 * between the calls: a load sets both, and a save writes the state to the files of the current
 * slot. A load weighs the quick save against the save state and mends what it must take from a
 * damaged copy. The last two tests call state_faults and mend_state directly on word arrays,
 * without files.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "game/player_files.h"
#include "game/state_file.h"
#include "platform/clock.h"
#include "state_fixture.h"
#include "support/scratch_dir.h"
#include "world/player_state.h"
#include "world/rest.h"

namespace {

constexpr const char* SAVE3 = "playerdata/savestate0003.qv";
constexpr const char* QUICK3 = "playerdata/quicksave0003.qv";
constexpr uint32_t NOW = 1750000000;

uint32_t fixed_clock() { return NOW; }
// Map, x and y, in the order the quick save copies them into the sleeping place.
WarpRecord at_the_castle() { return {14, 20, 30}; }

// What a loaded state looks like: a load zeroes the words from PS_CLEARED_FIRST up to, but not
// including, PS_CLEARED_END. A marked_state has zeros there already and can be compared without
// this.
std::vector<uint32_t> after_load(std::vector<uint32_t> w) {
  for (int i = PS_CLEARED_FIRST; i < PS_CLEARED_END; ++i) w[i] = 0;
  return w;
}

// Takes the start values from g_player_state after resetting it, so whatever the global held
// before the call is lost.
std::vector<uint32_t> start_state() {
  reset_player_state();
  return std::vector<uint32_t>(g_player_state, g_player_state + PLAYER_STATE_WORDS);
}

// The order of a directory listing is unspecified, so callers compare a single name or the number
// of files.
std::vector<std::string> playerdata_files() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator("playerdata")) names.push_back(e.path().filename());
  return names;
}

// Fixes the time and the hero's place, so that what a quick save records can be stated exactly.
// Both clock offsets are zero, which makes the recorded time NOW itself. Slot -1 stands for no
// game chosen, so a test must load or set a slot before it saves.
class SaveStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set_wall_clock_source(fixed_clock);
    g_clock_ahead = 0;
    g_clock_behind = 0;
    g_last_game_time = NOW;
    g_hero_place_source = at_the_castle;
    g_game_slot = -1;
  }
  void TearDown() override {
    // Both sources are functions of this file and are taken out again before other tests run.
    g_hero_place_source = nullptr;
    set_wall_clock_source(nullptr);
    g_game_slot = -1;
  }
  // A member, so each test gets a directory of its own.
  ScratchDir dir;
};

}  // namespace

TEST_F(SaveStateTest, a_save_writes_every_word_little_endian_and_loads_back) {
  // Mark 77 is 0x4D and becomes the gold, which the byte check below looks for at bytes 8 to 11.
  const std::vector<uint32_t> w = marked_state(77);
  set_player_state(w);
  g_game_slot = 3;
  ASSERT_EQ(save_game_state(), 1);
  const std::string bytes = scratch::read_file(SAVE3);
  ASSERT_EQ(bytes.size(), 4096u);
  EXPECT_TRUE(bytes == state_file_bytes(w.data()));
  EXPECT_EQ(bytes.substr(8, 4), std::string("\x4d\0\0\0", 4));  // word 2, the gold: 77
  // A single file in the directory also shows that no temporary copy was left behind.
  EXPECT_EQ(playerdata_files(), std::vector<std::string>{"savestate0003.qv"});

  // The state and the slot are both wiped, so the load has to bring back each of them.
  reset_player_state();
  g_game_slot = -1;
  ASSERT_EQ(load_game_state(3), 1);
  EXPECT_EQ(g_game_slot, 3);
  EXPECT_TRUE(player_state_is(w));
  EXPECT_EQ(g_player_files_notice, nullptr);
}

TEST_F(SaveStateTest, the_quick_save_is_preferred_until_the_next_save_removes_it) {
  const std::vector<uint32_t> older = marked_state(1);
  const std::vector<uint32_t> newer = marked_state(2);
  scratch::write_file(SAVE3, state_file_bytes(older.data()));
  scratch::write_file(QUICK3, state_file_bytes(newer.data()));
  ASSERT_EQ(load_game_state(3), 1);
  EXPECT_TRUE(player_state_is(newer));
  EXPECT_TRUE(quick_save_exists());

  // The next sleep writes the save state and removes the quick save.
  g_player_state[PS_GOLD] = 999;
  ASSERT_EQ(save_game_state(), 1);
  EXPECT_FALSE(quick_save_exists());
  EXPECT_FALSE(scratch::path_exists(QUICK3));
  reset_player_state();
  ASSERT_EQ(load_game_state(3), 1);
  EXPECT_EQ(g_player_state[PS_GOLD], 999u);
  // Mark 2 gives 2 * 3 + 1 = 7 experience and mark 1 gives 4, so this shows that the save built on
  // the quick-saved state and not on the older file.
  EXPECT_EQ(g_player_state[PS_EXPERIENCE], newer[PS_EXPERIENCE]);
}

TEST_F(SaveStateTest, a_quick_save_records_where_and_when_the_hero_entered) {
  std::vector<uint32_t> w = marked_state(5);
  set_player_state(w);
  g_game_slot = 3;
  scratch::write_file(SAVE3, "untouched");
  ASSERT_EQ(quick_save(), 1);
  // The quick save writes these five words into the running state as well as into the file, so
  // both are compared with the same array.
  w[PS_CHECKIN_TIME] = NOW;
  w[PS_REST_TYPE] = 9;
  w[PS_SLEEP_MAP] = 14;
  w[PS_SLEEP_X] = 20;
  w[PS_SLEEP_Y] = 30;
  EXPECT_TRUE(player_state_is(w));
  EXPECT_TRUE(scratch::read_file(QUICK3) == state_file_bytes(w.data()));
  EXPECT_EQ(scratch::read_file(SAVE3), "untouched");

  // Only the running slot's quick save is ever removed.
  scratch::write_file("playerdata/quicksave0004.qv", "other game");
  delete_quick_save();
  EXPECT_FALSE(scratch::path_exists(QUICK3));
  EXPECT_TRUE(scratch::path_exists("playerdata/quicksave0004.qv"));
  EXPECT_TRUE(scratch::path_exists(SAVE3));
}

TEST_F(SaveStateTest, a_load_clears_words_123_to_511_and_clamps_the_suggestion_odds) {
  struct Case {
    uint32_t odds;
    uint32_t loaded;
  };
  // The odds are held between 10 and 70, so 5 becomes 10 and 200 becomes 70. Zero is a case of its
  // own and becomes 30, not 10.
  const Case cases[] = {{0, 30}, {1, 10}, {5, 10}, {9, 10}, {10, 10}, {45, 45}, {70, 70}, {71, 70}, {200, 70}};
  for (const Case& c : cases) {
    std::vector<uint32_t> w = marked_state(9);
    w[PS_SUGGESTION_ODDS] = c.odds;
    // A different nonzero value in each word, so that any word the load failed to clear shows up.
    for (int i = PS_CLEARED_FIRST; i < PS_CLEARED_END; ++i) w[i] = 0xFFFF0000u + static_cast<uint32_t>(i);
    scratch::write_file(SAVE3, state_file_bytes(w.data()));
    ASSERT_EQ(load_game_state(3), 1);
    EXPECT_EQ(g_player_state[PS_SUGGESTION_ODDS], c.loaded) << c.odds;
    w[PS_SUGGESTION_ODDS] = c.loaded;
    EXPECT_TRUE(player_state_is(after_load(w))) << c.odds;
    // Clearing and clamping belong to any load and are not reported to the player as damage.
    EXPECT_EQ(g_player_files_notice, nullptr);
  }
}

TEST_F(SaveStateTest, bytes_past_the_4096th_are_ignored) {
  const std::vector<uint32_t> w = marked_state(12);
  // 9096 bytes in all. Only the first 4096 are the state, and the surplus does not count as
  // damage.
  scratch::write_file(SAVE3, state_file_bytes(w.data()) + std::string(5000, '\xff'));
  ASSERT_EQ(load_game_state(3), 1);
  EXPECT_TRUE(player_state_is(w));
  EXPECT_EQ(g_player_files_notice, nullptr);
}

TEST_F(SaveStateTest, a_slot_without_files_gives_a_new_game) {
  const std::vector<uint32_t> w = marked_state(3);
  set_player_state(w);
  // The plain load leaves the state alone when it finds nothing, but it takes over the slot number
  // all the same.
  EXPECT_EQ(load_game_state(4), 0);
  EXPECT_EQ(g_game_slot, 4);
  EXPECT_TRUE(player_state_is(w));  // untouched

  // Set to 0 first, so that the 1 below must come from the call.
  g_new_game = 0;
  EXPECT_EQ(load_game_state_or_reset(4), 0);
  EXPECT_EQ(g_new_game, 1);
  EXPECT_TRUE(player_state_is(start_state()));

  // With a file in the slot the same call loads it and takes the new-game flag back.
  scratch::write_file("playerdata/savestate0004.qv", state_file_bytes(w.data()));
  EXPECT_EQ(load_game_state_or_reset(4), 1);
  EXPECT_EQ(g_new_game, 0);
  EXPECT_TRUE(player_state_is(w));
}

TEST_F(SaveStateTest, a_slot_outside_0_to_9999_names_no_file) {
  const std::vector<uint32_t> w = marked_state(3);
  // What an unchecked "%04d" of these slots would name.
  for (const char* planted : {"playerdata/savestate-001.qv", "playerdata/quicksave-001.qv",
                              "playerdata/savestate10000.qv", "playerdata/savestate-123.qv"}) {
    scratch::write_file(planted, state_file_bytes(marked_state(50).data()));
  }
  const std::vector<std::string> before = playerdata_files();
  // "%04d" would turn -1 into "-001" and 10000 into five digits, which are names planted above. A
  // slot outside the range must fail before a name is made, both for reading and for writing or
  // deleting.
  for (int32_t slot : {-1, -123, 10000, 123456, INT_MAX, INT_MIN}) {
    set_player_state(w);
    EXPECT_EQ(load_game_state(slot), 0) << slot;
    EXPECT_EQ(g_game_slot, slot);
    EXPECT_TRUE(player_state_is(w)) << slot;
    EXPECT_FALSE(quick_save_exists()) << slot;
    EXPECT_EQ(save_game_state(), 0) << slot;
    EXPECT_EQ(quick_save(), 0) << slot;
    EXPECT_TRUE(player_state_is(w)) << slot;  // no rest was recorded either
    delete_quick_save();
    // Neither a save nor a delete may have touched the directory: one more file or one fewer
    // changes the count.
    EXPECT_EQ(playerdata_files().size(), before.size()) << slot;
  }
  for (const char* planted : {"playerdata/savestate-001.qv", "playerdata/quicksave-001.qv"}) {
    EXPECT_TRUE(scratch::path_exists(planted));
  }
}

TEST_F(SaveStateTest, a_damaged_copy_is_passed_over_or_mended_and_the_player_told) {
  const std::vector<uint32_t> m1 = marked_state(1);
  const std::vector<uint32_t> m2 = marked_state(2);
  // Area, x and y are mended together. The x and y of m1 are in order, but they mean nothing
  // without their area, so all three become the fixed place 9, 4, 3.
  std::vector<uint32_t> lost_place = m1;
  lost_place[PS_SLEEP_MAP] = 200;  // no such area
  std::vector<uint32_t> lost_place_mended = m1;
  lost_place_mended[PS_SLEEP_MAP] = 9;
  lost_place_mended[PS_SLEEP_X] = 4;
  lost_place_mended[PS_SLEEP_Y] = 3;
  // A copy cut short: its own words, then the start values.
  auto cut = [](const std::vector<uint32_t>& w, int words) {
    std::vector<uint32_t> out = start_state();
    std::copy_n(w.begin(), words, out.begin());
    return out;
  };
  // The cases below keep pointers into these strings, so the strings must outlive them.
  const std::string m1_bytes = state_file_bytes(m1.data());
  const std::string m2_bytes = state_file_bytes(m2.data());
  // Mending gives the start state the same fixed sleeping place, since an empty file supplies
  // none.
  std::vector<uint32_t> empty_mended = start_state();
  empty_mended[PS_SLEEP_MAP] = 9;
  empty_mended[PS_SLEEP_X] = 4;
  empty_mended[PS_SLEEP_Y] = 3;

  struct Case {
    const char* what;
    // Pointer and size go together because the bytes contain zeros, which would end a plain C
    // string early.
    const char* quick;  // null: no file
    size_t quick_size;
    const char* save;
    size_t save_size;
    std::vector<uint32_t> loaded;
    const char* notice;
  };
  const std::string lost_bytes = state_file_bytes(lost_place.data());
  // A whole copy without faults wins, the quick save first. Failing that, a whole copy with a
  // fault is mended in preference to one cut short, and of two cut short the longer is kept. With
  // 400 and 3000 bytes the save state wins: 3000 / 4 = 750 words come from m1 and the rest are
  // start values. The player is told when the quick save was passed over or when something was
  // mended, but not when a good quick save made the damaged save state irrelevant.
  const Case cases[] = {
      {"quick save cut short", m2_bytes.data(), 100, m1_bytes.data(), 4096, m1, NOTICE_QUICK_SAVE_DAMAGED},
      {"quick save one byte short", m2_bytes.data(), 4095, m1_bytes.data(), 4096, m1, NOTICE_QUICK_SAVE_DAMAGED},
      {"quick save names no area", lost_bytes.data(), 4096, m2_bytes.data(), 4096, m2, NOTICE_QUICK_SAVE_DAMAGED},
      {"save state cut short, quick save good", m2_bytes.data(), 4096, m1_bytes.data(), 10, m2, nullptr},
      {"the only copy names no area", nullptr, 0, lost_bytes.data(), 4096, lost_place_mended, NOTICE_SAVE_MENDED},
      {"both damaged: a whole one is mended", lost_bytes.data(), 4096, m2_bytes.data(), 2000, lost_place_mended,
       NOTICE_SAVE_MENDED},
      {"both cut short: the longer is kept", m2_bytes.data(), 400, m1_bytes.data(), 3000,
       after_load(cut(m1, 750)), NOTICE_SAVE_MENDED},
      {"the only copy cut short", m2_bytes.data(), 2000, nullptr, 0, after_load(cut(m2, 500)), NOTICE_SAVE_MENDED},
      {"an empty quick save: the start state, waking at home", m2_bytes.data(), 0, nullptr, 0, empty_mended,
       NOTICE_SAVE_MENDED},
  };
  for (const Case& c : cases) {
    // Each case starts without files; removing one that does not exist is no error.
    std::filesystem::remove(QUICK3);
    std::filesystem::remove(SAVE3);
    if (c.quick != nullptr) scratch::write_file(QUICK3, std::string(c.quick, c.quick_size));
    if (c.save != nullptr) scratch::write_file(SAVE3, std::string(c.save, c.save_size));
    // Mark 99 matches none of the expected states, so an untouched state cannot pass.
    set_player_state(marked_state(99));
    ASSERT_EQ(load_game_state(3), 1) << c.what;
    EXPECT_TRUE(player_state_is(c.loaded)) << c.what;
    EXPECT_EQ(state_faults(g_player_state), 0u) << c.what;
    // Compares the pointers and not the text, so the notice must be the very constant.
    EXPECT_EQ(g_player_files_notice, c.notice) << c.what;
  }
}

TEST(StateFile, every_value_that_indexes_a_table_is_checked_and_mended) {
  struct Case {
    const char* what;
    int word;
    uint32_t value;
    uint32_t fault;
    // The word to look at after mending. It differs from the damaged word where mending an area
    // also moves the coordinates.
    int mended_word;
    uint32_t mended;
  };
  // Most bad values lie just past the range: item 83 after 82, weapon 4 after 3, outfit 3 after 2.
  // Items, weapon and outfit fall back to 0, while errand stage 8 drops to the highest stage, 7. A
  // bad facing becomes 4.
  const Case cases[] = {
      {"sleeping area", PS_SLEEP_MAP, 200, STATE_FAULT_SLEEP_AREA, PS_SLEEP_MAP, 9},
      {"sleeping area, far off", PS_SLEEP_MAP, 0xFFFFFFFFu, STATE_FAULT_SLEEP_AREA, PS_SLEEP_X, 4},
      {"sleeping area: an id between areas", PS_SLEEP_MAP, 81, STATE_FAULT_SLEEP_AREA, PS_SLEEP_Y, 3},
      {"ship's area", PS_SHIP_MAP, 256, STATE_FAULT_SHIP_AREA, PS_SHIP_MAP, 0},
      {"ship's area puts the ship at its mooring", PS_SHIP_MAP, 1000, STATE_FAULT_SHIP_AREA, PS_SHIP_X, 4},
      {"held tool", PS_HELD_TOOL, 83, STATE_FAULT_ITEMS, PS_HELD_TOOL, 0},
      {"first carried slot", PS_CARRIED, 500, STATE_FAULT_ITEMS, PS_CARRIED, 0},
      {"last carried slot", PS_CARRIED + 15, 0x80000000u, STATE_FAULT_ITEMS, PS_CARRIED + 15, 0},
      {"first toolbag slot", PS_TOOLBAG, 84, STATE_FAULT_ITEMS, PS_TOOLBAG, 0},
      {"last toolbag slot", PS_TOOLBAG + 15, 90, STATE_FAULT_ITEMS, PS_TOOLBAG + 15, 0},
      {"errand stage", PS_ERRAND_STAGE, 8, STATE_FAULT_ERRAND, PS_ERRAND_STAGE, 7},
      {"weapon", PS_WEAPON, 4, STATE_FAULT_WEAPON, PS_WEAPON, 0},
      {"outfit", PS_OUTFIT, 3, STATE_FAULT_OUTFIT, PS_OUTFIT, 0},
      {"an owned ship's facing", PS_SHIP_FACING, 5, STATE_FAULT_SHIP_FACING, PS_SHIP_FACING, 4},
      {"an owned ship facing nowhere", PS_SHIP_FACING, 0, STATE_FAULT_SHIP_FACING, PS_SHIP_FACING, 4},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> w = marked_state(4);
    // With the ship owned, facing 0 is a fault as well. A ship not owned may have facing 0, as the
    // test below shows.
    w[PS_SHIP_OWNED] = 1;
    w[PS_SHIP_MAP] = 0;
    w[PS_SHIP_X] = 7;
    w[PS_SHIP_Y] = 9;
    w[PS_SHIP_FACING] = 2;
    // The state must be sound before one word is spoilt, or the fault found could not be put down
    // to that word.
    ASSERT_EQ(state_faults(w.data()), 0u) << c.what;
    const std::vector<uint32_t> good = w;
    w[c.word] = c.value;
    // Equality instead of a bit test, so that one bad word reports its own fault and no other.
    EXPECT_EQ(state_faults(w.data()), c.fault) << c.what;
    mend_state(w.data());
    EXPECT_EQ(state_faults(w.data()), 0u) << c.what;
    EXPECT_EQ(w[c.mended_word], c.mended) << c.what;
    // Nothing else changes.
    for (int i = 0; i < PLAYER_STATE_WORDS; ++i) {
      // A bad area also replaces its x and y, so those words are excused. The comparison depends
      // on area, x and y lying next to each other in that order.
      const bool mended_place = (c.fault == STATE_FAULT_SLEEP_AREA && i >= PS_SLEEP_MAP && i <= PS_SLEEP_Y) ||
                                (c.fault == STATE_FAULT_SHIP_AREA && i >= PS_SHIP_MAP && i <= PS_SHIP_Y);
      if (i != c.word && !mended_place) {
        EXPECT_EQ(w[i], good[i]) << c.what << " word " << i;
      }
    }
  }
}

TEST(StateFile, values_at_the_ends_of_their_ranges_are_sound) {
  std::vector<uint32_t> w = marked_state(0);
  w[PS_SLEEP_MAP] = 155;  // the highest area id
  w[PS_SHIP_MAP] = 0;
  w[PS_HELD_TOOL] = 82;
  w[PS_CARRIED + 3] = 82;
  w[PS_TOOLBAG + 2] = 82;
  w[PS_ERRAND_STAGE] = 7;
  w[PS_WEAPON] = 3;
  w[PS_OUTFIT] = 2;
  w[PS_SHIP_FACING] = 0;  // a ship never given faces nowhere
  EXPECT_EQ(state_faults(w.data()), 0u);
  // Without an owned ship the facings 0 and 4 are sound, but 5 is still a fault, since it is out
  // of range whoever has the ship.
  w[PS_SHIP_FACING] = 4;
  EXPECT_EQ(state_faults(w.data()), 0u);
  w[PS_SHIP_FACING] = 5;
  EXPECT_EQ(state_faults(w.data()), STATE_FAULT_SHIP_FACING);
  // The words between and after the item slots are no items.
  w = marked_state(0);
  // These four values are all above 82, the highest item, so a check that ran on past the sixteen
  // slots of a bag would report an item fault here.
  w[PS_LOST_GOLD] = 99999;
  w[PS_LOST_GOLD_OVERFLOW] = 200;
  w[PS_TINKER_FIRST] = 1000;
  w[PS_GOLD] = 99999;
  EXPECT_EQ(state_faults(w.data()), 0u);
}
