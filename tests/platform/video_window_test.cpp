// The window on a real X display: window_probe switches size modes and full
// screen on keys, and the X screen must show its test card at the window's
// size, scaled and placed as the mode says.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "support/xvfb_session.h"

using namespace std::chrono_literals;

namespace {

struct Shown {
  int mode = -1, full = -1, screen_w = 0, screen_h = 0, x0 = 0, y0 = 0, w = 0, h = 0, active = -1, scanlines = -1;
};

Shown read_shown(const std::string& path) {
  Shown s;
  std::ifstream in(path);
  std::string word;
  in >> word >> s.mode >> word >> s.full >> word >> s.screen_w >> s.screen_h >> word >> s.x0 >> s.y0 >> s.w >> s.h >>
      word >> s.active >> word >> s.scanlines;
  return s;
}

// The probe's test card: four quadrants of these colours.
constexpr uint32_t QUADRANTS[4] = {0xc02020u, 0x20c020u, 0x2020c0u, 0xc0c0c0u};

bool near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8) {
    if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > tolerance) return false;
  }
  return true;
}

// What is wrong with the window's picture, or "" when it shows the card
// scaled into `region` (window coordinates) and black around it.
std::string check_picture(const Screenshot& shot, const XvfbSession::Geometry& g, const Shown& s) {
  int x0 = g.width, y0 = g.height, x1 = -1, y1 = -1;
  for (int y = 0; y < g.height; ++y) {
    for (int x = 0; x < g.width; ++x) {
      if (shot.at(g.x + x, g.y + y) == 0) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  std::ostringstream why;
  if (x0 != s.x0 || y0 != s.y0 || x1 - x0 + 1 != s.w || y1 - y0 + 1 != s.h) {
    why << "picture at " << x0 << "," << y0 << " size " << x1 - x0 + 1 << "x" << y1 - y0 + 1;
    return why.str();
  }
  for (int q = 0; q < 4; ++q) {
    const int x = g.x + s.x0 + s.w / 4 + q % 2 * s.w / 2;
    const int y = g.y + s.y0 + s.h / 4 + q / 2 * s.h / 2;
    // Flat colours come out of the filters up to 12 off.
    if (!near(shot.at(x, y), QUADRANTS[q], 16)) {
      why << "quadrant " << q << " shows " << std::hex << shot.at(x, y);
      return why.str();
    }
  }
  return "";
}

TEST(VideoWindow, size_modes_and_full_screen_show_the_canvas_at_their_size_and_place) {
  XvfbSession x(1920, 1080);
  ASSERT_TRUE(x.ok()) << x.error();
  const std::string folder = make_temp_folder("window-probe");
  ASSERT_FALSE(folder.empty());
  const pid_t probe = x.start({QUELMOOR_WINDOW_PROBE, folder}, folder);
  ASSERT_NE(probe, -1);
  ASSERT_TRUE(wait_for_file(folder + "/shown-0.txt", 30s));
  const std::string window = x.wait_for_window("Project TORV: Quelmoor", 10s);
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(x.focus(window));

  struct Step {
    const char* key;
    int mode, full, window_w, window_h, x0, y0, w, h;
  };
  const Step steps[] = {
      {"", 4, 0, 800, 600, 0, 0, 800, 600},       {"1", 1, 0, 400, 300, 0, 0, 400, 300},
      {"2", 2, 0, 533, 400, 0, 0, 532, 400},      {"3", 3, 0, 600, 450, 0, 0, 600, 450},
      {"5", 5, 0, 960, 720, 0, 0, 960, 720},      {"6", 6, 0, 1000, 750, 0, 0, 1000, 750},
      {"7", 7, 0, 1200, 900, 0, 0, 1200, 900},    {"8", 8, 0, 1333, 1000, 1, 0, 1330, 1000},
      {"f", 8, 1, 1920, 1080, 295, 40, 1330, 1000}, {"f", 8, 0, 1333, 1000, 1, 0, 1330, 1000},
      {"4", 4, 0, 800, 600, 0, 0, 800, 600},      {"f", 4, 1, 1920, 1080, 295, 40, 1330, 1000},
      {"1", 1, 0, 400, 300, 0, 0, 400, 300},
  };
  int n = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << "step " << n << " key \"" << step.key << "\"");
    if (*step.key != '\0') {
      ASSERT_TRUE(x.keys({step.key}));
      ++n;
    }
    const std::string file = folder + "/shown-" + std::to_string(n) + ".txt";
    ASSERT_TRUE(wait_for_file(file, 20s));
    const Shown s = read_shown(file);
    EXPECT_EQ(s.mode, step.mode);
    EXPECT_EQ(s.full, step.full);
    EXPECT_EQ(s.screen_w, step.window_w);
    EXPECT_EQ(s.screen_h, step.window_h);
    EXPECT_EQ(s.x0, step.x0);
    EXPECT_EQ(s.y0, step.y0);
    EXPECT_EQ(s.w, step.w);
    EXPECT_EQ(s.h, step.h);
    if (n > 0) {
      EXPECT_EQ(s.active, 1) << "a focused window under Xvfb counts as active";
    }

    // The X server may show the new picture a little after the switch.
    std::string problem = "no screenshot";
    std::optional<XvfbSession::Geometry> g;
    for (int attempt = 0; attempt < 40 && !problem.empty(); ++attempt) {
      if (attempt > 0) std::this_thread::sleep_for(100ms);
      g = x.window_geometry(window);
      if (!g || g->width != step.window_w || g->height != step.window_h) {
        problem = "window size " + (g ? std::to_string(g->width) + "x" + std::to_string(g->height) : "unknown");
        continue;
      }
      std::optional<Screenshot> shot = x.screenshot();
      problem = shot ? check_picture(*shot, *g, s) : "no screenshot";
      if (!problem.empty() && shot) save_ppm(*shot, folder + "/failed-" + std::to_string(n) + ".ppm");
    }
    EXPECT_EQ(problem, "") << "the last screenshot is in " << folder;
    if (!problem.empty()) break;
  }

  // Scanlines in mode 7: every third row from the second is half as bright.
  ASSERT_TRUE(x.keys({"7"}));
  ASSERT_TRUE(wait_for_file(folder + "/shown-" + std::to_string(++n) + ".txt", 20s));
  ASSERT_TRUE(x.keys({"s"}));
  ASSERT_TRUE(wait_for_file(folder + "/shown-" + std::to_string(++n) + ".txt", 20s));
  bool halved = false;
  for (int attempt = 0; attempt < 40 && !halved; ++attempt) {
    std::this_thread::sleep_for(100ms);
    std::optional<XvfbSession::Geometry> g = x.window_geometry(window);
    std::optional<Screenshot> shot = x.screenshot();
    if (!g || !shot || g->width != 1200) continue;
    const uint32_t full = shot->at(g->x + 100, g->y + 3), half = shot->at(g->x + 100, g->y + 4);
    halved = near(half, (full >> 1) & 0x7f7f7fu, 2) && near(full, QUADRANTS[0], 16);
  }
  EXPECT_TRUE(halved);

  ASSERT_TRUE(x.keys({"q"}));
  EXPECT_EQ(x.wait_exit(probe, 20s), 0);
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(folder);
}

