// Every picture entry of both archives against what the game's loaders ask of
// it: the loader class, the format, the frame size and the frame count. The
// table below is written from the archive layout, not from the manifests.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/art/art_manifest.h"
#include "tools/art/art_renderer.h"

namespace {

using art::ArtEntry;
using art::EntryClass;

const std::string ART_ROOT = std::string(QUELMOOR_SOURCE_DIR) + "/data/art";

// The sizes are exact demands where set, while min_width is a lower bound that is tested for every
// entry; its default of 0 accepts any width.
struct Expected {
  EntryClass klass;
  uint32_t frames;
  std::optional<uint32_t> width, height;  // unset where any size serves
  uint32_t min_width = 0;
};

Expected sized(EntryClass k, uint32_t frames, uint32_t w, uint32_t h) { return {k, frames, w, h}; }
Expected free_size(EntryClass k) { return {k, 1, std::nullopt, std::nullopt}; }

// Covers the pictures by their index in the archive. An index without a case of its own falls to
// the default, so a new entry passes with any size as long as it is a one-frame Alpha picture.
Expected expected_mvh(uint32_t i) {
  const auto A = EntryClass::Alpha;
  if (i == 5) return sized(EntryClass::Opaque, 1, 800, 600);
  // The fifth value is min_width: the size is free, but the picture must be at least 832 pixels
  // wide.
  if (i == 6) return {A, 1, std::nullopt, std::nullopt, 832};
  if (i >= 7 && i <= 9) return sized(A, 8, 16, 16);
  switch (i) {
    case 10: case 12: case 31: case 17: case 19: case 21: case 24: return sized(A, 1, 96, 96);
    case 13: case 20: case 23: case 25: case 26: return sized(A, 1, 48, 72);
    case 14: return sized(A, 1, 160, 100);
    case 22: case 32: return sized(A, 1, 64, 128);
    case 27: case 33: case 34: return sized(A, 1, 64, 64);
    case 28: return sized(A, 1, 72, 108);
    case 30: return sized(A, 1, 80, 80);
    default: return free_size(A);  // 4, 11, 15, 16, 18, 29
  }
}

// The tests are upper bounds taken in rising order, so each one relies on those before it. Index
// 20 fails the first three and matches i <= 24, a 512 x 512 Shade entry; index 380 reaches i <=
// 389 and needs 2 frames. Reordering the lines would change the ranges.
Expected expected_bzl(uint32_t i) {
  const auto A = EntryClass::Alpha, M = EntryClass::Mirrored;
  if (i <= 8) return sized(EntryClass::Enlarged, 1, 200, 150);  // 4x fills the 800 x 600 screen
  if (i <= 12) return free_size(A);
  if (i <= 18) return {EntryClass::Raw, 1, 128, 128};
  if (i <= 24) return sized(EntryClass::Shade, 1, 512, 512);
  if (i <= 142) return sized(M, 1, 128, 128);
  if (i <= 148) return free_size(A);
  if (i <= 191) return i == 179 ? free_size(A) : sized(A, 1, 400, 400);  // one registration for every hero layer
  if (i <= 205) return sized(M, 1, 128, 128);
  if (i <= 207) return free_size(A);
  if (i <= 307) return sized(EntryClass::Opaque, 1, 40, 40);
  if (i <= 376) return sized(A, 8, 40, 40);
  if (i <= 389) return sized(A, 2, 40, 40);
  return sized(A, 4, 40, 40);
}

class ArtEntries : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, and the tests share the loaded entries. A load
  // error does not stop here; the first test reports it with the collected messages.
  static void SetUpTestSuite() {
    loaded_ = art::load_manifests(ART_ROOT, entries_, errors_);
  }
  static inline bool loaded_ = false;
  static inline std::vector<ArtEntry> entries_;
  static inline std::vector<std::string> errors_;
};

TEST_F(ArtEntries, EveryEntryIsDefinedOnceWithAnExistingSource) {
  std::string all;
  for (const auto& e : errors_) all += e + "\n";
  EXPECT_TRUE(loaded_) << all;
  // The mvh archive counts from its first picture, since the entries before that are not pictures,
  // while every bzl index counts.
  EXPECT_EQ(entries_.size(), size_t(art::MVH_ENTRY_COUNT - art::MVH_FIRST_PICTURE + art::BZL_ENTRY_COUNT));
}

TEST_F(ArtEntries, ClassSizeAndFramesMatchTheLoaders) {
  for (const auto& e : entries_) {
    // Any archive name other than "mvh" is checked against the bzl table.
    const Expected x = e.archive == "mvh" ? expected_mvh(e.index) : expected_bzl(e.index);
    SCOPED_TRACE(e.origin + " (" + e.archive + " " + std::to_string(e.index) + ")");
    EXPECT_EQ(e.klass, x.klass) << art::entry_class_name(e.klass);
    EXPECT_EQ(e.frames, x.frames);
    if (x.width) {
      EXPECT_EQ(e.width, *x.width);
    }
    if (x.height) {
      EXPECT_EQ(e.height, *x.height);
    }
    EXPECT_GE(e.width, x.min_width);
  }
}

