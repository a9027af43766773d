#pragma once
// The game's own screenshot in window tests: F2 makes the program write
// screenshot.bmp into its folder, which is read back once it is complete.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "support/xvfb_session.h"

// Pixels of a BMP the game wrote, as 0x00RRGGBB.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

bool load_bmp(const std::string& path, Picture& picture);

// Pixels of exactly this colour in the rectangle [x0, x1) x [y0, y1).
int count_colour(const Picture& p, int x0, int y0, int x1, int y1, uint32_t colour);

// Presses F2 and reads folder/screenshot.bmp back once it is complete.
bool take_screenshot(XvfbSession& x, const std::string& folder, Picture& picture);

// The window of this name once it takes the input focus; "" at the time
// limit. SDL may replace its window while it starts or switches modes, so
// an id found a moment ago can be gone.
std::string focused_window(XvfbSession& x, std::chrono::milliseconds limit,
                           const std::string& name = "Project TORV: Quelmoor");
