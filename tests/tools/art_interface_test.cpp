// What the interface pictures must leave for the code that draws over them
// and for the pieces cut out of them: black where opaque glyph cells land,
// pieces that repeat without a seam, clear where another picture shows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tools/art/art_manifest.h"
#include "tools/art/art_renderer.h"

namespace {

using art::RenderedEntry;

const std::string ART_ROOT = std::string(QUELMOOR_SOURCE_DIR) + "/data/art";

class InterfacePictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::vector<art::ArtEntry> entries;
    std::vector<std::string> errors;
    art::load_manifests(ART_ROOT, entries, errors);
    for (const auto& e : entries) {
      if (e.archive != "mvh") continue;
      RenderedEntry r;
      std::string error;
      if (art::render_entry(e, ART_ROOT, r, error)) pictures_[e.index] = std::move(r);
    }
  }
  static const RenderedEntry& picture(uint32_t index) {
    static const RenderedEntry none;
    auto it = pictures_.find(index);
    return it == pictures_.end() ? none : it->second;
  }
  static inline std::map<uint32_t, RenderedEntry> pictures_;
};

uint32_t at(const RenderedEntry& r, uint32_t frame, uint32_t x, uint32_t y) {
  return r.pixels[size_t(frame) * r.width * r.height + size_t(y) * r.width + x];
}

// Counts the pixels of a rectangle (inclusive bounds) that are not `want`.
size_t count_not(const RenderedEntry& r, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1,
                 uint32_t want) {
  size_t bad = 0;
  for (uint32_t y = y0; y <= y1; ++y)
    for (uint32_t x = x0; x <= x1; ++x) bad += at(r, 0, x, y) != want;
  return bad;
}

constexpr uint32_t BLACK = 0xFF000000;

TEST_F(InterfacePictures, GlyphCellsLandOnBlack) {
  struct Cells {
    uint32_t entry, x0, y0, x1, y1;
  };
  const Cells cells[] = {
      {10, 24, 24, 71, 71}, {12, 24, 24, 71, 71}, {31, 24, 24, 71, 71},  // balloons
      {17, 24, 24, 71, 71},                                              // square caption
      {14, 56, 16, 103, 63},                                             // tall caption
      // bars: the cell column of the middle piece (and of a cap's own cell)
      {13, 12, 24, 35, 47}, {20, 12, 24, 35, 47}, {23, 12, 24, 35, 47}, {25, 12, 24, 35, 47},
      {26, 12, 24, 35, 47}, {27, 20, 24, 43, 35}, {33, 20, 24, 43, 35}, {34, 20, 24, 43, 35},
      {19, 30, 36, 65, 59}, {21, 30, 36, 65, 59}, {24, 30, 36, 65, 59}, {28, 18, 37, 53, 60},
      {22, 20, 24, 43, 79}, {32, 20, 48, 43, 95},
  };
  for (const auto& c : cells) {
    const RenderedEntry& r = picture(c.entry);
    ASSERT_FALSE(r.pixels.empty()) << "mvh " << c.entry;
    EXPECT_EQ(count_not(r, c.x0, c.y0, c.x1, c.y1, BLACK), 0u) << "mvh " << c.entry;
  }
}

TEST_F(InterfacePictures, RepeatedPiecesJoinWithoutSeams) {
  // Balloons: the middle piece (columns 36-59) repeats between the two ends,
  // so every column from 24 to 71 must be the same.
  for (uint32_t entry : {10u, 12u, 31u}) {
    const RenderedEntry& r = picture(entry);
    ASSERT_FALSE(r.pixels.empty());
    for (uint32_t x = 24; x <= 71; ++x)
      for (uint32_t y = 0; y < r.height; ++y)
        ASSERT_EQ(at(r, 0, x, y), at(r, 0, 36, y)) << "mvh " << entry << " column " << x << " row " << y;
  }
  // Bars: the middle piece (rows t .. t+m-1) repeats down the text.
  struct Bar {
    uint32_t entry, t, m;
  };
  const Bar bars[] = {{13, 24, 24}, {20, 24, 24}, {23, 24, 24}, {25, 24, 24}, {26, 24, 24},
                      {27, 24, 12}, {33, 24, 12}, {34, 24, 12}, {19, 36, 24}, {21, 36, 24},
                      {24, 36, 24}, {28, 37, 24}, {22, 24, 24}, {32, 72, 24}};
  for (const auto& b : bars) {
    const RenderedEntry& r = picture(b.entry);
    ASSERT_FALSE(r.pixels.empty());
    for (uint32_t y = b.t; y < b.t + b.m; ++y)
      for (uint32_t x = 0; x < r.width; ++x)
        ASSERT_EQ(at(r, 0, x, y), at(r, 0, x, b.t)) << "mvh " << b.entry << " row " << y << " column " << x;
  }
  // Window tiles: the edges repeat along the box's sides.
  for (uint32_t entry : {7u, 8u, 9u}) {
    const RenderedEntry& r = picture(entry);
    ASSERT_EQ(r.frames, 8u);
    for (uint32_t i = 0; i < 16; ++i)
      for (uint32_t k = 0; k < 16; ++k) {
        ASSERT_EQ(at(r, 1, i, k), at(r, 1, 0, k)) << "top edge of mvh " << entry;
        ASSERT_EQ(at(r, 6, i, k), at(r, 6, 0, k)) << "bottom edge of mvh " << entry;
        ASSERT_EQ(at(r, 3, k, i), at(r, 3, k, 0)) << "left edge of mvh " << entry;
        ASSERT_EQ(at(r, 4, k, i), at(r, 4, k, 0)) << "right edge of mvh " << entry;
      }
  }
}

TEST_F(InterfacePictures, OverlaysLeaveWhatTheyCoverVisible) {
  // The keyboard picture drawn under the hint overlay shows through it.
  const RenderedEntry& overlay = picture(16);
  ASSERT_EQ(overlay.width, 800u);
  ASSERT_EQ(overlay.height, 600u);
  EXPECT_EQ(count_not(overlay, 17, 320, 781, 574, 0), 0u);
  // The swoop hides the seam between the old screen and the battle, which
  // rides on its row 400, across the whole screen.
  const RenderedEntry& swoop = picture(6);
  ASSERT_GE(swoop.width, 832u);
  size_t see_through = 0;
  for (uint32_t y = 380; y <= 420; ++y)
    for (uint32_t x = 0; x < swoop.width; ++x) see_through += (at(swoop, 0, x, y) >> 24) != 255;
  EXPECT_EQ(see_through, 0u);
}

}  // namespace