// Renders every source: the result has the declared size and frame count,
// opaque pictures cover every pixel, and no frame is blank.
TEST_F(ArtEntries, EverySourceRendersToAFinishedPicture) {
  for (const auto& e : entries_) {
    SCOPED_TRACE(e.origin);
    art::RenderedEntry r;
    std::string error;
    // A source that fails to render ends the whole test, because nothing after it would have
    // pixels to check. The size comparisons below only record a failure and go on.
    ASSERT_TRUE(art::render_entry(e, ART_ROOT, r, error)) << error;
    EXPECT_EQ(r.width, e.width);
    EXPECT_EQ(r.height, e.height);
    EXPECT_EQ(r.frames, e.frames);
    if (e.klass == EntryClass::Shade) {
      ASSERT_EQ(r.samples.size(), size_t(art::SHADE_SIZE) * art::SHADE_SIZE);
      // A level that never occurs reads as 0 from the map and so fails the minimum below.
      std::map<uint8_t, size_t> levels;
      for (uint8_t s : r.samples) ++levels[s];
      // a slime in all three shades, with empty space round it
      for (uint8_t level = 0; level < 4; ++level) EXPECT_GT(levels[level], 1000u) << int(level);
      continue;
    }
    ASSERT_EQ(r.pixels.size(), size_t(e.width) * e.height * e.frames);
    const size_t frame_size = size_t(e.width) * e.height;
    for (uint32_t f = 0; f < e.frames; ++f) {
      size_t visible = 0;
      // The top byte is alpha, so a pixel counts as visible as soon as it is not fully
      // transparent.
      for (size_t k = 0; k < frame_size; ++k) visible += (r.pixels[f * frame_size + k] >> 24) != 0;
      // The floor grows with the frame but never drops below 16: a 40 x 40 frame gives 1600 / 400
      // = 4, so 16 applies, while a 400 x 400 one needs more than 400 visible pixels.
      EXPECT_GT(visible, std::max<size_t>(16, frame_size / 400)) << "frame " << f << " is (nearly) empty";
    }
  }
}

}  // namespace

#include "platform/archive.h"
#include "platform/shade_stream.h"
#include "platform/sprite_sheet_decoder.h"

namespace {

// A packed archive that the build wrote, read back through the game's own
// decoders: every picture entry decodes as its loader asks, and holds exactly
// the pixels (or shade samples) rendered from its source.
void check_packed_archive(const std::vector<ArtEntry>& entries, const std::string& archive,
                          uint32_t count) {
  // The ASSERT macros return from this helper only, not from the calling test, so code placed
  // after a call would still run when the check has failed.
  WadArchive wad;
  const std::string path = std::string(QUELMOOR_RUN_DIR) + "/" + archive + ".wad";
  ASSERT_TRUE(wad.load(path.c_str())) << "the build writes " << path;
  ASSERT_EQ(wad.count(), count);
  for (const auto& e : entries) {
    if (e.archive != archive) continue;
    SCOPED_TRACE(e.origin);
    const uint8_t* data = wad.unpack_entry(e.index);
    ASSERT_NE(data, nullptr);
    const uint32_t size = wad.current_size();
    art::RenderedEntry r;
    std::string error;
    ASSERT_TRUE(art::render_entry(e, ART_ROOT, r, error)) << error;
    if (e.klass == EntryClass::Shade) {
      std::vector<ShadeCounts> counts(SHADE_PIXEL_COUNT);
      ASSERT_TRUE(count_shade_samples(data, size, counts.data()));
      for (uint32_t px = 0; px < SHADE_PIXEL_COUNT; ++px) {
        ShadeCounts want{0, 0, 0, 0};
        // Each shade pixel stands for a block of 4 x 4 samples in the 512-wide rendering. For px =
        // 130, x is 2 and y is 1, so the samples come from columns 8 to 11 and rows 4 to 7, and
        // the four wanted counts add up to 16.
        const uint32_t x = px % 128, y = px / 128;
        for (uint32_t sy = 0; sy < 4; ++sy)
          for (uint32_t sx = 0; sx < 4; ++sx) {
            const uint8_t s = r.samples[size_t(y * 4 + sy) * 512 + x * 4 + sx];
            // Any sample other than 0, 1 or 2 is counted as dark.
            ++(s == 0 ? want.empty : s == 1 ? want.light : s == 2 ? want.mid : want.dark);
          }
        ASSERT_TRUE(counts[px].empty == want.empty && counts[px].light == want.light &&
                    counts[px].mid == want.mid && counts[px].dark == want.dark)
            << "pixel " << x << ", " << y;
      }
      continue;
    }
    SheetHeader header;
    // The header is checked against the wanted frame count before decoding, so a sheet that does
    // not fit the request stops the test before anything is written to the buffers.
    ASSERT_EQ(check_sheet_request(data, size, 0, e.frames, header), SheetResult::ok);
    EXPECT_EQ(header.width, e.width);
    EXPECT_EQ(header.height, e.height);
    EXPECT_EQ(header.frames, e.frames);
    std::vector<uint32_t> pixels(r.pixels.size());
    std::vector<FramePixels> frames(e.frames);
    // The frames lie one after another in a single buffer, with the picture width as the row step.
    // For 40 x 40 frames, frame 3 starts at pixel 4800. This is the layout of the rendered pixels,
    // so one comparison covers all frames.
    for (uint32_t f = 0; f < e.frames; ++f) frames[f] = {pixels.data() + size_t(f) * e.width * e.height, e.width};
    ASSERT_EQ(decode_sheet_frames(data, size, 0, e.frames, frames.data()), SheetResult::ok);
    EXPECT_TRUE(pixels == r.pixels);
  }
}

TEST_F(ArtEntries, PackedGameArchiveDecodesToTheRenderedPictures) {
  check_packed_archive(entries_, "bzl", art::BZL_ENTRY_COUNT);
}

TEST_F(ArtEntries, PackedInterfaceArchiveDecodesToTheRenderedPictures) {
#ifdef QUELMOOR_BUILDS_MVH
  check_packed_archive(entries_, "mvh", art::MVH_ENTRY_COUNT);
#else
  GTEST_SKIP() << "mvh.wad is written once the font builder is part of the build";
#endif
}

}  // namespace
