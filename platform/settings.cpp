#include "platform/settings.h"

uint32_t g_settings[SETTINGS_WORDS];

namespace {
constexpr uint32_t TUNING_DEFAULTS[SETTING_TUNING_COUNT] = {9, 6, 4, 10, 6, 4, 10, 6, 1};
}

uint32_t tuning_default(int index) { return TUNING_DEFAULTS[index]; }

void reset_settings() {
  for (uint32_t& word : g_settings) word = 0;
  g_settings[SETTING_TYPING_RATE] = 4;
  g_settings[SETTING_RESERVED_1] = 4;
}

void clamp_trainer_settings() {
  for (int i = 0; i < SETTING_TUNING_COUNT; ++i) {
    uint32_t& word = g_settings[SETTING_TUNING + i];
    if (word < 1 || word > 10) word = TUNING_DEFAULTS[i];
  }
}
