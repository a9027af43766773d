#pragma once
// The global keys and the screenshot. ScreenBase::handle_event (defined
// beside them) is the one event handler of the program: it keeps the held
// key for the auto-repeat, offers key events to a screen's children first,
// serves the keys that work everywhere (F1 help, F2 screenshot, the window
// size and full-screen chords, the quit chords), translates the remaining
// keys for the screen's key operations, and answers the window's close
// button and expose events.

#include <cstdint>

// While set, a held Alt (or Meta) makes no command chord. A size or
// full-screen switch sets both, so that the Alt still held from the chord
// is not taken for a new one; a new press of the key clears its latch.
extern uint32_t g_alt_latch;
extern uint32_t g_meta_latch;

inline constexpr const char* SCREENSHOT_FILE = "screenshot.bmp";

// Connects the platform's hooks to the shell: the modifier latches of a
// mode switch and the screens' choice of direction keys.
void install_shell_platform_hooks();

// Writes the canvas as "screenshot.bmp" in the working directory, replacing
// the last one. False when the file could not be written.
bool write_screenshot();
