// Games played in a real window under Xvfb, driven by keys: a new story
// game from the welcome pages to the world and out through the closed
// window; a story game resumed in the woods, whose battles are answered;
// and a storyless trainer whose battles in the endless forest are answered
// before the quit tool brings the title back. Each time nothing of the game
// outlives it.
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
  std::string answer;  // "-" when no question is asked
};

std::optional<PlayState> read_state(const std::string& folder) {
  std::ifstream in(folder + "/play_state.txt");
  PlayState s;
  if (!(in >> s.top >> s.page >> s.shown >> s.area >> s.x >> s.y >> s.answer)) return std::nullopt;
  return s;
}

std::string show(const std::optional<PlayState>& s) {
  if (!s) return "(no state)";
  std::ostringstream out;
  out << s->top << " page " << s->page << (s->shown ? " shown" : "") << ", area " << s->area << " at " << s->x << ","
      << s->y << ", asking " << s->answer;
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
    folder_ = make_game_folder(RUN_DIR, "quelmoor-play");
    ASSERT_FALSE(folder_.empty()) << "the build writes mvh.wad and bzl.wad into " << RUN_DIR;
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

  // Answers every question of the battle as it is shown, and turns the
  // result lines after it, until the world is back on top.
  ::testing::AssertionResult fight(XvfbSession& x, const std::string& shots, int* answered) {
    const auto end = std::chrono::steady_clock::now() + 90s;
    std::string last_answer;
    auto last_time = std::chrono::steady_clock::now();
    bool shot = false;
    while (std::chrono::steady_clock::now() < end) {
      const auto s = read_state(folder_);
      const auto now = std::chrono::steady_clock::now();
      if (!s) {
        std::this_thread::sleep_for(10ms);
        continue;
      }
      if (s->top == "WorldScreen" && *answered > 0) return ::testing::AssertionSuccess();
      if (s->top == "BattleScreen" && s->answer != "-") {
        if (!shot) {
          shoot(x, shots);
          shot = true;
        }
        // A question not yet answered, or one the typing did not reach.
        if (s->answer != last_answer || now - last_time > 3s) {
          std::string typed = s->answer;
          for (char& c : typed) {
            if (c == '_') c = ' ';
          }
          if (!x.xdotool({"type", "--delay", "30", typed}) || !x.keys({"Return"}))
            return ::testing::AssertionFailure() << "typing " << typed;
          last_answer = s->answer;
          last_time = now;
          ++*answered;
        }
      } else if (s->top != "BattleScreen" && s->top != "WorldScreen") {
        // The result lines; a key in a transition does nothing.
        if (now - last_time > 400ms) {
          x.keys({"space"});
          last_time = now;
        }
      }
      std::this_thread::sleep_for(20ms);
    }
    shoot(x, shots + "_unended");
    return ::testing::AssertionFailure() << "the battle never ended: " << show(read_state(folder_));
  }

  // Steps to and fro between (x0, y) and the tile east of it, a tap a
  // step, until a battle starts.
  ::testing::AssertionResult walk_until_a_battle(XvfbSession& x, int x0) {
    for (int step = 0; step < 200; ++step) {
      const auto here = read_state(folder_);
      if (!here) return ::testing::AssertionFailure() << "no state";
      if (here->top != "WorldScreen") return ::testing::AssertionSuccess();
      const int from = here->x;
      x.keys({from <= x0 ? "Right" : "Left"});
      wait_for(folder_, [&](const PlayState& s) { return s.x != from || s.top != "WorldScreen"; }, 2s);
    }
    return ::testing::AssertionFailure() << "no battle in 200 steps: " << show(read_state(folder_));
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

  // West off the corner of the two-by-two area and on: no edge stops him,
  // and in the woods slimes come soon.
  int answered = 0;
  for (int battle = 1; battle <= 2; ++battle) {
    SCOPED_TRACE(battle);
    ASSERT_TRUE(x.xdotool({"keydown", "Left"}));
    const auto met = wait_for(folder_, [](const PlayState& s) { return s.top != "WorldScreen"; }, 60s);
    x.xdotool({"keyup", "Left"});
    ASSERT_TRUE(met && met->top != "WorldScreen") << show(met);
    ASSERT_TRUE(fight(x, "5_forest_battle_" + std::to_string(battle), &answered));
  }
  const auto after = read_state(folder_);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->area, 43);
  EXPECT_LT(after->x, 0) << "walked on west past the area's corner";
  shoot(x, "6_forest_after_the_battles");
  // The answers went into the learning record, the slot's and every game's.
  EXPECT_GT(std::filesystem::file_size(folder_ + "/playerdata/record_all.txt"), 0u);
  EXPECT_GT(std::filesystem::file_size(folder_ + "/playerdata/record0003.txt"), 0u);

  ASSERT_TRUE(x.keys({"Return"}));
  EXPECT_EQ(read_report(folder_), "0 1 freed");
  const auto title = wait_for(folder_, [](const PlayState& s) { return s.top == "TitleScreen"; });
  ASSERT_TRUE(title && title->top == "TitleScreen") << show(title);
  shoot(x, "7_title_again");

  // The games list holds nothing, so the start menu is "Start a New Game"
  // and "Exit Quelmoor".
  ASSERT_TRUE(x.keys({"Down", "Return"}));
  EXPECT_EQ(x.wait_exit(program, 20s), 0);
}

TEST_F(PlayWindowTest, a_story_game_resumed_in_the_woods_fights_its_battles_and_ends_with_the_window) {
  XvfbSession x(1024, 768);
  ASSERT_TRUE(x.ok()) << x.error();
  // "Standard (no kana)" in slot 1, saved asleep in the home island's woods.
  const pid_t program = x.start({QUELMOOR_PLAY_WINDOW, folder_, "4", "1", "woods"}, folder_);
  ASSERT_NE(program, -1);
  ASSERT_FALSE(focused_window(x, 20s).empty());

  // The morning's notices, then the world.
  const auto end = std::chrono::steady_clock::now() + 20s;
  std::optional<PlayState> awake;
  while (std::chrono::steady_clock::now() < end) {
    awake = read_state(folder_);
    if (awake && awake->top == "WorldScreen") break;
    if (awake && awake->top.find("Notice") != std::string::npos) x.keys({"space"});
    std::this_thread::sleep_for(400ms);
  }
  ASSERT_TRUE(awake && awake->top == "WorldScreen") << show(awake);
  EXPECT_EQ(awake->area, 0);
  shoot(x, "8_woods_of_the_home_island");

  int answered = 0;
  const int x0 = awake->x;
  for (int battle = 1; battle <= 2; ++battle) {
    SCOPED_TRACE(battle);
    ASSERT_TRUE(walk_until_a_battle(x, x0));
    ASSERT_TRUE(fight(x, "9_story_battle_" + std::to_string(battle), &answered));
  }
  EXPECT_GT(std::filesystem::file_size(folder_ + "/playerdata/record0001.txt"), 0u);

  ASSERT_TRUE(x.keys({"ctrl+q"}));
  EXPECT_EQ(x.wait_exit(program, 20s), 0);
  EXPECT_EQ(read_report(folder_, 1s), "1 1 freed");
}

}  // namespace
