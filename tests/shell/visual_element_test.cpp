// Floating captions: their edges, the ten-step slide, following a scene
// object, and how the caption classes and caption texts are drawn.
#include <gtest/gtest.h>

#include <memory>

#include "platform/font.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/ui_graphics.h"
#include "platform/ui_sprite_set.h"
#include "platform/ui_fixtures.h"
#include "shell/caption_text.h"
#include "shell/visual_element.h"

namespace {

using font_fixtures::CANVAS_BACKGROUND;
using font_fixtures::pixel_at;

// Fixed numbers for the plain edge rule, in which x and y are the top left corner: right is 10 +
// 30 and bottom is 20 + 40.
class Box : public PositionedElement {
 public:
  int32_t width() const override { return 30; }
  int32_t height() const override { return 40; }
  int32_t x() const override { return 10; }
  int32_t y() const override { return 20; }
};

// Has a size chosen by the test and draws nothing, since these tests look only at where an element
// stands.
class Label : public VisualElement {
 public:
  Label(int32_t w, int32_t h) : w_(w), h_(h) {}
  int32_t width() const override { return w_; }
  int32_t height() const override { return h_; }
  void draw(int32_t, int32_t) override {}

 private:
  int32_t w_, h_;
};

// A scene object whose point the test can move while a label is attached to it.
class Figure : public SceneObject {
 public:
  ScenePoint scene_point() const override { return point; }
  int32_t scene_height() const override { return 400; }  // not what places a caption
  ScenePoint point;
};

TEST(Element, edges_put_the_point_at_the_top_left_or_at_the_bottom_centre) {
  const Box box;
  EXPECT_EQ(box.left(), 10);
  EXPECT_EQ(box.top(), 20);
  EXPECT_EQ(box.right(), 40);
  EXPECT_EQ(box.bottom(), 60);

  Label label(96, 50);
  label.base_x = 348;  // x = base - width / 2 at rest
  label.base_y = 300;
  ASSERT_EQ(label.x(), 300);
  ASSERT_EQ(label.y(), 300);
  // Here x and y are the bottom centre: left is 300 - 48 and top is 300 - 50, unlike in the box
  // above.
  EXPECT_EQ(label.left(), 252);
  EXPECT_EQ(label.top(), 250);
  EXPECT_EQ(label.right(), 348);
  EXPECT_EQ(label.bottom(), 300);
  EXPECT_EQ(label.right_of(100), 196) << "the size mapping adds the whole width";
  EXPECT_EQ(label.bottom_of(100), 150);
  // The mapping functions treat their argument as a left or top edge, so left_of() returns it
  // unchanged, although left() takes half the width off x.
  EXPECT_EQ(label.left_of(100), 100);
}

TEST(Element, a_slide_runs_a_quarter_ellipse_and_ends_exactly_at_the_goal) {
  Label label(40, 20);
  label.base_x = 120;
  label.base_y = 500;
  ASSERT_EQ(label.x(), 100);
  EXPECT_FALSE(label.sliding()) << "a new element stands at its goal";

  label.slide_to_point(400, 200);  // goal (400 - 112 - 20, 200 + 150) = (268, 350)
  // A slide begins at the current position and already at step 1, so the first case is checked
  // without any call of advance().
  EXPECT_EQ(label.start_x, 100);
  EXPECT_EQ(label.start_y, 500);
  EXPECT_EQ(label.goal_x(), 268);
  EXPECT_EQ(label.goal_y(), 350);
  struct Case {
    int32_t step, x, y;
  };
  // x = 268 - trunc(168 cos s), y = 500 + trunc(-150 sin s), s = step / 10 * pi / 2
  const Case cases[] = {{1, 103, 477}, {5, 150, 394}, {9, 242, 352}, {10, 268, 350}};
  int32_t step = 1;
  for (const Case& c : cases) {
    // The local step mirrors the label's own. The nine calls that take it from 1 to 10 return
    // true, the last of them although it reaches the goal.
    while (step < c.step) {
      EXPECT_TRUE(label.advance());
      ++step;
    }
    EXPECT_EQ(label.x(), c.x) << "step " << c.step;
    EXPECT_EQ(label.y(), c.y) << "step " << c.step;
  }
  EXPECT_FALSE(label.sliding());
  EXPECT_FALSE(label.advance()) << "the tenth call finds the slide over";
  EXPECT_EQ(label.step, 10);
  EXPECT_EQ(label.x(), 268);
}

TEST(Element, a_new_slide_starts_from_where_the_last_one_had_got_to) {
  Label label(40, 20);
  label.base_x = 120;
  label.base_y = 500;
  label.slide_to_point(400, 200);
  for (int i = 0; i < 4; ++i) label.advance();  // step 5: (150, 394)
  // The arguments undo the offsets: 232 - 112 - 20 = 100 and 350 + 150 = 500, the resting point
  // the label had at first.
  label.slide_to_point(120 + 112, 500 - 150);   // back home
  // The new start is the point reached on the curve, not the old goal (268, 350), so the label
  // doesn't jump when it is sent elsewhere.
  EXPECT_EQ(label.start_x, 150);
  EXPECT_EQ(label.start_y, 394);
  EXPECT_EQ(label.step, 1);
}

TEST(Element, beside_another_element_the_goal_stays_left_of_its_left_edge) {
  Label other(40, 20);
  other.base_x = 320;  // x 300, left 280
  other.base_y = 400;
  Label label(40, 20);
  label.slide_to_element(&other);
  EXPECT_EQ(label.anchor, &other);
  EXPECT_EQ(label.goal_x(), 168) << "300 - 112 - 20 ends at 188, clear of 280";
  EXPECT_EQ(label.goal_y(), 550);
  // The goal answers to an offset changed after the slide began. Without an offset the target
  // would be the other's x of 300; it is held at its left edge of 280, and the goal lies the
  // label's width of 40 before that.
  label.set_offset(0, 0);  // would end at 300, past the other's left edge
  EXPECT_EQ(label.target_x(), 280);
  EXPECT_EQ(label.goal_x(), 240);
}

TEST(Element, an_attached_element_follows_its_object_and_never_slides) {
  Figure figure;
  figure.point = {150, 301, 10};
  Label label(96, 50);
  label.attach(&figure);
  // Step 1 would count as a slide under way, so this shows that being attached overrules the step
  // and that advance() leaves it alone.
  label.step = 1;
  EXPECT_FALSE(label.sliding());
  EXPECT_FALSE(label.advance());
  EXPECT_EQ(label.step, 1);
  // The label takes the scene x as it is. Its y is 232 plus half the scene y less the third value,
  // with the half of 301 cut to 150.
  EXPECT_EQ(label.x(), 150);
  EXPECT_EQ(label.y(), 372) << "232 + 150 - 10";
  figure.point = {780, 300, 0};
  // The limit holds for the right edge: 784 less half the width of 96 is 736.
  EXPECT_EQ(label.x(), 736) << "kept left of 784";
  EXPECT_EQ(label.y(), 382);

  label.slide_to_point(0, 0);  // leaving the figure starts from its place
  EXPECT_EQ(label.target, nullptr);
  // The start is the limited place where the label was seen, not the figure's own x of 780.
  EXPECT_EQ(label.start_x, 736);
  EXPECT_EQ(label.start_y, 382);
  EXPECT_TRUE(label.sliding());
}

TEST(Element, a_goal_above_the_canvas_keeps_the_top_on_the_first_row) {
  Label label(40, 96);
  label.slide_to_point(300, -100);  // target y 50, so the top would be at -46
  // target_y() keeps the unlimited value of -100 + 150; only goal_y() is raised to the height of
  // 96, which puts the top on row 0.
  EXPECT_EQ(label.target_y(), 50);
  EXPECT_EQ(label.goal_y(), 96);
  label.slide_to_point(300, -54);  // exactly its height: unchanged
  EXPECT_EQ(label.goal_y(), 96);
}

// Width is counted in characters, not bytes, so a two-byte character takes 16 pixels just like a
// letter.
TEST(CaptionText, characters_count_16_pixels_and_a_cut_character_ends_the_text) {
  struct Case {
    const char* text;
    int32_t characters;
  };
  const Case cases[] = {
      {"CLANG!", 6},
      {"\xa5\xa2\xa1\xbc", 2},      // アー
      {"9 \xa5\xa2", 3},            // a space counts like any character
      {"\xa5\xa2\xa5", 1},          // a lead byte before the terminator
      {"", 0},
      {nullptr, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(caption_character_count(c.text), c.characters) << (c.text ? c.text : "null");
    EXPECT_EQ(caption_text_width(c.text), 16 * c.characters);
  }
}

// The left edge is the centre less half the width, but at most the limit less the whole width: 780
// - 80 = 700 is cut to 784 - 160 = 624.
TEST(CaptionText, a_caption_is_centred_and_kept_left_of_the_right_limit) {
  struct Case {
    int32_t centre, width, limit, left;
  };
  const Case cases[] = {
      {780, 160, CAPTION_RIGHT_LIMIT, 624},  // would run to 860
      {400, 160, CAPTION_RIGHT_LIMIT, 320},
      {704, 160, CAPTION_RIGHT_LIMIT, 624},  // ends exactly at 784
      {780, 160, KANA_PANEL_RIGHT_LIMIT, 632},
      {10, 160, CAPTION_RIGHT_LIMIT, -70},  // no limit on the left
  };
  for (const Case& c : cases) EXPECT_EQ(caption_text_left(c.centre, c.width, c.limit), c.left) << c.centre;
}

// ---- Drawing, with the fixture interface archive -------------------------------------

class CaptionDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_settings();
    g_settings[SETTING_NO_ALPHA] = 1;  // opaque pieces show exactly which pixel went where
    canvas_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, RED_MASK, GREEN_MASK, BLUE_MASK, 0);
    ASSERT_NE(canvas_, nullptr);
    // Drawing goes through these globals, so they have to point at the test's own surface before a
    // caption is drawn.
    g_canvas = g_canvas_surface = canvas_;
    SDL_FillRect(canvas_, nullptr, CANVAS_BACKGROUND);
    ASSERT_TRUE(open_ui_archive(
        ui_fixtures::write_archive(ui_fixtures::ui_entries(), "visual_element_test.wad").c_str()));
    load_ui_graphics();
    ASSERT_TRUE(load_fonts());
    sprites_ = std::make_unique<UiSpriteSet>();
  }
  void TearDown() override {
    // The sprites are created last in SetUp and go first here, while the archive is still open.
    sprites_.reset();
    close_ui_archive();
    g_font_set.free_images();
    g_glyph_drawer.free_images();
    // Cleared before the surface is freed, so that no global is left pointing at released memory.
    g_canvas = g_canvas_surface = nullptr;
    SDL_FreeSurface(canvas_);
    reset_settings();
  }
  uint32_t at(int x, int y) const { return pixel_at(canvas_, x, y) & 0x00FFFFFF; }
  // Tells whether the canvas at (x, y) shows pixel (sx, sy) of an archive entry. Both sides are
  // cut to 24 bits, so the top byte can't make them differ.
  bool shows(int x, int y, uint32_t entry, int sx, int sy) const {
    return at(x, y) == (ui_fixtures::ui_pixel(entry, 0, sx, sy) & 0x00FFFFFF);
  }
  // Looks at every third pixel in both directions, which is enough to meet any piece of 3 by 3
  // pixels or more.
  bool untouched() const {
    for (int y = 0; y < 600; y += 3)
      for (int x = 0; x < 800; x += 3)
        if (at(x, y) != CANVAS_BACKGROUND) return false;
    return true;
  }

  ScratchDir scratch_{false};
  SDL_Surface* canvas_ = nullptr;
  std::unique_ptr<UiSpriteSet> sprites_;
};

