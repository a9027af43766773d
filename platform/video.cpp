/*
 * Opens the SDL display, keeps the 800x600 canvas that drawing goes into, and shows that canvas
 * copied or scaled. init_video sets the mode before it makes the canvas, because the canvas takes
 * the display's format and may be the display surface itself. A size or full-screen switch closes
 * video, changes the mode variables and runs init_video again, so surface pointers taken before a
 * switch must not be used after it. present_canvas compares the frame with the last one shown and,
 * when it differs, flips, copies or scales it.
 */
#include "platform/video.h"

#include <cstdio>
#include <cstdlib>

#include "platform/canvas_scaler.h"
#include "platform/image.h"
#include "platform/settings.h"
#include "platform/shown_frame.h"

SDL_Surface* g_screen = nullptr;
SDL_Surface* g_back_surface = nullptr;
SDL_Surface* g_canvas = nullptr;
SDL_Surface* g_canvas_surface = nullptr;

int32_t g_canvas_width = CANVAS_WIDTH;
int32_t g_canvas_height = CANVAS_HEIGHT;
int32_t g_canvas_pitch = 0;
int32_t g_screen_width = 0;
int32_t g_screen_height = 0;
int32_t g_screen_pitch = 0;
int32_t g_desktop_width = 0;
int32_t g_desktop_height = 0;

uint32_t g_size_mode = INITIAL_SIZE_MODE;
uint32_t g_full_screen_option = 0;
uint32_t g_full_screen_toggle = 0;
uint32_t g_triple_buffer_option = 0;
uint32_t g_scanlines = 0;

void (*g_latch_modifier_keys_hook)() = nullptr;
void (*g_reload_ui_graphics_hook)() = nullptr;
SDL_Surface* (*g_set_video_mode_call)(int, int, int, uint32_t) = [](int w, int h, int bpp, uint32_t flags) {
  return SDL_SetVideoMode(w, h, bpp, flags);
};

namespace {

bool g_sdl_quit_registered = false;

// The last frame handed to the display.
ShownFrame g_shown_frame;

struct SizeRatio {
  int numerator;
  int denominator;
};

// Indexed by size mode, as window size over canvas size. Modes 0, 4 and 9 are all 1:1, that is
// 800x600.
constexpr SizeRatio SIZE_RATIOS[SIZE_MODE_COUNT] = {{1, 1}, {1, 2}, {2, 3}, {3, 4}, {1, 1},
                                                    {6, 5}, {5, 4}, {3, 2}, {5, 3}, {1, 1}};
// Must stay in ascending window size, since size_mode_fitting takes the first fit from the end,
// and must contain INITIAL_SIZE_MODE, the fallback of size_ladder_index.
constexpr int SIZE_LADDER[SIZE_LADDER_LENGTH] = {1, 2, 3, 4, 5, 6, 7, 8};

SizeRatio ratio_of(int mode) { return (mode >= 0 && mode < SIZE_MODE_COUNT) ? SIZE_RATIOS[mode] : SIZE_RATIOS[0]; }

// Pixel code everywhere works on 4-byte pixels; a display of another depth
// gets 32-bit canvas and back surfaces, converted by SDL when presented.
bool is_32_bit(const SDL_Surface* surface) { return surface != nullptr && surface->format->BytesPerPixel == 4; }

// Takes over the display's colour masks when it has 4-byte pixels, so a blit between the two needs
// no colour conversion. The caller owns the result, which is null on failure.
SDL_Surface* create_like_display(int w, int h) {
  if (is_32_bit(g_screen)) {
    const SDL_PixelFormat* f = g_screen->format;
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, f->Rmask, f->Gmask, f->Bmask, 0);
  }
  return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, RED_MASK, GREEN_MASK, BLUE_MASK, 0);
}

// Rows can carry padding, so pixel code must step by this length and not by the width: a pitch of
// 3328 bytes at 4 bytes per pixel gives 832 even if the surface is 800 wide.
int32_t row_length(const SDL_Surface* surface) {
  return surface->format->BytesPerPixel ? surface->pitch / surface->format->BytesPerPixel : 0;
}

