/*
 * Runs the settings save and load against real files in a scratch directory and compares
 * g_settings, the clock offsets and the file bytes with values worked out here. A test either
 * plants a file and loads it, or fills g_settings, saves, and reads the file back. The settings
 * array and the clock offsets are globals shared by the tests, so a test sets the ones it depends
 * on before it calls the code. A failed save must leave the earlier file as it was, and a load
 * must leave usable settings whatever it finds.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "game/player_files.h"
#include "platform/byte_stream.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "support/scratch_dir.h"

namespace {

// Builds the expected file without using save_settings, so that a mistake in the save cannot hide
// in the expectation. Word i takes bytes 4*i to 4*i+3, lowest byte first.
std::string words_file(const uint32_t* words, int count) {
  std::string bytes(static_cast<size_t>(count) * 4, '\0');
  for (int i = 0; i < count; ++i) store_u32_le(reinterpret_cast<uint8_t*>(bytes.data()) + 4 * i, words[i]);
  return bytes;
}

// Checks the words from first_word to the end. The defaults are written out as numbers here, so
// changing one in the game shows up as a failure.
void expect_defaults_from(int first_word) {
  const uint32_t tuning[] = {9, 6, 4, 10, 6, 4, 10, 6, 1};
  for (int i = first_word; i < SETTINGS_WORDS; ++i) {
    uint32_t expected = 0;
    if (i == SETTING_TYPING_RATE || i == SETTING_RESERVED_1) expected = 4;
    if (i >= SETTING_TUNING && i < SETTING_TUNING + SETTING_TUNING_COUNT) expected = tuning[i - SETTING_TUNING];
    EXPECT_EQ(g_settings[i], expected) << "word " << i;
  }
}

}  // namespace

TEST(SettingsFile, saves_every_word_little_endian_and_loads_them_back) {
  ScratchDir dir;
  reset_settings();
  // A load clamps what it reads, so the saved words must be in range already or the comparison
  // after the load would fail.
  clamp_trainer_settings();
  g_settings[SETTING_TYPING_RATE] = 7;
  g_settings[SETTING_DVORAK] = 1;
  g_settings[SETTING_TUNING + 3] = 2;
  // Four different bytes, so a wrong byte order cannot pass: the file must hold 04 03 02 01.
  g_settings[SETTING_CLOCK_AHEAD] = 0x01020304u;
  g_settings[SETTING_FOCUS_NEXT_CAVE] = 1;
  g_settings[1023] = 0xA1B2C3D4u;
  uint32_t saved[SETTINGS_WORDS];
  std::copy(g_settings, g_settings + SETTINGS_WORDS, saved);

  ASSERT_EQ(save_settings(), 1);
  const std::string bytes = scratch::read_file(SETTINGS_FILE_PATH);
  EXPECT_EQ(bytes.size(), 4096u);
  EXPECT_TRUE(bytes == words_file(saved, SETTINGS_WORDS));
  EXPECT_EQ(bytes.substr(80, 4), std::string("\x04\x03\x02\x01", 4));  // word 20

  reset_settings();
  // Cleared so that the check below passes only if the load hands the saved offset to the clock.
  g_clock_ahead = 0;
  ASSERT_EQ(load_settings(), 1);
  for (int i = 0; i < SETTINGS_WORDS_READ_BACK; ++i) EXPECT_EQ(g_settings[i], saved[i]) << i;
  EXPECT_EQ(g_clock_ahead, 0x01020304u);
  EXPECT_EQ(g_clock_behind, 0u);
  // Words past 26 are not read back.
  EXPECT_EQ(g_settings[1023], 0u);
}

TEST(SettingsFile, missing_file_gives_the_defaults) {
  ScratchDir dir;
  // Leftovers that a load without a file must overwrite, one of them far past the words that are
  // read back.
  g_settings[SETTING_TUNING] = 99;
  g_settings[500] = 3;
  g_clock_ahead = 55;
  EXPECT_EQ(load_settings(), 0);
  expect_defaults_from(0);
  EXPECT_EQ(g_clock_ahead, 55u);  // the clock keeps what it had
}

TEST(SettingsFile, a_short_file_keeps_the_defaults_past_its_end) {
  struct Case {
    const char* what;
    size_t bytes;
    int whole_words;
  };
  const Case cases[] = {
      {"empty", 0, 0}, {"half a word", 2, 0}, {"one and a half words", 6, 1}, {"25 words", 100, 25},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    uint32_t words[27];
    // The load's clamping leaves 1 alone in these words, so a 1 found afterwards came from the
    // file.
    for (int i = 0; i < 27; ++i) words[i] = 1;
    scratch::write_file(SETTINGS_FILE_PATH, words_file(words, 27).substr(0, c.bytes));
    // Even an empty file counts as loaded; 0 is the answer when there is no file.
    EXPECT_EQ(load_settings(), 1) << c.what;
    for (int i = 0; i < c.whole_words; ++i) EXPECT_EQ(g_settings[i], 1u) << c.what << " word " << i;
    // A word cut in half is not taken: six bytes set word 0 to 1 and leave word 1 at its default.
    expect_defaults_from(c.whole_words);
  }
}

TEST(SettingsFile, damaged_values_are_clamped_on_load) {
  ScratchDir dir;
  uint32_t words[SETTINGS_WORDS] = {};
  for (uint32_t& w : words) w = 0xDEADBEEFu;
  scratch::write_file(SETTINGS_FILE_PATH, words_file(words, SETTINGS_WORDS));
  ASSERT_EQ(load_settings(), 1);
  // A value out of range goes back to its default, not to the nearest bound.
  EXPECT_EQ(g_settings[SETTING_TYPING_RATE], 4u);
  for (int i = 0; i < SETTING_TUNING_COUNT; ++i) EXPECT_EQ(g_settings[SETTING_TUNING + i], tuning_default(i)) << i;
  for (int word : {SETTING_DVORAK, SETTING_KANA_INPUT, SETTING_ALL_APOSTROPHES, SETTING_LEFT_KEYS,
                   SETTING_RIGHT_KEYS, SETTING_BLOCK_TESTED_KANA, SETTING_FOCUS_NEXT_CAVE}) {
    EXPECT_EQ(g_settings[word], 0u) << word;
  }
  EXPECT_EQ(g_clock_behind, 0xDEADBEEFu);  // any offset is a valid offset
  EXPECT_EQ(g_settings[SETTINGS_WORDS_READ_BACK], 0u);
}

TEST(SettingsFile, a_failed_save_reports_failure_and_leaves_the_old_file) {
  struct Case {
    const char* what;
    void (*break_it)();
  };
  // The second case puts a directory with an entry in it where the temporary file belongs, so it
  // can neither be opened for writing nor removed as an empty directory.
  const Case cases[] = {
      {"no playerdata directory", [] { std::filesystem::rename("playerdata", "elsewhere"); }},
      {"temporary file cannot be made", [] { std::filesystem::create_directories("playerdata/settings.qvs.tmp/x"); }},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    scratch::write_file(SETTINGS_FILE_PATH, "previous settings");
    c.break_it();
    reset_settings();
    EXPECT_EQ(save_settings(), 0) << c.what;
    const std::string path = scratch::path_exists("playerdata") ? SETTINGS_FILE_PATH : "elsewhere/settings.qvs";
    EXPECT_EQ(scratch::read_file(path), "previous settings") << c.what;
  }
}

TEST(SettingsFile, a_disk_that_fills_up_mid_write_leaves_the_old_file) {
  ScratchDir dir;
  scratch::write_file(SETTINGS_FILE_PATH, "previous settings");
  reset_settings();
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored the write fails with an error that the save can report.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // 1000 bytes is less than the 4096 of a full file. Only the soft limit drops, so it can be
  // raised again without privileges.
  small.rlim_cur = 1000;
  setrlimit(RLIMIT_FSIZE, &small);
  const int32_t result = save_settings();
  // Restored before the checks, so that the second save below has room for the whole file.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(scratch::read_file(SETTINGS_FILE_PATH), "previous settings");
  EXPECT_FALSE(scratch::path_exists("playerdata/settings.qvs.tmp"));
  EXPECT_EQ(save_settings(), 1);
  EXPECT_EQ(scratch::read_file(SETTINGS_FILE_PATH).size(), 4096u);
}

TEST(SettingsFile, an_unreadable_settings_path_gives_the_defaults) {
  ScratchDir dir;
  // The path exists but is a directory, so no settings can be read from it.
  std::filesystem::create_directory(SETTINGS_FILE_PATH);
  load_settings();
  expect_defaults_from(0);
}
