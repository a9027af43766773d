/*
 * Draws boxes from 16-pixel tiles and character cells, and measures and copies the mixed one-byte
 * and two-byte text that goes into them. The two box functions draw the frame first and then fill
 * its inside row by row through draw_text_cells, which paints blanks where text runs out, so old
 * contents do not show through.
 */
#include "shell/window_frame.h"

#include <cstring>

#include "platform/font.h"
#include "platform/image.h"
#include "platform/text.h"

WindowTiles g_window_tiles = nullptr;

namespace {

// A missing tile set or a missing single tile is skipped, so a box still gets its text without a
// frame.
void draw_tile(WindowTiles tiles, int32_t k, int32_t x, int32_t y) {
  if (tiles != nullptr && tiles[k] != nullptr) tiles[k]->draw(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

void draw_fixed(uint8_t byte, int32_t x, int32_t y) {
  g_font_set.fixed_image(byte).draw(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

}  // namespace

int32_t character_count(const char* text) {
  if (text == nullptr) return 0;
  int32_t n = 0;
  for (const char* p = text; *p != '\0'; ++n) {
    // The test of p[1] keeps the step of two from jumping over the terminating zero.
    const bool two_bytes = static_cast<uint8_t>(*p) >= 0x80 && p[1] != '\0';
    p += two_bytes ? 2 : 1;
  }
  return n;
}

void copy_text(char* destination, size_t size, const char* source) {
  if (destination == nullptr || size == 0) return;
  size_t n = 0;
  if (source != nullptr) {
    while (source[n] != '\0') {
      const size_t step = (static_cast<uint8_t>(source[n]) >= 0x80 && source[n + 1] != '\0') ? 2 : 1;
      // One byte stays reserved for the zero. With size 4 and two two-byte characters, n reaches
      // 2, then 2 + 2 exceeds 3 and only the first is copied.
      if (n + step > size - 1) break;
      n += step;
    }
    std::memcpy(destination, source, n);
  }
  destination[n] = '\0';
}

void draw_window_frame(WindowTiles tiles, int32_t w, int32_t h, int32_t x, int32_t y) {
  const int32_t right = x + 16 * (w - 1);
  const int32_t bottom = y + 16 * (h - 1);
  draw_tile(tiles, 0, x, y);
  for (int32_t i = 1; i <= w - 2; ++i) draw_tile(tiles, 1, x + 16 * i, y);
  draw_tile(tiles, 2, right, y);
  for (int32_t j = 1; j <= h - 2; ++j) {
    draw_tile(tiles, 3, x, y + 16 * j);
    draw_tile(tiles, 4, right, y + 16 * j);
  }
  draw_tile(tiles, 5, x, bottom);
  for (int32_t i = 1; i <= w - 2; ++i) draw_tile(tiles, 6, x + 16 * i, bottom);
  draw_tile(tiles, 7, right, bottom);
}

void draw_text_cells(const char* text, int32_t x, int32_t y, int32_t cols) {
  const char* p = text != nullptr ? text : "";
  for (int32_t c = 0; c < cols; ++c) {
    const int32_t cell_x = x + 16 * c;
    if (*p == '\0') {
      draw_fixed(' ', cell_x, y);
      continue;
    }
    // A glyph found takes two bytes but one cell; otherwise one byte takes one cell, so a two-byte
    // character without a glyph uses up two of the cols cells.
    if (const Glyph16Record* glyph = find_glyph16(p)) {
      draw_small_glyph(*glyph, cell_x, y);
      p += 2;
      continue;
    }
    draw_fixed(static_cast<uint8_t>(*p), cell_x, y);
    ++p;
  }
}

void draw_framed_text_box(WindowTiles tiles, const char* const* lines, int32_t line_count, int32_t x, int32_t y,
                          int32_t cols, int32_t rows) {
  draw_window_frame(tiles, cols + 2, rows + 2, x, y);
  for (int32_t r = 0; r < rows; ++r) {
    const char* line = (lines != nullptr && r < line_count) ? lines[r] : "";
    draw_text_cells(line, x + 16, y + 16 + 16 * r, cols);
  }
}

void draw_framed_box(WindowTiles tiles, int32_t cursor, const char* const* lines, int32_t x, int32_t y, int32_t cols,
                     int32_t entries) {
  draw_window_frame(tiles, cols + 3, 2 * entries + 2, x, y);
  for (int32_t i = 0; i < entries; ++i) {
    const int32_t top = y + 16 + 32 * i;
    draw_fixed(i == cursor ? CURSOR_CHARACTER : ' ', x + 16, top);
    draw_fixed(' ', x + 16, top + 16);
    draw_text_cells(lines != nullptr ? lines[2 * i] : "", x + 32, top, cols);
    const char* second = lines != nullptr ? lines[2 * i + 1] : nullptr;
    // The count of 0 for a null second line keeps the null from being passed as a line of text.
    draw_text_block(&second, second != nullptr ? 1 : 0, x + 32, top + 16, cols, 1);
  }
}
