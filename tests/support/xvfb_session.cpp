/*
 * Drives programs on a private Xvfb server and reads back what they show. The constructor spawns
 * the server and learns its display number through a pipe; start, xdotool and screenshot do
 * nothing until that has worked. Short-lived tools go through run_command, which captures their
 * output, while programs under test are spawned by start and stay in a list until wait_exit or the
 * destructor collects them. Screenshots come from the output of xwd and are decoded here into
 * 0x00RRGGBB pixels.
 */
#include "support/xvfb_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>

extern char** environ;

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

// The current environment with the given "NAME=value" entries put in.
std::vector<std::string> merged_environment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // The name keeps its '=', so an extra "DISPLAY=:5" replaces "DISPLAY=:0" but leaves
    // "DISPLAY_X=1" alone.
    const std::string name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const std::string& x : extra) replaced = replaced || x.rfind(name, 0) == 0;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// The result points into the given strings, which must outlive it unchanged. The closing null is
// how the spawn call finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (std::string& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

// Waits for a child until the deadline; its exit status, or -1 (killed).
int reap(pid_t pid, Clock::time_point deadline, bool* timed_out = nullptr) {
  // The child is checked before the clock, so one that has already ended still gives its status
  // when the deadline is past. After a kill, the blocking waitpid collects the child so that no
  // zombie remains.
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (r < 0) return -1;
    if (Clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      if (timed_out) *timed_out = true;
      return -1;
    }
    std::this_thread::sleep_for(5ms);
  }
}

// Turns negative once the deadline has passed. Callers must stop at zero or below, since poll
// takes a negative timeout as no limit at all.
int milliseconds_until(Clock::time_point deadline) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
}

// The uint8_t casts stop bytes of 0x80 and above from being sign-extended over the others. The
// caller must make sure that four bytes exist at this position.
uint32_t big_endian(const std::string& s, size_t at) {
  return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
         (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
}

// Counts the zero bits below the mask: 0xFF00 gives 8. A zero mask gives 0 instead of looping
// forever.
int shift_of(uint32_t mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1u) == 0) mask >>= 1, ++shift;
  return shift;
}

// An X window dump of a 24- or 32-bit true-colour screen.
std::optional<Screenshot> parse_xwd(const std::string& data) {
  // The fixed header is 25 fields of 4 bytes; this check makes the field reads below stay inside
  // the data.
  if (data.size() < 100) return std::nullopt;
  auto field = [&](int i) { return big_endian(data, 4 * static_cast<size_t>(i)); };
  const uint32_t header_size = field(0), bits_per_pixel = field(11), bytes_per_line = field(12);
  const uint32_t width = field(4), height = field(5), byte_order = field(7), colours = field(19);
  const uint32_t masks[3] = {field(14), field(15), field(16)};
  // Only version 7 dumps in ZPixmap format (2) are read, where each pixel's bytes lie together.
  if (field(1) != 7 || field(2) != 2 || (bits_per_pixel != 32 && bits_per_pixel != 24)) return std::nullopt;
  // The pixels follow the header and a colour table of 12 bytes per entry: a header of 107 bytes
  // and 256 colours put them at 107 + 3072 = 3179.
  const size_t start = header_size + 12ull * colours;
  if (data.size() < start + static_cast<size_t>(bytes_per_line) * height) return std::nullopt;
  Screenshot shot;
  shot.width = static_cast<int>(width);
  shot.height = static_cast<int>(height);
  shot.pixels.resize(static_cast<size_t>(width) * height);
  const uint32_t bytes = bits_per_pixel / 8;
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      // Rows advance by bytes_per_line, not width * bytes, because a row may end in padding.
      const size_t at = start + static_cast<size_t>(y) * bytes_per_line + x * bytes;
      uint32_t v = 0;
      for (uint32_t b = 0; b < bytes; ++b) {
        const uint32_t byte = uint8_t(data[at + b]);
        // Bytes 11 22 33 44 (hex) become 0x44332211 when the order is 0, and 0x11223344 otherwise.
        v |= byte_order == 0 ? byte << (8 * b) : byte << (8 * (bytes - 1 - b));
      }
      uint32_t rgb = 0;
      // Moves each channel down to bit 0 and then to its place in 0x00RRGGBB. With a red mask of
      // 0xFF0000, v = 0x123456 gives 0x12, which goes back up by 16.
      for (int c = 0; c < 3; ++c) rgb |= ((v & masks[c]) >> shift_of(masks[c]) & 0xffu) << (16 - 8 * c);
      shot.pixels[static_cast<size_t>(y) * width + x] = rgb;
    }
  }
  return shot;
}

