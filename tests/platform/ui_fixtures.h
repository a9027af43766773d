#pragma once
// A small interface archive: the fixture fonts and, for entries 4 to 34,
// sprite sheets of the sizes and frame counts their loaders expect, each
// pixel telling its entry and position.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "font_fixtures.h"
#include "support/scratch_dir.h"
#include "tools/codec/sprite_sheet_encoder.h"
#include "tools/codec/wad_writer.h"

namespace ui_fixtures {

struct PictureSize {
  uint32_t w, h, frames;
};

inline PictureSize ui_picture_size(uint32_t entry) {
  switch (entry) {
    case 4: return {8, 8, 1};
    case 5: return {16, 12, 1};
    case 6: return {40, 20, 1};
    case 7: case 8: case 9: return {16, 16, 8};
    case 10: case 12: case 31: case 17: case 19: case 21: case 24: return {96, 96, 1};
    case 27: case 33: case 34: return {64, 64, 1};
    case 13: case 20: case 23: case 25: case 26: return {48, 72, 1};
    case 28: return {72, 108, 1};
    case 22: case 32: return {64, 128, 1};
    case 30: return {80, 80, 1};
    case 14: return {160, 100, 1};
    default: return {20, 10, 1};  // 11, 15, 16, 18, 29
  }
}

// Pixel (x, y) of frame f of an entry: blue = x, green = y, red = the entry
// plus 40 times the frame, alpha 0x80 + (x + y) % 128, so that a copied
// piece shows where it was cut from and that its alpha was kept.
inline uint32_t ui_pixel(uint32_t entry, uint32_t frame, uint32_t x, uint32_t y) {
  return (0x80u + (x + y) % 128) << 24 | ((entry + 40 * frame) & 0xFF) << 16 | (y & 0xFF) << 8 | (x & 0xFF);
}

inline std::vector<uint8_t> ui_sheet(uint32_t entry, uint32_t frames_override = 0) {
  const PictureSize s = ui_picture_size(entry);
  const uint32_t frames = frames_override ? frames_override : s.frames;
  std::vector<uint32_t> pixels;
  for (uint32_t f = 0; f < frames; ++f)
    for (uint32_t y = 0; y < s.h; ++y)
      for (uint32_t x = 0; x < s.w; ++x) pixels.push_back(ui_pixel(entry, f, x, y));
  return encode_sprite_sheet(s.w, s.h, frames, pixels);
}

inline std::vector<std::vector<uint8_t>> ui_entries() {
  auto entries = font_fixtures::font_entries();
  for (uint32_t entry = 4; entry < 35; ++entry) entries.push_back(ui_sheet(entry));
  return entries;
}

// Writes the archive into the working directory (a test's ScratchDir).
inline std::string write_archive(const std::vector<std::vector<uint8_t>>& entries, const std::string& name) {
  const std::vector<uint8_t> bytes = pack_archive(entries);
  scratch::write_file(name, std::string(bytes.begin(), bytes.end()));
  return name;
}

}  // namespace ui_fixtures