void reload_ui_graphics() {
  if (g_reload_ui_graphics_hook != nullptr) g_reload_ui_graphics_hook();
}

// The shared shape of a size or full-screen switch: `change` alters the
// mode, `undo` puts it back when the new one cannot be set.
template <typename Change, typename Undo>
int switch_video(Change change, Undo undo) {
  if (g_latch_modifier_keys_hook != nullptr) g_latch_modifier_keys_hook();
  close_video();
  change();
  if (init_video()) {
    reload_ui_graphics();
    return 1;
  }
  // The old mode gets one attempt. Its success also returns 1, so the result does not tell which
  // of the two modes is now set.
  undo();
  if (!init_video()) return 0;
  reload_ui_graphics();
  return 1;
}

// A surface that needs no lock counts as locked. Callers pair each success with unlock, which
// repeats the same test.
bool lock(SDL_Surface* surface) { return !SDL_MUSTLOCK(surface) || SDL_LockSurface(surface) == 0; }

void unlock(SDL_Surface* surface) {
  if (surface != nullptr && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

SDL_Surface* scale_target() { return g_back_surface != nullptr ? g_back_surface : g_screen; }

}  // namespace

// ---- Size modes -------------------------------------------------------------

int size_mode_width(int mode) {
  const SizeRatio r = ratio_of(mode);
  // Multiplying first keeps the rounding to the end: mode 2 gives 1600 / 3 = 533, where dividing
  // first would give 266 * 2 = 532.
  return CANVAS_WIDTH * r.numerator / r.denominator;
}

int size_mode_height(int mode) {
  const SizeRatio r = ratio_of(mode);
  // 600 divides evenly by each denominator in the table, so dividing first loses nothing: mode 8
  // gives 200 * 5 = 1000.
  return CANVAS_HEIGHT / r.denominator * r.numerator;
}

int size_ladder_length() { return SIZE_LADDER_LENGTH; }

int size_ladder_entry(int i) {
  if (i < 0) i = 0;
  if (i >= SIZE_LADDER_LENGTH) i = SIZE_LADDER_LENGTH - 1;
  return SIZE_LADDER[i];
}

int size_ladder_index(int mode) {
  for (int i = 0; i < SIZE_LADDER_LENGTH; ++i) {
    if (SIZE_LADDER[i] == mode) return i;
  }
  // The recursion ends after one step because mode 4 is on the ladder, at index 3. Modes 0 and 9
  // therefore answer 3 as well.
  return size_ladder_index(static_cast<int>(INITIAL_SIZE_MODE));
}

int size_mode_fitting(int width, int height) {
  // Largest first: for 1366x768, modes 8 and 7 are too tall at 1000 and 900 rows, so mode 6 with
  // 1000x750 is returned.
  for (int i = SIZE_LADDER_LENGTH - 1; i >= 0; --i) {
    const int mode = SIZE_LADDER[i];
    if (size_mode_width(mode) <= width && size_mode_height(mode) <= height) return mode;
  }
  return SIZE_LADDER[0];
}

// A 1366x768 desktop leaves 1316x718 here; mode 5 needs 720 rows, so the answer is mode 4.
int size_mode_fitting_desktop() { return size_mode_fitting(g_desktop_width - 50, g_desktop_height - 50); }

int size_mode_fitting_whole_desktop() { return size_mode_fitting(g_desktop_width, g_desktop_height); }

// size_ladder_entry clamps the index, so mode 8 stays 8. Mode 0 counts as mode 4 and steps to 5.
int next_larger_size_mode(int mode) { return size_ladder_entry(size_ladder_index(mode) + 1); }

int next_smaller_size_mode(int mode) { return size_ladder_entry(size_ladder_index(mode) - 1); }

// ---- Start-up and shutdown --------------------------------------------------

int init_platform() {
  if (!init_sdl()) return 0;
  if (!init_video()) return 0;
  if (SDL_AddTimer(1, wake_timer, nullptr) == nullptr) return 0;
  SDL_EnableUNICODE(1);
  return 1;
}

int init_sdl() {
  // The canvas is scaled by our own kernels to the window's exact size, so
  // the compatibility layer under SDL 1.2 need not scale through OpenGL,
  // which costs a whole core on a display without a graphics card. A value
  // already in the environment is left as it is.
  setenv("SDL12COMPAT_OPENGL_SCALING", "0", 0);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  if (SDL_Init(SDL_INIT_TIMER) != 0) {
    std::printf("Failed on init: %s\n", SDL_GetError());
    return 0;
  }
  // init_sdl may run more than once, but the exit handler must be registered a single time.
  if (!g_sdl_quit_registered) {
    std::atexit(SDL_Quit);
    g_sdl_quit_registered = true;
  }
  return 1;
}

int init_video() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::printf("Failed on video init: %s\n", SDL_GetError());
    return 0;
  }
  // SDL reports the desktop size here only until the first video mode is set; after that it
  // reports the current mode. The values are therefore kept across later restarts.
  if (g_desktop_width == 0 || g_desktop_height == 0) {
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (info != nullptr) {
      g_desktop_width = info->current_w;
      g_desktop_height = info->current_h;
    }
  }
  SDL_WM_SetCaption("Project TORV: Quelmoor", "TORV");
  if (!set_mode()) return 0;
  if (!allocate_screen()) return 0;
  SDL_ShowCursor(SDL_DISABLE);
  return 1;
}