// The started programs run with the leak rules of the tests, which let
// through only what SDL keeps for itself: a surface the program makes through
// SDL and never frees fails it, as a clean run (above) does not.
TEST(LeakRules, a_surface_left_allocated_fails_the_started_program) {
#if !defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the leak check needs the sanitized build";
#endif
  XvfbSession x(1024, 768);
  ASSERT_TRUE(x.ok()) << x.error();
  const std::string folder = make_temp_folder("leak-probe");
  ASSERT_FALSE(folder.empty());
  const pid_t probe = x.start({QUELMOOR_WINDOW_PROBE, folder, "--leak-surface"}, folder);
  ASSERT_NE(probe, -1);
  ASSERT_TRUE(wait_for_file(folder + "/shown-0.txt", 30s));
  const std::string window = x.wait_for_window("Project TORV: Quelmoor", 10s);
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(x.focus(window));
  ASSERT_TRUE(x.keys({"q"}));
  EXPECT_NE(x.wait_exit(probe, 30s), 0);
  std::ifstream in(folder + "/window_probe.log");
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(log.find("ERROR: LeakSanitizer"), std::string::npos) << log;
  // The surface, made in the probe's own function, is what is reported.
  EXPECT_NE(log.find("leak_surface"), std::string::npos) << log;
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(folder);
}

TEST(XvfbHelper, a_program_started_in_a_relative_folder_runs_there_and_logs_there) {
  XvfbSession x(64, 64);
  ASSERT_TRUE(x.ok()) << x.error();
  std::string pattern = "xvfb-relative-XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string folder = pattern;
  const pid_t program = x.start({"sh", "-c", "echo ran on $DISPLAY; touch here"}, folder);
  ASSERT_NE(program, -1);
  EXPECT_EQ(x.wait_exit(program, 10s), 0);
  EXPECT_TRUE(std::filesystem::exists(folder + "/here")) << "the program runs in the folder";
  std::ifstream log(folder + "/sh.log");
  std::string line;
  std::getline(log, line);
  EXPECT_EQ(line, "ran on " + x.display());
  std::filesystem::remove_all(folder);
}

}  // namespace
