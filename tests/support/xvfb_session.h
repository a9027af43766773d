#pragma once
// Window tests on a private X display: start Xvfb, run a program on it,
// send keys with xdotool, wait for the files the program writes, and read
// back what the X screen shows. Every wait has a time limit, and the
// session stops what it started when it ends.
//
//   using namespace std::chrono_literals;
//   XvfbSession x(1920, 1080);
//   ASSERT_TRUE(x.ok()) << x.error();
//   pid_t game = x.start({path_to_program, "-fullscreen"}, folder);
//   std::string window = x.wait_for_window("Project TORV: Quelmoor", 10s);
//   x.focus(window);
//   x.keys({"alt+2"});
//   wait_for_file(folder + "/screenshot.bmp", 5s);
//   std::optional<Screenshot> shot = x.screenshot();

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Pixels as 0x00RRGGBB, row by row.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct CommandResult {
  int status = -1;         // exit status, or -1 when it did not end normally
  bool timed_out = false;  // killed at the time limit
  std::string output;      // standard output
};

// Runs a program (found on PATH) with extra "NAME=value" environment
// entries, killing it when the time limit passes.
CommandResult run_command(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                          std::chrono::milliseconds limit);

// Writes a screenshot as a binary PPM picture (to look at after a failure).
bool save_ppm(const Screenshot& shot, const std::string& path);

// Polls until the file exists; false at the time limit.
bool wait_for_file(const std::string& path, std::chrono::milliseconds limit);

// A fresh empty folder under the temporary directory; empty string on failure.
std::string make_temp_folder(const std::string& prefix);

// A fresh folder to run the game in: copies of the two archives of run_dir
// and an empty playerdata/. Empty string when an archive is missing or the
// folder cannot be made.
std::string make_game_folder(const std::string& run_dir, const std::string& prefix);

class XvfbSession {
 public:
  XvfbSession(int width, int height, std::chrono::milliseconds start_limit = std::chrono::seconds(15));
  ~XvfbSession();
  XvfbSession(const XvfbSession&) = delete;
  XvfbSession& operator=(const XvfbSession&) = delete;

  bool ok() const { return server_ != -1 && !display_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& display() const { return display_; }  // ":N"

  // The environment programs get on this display: DISPLAY, SDL's X11
  // driver with its software renderer, and the leak rules of the tests
  // (tests/support/lsan.supp): a sanitized program that leaves a block of
  // its own allocated ends with a leak report and a failed exit status.
  std::vector<std::string> environment() const;

  // Starts a program on the display in `folder` (the current folder when
  // empty), its output going to folder/<name>.log; -1 on failure.
  pid_t start(const std::vector<std::string>& argv, const std::string& folder = "");
  // Waits for a started program to end: its exit status, or -1 after
  // killing it at the time limit.
  int wait_exit(pid_t program, std::chrono::milliseconds limit);

  // xdotool on this display; the output in *output when given.
  bool xdotool(const std::vector<std::string>& args, std::string* output = nullptr,
               std::chrono::milliseconds limit = std::chrono::seconds(10));
  // The id of the first window with exactly this name, or "" at the limit.
  std::string wait_for_window(const std::string& name, std::chrono::milliseconds limit);
  // Gives the window the input focus (there is no window manager).
  bool focus(const std::string& window);
  // Presses and releases each key in turn ("q", "alt+1", "Return", "F2").
  bool keys(const std::vector<std::string>& keys);

  struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
  };
  std::optional<Geometry> window_geometry(const std::string& window);

  // The whole X screen.
  std::optional<Screenshot> screenshot();

 private:
  pid_t server_ = -1;
  std::string display_;
  std::string error_;
  std::vector<pid_t> programs_;
};
