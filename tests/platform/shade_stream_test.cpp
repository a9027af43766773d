// Shade-picture streams: sample counting, the colouring rule and the mix
// with the companion picture.

#include <gtest/gtest.h>

#include <random>

#include "platform/archive_fixtures.h"
#include "platform/shade_stream.h"
#include "tools/codec/shade_encoder.h"

namespace {

std::vector<ShadeCounts> counts_of(const std::vector<uint8_t>& entry, bool* ok = nullptr) {
  std::vector<ShadeCounts> counts(SHADE_PIXEL_COUNT);
  const bool good = count_shade_samples(entry.data(), static_cast<uint32_t>(entry.size()), counts.data());
  if (ok != nullptr) *ok = good;
  return counts;
}

// Counts straight from a grid of samples.
std::vector<ShadeCounts> counts_of_grid(const std::vector<uint8_t>& grid) {
  std::vector<ShadeCounts> counts(SHADE_PIXEL_COUNT);
  for (uint32_t t = 0; t < SHADE_SAMPLE_COUNT; ++t) {
    ShadeCounts& c = counts[(t / SHADE_GRID_SIZE / 4) * SHADE_PICTURE_SIZE + (t % SHADE_GRID_SIZE) / 4];
    switch (grid[t]) {
      case 1: ++c.light, --c.empty; break;
      case 2: ++c.mid, --c.empty; break;
      case 3: ++c.dark, --c.empty; break;
      default: break;
    }
  }
  return counts;
}

bool same(const std::vector<ShadeCounts>& a, const std::vector<ShadeCounts>& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].empty != b[i].empty || a[i].light != b[i].light || a[i].mid != b[i].mid || a[i].dark != b[i].dark) {
      ADD_FAILURE() << "pixel " << i;
      return false;
    }
  }
  return true;
}

std::vector<uint8_t> pair(uint32_t run, uint8_t index) {
  const uint32_t word = run << 2 | index;
  return {static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word)};
}

std::vector<uint8_t> stream(uint32_t leading, std::vector<std::vector<uint8_t>> pairs) {
  std::vector<uint8_t> out;
  append_u32(out, leading);
  for (const auto& p : pairs) out.insert(out.end(), p.begin(), p.end());
  out.push_back(0xAA);  // the two bytes that are never read
  out.push_back(0xAA);
  return out;
}

}  // namespace

TEST(ShadeStream, encoded_grids_count_like_the_grid) {
  std::mt19937 rng(3);
  std::vector<std::vector<uint8_t>> grids;
  grids.emplace_back(SHADE_SAMPLE_COUNT, 0);        // empty: only Z
  grids.emplace_back(SHADE_SAMPLE_COUNT, 3);        // runs split at 16383
  std::vector<uint8_t> blob(SHADE_SAMPLE_COUNT, 0);  // a figure in the middle
  for (uint32_t y = 100; y < 420; ++y) {
    for (uint32_t x = 150; x < 380; ++x) blob[y * SHADE_GRID_SIZE + x] = static_cast<uint8_t>(1 + (x * y / 97) % 3);
  }
  grids.push_back(blob);
  std::vector<uint8_t> noise(SHADE_SAMPLE_COUNT);
  for (auto& s : noise) s = static_cast<uint8_t>(rng() % 4);
  grids.push_back(noise);
  for (const auto& grid : grids) {
    const std::vector<uint8_t> entry = encode_shade_stream(grid);
    ASSERT_FALSE(entry.empty());
    bool ok = false;
    EXPECT_TRUE(same(counts_of(entry, &ok), counts_of_grid(grid)));
    EXPECT_TRUE(ok);
  }
  EXPECT_EQ(encode_shade_stream(grids[0]).size(), SHADE_MIN_ENTRY_SIZE);
  EXPECT_TRUE(encode_shade_stream(std::vector<uint8_t>(100, 0)).empty());
  std::vector<uint8_t> bad(SHADE_SAMPLE_COUNT, 0);
  bad[7] = 4;
  EXPECT_TRUE(encode_shade_stream(bad).empty());
}

