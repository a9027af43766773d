// The shade sprite bank: colourings under the companion, mirrored copies,
// the half-size sprites of pose 2, and rejected entries.

#include <gtest/gtest.h>

#include "platform/archive_fixtures.h"
#include "platform/settings.h"
#include "platform/shade_picture.h"
#include "tools/codec/shade_encoder.h"

namespace {

constexpr int SIZE = 128;

// The pixels of an image as 32-bit ARGB words, whatever its display format.
std::vector<uint32_t> argb_pixels(const Image& image) {
  std::vector<uint32_t> out;
  if (image.empty()) return out;
  SDL_Surface* copy = SDL_CreateRGBSurface(SDL_SWSURFACE, image.width(), image.height(), 32, RED_MASK,
                                           GREEN_MASK, BLUE_MASK, ALPHA_MASK);
  SDL_Surface* source = image.surface();
  // Remembers the blending state. With SDL_SRCALPHA set, the blit would blend into the copy and
  // leave the copy's alpha as it was; with it cleared, all four channels are copied. The state is
  // put back afterwards because the image still belongs to the bank under test.
  const uint32_t flags = source->flags & (SDL_SRCALPHA | SDL_RLEACCELOK);
  const uint8_t alpha = source->format->alpha;
  SDL_SetAlpha(source, 0, SDL_ALPHA_OPAQUE);
  SDL_BlitSurface(source, nullptr, copy, nullptr);
  SDL_SetAlpha(source, flags, alpha);
  for (int y = 0; y < image.height(); ++y) {
    // The pitch counts bytes and may exceed the visible width, so the row offset is added to a
    // byte pointer before the cast to pixels.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(copy->pixels) + y * copy->pitch);
    out.insert(out.end(), row, row + image.width());
  }
  SDL_FreeSurface(copy);
  return out;
}

uint32_t at(const std::vector<uint32_t>& pixels, int x, int y, int w = SIZE) { return pixels[y * w + x]; }

// Gives each test an empty bank and a transparent 128 x 128 companion picture. The surface count
// is taken before the companion is allocated and compared after both are freed, so a surface
// leaked by any test fails in TearDown.
class ShadeBankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_settings();
    surfaces_before_ = Image::live_surface_count();
    ASSERT_TRUE(companion_.allocate(SIZE, SIZE, true));
    set_companion(0, 0, 0x00000000u);  // everything transparent by default
  }
  void TearDown() override {
    bank_.free_all();
    companion_.free();
    EXPECT_EQ(Image::live_surface_count(), surfaces_before_);
    reset_settings();
  }

  void set_companion(int x, int y, uint32_t pixel) {
    // Position (0, 0) with pixel 0 is a request to clear the whole picture, not one pixel. Rows
    // are row_length() apart, which need not equal SIZE, so k is split into a row and a column.
    if (x == 0 && y == 0 && pixel == 0) {
      for (int k = 0; k < SIZE * SIZE; ++k) companion_.pixels()[k / SIZE * companion_.row_length() + k % SIZE] = 0;
      return;
    }
    companion_.pixels()[y * companion_.row_length() + x] = pixel;
  }

  // Decodes a shade entry made from a grid into pose `pose`.
  void decode(int pose, const std::vector<uint8_t>& entry) {
    ArchiveEntryReader reader;
    reader.init(entry.data(), static_cast<uint32_t>(entry.size()));
    bank_.decode_shade_pictures(pose, reader, companion_);
  }

  // A grid whose pixel (px, py) is filled with `samples` samples of `index`
  // (the first ones of its 4 x 4 block).
  static void paint(std::vector<uint8_t>& grid, int px, int py, int index, int samples) {
    for (int k = 0; k < samples; ++k) {
      // Samples fill the block row by row. For pixel (3, 0), k = 5 lands in grid row 1, column 13.
      grid[(4 * py + k / 4) * SHADE_GRID_SIZE + 4 * px + k % 4] = static_cast<uint8_t>(index);
    }
  }

  ShadeSpriteBank bank_;
  RawImage companion_;
  int surfaces_before_ = 0;
};

}  // namespace

