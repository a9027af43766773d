/*
 * Draws captions on backdrops that grow with their text. At construction a backdrop cuts its
 * source picture into two fixed ends and a middle piece; drawing measures the caption, repeats the
 * middle to fill the length and puts glyphs on top. Positions name the bottom centre: x is the
 * middle and y the lower edge. The measuring functions and the drawing loops must use the same
 * advances, or text and backdrop drift apart.
 */
#include "platform/ui_sprite_set.h"

#include "platform/text.h"
#include "platform/ui_graphics.h"

UiSpriteSet* g_ui_sprite_set = nullptr;

namespace {

void cut(Image& piece, Image* source, int32_t x, int32_t y, int32_t w, int32_t h) {
  cut_frame(piece, *source, static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint16_t>(w),
            static_cast<uint16_t>(h), true);
}

void draw_at(Image& image, int32_t x, int32_t y) { image.draw(static_cast<int16_t>(x), static_cast<int16_t>(y)); }

// Glyphs down a column from y: a character advances `step`, a space 6.
void draw_column(int32_t x, int32_t y, const char* text, int32_t size, int32_t step) {
  for_each_caption_character(text, [&](const char* c) {
    if (!c) {
      y += 6;
      return;
    }
    draw_big_glyph(g_glyph_drawer, x, y, c, size, true);
    y += step;
  });
}

}  // namespace

// The callback gets null for a space. Three characters and one space measure 3 * 48 + 12 = 156.
int32_t caption_length(const char* text) {
  int32_t length = 0;
  for_each_caption_character(text, [&](const char* c) { length += c ? 48 : 12; });
  return length;
}

int32_t vertical_caption_length(const char* text) {
  int32_t length = 0;
  for_each_caption_character(text, [&](const char* c) { length += c ? 24 : 6; });
  return length;
}

// ---- HorizontalThreePiece ---------------------------------------------------

HorizontalThreePiece::HorizontalThreePiece(Image* source) : source(source) {
  // The ends are the two halves of a 96-pixel picture; the middle is 24 pixels across their seam,
  // columns 36 to 59, so it overlaps both.
  cut(left, source, 0, 0, 48, 96);
  cut(right, source, 48, 0, 48, 96);
  cut(middle, source, 36, 0, 24, 96);
}

int32_t HorizontalThreePiece::text_width(const char* text) const { return caption_length(text) + 48; }

void HorizontalThreePiece::draw_balloon(int32_t x, int32_t y, const char* text) {
  // The ends carry 48 pixels of the text between them, 24 each. A length of 144 gives n = 4: the
  // left piece at x - 96, four middles from x - 48 and the right piece at x + 48, 192 wide like
  // text_width. Empty text gives n = -2, which puts both ends at x - 24.
  const int32_t n = (caption_length(text) - 48) / 24;
  draw_at(left, x - 12 * n - 48, y - 96);
  for (int32_t k = 0; k < n; ++k) draw_at(middle, x - 12 * n + 24 * k, y - 96);
  draw_at(right, x + 12 * n, y - 96);
  int32_t pen = x - 12 * n - 24;
  for_each_caption_character(text, [&](const char* c) {
    if (!c) {
      pen += 12;
      return;
    }
    draw_big_glyph(g_glyph_drawer, pen, y - 72, c, GLYPH_SIZE_48, false);
    pen += 48;
  });
}

// ---- ThreePieceStrip --------------------------------------------------------

ThreePieceStrip::ThreePieceStrip(Image* source, int32_t w, int32_t total_height, int32_t t, int32_t b, int32_t m,
                                 int32_t f1, int32_t f2)
    : source(source), w(w), total_height(total_height), t(t), b(b), m(m), f1(f1), f2(f2) {
  // The middle is taken from directly below the top piece. With total_height 64, t = b = 24 and m
  // = 12, the pieces are rows 0 to 23, 40 to 63 and 24 to 35.
  cut(top, source, 0, 0, w, t);
  cut(bottom, source, 0, total_height - b, w, b);
  cut(middle, source, 0, t, w, m);
}

void ThreePieceStrip::draw_backdrop(int32_t x, int32_t y, const char* text) {
  // A count below 0 (no text where an end piece holds a cell) moves the top
  // piece down over that end, so the strip stays backdrop_height tall.
  const int32_t count = (vertical_caption_length(text) - 24 * (f1 + f2)) / m;
  // f1 and f2 count text cells of 24 pixels lying on the top and bottom pieces. With t = 24, b =
  // 72, m = 24, f1 = 0, f2 = 1 and a length of 72, count is 2 and the top lands at y - 144,
  // matching backdrop_height.
  draw_at(top, x - w / 2, y - b - t - m * count);
  for (int32_t k = 0; k < count; ++k) draw_at(middle, x - w / 2, y - b - m * count + m * k);
  draw_at(bottom, x - w / 2, y - b);
}

