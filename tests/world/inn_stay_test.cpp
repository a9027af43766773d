// A night at the inn in a real window under Xvfb: the hero walks to the
// counter, pays, sleeps and the game ends with the goodbye screen; the saved
// game is then continued three times, with the check-in time moved back by
// half an hour, forward past the clock, and back by fifty hours, and each
// time the notices on waking are those of the time that passed. The game's
// own screenshots are kept in build-test/tests/world/inn/ to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/game_screenshot.h"
#include "support/scratch_dir.h"
#include "support/xvfb_session.h"

using namespace std::chrono_literals;

namespace {

const std::string RUN_DIR = QUELMOOR_RUN_DIR;
const std::string SHOTS = QUELMOOR_INN_SHOTS;

struct PlayState {
  int area = -1, x = 0, y = 0, moving = 0;
  unsigned gold = 0, hp = 0, max = 0;
};

std::optional<PlayState> read_state(const std::string& folder) {
  std::ifstream in(folder + "/play_state.txt");
  PlayState s;
  if (!(in >> s.area >> s.x >> s.y >> s.moving >> s.gold >> s.hp >> s.max)) return std::nullopt;
  return s;
}

std::vector<std::string> read_screens(const std::string& folder) {
  std::ifstream in(folder + "/screens.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

template <typename Test>
std::optional<PlayState> wait_for_state(const std::string& folder, Test test, std::chrono::milliseconds limit = 20s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  std::optional<PlayState> s;
  while (std::chrono::steady_clock::now() < end) {
    s = read_state(folder);
    if (s && test(*s)) return s;
    std::this_thread::sleep_for(5ms);
  }
  return s;
}

// Waits until the screens log holds n lines; what it holds then.
std::vector<std::string> wait_for_screens(const std::string& folder, size_t n, std::chrono::milliseconds limit = 20s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  std::vector<std::string> lines;
  while (std::chrono::steady_clock::now() < end) {
    lines = read_screens(folder);
    if (lines.size() >= n) return lines;
    std::this_thread::sleep_for(5ms);
  }
  return lines;
}

constexpr int WORD_GOLD = 2, WORD_CHECKIN = 10, WORD_REST = 11, WORD_SLEEP_MAP = 12, WORD_SLEEP_X = 13,
              WORD_SLEEP_Y = 14;

uint32_t word_of(const std::string& bytes, int i) {
  if (bytes.size() < static_cast<size_t>(4 * i + 4)) return 0xDEADBEEF;
  uint32_t w = 0;
  for (int b = 3; b >= 0; --b) w = w << 8 | static_cast<uint8_t>(bytes[static_cast<size_t>(4 * i + b)]);
  return w;
}

void set_word(std::string& bytes, int i, uint32_t w) {
  for (int b = 0; b < 4; ++b) bytes[static_cast<size_t>(4 * i + b)] = static_cast<char>(w >> (8 * b) & 0xFF);
}

class InnStayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = make_game_folder(RUN_DIR, "quelmoor-inn");
    ASSERT_FALSE(folder_.empty()) << "the build writes mvh.wad and bzl.wad into " << RUN_DIR;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string save_path() const { return folder_ + "/playerdata/savestate0000.qv"; }

  ::testing::AssertionResult walk_up_to(XvfbSession& x, int ty) {
    if (!x.xdotool({"keydown", "Up"})) return ::testing::AssertionFailure() << "keydown";
    // The counter stops him on row 3 however long the key is held.
    const auto onto = wait_for_state(folder_, [&](const PlayState& s) { return s.y == ty; });
    x.xdotool({"keyup", "Up"});
    if (!onto) return ::testing::AssertionFailure() << "no state";
    const auto there = wait_for_state(folder_, [&](const PlayState& s) { return s.y == ty && s.moving == 0; });
    if (!there || there->y != ty) return ::testing::AssertionFailure() << "never reached row " << ty;
    return ::testing::AssertionSuccess();
  }

  void shoot(XvfbSession& x, const std::string& name) {
    Picture shot;
    EXPECT_TRUE(take_screenshot(x, folder_, shot)) << name;
    std::filesystem::copy_file(folder_ + "/screenshot.bmp", SHOTS + "/" + name + ".bmp",
                               std::filesystem::copy_options::overwrite_existing);
  }

  // Continues the saved game as it is now: the notices on waking, read by
  // closing each with Space, then where the hero stands.
  struct Morning {
    std::vector<std::string> screens;
    std::optional<PlayState> state;
  };
  Morning continue_game(const std::string& shot_name) {
    std::filesystem::remove(folder_ + "/screens.txt");
    std::filesystem::remove(folder_ + "/play_state.txt");
    XvfbSession x(1024, 768);
    EXPECT_TRUE(x.ok()) << x.error();
    const pid_t program = x.start({QUELMOOR_INN_STAY, folder_}, folder_);
    EXPECT_NE(program, -1);
    EXPECT_FALSE(focused_window(x, 20s).empty());
    Morning m;
    std::vector<std::string> lines = wait_for_screens(folder_, 1);
    if (!shot_name.empty()) {
      std::this_thread::sleep_for(200ms);
      shoot(x, shot_name);
    }
    // Each notice closed opens the next, until the world is back.
    for (size_t shown = 1; shown < 8 && lines.size() == shown; ++shown) {
      x.keys({"space"});
      lines = wait_for_screens(folder_, shown + 1, 1500ms);
    }
    m.screens = lines;
    m.state = read_state(folder_);
    x.keys({"ctrl+q"});
    EXPECT_EQ(x.wait_exit(program, 20s), 0);
    return m;
  }

  std::string folder_;
};

TEST_F(InnStayTest, the_hero_pays_for_a_night_at_the_inn_and_wakes_by_the_time_that_passed) {
  {
    XvfbSession x(1024, 768);
    ASSERT_TRUE(x.ok()) << x.error();
    const pid_t program = x.start({QUELMOOR_INN_STAY, folder_, "50"}, folder_);
    ASSERT_NE(program, -1);
    ASSERT_FALSE(focused_window(x, 20s).empty());
    const auto start = wait_for_state(folder_, [](const PlayState& s) { return s.area == 6; });
    ASSERT_TRUE(start) << "the world never ran";
    EXPECT_EQ(start->x, 12);
    EXPECT_EQ(start->y, 5);
    EXPECT_EQ(start->gold, 50u);

    // Up to the counter, and SPACE across it to the innkeeper.
    ASSERT_TRUE(walk_up_to(x, 3));
    ASSERT_TRUE(x.keys({"space"}));
    std::vector<std::string> lines = wait_for_screens(folder_, 1);
    ASSERT_EQ(lines, (std::vector<std::string>{"question    Rest?  (20 GP)"}));
    std::this_thread::sleep_for(200ms);
    shoot(x, "1_rest_at_the_inn");

    // Yes: the inn is paid, the game saved, and the goodbye fades in.
    ASSERT_TRUE(x.keys({"Return"}));
    lines = wait_for_screens(folder_, 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "notice Thanks for playing.  Come back soon!");
    std::this_thread::sleep_for(1500ms);
    shoot(x, "2_goodbye");
    ASSERT_TRUE(x.keys({"space"}));
    EXPECT_EQ(x.wait_exit(program, 20s), 0) << "the goodbye ends the game";
  }

  const std::string saved = scratch::read_file(save_path());
  ASSERT_EQ(saved.size(), 4096u);
  EXPECT_EQ(word_of(saved, WORD_GOLD), 30u);
  EXPECT_EQ(word_of(saved, WORD_REST), 2u);
  EXPECT_EQ(word_of(saved, WORD_SLEEP_MAP), 6u);
  EXPECT_EQ(word_of(saved, WORD_SLEEP_X), 3u);
  EXPECT_EQ(word_of(saved, WORD_SLEEP_Y), 2u);
  const uint32_t checkin = word_of(saved, WORD_CHECKIN);

  // Half an hour: a good night, on the inn's bed.
  std::string edited = saved;
  set_word(edited, WORD_CHECKIN, checkin - 30 * 60);
  scratch::write_file(save_path(), edited);
  Morning m = continue_game("3_good_morning");
  EXPECT_EQ(m.screens, (std::vector<std::string>{"notice Good morning!", "notice You slept very well."}));
  ASSERT_TRUE(m.state);
  EXPECT_EQ(m.state->area, 6);
  EXPECT_EQ(m.state->x, 3);
  EXPECT_EQ(m.state->y, 2);
  EXPECT_EQ(m.state->hp, 100u) << "health back to the maximum";
  EXPECT_EQ(m.state->gold, 30u);

  // A check-in after the clock (the clock was put back): no rest at all.
  edited = saved;
  set_word(edited, WORD_CHECKIN, checkin + 10 * 3600);
  scratch::write_file(save_path(), edited);
  m = continue_game("");
  EXPECT_EQ(m.screens, (std::vector<std::string>{"notice Good morning!", "notice You still feel sore."}));
  ASSERT_TRUE(m.state);
  EXPECT_EQ(m.state->hp, 50u);
  EXPECT_EQ(m.state->gold, 30u) << "no overstay charged";

  // Fifty hours with 30 gold: two days charged at 1 gold each, but 40 owed
  // at the inn's rate, so the innkeeper put him out in the village.
  edited = saved;
  set_word(edited, WORD_CHECKIN, checkin - 50 * 3600);
  scratch::write_file(save_path(), edited);
  m = continue_game("4_charged_for_overstaying");
  EXPECT_EQ(m.screens, (std::vector<std::string>{"notice Good morning!", "notice You slept very well.",
                                                 "notice You were charged 2 for overstaying."}));
  ASSERT_TRUE(m.state);
  EXPECT_EQ(m.state->area, 2);
  EXPECT_EQ(m.state->x, 23);
  EXPECT_EQ(m.state->y, 22);
  EXPECT_EQ(m.state->gold, 28u);
}

}  // namespace
