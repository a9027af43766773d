#pragma once
// Reading back what a window program drew, for the programs that save
// pictures to look at: pixels of the canvas and of pictures as 0xRRGGBB,
// and checks that collect what they found wrong, so that the program can
// say it and fail.
//
//   CanvasProbe probe(g_canvas);
//   probe.pixel("the background", 600, 60, 0x1c2838);
//   probe.picture("the title", 16, 190, g_title_picture.surface(), 200, 280, 560, 120);
//   return probe.report("text_demo") ? 0 : 1;

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The colour (0xRRGGBB) and alpha of a pixel of a 32-bit surface.
inline uint32_t surface_pixel(SDL_Surface* s, int x, int y, uint8_t* alpha = nullptr) {
  const bool locked = SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0;
  const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
  const uint32_t raw = reinterpret_cast<const uint32_t*>(row)[x];
  if (locked) SDL_UnlockSurface(s);
  uint8_t r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(raw, s->format, &r, &g, &b, &a);
  if (alpha != nullptr) *alpha = s->format->Amask != 0 ? a : 255;
  return uint32_t{r} << 16 | uint32_t{g} << 8 | b;
}

class CanvasProbe {
 public:
  explicit CanvasProbe(SDL_Surface* canvas) : canvas_(canvas) {}

  // The canvas pixel is exactly this colour.
  void pixel(const std::string& what, int x, int y, uint32_t expected) {
    const uint32_t found = at(x, y);
    if (found != expected) fail(what, x, y, expected, found);
  }
  // The w x h rectangle at (x, y) holds at least one pixel of this colour.
  void some_pixel(const std::string& what, int x, int y, int w, int h, uint32_t colour) {
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        if (at(x + i, y + j) == colour) return;
      }
    }
    problems_.push_back(what + ": no pixel of " + hex(colour) + " in " + std::to_string(w) + "x" +
                        std::to_string(h) + " at " + place(x, y));
  }
  // The canvas at (x, y) shows the w x h part at (sx, sy) of the picture:
  // every opaque pixel of it, the first difference reported.
  void picture(const std::string& what, int x, int y, SDL_Surface* source, int sx, int sy, int w, int h) {
    if (source == nullptr) {
      problems_.push_back(what + ": no picture");
      return;
    }
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        uint8_t alpha = 0;
        const uint32_t expected = surface_pixel(source, sx + i, sy + j, &alpha);
        if (alpha != 255) continue;
        const uint32_t found = at(x + i, y + j);
        if (found != expected) {
          fail(what, x + i, y + j, expected, found);
          return;
        }
      }
    }
  }
  // Anything else the caller found wrong.
  void problem(const std::string& what) { problems_.push_back(what); }

  // Prints every problem on standard error; true when there was none.
  bool report(const char* program) const {
    for (const std::string& p : problems_) std::fprintf(stderr, "%s: %s\n", program, p.c_str());
    return problems_.empty();
  }

  uint32_t at(int x, int y) const { return surface_pixel(canvas_, x, y); }

 private:
  static std::string hex(uint32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(c));
    return text;
  }
  static std::string place(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
  void fail(const std::string& what, int x, int y, uint32_t expected, uint32_t found) {
    problems_.push_back(what + ": " + hex(found) + " at " + place(x, y) + ", expected " + hex(expected));
  }

  SDL_Surface* canvas_;
  std::vector<std::string> problems_;
};
