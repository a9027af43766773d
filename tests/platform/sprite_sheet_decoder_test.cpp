// The sprite-sheet stream decoded into plain pixel buffers.

#include <gtest/gtest.h>

#include <random>

#include "platform/archive_fixtures.h"
#include "platform/sprite_sheet_decoder.h"
#include "tools/codec/sprite_sheet_encoder.h"

namespace {

// Fills whole target buffers as well as the guard words, so a pixel the decoder never painted
// shows up as this value in a comparison.
constexpr uint32_t CANARY = 0xDEADBEEF;

// The four header words come first, then four bytes per palette entry. An empty palette marks a
// raw sheet, whose values are four-byte colours instead of one-byte palette indices.
std::vector<uint8_t> sheet_header(uint32_t w, uint32_t h, uint32_t n, const std::vector<uint32_t>& rgba_palette) {
  std::vector<uint8_t> out;
  append_u32(out, w);
  append_u32(out, h);
  append_u32(out, n);
  append_u32(out, static_cast<uint32_t>(rgba_palette.size()));
  for (uint32_t c : rgba_palette) {  // written as R, G, B, A
    out.push_back(static_cast<uint8_t>(c >> 24));
    out.push_back(static_cast<uint8_t>(c >> 16));
    out.push_back(static_cast<uint8_t>(c >> 8));
    out.push_back(static_cast<uint8_t>(c));
  }
  return out;
}

// Decodes `count` frames from `first` into buffers guarded by a canary word
// on each side, and checks the guards.
struct Decoded {
  SheetResult result;
  // One entry per requested frame, each w * h pixels with the row padding already taken out.
  std::vector<std::vector<uint32_t>> frames;
};

// The stride counts pixels, not bytes, and 0 stands for rows packed at the frame's width.
Decoded decode(const std::vector<uint8_t>& sheet, uint32_t first, uint32_t count, uint32_t w, uint32_t h,
               uint32_t stride = 0) {
  if (stride == 0) stride = w;
  // The two extra words are the guards at the front and back. A 3x1 frame with stride 3 gets five
  // words, with pixels at 1 to 3 and guards at 0 and 4.
  std::vector<std::vector<uint32_t>> store(count, std::vector<uint32_t>(stride * h + 2, CANARY));
  std::vector<FramePixels> targets;
  // Targets point past the front guard into the store's own buffers, so those buffers must not be
  // resized before the decode has finished.
  for (auto& s : store) targets.push_back({s.data() + 1, stride});
  Decoded d{decode_sheet_frames(sheet.data(), static_cast<uint32_t>(sheet.size()), first, count, targets.data()), {}};
  for (auto& s : store) {
    EXPECT_EQ(s.front(), CANARY);
    EXPECT_EQ(s.back(), CANARY);
    std::vector<uint32_t> frame;
    for (uint32_t y = 0; y < h; ++y) {
      // Only the first w pixels of a row are copied. With w 7 and stride 10, row 1 starts at
      // s[11]; what lies in the padding is not checked.
      for (uint32_t x = 0; x < w; ++x) frame.push_back(s[1 + y * stride + x]);
    }
    d.frames.push_back(frame);
  }
  return d;
}

}  // namespace

