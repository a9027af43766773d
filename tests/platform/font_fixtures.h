#pragma once
// Small font entries written byte by byte in the archive's font formats, and
// a software canvas to draw text on.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/byte_stream.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/settings.h"
#include "platform/video.h"

namespace font_fixtures {

inline void put_u32_le(std::vector<uint8_t>& out, uint32_t w) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(w >> (8 * i)));
}

// A glyph of a two-byte font as a list of set pixels.
struct Pixel {
  int32_t x, y;
};

inline void put_glyph_record(std::vector<uint8_t>& out, uint8_t first, uint8_t second, int32_t size,
                             const std::vector<Pixel>& pixels) {
  out.push_back(first);
  out.push_back(second);
  std::vector<uint8_t> bits(static_cast<size_t>(size) * size / 8, 0);
  for (const Pixel& p : pixels) {
    const size_t bit = static_cast<size_t>(p.y) * size + p.x;
    bits[bit / 8] |= static_cast<uint8_t>(0x80 >> (bit % 8));
  }
  out.insert(out.end(), bits.begin(), bits.end());
}

// ---- The fixture fonts --------------------------------------------------------

// Fixed font: 'A' row 0 has columns 0, 1, 2 and 5 set; 'B' one pixel at
// (7, 9); '`' a full 16x16 block.
inline std::vector<uint8_t> fixed_entry() {
  uint32_t words[1024] = {};
  words[8 * 'A'] = 0xE400;              // row 0 (even: low half): columns 0, 1, 2, 5
  words[8 * 'B' + 4] = 0x0100u << 16;   // row 9 (odd: high half): column 7
  for (int w = 0; w < 8; ++w) words[8 * '`' + w] = 0xFFFFFFFF;
  std::vector<uint8_t> out;
  for (uint32_t w : words) put_u32_le(out, w);
  return out;
}

// Proportional font: ' ' 4 wide, 'A' 5 wide (row 3 column 1 set), 'i' 0
// wide, 'W' claims 40 (column 31 of row 0 set), every other printable 6.
inline std::vector<uint8_t> proportional_entry() {
  std::vector<uint8_t> out;
  for (int c = 0; c < 128; ++c) {
    uint32_t width = c >= 0x21 && c < 0x7F ? 6 : 0;
    uint32_t rows[16] = {};
    if (c == ' ') width = 4;
    if (c == 'A') width = 5, rows[3] = 0x40000000;
    if (c == 'i') width = 0;
    if (c == 'W') width = 40, rows[0] = 0x00000001;
    put_u32_le(out, width);
    for (uint32_t r : rows) put_u32_le(out, r);
  }
  return out;
}

inline constexpr uint16_t LONG_VOWEL = 0xBCA1;  // ー  A1 BC
inline constexpr uint16_t KATA_A = 0xA2A5;      // ア  A5 A2
inline constexpr uint16_t SUN = 0xFCC6;         // 日  C6 FC
inline constexpr uint16_t MOON = 0xEEC7;        // 月  C7 EE (48x48 only)
inline constexpr uint16_t HIRA_A = 0xA2A4;      // あ  A4 A2 (16x16 only)
inline constexpr uint16_t KATA_N = 0xF3A5;      // ン  A5 F3 (in neither font)

// 16x16: ー a bar on row 8, columns 2..13; ア pixels (0, 0) and (15, 15);
// 日 twice, the later record (pixel (1, 2)) winning; あ pixel (4, 4); then
// half a record that must be ignored.
inline std::vector<uint8_t> glyph16_entry() {
  std::vector<uint8_t> out;
  std::vector<Pixel> bar;
  for (int x = 2; x <= 13; ++x) bar.push_back({x, 8});
  put_glyph_record(out, 0xA1, 0xBC, 16, bar);
  put_glyph_record(out, 0xA5, 0xA2, 16, {{0, 0}, {15, 15}});
  put_glyph_record(out, 0xC6, 0xFC, 16, {{9, 9}});
  put_glyph_record(out, 0xC6, 0xFC, 16, {{1, 2}});
  put_glyph_record(out, 0xA4, 0xA2, 16, {{4, 4}});
  const std::vector<uint8_t> cut_off = {0xA5, 0xA4, 0xFF, 0xFF, 0xFF};
  out.insert(out.end(), cut_off.begin(), cut_off.end());
  return out;
}

