/*
 * Unpacks a run-length stream of pixels into the buffers of a range of frames. The header and
 * palette are checked first; then one loop reads run after run, counting its position in pixels
 * from the start of frame 0. The stream has no index of frames, so pixels before the wanted range
 * are read and thrown away, and from there on FrameCursor places them row by row.
 */
#include "platform/sprite_sheet_decoder.h"

#include <algorithm>

namespace {

inline uint32_t read_le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Four bytes R, G, B, A as the pixel word.
inline uint32_t rgba_to_pixel(const uint8_t* p) {
  return static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 |
         static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]);
}

// The write position in the wanted frames, row by row across frame ends.
class FrameCursor {
 public:
  FrameCursor(const FramePixels* frames, uint32_t count, uint32_t width, uint32_t height)
      : frames_(frames), count_(count), width_(width), height_(height),
        row_(count > 0 ? frames[0].pixels : nullptr) {}

  // Writes `n` copies of `value`; the caller never asks for more pixels
  // than the wanted frames hold.
  void fill(uint32_t n, uint32_t value) {
    // A run may cross rows and frames, so it is written in pieces that end at a row's edge: with
    // width 4, seven pixels from column 0 go out as 4 and then 3.
    while (n > 0) {
      const uint32_t t = std::min(n, width_ - x_);
      std::fill(row_ + x_, row_ + x_ + t, value);
      n -= t;
      advance(t);
    }
  }

  void put(uint32_t value) {
    row_[x_] = value;
    advance(1);
  }

 private:
  void advance(uint32_t t) {
    x_ += t;
    if (x_ < width_) return;
    x_ = 0;
    if (++y_ < height_) {
      row_ += frames_[frame_].stride;
      return;
    }
    y_ = 0;
    // Past the last frame the pointer turns null; the decoder's pixel limit keeps it from being
    // written through.
    row_ = ++frame_ < count_ ? frames_[frame_].pixels : nullptr;
  }

  const FramePixels* frames_;
  uint32_t count_;
  uint32_t width_;
  uint32_t height_;
  uint32_t frame_ = 0;
  uint32_t x_ = 0;
  uint32_t y_ = 0;
  uint32_t* row_;
};

}  // namespace

bool read_sheet_header(const uint8_t* data, uint32_t size, SheetHeader& header) {
  if (data == nullptr || size < SHEET_HEADER_SIZE) return false;
  header.width = read_le32(data);
  header.height = read_le32(data + 4);
  header.frames = read_le32(data + 8);
  header.palette_size = read_le32(data + 12);
  return true;
}

SheetResult check_sheet_request(const uint8_t* data, uint32_t size, uint32_t first,
                                uint32_t count, SheetHeader& header) {
  if (!read_sheet_header(data, size, header)) return SheetResult::malformed;
  // The sum is taken in 64 bits because first = 0xFFFFFFFF with count = 1 would wrap to 0 in 32
  // bits and pass.
  if (static_cast<uint64_t>(first) + count > header.frames) return SheetResult::not_enough_frames;
  if (header.palette_size > SHEET_MAX_PALETTE) return SheetResult::malformed;
  if (SHEET_HEADER_SIZE + 4ull * header.palette_size > size) return SheetResult::malformed;
  if (count > 0 && (header.width == 0 || header.height == 0 || header.width > SHEET_MAX_SIDE ||
                    header.height > SHEET_MAX_SIDE)) {
    return SheetResult::malformed;
  }
  return SheetResult::ok;
}

SheetResult decode_sheet_frames(const uint8_t* data, uint32_t size, uint32_t first,
                                uint32_t count, const FramePixels* frames) {
  SheetHeader header;
  const SheetResult checked = check_sheet_request(data, size, first, count, header);
  if (checked != SheetResult::ok || count == 0) return checked;

  const uint32_t palette_size = header.palette_size;
  uint32_t palette[SHEET_MAX_PALETTE];
  for (uint32_t i = 0; i < palette_size; ++i) {
    palette[i] = rgba_to_pixel(data + SHEET_HEADER_SIZE + 4 * i);
  }

  const uint8_t* p = data + SHEET_HEADER_SIZE + 4 * palette_size;
  const uint8_t* const end = data + size;
  // Below SHEET_MAX_SIDE squared times 2^32 frames: no overflow in 64 bits.
  const uint64_t frame_pixels = static_cast<uint64_t>(header.width) * header.height;
  const uint64_t start = frame_pixels * first;
  const uint64_t limit = frame_pixels * (static_cast<uint64_t>(first) + count);

  auto read_value = [&](uint32_t& value) {
    if (palette_size > 0) {
      // An index is tested before it is used, as palette entries from palette_size on were never
      // filled in.
      if (p >= end || *p >= palette_size) return false;
      value = palette[*p++];
      return true;
    }
    if (end - p < 4) return false;
    value = rgba_to_pixel(p);
    p += 4;
    return true;
  };

  FrameCursor cursor(frames, count, header.width, header.height);
  uint64_t pos = 0;
  while (pos < limit) {
    // A run header with a zero count moves p but not pos, so a stream of such headers ends here
    // instead of looping for ever.
    if (p >= end) return SheetResult::malformed;
    const uint8_t h = *p++;
    uint64_t n = h & 0x7F;
    if (h & 0x80) {
      uint32_t value;
      if (!read_value(value)) return SheetResult::malformed;
      // A run can straddle the first wanted pixel. With 8 pixels a frame and first = 1, a run of
      // 10 from pos 5 loses 3 pixels, leaving 7 to write from pos 8.
      if (pos < start) {
        const uint64_t skipped = std::min(n, start - pos);
        pos += skipped;
        n -= skipped;
      }
      // Pixels of this run past the last wanted one are dropped.
      const uint64_t m = std::min(n, limit - pos);
      cursor.fill(static_cast<uint32_t>(m), value);
      pos += m;
    } else {
      // Unwanted values are still read, since each has to be consumed to find the next run header.
      for (uint64_t i = 0; i < n && pos < limit; ++i, ++pos) {
        uint32_t value;
        if (!read_value(value)) return SheetResult::malformed;
        if (pos >= start) cursor.put(value);
      }
    }
  }
  return SheetResult::ok;
}