TEST_F(CaptionDrawing, balloon_captions_are_as_wide_as_their_balloon_in_their_own_style) {
  const uint32_t entries[3] = {12, 31, 10};  // members 1, 2, 3
  for (int32_t style = 1; style <= 3; ++style) {
    SCOPED_TRACE(style);
    // Wiped for each style, so that a balloon left from the style before can't satisfy the checks.
    SDL_FillRect(canvas_, nullptr, CANVAS_BACKGROUND);
    BalloonCaption caption(style);
    caption.set_text("\xc6\xfc\xa1\xbc\xc7\xee");  // three characters: 4 middle pieces
    // Two end pieces of 48 and four middle pieces of 24 make 192. With n = 4 the ends therefore
    // start 96 left and 48 right of x.
    EXPECT_EQ(caption.width(), 192);
    EXPECT_EQ(caption.height(), 96);
    caption.draw(400, 300);
    EXPECT_TRUE(shows(400 - 48 - 48, 204, entries[style - 1], 0, 0)) << "left piece at x - 12n - 48";
    EXPECT_TRUE(shows(400 + 48, 204, entries[style - 1], 48, 0)) << "right piece at x + 12n";
    EXPECT_EQ(at(400 - 48 - 24, 228), 0u) << "first glyph cell at (x - 12n - 24, y - 72)";
  }
}

