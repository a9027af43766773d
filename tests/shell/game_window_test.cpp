// The game itself in a real window: start-up to "Ready!", the screenshot
// key, a window-size chord, quitting, and the start-up failures.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "support/game_screenshot.h"
#include "support/scratch_dir.h"
#include "support/xvfb_session.h"

using namespace std::chrono_literals;

namespace {

const std::string ARCHIVE = std::string(QUELMOOR_RUN_DIR) + "/mvh.wad";

// A run folder with the interface archive and, unless asked otherwise, an
// empty playerdata/.
std::string make_run_folder(bool with_archive, bool with_playerdata) {
  const std::string folder = make_temp_folder("quelmoor-run");
  // An empty name means no folder was made. It is returned before paths are built from it, as "" +
  // "/mvh.wad" would point at the root folder.
  if (folder.empty()) return folder;
  if (with_archive) std::filesystem::copy_file(ARCHIVE, folder + "/mvh.wad");
  if (with_playerdata) std::filesystem::create_directory(folder + "/playerdata");
  return folder;
}

// A file that cannot be opened reads as an empty string, so a missing log does no harm in a
// failure message and a missing settings file fails its size check.
std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The splash's second line: "Ready!" (6 characters, x 352 to 447) rather
// than "Loading ..." (11 characters from x 312), white at y 464 to 479.
bool shows_ready(const Picture& p) {
  // White in the middle is not enough, because "Loading ..." at 16 pixels a character runs from x
  // 312 to 487 and crosses the same area. Its first two characters, x 312 to 343, must be missing
  // as well.
  return count_colour(p, 352, 464, 448, 480, 0xFFFFFF) > 100 && count_colour(p, 312, 464, 344, 480, 0xFFFFFF) == 0;
}

class GameWindowTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no game is started without its
  // archive.
  void SetUp() override { ASSERT_TRUE(std::filesystem::exists(ARCHIVE)) << "the build writes " << ARCHIVE; }

  std::string log_of(const std::string& folder) { return read_all(folder + "/quelmoor.log"); }
};

// Takes one process through a whole session. The steps build on each other: keys go to the window
// with the focus, so it is awaited before the first key and again after the resize, which may have
// replaced it.
TEST_F(GameWindowTest, starts_shows_ready_helps_takes_screenshots_resizes_and_quits_saving_the_settings) {
  XvfbSession x(1280, 1024);
  ASSERT_TRUE(x.ok()) << x.error();
  const std::string folder = make_run_folder(true, true);
  ASSERT_FALSE(folder.empty());
  const pid_t game = x.start({QUELMOOR_EXECUTABLE}, folder);
  ASSERT_NE(game, -1);
  const std::string window = focused_window(x, 20s);
  ASSERT_FALSE(window.empty()) << log_of(folder);

  Picture shot;
  bool ready = false;
  // The splash says "Loading ..." first, so pictures are taken until it changes, up to 20 times
  // with 200 ms between them.
  for (int attempt = 0; attempt < 20 && !ready; ++attempt) {
    ASSERT_TRUE(take_screenshot(x, folder, shot)) << log_of(folder);
    ready = shows_ready(shot);
    if (!ready) std::this_thread::sleep_for(200ms);
  }
  ASSERT_TRUE(ready) << "the splash never said Ready!";
  EXPECT_EQ(shot.width, 800);
  EXPECT_EQ(shot.height, 600);
  std::set<uint32_t> colours(shot.pixels.begin(), shot.pixels.end());
  EXPECT_GT(colours.size(), 500u) << "the title picture is shown";

  // F1 opens the help over the title: its box of black cells from (64, 424).
  ASSERT_TRUE(x.keys({"F1"}));
  // Sending a key does not wait for the game to act on it, so the help gets time to be drawn
  // before the picture is taken.
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(take_screenshot(x, folder, shot));
  // The area is 640 by 128, or 81920 pixels. More than half must be black, which leaves room for
  // the text.
  EXPECT_GT(count_colour(shot, 80, 440, 720, 568, 0x000000), 640 * 128 / 2) << "the help box";
  ASSERT_TRUE(x.keys({"Escape"}));

  ASSERT_TRUE(x.keys({"alt+2"}));
  // A mode switch may give the game a new window.
  std::string resized = window;
  std::optional<XvfbSession::Geometry> g;
  for (int attempt = 0; attempt < 50; ++attempt) {
    // The window is looked up by its title on each attempt, as the old one may be gone, until the
    // width is right. 533 by 400 is two thirds of 800 by 600.
    resized = x.wait_for_window("Project TORV: Quelmoor", 2s);
    g = x.window_geometry(resized);
    if (g && g->width == 533) break;
    std::this_thread::sleep_for(100ms);
  }
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(g->width, 533);
  EXPECT_EQ(g->height, 400);
  // The screenshot is the canvas, whatever the window's size.
  ASSERT_FALSE(focused_window(x, 10s).empty());
  ASSERT_TRUE(take_screenshot(x, folder, shot));
  EXPECT_EQ(shot.width, 800);

  ASSERT_TRUE(x.keys({"ctrl+q"}));
  // The settings are written on the way out, so the file is read after the process has ended.
  EXPECT_EQ(x.wait_exit(game, 20s), 0) << log_of(folder);
  EXPECT_EQ(read_all(folder + "/playerdata/settings.qvs").size(), 4096u);
  std::filesystem::remove_all(folder);
}

