#pragma once
// The user options: one array of 1,024 words, which is also exactly what the
// settings file stores.

#include <cstdint>

inline constexpr int SETTINGS_WORDS = 1024;
inline constexpr uint32_t TYPING_RATE_DEFAULT = 4;

inline constexpr int SETTING_TYPING_RATE = 0;
inline constexpr int SETTING_RESERVED_1 = 1;
inline constexpr int SETTING_NO_ALPHA = 3;
inline constexpr int SETTING_DVORAK = 6;
inline constexpr int SETTING_STORY_FLAG_8 = 8;
inline constexpr int SETTING_TUNING = 10;  // words 10..18
inline constexpr int SETTING_TUNING_COUNT = 9;
inline constexpr int SETTING_KANA_INPUT = 19;
inline constexpr int SETTING_CLOCK_AHEAD = 20;
inline constexpr int SETTING_CLOCK_BEHIND = 21;
inline constexpr int SETTING_ALL_APOSTROPHES = 22;
inline constexpr int SETTING_LEFT_KEYS = 23;
inline constexpr int SETTING_RIGHT_KEYS = 24;
inline constexpr int SETTING_BLOCK_TESTED_KANA = 25;
inline constexpr int SETTING_FOCUS_NEXT_CAVE = 26;
// Words 0..26 are read back from the settings file; the rest are only written.
inline constexpr int SETTINGS_WORDS_READ_BACK = 27;

extern uint32_t g_settings[SETTINGS_WORDS];

// Every word 0, then the typing rate and word 1 set to 4.
void reset_settings();
// A tuning word outside 1..10 takes that word's default.
void clamp_trainer_settings();
// The other words that screens and tables use as choices: the typing rate
// outside 1..10 takes its default 4, and a two-choice word (Dvorak, kana
// input, apostrophes, the key sets, the two trainer answers) other than 0 or
// 1 takes 0. Run on what a settings file gave, so that a damaged file cannot
// steer a screen outside its choices.
void clamp_choice_settings();

uint32_t tuning_default(int index);  // index 0..8 for words 10..18

inline uint32_t setting_dvorak() { return g_settings[SETTING_DVORAK]; }
inline uint32_t setting_kana_input() { return g_settings[SETTING_KANA_INPUT]; }
inline uint32_t setting_all_apostrophes() { return g_settings[SETTING_ALL_APOSTROPHES]; }
inline uint32_t setting_left_keys() { return g_settings[SETTING_LEFT_KEYS]; }
inline uint32_t setting_right_keys() { return g_settings[SETTING_RIGHT_KEYS]; }
