// The record of the frame last shown: which frames count as new.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/shown_frame.h"

namespace {

// A 5x3 frame whose rows are 7 pixels apart: the last two pixels of a row
// are padding and no part of the frame.
constexpr int32_t W = 5, H = 3, PITCH = 7;

struct Frame {
  std::vector<uint32_t> px = std::vector<uint32_t>(PITCH * H, 0x10203040u);
  uint32_t& at(int x, int y) { return px[static_cast<size_t>(y) * PITCH + x]; }
};

TEST(ShownFrame, only_a_frame_unlike_the_last_one_taken_is_new) {
  ShownFrame shown;
  Frame f;
  struct Step {
    const char* what;
    void (*change)(Frame&);
    bool is_new;
  };
  const Step steps[] = {
      {"the first frame", [](Frame&) {}, true},
      {"the same frame again", [](Frame&) {}, false},
      {"only the padding changed", [](Frame& f) { f.at(5, 1) = 1; f.at(6, 2) = 2; }, false},
      {"the first pixel changed", [](Frame& f) { f.at(0, 0) = 0x10203041u; }, true},
      {"unchanged since", [](Frame&) {}, false},
      {"the last pixel changed", [](Frame& f) { f.at(4, 2) = 0; }, true},
      {"a pixel of the middle row and one below it changed", [](Frame& f) { f.at(2, 1) = 7; f.at(1, 2) = 8; }, true},
      // The rows after the first changed one must have been kept too.
      {"the lower of the two put back", [](Frame& f) { f.at(1, 2) = 0x10203040u; }, true},
      {"unchanged again", [](Frame&) {}, false},
  };
  for (const Step& s : steps) {
    s.change(f);
    EXPECT_EQ(shown.take(f.px.data(), W, H, PITCH, false), s.is_new) << s.what;
  }
}

TEST(ShownFrame, a_new_size_new_scanlines_or_a_forgotten_display_make_any_frame_new) {
  ShownFrame shown;
  Frame f;
  ASSERT_TRUE(shown.take(f.px.data(), W, H, PITCH, false));
  EXPECT_TRUE(shown.take(f.px.data(), W - 1, H, PITCH, false)) << "narrower";
  EXPECT_TRUE(shown.take(f.px.data(), W - 1, H - 1, PITCH, false)) << "lower";
  EXPECT_FALSE(shown.take(f.px.data(), W - 1, H - 1, PITCH, false));
  EXPECT_TRUE(shown.take(f.px.data(), W - 1, H - 1, PITCH, true)) << "scanlines on";
  EXPECT_FALSE(shown.take(f.px.data(), W - 1, H - 1, PITCH, true));
  shown.forget();
  EXPECT_TRUE(shown.take(f.px.data(), W - 1, H - 1, PITCH, true)) << "forgotten";
  EXPECT_FALSE(shown.take(f.px.data(), W - 1, H - 1, PITCH, true));
  // A frame that cannot be read is shown, and leaves nothing known.
  EXPECT_TRUE(shown.take(nullptr, W, H, PITCH, false));
  EXPECT_TRUE(shown.take(f.px.data(), W - 1, H - 1, PITCH, true));
}

}  // namespace
