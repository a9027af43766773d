// Games played in a real window under Xvfb, driven by keys: a new story
// game from the welcome pages to the world and out through the closed
// window, and a storyless trainer in the endless forest, left with the
// quit tool, back to the title. Each time nothing of the game outlives it.
// The game's own screenshots are kept in build-test/tests/game/play/ to
// look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "support/game_screenshot.h"
#include "support/xvfb_session.h"

using namespace std::chrono_literals;

namespace {

const std::string RUN_DIR = QUELMOOR_RUN_DIR;
const std::string SHOTS = QUELMOOR_PLAY_SHOTS;

struct PlayState {
  std::string top;
  int page = -1, shown = 0, area = -1, x = 0, y = 0;
};

std::optional<PlayState> read_state(const std::string& folder) {
  std::ifstream in(folder + "/play_state.txt");
  PlayState s;
  if (!(in >> s.top >> s.page >> s.shown >> s.area >> s.x >> s.y)) return std::nullopt;
  return s;
}

std::string show(const std::optional<PlayState>& s) {
  if (!s) return "(no state)";
  std::ostringstream out;
  out << s->top << " page " << s->page << (s->shown ? " shown" : "") << ", area " << s->area << " at " << s->x << ","
      << s->y;
  return out.str();
}

template <typename Test>
std::optional<PlayState> wait_for(const std::string& folder, Test test, std::chrono::milliseconds limit = 20s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  std::optional<PlayState> s;
  while (std::chrono::steady_clock::now() < end) {
    s = read_state(folder);
    if (s && test(*s)) return s;
    std::this_thread::sleep_for(5ms);
  }
  return s;
}

std::string read_report(const std::string& folder, std::chrono::milliseconds limit = 20s) {
  if (!wait_for_file(folder + "/play_report.txt", limit)) return "(no report)";
  std::ifstream in(folder + "/play_report.txt");
  std::string line;
  std::getline(in, line);
  return line;
}

class PlayWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* archive : {"mvh.wad", "bzl.wad"})
      ASSERT_TRUE(std::filesystem::exists(RUN_DIR + "/" + archive)) << "the build writes " << archive;
    folder_ = make_temp_folder("quelmoor-play");
    ASSERT_FALSE(folder_.empty());
    for (const char* archive : {"mvh.wad", "bzl.wad"})
      std::filesystem::copy_file(RUN_DIR + "/" + archive, folder_ + "/" + archive);
    std::filesystem::create_directory(folder_ + "/playerdata");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Turns the pages of the box on top, each once it is typed out, until
  // another screen is on top.
  ::testing::AssertionResult read_through(XvfbSession& x, const std::string& box, int pages) {
    for (int page = 0; page < pages; ++page) {
      const auto typed = wait_for(folder_, [&](const PlayState& s) { return s.top == box && s.page == page && s.shown; });
      if (!typed || typed->top != box || typed->page != page || !typed->shown)
        return ::testing::AssertionFailure() << box << " page " << page << ": " << show(typed);
      if (!x.keys({"space"})) return ::testing::AssertionFailure() << "space";
      const auto turned = wait_for(folder_, [&](const PlayState& s) { return s.top != box || s.page != page; });
      if (!turned) return ::testing::AssertionFailure() << box << " page " << page << " stays";
    }
    const auto after = read_state(folder_);
    if (after && after->top == box) return ::testing::AssertionFailure() << box << " more pages: " << show(after);
    return ::testing::AssertionSuccess();
  }

  Picture shoot(XvfbSession& x, const std::string& name) {
    Picture shot;
    EXPECT_TRUE(take_screenshot(x, folder_, shot)) << name;
    std::filesystem::copy_file(folder_ + "/screenshot.bmp", SHOTS + "/" + name + ".bmp",
                               std::filesystem::copy_options::overwrite_existing);
    return shot;
  }

  std::string folder_;
};

// Pixels that are not black in the rectangle.
int lit(const Picture& p, int x0, int y0, int x1, int y1) {
  return (x1 - x0) * (y1 - y0) - count_colour(p, x0, y0, x1, y1, 0x000000);
}

