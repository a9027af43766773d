// The whole program in a window under Xvfb, driven from its title with
// keys: a new game made in the game-type chooser with a label, the program
// quit and started again, the game continued, then removed from the list
// and recovered, each step checked in the games list and in the learning
// record the game opens for its slot. The game's screenshots of every step
// are kept in build-test/tests/game/title/ to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "games_list_fixture.h"
#include "support/game_screenshot.h"
#include "support/xvfb_session.h"

using namespace std::chrono_literals;

namespace {

const std::string RUN_DIR = QUELMOOR_RUN_DIR;
const std::string SHOTS = QUELMOOR_TITLE_SHOTS;
constexpr const char* STANDARD = "QMR R000 Characters and Readings";
constexpr const char* KATAKANA = "Thornmere kataroma";

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

double black_share(const Picture& p, int x0, int y0, int x1, int y1) {
  return static_cast<double>(count_colour(p, x0, y0, x1, y1, 0x000000)) / ((x1 - x0) * (y1 - y0));
}

// A framed box whose cells of text (white on black) take cols x rows
// 16-pixel cells from (x, y), and whose frame ends one tile below them:
// past it the title picture shows again.
bool shows_box(const Picture& p, int x, int y, int cols, int rows) {
  const int bottom = y + 16 * rows + 16;
  return black_share(p, x, y, x + 16 * cols, y + 16 * rows) > 0.6 &&
         black_share(p, x, bottom + 4, x + 16 * cols, bottom + 12) < 0.3;
}

// The start menu of n entries, centred on y 284.
bool shows_title(const Picture& p, int n) { return shows_box(p, 176, 284 - 8 * n + 16, 29, n); }
bool shows_tabs(const Picture& p) { return shows_box(p, 32, 32, 25, 4); }
bool shows_type_list(const Picture& p, int n) { return shows_box(p, 64, 128, 23, n); }
// The label prompt, whose box reaches further left than any start menu.
bool shows_label_prompt(const Picture& p) {
  return shows_box(p, 144, 284, 32, 2) && black_share(p, 144, 286, 158, 314) > 0.6;
}
bool shows_saved_games(const Picture& p, int games) { return shows_box(p, 32, 32, 41, 2 * games); }
// The remove question, which leaves the title picture on its right where a
// start menu would go on.
bool shows_question(const Picture& p) {
  return shows_box(p, 192, 276, 26, 3) && black_share(p, 616, 280, 636, 320) < 0.3;
}

class TitleWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = make_game_folder(RUN_DIR, "quelmoor-title");
    ASSERT_FALSE(folder_.empty()) << "the build writes mvh.wad and bzl.wad into " << RUN_DIR;
    // Only this run's pictures.
    std::filesystem::remove_all(SHOTS);
    std::filesystem::create_directories(SHOTS);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string data(const std::string& name) const { return folder_ + "/playerdata/" + name; }

  pid_t start(XvfbSession& x) {
    const pid_t program = x.start({QUELMOOR_EXECUTABLE}, folder_);
    EXPECT_NE(program, -1);
    EXPECT_FALSE(focused_window(x, 20s).empty()) << read_all(folder_ + "/quelmoor.log");
    return program;
  }

