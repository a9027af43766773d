#include "platform/settings.h"

uint32_t g_settings[SETTINGS_WORDS];

namespace {
constexpr uint32_t TUNING_DEFAULTS[SETTING_TUNING_COUNT] = {9, 6, 4, 10, 6, 4, 10, 6, 1};
// Words that hold one of two choices, 0 being the default of each.
constexpr int TWO_CHOICE_WORDS[] = {SETTING_DVORAK,         SETTING_KANA_INPUT,        SETTING_ALL_APOSTROPHES,
                                    SETTING_LEFT_KEYS,      SETTING_RIGHT_KEYS,        SETTING_BLOCK_TESTED_KANA,
                                    SETTING_FOCUS_NEXT_CAVE};
}  // namespace

uint32_t tuning_default(int index) { return TUNING_DEFAULTS[index]; }

void reset_settings() {
  for (uint32_t& word : g_settings) word = 0;
  g_settings[SETTING_TYPING_RATE] = TYPING_RATE_DEFAULT;
  g_settings[SETTING_RESERVED_1] = 4;
}

void clamp_trainer_settings() {
  for (int i = 0; i < SETTING_TUNING_COUNT; ++i) {
    uint32_t& word = g_settings[SETTING_TUNING + i];
    if (word < 1 || word > 10) word = TUNING_DEFAULTS[i];
  }
}

void clamp_choice_settings() {
  uint32_t& rate = g_settings[SETTING_TYPING_RATE];
  if (rate < 1 || rate > 10) rate = TYPING_RATE_DEFAULT;
  for (int word : TWO_CHOICE_WORDS) {
    if (g_settings[word] > 1) g_settings[word] = 0;
  }
}
