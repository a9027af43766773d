#pragma once
// The display: SDL start-up, the window in one of ten size modes or full
// screen, the 800x600 canvas every drawer draws into, and presenting that
// canvas (copied or scaled) on the display.

#include <SDL.h>

#include <cstdint>

// ---- Surfaces and sizes ---------------------------------------------------

// The display surface of the current video mode (owned by SDL).
extern SDL_Surface* g_screen;
// A software surface of the display's size and format that the canvas is
// scaled into; remade by every mode set.
extern SDL_Surface* g_back_surface;
// Where drawing goes: normally the canvas, or another surface while a
// screen is drawn into a snapshot. Set back to g_canvas_surface afterwards.
extern SDL_Surface* g_canvas;
// The 800x600 canvas itself; it is the display surface in an 800x600
// window without the triple-buffer option.
extern SDL_Surface* g_canvas_surface;

extern int32_t g_canvas_width;   // 800
extern int32_t g_canvas_height;  // 600
extern int32_t g_canvas_pitch;   // canvas row length in pixels
extern int32_t g_screen_width;
extern int32_t g_screen_height;
extern int32_t g_screen_pitch;   // display row length in pixels
// Read once, on the first video start; 0 until then. Setting both before
// that start makes the program take them as the desktop size.
extern int32_t g_desktop_width;
extern int32_t g_desktop_height;

// ---- Options and mode -----------------------------------------------------

extern uint32_t g_size_mode;             // 0..9, starts at 4
extern uint32_t g_full_screen_option;    // from the command line
extern uint32_t g_full_screen_toggle;    // flipped at run time
extern uint32_t g_triple_buffer_option;  // from the command line
extern uint32_t g_scanlines;             // scanline presentation on or off

inline constexpr uint32_t INITIAL_SIZE_MODE = 4;
inline constexpr int32_t CANVAS_WIDTH = 800;
inline constexpr int32_t CANVAS_HEIGHT = 600;

// The display is full screen exactly when the option and the toggle differ.
inline bool is_full_screen() { return g_full_screen_option != g_full_screen_toggle; }

// SDL flags of the three kinds of video mode and of alpha conversion.
inline constexpr uint32_t WINDOWED_FLIPPED_FLAGS = SDL_HWSURFACE | SDL_ANYFORMAT | SDL_DOUBLEBUF;
inline constexpr uint32_t WINDOWED_DIRECT_FLAGS = SDL_ANYFORMAT;
inline constexpr uint32_t FULL_SCREEN_FLAGS = SDL_FULLSCREEN | SDL_DOUBLEBUF | SDL_ANYFORMAT | SDL_HWSURFACE;
inline constexpr uint32_t ALPHA_CONVERSION_FLAGS = SDL_SRCALPHA | SDL_RLEACCELOK;
static_assert(WINDOWED_FLIPPED_FLAGS == 0x50000001u);
static_assert(WINDOWED_DIRECT_FLAGS == 0x10000000u);
static_assert(FULL_SCREEN_FLAGS == 0xd0000001u);
static_assert(ALPHA_CONVERSION_FLAGS == 0x12000u);

// ---- Size modes -------------------------------------------------------------

inline constexpr int SIZE_MODE_COUNT = 10;
inline constexpr int SIZE_LADDER_LENGTH = 8;

// Window size of a mode; a number outside 0..9 answers as mode 0 (800x600).
int size_mode_width(int mode);
int size_mode_height(int mode);

int size_ladder_length();
// Entry i of the ladder 1..8; i is clamped to 0..7.
int size_ladder_entry(int i);
// Ladder index of a mode; a mode not on the ladder counts as mode 4.
int size_ladder_index(int mode);

// The largest ladder mode whose window fits inside width x height, else 1.
int size_mode_fitting(int width, int height);
// size_mode_fitting of the desktop less a 50-pixel margin on each axis.
int size_mode_fitting_desktop();
// size_mode_fitting of the whole desktop.
int size_mode_fitting_whole_desktop();
int next_larger_size_mode(int mode);
int next_smaller_size_mode(int mode);

// ---- Start-up and shutdown --------------------------------------------------

// SDL, video, the 1 ms wake-up timer, Unicode key translation. 1 or 0.
int init_platform();
int init_sdl();
int init_video();
int set_mode();
int allocate_screen();
void close_video();
void shutdown_video();

// Runs on SDL's timer thread: pushes one user event when the queue is empty.
uint32_t wake_timer(uint32_t interval, void* param);

// The window is shown and has input focus.
bool app_is_active();

// Switch the size mode or between window and full screen; 1 on success
// (or after the old mode was restored), 0 when even the old mode failed.
int set_size_mode(int mode);
int toggle_full_screen();

// ---- Hooks filled by the layers above ---------------------------------------

// Called first by every size or full-screen switch, so that the Alt or Meta
// key still held from the chord is not taken for a new one.
extern void (*g_latch_modifier_keys_hook)();
// Called after a successful or restored switch: pictures converted for the
// old display format are decoded again.
extern void (*g_reload_ui_graphics_hook)();
// The call that sets a video mode; tests replace it to make a mode fail.
extern SDL_Surface* (*g_set_video_mode_call)(int width, int height, int bpp, uint32_t flags);

// ---- Pixel formats and conversion -------------------------------------------

// The canvas's format with 32-bit ARGB masks and shifts and no loss.
void make_argb_format(SDL_PixelFormat* format);
// The format opaque pictures are converted to: the canvas's own, or 32-bit
// RGB while there is no canvas yet.
const SDL_PixelFormat* canvas_format();

class Image;
// Replaces the picture's surface by its display form: ARGB with per-pixel
// alpha when asked and SETTING_NO_ALPHA is 0, else the canvas format. A
// failed conversion keeps the old surface and returns 0.
int convert_for_display(Image& image, bool with_alpha = true);

// ---- Canvas -----------------------------------------------------------------

// Shows the current canvas. A frame identical to the one shown last (same
// pixels, same scanlines, same video mode) is not handed to SDL again: false
// then, true when the frame went to the display.
bool present_canvas();
// The window lost what it showed (an expose): the next present hands its
// frame over even when it is the same as the last one.
void forget_shown_frame();
// Scales the canvas into the back surface (the display when there is none),
// centred, at the output size of `mode`.
void scale_canvas(int mode);
void fill_canvas(uint32_t colour);
void clear_canvas();

// Lock only when SDL requires it for that surface; null when there is none.
uint32_t* lock_canvas();
void unlock_canvas();
uint32_t* lock_scale_target();
void unlock_scale_target();