TEST_F(GameWindowTest, without_a_writable_playerdata_it_shows_the_error_and_ends_cleanly) {
  XvfbSession x(1024, 768);
  ASSERT_TRUE(x.ok()) << x.error();
  const std::string folder = make_run_folder(true, false);
  ASSERT_FALSE(folder.empty());
  // A plain file takes the folder's name, so nothing can be stored under it. The temporary stream
  // closes at the end of the statement, before the game starts.
  std::ofstream(folder + "/playerdata") << "not a folder";
  const pid_t game = x.start({QUELMOOR_EXECUTABLE}, folder);
  ASSERT_NE(game, -1);
  const std::string window = focused_window(x, 20s);
  ASSERT_FALSE(window.empty()) << log_of(folder);
  // The error box: white text on black between the frame's edges, and the
  // splash still says "Loading ...".
  Picture shot;
  bool boxed = false;
  for (int attempt = 0; attempt < 20 && !boxed; ++attempt) {
    ASSERT_TRUE(take_screenshot(x, folder, shot)) << log_of(folder);
    // More than half of the 640 by 48 area must be black, 15360 pixels, with the rest left for the
    // message.
    boxed = count_colour(shot, 80, 276, 720, 324, 0x000000) > (640 * 48) / 2;
    if (!boxed) std::this_thread::sleep_for(200ms);
  }
  EXPECT_TRUE(boxed);
  EXPECT_FALSE(shows_ready(shot));
  ASSERT_TRUE(x.keys({"ctrl+q"}));
  // The start failed, yet the status is 0, because the game was still running with its error on
  // show and was quit by key.
  EXPECT_EQ(x.wait_exit(game, 20s), 0) << log_of(folder);
  std::filesystem::remove_all(folder);
}

TEST_F(GameWindowTest, a_missing_interface_archive_stops_the_start_with_status_1) {
  XvfbSession x(1024, 768);
  ASSERT_TRUE(x.ok()) << x.error();
  const std::string folder = make_run_folder(false, true);
  ASSERT_FALSE(folder.empty());
  const pid_t game = x.start({QUELMOOR_EXECUTABLE}, folder);
  ASSERT_NE(game, -1);
  EXPECT_EQ(x.wait_exit(game, 20s), 1);
  EXPECT_NE(log_of(folder).find("mvh.wad"), std::string::npos) << log_of(folder);
  // The folder for it exists here, so a missing file shows that the start stopped before any
  // settings were saved.
  EXPECT_FALSE(std::filesystem::exists(folder + "/playerdata/settings.qvs"));
  std::filesystem::remove_all(folder);
}

TEST(GameStart, an_unknown_video_driver_fails_with_its_line_and_status_1) {
  ScratchDir dir;
  const CommandResult r = run_command({QUELMOOR_EXECUTABLE}, {"SDL_VIDEODRIVER=nonexistent"}, 20s);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.status, 1);
  // rfind with position 0 matches at the very start, so the output has to begin with these words.
  EXPECT_EQ(r.output.rfind("Failed on ", 0), 0u) << r.output;
  EXPECT_NE(r.output.find("init: "), std::string::npos) << r.output;
  EXPECT_FALSE(scratch::path_exists("playerdata/settings.qvs"));
}

}  // namespace

namespace {

// The options menu in a running program: a dialog's choice reaches the
// settings file when the menu closes, and the next start opens the dialog
// on it.
TEST_F(GameWindowTest, options_changed_in_the_menu_are_saved_and_come_back_after_a_restart) {
  XvfbSession x(1024, 768);
  ASSERT_TRUE(x.ok()) << x.error();
  const std::string folder = make_run_folder(true, true);
  ASSERT_FALSE(folder.empty());
  const std::vector<std::string> to_layout_box(10, "Down");

  // Starts the program on the same folder, sends the keys and returns its log. The last Escape
  // ends the program by itself, so the log and the settings file are complete once wait_exit()
  // returns.
  auto run_probe = [&](const std::vector<std::string>& keys) {
    const pid_t probe = x.start({QUELMOOR_SCREEN_GALLERY, folder, "--options"}, folder);
    EXPECT_NE(probe, -1);
    EXPECT_FALSE(focused_window(x, 20s).empty());
    std::this_thread::sleep_for(300ms);
    for (const std::string& key : keys) {
      EXPECT_TRUE(x.keys({key}));
      // Keys go one at a time with a pause, so that a dialog opened by one is there for the next.
      std::this_thread::sleep_for(60ms);
    }
    EXPECT_EQ(x.wait_exit(probe, 20s), 0);
    return read_all(folder + "/screen_gallery.log");
  };

  std::vector<std::string> keys = to_layout_box;
  // Return opens the dialog, Right moves to the other choice, Return takes it and Escape closes
  // the menu.
  for (const char* k : {"Return", "Right", "Return", "Escape"}) keys.push_back(k);
  const std::string first = run_probe(keys);
  EXPECT_NE(first.find("dvorak=1"), std::string::npos) << first;
  const std::string settings = read_all(folder + "/playerdata/settings.qvs");
  ASSERT_EQ(settings.size(), 4096u);
  // Words are four bytes with the low byte first, so a 1 in word 6 shows in byte 24.
  EXPECT_EQ(settings[4 * 6], 1) << "word 6, the layout, is saved";

  keys = to_layout_box;
  // The first Escape leaves the dialog without a change and the second closes the menu, so the log
  // shows what was loaded from the file.
  for (const char* k : {"Return", "Escape", "Escape"}) keys.push_back(k);
  const std::string second = run_probe(keys);
  EXPECT_NE(second.find("layout_choice=0 dvorak=1"), std::string::npos) << "opened on Dvorak: " << second;
  std::filesystem::remove_all(folder);
}

}  // namespace