TEST(ShadeStream, streams_read_pairs_big_endian_and_stop_at_the_grid) {
  bool ok = false;
  // Z = 5, then 7 light samples crossing from pixel 1 into pixel 2, a run
  // of length 0, then 10 mid samples over pixels 3, 4 and 5 of row 0.
  auto counts = counts_of(stream(5, {pair(7, 1), pair(0, 3), pair(10, 2)}), &ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(counts[0].empty, 16);
  EXPECT_EQ(counts[1].light, 3);  // samples 5..7
  EXPECT_EQ(counts[1].empty, 13);
  EXPECT_EQ(counts[2].light, 4);  // samples 8..11
  EXPECT_EQ(counts[3].mid, 4);
  EXPECT_EQ(counts[4].mid, 4);
  EXPECT_EQ(counts[5].mid, 2);
  EXPECT_EQ(counts[5].dark, 0);
  // A run that starts three samples before the end of the grid.
  counts = counts_of(stream(SHADE_SAMPLE_COUNT - 3, {pair(16383, 1), pair(50, 3)}), &ok);
  EXPECT_EQ(counts[SHADE_PIXEL_COUNT - 1].light, 3);
  EXPECT_EQ(counts[SHADE_PIXEL_COUNT - 1].empty, 13);
  EXPECT_EQ(counts[0].dark, 0);

  // An odd byte before the two unread ones is not a pair; a stream whose
  // leading run covers the whole grid leaves every pixel empty.
  counts = counts_of({0, 0, 0, 0, 0x00, 0x07, 0x00, 0x00, 0x00});
  EXPECT_EQ(counts[0].dark, 1);
  EXPECT_EQ(counts[0].empty, 15);
  counts = counts_of(stream(0xFFFFFFFFu, {pair(100, 3)}), &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(counts[SHADE_PIXEL_COUNT - 1].empty, 16);
  // Only Z and the two unread bytes: no shade at all.
  counts = counts_of({9, 0, 0, 0, 0xFF, 0xFF}, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(counts[0].empty, 16);

  counts_of({0, 0, 0, 0, 0}, &ok);
  EXPECT_FALSE(ok);
}

TEST(ShadeStream, shades_go_to_the_largest_count_and_mix_under_the_companion) {
  struct Case {
    const char* name;
    ShadeCounts counts;
    int colour;
    uint32_t expected;
  };
  auto mix = [](const uint32_t c[3], uint32_t l, uint32_t m, uint32_t d) {
    uint32_t p = 0xFF000000;
    for (int shift = 0; shift <= 16; shift += 8) {
      p |= ((l * ((c[0] >> shift) & 0xFF) + m * ((c[1] >> shift) & 0xFF) + d * ((c[2] >> shift) & 0xFF)) >> 4)
           << shift;
    }
    return p;
  };
  const auto& c0 = g_shade_colours[0];
  const Case cases[] = {
      {"z10 l3 m3: mid beats light on a tie", {10, 3, 3, 0}, 0, mix(c0, 3, 13, 0)},
      {"z6 l5 d5: light beats dark on a tie", {6, 5, 0, 5}, 0, mix(c0, 11, 0, 5)},
      {"m5 d5 z6: mid beats dark on a tie", {6, 0, 5, 5}, 0, mix(c0, 0, 11, 5)},
      {"d largest", {4, 2, 3, 7}, 0, mix(c0, 2, 3, 11)},
      {"16 dark samples in colour 8", {0, 0, 0, 16}, 8, 0xFF860000},
      {"no shade", {16, 0, 0, 0}, 3, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shade_pixel(c.counts, g_shade_colours[c.colour]), c.expected) << c.name;
  }

  const uint32_t shade = 0xFF860000;
  EXPECT_EQ(compose_shade(shade, 0x00123456), shade) << "a transparent companion shows the shade";
  EXPECT_EQ(compose_shade(shade, 0xFF00FF00), 0xFF00FF00u) << "an opaque companion hides it";
  EXPECT_EQ(compose_shade(0, 0x40112233), 0x40112233u) << "no shade keeps the companion and its alpha";
  // a = 128 mixes the two colours and the result is opaque.
  EXPECT_EQ(compose_shade(0xFF860000, 0x8010FF00), 0xFF000000u | ((0x86 * 127 + 0x10 * 128) / 255) << 16 |
                                                       ((0xFF * 128) / 255) << 8);
  // A case where two rounded-down divisions would fall one short.
  EXPECT_EQ(compose_shade(0xFF000001, 0x01000001), 0xFF000001u);
}
