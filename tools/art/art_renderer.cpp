/*
 * Renders one manifest entry in memory: the source is read whole, screened for banned elements,
 * has its placeholders filled and goes to render_svg as a single strip of all frames. Then the
 * paths part: a shade entry becomes one level per pixel, any other class becomes frame-major
 * pixels. A failure returns false with a message that starts with the entry's origin.
 */
#include "tools/art/art_renderer.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace art {

uint8_t shade_level(uint32_t argb) {
  if ((argb >> 24) < 128) return SHADE_EMPTY;
  const uint32_t r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
  // The weights add up to 1000, so a pure grey keeps its value: #909090 gives 144, below 176 but
  // not below 112, hence mid.
  const uint32_t grey = (299 * r + 587 * g + 114 * b) / 1000;
  if (grey >= 176) return SHADE_LIGHT;
  if (grey >= 112) return SHADE_MID;
  return SHADE_DARK;
}

std::vector<uint32_t> strip_to_frames(const Pixels& strip, uint32_t width, uint32_t frames) {
  std::vector<uint32_t> out;
  out.reserve(size_t(width) * strip.height * frames);
  for (uint32_t f = 0; f < frames; ++f) {
    for (uint32_t y = 0; y < strip.height; ++y) {
      // Skips y whole strip rows, then f frames: with 40-pixel frames in a 120-wide strip, row 3
      // of frame 2 starts at 3 * 120 + 2 * 40 = 440.
      const uint32_t* row = strip.argb.data() + size_t(y) * strip.width + size_t(f) * width;
      out.insert(out.end(), row, row + width);
    }
  }
  return out;
}

bool render_entry(const ArtEntry& entry, const std::string& root, RenderedEntry& out,
                  std::string& error) {
  const auto path = std::filesystem::path(root) / entry.source;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = entry.origin + ": cannot read '" + entry.source + "'";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Text would take the building machine's fonts and an image another file,
  // so neither could give the same picture everywhere.
  for (const char* banned : {"<text", "<image"}) {
    if (text.str().find(banned) != std::string::npos) {
      error = entry.origin + ": " + entry.source + ": " + banned + "> is not allowed in a source";
      return false;
    }
  }
  std::string svg;
  if (!substitute_params(text.str(), entry.params, svg, error)) {
    error = entry.origin + ": " + entry.source + ": " + error;
    return false;
  }
  Pixels strip;
  if (!render_svg(svg, entry.width * entry.frames, entry.height, strip, error)) {
    error = entry.origin + ": " + entry.source + ": " + error;
    return false;
  }
  out = RenderedEntry{};
  out.width = entry.width;
  out.height = entry.height;
  out.frames = entry.frames;
  if (entry.klass == EntryClass::Shade) {
    out.samples.reserve(strip.argb.size());
    for (uint32_t p : strip.argb) out.samples.push_back(shade_level(p));
    return true;
  }
  if (entry.klass == EntryClass::Opaque || entry.klass == EntryClass::Enlarged) {
    for (size_t i = 0; i < strip.argb.size(); ++i) {
      if ((strip.argb[i] >> 24) != 255) {
        // The position is in the strip, not the frame: with 40-pixel frames, x = 85 is column 5 of
        // frame 2.
        error = entry.origin + ": " + entry.source + ": pixel (" +
                std::to_string(i % strip.width) + ", " + std::to_string(i / strip.width) +
                ") of an opaque picture is not opaque";
        return false;
      }
    }
  }
  out.pixels = strip_to_frames(strip, entry.width, entry.frames);
  return true;
}

}  // namespace art
