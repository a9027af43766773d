#pragma once
// The glyph fonts of the interface archive: the 16x16 and 48x48 two-byte
// glyph tables keyed by a character's EUC-JP bytes, and the FontSet with the
// fixed, half-width and proportional ASCII images and the outlined 32x32
// bitmaps built from them at start-up.

#include <cstdint>
#include <functional>

#include "platform/image.h"

class MemoryReader;

// A character code: the two bytes of an EUC-JP character read as a
// little-endian number, first byte low.
inline uint16_t glyph_code(uint8_t first, uint8_t second) {
  return static_cast<uint16_t>(first | (second << 8));
}

// A 16x16 glyph: 256 bits, row by row, each row 16 bits, most significant
// bit first (row 0 is the top half of bits[0]).
struct Glyph16Record {
  uint16_t code;
  uint32_t bits[8];
};

// A 48x48 glyph: 2,304 bits, 48 per row, most significant bit first.
struct Glyph48Record {
  uint16_t code;
  uint32_t bits[72];
};

inline constexpr uint32_t GLYPH_TABLE_SIZE = 65536;
inline constexpr uint32_t MAX_GLYPH_RECORDS = 8192;
inline constexpr int32_t MAX_PROPORTIONAL_WIDTH = 32;

// Null for characters the font lacks.
extern const Glyph16Record* g_glyph16[GLYPH_TABLE_SIZE];
extern const Glyph48Record* g_glyph48[GLYPH_TABLE_SIZE];

// True when bits (row, column) of a glyph is set.
bool glyph16_pixel(const Glyph16Record& glyph, int32_t x, int32_t y);
bool glyph48_pixel(const Glyph48Record& glyph, int32_t x, int32_t y);

// The glyph of the two-byte character at text, or null when text[0] is
// below 0x80, text[1] is the end of the text, or the font lacks it.
const Glyph16Record* find_glyph16(const char* text);
const Glyph48Record* find_glyph48(const char* text);

// Indexes of the outlined bitmaps beyond the ASCII ones.
inline constexpr int32_t OUTLINED_LONG_VOWEL = 128;  // ー
inline constexpr uint8_t OUTLINED_KATAKANA_FIRST = 0x81;

class FontSet {
 public:
  FontSet() = default;
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The proportional font's largest width and smallest non-zero width.
  int32_t widest = 16;
  int32_t narrowest = 16;
  int32_t width[128] = {};
  // width x 16, white on opaque black, in the canvas format; empty for
  // width 0.
  Image proportional[128];
  // 32x32 with alpha, where draw_outlined_text composes each cell.
  Image work;
  // 16x16 white on opaque black, in the canvas format.
  Image ascii16[128];
  // 8x16: each pair of columns of the 16x16 glyph becomes one pixel, white
  // for two set bits, grey 0xFF7F7F7F for one, opaque black for none.
  Image ascii8[128];
  // The fixed ASCII font as read: 8 words per character.
  uint32_t ascii_words[1024] = {};
  // 32x32 one-bit bitmaps, bit 31 the leftmost pixel: 0..127 the fixed
  // ASCII font, 128 ー, 129..255 the katakana A5 81..A5 FF by second byte;
  // each 16x16 glyph in rows and columns 8..23.
  uint32_t outlined[256][32] = {};
  // Each bitmap dilated to its four neighbours.
  uint32_t outline[256][32] = {};

  // Safe lookups for any byte: a byte of 0x80 or more (no ASCII glyph)
  // answers the space, so a stray byte draws a blank and never reads past
  // the 128 entries.
  Image& fixed_image(uint8_t byte) { return ascii16[byte < 0x80 ? byte : ' ']; }
  Image& half_width_image(uint8_t byte) { return ascii8[byte < 0x80 ? byte : ' ']; }
  Image& proportional_image(uint8_t byte) { return proportional[byte < 0x80 ? byte : ' ']; }
  int32_t proportional_width(uint8_t byte) const { return width[byte < 0x80 ? byte : ' ']; }

  // Frees every image's surface.
  void free_images();
};

extern FontSet g_font_set;

// Builds the glyph tables and g_font_set from the interface archive's font
// entries, read in the order 3, 2, 0, 1. False, with one line on standard
// error, when an entry is missing or too short to be a font: the game
// cannot draw text without them.
bool load_fonts();

// The same from any source of entries: open_entry(i) answers a reader over
// entry i, valid until the next call.
bool load_fonts_from(const std::function<MemoryReader&(uint32_t entry)>& open_entry);

// Sizes of the ASCII entries.
inline constexpr uint32_t FIXED_ASCII_WORDS = 1024;
inline constexpr uint32_t PROPORTIONAL_WORDS = 128 * 17;