TEST_F(CaptionDrawing, picture_captions_write_their_text_down_the_frame) {
  struct Case {
    PictureCaption::Frame frame;
    uint32_t entry;
    int32_t w, h, text_top;
  };
  const Case cases[] = {{PictureCaption::Frame::SQUARE, 17, 96, 96, 72},
                        {PictureCaption::Frame::TALL, 14, 160, 100, 84}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    SDL_FillRect(canvas_, nullptr, CANVAS_BACKGROUND);
    PictureCaption caption(c.frame);
    EXPECT_EQ(caption.width(), c.w);
    EXPECT_EQ(caption.height(), c.h);
    caption.set_text("\xc6\xfc \xc6\xfc");  // 日 日
    const int32_t x = 400, y = 400;
    caption.draw(x, y);
    EXPECT_TRUE(shows(x - c.w / 2, y - c.h, c.entry, 0, 0)) << "frame bottom-centred";
    EXPECT_TRUE(shows(x + c.w / 2 - 1, y - 1, c.entry, c.w - 1, c.h - 1));
    // For the square frame at y 400 the text starts at row 328 and the second character at 388,
    // each cell 48 wide and centred on x.
    const int32_t top = y - c.text_top;
    EXPECT_EQ(at(x - 24, top), 0u) << "first cell";
    EXPECT_EQ(at(x - 22, top), 0xFFFFFFu) << "日 has one bit set in its second 2x2 block";
    EXPECT_EQ(at(x - 22, top + 48 + 12), 0xFFFFFFu) << "the second character 48 + 12 lower";
    EXPECT_TRUE(shows(x - 25, top, c.entry, c.w / 2 - 25, c.h - c.text_top)) << "frame beside the cells";
  }
}