// 48x48: ー a bar on rows 23 and 24, columns 4..43; 日 with 2x2 block k
// (k = 0..4 along the top) holding k set bits; 月 with 4x4 block k
// (k = 0..16, twelve to a row) holding k set bits.
inline std::vector<uint8_t> glyph48_entry() {
  std::vector<uint8_t> out;
  std::vector<Pixel> bar;
  for (int y = 23; y <= 24; ++y)
    for (int x = 4; x <= 43; ++x) bar.push_back({x, y});
  put_glyph_record(out, 0xA1, 0xBC, 48, bar);
  std::vector<Pixel> blocks2;
  for (int k = 0; k <= 4; ++k)
    for (int i = 0; i < k; ++i) blocks2.push_back({2 * k + i % 2, i / 2});
  put_glyph_record(out, 0xC6, 0xFC, 48, blocks2);
  std::vector<Pixel> blocks4;
  for (int k = 0; k <= 16; ++k)
    for (int i = 0; i < k; ++i) blocks4.push_back({4 * (k % 12) + i % 4, 4 * (k / 12) + i / 4});
  put_glyph_record(out, 0xC7, 0xEE, 48, blocks4);
  return out;
}

inline std::vector<std::vector<uint8_t>> font_entries() {
  return {fixed_entry(), proportional_entry(), glyph16_entry(), glyph48_entry()};
}

// Loads entries through load_fonts_from, each opening replacing the last.
inline bool load_entries(const std::vector<std::vector<uint8_t>>& entries) {
  MemoryReader reader;
  return load_fonts_from([&](uint32_t i) -> MemoryReader& {
    if (i < entries.size())
      reader.init(entries[i].data(), static_cast<uint32_t>(entries[i].size()));
    else
      reader.init(nullptr, 0);
    return reader;
  });
}

// ---- Canvas -------------------------------------------------------------------

inline uint32_t pixel_at(SDL_Surface* s, int x, int y) {
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  const uint32_t v = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return v;
}

inline constexpr uint32_t CANVAS_BACKGROUND = 0x00123456;

// An 800x600 software canvas filled with CANVAS_BACKGROUND, standing in for
// the display canvas, and the fixture fonts loaded.
class TextCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_settings();
    canvas_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, RED_MASK, GREEN_MASK, BLUE_MASK, 0);
    ASSERT_NE(canvas_, nullptr);
    g_canvas = g_canvas_surface = canvas_;
    SDL_FillRect(canvas_, nullptr, CANVAS_BACKGROUND);
    ASSERT_TRUE(load_entries(font_entries()));
  }
  void TearDown() override {
    g_canvas = g_canvas_surface = nullptr;
    SDL_FreeSurface(canvas_);
    reset_settings();
  }
  uint32_t at(int x, int y) const { return pixel_at(canvas_, x, y) & 0x00FFFFFF; }
  // Canvas pixels of a rectangle as a picture: '#' white, '.' black, ' '
  // background, '?' anything else.
  std::vector<std::string> picture(int x0, int y0, int w, int h) const {
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + h; ++y) {
      std::string row;
      for (int x = x0; x < x0 + w; ++x) {
        const uint32_t p = at(x, y);
        row += p == 0xFFFFFF ? '#' : p == 0 ? '.' : p == CANVAS_BACKGROUND ? ' ' : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }

  SDL_Surface* canvas_ = nullptr;
};

}  // namespace font_fixtures
