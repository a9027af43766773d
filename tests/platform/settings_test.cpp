#include <gtest/gtest.h>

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
  const Case cases[] = {{0, 9}, {1, 1}, {10, 10}, {11, 9}, {0xffffffffu, 9}, {5, 5}};
  for (const Case& c : cases) {
    reset_settings();
    g_settings[SETTING_TUNING] = c.value;
    clamp_trainer_settings();
    EXPECT_EQ(g_settings[SETTING_TUNING], c.expected) << c.value;
  }
}