TEST_F(ShadeBankTest, shades_are_coloured_and_composed_with_the_companion) {
  std::vector<uint8_t> grid(SHADE_SAMPLE_COUNT, 0);
  paint(grid, 0, 0, 3, 16);  // 16 dark samples
  paint(grid, 1, 0, 3, 16);
  paint(grid, 2, 0, 3, 16);
  paint(grid, 3, 0, 1, 5);   // 5 light, 5 dark, 6 empty: light gets the 6
  // Continues where the five light samples stopped, at k = 5 to 9 of the same block, so k = 10 to
  // 15 stay empty.
  for (int k = 5; k < 10; ++k) grid[(k / 4) * SHADE_GRID_SIZE + 12 + k % 4] = 3;
  set_companion(1, 0, 0x80FFFFFFu);  // half-transparent white over the shade
  set_companion(2, 0, 0xFF00FF00u);  // opaque green hides it
  set_companion(5, 5, 0x40102030u);  // outside the shade: stays as it is
  decode(1, encode_shade_stream(grid));

  const uint32_t light = g_shade_colours[8][0], dark = g_shade_colours[8][2];
  const std::vector<uint32_t> p = argb_pixels(bank_.sprites[1][8]);
  ASSERT_EQ(p.size(), static_cast<size_t>(SIZE * SIZE));
  EXPECT_EQ(at(p, 0, 0), 0xFF860000u);
  // Alpha 0x80 is 128, so the shade weighs 127 and the companion 128. Red is (134 * 127 + 255 *
  // 128) / 255 = 194 and the other two channels are 128, both rounded down.
  const uint32_t mixed_red = (0x86 * 127 + 0xFF * 128) / 255, mixed_gb = (0 * 127 + 0xFF * 128) / 255;
  EXPECT_EQ(at(p, 1, 0), 0xFF000000u | mixed_red << 16 | mixed_gb << 8 | mixed_gb);
  EXPECT_EQ(at(p, 2, 0), 0xFF00FF00u);
  uint32_t expected = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    // The six empty samples join the five light ones, since light wins the tie with dark. The
    // weights 11 and 5 add up to 16, hence the shift by 4, done for each channel separately.
    expected |= ((11 * ((light >> shift) & 0xFF) + 5 * ((dark >> shift) & 0xFF)) >> 4) << shift;
  }
  EXPECT_EQ(at(p, 3, 0), expected);
  EXPECT_EQ(at(p, 5, 5), 0x40102030u);
  EXPECT_EQ(at(p, 100, 100), 0u);

  // Every colour gets its own picture, mirrored through the proxy.
  for (int c = 0; c < SHADE_COLOUR_COUNT; ++c) {
    const std::vector<uint32_t> q = argb_pixels(bank_.sprites[1][c]);
    EXPECT_EQ(at(q, 0, 0), 0xFF000000u | g_shade_colours[c][2]) << c;
    // Facing 2 picks pose 1, so the proxy must lead back to the picture just decoded.
    DrawProxy* proxy = bank_.sprite(1, c, 2);
    ASSERT_EQ(proxy->target(), &bank_.sprites[1][c]);
    const std::vector<uint32_t> mirrored = argb_pixels(bank_.sprites[1][c].mirrored);
    EXPECT_EQ(at(mirrored, SIZE - 1, 0), at(q, 0, 0)) << c;
    // Mirroring sends column x to 127 - x, so column 2 arrives at 125.
    EXPECT_EQ(at(mirrored, SIZE - 3, 0), at(q, 2, 0)) << c;
  }
  // Only pose 2 has half-size sprites.
  EXPECT_TRUE(bank_.small[0].b.empty());
}

TEST_F(ShadeBankTest, an_empty_stream_gives_the_companion_itself) {
  // A different colour at each step of the diagonal, all with alpha 0xC0, would expose a shifted
  // pixel or a lost alpha value.
  for (int k = 0; k < SIZE; ++k) set_companion(k, k, 0xC0000000u | static_cast<uint32_t>(k) * 0x010203u);
  // Both entries have the minimum six bytes: a four-byte leading run and two bytes that are not
  // read as a pair. The second run is far longer than the grid and must still decode as no shade.
  for (const std::vector<uint8_t>& entry :
       {std::vector<uint8_t>{0, 0, 0, 0, 0, 0}, std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x7F, 0x12, 0x34}}) {
    decode(4, entry);
    EXPECT_EQ(argb_pixels(bank_.sprites[4][6]), argb_pixels(companion_));
  }
}

TEST_F(ShadeBankTest, pose_2_is_also_kept_at_half_size) {
  std::vector<uint8_t> grid(SHADE_SAMPLE_COUNT, 0);
  // The top left 2 x 2 block gets two dark pixels, one mid pixel and one from the companion alone,
  // so its mean mixes different colours and alphas.
  paint(grid, 0, 0, 3, 16);
  paint(grid, 1, 0, 3, 16);
  paint(grid, 0, 1, 2, 16);
  set_companion(1, 1, 0x80000000u);  // half-transparent black over nothing
  decode(2, encode_shade_stream(grid));
  for (int c = 0; c < SHADE_COLOUR_COUNT; ++c) {
    HalfSizeSprite* small = bank_.small_sprite(c);
    ASSERT_EQ(small, &bank_.small[c]);
    ASSERT_EQ(small->b.width(), 64);
    ASSERT_EQ(small->b.height(), 64);
    EXPECT_EQ(small->target(), &small->b);
    EXPECT_EQ(small->other(), &small->a);
    const std::vector<uint32_t> picture = argb_pixels(bank_.sprites[2][c]);
    const std::vector<uint32_t> b = argb_pixels(small->b);
    const std::vector<uint32_t> a = argb_pixels(small->a);
    uint32_t mean = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      uint32_t sum = 0;
      for (int k = 0; k < 4; ++k) sum += (at(picture, k % 2, k / 2) >> shift) & 0xFF;
      // Alpha is averaged like the colours: three opaque pixels and one of 128 give (3 * 255 +
      // 128) / 4 = 223, rounded down.
      mean |= (sum / 4) << shift;
    }
    EXPECT_EQ(at(b, 0, 0, 64), mean) << c;
    // The a picture is the mirror image of b, so column 0 turns up at column 63.
    EXPECT_EQ(at(a, 63, 0, 64), mean) << c;
    EXPECT_EQ(at(b, 10, 10, 64), 0u) << c;
    // The half-size pictures keep the plain ARGB form.
    EXPECT_EQ(small->b.surface()->format->Amask, ALPHA_MASK);
  }
}