TEST_F(PlayWindowTest, a_new_story_game_runs_from_the_welcome_to_the_world_and_ends_with_the_window) {
  XvfbSession x(1024, 768);
  ASSERT_TRUE(x.ok()) << x.error();
  // "Normal (kana before kanji)", the first game of the list.
  const pid_t program = x.start({QUELMOOR_PLAY_WINDOW, folder_, "10", "0"}, folder_);
  ASSERT_NE(program, -1);
  ASSERT_FALSE(focused_window(x, 20s).empty());

  const auto welcome = wait_for(folder_, [](const PlayState& s) { return s.top == "ControlsHelpBox" && s.shown; });
  ASSERT_TRUE(welcome && welcome->top == "ControlsHelpBox") << show(welcome);
  const Picture first = shoot(x, "1_welcome");
  // Over black: nothing of the world shows above the box.
  EXPECT_EQ(lit(first, 0, 0, 800, 200), 0);
  ASSERT_TRUE(read_through(x, "ControlsHelpBox", 4));

  const auto farewell = wait_for(folder_, [](const PlayState& s) { return s.top == "OpeningTalkBox" && s.shown; });
  ASSERT_TRUE(farewell && farewell->top == "OpeningTalkBox") << show(farewell);
  const Picture farm = shoot(x, "2_farewell_over_the_world");
  // The world shows above the box now.
  EXPECT_GT(lit(farm, 0, 0, 800, 200), 10000);
  ASSERT_TRUE(read_through(x, "OpeningTalkBox", 4));

  const auto world = wait_for(folder_, [](const PlayState& s) { return s.top == "WorldScreen"; });
  ASSERT_TRUE(world && world->top == "WorldScreen") << show(world);
  EXPECT_EQ(world->area, 9);
  EXPECT_EQ(world->x, 4);
  EXPECT_EQ(world->y, 3);
  shoot(x, "3_home");

  ASSERT_TRUE(x.keys({"ctrl+q"}));
  EXPECT_EQ(x.wait_exit(program, 20s), 0);
  // Quit, left, and nothing of the game outlived it.
  EXPECT_EQ(read_report(folder_, 1s), "1 1 freed");
  EXPECT_TRUE(std::filesystem::exists(folder_ + "/playerdata/record0000.txt"));
}

TEST_F(PlayWindowTest, a_storyless_trainer_walks_the_endless_forest_and_the_quit_tool_brings_the_title_back) {
  XvfbSession x(1024, 768);
  ASSERT_TRUE(x.ok()) << x.error();
  // "Storyless: Hiragana" in slot 3.
  const pid_t program = x.start({QUELMOOR_PLAY_WINDOW, folder_, "15", "3"}, folder_);
  ASSERT_NE(program, -1);
  ASSERT_FALSE(focused_window(x, 20s).empty());

  const auto forest = wait_for(folder_, [](const PlayState& s) { return s.top == "WorldScreen"; });
  ASSERT_TRUE(forest && forest->top == "WorldScreen") << show(forest);
  EXPECT_EQ(forest->area, 43);
  EXPECT_EQ(forest->x, 0);
  EXPECT_EQ(forest->y, 0);
  shoot(x, "4_forest");

  // West off the corner of the two-by-two area and on: no edge stops him.
  ASSERT_TRUE(x.xdotool({"keydown", "Left"}));
  const auto walked = wait_for(folder_, [](const PlayState& s) { return s.x <= -4; });
  x.xdotool({"keyup", "Left"});
  ASSERT_TRUE(walked && walked->x <= -4) << show(walked);
  EXPECT_EQ(walked->area, 43);

  ASSERT_TRUE(x.keys({"Return"}));
  EXPECT_EQ(read_report(folder_), "0 1 freed");
  const auto title = wait_for(folder_, [](const PlayState& s) { return s.top == "TitleScreen"; });
  ASSERT_TRUE(title && title->top == "TitleScreen") << show(title);
  shoot(x, "5_title_again");
  EXPECT_TRUE(std::filesystem::exists(folder_ + "/playerdata/record0003.txt"));

  // "Exit Quelmoor", below "Start a New Game".
  ASSERT_TRUE(x.keys({"Down", "Return"}));
  EXPECT_EQ(x.wait_exit(program, 20s), 0);
}

}  // namespace
