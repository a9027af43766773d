/*
 * Decodes the font entries into the two glyph pointer tables and g_font_set. load_fonts_from reads
 * the 48x48 glyphs, the 16x16 glyphs, the fixed ASCII font and the proportional one in turn, and
 * the 16x16 table must be filled before build_outlined, which takes its katakana from there. The
 * tables point into vectors that the next load refills, so a glyph pointer must not be kept across
 * loads. A failing entry ends the load with false and leaves what was built before it in place.
 */
#include "platform/font.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/archive.h"
#include "platform/byte_stream.h"
#include "platform/ui_graphics.h"
#include "platform/video.h"

const Glyph16Record* g_glyph16[GLYPH_TABLE_SIZE];
const Glyph48Record* g_glyph48[GLYPH_TABLE_SIZE];
FontSet g_font_set;

namespace {

constexpr uint32_t WHITE = 0xFFFFFFFFu;
constexpr uint32_t GREY = 0xFF7F7F7Fu;
constexpr uint32_t BLACK = 0xFF000000u;

// The records the pointer tables point into; refilled by every load.
std::vector<Glyph16Record> g_records16;
std::vector<Glyph48Record> g_records48;

void report(uint32_t entry, const char* what) {
  std::fprintf(stderr, "%s: font entry %u %s; the game cannot draw text without it.\n", UI_ARCHIVE_FILE,
               entry, what);
}

// Reads whole records {code, WORDS big-endian words} until the entry ends
// or MAX_GLYPH_RECORDS were read; a cut-off last record is left out. Points
// the table at them, the last record of a code winning.
template <typename Record, uint32_t WORDS>
uint32_t read_glyph_records(MemoryReader& reader, std::vector<Record>& records,
                            const Record* (&table)[GLYPH_TABLE_SIZE]) {
  // The packed size in the entry: 34 bytes for 8 words, 290 for 72. The struct is padded after its
  // code, so records are read field by field and not as a block.
  constexpr uint32_t RECORD_BYTES = 2 + 4 * WORDS;
  // The old pointers are cleared before the records they point at go away.
  std::fill(std::begin(table), std::end(table), nullptr);
  records.clear();
  const uint32_t count = std::min(reader.remaining() / RECORD_BYTES, MAX_GLYPH_RECORDS);
  records.resize(count);
  uint8_t bytes[4 * WORDS];
  for (Record& record : records) {
    record.code = reader.read_u16();
    reader.read_bytes(bytes, sizeof bytes);
    for (uint32_t w = 0; w < WORDS; ++w)
      record.bits[w] = static_cast<uint32_t>(bytes[4 * w]) << 24 | static_cast<uint32_t>(bytes[4 * w + 1]) << 16 |
                       static_cast<uint32_t>(bytes[4 * w + 2]) << 8 | bytes[4 * w + 3];
  }
  // Addresses are taken only now that the vector has its final size. A code has 16 bits, so it
  // cannot index past the 65,536 entries.
  for (const Record& record : records) table[record.code] = &record;
  return count;
}

// Row r (0..15) of a fixed ASCII character, bit 15 the leftmost pixel.
uint32_t fixed_row(const uint32_t* words, int32_t c, int32_t r) {
  // Two rows share a word, the even row in the low half. Row 5 of 'A' (65) is the high half of
  // word 8 * 65 + 2 = 522.
  const uint32_t word = words[8 * c + r / 2];
  return (r % 2 == 0 ? word : word >> 16) & 0xFFFFu;
}

uint32_t glyph16_row(const Glyph16Record& glyph, int32_t r) {
  // Here the even row is the high half, the reverse of the fixed ASCII font: row 5 is the low half
  // of bits[2].
  const uint32_t word = glyph.bits[r / 2];
  return (r % 2 == 0 ? word >> 16 : word) & 0xFFFFu;
}

// A 16-pixel row into the middle of a 32x32 bitmap: columns 8..23.
void place_row(uint32_t (&bitmap)[32], int32_t r, uint32_t row16) { bitmap[8 + r] = row16 << 8; }

void build_outlined(FontSet& fonts) {
  for (auto& bitmap : fonts.outlined) std::fill(std::begin(bitmap), std::end(bitmap), 0u);
  for (int32_t c = 0; c < 128; ++c)
    for (int32_t r = 0; r < 16; ++r) place_row(fonts.outlined[c], r, fixed_row(fonts.ascii_words, c, r));
  // A character the font lacks keeps the blank bitmap cleared above.
  const auto from_glyph16 = [&](int32_t index, uint16_t code) {
    if (const Glyph16Record* glyph = g_glyph16[code])
      for (int32_t r = 0; r < 16; ++r) place_row(fonts.outlined[index], r, glyph16_row(*glyph, r));
  };
  from_glyph16(OUTLINED_LONG_VOWEL, glyph_code(0xA1, 0xBC));
  // The second byte is itself the bitmap index. The counter is wider than a byte so that it can
  // pass 0xFF and end the loop.
  for (int32_t second = OUTLINED_KATAKANA_FIRST; second <= 0xFF; ++second)
    from_glyph16(second, glyph_code(0xA5, static_cast<uint8_t>(second)));

  for (int32_t i = 0; i < 256; ++i) {
    const uint32_t* b = fonts.outlined[i];
    for (int32_t r = 0; r < 32; ++r) {
      // Glyph pixels lie in columns 8..23, so the shifts reach at most 7 and 24 and lose nothing
      // at the word's ends.
      uint32_t grown = b[r] | b[r] << 1 | b[r] >> 1;
      if (r > 0) grown |= b[r - 1];
      if (r < 31) grown |= b[r + 1];
      fonts.outline[i][r] = grown;
    }
  }
}

// Gives image a new w x h surface with alpha, fills it pixel by pixel and
// converts it to the canvas format.
template <typename PixelOf>
void make_glyph_image(Image& image, int32_t w, int32_t h, PixelOf pixel_of) {
  // Freed first, so that a character of width 0 ends up with an empty image and not with the one
  // from an earlier load.
  image.free();
  if (w <= 0 || !image.allocate(w, h, true)) return;
  uint32_t* pixels = image.pixels();
  // Rows are stepped by the surface's own row length, which may be larger than w.
  const int32_t stride = image.row_length();
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) pixels[y * stride + x] = pixel_of(x, y);
  convert_for_display(image, false);
}

