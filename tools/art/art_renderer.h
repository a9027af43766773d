#pragma once
// Turns a manifest entry into the pixels or shade samples its archive entry
// holds, before encoding.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/art/art_manifest.h"
#include "tools/art/svg_renderer.h"

namespace art {

// Shade levels of the slime pictures.
constexpr uint8_t SHADE_EMPTY = 0;
constexpr uint8_t SHADE_LIGHT = 1;
constexpr uint8_t SHADE_MID = 2;
constexpr uint8_t SHADE_DARK = 3;

// The reduction rule of shade sources: a pixel less than half covered
// (alpha < 128) is empty; otherwise its grey (0.299 R + 0.587 G + 0.114 B)
// picks the nearest of the three drawing greys #d0d0d0 light, #909090 mid,
// #505050 dark (greys from 176 up are light, from 112 up mid, below dark).
uint8_t shade_level(uint32_t argb);

struct RenderedEntry {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t frames = 0;
  // Sheets: frames * width * height words, frame 0 first, each frame row by
  // row, as the sprite-sheet format stores them.
  std::vector<uint32_t> pixels;
  // Shade entries: 512 * 512 levels, row by row.
  std::vector<uint8_t> samples;
};

// Reads `entry.source` under `root`, fills its {{key}} placeholders and renders
// it: a sheet source is a strip of the frames left to right (viewBox
// frames*width x height), a shade source one 512 x 512 picture. Opaque and
// enlarged entries must come out fully opaque.
bool render_entry(const ArtEntry& entry, const std::string& root, RenderedEntry& out,
                  std::string& error);

// Cuts a strip (frames side by side) into frame-major order.
std::vector<uint32_t> strip_to_frames(const Pixels& strip, uint32_t width, uint32_t frames);

}  // namespace art