  // Screenshots until one shows what is waited for; that one is kept under
  // the name given.
  ::testing::AssertionResult wait_to_see(XvfbSession& x, const std::string& name,
                                         const std::function<bool(const Picture&)>& seen,
                                         std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    Picture shot;
    while (std::chrono::steady_clock::now() < end) {
      if (take_screenshot(x, folder_, shot) && seen(shot)) {
        std::filesystem::copy_file(folder_ + "/screenshot.bmp", SHOTS + "/" + name + ".bmp",
                                   std::filesystem::copy_options::overwrite_existing);
        return ::testing::AssertionSuccess();
      }
      std::this_thread::sleep_for(100ms);
    }
    if (!shot.pixels.empty()) {
      std::filesystem::copy_file(folder_ + "/screenshot.bmp", SHOTS + "/" + name + "_not_seen.bmp",
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return ::testing::AssertionFailure() << name << " was not seen";
  }

  // The game of a slot is being played once its learning record is open;
  // the first screens of the game are kept under the name given.
  ::testing::AssertionResult wait_for_game(XvfbSession& x, const std::string& record, const std::string& name) {
    if (!wait_for_file(data(record), 90s)) return ::testing::AssertionFailure() << record << " never opened";
    std::this_thread::sleep_for(1500ms);  // the fade into the game
    return wait_to_see(x, name, [](const Picture& p) { return black_share(p, 0, 0, 800, 600) < 0.99; });
  }

  std::string record_of(int i) const { return read_all(data("games.list")).substr(128 * i, 128); }
  int rank_of(int i) const { return static_cast<int8_t>(read_all(data("games.list"))[128 * i]); }

  std::string folder_;
};

TEST_F(TitleWindowTest, a_game_made_in_the_chooser_is_continued_removed_and_recovered_across_restarts) {
  XvfbSession x(1024, 768);
  ASSERT_TRUE(x.ok()) << x.error();
  // An older game, so that the new one may later be removed.
  std::ofstream(data("games.list"), std::ios::binary) << games_list_record(1, KATAKANA, "0000", "Older");

  // A new "Standard (with kana)" game named in the label prompt.
  pid_t program = start(x);
  ASSERT_TRUE(wait_to_see(x, "01_title", [](const Picture& p) { return shows_title(p, 3); }));
  ASSERT_TRUE(x.keys({"Down", "Return"}));
  ASSERT_TRUE(wait_to_see(x, "02_tabs", shows_tabs));
  ASSERT_TRUE(x.keys({"Return"}));
  ASSERT_TRUE(wait_to_see(x, "03_standard_game_types", [](const Picture& p) { return shows_type_list(p, 2); }));
  ASSERT_TRUE(x.keys({"Return"}));
  ASSERT_TRUE(wait_to_see(x, "04_label_prompt", shows_label_prompt));
  ASSERT_TRUE(x.keys({"shift+q", "u", "e", "s", "t", "space", "2", "exclam", "BackSpace"}));
  ASSERT_TRUE(wait_to_see(x, "05_label_typed", shows_label_prompt));
  ASSERT_TRUE(x.keys({"Return"}));
  ASSERT_TRUE(wait_for_game(x, "record0001.txt", "06_new_game"));
  const std::string made = games_list_record(1, STANDARD, "0001", "Quest 2");
  EXPECT_EQ(record_of(1), made);
  EXPECT_EQ(rank_of(0), 2) << "the older game ages behind the new one";
  ASSERT_TRUE(x.keys({"ctrl+q"}));
  ASSERT_EQ(x.wait_exit(program, 30s), 0);

  // Started again: "Continue Game Last Played" plays the new game's slot and
  // writes nothing.
  std::filesystem::remove(data("record0001.txt"));
  const std::string list_before = read_all(data("games.list"));
  program = start(x);
  ASSERT_TRUE(wait_to_see(x, "07_title_with_two_games", [](const Picture& p) { return shows_title(p, 5); }));
  ASSERT_TRUE(x.keys({"Return"}));
  ASSERT_TRUE(wait_for_game(x, "record0001.txt", "08_continued"));
  EXPECT_EQ(read_all(data("games.list")), list_before);
  ASSERT_TRUE(x.keys({"ctrl+q"}));
  ASSERT_EQ(x.wait_exit(program, 30s), 0);

  // Started again: the new game is removed from the list...
  program = start(x);
  ASSERT_TRUE(wait_to_see(x, "09_title_again", [](const Picture& p) { return shows_title(p, 5); }));
  ASSERT_TRUE(x.keys({"Down", "Down", "Down", "Return"}));
  ASSERT_TRUE(wait_to_see(x, "10_remove_list", [](const Picture& p) { return shows_saved_games(p, 2); }));
  ASSERT_TRUE(x.keys({"Return"}));
  ASSERT_TRUE(wait_to_see(x, "11_really_delete", shows_question));
  ASSERT_TRUE(x.keys({"Left", "Return"}));
  // Continue, New, Recover and Exit.
  ASSERT_TRUE(wait_to_see(x, "12_title_after_removal", [](const Picture& p) { return shows_title(p, 4); }));
  EXPECT_EQ(rank_of(1), 0);
  EXPECT_EQ(rank_of(0), 1);

  // ...and recovered from every game of the file, which plays it again.
  ASSERT_TRUE(x.keys({"Down", "Down", "Return"}));
  ASSERT_TRUE(wait_to_see(x, "13_recover_list", [](const Picture& p) { return shows_saved_games(p, 2); }));
  std::filesystem::remove(data("record0001.txt"));
  ASSERT_TRUE(x.keys({"Down", "Return"}));
  ASSERT_TRUE(wait_for_game(x, "record0001.txt", "14_recovered"));
  EXPECT_EQ(record_of(1), made) << "back first on the list";
  EXPECT_EQ(rank_of(0), 2);
  ASSERT_TRUE(x.keys({"ctrl+q"}));
  EXPECT_EQ(x.wait_exit(program, 30s), 0);
}

}  // namespace
