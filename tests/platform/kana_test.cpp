#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/kana.h"

namespace {

// Katakana and marks spelled out as EUC-JP bytes.
const std::string A = "\xA5\xA2", I = "\xA5\xA4", E = "\xA5\xA8";
const std::string KA = "\xA5\xAB", KI = "\xA5\xAD", KO = "\xA5\xB3", SHI = "\xA5\xB7", SE = "\xA5\xBB";
const std::string TA = "\xA5\xBF", CHI = "\xA5\xC1", TSU = "\xA5\xC4", TE = "\xA5\xC6", TO = "\xA5\xC8";
const std::string NA = "\xA5\xCA", NI = "\xA5\xCB", HA = "\xA5\xCF", HO = "\xA5\xDB", MA = "\xA5\xDE";
const std::string JI = "\xA5\xB8", N = "\xA5\xF3", SMALL_TSU = "\xA5\xC3", SMALL_YA = "\xA5\xE3";
const std::string LONG_MARK = "\xA1\xBC";

struct Converted {
  int32_t result;
  std::string text;
};

Converted to_kana(const char* romaji, size_t capacity = 64) {
  char out[64];
  const int32_t n = romaji_to_kana(romaji, out, capacity);
  return {n, out};
}

Converted to_kana_final_n(const char* romaji, size_t capacity = 64) {
  char out[64];
  const int32_t n = romaji_to_kana_final_n(romaji, out, capacity);
  return {n, out};
}

Converted to_romaji(const std::string& kana, size_t capacity = 64) {
  char out[64];
  const int32_t ok = kana_to_romaji(kana.c_str(), out, capacity);
  return {ok, out};
}

}  // namespace

TEST(Kana, table_bytes_are_euc_jp) {
  EXPECT_EQ(std::string(g_romaji_kana_table.kana[17]), A);  // "a"
  EXPECT_STREQ(g_romaji_kana_table.romaji[17], "a");
  EXPECT_EQ(std::string(g_romaji_kana_table.kana[16]), LONG_MARK);  // "-"
  EXPECT_STREQ(g_romaji_kana_table.romaji[0], "xtu");
  EXPECT_STREQ(g_romaji_kana_table.romaji[ROMAJI_KANA_PAIRS - 1], "n'");
  EXPECT_EQ(std::string(g_romaji_kana_table.kana[ROMAJI_KANA_PAIRS - 1]), N);
}

TEST(Kana, romaji_to_kana_cases) {
  struct Case {
    const char* romaji;
    int32_t count;
    std::string kana;
  };
  const Case cases[] = {
      {"kitte", 5, KI + SMALL_TSU + TE},
      {"matcha", 6, MA + SMALL_TSU + CHI + SMALL_YA},  // tc is a doubled pair
      {"kon'nichiha", 11, KO + N + NI + CHI + HA},     // n' is a pair of two characters
      {"konnichiha", 10, KO + N + I + CHI + HA},       // the longest match takes nn first
      {"kanji", 2, KA},                                // nj matches nothing: the conversion stops
      {"kannji", 6, KA + N + JI},
      {"hon", 2, HO},
      {"sen'en", 5, SE + N + E},
      {"x", 0, ""},
      {"", 0, ""},
      {"shi", 3, SHI},
      {"tsu", 3, TSU},
      {"ka'ta", 4, KA + TA},  // an apostrophe after a syllable is skipped, not counted
      {"'a", 0, ""},
      {"ttchi", 5, SMALL_TSU + SMALL_TSU + CHI},
      {"a-", 2, A + LONG_MARK},
  };
  for (const Case& c : cases) {
    const Converted got = to_kana(c.romaji);
    EXPECT_EQ(got.result, c.count) << c.romaji;
    EXPECT_EQ(got.text, c.kana) << c.romaji;
  }
}

TEST(Kana, final_n_completes_a_trailing_n_only) {
  struct Case {
    const char* romaji;
    int32_t count;
    std::string kana;
  };
  const Case cases[] = {
      {"hon", 3, HO + N},
      {"sen'en", 6, SE + N + E + N},
      {"n", 1, N},
      {"kanji", 2, KA},      // more than the n is left over
      {"tanaka", 6, TA + NA + KA},
      {"xn", 0, ""},         // the x is left over too
  };
  for (const Case& c : cases) {
    const Converted got = to_kana_final_n(c.romaji);
    EXPECT_EQ(got.result, c.count) << c.romaji;
    EXPECT_EQ(got.text, c.kana) << c.romaji;
  }
}

