#pragma once
// Japanese text is EUC-JP: one ASCII byte below 0x80, or two bytes with the
// high bit set (hiragana lead 0xA4, katakana 0xA5, marks 0xA1). Typed romaji
// becomes katakana for judging and display, and katakana turn back into
// romaji for hints. Every conversion writes into a buffer of a given capacity
// (terminating zero included) and never past it.

#include <cstddef>
#include <cstdint>

inline constexpr int ROMAJI_KANA_PAIRS = 233;
inline constexpr int DOUBLED_CONSONANT_PAIRS = 53;
inline constexpr int ROMAJI_MAX_CHARS = 5;      // longest romaji of a pair
inline constexpr int PAIR_KANA_MAX_BYTES = 6;   // longest katakana of a pair

inline constexpr uint8_t EUC_HIRAGANA_LEAD = 0xA4;
inline constexpr uint8_t EUC_KATAKANA_LEAD = 0xA5;
inline constexpr uint8_t EUC_MARK_LEAD = 0xA1;

// The romaji and katakana pairs in parallel, in a fixed order that decides
// ties: of two matches of the same length the earlier pair wins.
struct RomajiKanaTable {
  const char* romaji[ROMAJI_KANA_PAIRS];
  const char* kana[ROMAJI_KANA_PAIRS];
};
extern const RomajiKanaTable g_romaji_kana_table;

// Converts the longest convertible start of `romaji` to katakana; returns the
// number of input characters converted (apostrophes after a syllable are
// skipped and not counted). A doubled consonant (kk, ss, tt, pp, cc, tc)
// gives a small tsu. Conversion stops at the first text that matches no pair,
// or when the next katakana would not fit `out`. When `rest` is given it
// receives where the unconverted input starts (skipped apostrophes count as
// converted), which the count cannot tell once an apostrophe was skipped.
int32_t romaji_to_kana(const char* romaji, char* out, size_t capacity, const char** rest = nullptr);
// As romaji_to_kana; when exactly the last input character is left over and
// it is "n", the katakana n is appended and the whole length returned.
int32_t romaji_to_kana_final_n(const char* romaji, char* out, size_t capacity, const char** rest = nullptr);
// Katakana to romaji; 1 when the whole text converted, 0 when a character
// matched no pair or `out` was too small (the romaji so far stays in `out`).
int32_t kana_to_romaji(const char* kana, char* out, size_t capacity);

// In place, every hiragana becomes its katakana (or the reverse); ASCII bytes
// and other two-byte characters stay as they are.
void hiragana_to_katakana(char* text);
void katakana_to_hiragana(char* text);

// 1..53: the position in the doubled-consonant list of the first two
// characters of `text`; 0 when they are no doubled pair.
int32_t doubled_consonant_index(const char* text);

// The katakana or mark of a key on the JIS kana layout, as a character code
// (first byte low); 0 for keys that type nothing and keys above 127.
uint32_t kana_for_key(uint32_t key, bool shifted);

// The number of characters of an EUC-JP text (a two-byte character counts
// once; a lead byte directly before the terminating zero counts as one).
uint32_t euc_char_count(const char* text);
// A two-byte character as one code, first byte low: the key of the glyph
// tables.
inline uint16_t euc_code(const char* p) {
  return static_cast<uint16_t>(static_cast<uint8_t>(p[0]) | (static_cast<uint8_t>(p[1]) << 8));
}
// Writes a code back as its two bytes and a terminating zero (3 bytes).
inline void euc_put(char* out, uint16_t code) {
  out[0] = static_cast<char>(code & 0xFF);
  out[1] = static_cast<char>(code >> 8);
  out[2] = '\0';
}
// The code of the katakana whose second byte is b.
inline uint16_t katakana_code(uint8_t b) { return static_cast<uint16_t>(EUC_KATAKANA_LEAD | (b << 8)); }
inline bool is_katakana_lead(uint8_t byte) { return byte == EUC_KATAKANA_LEAD; }
inline bool is_euc_lead(uint8_t byte) { return byte >= 0x80; }