TEST_F(CaptionDrawing, captions_without_text_draw_nothing) {
  BalloonCaption balloon(1);
  PictureCaption square(PictureCaption::Frame::SQUARE);
  PictureCaption tall(PictureCaption::Frame::TALL);
  // No text was ever set on these three, so their frames have to stay away too, not just the
  // glyphs.
  balloon.draw(400, 300);
  square.draw(400, 300);
  tall.draw(400, 300);
  draw_caption_text(400, 300, nullptr, CAPTION_WHITE);
  EXPECT_TRUE(untouched());
}

TEST_F(CaptionDrawing, caption_text_glyphs_are_centred_and_stay_left_of_784) {
  // The fixture's 'A' has row 0 columns 0, 1, 2 and 5 set.
  draw_caption_text(400, 100, "A", CAPTION_RED);
  EXPECT_EQ(at(392, 108), 0xFF0000u) << "one character centred: its glyph from 392, its cell row from y 100";
  EXPECT_EQ(at(392 + 5, 108), 0xFF0000u);
  EXPECT_EQ(at(392 + 3, 108), 0x000000u) << "outline between the set columns";

  SDL_FillRect(canvas_, nullptr, CANVAS_BACKGROUND);
  draw_caption_text(780, 200, "AAAAAAAAAA", CAPTION_WHITE);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(at(624 + 16 * k, 208), 0xFFFFFFu) << k;
  // Drawn from 624, column 700 falls on column 12 of the fifth glyph, which is empty. Drawn from
  // 700 it would be the set first column of an 'A'.
  EXPECT_EQ(at(700, 208), CANVAS_BACKGROUND) << "not drawn from 700";
  EXPECT_EQ(at(790, 208), CANVAS_BACKGROUND);
}

}  // namespace
