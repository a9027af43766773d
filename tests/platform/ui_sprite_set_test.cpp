// The interface sprite set: where each piece is cut from, and how the
// drawers assemble balloons and strips.
#include <gtest/gtest.h>

#include <memory>

#include "platform/font.h"
#include "platform/text.h"
#include "platform/ui_graphics.h"
#include "platform/ui_sprite_set.h"
#include "ui_fixtures.h"

namespace {

using namespace ui_fixtures;
using font_fixtures::CANVAS_BACKGROUND;
using font_fixtures::pixel_at;

struct Cut {
  const char* name;
  Image* piece;
  uint32_t entry;
  int x, y, w, h;
};

std::vector<Cut> every_cut(UiSpriteSet& s) {
  std::vector<Cut> cuts;
  const auto balloon = [&](const char* name, HorizontalThreePiece& d, uint32_t entry) {
    cuts.push_back({name, &d.left, entry, 0, 0, 48, 96});
    cuts.push_back({name, &d.right, entry, 48, 0, 48, 96});
    cuts.push_back({name, &d.middle, entry, 36, 0, 24, 96});
  };
  const auto strip = [&](const char* name, ThreePieceStrip& d, uint32_t entry, int w, int H, int t, int b, int m) {
    cuts.push_back({name, &d.top, entry, 0, 0, w, t});
    cuts.push_back({name, &d.bottom, entry, 0, H - b, w, b});
    cuts.push_back({name, &d.middle, entry, 0, t, w, m});
  };
  balloon("member 1", s.balloon1, 12);
  balloon("member 2", s.balloon2, 31);
  balloon("member 3", s.balloon3, 10);
  const uint32_t e64[3] = {27, 34, 33};
  for (int i = 0; i < 3; ++i) strip("members 4-6", s.strips64[i], e64[i], 64, 64, 24, 24, 12);
  const uint32_t e48[5] = {25, 26, 13, 20, 23};
  for (int i = 0; i < 5; ++i) strip("members 7-11", s.strips48[i], e48[i], 48, 72, 24, 24, 24);
  const uint32_t e96[3] = {19, 24, 21};
  for (int i = 0; i < 3; ++i) strip("members 14-16", s.reading_strips[i], e96[i], 96, 96, 36, 36, 24);
  strip("member 17", s.wide_reading_strip, 28, 72, 108, 37, 37, 24);
  strip("member 18", s.bottom_cell_strip, 22, 64, 128, 24, 72, 24);
  strip("member 19", s.top_cell_strip, 32, 64, 128, 72, 24, 24);
  return cuts;
}

class SpriteSet : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_settings();
    canvas_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, RED_MASK, GREEN_MASK, BLUE_MASK, 0);
    ASSERT_NE(canvas_, nullptr);
    g_canvas = g_canvas_surface = canvas_;
    SDL_FillRect(canvas_, nullptr, CANVAS_BACKGROUND);
    ASSERT_TRUE(open_ui_archive(write_archive(ui_entries(), "sprite_set_test.wad").c_str()));
  }
  void TearDown() override {
    close_ui_archive();
    g_font_set.free_images();
    g_canvas = g_canvas_surface = nullptr;
    SDL_FreeSurface(canvas_);
    reset_settings();
  }
  // Opaque pieces, so that the canvas shows exactly which source pixel was
  // drawn where.
  std::unique_ptr<UiSpriteSet> build_opaque() {
    g_settings[SETTING_NO_ALPHA] = 1;
    load_ui_graphics();
    EXPECT_TRUE(load_fonts());
    return std::make_unique<UiSpriteSet>();
  }
  uint32_t at(int x, int y) const { return pixel_at(canvas_, x, y) & 0x00FFFFFF; }
  // The canvas shows source pixel (sx, sy) of an entry at (x, y).
  bool shows(int x, int y, uint32_t entry, int sx, int sy) const {
    return at(x, y) == (ui_pixel(entry, 0, sx, sy) & 0x00FFFFFF);
  }

  ScratchDir scratch_{false};
  SDL_Surface* canvas_ = nullptr;
};