TEST(SpriteSheetDecoder, runs_paint_pixels_in_order) {
  const uint32_t RED = 0xFF0000FF;    // R, G, B, A
  const uint32_t GREEN = 0x00FF0080;
  // Pixel words hold alpha in the top byte, while the sheet stores it last: GREEN's bytes 00 FF 00
  // 80 become 0x8000FF00.
  const uint32_t R = 0xFFFF0000, G = 0x8000FF00;  // as pixel words
  struct Case {
    const char* name;
    std::vector<uint8_t> sheet;
    uint32_t w, h, first, count;
    std::vector<std::vector<uint32_t>> expected;
  };
  // A run header's low seven bits are its length. With the top bit set, one value follows and is
  // repeated; otherwise that many values follow. So 0x02, 1, 0 paints green, red, and 0x82, 1 then
  // paints two greens. In the last case 0xFF would repeat red 127 times, but only three wanted
  // pixels remain.
  const std::vector<Case> cases = {
      {"raw values: 0x83 paints three pixels", concat({sheet_header(3, 1, 1, {}), {0x83, 0xFF, 0, 0, 0xFF}}),
       3, 1, 0, 1, {{R, R, R}}},
      {"palette, literal and repeat runs", concat({sheet_header(2, 2, 1, {RED, GREEN}), {0x02, 1, 0, 0x82, 1}}),
       2, 2, 0, 1, {{G, R, G, G}}},
      {"a repeat run crosses into the next frame", concat({sheet_header(2, 1, 2, {RED, GREEN}), {0x01, 1, 0x83, 0}}),
       2, 1, 0, 2, {{G, R}, {R, R}}},
      {"headers 0x00 and 0x80 paint nothing; 0x80 takes its value",
       concat({sheet_header(2, 1, 1, {RED, GREEN}), {0x00, 0x80, 1, 0x82, 0}}), 2, 1, 0, 1, {{R, R}}},
      {"frames before the first are decoded and dropped",
       concat({sheet_header(2, 1, 2, {RED, GREEN}), {0x02, 0, 0, 0x02, 1, 0}}), 2, 1, 1, 1, {{G, R}}},
      {"the run that reaches the last wanted pixel stops there",
       concat({sheet_header(2, 1, 3, {RED, GREEN}), {0x01, 1, 0xFF, 0}}), 2, 1, 0, 2, {{G, R}, {R, R}}},
  };
  for (const Case& c : cases) {
    const Decoded d = decode(c.sheet, c.first, c.count, c.w, c.h);
    EXPECT_EQ(d.result, SheetResult::ok) << c.name;
    EXPECT_EQ(d.frames, c.expected) << c.name;
  }
}

TEST(SpriteSheetDecoder, requests_and_malformed_sheets) {
  // Three frames of 2x1 make six pixels, so 0x86 and one index cover the whole sheet. The valid
  // indices are 0 and 1.
  const std::vector<uint8_t> palette2 = sheet_header(2, 1, 3, {0x11223344, 0x55667788});
  struct Case {
    const char* name;
    std::vector<uint8_t> sheet;
    uint32_t first, count;
    SheetResult expected;
  };
  std::vector<uint8_t> big_palette;
  {
    // One colour more than a one-byte index can reach. The rest of the sheet is well formed, so
    // only the palette size can get it refused.
    std::vector<uint32_t> colours(257, 0);
    big_palette = concat({sheet_header(1, 1, 1, colours), {0x01, 0}});
  }
  // In the wrapping case 0xFFFFFFFF + 2 is 1 in 32 bits, which a plain sum compared with 3 frames
  // would accept. The cut header is refused even for a count of 0, so the header is checked before
  // the request is.
  const std::vector<Case> cases = {
      {"three frames asked for 2 and 2", concat({palette2, {0x86, 0}}), 2, 2, SheetResult::not_enough_frames},
      {"count 0 at the end", palette2, 3, 0, SheetResult::ok},
      {"first + count wraps in 32 bits", palette2, 0xFFFFFFFFu, 2, SheetResult::not_enough_frames},
      {"header cut short", {1, 0, 0, 0, 1, 0, 0}, 0, 0, SheetResult::malformed},
      {"palette of 257", big_palette, 0, 1, SheetResult::malformed},
      {"palette past the end", std::vector<uint8_t>(palette2.begin(), palette2.end() - 1), 0, 1,
       SheetResult::malformed},
      {"index past the palette", concat({palette2, {0x86, 2}}), 0, 1, SheetResult::malformed},
      {"index past the palette in a dropped frame", concat({palette2, {0x01, 2, 0x85, 0}}), 1, 1,
       SheetResult::malformed},
      {"stream ends early", concat({palette2, {0x82, 0, 0x01}}), 1, 1, SheetResult::malformed},
      {"stream ends in a raw value", concat({sheet_header(1, 1, 1, {}), {0x81, 1, 2, 3}}), 0, 1,
       SheetResult::malformed},
      {"zero width", concat({sheet_header(0, 4, 1, {}), {0x00}}), 0, 1, SheetResult::malformed},
      {"oversized frame", concat({sheet_header(SHEET_MAX_SIDE + 1, 1, 1, {0}), {0x81, 0}}), 0, 1,
       SheetResult::malformed},
  };
  for (const Case& c : cases) {
    // All targets of a case share these four pixels, which hold a 2x1 frame at stride 2.
    std::vector<uint32_t> pixels(4, CANARY);
    std::vector<FramePixels> targets(c.count, FramePixels{pixels.data(), 2});
    EXPECT_EQ(decode_sheet_frames(c.sheet.data(), static_cast<uint32_t>(c.sheet.size()), c.first, c.count,
                                  targets.data()),
              c.expected)
        << c.name;
    // Other malformed sheets are exempt because a bad value may only turn up after earlier runs
    // have been painted.
    if (c.expected == SheetResult::not_enough_frames || c.count == 0) {
      EXPECT_EQ(pixels, std::vector<uint32_t>(4, CANARY)) << c.name << " touched the pixels";
    }
  }
}

