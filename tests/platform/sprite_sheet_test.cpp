// Sprite sheets decoded into images: surfaces, prepare(), and what the
// images hold after a refused or malformed sheet.

#include <gtest/gtest.h>

#include "platform/archive_fixtures.h"
#include "platform/settings.h"
#include "platform/sprite_sheet.h"
#include "platform/video.h"
#include "tools/codec/sprite_sheet_encoder.h"
#include "tools/codec/wad_writer.h"

namespace {

// Counts its prepare() calls and keeps the pixels untouched.
class CountingImage : public LoadableImage {
 public:
  // Does no preparation work of its own, so the tests can compare the decoded pixels directly.
  void prepare() override { ++prepared; }
  int prepared = 0;
};

// Steps rows by row_length(), which may exceed the width, and returns only the visible pixels. An
// image without pixels gives an empty vector.
std::vector<uint32_t> pixels_of(const Image& image) {
  std::vector<uint32_t> out;
  const uint32_t* p = image.pixels();
  if (p == nullptr) return out;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) out.push_back(p[y * image.row_length() + x]);
  }
  return out;
}

class SpriteSheetTest : public ::testing::Test {
 protected:
  // The surface count is global, so the tests compare against this starting value rather than
  // against zero.
  void SetUp() override {
    reset_settings();
    surfaces_before_ = Image::live_surface_count();
  }
  // Packs the entries into an archive and opens entry `index` of it.
  void open(const std::vector<std::vector<uint8_t>>& entries, uint32_t index) {
    // The archive has to be loaded before the reader can open an entry of it.
    archive_.load_bytes(pack_archive(entries), "sheets.wad");
    reader_.open(archive_, index);
  }

  // Declared before the reader, and therefore destroyed after it.
  WadArchive archive_;
  ArchiveEntryReader reader_;
  int surfaces_before_ = 0;
};

}  // namespace

TEST_F(SpriteSheetTest, frames_go_to_their_images_and_each_is_prepared_once) {
  // Three 2x2 frames; frames 1 and 2 are asked for.
  std::vector<uint32_t> pixels;
  // Twelve different opaque colours, so a swapped frame or pixel cannot go unnoticed; pixel 4, the
  // first of frame 1, is 0xFF140C04.
  for (uint32_t i = 0; i < 12; ++i) pixels.push_back(0xFF000000u | i * 0x050301u);
  open({text_bytes("not a sheet"), encode_sprite_sheet(2, 2, 3, pixels)}, 1);
  CountingImage one, two;
  LoadableImage* images[] = {&one, &two};
  // The images array is indexed from the first requested frame: images[0] receives frame 1 and
  // images[1] frame 2.
  ASSERT_EQ(decode_sprite_sheet(images, reader_, 1, 2), 1);
  EXPECT_EQ(pixels_of(one), std::vector<uint32_t>(pixels.begin() + 4, pixels.begin() + 8));
  EXPECT_EQ(pixels_of(two), std::vector<uint32_t>(pixels.begin() + 8, pixels.end()));
  EXPECT_EQ(one.prepared, 1);
  EXPECT_EQ(two.prepared, 1);

  // Decoding again replaces the surfaces without leaking the old ones.
  ASSERT_EQ(decode_sprite_frame(&one, reader_, 0), 1);
  EXPECT_EQ(pixels_of(one), std::vector<uint32_t>(pixels.begin(), pixels.begin() + 4));
  // Two images hold one surface each, so a third surface here would be the one that the second
  // decode replaced.
  EXPECT_EQ(Image::live_surface_count(), surfaces_before_ + 2);
  one.free();
  two.free();
}

TEST_F(SpriteSheetTest, a_mirrored_image_gets_its_copy_from_prepare) {
  open({encode_sprite_sheet(3, 1, 1, std::vector<uint32_t>{0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u})}, 0);
  MirroredImage image;
  // The test never calls prepare() itself; the proxy and the mirrored copy checked below must come
  // from the decode call.
  ASSERT_EQ(decode_sprite_frame(&image, reader_, 0), 1);
  EXPECT_EQ(image.proxy.target(), &image);
  EXPECT_EQ(image.proxy.other(), &image.mirrored);
  EXPECT_EQ(image.mirrored.width(), 3);
  image.free();
  // Freeing the image has to release the mirrored copy's surface too, or the count stays above the
  // start.
  EXPECT_EQ(Image::live_surface_count(), surfaces_before_);
}

