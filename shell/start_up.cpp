/*
 * Brings the program up, runs its title passes and takes it down again. start_up loads settings,
 * video, pictures and fonts in turn, puts the root screen at the bottom of the stack and calls the
 * loop it was given. main_loop probes for write access, then builds one title screen per pass and
 * runs frames until the stack is back at the root or empty, or g_quit is set. g_leave_game ends a
 * game and g_quit the program.
 */
#include "shell/start_up.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/clock.h"
#include "platform/font.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/ui_graphics.h"
#include "platform/ui_sprite_set.h"
#include "platform/video.h"
#include "shell/event_handler.h"
#include "shell/frame_driver.h"
#include "shell/window_frame.h"

RootScreen* g_root_screen = nullptr;
TitleScreenOpener g_open_title_screen = nullptr;

namespace {

constexpr int KEY_ESCAPE = 27;
constexpr int KEY_SPACE = 32;
constexpr uint32_t WHITE = 0xFFFFFFFF;

void draw_centred_outlined(const char* text, int32_t y) {
  // Allows 16 pixels a character around the middle of an 800-pixel canvas: "Ready!" has 6
  // characters, 96 pixels, so x is 352.
  const int32_t x = 400 - (character_count(text) * 16) / 2;
  draw_outlined_text(g_font_set, x, y, text, WHITE);
}

// Pictures converted for the display are freed while the display exists.
void free_interface_pictures() {
  close_ui_archive();
  g_font_set.free_images();
  g_glyph_drawer.free_images();
}

}  // namespace

void read_command_line(int argc, const char* const* argv) {
  if (argc != 2 || argv[1] == nullptr) return;
  if (std::strcmp(argv[1], "-fullscreen") == 0) {
    g_full_screen_option = 1;
  } else if (std::strcmp(argv[1], "-triplebuffer") == 0) {
    g_full_screen_option = 1;
    g_triple_buffer_option = 1;
  }
}

// ---- RootScreen --------------------------------------------------------------

RootScreen::RootScreen() { ScreenBase::enter(); }

void RootScreen::update() { loading = 0; }

void RootScreen::draw() {
  g_title_picture.draw(0, 0);
  draw_centred_outlined(loading ? "Loading ..." : "Ready!", 464);
  char version[64];
  std::snprintf(version, sizeof version, "Version: %s", PROGRAM_VERSION);
  draw_centred_outlined(version, 496);
}

// ---- WriteCheckScreen ----------------------------------------------------------

void WriteCheckScreen::on_key(int key) {
  if (key != KEY_SPACE && key != KEY_ESCAPE) return;
  // close puts the screen below back on top, so the stack is not empty and it is g_quit that ends
  // the loop in check_writable.
  g_leave_game = 1;
  g_quit = 1;
  close();
}

void WriteCheckScreen::draw_body() { draw_framed_text_box(g_window_tiles, LINES, LINE_COUNT, 64, 260, 40, 3); }

// ---- Start-up, main loop, shutdown ---------------------------------------------

bool player_files_writable() {
  char path[] = "playerdata/write-check-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return false;
  // As many bytes as the settings file, so that a full disk shows too.
  char block[SETTINGS_WORDS * 4] = {};
  // A short write counts as failure. The result of close is checked too, since some write errors
  // appear only there, and the file is still closed and unlinked after a failed write.
  const bool written = write(fd, block, sizeof block) == static_cast<ssize_t>(sizeof block);
  const bool closed = close(fd) == 0;
  unlink(path);
  return written && closed;
}

int32_t check_writable() {
  WriteCheckScreen screen;
  if (player_files_writable()) return 1;
  screen.run(g_top_screen);
  while (g_top_screen != nullptr && g_quit == 0) run_frame();
  return 0;
}

void main_loop() {
  if (!check_writable()) return;
  g_quit = 0;
  g_root_screen->update();
  if (g_quit) return;
  for (;;) {
    {
      if (g_open_title_screen == nullptr) return;
      // Owned by this block, so the screen of one pass is destroyed before the next is built.
      const std::unique_ptr<ScreenBase> title = g_open_title_screen(g_root_screen);
      if (title == nullptr) return;
      // The request that ended the last pass must not carry over into this one.
      g_leave_game = 0;
      while (g_top_screen != nullptr && g_top_screen != g_root_screen && g_quit == 0) run_frame();
    }
    if (g_quit) return;
  }
}

int32_t start_up(void (*loop)()) {
  install_shell_platform_hooks();
  load_settings_file();
  init_game_clock();
  seed_random_from_wall_clock();
  if (!init_platform()) return 0;
  // Without the interface archive there is no text and no frame to draw:
  // the archive loader has said why, and the program ends.
  if (!open_ui_archive()) {
    shutdown_video();
    return 0;
  }
  load_ui_graphics();
  // A failure undoes only the steps that succeeded, freeing the pictures before the video goes.
  if (!load_fonts()) {
    free_interface_pictures();
    shutdown_video();
    return 0;
  }

  {
    RootScreen root;
    g_root_screen = &root;
    g_top_screen = &root;
    reset_clock();
    g_held_key = 0;
    g_draw_clock = g_now;
    // The first frame is drawn and presented by hand, so the splash is visible before loop runs
    // its first frame.
    draw_screen_tree(root);
    g_frame_platform.present();
    g_last_drawn_screen = &root;
    // Set before loop runs, as the write-check box is framed with these tiles.
    g_window_tiles = g_frame_tile_tables[0];
    {
      // Destroyed when loop returns, while the display and the interface pictures still exist.
      UiSpriteSet sprites;
      loop();
    }
    // root is a local of this block, so the globals pointing at it are cleared before it goes.
    g_top_screen = nullptr;
    g_last_drawn_screen = nullptr;
    g_root_screen = nullptr;
  }

  free_interface_pictures();
  shutdown_video();
  save_settings_file();
  return 1;
}