TEST_F(SpriteSet, every_piece_is_an_exact_copy_of_its_rectangle_with_its_alpha) {
  load_ui_graphics();
  const int before = Image::live_surface_count();
  {
    UiSpriteSet set;
    EXPECT_EQ(g_ui_sprite_set, &set);
    const std::vector<Cut> cuts = every_cut(set);
    EXPECT_EQ(cuts.size(), 51u);
    EXPECT_EQ(Image::live_surface_count() - before, 51);
    for (const Cut& c : cuts) {
      SCOPED_TRACE(testing::Message() << c.name << " entry " << c.entry << " at " << c.x << "," << c.y);
      ASSERT_EQ(c.piece->width(), c.w);
      ASSERT_EQ(c.piece->height(), c.h);
      ASSERT_NE(c.piece->surface()->format->Amask, 0u);
      for (auto [px, py] : {std::pair{0, 0}, {c.w - 1, 0}, {0, c.h - 1}, {c.w - 1, c.h - 1}, {c.w / 2, c.h / 3}})
        EXPECT_EQ(pixel_at(c.piece->surface(), px, py), ui_pixel(c.entry, 0, c.x + px, c.y + py)) << px << "," << py;
    }
    EXPECT_EQ(set.pictures.pictures[0], &ui_panel_picture(29));
    EXPECT_EQ(set.pictures.pictures[3], &ui_panel_picture(15));
    EXPECT_EQ(set.square_picture.width(), 96);
    EXPECT_EQ(set.small_picture.height(), 80);
    EXPECT_EQ(set.tall_picture.width(), 160);
    EXPECT_EQ(set.tall_picture.height(), 100);
    EXPECT_EQ(set.sized_picture.width(), 20) << "the fourth picture drawer reports its picture's size";
  }
  EXPECT_EQ(g_ui_sprite_set, nullptr);
  EXPECT_EQ(Image::live_surface_count(), before) << "the set frees its pieces and only those";
  EXPECT_FALSE(ui_panel_picture(12).empty());
}

TEST_F(SpriteSet, pieces_keep_their_first_display_form_across_a_mode_change) {
  load_ui_graphics();
  UiSpriteSet set;
  SDL_Surface* piece = set.balloon1.middle.surface();
  reload_ui_graphics();
  EXPECT_EQ(set.balloon1.middle.surface(), piece);
  EXPECT_EQ(pixel_at(piece, 0, 0), ui_pixel(12, 0, 36, 0));
}

TEST_F(SpriteSet, without_alpha_the_pieces_draw_opaque) {
  auto set = build_opaque();
  EXPECT_EQ(set->balloon1.middle.surface()->format->Amask, 0u);
  set->balloon1.middle.draw(0, 0);
  EXPECT_TRUE(shows(0, 0, 12, 36, 0)) << "no blending with the canvas";
}

TEST_F(SpriteSet, pieces_of_a_picture_that_failed_to_load_are_empty) {
  UiSpriteSet set;  // pictures never loaded
  for (const Cut& c : every_cut(set)) EXPECT_TRUE(c.piece->empty()) << c.name;
  set.balloon1.draw_balloon(400, 300, "\xc6\xfc");
  set.strips48[0].draw(400, 300, "\xc6\xfc");
  set.sized_picture.draw(400, 300);
}

