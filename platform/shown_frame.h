#pragma once
// A copy of the last frame handed to the display, so that a frame identical
// to it need not be handed over again. Every screen draws the whole canvas
// afresh each frame, so a flag raised by the drawers would be raised every
// frame; comparing the pixels sees every writer (blits, fills and pixel
// loops alike) and answers "changed" only for a real change.

#include <cstdint>
#include <vector>

class ShownFrame {
 public:
  // Compares the frame (rows `pitch` pixels apart) with the copy and keeps
  // it as the new copy. True when the display must be given it: a pixel
  // differs, its size or scanlines differ, or nothing is known to be shown.
  bool take(const uint32_t* pixels, int32_t width, int32_t height, int32_t pitch, bool scanlines);
  // The display holds nothing known (a new video mode, a lost window): the
  // next frame is taken as changed, whatever it holds.
  void forget() { known_ = false; }

 private:
  std::vector<uint32_t> copy_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  bool scanlines_ = false;
  bool known_ = false;
};
