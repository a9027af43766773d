// The hero's hit points at the lower right, drawn with the real fonts: white
// from the main font at (730, 570); at 25 or less red, outlined in black,
// from (722, 562), shown only in the first half of each 60-tick blink.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_hero.h"
#include "platform/font.h"
#include "platform/text.h"
#include "platform/ui_graphics.h"
#include "platform/video.h"

#ifdef QUELMOOR_HAVE_ARCHIVES

namespace {

// Pixel values in the layout that SetUp() gives the canvas. BACKGROUND must be a colour the digits
// do not use, because draw() counts each pixel that differs from it as drawn.
constexpr uint32_t BACKGROUND = 0x00123456;
constexpr uint32_t WHITE = 0x00FFFFFF;
constexpr uint32_t RED = 0x00FF0000;

// What one drawing left on the canvas. The box starts inside out, so the first drawn pixel sets
// its four sides; while `any` is false the box means nothing.
struct Drawn {
  bool any = false;
  int left = 800, top = 600, right = -1, bottom = -1;
  bool white = false, red = false;
  std::vector<uint32_t> pixels;
};

// Loads the fonts once for the suite and gives each test a canvas of its own, which the drawing
// code reaches through the global pointers.
class HpDisplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The archive has to be open before the fonts can be loaded from it; teardown goes the other
    // way round.
    ASSERT_TRUE(open_ui_archive((std::string(QUELMOOR_RUN_DIR) + "/mvh.wad").c_str()));
    ASSERT_TRUE(load_fonts());
  }
  static void TearDownTestSuite() {
    g_font_set.free_images();
    g_glyph_drawer.free_images();
    close_ui_archive();
  }
  void SetUp() override {
    canvas_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    ASSERT_NE(canvas_, nullptr);
    g_canvas = g_canvas_surface = canvas_;
  }
  void TearDown() override {
    // The globals are cleared before the surface is freed, so they do not point to freed memory
    // between tests.
    g_canvas = g_canvas_surface = nullptr;
    SDL_FreeSurface(canvas_);
  }

  Drawn draw(int32_t hp, int32_t ticks) {
    SDL_FillRect(canvas_, nullptr, BACKGROUND);
    BattleHero hero;
    hero.hp = hp;
    hero.ticks = ticks;
    hero.draw_hp();
    EXPECT_EQ(hero.hp, hp) << "drawing changes nothing";
    Drawn d;
    const auto* row0 = static_cast<const uint8_t*>(canvas_->pixels);
    for (int y = 0; y < 600; ++y) {
      // The pitch is in bytes and may exceed 800 pixels, so rows are stepped as bytes and only
      // then read as 32-bit pixels.
      const auto* row = reinterpret_cast<const uint32_t*>(row0 + y * canvas_->pitch);
      for (int x = 0; x < 800; ++x) {
        // The surface has no alpha mask, so the top byte carries no colour and is dropped before
        // comparing.
        const uint32_t p = row[x] & 0x00FFFFFF;
        d.pixels.push_back(p);
        if (p == BACKGROUND) continue;
        d.any = true;
        d.left = std::min(d.left, x), d.right = std::max(d.right, x);
        d.top = std::min(d.top, y), d.bottom = std::max(d.bottom, y);
        d.white |= p == WHITE;
        d.red |= p == RED;
      }
    }
    return d;
  }

  SDL_Surface* canvas_ = nullptr;
};

TEST_F(HpDisplay, high_points_are_white_at_730_570_and_low_ones_red_from_722_562) {
  struct Case {
    int32_t hp;
    bool low;
  };
  for (const Case& c : {Case{50, false}, Case{26, false}, Case{100, false}, Case{25, true}, Case{9, true},
                        Case{1, true}}) {
    SCOPED_TRACE("hp " + std::to_string(c.hp));
    const Drawn d = draw(c.hp, 0);
    ASSERT_TRUE(d.any);
    const int digits = static_cast<int>(std::to_string(c.hp).size());
    // Low points use the large outlined digits: 25 has two, so its pixels must end before 722 + 16
    // + 32 = 770. Tick 0 lies in the shown half of the blink.
    if (c.low) {
      EXPECT_TRUE(d.red);
      EXPECT_FALSE(d.white);
      EXPECT_GE(d.left, 722);
      EXPECT_GE(d.top, 562);
      EXPECT_LT(d.bottom, 562 + 32);
      // Each next character 16 pixels on, in a 32-pixel cell.
      EXPECT_LT(d.right, 722 + 16 * (digits - 1) + 32);
    } else {
      EXPECT_TRUE(d.white);
      EXPECT_FALSE(d.red);
      EXPECT_GE(d.left, 730);
      EXPECT_GE(d.top, 570);
      EXPECT_LT(d.bottom, 570 + 16);
    }
  }
  // A third digit reaches further right than two.
  EXPECT_GT(draw(100, 0).right, draw(50, 0).right);
  EXPECT_GT(draw(19, 0).right, draw(9, 0).right);
}

TEST_F(HpDisplay, the_low_display_blinks_half_of_every_60_ticks) {
  for (const int32_t ticks : {0, 29, 60, 89, 120}) EXPECT_TRUE(draw(10, ticks).any) << "tick " << ticks;
  // The tick modulo 60 decides: 89 gives 29 and shows, 90 gives 30 and hides.
  for (const int32_t ticks : {30, 59, 90, 119}) EXPECT_FALSE(draw(10, ticks).any) << "tick " << ticks;
  // The white display never blinks.
  for (const int32_t ticks : {0, 30, 59}) EXPECT_TRUE(draw(40, ticks).any) << "tick " << ticks;
}

TEST_F(HpDisplay, points_below_zero_show_as_0) {
  const Drawn zero = draw(0, 0);
  ASSERT_TRUE(zero.any);
  EXPECT_TRUE(zero.red);
  EXPECT_EQ(draw(-7, 0).pixels, zero.pixels);
  // Shows that the comparison above can tell digits apart, and that -7 is not drawn as 7.
  EXPECT_NE(draw(7, 0).pixels, zero.pixels);
}

}  // namespace

#endif
