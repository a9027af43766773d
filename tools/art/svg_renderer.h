#pragma once
// SVG text to pixels, through librsvg on a cairo image surface.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace art {

using Params = std::vector<std::pair<std::string, std::string>>;

// Replaces every {{key}} of `text` with the parameter's value. A placeholder
// without a value, or an unclosed "{{", is an error (so a typo in a manifest
// or a source cannot silently draw nothing).
bool substitute_params(const std::string& text, const Params& params, std::string& out,
                       std::string& error);

// Pixels as 32-bit words A<<24 | R<<16 | G<<8 | B, not premultiplied; fully
// transparent pixels are 0.
struct Pixels {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint32_t> argb;
};

// Renders an SVG document whose viewBox is exactly width x height (checked:
// a source drawn for another size is an error, not a stretched picture).
bool render_svg(const std::string& svg, uint32_t width, uint32_t height, Pixels& out,
                std::string& error);

}  // namespace art