// xdotool searches by regular expression and would also accept partial matches. Escaping and
// anchoring make it an exact name: "a.b" becomes "^a\.b$".
std::string regex_escaped(const std::string& s) {
  std::string out = "^";
  for (char c : s) {
    if (std::strchr(".^$*+?()[]{}|\\", c) != nullptr) out += '\\';
    out += c;
  }
  return out + "$";
}

}  // namespace

CommandResult run_command(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                          std::chrono::milliseconds limit) {
  CommandResult result;
  int out[2];
  // Both pipe ends close on exec; only the copy made on descriptor 1 reaches the program.
  if (argv.empty() || pipe2(out, O_CLOEXEC) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  std::vector<std::string> args = argv;
  std::vector<std::string> env = merged_environment(environment);
  pid_t pid = -1;
  const int spawned =
      posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, pointers(args).data(), pointers(env).data());
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a write end, read would never report end of file.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return result;
  }
  const Clock::time_point deadline = Clock::now() + limit;
  char buffer[65536];
  // Output is drained before the child is waited for, because a child facing a full pipe would
  // block and never exit. The loop ends at end of file, on an error or at the deadline, and reap
  // then uses the same deadline.
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    const int waited = milliseconds_until(deadline);
    if (waited <= 0 || poll(&p, 1, waited) <= 0) break;
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    result.output.append(buffer, static_cast<size_t>(n));
  }
  close(out[0]);
  result.status = reap(pid, deadline, &result.timed_out);
  return result;
}

bool save_ppm(const Screenshot& shot, const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  std::fprintf(f, "P6\n%d %d\n255\n", shot.width, shot.height);
  for (uint32_t p : shot.pixels) {
    // The casts keep the low eight bits, so 0x00123456 is written as the bytes 12 34 56.
    const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                  static_cast<unsigned char>(p)};
    std::fwrite(rgb, 1, 3, f);
  }
  return std::fclose(f) == 0;
}

bool wait_for_file(const std::string& path, std::chrono::milliseconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  for (;;) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
}

std::string make_temp_folder(const std::string& prefix) {
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp then replaces the X characters in this string, which
  // becomes the result.
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "-XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

std::string make_game_folder(const std::string& run_dir, const std::string& prefix) {
  const char* archives[] = {"mvh.wad", "bzl.wad"};
  // Both archives are looked for before anything is created, so a missing one leaves no folder
  // behind.
  for (const char* archive : archives)
    if (!std::filesystem::exists(run_dir + "/" + archive)) return {};
  const std::string folder = make_temp_folder(prefix);
  if (folder.empty()) return folder;
  std::error_code failed;
  for (const char* archive : archives)
    if (!failed) std::filesystem::copy_file(run_dir + "/" + archive, folder + "/" + archive, failed);
  if (!failed) std::filesystem::create_directory(folder + "/playerdata", failed);
  if (failed) {
    std::filesystem::remove_all(folder, failed);
    return {};
  }
  return folder;
}

XvfbSession::XvfbSession(int width, int height, std::chrono::milliseconds start_limit) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    error_ = "no pipe";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // -displayfd makes the server choose a free display and tell us which.
  std::vector<std::string> args = {"Xvfb", "-displayfd", "3", "-screen", "0",
                                   std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp",
                                   "-noreset"};
  std::vector<std::string> env = merged_environment({});
  const int spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, pointers(args).data(), pointers(env).data());
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    server_ = -1;
    close(fds[0]);
    error_ = "Xvfb cannot be started";
    return;
  }
  const Clock::time_point deadline = Clock::now() + start_limit;
  std::string number;
  for (;;) {
    pollfd p{fds[0], POLLIN, 0};
    const int waited = milliseconds_until(deadline);
    if (waited <= 0 || poll(&p, 1, waited) <= 0) break;
    char c;
    // Reads up to the newline that ends the number: "99\n" becomes display ":99". A server that
    // exits early closes the pipe, which also ends the loop.
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  // server_ stays set here, so ok() is false but the destructor still stops the process.
  if (number.empty()) {
    error_ = "Xvfb named no display";
    return;
  }
  display_ = ":" + number;
}