int set_mode() {
  if (g_back_surface != nullptr) {
    SDL_FreeSurface(g_back_surface);
    g_back_surface = nullptr;
  }
  int w, h;
  uint32_t flags;
  if (is_full_screen()) {
    w = g_desktop_width;
    h = g_desktop_height;
    flags = FULL_SCREEN_FLAGS;
  } else {
    w = size_mode_width(static_cast<int>(g_size_mode));
    h = size_mode_height(static_cast<int>(g_size_mode));
    // Only the 800x600 window without triple buffering goes without a double buffer;
    // allocate_screen tests the same conditions before it draws straight into the display.
    flags = (g_triple_buffer_option || g_size_mode != INITIAL_SIZE_MODE) ? WINDOWED_FLIPPED_FLAGS
                                                                          : WINDOWED_DIRECT_FLAGS;
  }
  // Whatever the old display showed is gone with it.
  g_shown_frame.forget();
  g_screen = g_set_video_mode_call(w, h, 32, flags);
  // A display of another depth: ask again without "any format", so SDL
  // supplies a 32-bit surface and converts it itself.
  if (g_screen != nullptr && !is_32_bit(g_screen)) {
    SDL_Surface* retry = g_set_video_mode_call(w, h, 32, flags & ~static_cast<uint32_t>(SDL_ANYFORMAT));
    if (retry != nullptr) g_screen = retry;
  }
  if (g_screen == nullptr) {
    std::printf("Failed on set_mode: %s\n", SDL_GetError());
    return 0;
  }
  // A null result is not a failure of the mode: scale_target then falls back to the display
  // itself.
  g_back_surface = create_like_display(g_screen->w, g_screen->h);
  g_screen_width = g_screen->w;
  g_screen_height = g_screen->h;
  g_screen_pitch = row_length(g_screen);
  return 1;
}

int allocate_screen() {
  // The display can serve as the canvas only if it is 800x600 and has 4-byte pixels. The canvas
  // then aliases g_screen, which close_video and present_canvas both check for.
  if (!is_full_screen() && !g_triple_buffer_option && g_size_mode == INITIAL_SIZE_MODE && is_32_bit(g_screen)) {
    g_canvas_surface = g_screen;
  } else {
    g_canvas_surface = create_like_display(CANVAS_WIDTH, CANVAS_HEIGHT);
    if (g_canvas_surface == nullptr) {
      std::printf("Failed on allocate_screen: %s\n", SDL_GetError());
      g_canvas = nullptr;
      return 0;
    }
  }
  g_canvas = g_canvas_surface;
  g_canvas_width = CANVAS_WIDTH;
  g_canvas_height = CANVAS_HEIGHT;
  g_canvas_pitch = row_length(g_canvas_surface);
  return 1;
}