TEST_F(SpriteSheetTest, too_few_frames_print_the_counts_and_touch_nothing) {
  open({encode_sprite_sheet(1, 1, 3, std::vector<uint32_t>{1, 2, 3})}, 0);
  CountingImage held, other;
  // No frame of the sheet is 5x5, so a width that is still 5 afterwards shows the old picture was
  // kept.
  ASSERT_TRUE(held.allocate(5, 5, true));
  LoadableImage* images[] = {&held, &other};
  ::testing::internal::CaptureStderr();
  // Frames 2 and 3 are asked for, but the last one is 2. The whole request is refused, including
  // the frame that exists.
  EXPECT_EQ(decode_sprite_sheet(images, reader_, 2, 2), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Not enough frames.  first:2 requested count:2 actual count:3\n");
  EXPECT_EQ(held.width(), 5);
  EXPECT_TRUE(other.empty());
  EXPECT_EQ(held.prepared + other.prepared, 0);

  // A count of 0 asks for nothing and succeeds.
  EXPECT_EQ(decode_sprite_sheet(images, reader_, 3, 0), 1);
  EXPECT_EQ(held.width(), 5);
  held.free();
}

TEST_F(SpriteSheetTest, a_malformed_sheet_leaves_its_images_empty_and_says_which_entry) {
  // Palette of 2, then an index of 2.
  std::vector<uint8_t> bad_index;
  // Width 2, height 1, one frame, two palette colours.
  for (uint32_t v : {2u, 1u, 1u, 2u}) append_u32(bad_index, v);
  // Eight palette bytes, then a repeat run of two pixels with index 2, the first one past the
  // palette.
  bad_index.insert(bad_index.end(), {1, 2, 3, 4, 5, 6, 7, 8, 0x82, 2});
  std::vector<uint8_t> cut = encode_sprite_sheet(4, 4, 1, std::vector<uint32_t>(16, 0xFF123456u));
  // Takes away the last byte of the final run, while the header and palette stay whole.
  cut.pop_back();
  struct Case {
    const char* name;
    std::vector<uint8_t> entry;
  };
  const Case cases[] = {
      {"index past the palette", bad_index},
      {"stream cut short", cut},
      {"shorter than a header", {1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The sheet sits behind another entry so that the number in the message is checked against a
    // non-zero index.
    open({text_bytes("zero"), c.entry}, 1);
    CountingImage image;
    // Starts with a picture so that being empty afterwards means something: unlike a request for
    // too many frames, a malformed sheet costs the image its old surface.
    ASSERT_TRUE(image.allocate(2, 2, true));
    LoadableImage* images[] = {&image};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(decode_sprite_sheet(images, reader_, 0, 1), 0) << c.name;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Bad data in 'sheets.wad' entry 1: malformed sprite sheet\n") << c.name;
    EXPECT_TRUE(image.empty()) << c.name;
    EXPECT_EQ(image.prepared, 0) << c.name;
    image.free();
  }
  EXPECT_EQ(Image::live_surface_count(), surfaces_before_);
}

TEST_F(SpriteSheetTest, a_rejected_entry_is_reported_once) {
  // Entry 0's size field is larger than its one block can produce.
  std::vector<uint8_t> file = pack_archive({encode_sprite_sheet(1, 1, 1, std::vector<uint32_t>{7})});
  file[4] = 0xFF;
  file[5] = 0xFF;
  file[6] = 0x0F;
  archive_.load_bytes(file, "broken.wad");
  CountingImage image;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(reader_.open(archive_, 0));
  // The reader is used although its open failed. Decoding must fail as well, without adding a
  // second line to the one already printed.
  EXPECT_EQ(decode_sprite_frame(&image, reader_, 0), 0);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(image.empty());
}

TEST_F(SpriteSheetTest, alpha_pictures_draw_opaque_without_alpha) {
  // A half-transparent red pixel over a blue canvas: blended with alpha,
  // plain red with SETTING_NO_ALPHA.
  open({encode_sprite_sheet(1, 1, 1, std::vector<uint32_t>{0x80FF0000u})}, 0);
  SDL_Surface* canvas = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 32, RED_MASK, GREEN_MASK, BLUE_MASK, 0);
  ASSERT_NE(canvas, nullptr);
  // draw() paints onto this global canvas, so it has to be set before the loop.
  g_canvas = canvas;
  for (uint32_t no_alpha : {0u, 1u}) {
    // Set before decoding as well as drawing, so both steps run under the same setting.
    g_settings[SETTING_NO_ALPHA] = no_alpha;
    // Each pass starts from plain blue again; otherwise the second would draw over the first one's
    // result.
    SDL_FillRect(canvas, nullptr, 0x0000FF);
    AlphaImage image;
    ASSERT_EQ(decode_sprite_frame(&image, reader_, 0), 1);
    image.draw(0, 0);
    const uint32_t drawn = static_cast<uint32_t*>(canvas->pixels)[0] & 0xFFFFFF;
    if (no_alpha) {
      EXPECT_EQ(drawn, 0xFF0000u);
    } else {
      // Alpha 0x80 leaves about 128 of the red and 127 of the canvas's blue; the tolerance of 2
      // allows for rounding in the blend.
      EXPECT_NEAR(static_cast<int>(drawn >> 16), 0x80, 2);
      EXPECT_NEAR(static_cast<int>(drawn & 0xFF), 0x7F, 2);
    }
    image.free();
  }
  // Cleared before the surface is freed, so the global never points at a dead canvas.
  g_canvas = nullptr;
  SDL_FreeSurface(canvas);
  reset_settings();
}
