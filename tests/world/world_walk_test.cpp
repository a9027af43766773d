// The world in a real window under Xvfb: the hero walks down through
// Jagaimo Village, leaves it over its south edge for the home island, goes
// to the shore, boards his ship, sails and lands again, driven by held
// keys. The game's own screenshots of each stage are kept in
// build-test/tests/world/walk/ to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "support/game_screenshot.h"
#include "support/xvfb_session.h"

using namespace std::chrono_literals;

namespace {

const std::string RUN_DIR = QUELMOOR_RUN_DIR;
const std::string SHOTS = QUELMOOR_WALK_SHOTS;

struct WalkState {
  int area = -1, x = 0, y = 0, next_x = 0, next_y = 0, facing = 0, moving = 0, aboard = 0;
  unsigned ship_x = 0, ship_y = 0, ship_facing = 0;
};

std::optional<WalkState> read_state(const std::string& folder) {
  std::ifstream in(folder + "/walk_state.txt");
  WalkState s;
  if (!(in >> s.area >> s.x >> s.y >> s.next_x >> s.next_y >> s.facing >> s.moving >> s.aboard >> s.ship_x >>
        s.ship_y >> s.ship_facing))
    return std::nullopt;
  return s;
}

std::string show(const std::optional<WalkState>& s) {
  if (!s) return "(no state)";
  std::ostringstream out;
  out << "area " << s->area << " at " << s->x << "," << s->y << " next " << s->next_x << "," << s->next_y
      << " facing " << s->facing << (s->moving ? " moving" : "") << (s->aboard ? " aboard" : "") << "; ship at "
      << s->ship_x << "," << s->ship_y << " facing " << s->ship_facing;
  return out.str();
}

// Waits until the state satisfies the test; the last state read.
template <typename Test>
std::optional<WalkState> wait_for(const std::string& folder, Test test, std::chrono::milliseconds limit = 20s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  std::optional<WalkState> s;
  while (std::chrono::steady_clock::now() < end) {
    s = read_state(folder);
    if (s && test(*s)) return s;
    std::this_thread::sleep_for(5ms);
  }
  return s;
}

class WorldWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = make_game_folder(RUN_DIR, "quelmoor-walk");
    ASSERT_FALSE(folder_.empty()) << "the build writes mvh.wad and bzl.wad into " << RUN_DIR;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Holds the key until the hero is stepping onto (x, y) of the area, lets
  // go, and waits until he stands there.
  ::testing::AssertionResult walk(XvfbSession& x, const std::string& key, int area, int tx, int ty) {
    if (!x.xdotool({"keydown", key})) return ::testing::AssertionFailure() << "keydown " << key;
    const auto onto = wait_for(folder_, [&](const WalkState& s) {
      return s.area == area && ((s.moving && s.next_x == tx && s.next_y == ty) || (s.x == tx && s.y == ty));
    });
    x.xdotool({"keyup", key});
    if (!onto || onto->area != area)
      return ::testing::AssertionFailure() << key << " towards " << tx << "," << ty << ": " << show(onto);
    const auto there = wait_for(folder_, [&](const WalkState& s) {
      return s.area == area && s.x == tx && s.y == ty && s.moving == 0;
    });
    if (!there || there->x != tx || there->y != ty || there->moving)
      return ::testing::AssertionFailure() << key << " to " << tx << "," << ty << ": " << show(there);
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

int colour_count(const Picture& p) { return static_cast<int>(std::set<uint32_t>(p.pixels.begin(), p.pixels.end()).size()); }

// The hero's block at (379, 279) and 40 x 40 differs from the same block of
// another picture.
bool hero_block_differs(const Picture& a, const Picture& b) {
  for (int y = 279; y < 319; ++y)
    for (int x = 379; x < 419; ++x)
      if (a.at(x, y) != b.at(x, y)) return true;
  return false;
}

TEST_F(WorldWalkTest, the_hero_walks_through_the_village_and_sails_off_the_home_island) {
  XvfbSession x(1024, 768);
  ASSERT_TRUE(x.ok()) << x.error();
  const pid_t program = x.start({QUELMOOR_WORLD_WALK, folder_, "2", "30", "12", "ship"}, folder_);
  ASSERT_NE(program, -1);
  ASSERT_FALSE(focused_window(x, 20s).empty());
  auto start = wait_for(folder_, [](const WalkState& s) { return s.area == 2; });
  ASSERT_TRUE(start) << "the world never ran";
  EXPECT_EQ(start->x, 30);
  EXPECT_EQ(start->y, 12);
  std::this_thread::sleep_for(300ms);

  const Picture village = shoot(x, "1_village");
  EXPECT_GT(colour_count(village), 100) << "village tiles and houses";
  // Standing: the hit points, 50, in white at the lower right.
  EXPECT_GT(count_colour(village, 752, 568, 784, 584, 0xFFFFFF), 40);

  // Down the village street and over its south edge onto the home island,
  // arriving at the town gate and walking on.
  ASSERT_TRUE(walk(x, "Down", 0, 8, 7));
  const Picture island = shoot(x, "2_home_island");
  EXPECT_GT(colour_count(island), 50);
  // West along the beach path, north to the shore, then onto the ship.
  ASSERT_TRUE(walk(x, "Left", 0, 5, 7));
  ASSERT_TRUE(walk(x, "Up", 0, 5, 5));
  const Picture shore = shoot(x, "3_shore_beside_the_ship");
  ASSERT_TRUE(walk(x, "Left", 0, 4, 5));
  auto boarded = read_state(folder_);
  ASSERT_TRUE(boarded);
  EXPECT_EQ(boarded->aboard, 1) << show(boarded);
  EXPECT_EQ(boarded->ship_x, 4u) << "the ship's words stay while he is aboard";
  EXPECT_EQ(boarded->ship_y, 5u);
  const Picture aboard = shoot(x, "4_boarded");
  EXPECT_TRUE(hero_block_differs(shore, aboard)) << "the hero shows in the ship's rider pictures";

  // Out to sea and back to the shore.
  ASSERT_TRUE(walk(x, "Left", 0, 2, 5));
  ASSERT_TRUE(walk(x, "Up", 0, 2, 3));
  shoot(x, "5_at_sea");
  ASSERT_TRUE(walk(x, "Down", 0, 2, 5));
  ASSERT_TRUE(walk(x, "Right", 0, 4, 5));
  ASSERT_TRUE(walk(x, "Right", 0, 5, 5));
  auto landed = read_state(folder_);
  ASSERT_TRUE(landed);
  EXPECT_EQ(landed->aboard, 0) << show(landed);
  EXPECT_EQ(landed->ship_x, 4u) << "left on the water tile he stepped ashore from";
  EXPECT_EQ(landed->ship_y, 5u);
  EXPECT_EQ(landed->ship_facing, 4u) << "pointing the way he went";
  const Picture ashore = shoot(x, "6_ashore_ship_moored");
  EXPECT_TRUE(hero_block_differs(aboard, ashore));

  ASSERT_TRUE(x.keys({"ctrl+q"}));
  EXPECT_EQ(x.wait_exit(program, 20s), 0);
}

}  // namespace
