#include "platform/settings.h"

#include <algorithm>

#include "platform/byte_stream.h"

uint32_t g_settings[SETTINGS_WORDS];

namespace {
constexpr uint32_t TUNING_DEFAULTS[SETTING_TUNING_COUNT] = {9, 6, 4, 10, 6, 4, 10, 6, 1};
// Words that hold one of two choices, 0 being the default of each.
constexpr int TWO_CHOICE_WORDS[] = {SETTING_DVORAK,         SETTING_KANA_INPUT,        SETTING_ALL_APOSTROPHES,
                                    SETTING_LEFT_KEYS,      SETTING_RIGHT_KEYS,        SETTING_BLOCK_TESTED_KANA,
                                    SETTING_FOCUS_NEXT_CAVE};
}  // namespace

uint32_t tuning_default(int index) { return TUNING_DEFAULTS[index]; }

void read_settings_words(ByteInput& in) {
  // Only the words that mean something are taken back. Words a short file
  // does not hold in full, or that a failed read cut off, keep their
  // values; the clamps mend the rest.
  const uint32_t words = std::min<uint32_t>(in.word_count(), SETTINGS_WORDS_READ_BACK);
  for (uint32_t i = 0; i < words; ++i) {
    const uint32_t value = in.read_u32();
    if (in.at_end()) break;
    g_settings[i] = value;
  }
  clamp_trainer_settings();
  clamp_choice_settings();
}

int32_t (*g_load_settings_hook)() = nullptr;
int32_t (*g_save_settings_hook)() = nullptr;

int32_t load_settings_file() {
  if (g_load_settings_hook != nullptr) return g_load_settings_hook();
  reset_settings();
  clamp_trainer_settings();
  return 0;
}

int32_t save_settings_file() { return g_save_settings_hook != nullptr ? g_save_settings_hook() : 0; }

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
