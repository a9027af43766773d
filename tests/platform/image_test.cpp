/*
 * Checks the picture classes built on SDL surfaces: enlarging, mirroring, turning, cutting,
 * converting and drawing, with and without alpha. A typical test writes raw pixels into an image,
 * prepares or transforms it, then reads the result straight from its surface or draws it on a
 * small canvas and reads that. The canvas globals and the settings are shared state, so the
 * fixture sets them up and resets them around each test. The count of live surfaces, compared with
 * its value at the start, shows whether images release what they own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/image.h"
#include "platform/settings.h"
#include "platform/video.h"

namespace {

// Built before main, as the program's snapshot canvases are: it holds no
// surface until the program creates one.
CanvasImage g_static_snapshot;

// Reads one raw 32-bit value, alpha byte included. The surface must have 32 bits per pixel and (x,
// y) must lie inside it, since nothing here checks the range.
uint32_t pixel_at(SDL_Surface* s, int x, int y) {
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  // The pitch is in bytes and may include padding, so the row offset is added to a byte pointer
  // first; only then does x count whole pixels.
  const uint32_t v = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return v;
}

// Takes the pixels row by row without padding, at least width times height of them, and steps
// through the image by its own row length. Call it before prepare(), which builds derived pictures
// from these pixels. The assertion leaves only this helper, not the calling test.
void fill(Image& image, const std::vector<uint32_t>& pixels) {
  uint32_t* p = image.pixels();
  ASSERT_NE(p, nullptr);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) p[y * image.row_length() + x] = pixels[y * image.width() + x];
}

// Returns the pixels in the same order fill() takes them, so an input list and a result can be
// compared directly.
std::vector<uint32_t> read_all(const Image& image) {
  std::vector<uint32_t> out;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) out.push_back(pixel_at(image.surface(), x, y));
  return out;
}

// A small software canvas stands in for the display canvas.
class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_settings();
    canvas_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 64, 32, RED_MASK, GREEN_MASK, BLUE_MASK, 0);
    ASSERT_NE(canvas_, nullptr);
    g_canvas = g_canvas_surface = canvas_;
    // Taken after the canvas is made, so later differences come only from images the test itself
    // creates.
    surfaces_before_ = Image::live_surface_count();
  }
  void TearDown() override {
    // The globals are cleared before the surface is freed, so they never point at freed memory
    // between tests.
    g_canvas = g_canvas_surface = nullptr;
    SDL_FreeSurface(canvas_);
    reset_settings();
  }
  // The canvas has no alpha mask, so the top byte of its pixels carries no meaning and is masked
  // off.
  uint32_t canvas_pixel(int x, int y) { return pixel_at(canvas_, x, y) & 0x00ffffffu; }

  SDL_Surface* canvas_ = nullptr;
  int surfaces_before_ = 0;
};

// Source pixel x goes to position 2x, and position 2x + 1 gets the mean of x and x + 1, with the
// last pixel repeated at the edge; rows work the same way. Two pixels P Q become P PQ Q Q. Where
// both coordinates are odd, four pixels are averaged: (4 + 8 + 12 + 17) / 4 = 10, the 0x0a of the
// last case.
TEST_F(ImageTest, enlarge_2x_copies_even_positions_and_averages_odd_ones) {
  const uint32_t P = 0xff204080u, Q = 0x80604020u;
  // Each channel is averaged by itself, alpha too: (0xff + 0x80) / 2 = 191.5 becomes 0xbf, and
  // (0x80 + 0x20) / 2 = 0x50.
  const uint32_t PQ = 0xbf404050u;  // channel means rounded down
  struct Case {
    const char* name;
    int w, h;
    std::vector<uint32_t> in, out;
  };
  const Case cases[] = {
      {"one pixel", 1, 1, {P}, {P, P, P, P}},
      {"two across", 2, 1, {P, Q}, {P, PQ, Q, Q, P, PQ, Q, Q}},
      {"two down", 1, 2, {P, Q}, {P, P, PQ, PQ, Q, Q, Q, Q}},
      {"fractions drop", 2, 1, {0xff0000ffu, 0xff000000u},
       {0xff0000ffu, 0xff00007fu, 0xff000000u, 0xff000000u, 0xff0000ffu, 0xff00007fu, 0xff000000u, 0xff000000u}},
      {"diagonal mean of four", 2, 2, {0x00000004u, 0x00000008u, 0x0000000cu, 0x00000011u},
       {0x04, 0x06, 0x08, 0x08, 0x08, 0x0a, 0x0c, 0x0c, 0x0c, 0x0e, 0x11, 0x11, 0x0c, 0x0e, 0x11, 0x11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image source(c.w, c.h, true);
    fill(source, c.in);
    Image big;
    ASSERT_TRUE(enlarge_2x(big, source));
    EXPECT_EQ(big.width(), 2 * c.w);
    EXPECT_EQ(big.height(), 2 * c.h);
    EXPECT_EQ(read_all(big), c.out);
  }
}

TEST_F(ImageTest, enlarge_2x_of_an_empty_picture_leaves_the_destination_empty) {
  Image source;
  // The destination starts with a surface of its own, which shows that a failed enlargement clears
  // it rather than leaving an old picture behind.
  Image big(4, 4, true);
  EXPECT_FALSE(enlarge_2x(big, source));
  EXPECT_TRUE(big.empty());
}

TEST_F(ImageTest, mirrored_image_reverses_columns_and_aims_its_proxy) {
  struct Case {
    int w;
    std::vector<uint32_t> in, out;
  };
  const Case cases[] = {
      {1, {0xff112233u, 0xff445566u}, {0xff112233u, 0xff445566u}},
      {3, {0xff000001u, 0xff000002u, 0xff000003u, 0xff000004u, 0xff000005u, 0xff000006u},
       {0xff000003u, 0xff000002u, 0xff000001u, 0xff000006u, 0xff000005u, 0xff000004u}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    MirroredImage image(c.w, 2, true);
    EXPECT_EQ(image.proxy.width(), 0) << "no targets before prepare";
    // other() has to return something callable even before prepare(); drawing through it then
    // reports -1.
    EXPECT_EQ(image.proxy.draw(0, 0), -1);
    EXPECT_EQ(image.proxy.other()->draw(0, 0), -1);
    fill(image, c.in);
    // The mirror is built from the pixels present at this moment, so filling comes first. The
    // picture itself keeps its column order.
    image.prepare();
    EXPECT_EQ(read_all(image), c.in);
    EXPECT_EQ(read_all(image.mirrored), c.out);
    EXPECT_EQ(image.proxy.target(), &image);
    EXPECT_EQ(image.proxy.other(), &image.mirrored);
    EXPECT_EQ(image.proxy.width(), c.w);
    EXPECT_EQ(image.proxy.height(), 2);
  }
}

TEST_F(ImageTest, proxies_forward_drawing_to_their_target) {
  // A proxy with its own two images, like the half-size sprites.
  struct PairSprite : DrawProxy {
    Image a{2, 1, false}, b{3, 2, false};
    // The overrides are const but hand out mutable handles, hence the cast. The target is the 3x2
    // image and the other one the 2x1 image, so the sizes alone tell which was used.
    ImageHandle* target() const override { return const_cast<Image*>(&b); }
    ImageHandle* other() const override { return const_cast<Image*>(&a); }
  } sprite;
  fill(sprite.a, {0x111111, 0x111111});
  fill(sprite.b, {0x0000aa, 0x0000bb, 0x0000cc, 0x0000dd, 0x0000ee, 0x0000ff});
  EXPECT_EQ(sprite.width(), 3);
  EXPECT_EQ(sprite.height(), 2);
  EXPECT_EQ(sprite.draw(10, 20), 0);
  EXPECT_EQ(canvas_pixel(10, 20), 0x0000aau);
  EXPECT_EQ(canvas_pixel(12, 21), 0x0000ffu);
  // The arguments are the destination, then the source corner, then the size. Two pixels from (1,
  // 1) are 0xee and 0xff, and the untouched third canvas pixel shows that the width is kept to.
  EXPECT_EQ(sprite.draw_part(0, 0, 1, 1, 2, 1), 0);
  EXPECT_EQ(canvas_pixel(0, 0), 0x0000eeu);
  EXPECT_EQ(canvas_pixel(1, 0), 0x0000ffu);
  EXPECT_EQ(canvas_pixel(2, 0), 0u);
  Image onto(4, 4, false);
  EXPECT_EQ(sprite.draw_part_onto(onto, 3, 3, 0, 0, 1, 1), 0);
  EXPECT_EQ(pixel_at(onto.surface(), 3, 3) & 0xffffffu, 0x0000aau);
  EXPECT_EQ(sprite.other()->draw_onto(onto, 0, 0), 0);
  EXPECT_EQ(pixel_at(onto.surface(), 1, 0) & 0xffffffu, 0x111111u);
}

TEST_F(ImageTest, copy_turned_turns_clockwise_and_refuses_other_sizes) {
  // Source 2 wide, 3 high:  a b / c d / e f  ->  e c a / f d b.
  Image source(2, 3, true);
  fill(source, {0xa, 0xb, 0xc, 0xd, 0xe, 0xf});
  Image turned(3, 2, true);
  ASSERT_TRUE(turned.copy_turned(source));
  // Each row of the result is a source column read from the bottom up: pixel (x, y) comes from
  // source (y, 2 - x), so (0, 0) takes e from (0, 2).
  EXPECT_EQ(read_all(turned), (std::vector<uint32_t>{0xe, 0xc, 0xa, 0xf, 0xd, 0xb}));

  // Same size as the source, but a turn needs width and height swapped. The refusal must come
  // before any pixel is written, as the unchanged contents show.
  Image wrong(2, 3, true);
  fill(wrong, {1, 2, 3, 4, 5, 6});
  EXPECT_FALSE(wrong.copy_turned(source));
  EXPECT_EQ(read_all(wrong), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
  Image empty;
  EXPECT_FALSE(empty.copy_turned(source));
}

TEST_F(ImageTest, cut_frame_copies_alpha_exactly_and_restores_the_source_blending) {
  AlphaImage sheet(4, 2, true);
  fill(sheet, {0x10203040u, 0x80ff0000u, 0x00000000u, 0xffffffffu, 0x01020304u, 0x7f7f7f7fu, 0xff00ff00u, 0u});
  sheet.prepare();
  // With this flag set, an SDL blit blends instead of copying alpha. Cutting a frame must get
  // exact values out of such a sheet and still leave the flag set for later drawing.
  ASSERT_TRUE(sheet.surface()->flags & SDL_SRCALPHA);

  Image piece(sheet, 1, 0, 2, 2, true);
  EXPECT_EQ(piece.surface()->format->Amask, ALPHA_MASK);
  EXPECT_TRUE(piece.surface()->flags & SDL_SRCALPHA);
  EXPECT_EQ(read_all(piece), (std::vector<uint32_t>{0x80ff0000u, 0x00000000u, 0x7f7f7f7fu, 0xff00ff00u}));
  EXPECT_TRUE(sheet.surface()->flags & SDL_SRCALPHA) << "the sheet still blends when drawn";

  Image opaque(sheet, 1, 0, 2, 2, false);
  EXPECT_EQ(opaque.surface()->format->Amask, 0u);
  // A blue background makes blending visible: a transparent pixel would let blue through, while an
  // opaque cut puts its stored black there.
  SDL_FillRect(canvas_, nullptr, 0x0000ff);
  opaque.draw(0, 0);
  EXPECT_EQ(canvas_pixel(1, 0), 0u) << "alpha 0 drawn opaque gives its colour";
  EXPECT_EQ(canvas_pixel(0, 1), 0x7f7f7fu);

  Image from_empty;
  Image none(from_empty, 0, 0, 2, 2, true);
  EXPECT_TRUE(none.empty());
}

TEST_F(ImageTest, no_alpha_setting_makes_alpha_pictures_opaque) {
  const uint32_t half_red = 0x80ff0000u;
  for (uint32_t no_alpha : {0u, 1u}) {
    SCOPED_TRACE(no_alpha);
    // Set before the image is made, so that preparing, drawing and cutting all run under the same
    // value.
    g_settings[SETTING_NO_ALPHA] = no_alpha;
    AlphaImage image(1, 1, true);
    fill(image, {half_red});
    image.prepare();
    SDL_FillRect(canvas_, nullptr, 0x0000ff);
    image.draw(5, 5);
    const uint32_t shown = canvas_pixel(5, 5);
    if (no_alpha) {
      EXPECT_EQ(shown, 0xff0000u);
    } else {
      // Alpha 0x80 mixes red and blue about evenly, near 0x80 each. The range leaves room for
      // rounding in SDL's blending.
      EXPECT_GT(shown >> 16, 0x70u);
      EXPECT_LT(shown >> 16, 0x90u);
      EXPECT_GT(shown & 0xff, 0x70u);
    }
    Image cut(image, 0, 0, 1, 1, true);
    EXPECT_EQ(cut.surface()->format->Amask, no_alpha ? 0u : ALPHA_MASK);
  }
}

TEST_F(ImageTest, enlarged_image_makes_three_opaque_sizes) {
  EnlargedImage picture(2, 1, true);
  // Both pixels have alpha 0, so they would vanish if any of the three sizes were drawn with
  // blending.
  fill(picture, {0x00ff0000u, 0x0000ff00u});
  picture.prepare();
  ASSERT_FALSE(picture.x2.empty());
  ASSERT_FALSE(picture.x4.empty());
  EXPECT_EQ(picture.x2.width(), 4);
  EXPECT_EQ(picture.x4.width(), 8);
  EXPECT_EQ(picture.x4.height(), 4);
  EXPECT_EQ(Image::live_surface_count(), surfaces_before_ + 3);
  for (Image* image : {static_cast<Image*>(&picture), &picture.x2, &picture.x4}) {
    EXPECT_EQ(image->surface()->format->Amask, 0u);
  }
  SDL_FillRect(canvas_, nullptr, 0x0000ff);
  picture.x4.draw(0, 0);
  EXPECT_EQ(canvas_pixel(0, 0), 0xff0000u) << "alpha 0 still shows: enlarged pictures are opaque";
  EXPECT_EQ(canvas_pixel(7, 3), 0x00ff00u);
  // x4 is the enlargement of x2: position 1 averages red with the red/green mean.
  EXPECT_EQ(canvas_pixel(1, 0), 0xbf3f00u);
  picture.free();
  EXPECT_TRUE(picture.empty() && picture.x2.empty() && picture.x4.empty());
  EXPECT_EQ(Image::live_surface_count(), surfaces_before_);
}

TEST_F(ImageTest, empty_images_draw_nothing_and_free_harmlessly) {
  AlphaImage alpha;
  OpaqueImage opaque;
  RawImage raw;
  EnlargedImage enlarged;
  MirroredImage mirrored;
  Image target(4, 4, false);
  for (LoadableImage* image : std::initializer_list<LoadableImage*>{&alpha, &opaque, &raw, &enlarged, &mirrored}) {
    image->prepare();
    EXPECT_EQ(image->width(), 0);
    EXPECT_EQ(image->height(), 0);
    EXPECT_EQ(image->draw(0, 0), -1);
    EXPECT_EQ(image->draw_part(0, 0, 0, 0, 1, 1), -1);
    EXPECT_EQ(image->draw_onto(target, 0, 0), -1);
    // Freed twice on purpose: the second call must find nothing left to release.
    image->free();
    image->free();
  }
  EXPECT_EQ(mirrored.proxy.draw(0, 0), -1);
  Image full(2, 2, false);
  EXPECT_EQ(full.draw_onto(alpha, 0, 0), -1) << "an empty target takes nothing";
  // The two surfaces are those of target and full; preparing, drawing and freeing the empty images
  // made none.
  EXPECT_EQ(Image::live_surface_count(), surfaces_before_ + 2);
}

TEST_F(ImageTest, images_are_32_bit_with_the_family_masks) {
  Image with_alpha(3, 2, true);
  Image without(3, 2, false);
  for (Image* image : {&with_alpha, &without}) {
    SDL_PixelFormat* f = image->surface()->format;
    EXPECT_EQ(f->BitsPerPixel, 32);
    EXPECT_EQ(f->Rmask, RED_MASK);
    EXPECT_EQ(f->Gmask, GREEN_MASK);
    EXPECT_EQ(f->Bmask, BLUE_MASK);
    // A new image starts with all of its 3 x 2 pixels at zero, whether or not it has alpha.
    EXPECT_EQ(read_all(*image), std::vector<uint32_t>(6, 0u));
  }
  EXPECT_EQ(with_alpha.surface()->format->Amask, ALPHA_MASK);
  EXPECT_TRUE(with_alpha.surface()->flags & SDL_SRCALPHA);
  EXPECT_EQ(without.surface()->format->Amask, 0u);
  EXPECT_FALSE(without.surface()->flags & SDL_SRCALPHA);

  EXPECT_TRUE(g_static_snapshot.empty()) << "nothing of SDL before main";
  ASSERT_TRUE(g_static_snapshot.create());
  const SDL_Surface* made = g_static_snapshot.surface();
  ASSERT_TRUE(g_static_snapshot.create());
  EXPECT_EQ(g_static_snapshot.surface(), made) << "a second create keeps the surface";
  EXPECT_EQ(g_static_snapshot.width(), 800);
  EXPECT_EQ(g_static_snapshot.height(), 600);
  EXPECT_EQ(g_static_snapshot.surface()->format->Amask, 0u);
  // The snapshot outlives the test, so its surface is given back here; the check that it starts
  // empty depends on nothing else having created it.
  g_static_snapshot.free();
}

TEST_F(ImageTest, conversions_follow_the_canvas_and_the_alpha_rule) {
  SDL_PixelFormat argb;
  make_argb_format(&argb);
  EXPECT_EQ(argb.BitsPerPixel, 32);
  EXPECT_EQ(argb.BytesPerPixel, 4);
  EXPECT_EQ(argb.Amask, ALPHA_MASK);
  EXPECT_EQ(argb.Ashift, 24);
  EXPECT_EQ(argb.Rshift, 16);
  EXPECT_EQ(argb.Aloss, 0);

  Image picture(2, 2, true);
  fill(picture, {0x80102030u, 0xff405060u, 0x00708090u, 0x01a0b0c0u});
  ASSERT_EQ(convert_for_display(picture, true), 1);
  EXPECT_EQ(picture.surface()->format->Amask, ALPHA_MASK);
  EXPECT_TRUE(picture.surface()->flags & SDL_SRCALPHA);
  EXPECT_EQ(pixel_at(picture.surface(), 0, 0), 0x80102030u);
  ASSERT_EQ(convert_for_display(picture, false), 1);
  EXPECT_EQ(picture.surface()->format->Amask, 0u);
  // Dropping alpha keeps the colour as stored, even for a pixel whose alpha was 1; it is neither
  // scaled nor blended.
  EXPECT_EQ(pixel_at(picture.surface(), 1, 1) & 0xffffffu, 0xa0b0c0u);

  Image empty;
  EXPECT_EQ(convert_for_display(empty, true), 0);
  EXPECT_EQ(Image::live_surface_count(), surfaces_before_ + 1) << "each conversion replaced its surface";
}

}  // namespace

namespace {

// A sparse picture: transparent but for a half-transparent pixel at (3, 2)
// and an opaque one at (9, 6).
void paint_sparse(AlphaImage& image) {
  std::vector<uint32_t> pixels(12 * 10, 0x00000000u);
  pixels[2 * 12 + 3] = 0x80ff0000u;
  pixels[6 * 12 + 9] = 0xff00ff00u;
  fill(image, pixels);
}

TEST_F(ImageTest, drawing_only_the_drawn_part_leaves_the_same_picture) {
  for (uint32_t no_alpha : {0u, 1u}) {
    SCOPED_TRACE(no_alpha);
    g_settings[SETTING_NO_ALPHA] = no_alpha;
    AlphaImage image(12, 10, true);
    paint_sparse(image);
    image.prepare();
    SDL_FillRect(canvas_, nullptr, 0x0000ff);
    image.draw(20, 30);
    // The whole canvas is recorded, not just the picture's area, so a part drawn at the wrong
    // offset would show up as well.
    std::vector<uint32_t> whole;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) whole.push_back(canvas_pixel(x, y));
    SDL_FillRect(canvas_, nullptr, 0x0000ff);
    EXPECT_EQ(image.draw_drawn_part(20, 30), 0);
    std::vector<uint32_t> part;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) part.push_back(canvas_pixel(x, y));
    EXPECT_EQ(part, whole) << "opaque pictures draw whole, alpha ones the same pixels";
    if (no_alpha) {
      // The corner pixel is transparent and lies outside the painted area. Without alpha it still
      // has to overwrite the blue, so trimming to the drawn part is only right for blended
      // pictures.
      EXPECT_EQ(canvas_pixel(20, 30), 0u) << "a picture without alpha shows its transparent black";
    }
  }
}

TEST_F(ImageTest, the_drawn_part_is_found_again_for_a_new_picture) {
  AlphaImage image(12, 10, true);
  paint_sparse(image);
  image.prepare();
  SDL_FillRect(canvas_, nullptr, 0x0000ff);
  // The first picture's visible pixels span columns 3 to 9 and rows 2 to 6. Drawing it once here
  // has that rectangle worked out before the picture changes.
  image.draw_drawn_part(0, 0);
  EXPECT_EQ(canvas_pixel(9, 6), 0x00ff00u);

  // Freed and filled again with its pixel further out: the old rectangle
  // would cut it off.
  image.free();
  ASSERT_TRUE(image.allocate(12, 10, true));
  std::vector<uint32_t> pixels(12 * 10, 0x00000000u);
  // Column 11, row 9 is the far corner of the 12 x 10 picture, outside the first picture's
  // rectangle in both directions.
  pixels[9 * 12 + 11] = 0xffffffffu;
  fill(image, pixels);
  image.prepare();
  SDL_FillRect(canvas_, nullptr, 0x0000ff);
  image.draw_drawn_part(0, 0);
  EXPECT_EQ(canvas_pixel(11, 9), 0xffffffu);
  EXPECT_EQ(canvas_pixel(9, 6), 0x0000ffu);

  AlphaImage empty(5, 5, true);
  fill(empty, std::vector<uint32_t>(25, 0u));
  empty.prepare();
  // A picture that is wholly transparent counts as drawn and returns 0; only an image without a
  // surface returns -1.
  EXPECT_EQ(empty.draw_drawn_part(0, 0), 0) << "nothing to draw";
  AlphaImage none;
  EXPECT_EQ(none.draw_drawn_part(0, 0), -1);
}

}  // namespace