void close_video() {
  // The display surface belongs to SDL and must not be freed here, so this comparison has to come
  // before g_screen is cleared.
  if (g_canvas_surface != nullptr && g_canvas_surface != g_screen) SDL_FreeSurface(g_canvas_surface);
  g_canvas_surface = nullptr;
  g_canvas = nullptr;
  if (g_back_surface != nullptr) SDL_FreeSurface(g_back_surface);
  g_back_surface = nullptr;
  g_screen = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void shutdown_video() {
  close_video();
  SDL_Quit();
}

uint32_t wake_timer(uint32_t interval, void*) {
  SDL_Event peeked;
  // Peeking leaves the event in place. Pushing only into an empty queue keeps a 1 ms timer from
  // flooding it when events are handled slowly.
  if (SDL_PeepEvents(&peeked, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) == 0) {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    wake.user.code = 0;
    SDL_PushEvent(&wake);
  }
  // Returning the interval keeps the timer running; 0 would cancel it.
  return interval;
}

bool app_is_active() {
  const uint8_t state = SDL_GetAppState();
  const uint8_t wanted = SDL_APPACTIVE | SDL_APPINPUTFOCUS;
  // Both bits are required: a visible window without input focus gives false.
  return (state & wanted) == wanted;
}

int set_size_mode(int mode) {
  uint32_t old_mode = 0;
  uint32_t old_toggle = 0;
  return switch_video(
      [&] {
        // A size mode shapes only a window, so full screen is left first: option 0 with toggle 1
        // becomes 0 and 0, which is windowed.
        if (is_full_screen()) g_full_screen_toggle ^= 1u;
        old_mode = g_size_mode;
        old_toggle = g_full_screen_toggle;
        g_size_mode = static_cast<uint32_t>(mode);
      },
      [&] {
        g_size_mode = old_mode;
        g_full_screen_toggle = old_toggle;
      });
}

int toggle_full_screen() {
  // Flipping the bit twice restores it, so the change also serves as its own undo.
  return switch_video([] { g_full_screen_toggle ^= 1u; }, [] { g_full_screen_toggle ^= 1u; });
}

// ---- Pixel formats and conversion -------------------------------------------

void make_argb_format(SDL_PixelFormat* format) {
  if (g_canvas_surface != nullptr) {
    *format = *g_canvas_surface->format;
  } else {
    *format = SDL_PixelFormat{};
    format->alpha = SDL_ALPHA_OPAQUE;
  }
  // From here the pixel layout is overwritten, while the fields not set below keep the canvas's
  // values.
  format->palette = nullptr;
  format->BitsPerPixel = 32;
  format->BytesPerPixel = 4;
  format->Rmask = RED_MASK;
  format->Gmask = GREEN_MASK;
  format->Bmask = BLUE_MASK;
  format->Amask = ALPHA_MASK;
  format->Rshift = 16;
  format->Gshift = 8;
  format->Bshift = 0;
  format->Ashift = 24;
  format->Rloss = format->Gloss = format->Bloss = format->Aloss = 0;
}

const SDL_PixelFormat* canvas_format() {
  // This pointer belongs to the canvas surface and must not be kept across a video switch.
  if (g_canvas_surface != nullptr) return g_canvas_surface->format;
  static const SDL_PixelFormat rgb = [] {
    SDL_PixelFormat f{};
    f.BitsPerPixel = 32;
    f.BytesPerPixel = 4;
    f.Rmask = RED_MASK;
    f.Gmask = GREEN_MASK;
    f.Bmask = BLUE_MASK;
    f.Rshift = 16;
    f.Gshift = 8;
    f.Aloss = 8;
    f.alpha = SDL_ALPHA_OPAQUE;
    return f;
  }();
  return &rgb;
}

int convert_for_display(Image& image, bool with_alpha) {
  if (image.surface() == nullptr) return 0;
  SDL_Surface* converted;
  if (with_alpha && g_settings[SETTING_NO_ALPHA] == 0) {
    SDL_PixelFormat argb;
    make_argb_format(&argb);
    converted = SDL_ConvertSurface(image.surface(), &argb, ALPHA_CONVERSION_FLAGS);
  } else {
    converted = SDL_ConvertSurface(image.surface(), const_cast<SDL_PixelFormat*>(canvas_format()), 0);
  }
  if (converted == nullptr) return 0;
  image.set_surface(converted);
  return 1;
}

// ---- Canvas -----------------------------------------------------------------

bool present_canvas() {
  if (g_screen == nullptr || g_canvas_surface == nullptr) return false;
  // A canvas that cannot be read is shown, and nothing is known of it.
  const uint32_t* pixels = is_32_bit(g_canvas_surface) ? lock_canvas() : nullptr;
  const bool changed = g_shown_frame.take(pixels, g_canvas_surface->w, g_canvas_surface->h,
                                          row_length(g_canvas_surface), g_scanlines != 0);
  if (pixels != nullptr) unlock_canvas();
  if (!changed) return false;
  if (g_canvas_surface == g_screen) {
    SDL_Flip(g_screen);
    return true;
  }
  // Equal sizes need only a blit, as with triple buffering at 800x600; SDL converts the pixels if
  // the depths differ.
  if (g_screen_width == CANVAS_WIDTH && g_screen_height == CANVAS_HEIGHT) {
    SDL_Rect to{0, 0, 0, 0};
    SDL_BlitSurface(g_canvas_surface, nullptr, g_screen, &to);
    SDL_Flip(g_screen);
    return true;
  }
  // The mode follows from the real display size and not from g_size_mode, because full screen has
  // the desktop's size: 1920x1080 gives mode 8, 1333x1000.
  scale_canvas(size_mode_fitting(g_screen_width, g_screen_height));
  if (g_back_surface != nullptr) {
    SDL_Rect to{0, 0, 0, 0};
    SDL_BlitSurface(g_back_surface, nullptr, g_screen, &to);
  }
  SDL_Flip(g_screen);
  return true;
}

void forget_shown_frame() { g_shown_frame.forget(); }

void scale_canvas(int mode) {
  SDL_Surface* target = scale_target();
  if (target == nullptr || g_canvas_surface == nullptr) return;
  if (!mode_has_filter(mode)) {
    // Centres the unscaled canvas: a 900x700 target puts it at (50, 50).
    SDL_Rect to{static_cast<Sint16>((target->w - CANVAS_WIDTH) / 2),
                static_cast<Sint16>((target->h - CANVAS_HEIGHT) / 2), 0, 0};
    SDL_BlitSurface(g_canvas_surface, nullptr, target, &to);
    return;
  }
  if (!is_32_bit(g_canvas_surface) || !is_32_bit(target)) return;
  const uint32_t* src = lock_canvas();
  if (src == nullptr) return;
  uint32_t* dst = lock_scale_target();
  // If the target cannot be locked, nothing is scaled, but the canvas lock taken above must still
  // be released.
  if (dst != nullptr) {
    scale_pixels(mode, g_scanlines != 0, src, g_canvas_surface->w, g_canvas_surface->h, row_length(g_canvas_surface),
                 dst, target->w, target->h, row_length(target));
    unlock_scale_target();
  }
  unlock_canvas();
}

void fill_canvas(uint32_t colour) {
  // Fills g_canvas, which may be a snapshot, whereas lock_canvas works on g_canvas_surface. The
  // colour is a raw pixel value in the surface's format.
  if (g_canvas != nullptr) SDL_FillRect(g_canvas, nullptr, colour);
}

void clear_canvas() { fill_canvas(0); }

uint32_t* lock_canvas() {
  if (g_canvas_surface == nullptr || !lock(g_canvas_surface)) return nullptr;
  return static_cast<uint32_t*>(g_canvas_surface->pixels);
}

void unlock_canvas() { unlock(g_canvas_surface); }

uint32_t* lock_scale_target() {
  SDL_Surface* target = scale_target();
  if (target == nullptr || !lock(target)) return nullptr;
  return static_cast<uint32_t*>(target->pixels);
}

// Looks the target up again, so no mode set may come between the lock and this call.
void unlock_scale_target() { unlock(scale_target()); }
