#pragma once
// The user options: one array of 1,024 words, which is also exactly what the
// settings file stores.

#include <cstdint>

class ByteInput;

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

// Takes words 0..26 from a settings file being read, little-endian; the
// words a short file does not hold in full keep their values. Then clamps
// the trainer and the choice words, so that a damaged file cannot steer a
// screen outside its choices.
void read_settings_words(ByteInput& in);

// The settings file is one of the player's files, which the game keeps; the
// clock and the shell read and write it through these hooks, which the game
// installs at start-up. Each answers 1 when the file was read or written.
extern int32_t (*g_load_settings_hook)();
extern int32_t (*g_save_settings_hook)();
// Through the hooks. With no load hook the words are reset and clamped, as
// when there is no file (0); with no save hook nothing is written (0).
int32_t load_settings_file();
int32_t save_settings_file();

inline uint32_t setting_dvorak() { return g_settings[SETTING_DVORAK]; }
inline uint32_t setting_kana_input() { return g_settings[SETTING_KANA_INPUT]; }
inline uint32_t setting_all_apostrophes() { return g_settings[SETTING_ALL_APOSTROPHES]; }
inline uint32_t setting_left_keys() { return g_settings[SETTING_LEFT_KEYS]; }
inline uint32_t setting_right_keys() { return g_settings[SETTING_RIGHT_KEYS]; }
