#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/settings.h"

TEST(Settings, reset_then_clamp_gives_the_defaults) {
  g_settings[500] = 7;
  reset_settings();
  clamp_trainer_settings();
  EXPECT_EQ(g_settings[SETTING_TYPING_RATE], 4u);
  EXPECT_EQ(g_settings[SETTING_RESERVED_1], 4u);
  EXPECT_EQ(g_settings[500], 0u);
  const uint32_t expected[] = {9, 6, 4, 10, 6, 4, 10, 6, 1};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(g_settings[SETTING_TUNING + i], expected[i]) << i;
}

TEST(Settings, clamp_replaces_only_values_outside_one_to_ten) {
  struct Case { uint32_t value; uint32_t expected; };
  // Both ends of the range, 1 and 10, are kept. Their outer neighbours 0 and 11 become 9, the
  // default of the first tuning word.
  const Case cases[] = {{0, 9}, {1, 1}, {10, 10}, {11, 9}, {0xffffffffu, 9}, {5, 5}};
  for (const Case& c : cases) {
    reset_settings();
    g_settings[SETTING_TUNING] = c.value;
    clamp_trainer_settings();
    EXPECT_EQ(g_settings[SETTING_TUNING], c.expected) << c.value;
  }
}

TEST(Settings, choice_words_outside_their_choices_take_the_defaults) {
  struct Case {
    int word;
    uint32_t value;
    uint32_t expected;
  };
  const Case cases[] = {
      {SETTING_TYPING_RATE, 0, 4},         {SETTING_TYPING_RATE, 1, 1},
      {SETTING_TYPING_RATE, 10, 10},       {SETTING_TYPING_RATE, 11, 4},
      {SETTING_DVORAK, 1, 1},              {SETTING_DVORAK, 2, 0},
      {SETTING_KANA_INPUT, 7, 0},          {SETTING_ALL_APOSTROPHES, 0xFFFFFFFFu, 0},
      {SETTING_LEFT_KEYS, 1, 1},           {SETTING_LEFT_KEYS, 7, 0},
      {SETTING_RIGHT_KEYS, 3, 0},          {SETTING_BLOCK_TESTED_KANA, 2, 0},
      {SETTING_FOCUS_NEXT_CAVE, 1, 1},     {SETTING_FOCUS_NEXT_CAVE, 9, 0},
      // Words whose every value means something are left alone.
      {SETTING_NO_ALPHA, 5, 5},            {SETTING_STORY_FLAG_8, 9, 9},
      {SETTING_CLOCK_AHEAD, 123456, 123456}, {SETTING_RESERVED_1, 77, 77},
  };
  for (const Case& c : cases) {
    reset_settings();
    g_settings[c.word] = c.value;
    clamp_choice_settings();
    EXPECT_EQ(g_settings[c.word], c.expected) << "word " << c.word << " value " << c.value;
  }
}

// The settings file is the game's: this folder reaches it only through the
// hooks the game installs, and without them reads and writes nothing.
TEST(Settings, the_file_is_reached_through_the_hooks_alone) {
  // Static, so the hook lambdas below can count without capturing anything.
  static int loads = 0, saves = 0;
  const auto saved_load = g_load_settings_hook;
  const auto saved_save = g_save_settings_hook;
  g_load_settings_hook = nullptr;
  g_save_settings_hook = nullptr;
  // Neither 77 nor 7 is a default, so the checks below show that a load without a hook rewrites
  // the words.
  g_settings[SETTING_TUNING] = 77;
  g_settings[500] = 7;
  EXPECT_EQ(load_settings_file(), 0) << "no file without the game";
  EXPECT_EQ(g_settings[SETTING_TUNING], 9u) << "the defaults, as with no file";
  EXPECT_EQ(g_settings[500], 0u);
  EXPECT_EQ(save_settings_file(), 0);

  g_load_settings_hook = [] { return ++loads, 1; };
  g_save_settings_hook = [] { return ++saves, 1; };
  // 3 is in range but is not the default 9, so finding it after the load shows that no reset took
  // place.
  g_settings[SETTING_TUNING] = 3;
  EXPECT_EQ(load_settings_file(), 1);
  EXPECT_EQ(g_settings[SETTING_TUNING], 3u) << "what the words hold is the hook's business";
  EXPECT_EQ(save_settings_file(), 1);
  // Moving the game clock saves the new offsets.
  adjust_clock(1700000000u, 1700000100u);
  EXPECT_EQ(loads, 1);
  // One save came from the direct call and one from adjust_clock.
  EXPECT_EQ(saves, 2);
  g_load_settings_hook = saved_load;
  g_save_settings_hook = saved_save;
  g_clock_ahead = g_clock_behind = 0;
  reset_settings();
}
