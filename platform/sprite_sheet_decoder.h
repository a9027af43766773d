#pragma once
// The sprite-sheet entry format, decoded into plain 32-bit pixel buffers.
//
// Header (little-endian): width, height, frame count, palette size P; then P
// palette entries of R, G, B, A; then one run stream over all frames, frame
// after frame, row by row. A run header h paints n = h & 0x7F pixels: with
// h & 0x80 one value for all of them, otherwise one value each. A value is a
// palette index when P > 0, else four bytes R, G, B, A.

#include <cstdint>

inline constexpr uint32_t SHEET_HEADER_SIZE = 16;
inline constexpr uint32_t SHEET_MAX_PALETTE = 256;
// Frames larger than this on a side are treated as malformed, so that a
// damaged header cannot ask for an enormous picture.
inline constexpr uint32_t SHEET_MAX_SIDE = 4096;

struct SheetHeader {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t frames = 0;
  uint32_t palette_size = 0;
};

enum class SheetResult {
  ok,
  not_enough_frames,  // first + count is past the sheet's frame count
  malformed,          // short header, P over 256, zero or oversized frames,
                      // a stream that ends early, an index past the palette
};

// Where one frame goes: width x height words, rows `stride` words apart.
struct FramePixels {
  uint32_t* pixels = nullptr;
  uint32_t stride = 0;
};

// False when `size` is below the header size.
bool read_sheet_header(const uint8_t* data, uint32_t size, SheetHeader& header);

// Checks the header of a sheet against a request for frames first .. first +
// count - 1: the frame count first, then the rest of the header.
SheetResult check_sheet_request(const uint8_t* data, uint32_t size, uint32_t first,
                                uint32_t count, SheetHeader& header);

// Decodes frames first .. first + count - 1 into frames[0 .. count - 1] as
// words A<<24 | R<<16 | G<<8 | B. Earlier frames are decoded and dropped;
// decoding stops at the last wanted pixel. Nothing outside data[0..size) is
// read and nothing outside the given frames is written; on `malformed` the
// frames may hold part of the picture.
SheetResult decode_sheet_frames(const uint8_t* data, uint32_t size, uint32_t first,
                                uint32_t count, const FramePixels* frames);
