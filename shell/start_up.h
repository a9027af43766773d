#pragma once
// The program's outer control flow: start-up in a fixed order, the splash
// screen, the write check, the title passes, and shutdown.

#include <cstdint>
#include <memory>

#include "shell/screen.h"

inline constexpr const char* PROGRAM_VERSION = "0.1";

// The one command-line option: only a single argument is looked at, and only
// an exact "-fullscreen" (full screen) or "-triplebuffer" (full screen,
// always through the scaled double-buffered path) counts.
void read_command_line(int argc, const char* const* argv);

// The bottom of the screen stack for the whole run: the title picture with
// "Loading ..." until the main loop starts, then "Ready!", and the version.
class RootScreen : public ScreenBase {
 public:
  RootScreen();

  void update() override;  // the splash now says "Ready!"
  void draw() override;

  uint32_t loading = 1;
};

// The splash of this run; null outside start_up.
extern RootScreen* g_root_screen;

// "Error:  Can't write files." in a framed box over the splash. Space or
// Esc ends the program; the message stays on screen until then, so the
// splash never goes on to "Ready!" as if nothing were wrong.
class WriteCheckScreen : public Screen {
 public:
  static constexpr int32_t LINE_COUNT = 3;
  static constexpr const char* LINES[LINE_COUNT] = {"Error:  Can't write files.",
                                                    "This game probably needs to be unpacked", "to the hard drive."};

  void on_key(int key) override;
  void draw_body() override;
};

// Builds the start menu of one title pass and shows it over the root: the
// main loop builds a fresh one for every pass, so each menu is laid out
// from the saved games as they are then, and keeps it until the pass ends.
// The game installs it before start-up; without one there is no title and
// the main loop ends.
using TitleScreenOpener = std::unique_ptr<ScreenBase> (*)(ScreenBase* root);
extern TitleScreenOpener g_open_title_screen;

// Runs the whole program around loop: 1 after a normal shutdown, 0 when the
// platform or the interface archive could not be brought up.
int32_t start_up(void (*loop)());
// Shows title passes until the program must end.
void main_loop();
// 1 when playerdata/ takes a file; else shows the write-check screen until
// the program is asked to end, and returns 0.
int32_t check_writable();
// Writes and removes a scratch file in playerdata/, so that the probe never
// puts the settings file at risk.
bool player_files_writable();