XvfbSession::~XvfbSession() {
  // Programs go before the server, so they are not left running on a display that has vanished.
  for (pid_t p : programs_) {
    kill(p, SIGKILL);
    waitpid(p, nullptr, 0);
  }
  if (server_ != -1) {
    // SIGTERM lets the server remove its lock and socket; reap kills it if it is still there after
    // five seconds.
    kill(server_, SIGTERM);
    reap(server_, Clock::now() + 5s);
  }
}

std::vector<std::string> XvfbSession::environment() const {
  // The leak rules go after whatever options the tests themselves run with.
  auto with = [](const char* name, const std::string& option) {
    const char* given = std::getenv(name);
    // Options are joined by a colon: a given "a=1" becomes "a=1:fast_unwind_on_malloc=0".
    return std::string(name) + "=" + (given != nullptr && *given != '\0' ? std::string(given) + ":" : "") + option;
  };
  return {"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software",
          with("LSAN_OPTIONS", "suppressions=" QUELMOOR_LSAN_FILE), with("ASAN_OPTIONS", "fast_unwind_on_malloc=0")};
}

pid_t XvfbSession::start(const std::vector<std::string>& argv, const std::string& folder) {
  if (!ok() || argv.empty()) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!folder.empty()) {
    // Without a slash, find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    const std::string base = argv[0].substr(argv[0].find_last_of('/') + 1);
    const std::string log = folder + "/" + base + ".log";
    // The log is opened before the change of folder, so that a relative
    // folder names the same place for both.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // A relative program path with a slash in it is resolved from this new folder, not from the
    // caller's.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  }
  std::vector<std::string> args = argv;
  std::vector<std::string> env = merged_environment(environment());
  pid_t pid = -1;
  const int spawned =
      posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, pointers(args).data(), pointers(env).data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  programs_.push_back(pid);
  return pid;
}

int XvfbSession::wait_exit(pid_t program, std::chrono::milliseconds limit) {
  for (size_t i = 0; i < programs_.size(); ++i) {
    if (programs_[i] == program) {
      // The entry goes before the process is collected, so the destructor cannot signal a pid the
      // system has reused. A second wait for the same program returns -1 at once.
      programs_.erase(programs_.begin() + static_cast<std::ptrdiff_t>(i));
      return reap(program, Clock::now() + limit);
    }
  }
  return -1;
}

bool XvfbSession::xdotool(const std::vector<std::string>& args, std::string* output, std::chrono::milliseconds limit) {
  if (!ok()) return false;
  std::vector<std::string> argv = {"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  CommandResult r = run_command(argv, {"DISPLAY=" + display_}, limit);
  if (output) *output = r.output;
  return r.status == 0;
}

std::string XvfbSession::wait_for_window(const std::string& name, std::chrono::milliseconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  // Searches at least once, even with a zero limit. A search has its own limit of five seconds, so
  // the call can overrun the one given.
  do {
    std::string out;
    if (xdotool({"search", "--name", regex_escaped(name)}, &out, 5s) && !out.empty()) {
      return out.substr(0, out.find('\n'));
    }
    std::this_thread::sleep_for(50ms);
  } while (Clock::now() < deadline);
  return {};
}

bool XvfbSession::focus(const std::string& window) { return xdotool({"windowfocus", "--sync", window}); }

bool XvfbSession::keys(const std::vector<std::string>& keys) {
  // Stops at the first key that fails; the keys before it have already been sent.
  for (const std::string& k : keys) {
    if (!xdotool({"key", "--delay", "30", k})) return false;
  }
  return true;
}

std::optional<XvfbSession::Geometry> XvfbSession::window_geometry(const std::string& window) {
  std::string out;
  if (!xdotool({"getwindowgeometry", "--shell", window}, &out)) return std::nullopt;
  Geometry g;
  std::istringstream lines(out);
  std::string line;
  int found = 0;
  while (std::getline(lines, line)) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const int value = std::atoi(line.c_str() + eq + 1);
    if (key == "X") g.x = value, ++found;
    if (key == "Y") g.y = value, ++found;
    if (key == "WIDTH") g.width = value, ++found;
    if (key == "HEIGHT") g.height = value, ++found;
  }
  // The four values must all have been printed; other lines, such as the window id, are passed
  // over.
  if (found != 4) return std::nullopt;
  return g;
}

std::optional<Screenshot> XvfbSession::screenshot() {
  if (!ok()) return std::nullopt;
  CommandResult r = run_command({"xwd", "-root", "-silent", "-display", display_}, {}, 20s);
  if (r.status != 0) return std::nullopt;
  return parse_xwd(r.output);
}