void ThreePieceStrip::draw_vertical_text(int32_t x, int32_t y, const char* text) {
  // Text ends f2 cells into the bottom piece: with b = 72, f2 = 1 and a length of 72 it runs from
  // y - 120 to y - 48. Subtracting 12 centres the 24-pixel glyphs on x.
  draw_column(x - 12, y - b + 24 * f2 - vertical_caption_length(text), text, GLYPH_SIZE_24, 24);
}

void ThreePieceStrip::draw(int32_t x, int32_t y, const char* text) {
  draw_backdrop(x, y, text);
  draw_vertical_text(x, y, text);
}

int32_t ThreePieceStrip::backdrop_height(const char* text) const {
  return t + b - 24 * (f1 + f2) + vertical_caption_length(text);
}

// ---- ReadingStrip -----------------------------------------------------------

void ReadingStrip::draw_vertical_text(int32_t x, int32_t y, const char* text) {
  // The column starts 18 left of x, not 12, which leaves room for a 12-pixel reading beside it;
  // the 36 pixels together are centred on x.
  draw_column(x - 18, y - b - vertical_caption_length(text), text, GLYPH_SIZE_24, 24);
}

void ReadingStrip::draw_vertical_text_with_reading(int32_t x, int32_t y, const char* text, const char* reading) {
  const int32_t top_y = y - b - vertical_caption_length(text);
  draw_column(x - 18, top_y, text, GLYPH_SIZE_24, 24);
  // Both columns start at the same top; two reading characters take the height of one text
  // character.
  draw_column(x + 6, top_y, reading, GLYPH_SIZE_12, 12);
}

void ReadingStrip::draw_with_reading(int32_t x, int32_t y, const char* text, const char* reading) {
  draw_backdrop(x, y, text);
  draw_vertical_text_with_reading(x, y, text, reading);
}

// ---- PictureDrawer ----------------------------------------------------------

void PictureDrawer::draw(int32_t x, int32_t y) { draw_at(*source, x - width() / 2, y - height()); }

// ---- UiSpriteSet ------------------------------------------------------------

UiSpriteSet::UiSpriteSet()
    : balloon1(&ui_panel_picture(12)),
      balloon2(&ui_panel_picture(31)),
      balloon3(&ui_panel_picture(10)),
      strips64{{&ui_panel_picture(27), 64, 64, 24, 24, 12, 0, 0},
               {&ui_panel_picture(34), 64, 64, 24, 24, 12, 0, 0},
               {&ui_panel_picture(33), 64, 64, 24, 24, 12, 0, 0}},
      strips48{{&ui_panel_picture(25), 48, 72, 24, 24, 24, 0, 0},
               {&ui_panel_picture(26), 48, 72, 24, 24, 24, 0, 0},
               {&ui_panel_picture(13), 48, 72, 24, 24, 24, 0, 0},
               {&ui_panel_picture(20), 48, 72, 24, 24, 24, 0, 0},
               {&ui_panel_picture(23), 48, 72, 24, 24, 24, 0, 0}},
      square_picture(&ui_panel_picture(17), 96, 96),
      small_picture(&ui_panel_picture(30), 80, 80),
      reading_strips{{&ui_panel_picture(19), 96, 96, 36, 36, 24, 0, 0},
                     {&ui_panel_picture(24), 96, 96, 36, 36, 24, 0, 0},
                     {&ui_panel_picture(21), 96, 96, 36, 36, 24, 0, 0}},
      wide_reading_strip(&ui_panel_picture(28), 72, 108, 37, 37, 24, 0, 0),
      bottom_cell_strip(&ui_panel_picture(22), 64, 128, 24, 72, 24, 0, 1),
      top_cell_strip(&ui_panel_picture(32), 64, 128, 72, 24, 24, 1, 0),
      pictures{{&ui_panel_picture(29), &ui_panel_picture(11), &ui_panel_picture(16), &ui_panel_picture(15)}},
      tall_picture(&ui_panel_picture(14), 160, 100),
      sized_picture(&ui_panel_picture(18)) {
  g_ui_sprite_set = this;
}

UiSpriteSet::~UiSpriteSet() {
  // A set built later may have taken the pointer over; destroying the older one must not clear it.
  if (g_ui_sprite_set == this) g_ui_sprite_set = nullptr;
}