TEST(SpriteSheetDecoder, encoded_sheets_decode_to_their_frames) {
  // The fixed seed gives the same sheets on each run.
  std::mt19937 rng(11);
  struct Case {
    const char* name;
    uint32_t w, h, frames, colours;
  };
  // In the last case all 1200 pixels are equal, and since a run holds at most 127 they need at
  // least ten runs.
  const Case cases[] = {
      {"few colours use a palette", 7, 5, 3, 4},
      {"exactly 256 colours", 16, 16, 2, 256},
      {"more than 256 colours are raw", 40, 40, 2, 100000},
      {"long runs split at 127", 200, 3, 2, 1},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> pixels(c.w * c.h * c.frames);
    for (size_t i = 0; i < pixels.size(); ++i) {
      // Runs of random length, some single pixels, all 256 values when asked.
      const uint32_t k = (c.colours == 256 && i < 256) ? static_cast<uint32_t>(i) : rng() % c.colours;
      // Both multipliers keep different k apart: the first copies k into all four bytes, and the
      // second is odd, so it maps 32-bit values one to one.
      const uint32_t value = c.colours == 256 ? k * 0x01010101u : k * 0x9E3779B1u;
      // About two in three pixels repeat their neighbour to form runs. The first 256 pixels of the
      // 256-colour case never do, or some colours could be missing; i > 0 keeps the read inside
      // the vector.
      pixels[i] = (i >= 256 || c.colours != 256) && i > 0 && rng() % 3 != 0 ? pixels[i - 1] : value;
    }
    const std::vector<uint8_t> sheet = encode_sprite_sheet(c.w, c.h, c.frames, pixels);
    SheetHeader header;
    ASSERT_TRUE(read_sheet_header(sheet.data(), static_cast<uint32_t>(sheet.size()), header));
    EXPECT_EQ(header.palette_size != 0, c.colours <= 256) << c.name;

    // No run is ever of length 0.
    size_t p = SHEET_HEADER_SIZE + 4 * header.palette_size;
    const size_t value_size = header.palette_size ? 1 : 4;
    while (p < sheet.size()) {
      const uint8_t h = sheet[p++];
      ASSERT_NE(h & 0x7F, 0) << c.name;
      // A repeat run stores one value whatever its length: with a palette, 0x83 skips one byte and
      // 0x03 skips three.
      p += (h & 0x80) ? value_size : (h & 0x7F) * value_size;
    }
    // A last run lacking some of its values would carry p beyond the end.
    EXPECT_EQ(p, sheet.size()) << c.name;

    for (uint32_t first = 0; first < c.frames; ++first) {
      const uint32_t count = c.frames - first;
      // Three pixels of padding per row expose a decoder that steps rows by the frame width
      // instead of the stride.
      const Decoded d = decode(sheet, first, count, c.w, c.h, c.w + 3);
      ASSERT_EQ(d.result, SheetResult::ok) << c.name;
      for (uint32_t k = 0; k < count; ++k) {
        const std::vector<uint32_t> expected(pixels.begin() + (first + k) * c.w * c.h,
                                             pixels.begin() + (first + k + 1) * c.w * c.h);
        EXPECT_EQ(d.frames[k], expected) << c.name << " frame " << first + k;
      }
    }
  }
  // A 2x2 frame needs four pixels; a wrong pixel count gives an empty sheet.
  EXPECT_TRUE(encode_sprite_sheet(2, 2, 1, std::vector<uint32_t>(3)).empty());
}
