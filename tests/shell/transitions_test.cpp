/*
 * Draws transitions between two snapshots at chosen ticks and reads the canvas back to check
 * single pixels. The fixture fills the snapshots with A and B, so an expected value follows from
 * those two colours. The later tests drive the same screens through run, update and
 * start_cross_fade, to check the hand-over to the next screen and what the snapshots hold.
 */
#include <gtest/gtest.h>

#include "platform/ui_graphics.h"
#include "shell/global_screens.h"
#include "shell/timed_screen.h"
#include "shell_fixture.h"

using namespace shell_test;

namespace {

// The index counts pixels, with row_length() as the stride, and the mask drops bits outside the
// colour, so the result compares with a plain colour constant.
uint32_t picture_pixel(Image& picture, int x, int y) {
  return picture.pixels()[static_cast<size_t>(y) * picture.row_length() + x] & COLOUR_MASK;
}

void fill_picture(Image& picture, uint32_t colour) { SDL_FillRect(picture.surface(), nullptr, colour); }

// A screen that paints the canvas one colour.
class ColourScreen : public ScreenBase {
 public:
  explicit ColourScreen(uint32_t colour) : colour(colour) {}
  void draw() override { SDL_FillRect(g_canvas, nullptr, colour); }
  uint32_t colour;
};

class TransitionTest : public ScreenTest {
 protected:
  // The blue channels 0x60 and 0xE3 add up to the odd 323, so a halfway blend of 161 also checks
  // that the half is truncated.
  static constexpr uint32_t A = 0x204060;
  static constexpr uint32_t B = 0xA0C0E3;
  void SetUp() override {
    ScreenTest::SetUp();
    ASSERT_TRUE(create_snapshots());
    fill_picture(g_snapshot_from, A);
    fill_picture(g_snapshot_to, B);
  }
  // Draws the transition at tick t.
  void draw_at(TimedScreen& screen, int32_t t) {
    // Setting the counter directly bypasses update(), so a test can visit ticks in any order, even
    // backwards, without a hand-over.
    screen.counter = t;
    screen.draw();
  }
};

TEST_F(TransitionTest, a_cross_fade_of_32_ticks_is_halfway_on_the_16th) {
  CrossFade fade(32);
  draw_at(fade, 16);
  for (int shift : {0, 8, 16}) {
    const uint32_t expected = (((A >> shift) & 0xFF) + ((B >> shift) & 0xFF)) / 2;
    EXPECT_EQ((pixel(400, 300) >> shift) & 0xFF, expected) << shift;
  }
  draw_at(fade, 0);
  EXPECT_EQ(pixel(0, 0), A);
  draw_at(fade, 32);
  EXPECT_EQ(pixel(799, 599), B);
  // Weights run from 0 to 256, not 255, so a full weight gives B exactly after a shift by 8. Times
  // before the start or past the end are held at those limits.
  EXPECT_EQ(blend_weight(1, 3), 85) << "256 / 3, truncated";
  EXPECT_EQ(blend_weight(-4, 10), 0);
  EXPECT_EQ(blend_weight(12, 10), 256);
}

TEST_F(TransitionTest, a_fade_through_a_colour_shows_the_colour_at_its_middle) {
  const uint32_t colour = 0x000000;
  ColourFade fade(15, colour);
  // The constructor takes the length of one half: 15 ticks from A to the colour and 15 more from
  // it to B.
  EXPECT_EQ(fade.duration(), 30);
  draw_at(fade, 15);
  EXPECT_EQ(pixel(400, 300), colour);
  draw_at(fade, 0);
  EXPECT_EQ(pixel(400, 300), A);
  draw_at(fade, 30);
  EXPECT_EQ(pixel(400, 300), B);
  ColourFade white(10, 0xFFFFFF);
  draw_at(white, 15);  // halfway from white to B
  // Tick 15 is 5 of the 10 ticks in the second half, a weight of 128: (255 + 227) * 128 >> 8 = 241
  // in blue.
  EXPECT_EQ(pixel(10, 10) & 0xFF, (0xFF * 128 + (B & 0xFF) * 128) >> 8);
}

TEST_F(TransitionTest, a_fade_in_brings_b_up_out_of_its_colour) {
  FadeIn fade(20, 0xFFFFFF);
  draw_at(fade, 0);
  EXPECT_EQ(pixel(5, 5), 0xFFFFFFu);
  draw_at(fade, 20);
  EXPECT_EQ(pixel(5, 5), B);
}

TEST_F(TransitionTest, the_bottom_up_wipe_raises_b_row_by_row) {
  // The boundary is the first row that shows B and moves up 20 rows a tick: 600 at tick 0, 400 at
  // tick 10, 20 at tick 29.
  BottomUpWipe wipe(30);
  draw_at(wipe, 0);
  EXPECT_EQ(pixel(0, 599), A);
  draw_at(wipe, 10);  // boundary 400
  EXPECT_EQ(pixel(0, 399), A);
  EXPECT_EQ(pixel(0, 400), B);
  draw_at(wipe, 29);  // boundary 20: almost only B
  EXPECT_EQ(pixel(0, 19), A);
  EXPECT_EQ(pixel(0, 20), B);
}

TEST_F(TransitionTest, the_swoop_follows_its_formulas_at_the_key_ticks) {
  struct Case {
    int32_t t;
    int32_t x, y, boundary;
  };
  // t = 39 ends the first phase at (-57, 160); (-32, 200) is t = 40.
  const Case cases[] = {{0, -1000, -600, 600}, {39, -57, 160, 600}, {40, -32, 200, 600}, {41, -32, 160, 560},
                        {58, -32, -391, 9},    {59, -32, -416, 0},  {89, -32, -800, 0}};
  for (const Case& c : cases) {
    const Swoop::Frame f = Swoop::frame_at(c.t);
    EXPECT_EQ(f.x, c.x) << c.t;
    EXPECT_EQ(f.y, c.y) << c.t;
    EXPECT_EQ(f.boundary, c.boundary) << c.t;
  }
  EXPECT_EQ(Swoop().duration(), 90);
}

TEST_F(TransitionTest, the_swoop_draws_its_picture_over_the_split) {
  // At (-32, 160) the 100 by 100 picture covers columns up to 67 and rows 160 to 259, so (67, 259)
  // is its last pixel.
  fill_image(g_swoop_picture, 100, 100, 0x00FF00);
  Swoop swoop;
  draw_at(swoop, 41);  // picture at (-32, 160), B from row 560
  EXPECT_EQ(pixel(0, 160), 0x00FF00u);
  EXPECT_EQ(pixel(67, 259), 0x00FF00u);
  EXPECT_EQ(pixel(68, 259), A);
  EXPECT_EQ(pixel(400, 559), A);
  EXPECT_EQ(pixel(400, 560), B);
  draw_at(swoop, 10);
  EXPECT_EQ(pixel(400, 599), A) << "the first phase shows A whole";
  g_swoop_picture.free();
}

TEST_F(TransitionTest, the_triangles_start_from_a_and_grow_over_it) {
  GrowingTriangles triangles(60, 40);
  draw_at(triangles, 0);
  // Steps of 41 and 37 move the sample to another place in the 40-pixel cells each time. ASSERT
  // stops at the first wrong pixel.
  for (int y = 0; y < 600; y += 37)
    for (int x = 0; x < 800; x += 41) ASSERT_EQ(pixel(x, y), A) << x << "," << y;
  // Halfway, each cell's triangle covers the middle of its cell and leaves
  // its top corners.
  EXPECT_TRUE(GrowingTriangles::shows_second(20, 20, 30, 60, 40));
  EXPECT_FALSE(GrowingTriangles::shows_second(0, 0, 30, 60, 40));
  // The odd bands are shifted by half a cell: 34 rows a band for 40-pixel cells.
  EXPECT_EQ(GrowingTriangles::shows_second(20, 20, 30, 60, 40), GrowingTriangles::shows_second(40, 54, 30, 60, 40));
  int b_pixels = 0, total = 0;
  for (int y = 0; y < 600; y += 3)
    for (int x = 0; x < 800; x += 3, ++total) b_pixels += GrowingTriangles::shows_second(x, y, 60, 60, 40);
  EXPECT_GT(b_pixels, total * 9 / 10) << "at the end the triangles cover nearly all of it";
  // Cells under 2 pixels would leave no rows to a band; they count as 2.
  GrowingTriangles tiny(10, 1);
  // No pixel is checked here; the test is that the draw finishes with a cell size of 1.
  draw_at(tiny, 5);
}

TEST_F(TransitionTest, a_timed_screen_hands_over_on_its_last_tick_without_telling_anyone) {
  SpyScreen below, after;
  below.run(nullptr);
  CrossFade fade(4);
  fade.run(&after);
  EXPECT_EQ(g_top_screen, &fade);
  // Three updates leave the fade on top; the fourth reaches its length of 4 and puts the target
  // there.
  for (int i = 0; i < 3; ++i) fade.update();
  EXPECT_EQ(g_top_screen, &fade);
  fade.update();
  EXPECT_EQ(g_top_screen, &after);
}

TEST_F(TransitionTest, running_with_neither_target_nor_parent_touches_no_picture) {
  CrossFade fade(10);
  // A leftover count shows that run() itself starts the counter again from 0.
  fade.counter = 7;
  fade.run(nullptr);
  EXPECT_EQ(g_top_screen, &fade);
  EXPECT_EQ(fade.counter, 0);
  EXPECT_EQ(picture_pixel(g_snapshot_from, 3, 3), A);
  EXPECT_EQ(picture_pixel(g_snapshot_to, 3, 3), B);
}

TEST_F(TransitionTest, a_cross_fade_draws_both_scenes_with_their_stacks_and_restores_the_canvas) {
  ColourScreen old_scene(0x112233);
  ColourScreen new_scene(0x445566);
  SpyScreen field;
  CrossFade fade(8);
  // The scenes paint g_canvas, so it has to point at a snapshot while they draw and at the
  // fixture's canvas afterwards.
  fade.start_cross_fade(&old_scene, &new_scene, nullptr);
  EXPECT_EQ(picture_pixel(g_snapshot_from, 10, 10), 0x112233u);
  EXPECT_EQ(picture_pixel(g_snapshot_to, 10, 10), 0x445566u) << "the parent is the new scene";
  EXPECT_EQ(g_canvas, canvas_);
  EXPECT_EQ(pixel(10, 10), 0x123456u) << "nothing is drawn on the canvas";

  // With a target given, the second snapshot shows the target, while the second argument is still
  // kept as the parent.
  fade.start_cross_fade(nullptr, &old_scene, &g_background_screen);
  EXPECT_EQ(picture_pixel(g_snapshot_to, 10, 10), 0u) << "the background screen is black";
  EXPECT_EQ(fade.parent, &old_scene);
}

}  // namespace