TEST(Kana, the_rest_is_where_conversion_stopped) {
  struct Case {
    const char* romaji;
    bool final_n;
    const char* rest;
  };
  const Case cases[] = {
      {"kax", false, "x"},
      {"ka'ki", false, ""},   // a skipped apostrophe counts as converted
      {"ka'x", false, "x"},
      {"kanji", false, "nji"},
      {"hon", false, "n"},
      {"hon", true, ""},      // the lone final n became the kana n
      {"honx", true, "nx"},
      {"qqq", false, "qqq"},
  };
  for (const Case& c : cases) {
    char out[64];
    const char* rest = nullptr;
    if (c.final_n) {
      romaji_to_kana_final_n(c.romaji, out, sizeof out, &rest);
    } else {
      romaji_to_kana(c.romaji, out, sizeof out, &rest);
    }
    ASSERT_NE(rest, nullptr) << c.romaji;
    EXPECT_STREQ(rest, c.rest) << c.romaji;
  }
  const char* rest = nullptr;
  char out[8];
  romaji_to_kana(nullptr, out, sizeof out, &rest);
  EXPECT_STREQ(rest, "");
}

TEST(Kana, kana_to_romaji_cases) {
  struct Case {
    std::string kana;
    int32_t ok;
    const char* romaji;
  };
  const Case cases[] = {
      {KI + SMALL_YA + SMALL_TSU + TO, 1, "kyatto"},
      {KO + N + NI + CHI + HA, 1, "konnnitiha"},
      {KA + TA + KA + NA, 1, "katakana"},
      {SMALL_TSU, 1, "xtu"},
      {SMALL_TSU + CHI, 1, "tti"},
      {SHI + SMALL_YA, 1, "sha"},
      {KA + "'" + TA, 1, "kata"},
      {"", 1, ""},
      {KA + "\xA4\xAB" + TA, 0, "ka"},  // a hiragana stops it; the romaji so far stays
      {KA + "x", 0, "ka"},
  };
  for (const Case& c : cases) {
    const Converted got = to_romaji(c.kana);
    EXPECT_EQ(got.result, c.ok) << c.romaji;
    EXPECT_EQ(got.text, c.romaji);
  }
}

TEST(Kana, every_pair_and_every_two_pairs_round_trip) {
  char romaji[32];
  char kana[32];
  for (int i = 0; i < ROMAJI_KANA_PAIRS; ++i) {
    const char* own = g_romaji_kana_table.kana[i];
    // The pair's own romaji spells its katakana in full.
    ASSERT_EQ(romaji_to_kana(g_romaji_kana_table.romaji[i], kana, sizeof kana),
              static_cast<int32_t>(std::strlen(g_romaji_kana_table.romaji[i])))
        << g_romaji_kana_table.romaji[i];
    ASSERT_STREQ(kana, own) << g_romaji_kana_table.romaji[i];
    for (int j = 0; j < ROMAJI_KANA_PAIRS; ++j) {
      const std::string text = std::string(own) + g_romaji_kana_table.kana[j];
      ASSERT_EQ(kana_to_romaji(text.c_str(), romaji, sizeof romaji), 1) << i << " " << j;
      const int32_t count = romaji_to_kana(romaji, kana, sizeof kana);
      ASSERT_EQ(count, static_cast<int32_t>(std::strlen(romaji))) << romaji;
      ASSERT_EQ(text, kana) << romaji;
    }
  }
}

TEST(Kana, conversions_never_write_past_the_capacity) {
  // "kakaka" needs 7 bytes; each capacity keeps whole characters only.
  struct Case {
    size_t capacity;
    int32_t count;
    std::string kana;
  };
  const Case cases[] = {{0, 0, "unchanged"}, {1, 0, ""}, {2, 0, ""}, {3, 2, KA}, {6, 4, KA + KA},
                        {7, 6, KA + KA + KA}};
  for (const Case& c : cases) {
    char out[16];
    std::memset(out, 0x7E, sizeof out);
    std::strcpy(out, "unchanged");
    const int32_t n = romaji_to_kana("kakaka", out, c.capacity);
    EXPECT_EQ(n, c.count) << c.capacity;
    EXPECT_EQ(std::string(out), c.kana) << c.capacity;
    if (c.capacity > 0) {
      EXPECT_LE(std::strlen(out) + 1, c.capacity) << c.capacity;
    }
  }
  // Room for the syllables but not the final n: the n is not added.
  EXPECT_EQ(to_kana_final_n("hon", 3).result, 2);
  EXPECT_EQ(to_kana_final_n("hon", 3).text, HO);
  // A doubled consonant needs room too.
  EXPECT_EQ(to_kana("kka", 3).text, SMALL_TSU);
  // Romaji that does not fit is a failed conversion.
  const Converted cut = to_romaji(KA + TA + KA + NA, 5);
  EXPECT_EQ(cut.result, 0);
  EXPECT_EQ(cut.text, "kata");
  EXPECT_EQ(to_romaji(KA + TA + KA + NA, 9).result, 1);
}

