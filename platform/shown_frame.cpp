/*
 * Decides whether a frame has to be shown by comparing it row by row with a private copy that
 * holds its rows without gaps, and brings that copy up to date in the same call.
 */
#include "platform/shown_frame.h"

#include <cstddef>
#include <cstring>

bool ShownFrame::take(const uint32_t* pixels, int32_t width, int32_t height, int32_t pitch, bool scanlines) {
  if (pixels == nullptr || width <= 0 || height <= 0) {
    // With no pixels to copy, the old copy stops counting, so the next usable frame is taken as
    // changed.
    known_ = false;
    return true;
  }
  const bool comparable = known_ && width == width_ && height == height_ && scanlines == scanlines_;
  if (!comparable) {
    copy_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    width_ = width;
    height_ = height;
    scanlines_ = scanlines;
  }
  // Only width pixels of a row count; whatever pitch adds beyond them is neither compared nor
  // copied.
  const size_t row_bytes = static_cast<size_t>(width) * sizeof(uint32_t);
  auto source_row = [&](int32_t y) { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; };
  auto copy_row = [&](int32_t y) { return copy_.data() + static_cast<std::ptrdiff_t>(y) * width; };
  int32_t y = 0;
  if (comparable) {
    while (y < height && std::memcmp(source_row(y), copy_row(y), row_bytes) == 0) ++y;
    if (y == height) return false;
  }
  // From the first row that differs on, the rows are copied without
  // comparing them: the frame is shown anyway.
  for (; y < height; ++y) std::memcpy(copy_row(y), source_row(y), row_bytes);
  known_ = true;
  return true;
}
