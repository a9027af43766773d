#include "tools/codec/sprite_sheet_encoder.h"

#include <unordered_map>

namespace {

constexpr uint32_t MAX_RUN = 127;
constexpr size_t MAX_PALETTE = 256;

void append_u32(std::vector<uint8_t>& out, uint32_t v) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

// R, G, B, A of a pixel word.
void append_rgba(std::vector<uint8_t>& out, uint32_t pixel) {
  out.push_back(static_cast<uint8_t>(pixel >> 16));
  out.push_back(static_cast<uint8_t>(pixel >> 8));
  out.push_back(static_cast<uint8_t>(pixel));
  out.push_back(static_cast<uint8_t>(pixel >> 24));
}

}  // namespace

std::vector<uint8_t> encode_sprite_sheet(uint32_t width, uint32_t height, uint32_t frames,
                                         std::span<const uint32_t> pixels) {
  if (static_cast<uint64_t>(width) * height * frames != pixels.size()) return {};

  // Palette in order of first appearance, so the output is deterministic.
  std::vector<uint32_t> palette;
  std::unordered_map<uint32_t, uint8_t> index_of;
  for (uint32_t pixel : pixels) {
    if (index_of.count(pixel) != 0) continue;
    if (palette.size() == MAX_PALETTE) {
      palette.clear();
      break;
    }
    index_of.emplace(pixel, static_cast<uint8_t>(palette.size()));
    palette.push_back(pixel);
  }
  const bool indexed = !palette.empty();

  std::vector<uint8_t> out;
  append_u32(out, width);
  append_u32(out, height);
  append_u32(out, frames);
  append_u32(out, static_cast<uint32_t>(palette.size()));
  for (uint32_t colour : palette) append_rgba(out, colour);

  auto append_value = [&](uint32_t pixel) {
    if (indexed) {
      out.push_back(index_of.at(pixel));
    } else {
      append_rgba(out, pixel);
    }
  };

  // Runs cross row and frame ends freely; no run is ever of length 0.
  const size_t n = pixels.size();
  size_t i = 0;
  while (i < n) {
    size_t same = 1;
    while (i + same < n && same < MAX_RUN && pixels[i + same] == pixels[i]) ++same;
    if (same >= 2) {
      out.push_back(static_cast<uint8_t>(0x80 | same));
      append_value(pixels[i]);
      i += same;
      continue;
    }
    // A literal run stops where two equal pixels begin a repeat run.
    size_t literal = 1;
    while (i + literal < n && literal < MAX_RUN &&
           !(i + literal + 1 < n && pixels[i + literal] == pixels[i + literal + 1])) {
      ++literal;
    }
    out.push_back(static_cast<uint8_t>(literal));
    for (size_t k = 0; k < literal; ++k) append_value(pixels[i + k]);
    i += literal;
  }
  return out;
}
