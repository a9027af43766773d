// Any bytes as the settings file a player may have edited or damaged: the
// words it holds in full are taken back, those past its end keep their
// values, nothing past the words read back is touched, and every word a
// screen or the trainer reads as a choice ends within its choices.

#include <cstdint>
#include <cstdio>

#include "fuzz_support.h"
#include "platform/byte_stream.h"
#include "platform/settings.h"

namespace {

constexpr int TWO_CHOICE_WORDS[] = {SETTING_DVORAK,         SETTING_KANA_INPUT,        SETTING_ALL_APOSTROPHES,
                                    SETTING_LEFT_KEYS,      SETTING_RIGHT_KEYS,        SETTING_BLOCK_TESTED_KANA,
                                    SETTING_FOCUS_NEXT_CAVE};

bool is_tuning_word(int i) { return i >= SETTING_TUNING && i < SETTING_TUNING + SETTING_TUNING_COUNT; }

bool is_two_choice_word(int i) {
  for (int w : TWO_CHOICE_WORDS)
    if (w == i) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* const path = "fuzz-settings.qvs";
  std::FILE* f = std::fopen(path, "wb");
  FUZZ_CHECK(f != nullptr);
  FUZZ_CHECK(size == 0 || std::fwrite(data, 1, size, f) == size);
  FUZZ_CHECK(std::fclose(f) == 0);

  // The defaults, as the game sets them before it reads the file.
  reset_settings();
  clamp_trainer_settings();
  uint32_t before[SETTINGS_WORDS];
  for (int i = 0; i < SETTINGS_WORDS; ++i) before[i] = g_settings[i];

  ByteReader reader;
  FUZZ_CHECK(reader.open(path));
  read_settings_words(reader);
  reader.close();

  const size_t whole_words = size / 4;
  for (int i = 0; i < SETTINGS_WORDS; ++i) {
    const uint32_t word = g_settings[i];
    if (i >= SETTINGS_WORDS_READ_BACK) {
      FUZZ_CHECK(word == before[i]);
      continue;
    }
    const bool in_file = static_cast<size_t>(i) < whole_words;
    const uint32_t stored = in_file ? load_u32_le(data + 4 * i) : before[i];
    if (is_tuning_word(i)) {
      FUZZ_CHECK(word == (stored >= 1 && stored <= 10 ? stored : tuning_default(i - SETTING_TUNING)));
    } else if (i == SETTING_TYPING_RATE) {
      FUZZ_CHECK(word == (stored >= 1 && stored <= 10 ? stored : TYPING_RATE_DEFAULT));
    } else if (is_two_choice_word(i)) {
      FUZZ_CHECK(word == (stored <= 1 ? stored : 0));
    } else {
      FUZZ_CHECK(word == stored);
    }
  }
  return 0;
}