TEST_F(SpriteSet, caption_lengths_count_characters_and_spaces) {
  struct Case {
    const char* text;
    int across, down;
  };
  const Case cases[] = {
      {"\xc6\xfc", 48, 24},
      {"\xc6\xfc \xa1\xbc", 108, 54},
      {"  ", 24, 12},
      {"\xc6\xfc\xa1", 48, 24},  // a lead byte without its second ends the text
      {"", 0, 0},
      {nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(caption_length(c.text), c.across) << (c.text ? c.text : "null");
    EXPECT_EQ(vertical_caption_length(c.text), c.down) << (c.text ? c.text : "null");
  }
  auto set = build_opaque();
  EXPECT_EQ(set->balloon1.text_width("\xc6\xfc \xa1\xbc"), 156);
  EXPECT_EQ(set->strips48[0].backdrop_height("\xc6\xfc\xa1\xbc"), 96);
  EXPECT_EQ(set->bottom_cell_strip.backdrop_height("\xc6\xfc"), 96);
}

TEST_F(SpriteSet, a_balloon_grows_by_middle_pieces_around_its_48_pixel_text) {
  auto set = build_opaque();
  struct Case {
    const char* text;
    int n;  // middle pieces
  };
  for (const Case& c : {Case{"\xc6\xfc", 0}, Case{"\xc6\xfc\xa1\xbc\xc7\xee", 4}}) {
    SCOPED_TRACE(c.n);
    SDL_FillRect(canvas_, nullptr, CANVAS_BACKGROUND);
    const int x = 400, y = 300;
    set->balloon1.draw_balloon(x, y, c.text);
    EXPECT_TRUE(shows(x - 12 * c.n - 48, y - 96, 12, 0, 0));
    for (int k = 0; k < c.n; ++k) EXPECT_TRUE(shows(x - 12 * c.n + 24 * k, y - 96, 12, 36, 0)) << k;
    EXPECT_TRUE(shows(x + 12 * c.n, y - 96, 12, 48, 0));
    EXPECT_TRUE(shows(x + 12 * c.n + 47, y - 1, 12, 95, 95));
    EXPECT_EQ(at(x - 12 * c.n - 49, y - 96), CANVAS_BACKGROUND);
    EXPECT_EQ(at(x + 12 * c.n + 48, y - 96), CANVAS_BACKGROUND);
    // The 48-pixel cells, black around the glyphs, from x - 12n - 24.
    EXPECT_EQ(at(x - 12 * c.n - 24, y - 72), 0u);
    EXPECT_TRUE(shows(x - 12 * c.n - 25, y - 72, 12, 23, 24));
  }
  // The long vowel keeps its horizontal form in a balloon: its bar is on
  // rows 23-24 of the second cell.
  EXPECT_EQ(at(400 - 48 - 24 + 48 + 4, 300 - 72 + 23), 0xFFFFFFu);
}

TEST_F(SpriteSet, strips_stack_middle_pieces_over_the_bottom_edge_and_write_downwards) {
  auto set = build_opaque();
  struct Case {
    const char* name;
    ThreePieceStrip* strip;
    uint32_t entry;
    const char* text;
    int count;    // middle pieces
    int text_x;   // left edge of the glyph column, from x
    int text_y;   // top of the first glyph, from y
  };
  const Case cases[] = {
      {"48-wide strip, three characters", &set->strips48[0], 25, "\xc6\xfc\xc6\xfc\xa1\xbc", 3, -12, -96},
      {"bottom piece holds the last cell", &set->bottom_cell_strip, 22, "\xc6\xfc\xa1\xbc", 1, -12, -72 + 24 - 48},
      {"top piece holds the first cell", &set->top_cell_strip, 32, "\xc6\xfc\xa1\xbc", 1, -12, -24 - 48},
      {"one character in a strip whose bottom holds a cell", &set->bottom_cell_strip, 22, "\xc6\xfc", 0, -12, -72},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_FillRect(canvas_, nullptr, CANVAS_BACKGROUND);
    const int x = 300, y = 500;
    ThreePieceStrip& s = *c.strip;
    s.draw(x, y, c.text);
    const int left = x - s.w / 2;
    EXPECT_TRUE(shows(left, y - s.b - s.t - s.m * c.count, c.entry, 0, 0)) << "top";
    EXPECT_EQ(at(left, y - s.b - s.t - s.m * c.count - 1), CANVAS_BACKGROUND);
    for (int k = 0; k < c.count; ++k) EXPECT_TRUE(shows(left, y - s.b - s.m * c.count + s.m * k, c.entry, 0, s.t));
    EXPECT_TRUE(shows(left, y - s.b, c.entry, 0, s.total_height - s.b)) << "bottom";
    EXPECT_TRUE(shows(left, y - 1, c.entry, 0, s.total_height - 1));
    // The first glyph (日 reduced to 24: its 2x2 blocks hold 0..4 set bits
    // along the top row) starts at the text position.
    EXPECT_EQ(at(x + c.text_x + 4, y + c.text_y), 0xFFFFFFu);
    EXPECT_EQ(at(x + c.text_x + 3, y + c.text_y), 0xE5E5E5u);
  }
}

TEST_F(SpriteSet, an_empty_caption_in_a_strip_whose_end_holds_a_cell_is_as_tall_as_its_backdrop_height) {
  // With no text the count of middle pieces is -1: the top piece moves down
  // under the piece that holds the cell, so the strip keeps the height that
  // backdrop_height reports (72) instead of growing to t + b.
  auto set = build_opaque();
  struct Case {
    const char* name;
    ThreePieceStrip* strip;
    uint32_t entry;
    int shown_row;  // source row seen at the strip's top
  };
  const Case cases[] = {
      {"bottom piece holds the cell", &set->bottom_cell_strip, 22, 56},
      {"top piece holds the cell", &set->top_cell_strip, 32, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_FillRect(canvas_, nullptr, CANVAS_BACKGROUND);
    const int x = 300, y = 500;
    ThreePieceStrip& s = *c.strip;
    ASSERT_EQ(s.backdrop_height(""), 72);
    s.draw(x, y, "");
    const int left = x - s.w / 2;
    EXPECT_TRUE(shows(left, y - 72, c.entry, 0, c.shown_row));
    EXPECT_EQ(at(left, y - 73), CANVAS_BACKGROUND) << "nothing above the backdrop's height";
    EXPECT_TRUE(shows(left, y - 1, c.entry, 0, s.total_height - 1));
  }
}

TEST_F(SpriteSet, reading_strips_put_the_text_left_and_the_reading_right_of_the_centre) {
  auto set = build_opaque();
  ReadingStrip& s = set->reading_strips[0];
  const int x = 300, y = 500;
  s.draw_with_reading(x, y, "\xa1\xbc\xc6\xfc", "\xc7\xee");
  // Text from y - b - L = 500 - 36 - 48, 24-pixel glyphs at x - 18: ー turned
  // upright is a column at x - 18 + 11.
  EXPECT_NE(at(x - 18 + 11, y - 36 - 48 + 10), 0u);
  EXPECT_EQ(at(x - 18 + 4, y - 36 - 48 + 10), 0u);
  EXPECT_EQ(at(x - 18 + 4, y - 36 - 24), 0xFFFFFFu) << "日 the second glyph, 24 lower";
  // The reading in 12-pixel glyphs at x + 6 from the same top: 月's 4x4
  // block 16 (twelve to a row) is white at (4, 1).
  EXPECT_EQ(at(x + 6 + 4, y - 36 - 48 + 1), 0xFFFFFFu);
  EXPECT_EQ(s.column_width(), 96);
  EXPECT_EQ(set->strips48[0].column_width(), 48);
}

TEST_F(SpriteSet, the_fourth_picture_drawer_draws_bottom_centred) {
  auto set = build_opaque();
  set->sized_picture.draw(100, 100);  // entry 18, 20 x 10
  EXPECT_TRUE(shows(90, 90, 18, 0, 0));
  EXPECT_TRUE(shows(109, 99, 18, 19, 9));
  EXPECT_EQ(at(110, 99), CANVAS_BACKGROUND);
}

}  // namespace
