// A small program for window tests: opens the game's window, shows a test
// card and switches the size mode on keys, writing what it showed after each
// switch to <folder>/shown-<n>.txt.
//
//   window_probe <folder> [--leak-surface]
//   keys: 1..8 size mode, f full screen, s scanlines, q or Esc quit
//
// With --leak-surface it makes an 800x600 surface through SDL and never
// frees it, so that a sanitized build ends with a leak report: the test of
// the leak rules, which must let through only the blocks SDL keeps itself.

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/canvas_scaler.h"
#include "platform/image.h"
#include "platform/video.h"

namespace {

// A picture loaded before the video starts and freed after SDL has quit, as
// the program's static pictures are.
AlphaImage g_static_picture(8, 8, true);

constexpr uint32_t QUADRANT_COLOURS[4] = {0xc02020u, 0x20c020u, 0x2020c0u, 0xc0c0c0u};

void draw_test_card() {
  for (int q = 0; q < 4; ++q) {
    SDL_Rect r{static_cast<Sint16>(q % 2 * 400), static_cast<Sint16>(q / 2 * 300), 400, 300};
    SDL_FillRect(g_canvas, &r, QUADRANT_COLOURS[q]);
  }
  g_static_picture.draw(396, 296);
}

bool write_state(const std::string& folder, int n) {
  const int mode = size_mode_fitting(g_screen_width, g_screen_height);
  ScaleLayout region = scale_layout(mode, CANVAS_WIDTH, CANVAS_HEIGHT, g_screen_width, g_screen_height);
  if (g_screen_width == CANVAS_WIDTH && g_screen_height == CANVAS_HEIGHT) region = {0, 1, 800, 600, 0, 0};
  const std::string path = folder + "/shown-" + std::to_string(n) + ".txt";
  const std::string partial = path + ".part";
  FILE* f = std::fopen(partial.c_str(), "w");
  if (f == nullptr) return false;
  std::fprintf(f, "mode %u full %d screen %d %d region %d %d %d %d active %d scanlines %u\n", g_size_mode,
               is_full_screen() ? 1 : 0, g_screen_width, g_screen_height, region.x0, region.y0, region.width,
               region.height, app_is_active() ? 1 : 0, g_scanlines);
  std::fclose(f);
  return std::rename(partial.c_str(), path.c_str()) == 0;
}

// Out of line, so that no copy of the pointer is left where the leak check
// looks for live ones.
[[gnu::noinline]] void leak_surface() {
  SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, RED_MASK, GREEN_MASK, BLUE_MASK, 0);
  if (surface != nullptr) std::memset(surface->pixels, 0x5a, static_cast<size_t>(surface->pitch) * surface->h);
}

}  // namespace

int main(int argc, char** argv) {
  const bool leak = argc == 3 && std::strcmp(argv[2], "--leak-surface") == 0;
  if (argc != 2 && !leak) {
    std::fprintf(stderr, "usage: window_probe <folder> [--leak-surface]\n");
    return 2;
  }
  const std::string folder = argv[1];
  if (!init_platform()) return 1;
  int shown = 0;
  draw_test_card();
  present_canvas();
  write_state(folder, shown);
  uint32_t last_present = SDL_GetTicks();
  bool running = true;
  while (running) {
    SDL_Event event;
    if (!SDL_WaitEvent(&event)) break;
    bool changed = false;
    if (event.type == SDL_QUIT) running = false;
    // As in the game: a window that lost its picture is given it again.
    if (event.type == SDL_VIDEOEXPOSE) forget_shown_frame();
    if (event.type == SDL_KEYDOWN) {
      const int key = event.key.keysym.sym;
      int ok = 1;
      if (key >= '1' && key <= '8') {
        ok = set_size_mode(key - '0');
        changed = true;
      } else if (key == 'f') {
        ok = toggle_full_screen();
        changed = true;
      } else if (key == 's') {
        g_scanlines ^= 1u;
        changed = true;
      } else if (key == 'q' || key == SDLK_ESCAPE) {
        running = false;
      }
      if (!ok) {
        std::fprintf(stderr, "window_probe: the video mode could not be set\n");
        running = false;
        changed = false;
      }
    }
    if (changed) {
      draw_test_card();
      present_canvas();
      write_state(folder, ++shown);
      last_present = SDL_GetTicks();
    } else if (running && SDL_GetTicks() - last_present >= 20) {
      present_canvas();
      last_present = SDL_GetTicks();
    }
  }
  if (leak) leak_surface();
  shutdown_video();
  return 0;
}