void build_ascii_images(FontSet& fonts) {
  for (int32_t c = 0; c < 128; ++c) {
    make_glyph_image(fonts.ascii16[c], 16, 16, [&](int32_t x, int32_t y) {
      return (fixed_row(fonts.ascii_words, c, y) >> (15 - x)) & 1 ? WHITE : BLACK;
    });
    make_glyph_image(fonts.ascii8[c], 8, 16, [&](int32_t x, int32_t y) {
      // Pixel 0 takes bits 15 and 14, pixel 7 takes bits 1 and 0.
      const uint32_t pair = (fixed_row(fonts.ascii_words, c, y) >> (14 - 2 * x)) & 3;
      return pair == 3 ? WHITE : pair != 0 ? GREY : BLACK;
    });
  }
}

void build_proportional(FontSet& fonts, const uint32_t* words) {
  // Reset here so that a second load does not inherit the extremes of the first.
  fonts.widest = 16;
  fonts.narrowest = 16;
  for (int32_t c = 0; c < 128; ++c) {
    // Each character has 17 words: its width, then 16 rows with the leftmost pixel in bit 31. 'A'
    // starts at word 17 * 65 = 1105.
    const uint32_t* record = words + 17 * c;
    // A damaged width would shift pixels out of the 32-bit rows.
    const int32_t w = static_cast<int32_t>(std::min<uint32_t>(record[0], MAX_PROPORTIONAL_WIDTH));
    fonts.width[c] = w;
    fonts.widest = std::max(fonts.widest, w);
    // Characters without a picture do not count, or they would pull the minimum down to 0.
    if (w > 0) fonts.narrowest = std::min(fonts.narrowest, w);
    make_glyph_image(fonts.proportional[c], w, 16, [&](int32_t x, int32_t y) {
      return (record[1 + y] >> (31 - x)) & 1 ? WHITE : BLACK;
    });
  }
}

}  // namespace

bool glyph16_pixel(const Glyph16Record& glyph, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= 16 || y >= 16) return false;
  const uint32_t bit = static_cast<uint32_t>(y * 16 + x);
  return (glyph.bits[bit / 32] >> (31 - bit % 32)) & 1;
}

bool glyph48_pixel(const Glyph48Record& glyph, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= 48 || y >= 48) return false;
  // Rows are packed without padding, one and a half words each. Pixel (5, 1) is bit 53: word 1,
  // shifted right by 31 - 21 = 10.
  const uint32_t bit = static_cast<uint32_t>(y * 48 + x);
  return (glyph.bits[bit / 32] >> (31 - bit % 32)) & 1;
}

const Glyph16Record* find_glyph16(const char* text) {
  const auto first = static_cast<uint8_t>(text[0]);
  const auto second = static_cast<uint8_t>(text[1]);
  if (first < 0x80 || second == 0) return nullptr;
  return g_glyph16[glyph_code(first, second)];
}

const Glyph48Record* find_glyph48(const char* text) {
  const auto first = static_cast<uint8_t>(text[0]);
  if (first < 0x80 || text[1] == 0) return nullptr;
  return g_glyph48[glyph_code(first, static_cast<uint8_t>(text[1]))];
}

// Widths, ASCII words and one-bit bitmaps stay; a new load_fonts builds the surfaces again, the
// work image included.
void FontSet::free_images() {
  for (Image& image : proportional) image.free();
  work.free();
  for (Image& image : ascii16) image.free();
  for (Image& image : ascii8) image.free();
}

bool load_fonts_from(const std::function<MemoryReader&(uint32_t entry)>& open_entry) {
  FontSet& fonts = g_font_set;
  if (read_glyph_records<Glyph48Record, 72>(open_entry(3), g_records48, g_glyph48) == 0) {
    report(3, "(48x48 glyphs) is missing or holds no glyph");
    return false;
  }
  if (read_glyph_records<Glyph16Record, 8>(open_entry(2), g_records16, g_glyph16) == 0) {
    report(2, "(16x16 glyphs) is missing or holds no glyph");
    return false;
  }

  // This reader must be used up before open_entry(1) is called, because that call may hand out the
  // same reader again.
  MemoryReader& fixed = open_entry(0);
  if (fixed.remaining() < FIXED_ASCII_WORDS * 4) {
    report(0, "(fixed ASCII font) is missing or too short");
    return false;
  }
  fixed.read_u32s(fonts.ascii_words, FIXED_ASCII_WORDS);
  build_outlined(fonts);
  build_ascii_images(fonts);

  MemoryReader& proportional = open_entry(1);
  if (proportional.remaining() < PROPORTIONAL_WORDS * 4) {
    report(1, "(proportional ASCII font) is missing or too short");
    return false;
  }
  std::vector<uint32_t> words(PROPORTIONAL_WORDS);
  proportional.read_u32s(words.data(), PROPORTIONAL_WORDS);
  build_proportional(fonts, words.data());

  // The work image does not depend on the font data, so a reload keeps the one it has.
  if (fonts.work.empty()) fonts.work.allocate(32, 32, true);
  return true;
}

bool load_fonts() { return load_fonts_from([](uint32_t entry) -> MemoryReader& { return open_ui_entry(entry); }); }
