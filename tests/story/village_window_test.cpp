// Jagaimo Village with its townsfolk in a real window under Xvfb: the world
// walk program on the story's areas, the game's own screenshots of the
// crowd on the market square and of a talk, and the same corner of the
// village without the story, where nobody stands. The screenshots are kept
// in build-test/tests/story/village/ to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/game_screenshot.h"
#include "support/xvfb_session.h"

using namespace std::chrono_literals;

namespace {

const std::string RUN_DIR = QUELMOOR_RUN_DIR;
const std::string SHOTS = QUELMOOR_VILLAGE_SHOTS;

// The canvas shows the hero's tile with its corner at (379, 279).
constexpr int HERO_X = 379;
constexpr int HERO_Y = 279;
constexpr int TILE = 40;

bool block_differs(const Picture& a, const Picture& b, int x0, int y0) {
  for (int y = y0; y < y0 + TILE; ++y)
    for (int x = x0; x < x0 + TILE; ++x)
      if (a.at(x, y) != b.at(x, y)) return true;
  return false;
}

class VillageWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = make_game_folder(RUN_DIR, "quelmoor-village");
    ASSERT_FALSE(folder_.empty()) << "the build writes mvh.wad and bzl.wad into " << RUN_DIR;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Starts the walk program with the hero at (x, y) facing south, waits
  // for its window, and gives the world a moment to draw.
  pid_t start(XvfbSession& x, int tx, int ty, bool story) {
    std::vector<std::string> argv = {QUELMOOR_WORLD_WALK, folder_, "2", std::to_string(tx), std::to_string(ty)};
    if (story) argv.push_back("story");
    const pid_t program = x.start(argv, folder_);
    EXPECT_NE(program, -1);
    EXPECT_FALSE(focused_window(x, 20s).empty());
    EXPECT_TRUE(wait_for_file(folder_ + "/walk_state.txt", 20s));
    std::this_thread::sleep_for(300ms);
    return program;
  }

  void stop(XvfbSession& x, pid_t program) {
    ASSERT_TRUE(x.keys({"ctrl+q"}));
    EXPECT_EQ(x.wait_exit(program, 20s), 0);
    std::filesystem::remove(folder_ + "/walk_state.txt");
  }

  Picture shoot(XvfbSession& x, const std::string& name) {
    Picture shot;
    EXPECT_TRUE(take_screenshot(x, folder_, shot)) << name;
    std::filesystem::copy_file(folder_ + "/screenshot.bmp", SHOTS + "/" + name + ".bmp",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(folder_ + "/screenshot.bmp");
    return shot;
  }

  std::string folder_;
};

TEST_F(VillageWindowTest, townsfolk_stand_and_talk_in_the_village_of_a_story_game) {
  XvfbSession x(1024, 768);
  ASSERT_TRUE(x.ok()) << x.error();

  // The market square, with the crowd around the fountain.
  pid_t program = start(x, 33, 15, true);
  shoot(x, "1_market_square");
  stop(x, program);

  // The couple at 6,20 and 7,20, with the hero just north of the husband;
  // then the husband's talk.
  program = start(x, 7, 19, true);
  const Picture couple = shoot(x, "2_couple");
  ASSERT_TRUE(x.keys({"space"}));
  std::this_thread::sleep_for(1500ms);
  const Picture talk = shoot(x, "3_talk");
  // A block inside the talk box, low in the middle of the canvas.
  EXPECT_TRUE(block_differs(couple, talk, 200, 500)) << "the talk box shows over the world";
  stop(x, program);

  // The same place without the story: nobody stands there.
  program = start(x, 7, 19, false);
  const Picture empty = shoot(x, "4_without_the_story");
  stop(x, program);
  EXPECT_TRUE(block_differs(couple, empty, HERO_X, HERO_Y + TILE)) << "the husband below the hero";
  EXPECT_TRUE(block_differs(couple, empty, HERO_X - TILE, HERO_Y + TILE)) << "his wife beside him";
  EXPECT_FALSE(block_differs(couple, empty, HERO_X, HERO_Y - 2 * TILE)) << "the street north is the same";
}

}  // namespace
