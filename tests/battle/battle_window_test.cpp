// A story battle fought in a real window under Xvfb with the keyboard: the
// answers are typed to win, "Run" is chosen to get away (the roll is the
// program's), wrong answers let the enemies strike until the hero dies.
// The result lines and the player state are checked after each; the
// pictures of the three results are kept in build-test/tests/battle/window/.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/game_screenshot.h"
#include "support/xvfb_session.h"

using namespace std::chrono_literals;

namespace {

const std::string RUN_DIR = QUELMOOR_RUN_DIR;
const std::string SHOTS = QUELMOOR_BATTLE_SHOTS;

struct BattleState {
  std::string phase, top, answer, line;
  unsigned hp = 0, gold = 0, exp = 0;
  int escapes = 0;
  bool copying = false;  // the field waits for the shown answer after a miss
};

std::optional<BattleState> read_state(const std::string& folder, const char* file = "battle_state.txt") {
  std::ifstream in(folder + "/" + file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  BattleState s;
  char phase[16], top[16], answer[16];
  int pos = 0;
  int copying = 0;
  if (std::sscanf(text.c_str(), "%15s %15s %15s hp=%u gold=%u exp=%u escapes=%d copy=%d line=%n", phase, top, answer,
                  &s.hp, &s.gold, &s.exp, &s.escapes, &copying, &pos) < 8)
    return std::nullopt;
  s.phase = phase;
  s.copying = copying != 0;
  s.top = top;
  s.answer = answer;
  s.line = text.substr(static_cast<size_t>(pos));
  while (!s.line.empty() && s.line.back() == '\n') s.line.pop_back();
  return s;
}

class BattleWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = make_game_folder(RUN_DIR, "quelmoor-battle");
    ASSERT_FALSE(folder_.empty()) << "the build writes mvh.wad and bzl.wad into " << RUN_DIR;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Sends the keys again and again until the state satisfies the test.
  template <typename Test>
  std::optional<BattleState> press_until(XvfbSession& x, const std::vector<std::string>& keys, Test test,
                                         std::chrono::milliseconds limit = 60s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    std::optional<BattleState> s;
    while (std::chrono::steady_clock::now() < end) {
      s = read_state(folder_);
      if (s && test(*s)) return s;
      if (!keys.empty()) x.keys(keys);
      std::this_thread::sleep_for(150ms);
    }
    return s;
  }
  void keep(const char* name) {
    ASSERT_TRUE(std::filesystem::exists(folder_ + "/" + name)) << name;
    std::filesystem::copy_file(folder_ + "/" + name, SHOTS + "/" + name, std::filesystem::copy_options::overwrite_existing);
  }

  std::string folder_;
};

TEST_F(BattleWindowTest, a_battle_is_won_run_from_and_lost_with_the_keyboard) {
  XvfbSession x(1024, 768);
  ASSERT_TRUE(x.ok()) << x.error();
  const pid_t program = x.start({QUELMOOR_BATTLE_WINDOW, folder_}, folder_);
  ASSERT_GT(program, 0);
  ASSERT_FALSE(focused_window(x, 20s).empty());
  auto s = press_until(x, {}, [](const BattleState& b) { return b.top == "battle"; });
  ASSERT_TRUE(s) << "no battle opened";

  // Two new items, answered right: 3 gold and 3 experience each.
  const std::string answer = s->answer;
  s = press_until(x, {answer, "Return"}, [](const BattleState& b) { return b.top == "victory"; });
  ASSERT_TRUE(s && s->top == "victory");
  EXPECT_EQ(s->line, "You won!");
  EXPECT_EQ(s->gold, 26u);
  EXPECT_EQ(s->exp, 6u);
  EXPECT_EQ(s->hp, 50u);
  keep("won.bmp");
  x.keys({"space"});
  s = press_until(x, {}, [](const BattleState& b) { return b.line == "You gained 6 gold!"; }, 5s);
  EXPECT_TRUE(s && s->line == "You gained 6 gold!") << (s ? s->line : "(no state)");

  // Back in the world, the next battle: Esc, "Run", the count-down, away.
  s = press_until(x, {"space"}, [](const BattleState& b) { return b.phase == "escape" && b.top == "battle"; });
  ASSERT_TRUE(s) << "no second battle";
  std::this_thread::sleep_for(1s);
  x.keys({"Escape", "Return"});
  s = press_until(x, {}, [](const BattleState& b) { return b.top == "escape"; }, 15s);
  ASSERT_TRUE(s && s->top == "escape");
  EXPECT_EQ(s->line, "Got away!");
  EXPECT_EQ(s->escapes, 1);
  EXPECT_LT(s->gold, 25u) << "the fee and a loss of 1..10";
  EXPECT_GE(s->gold, 15u);
  keep("escaped.bmp");
  x.keys({"space"});
  s = press_until(x, {}, [](const BattleState& b) { return b.line.rfind("You lost ", 0) == 0; }, 5s);
  EXPECT_TRUE(s && s->line == "You lost " + std::to_string(25 - s->gold) + " gold!") << (s ? s->line : "");

  // The last battle with 1 hit point: wrong answers, each copied, until the
  // hero falls.
  s = press_until(x, {"space"}, [](const BattleState& b) { return b.phase == "die" && b.top == "battle"; });
  ASSERT_TRUE(s) << "no third battle";
  // Keys go only to the battle: the death fade then keeps the last ones
  // from reaching the death screen.
  // A key sent on a state read just before the hero fell may close the death
  // screen at once, so its line is read from the copy the program keeps.
  const auto end = std::chrono::steady_clock::now() + 120s;
  while (std::chrono::steady_clock::now() < end) {
    s = read_state(folder_, "death_state.txt");
    if (s) break;
    s = read_state(folder_);
    // A miss, or the copy of the shown answer when the field waits for it;
    // a right answer is never typed to a fresh question, so the hero cannot
    // win this one.
    if (s && s->top == "battle") {
      if (s->copying) {
        x.keys({answer, "Return"});
      } else {
        x.keys({"q", "Return"});
      }
    }
    std::this_thread::sleep_for(400ms);
  }
  ASSERT_TRUE(s && s->top == "death") << (s ? s->top + " " + s->line : "(no state)");
  EXPECT_EQ(s->line, "You died.");
  EXPECT_EQ(s->hp, 1u);
  EXPECT_EQ(s->gold, 0u) << "death takes all the gold";
  keep("died.bmp");
  s = press_until(x, {"space"}, [](const BattleState& b) { return b.phase == "done"; }, 20s);
  ASSERT_TRUE(s && s->phase == "done") << (s ? s->top + " " + s->line : "");
  EXPECT_EQ(s->hp, 1u);
  EXPECT_EQ(x.wait_exit(program, 20s), 0);
}

}  // namespace