TEST_F(ShadeBankTest, short_entries_and_small_companions_are_rejected) {
  // Fills pose 3 first, so that the empty pictures below prove a rejected entry clears what was
  // there before.
  decode(3, encode_shade_stream(std::vector<uint8_t>(SHADE_SAMPLE_COUNT, 2)));
  ASSERT_FALSE(bank_.sprites[3][0].empty());

  ::testing::internal::CaptureStderr();
  decode(3, {0, 0, 0, 0, 0});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Bad data in 'memory' entry 0: shade picture shorter than 6 bytes\n");
  for (int c = 0; c < SHADE_COLOUR_COUNT; ++c) EXPECT_TRUE(bank_.sprites[3][c].empty()) << c;

  RawImage small_companion;
  // One row too few. The entry itself is valid, so only the companion can cause the rejection.
  // Pose 2 is decoded to check the half-size sprites as well.
  ASSERT_TRUE(small_companion.allocate(SIZE, SIZE - 1, true));
  const std::vector<uint8_t> entry = encode_shade_stream(std::vector<uint8_t>(SHADE_SAMPLE_COUNT, 1));
  ArchiveEntryReader reader;
  reader.init(entry.data(), static_cast<uint32_t>(entry.size()));
  ::testing::internal::CaptureStderr();
  bank_.decode_shade_pictures(2, reader, small_companion);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("companion"), std::string::npos);
  EXPECT_TRUE(bank_.sprites[2][5].empty());
  EXPECT_TRUE(bank_.small[5].b.empty());
  small_companion.free();
}

TEST_F(ShadeBankTest, sprites_are_picked_by_facing_and_out_of_range_picks_draw_nothing) {
  struct Case {
    int pose, facing, expected;
  };
  const Case cases[] = {
      {0, 1, 0}, {0, 2, 1}, {1, 3, 2}, {3, 4, 3}, {2, 1, 0},  // facings 1..4 pick poses 0..3
      {4, 1, 4}, {4, 2, 4}, {4, 3, 5}, {5, 4, 5}, {5, 1, 4},  // the two-way poses
      {3, 0, 3}, {5, 9, 5}, {1, -1, 1},                       // other facings keep the pose
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pose_for_facing(c.pose, c.facing), c.expected) << c.pose << " " << c.facing;
    // Nothing has been decoded here; a valid pick returns the proxy's address even while its
    // picture is empty.
    EXPECT_EQ(bank_.sprite(c.pose, 7, c.facing), &bank_.sprites[c.expected][7].proxy);
  }
  // Poses run from 0 to 5 and colours from 0 to 12. A pick outside them still yields a usable
  // proxy, with width 0 and draw returning -1, so callers get no null pointer.
  for (DrawProxy* nothing : {bank_.sprite(6, 0, 0), bank_.sprite(-1, 0, 7), bank_.sprite(0, 13, 1),
                             bank_.sprite(0, -1, 1)}) {
    EXPECT_EQ(nothing->width(), 0);
    EXPECT_EQ(nothing->draw(0, 0), -1);
  }
  EXPECT_EQ(bank_.small_sprite(13)->width(), 0);
  EXPECT_EQ(bank_.small_sprite(-1)->width(), 0);
}

TEST_F(ShadeBankTest, free_all_empties_every_picture) {
  for (int pose = 0; pose < SHADE_POSE_COUNT; ++pose) {
    decode(pose, encode_shade_stream(std::vector<uint8_t>(SHADE_SAMPLE_COUNT, 1)));
  }
  // The companion is the 1. Six poses in 13 colours, each with a mirrored copy, make 156 surfaces,
  // and the half-size pairs of pose 2 add 26. Nothing has been drawn yet, so the mirrored copies
  // are already made during decoding.
  EXPECT_EQ(Image::live_surface_count(), surfaces_before_ + 1 + 6 * 13 * 2 + 13 * 2);
  bank_.free_all();
  // The companion belongs to the fixture, so free_all must leave that one surface alive.
  EXPECT_EQ(Image::live_surface_count(), surfaces_before_ + 1);
  EXPECT_EQ(bank_.sprite(2, 0, 3)->width(), 0);
}
