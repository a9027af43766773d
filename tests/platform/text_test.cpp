// Drawing glyphs, outlined text and text blocks onto the canvas.
#include <gtest/gtest.h>

#include "font_fixtures.h"
#include "platform/text.h"

namespace {

using namespace font_fixtures;

class TextDrawing : public TextCanvasTest {
 protected:
  // The bounding box of the white pixels in a rectangle: {x, y, w, h}.
  std::array<int, 4> white_box(int x0, int y0, int w, int h) const {
    int left = 10000, top = 10000, right = -1, bottom = -1;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (at(x, y) == 0xFFFFFF) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                                   bottom = std::max(bottom, y);
    if (right < 0) return {0, 0, 0, 0};
    return {left - x0, top - y0, right - left + 1, bottom - top + 1};
  }
  static uint32_t grey(int v) { return static_cast<uint32_t>(v * 0x010101); }
};

TEST_F(TextDrawing, reduced_glyphs_map_block_coverage_to_the_grey_ramps) {
  draw_big_glyph(g_glyph_drawer, 100, 100, "\xc6\xfc", GLYPH_SIZE_24, false);  // 日: 2x2 blocks with 0..4 bits
  const int greys5[5] = {0, 102, 178, 229, 255};
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(at(100 + k, 100), grey(greys5[k])) << "count " << k;
  EXPECT_EQ(at(123, 123), 0u);
  EXPECT_EQ(at(124, 100), CANVAS_BACKGROUND) << "24 pixels wide";

  draw_big_glyph(g_glyph_drawer, 200, 100, "\xc7\xee", GLYPH_SIZE_12, false);  // 月: 4x4 blocks with 0..16 bits
  const int greys17[17] = {0, 25, 51, 76, 102, 121, 140, 159, 178, 191, 203, 216, 229, 235, 242, 248, 255};
  for (int k = 0; k <= 16; ++k) EXPECT_EQ(at(200 + k % 12, 100 + k / 12), grey(greys17[k])) << "count " << k;
  EXPECT_EQ(at(212, 100), CANVAS_BACKGROUND) << "12 pixels wide";
}

TEST_F(TextDrawing, the_long_vowel_mark_turns_upright_only_in_vertical_text) {
  struct Case {
    int size;
    bool vertical;
    std::array<int, 4> box;  // white pixels within the cell
  };
  const Case cases[] = {
      {GLYPH_SIZE_48, false, {4, 23, 40, 2}}, {GLYPH_SIZE_48, true, {23, 4, 2, 40}},
      {GLYPH_SIZE_24, false, {2, 11, 20, 2}}, {GLYPH_SIZE_24, true, {11, 2, 2, 20}},
      {GLYPH_SIZE_16, false, {2, 8, 12, 1}},  {GLYPH_SIZE_16, true, {7, 2, 1, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << (c.vertical ? " vertical" : ""));
    SDL_FillRect(canvas_, nullptr, CANVAS_BACKGROUND);
    draw_big_glyph(g_glyph_drawer, 300, 200, "\xa1\xbc", c.size, c.vertical);
    // At 24 pixels the bar's 2x2 blocks are half covered (grey 178): count
    // only full white for 48 and 16, any grey above black for 24.
    std::array<int, 4> box = white_box(300, 200, 48, 48);
    if (c.size == GLYPH_SIZE_24) {
      int left = 100, top = 100, right = -1, bottom = -1;
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
          if (at(300 + x, 200 + y) != 0) left = std::min(left, x), right = std::max(right, x),
                                          top = std::min(top, y), bottom = std::max(bottom, y);
      box = {left, top, right - left + 1, bottom - top + 1};
    }
    EXPECT_EQ(box, c.box);
  }
  // Other characters are never turned.
  SDL_FillRect(canvas_, nullptr, CANVAS_BACKGROUND);
  draw_big_glyph(g_glyph_drawer, 0, 0, "\xa5\xa2", GLYPH_SIZE_16, true);
  EXPECT_EQ(at(0, 0), 0xFFFFFFu);
  EXPECT_EQ(at(15, 15), 0xFFFFFFu);
  EXPECT_EQ(at(15, 0), 0u);
}

TEST_F(TextDrawing, a_missing_glyph_or_size_draws_nothing) {
  draw_big_glyph(g_glyph_drawer, 10, 10, "\xa5\xa2", GLYPH_SIZE_48, false);  // ア has no 48x48 glyph
  draw_big_glyph(g_glyph_drawer, 10, 10, "\xc7\xee", GLYPH_SIZE_16, false);  // 月 has no 16x16 glyph
  draw_big_glyph(g_glyph_drawer, 10, 10, "\xa1", GLYPH_SIZE_48, false);      // cut-off character
  draw_big_glyph(g_glyph_drawer, 10, 10, "A", GLYPH_SIZE_48, false);
  draw_big_glyph(g_glyph_drawer, 10, 10, "\xa1\xbc", 4, false);
  draw_big_glyph(g_glyph_drawer, 10, 10, nullptr, GLYPH_SIZE_48, false);
  EXPECT_EQ(white_box(0, 0, 80, 80), (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(at(10, 10), CANVAS_BACKGROUND);
}

TEST_F(TextDrawing, a_glyph_can_be_drawn_onto_a_picture) {
  Image target(48, 48, false);
  SDL_FillRect(target.surface(), nullptr, 0x00445566);
  draw_big_glyph(g_glyph_drawer, 0, 0, "\xa1\xbc", GLYPH_SIZE_48, false, &target);
  EXPECT_EQ(pixel_at(target.surface(), 4, 23) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(pixel_at(target.surface(), 0, 0) & 0xFFFFFF, 0u);
  EXPECT_EQ(at(4, 23), CANVAS_BACKGROUND);
}

TEST_F(TextDrawing, outlined_text_draws_each_character_in_colour_ringed_in_black_over_the_canvas) {
  constexpr uint32_t RED = 0xFFFF0000;
  // 'B' is a single pixel at (7, 9) of its 16x16 glyph.
  EXPECT_EQ(draw_outlined_text(g_font_set, 100, 50, "BB", RED), 2);
  for (int n = 0; n < 2; ++n) {
    const int gx = 100 + 16 * n + 7, gy = 50 + 9;
    EXPECT_EQ(at(gx, gy), 0xFF0000u);
    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) EXPECT_EQ(at(gx + dx, gy + dy), 0u);
    EXPECT_EQ(at(gx + 1, gy + 1), CANVAS_BACKGROUND) << "diagonals stay transparent";
  }
  EXPECT_EQ(at(100 - 8, 50 - 8), CANVAS_BACKGROUND);
}

TEST_F(TextDrawing, outlined_text_reads_katakana_the_long_vowel_and_single_bytes) {
  struct Case {
    const char* name;
    const char* text;
    int drawn;
    int white_count;                         // pixels in the glyph colour
    std::vector<std::pair<int, int>> white;  // some of them, from (200, 300)
  };
  const Case cases[] = {
      {"katakana by its second byte", "\xa5\xa2", 1, 2, {{0, 0}, {15, 15}}},
      {"0xA1 with any second byte is the long vowel", "\xa1\xa2", 1, 12, {{2, 8}, {13, 8}}},
      {"hiragana is two cells of its bytes", "\xa4\xa2", 2, 2, {{16, 0}, {31, 15}}},
      {"a lead byte without its second ends the text", "B\xa5", 1, 1, {{7, 9}}},
      {"a byte of 0x80 or more alone is its own cell", "\xa2", 1, 2, {{0, 0}, {15, 15}}},
      {"ASCII after katakana", "\xa5\xa2" "B", 2, 3, {{0, 0}, {16 + 7, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_FillRect(canvas_, nullptr, CANVAS_BACKGROUND);
    EXPECT_EQ(draw_outlined_text(g_font_set, 200, 300, c.text, 0xFFFFFFFF), c.drawn);
    int white = 0;
    for (int y = 290; y < 330; ++y)
      for (int x = 190; x < 260; ++x) white += at(x, y) == 0xFFFFFF;
    EXPECT_EQ(white, c.white_count);
    for (auto [x, y] : c.white) EXPECT_EQ(at(200 + x, 300 + y), 0xFFFFFFu) << x << "," << y;
  }
}

TEST_F(TextDrawing, tinted_text_draws_the_16_pixel_glyphs_in_colour_on_a_clear_ground) {
  constexpr uint32_t RED = 0xFFFF0000;
  // 'B' is a single pixel at (7, 9) of its 16x16 glyph; a two-byte
  // character the table lacks keeps its cell, empty; a lead byte at the
  // end ends the text.
  EXPECT_EQ(draw_tinted_text(g_font_set, 100, 50, "B\xb0\xa1" "B\xa5", RED), 3);
  for (int cell : {0, 2}) {
    const int gx = 100 + 16 * cell + 7, gy = 50 + 9;
    EXPECT_EQ(at(gx, gy), 0xFF0000u);
    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) EXPECT_EQ(at(gx + dx, gy + dy), CANVAS_BACKGROUND);
  }
  for (int y = 40; y < 80; ++y)
    for (int x = 90; x < 180; ++x)
      if (!((x == 107 || x == 139) && y == 59)) ASSERT_EQ(at(x, y), CANVAS_BACKGROUND) << x << "," << y;
}

TEST_F(TextDrawing, text_blocks_clear_their_cells_then_mix_16x16_glyphs_and_proportional_bytes) {
  // Lines: 'A' (5 wide) then ア (16) then 'i' (0: nothing) then 'A'; a
  // byte without a glyph (0xFF) leaves a space's width.
  const char* lines[] = {"A\xa5\xa2iA", "\xff" "A"};
  draw_text_block(lines, 2, 64, 32, 4, 3);
  // Cleared: 4 x 3 cells of the fixed space, black.
  EXPECT_EQ(at(64 + 63, 32 + 47), 0u);
  EXPECT_EQ(at(64 + 64, 32), CANVAS_BACKGROUND);
  EXPECT_EQ(at(64, 32 + 48), CANVAS_BACKGROUND);
  // 'A' has row 3, column 1 set.
  EXPECT_EQ(at(64 + 1, 32 + 3), 0xFFFFFFu);
  EXPECT_EQ(at(64 + 5 + 0, 32 + 0), 0xFFFFFFu);    // ア from x 69
  EXPECT_EQ(at(64 + 5 + 15, 32 + 15), 0xFFFFFFu);
  EXPECT_EQ(at(64 + 21 + 1, 32 + 3), 0xFFFFFFu);   // the second 'A' right after ア
  EXPECT_EQ(at(64 + 4 + 1, 32 + 16 + 3), 0xFFFFFFu);  // line 2: 'A' after a 4-pixel space
  int white = 0;
  for (int y = 32; y < 80; ++y)
    for (int x = 64; x < 128; ++x) white += at(x, y) == 0xFFFFFF;
  EXPECT_EQ(white, 5);
}

}  // namespace