TEST(Kana, hiragana_and_katakana_swap_in_place) {
  char text[] = "\xA4\xAB\xA5\xAB\xA1\xBC\xA4\xA2";  // か カ ー あ
  hiragana_to_katakana(text);
  EXPECT_STREQ(text, "\xA5\xAB\xA5\xAB\xA1\xBC\xA5\xA2");
  katakana_to_hiragana(text);
  EXPECT_STREQ(text, "\xA4\xAB\xA4\xAB\xA1\xBC\xA4\xA2");
}

TEST(Kana, kana_swap_keeps_mixed_text_aligned) {
  // After the odd ASCII byte, the pair "\xA5\xA4" is イ followed by a lead
  // byte: read two bytes at a time from the start, its 0xA4 would be taken
  // for a hiragana lead.
  char text[] = "a\xA5\xA4\xA4\xA2z";
  hiragana_to_katakana(text);
  EXPECT_STREQ(text, "a\xA5\xA4\xA5\xA2z");
  char cut[] = "\xA4\xA2\xA4";  // a lead byte with nothing after it stays
  hiragana_to_katakana(cut);
  EXPECT_STREQ(cut, "\xA5\xA2\xA4");
}

TEST(Kana, doubled_consonant_positions) {
  struct Case {
    const char* text;
    int32_t index;
  };
  const Case cases[] = {{"kka", 1}, {"ss", 6}, {"tt", 11}, {"pp", 16}, {"cchi", 21}, {"tchi", 53},
                        {"k", 0},   {"", 0},   {"nn", 0},  {"ka", 0},  {"tc", 53}};
  for (const Case& c : cases) EXPECT_EQ(doubled_consonant_index(c.text), c.index) << c.text;
}

TEST(Kana, kana_keys_of_the_jis_layout) {
  struct Case {
    uint32_t key;
    bool shifted;
    uint32_t code;
  };
  const Case cases[] = {
      {'3', false, 0xA2A5}, {'3', true, 0xA1A5},   // ア, ァ
      {'z', false, 0xC4A5}, {'z', true, 0xC3A5},   // ツ, ッ
      {'[', false, 0xABA1}, {'[', true, 0xD6A1},   // ゛, 「
      {'-', false, 0xDBA5}, {'-', true, 0xBCA1},   // ホ, ー
      {'q', true, 0xBFA5},                         // タ either way
      {'`', false, 0xEDA5}, {'y', false, 0xF3A5},  // ロ, ン
      {' ', false, 0},      {'A', false, 0},       {200, false, 0}, {0xFFFFFFFFu, true, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(kana_for_key(c.key, c.shifted), c.code) << c.key << " " << c.shifted;
  int plain = 0, shifted = 0;
  for (uint32_t key = 0; key < 128; ++key) {
    plain += kana_for_key(key, false) != 0;
    shifted += kana_for_key(key, true) != 0;
  }
  EXPECT_EQ(plain, 47);
  EXPECT_EQ(shifted, 47);
}

TEST(Kana, euc_character_helpers) {
  EXPECT_EQ(euc_char_count(""), 0u);
  EXPECT_EQ(euc_char_count("abc"), 3u);
  EXPECT_EQ(euc_char_count("a\xA5\xA2" "b\xA1\xBC"), 4u);
  EXPECT_EQ(euc_char_count("a\xA5"), 2u);  // a cut character still counts, and nothing past the end is read
  EXPECT_EQ(euc_code("\xA5\xA2"), 0xA2A5);
  char out[3] = {1, 1, 1};
  euc_put(out, 0xBCA1);
  EXPECT_STREQ(out, "\xA1\xBC");
  EXPECT_EQ(katakana_code(0xA2), 0xA2A5);
  EXPECT_TRUE(is_katakana_lead(0xA5));
  EXPECT_FALSE(is_katakana_lead(0xA4));
}
