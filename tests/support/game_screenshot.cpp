/*
 * Gets a picture out of the running program by sending it a key through the X session and polling
 * for the BMP it writes. The file is then converted to plain 32-bit pixels that tests can count by
 * colour. Keys reach the program only while its window has focus, so focused_window comes first.
 */
#include "support/game_screenshot.h"

#include <SDL.h>

#include <filesystem>
#include <thread>

using namespace std::chrono_literals;

bool load_bmp(const std::string& path, Picture& picture) {
  SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
  if (loaded == nullptr) return false;
  // With these masks and no alpha, a pixel reads as 0x00RRGGBB whatever depth the file has.
  SDL_Surface* rgb = SDL_CreateRGBSurface(SDL_SWSURFACE, loaded->w, loaded->h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  SDL_BlitSurface(loaded, nullptr, rgb, nullptr);
  picture.width = rgb->w;
  picture.height = rgb->h;
  picture.pixels.resize(static_cast<size_t>(rgb->w) * rgb->h);
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch);
    for (int x = 0; x < rgb->w; ++x) picture.pixels[static_cast<size_t>(y) * rgb->w + x] = row[x] & 0xFFFFFF;
  }
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(loaded);
  return true;
}

int count_colour(const Picture& p, int x0, int y0, int x1, int y1, uint32_t colour) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += p.at(x, y) == colour;
  return n;
}

bool take_screenshot(XvfbSession& x, const std::string& folder, Picture& picture) {
  const std::string path = folder + "/screenshot.bmp";
  // A file left from an earlier shot would end the wait at once.
  std::filesystem::remove(path);
  if (!x.keys({"F2"}) || !wait_for_file(path, 5s)) return false;
  for (int attempt = 0; attempt < 50; ++attempt) {
    // 800 x 600 x 3 is 1,440,000 bytes; a smaller file counts as still being written.
    if (std::filesystem::file_size(path) >= 800u * 600u * 3u && load_bmp(path, picture)) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

std::string focused_window(XvfbSession& x, std::chrono::milliseconds limit, const std::string& name) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    const std::string window = x.wait_for_window(name, 1s);
    if (!window.empty() && x.focus(window)) return window;
    std::this_thread::sleep_for(100ms);
  }
  return "";
}
