/*
 * Follows the program's start from the command line, through the check that player files can be
 * written, to the splash and the main loop that opens titles. Tests that run frames script their
 * keys beforehand with at(): the fake clock moves on at each wait, and an event is delivered once
 * its time is reached. The root screen lies at the bottom of the stack throughout, and its loading
 * field picks the splash text. Scratch directories decide whether the write probe succeeds.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "game/player_files.h"
#include "shell/start_up.h"
#include "shell/menu_screen.h"
#include "shell_fixture.h"
#include "support/scratch_dir.h"

using namespace shell_test;

namespace {

TEST(CommandLine, only_one_exact_option_counts) {
  struct Case {
    std::vector<const char*> args;
    uint32_t full_screen;
    uint32_t triple_buffer;
  };
  // An option counts only when it is the sole argument after the program name, matched in full and
  // by case. The triple buffer option turns on full screen as well, while giving both options
  // turns on neither.
  const Case cases[] = {
      {{"quelmoor"}, 0, 0},
      {{"quelmoor", "-fullscreen"}, 1, 0},
      {{"quelmoor", "-triplebuffer"}, 1, 1},
      {{"quelmoor", "-FULLSCREEN"}, 0, 0},
      {{"quelmoor", "-fullscreenx"}, 0, 0},
      {{"quelmoor", "-full"}, 0, 0},
      {{"quelmoor", "-fullscreen", "-triplebuffer"}, 0, 0},
  };
  for (const Case& c : cases) {
    // Cleared before each case, or a case that expects zeros could see the values set by the one
    // before.
    g_full_screen_option = g_triple_buffer_option = 0;
    read_command_line(static_cast<int>(c.args.size()), c.args.data());
    EXPECT_EQ(g_full_screen_option, c.full_screen) << c.args.size() << " " << c.args.back();
    EXPECT_EQ(g_triple_buffer_option, c.triple_buffer) << c.args.back();
  }
  g_full_screen_option = g_triple_buffer_option = 0;
}

TEST(WriteProbe, the_probe_needs_a_writable_playerdata_and_never_touches_the_settings) {
  {
    ScratchDir dir;
    scratch::write_file(SETTINGS_FILE_PATH, "old settings");
    EXPECT_TRUE(player_files_writable());
    EXPECT_EQ(scratch::read_file(SETTINGS_FILE_PATH), "old settings");
    size_t files = 0;
    // The settings file written above is the one entry that may remain, so a probe file left
    // behind would make the count 2.
    for (const auto& entry : std::filesystem::directory_iterator("playerdata")) (void)entry, ++files;
    EXPECT_EQ(files, 1u) << "the scratch file is gone again";
  }
  {
    ScratchDir dir(false);
    EXPECT_FALSE(player_files_writable());
  }
  {
    ScratchDir dir(false);
    // The name exists but is no directory, so a probe that only looked for the name would wrongly
    // succeed.
    scratch::write_file("playerdata", "a plain file");
    EXPECT_FALSE(player_files_writable());
  }
}

class StartUpTest : public ScreenTest {
 protected:
  void SetUp() override {
    // The base comes first because it sets the top screen to null; the root must be put on top
    // after that. TearDown goes the other way round.
    ScreenTest::SetUp();
    // Every printable character of the outlined font draws a solid 16x16
    // block where its glyph goes.
    for (int c = 33; c < 127; ++c)
      for (int r = 8; r < 24; ++r) g_font_set.outlined[c][r] = 0x00FFFF00;
    root = std::make_unique<RootScreen>();
    g_root_screen = root.get();
    g_top_screen = root.get();
  }
  void TearDown() override {
    // The global pointer is cleared before the root is destroyed, so it never points at a dead
    // screen. The outlined glyphs are global too and are zeroed for the tests that follow.
    g_root_screen = nullptr;
    root.reset();
    std::memset(g_font_set.outlined, 0, sizeof g_font_set.outlined);
    g_font_set.work.free();
    ScreenTest::TearDown();
  }
  // Times count from the clock at the moment of the call. Only the front of the timeline is looked
  // at, so events must be added in order of time.
  void at(uint32_t ms, const SDL_Event& e) { fake_.timeline.push_back({fake_.now + ms, e}); }
  bool white(int x, int y) const { return pixel(x, y) == 0xFFFFFF; }

  std::unique_ptr<RootScreen> root;
};

TEST_F(StartUpTest, the_splash_centres_its_lines) {
  struct Case {
    uint32_t loading;
    int left;
    int right;
  };
  // With 16-pixel characters, 11 of them take 176 pixels and start at (800 - 176) / 2 = 312; the 6
  // of "Ready!" take 96 and start at 352. The pixels just outside must stay clear.
  for (const Case& c : {Case{1, 312, 487}, Case{0, 352, 447}}) {
    // Wipes the wider line of the first case, which would otherwise show beside the shorter one.
    SDL_FillRect(canvas_, nullptr, 0x123456);
    root->loading = c.loading;
    root->draw();
    EXPECT_FALSE(white(c.left - 1, 472)) << c.loading;
    EXPECT_TRUE(white(c.left, 472)) << c.loading;
    EXPECT_TRUE(white(c.right, 472)) << c.loading;
    EXPECT_FALSE(white(c.right + 1, 472)) << c.loading;
  }
  // "Version: 0.1": 12 characters from x 304; the blank after the colon is
  // left clear.
  EXPECT_TRUE(white(304, 504));
  // "Version:" fills 8 cells, so the blank begins at 304 + 128 = 432 and its middle is 440. All 12
  // cells end at 304 + 192 - 1 = 495.
  EXPECT_FALSE(white(304 + 16 * 8 + 8, 504));
  EXPECT_TRUE(white(495, 504));
  EXPECT_FALSE(white(496, 504));
}

TEST_F(StartUpTest, without_writable_player_files_the_error_stays_until_the_program_ends) {
  ScratchDir dir(false);
  at(200, key_down(' '));
  at(201, key_up(' '));
  EXPECT_EQ(check_writable(), 0);
  EXPECT_EQ(g_quit, 1u);
  EXPECT_EQ(root->loading, 1u) << "the splash never says Ready!";
  ASSERT_FALSE(fake_.tops_seen.empty());
  // The error box is already on top at the first wait, before any key arrives.
  EXPECT_NE(fake_.tops_seen.front(), root.get());
  // The error box was the last thing drawn.
  EXPECT_EQ(frame_map(64, 260, 42, 5)[0], "0" + std::string(40, '1') + "2");
  // The text starts one cell inside the frame at 64, 260. Its rows are 40 cells wide and padded
  // with blanks, which with the two sides gives the frame's 42.
  EXPECT_EQ(cell_text(80, 276, 40), "Error:  Can't write files.              ");
  EXPECT_EQ(cell_text(80, 292, 40), "This game probably needs to be unpacked ");
  EXPECT_EQ(cell_text(80, 308, 40), "to the hard drive.                      ");
  EXPECT_FALSE(scratch::path_exists(SETTINGS_FILE_PATH));
}

TEST_F(StartUpTest, the_error_screen_ends_when_the_window_is_closed) {
  ScratchDir dir(false);
  SDL_Event close_button{};
  close_button.type = SDL_QUIT;
  // No key is scripted, so the close event alone has to end the wait.
  at(100, close_button);
  EXPECT_EQ(check_writable(), 0);
  EXPECT_EQ(g_quit, 1u);
}

// A start menu of one entry, "Exit", standing for the game's title.
class ExitMenu : public MenuScreen {
 public:
  ExitMenu() {
    texts = entries_;
    count = rows = 1;
    width = 8;
  }
  // close() makes the root the top again, so the top is cleared after it to leave no screen at
  // all.
  void select(int32_t) override {
    g_quit = 1;
    close();
    g_top_screen = nullptr;
  }

 private:
  const char* entries_[1] = {"Exit"};
};

int g_titles_opened = 0;

// The menu is already running over the root when it is returned, and the caller owns it and must
// keep it alive while it is on the stack.
std::unique_ptr<ScreenBase> open_exit_menu(ScreenBase* root) {
  ++g_titles_opened;
  auto menu = std::make_unique<ExitMenu>();
  menu->run(root);
  return menu;
}

TEST_F(StartUpTest, the_main_loop_shows_a_fresh_title_after_each_pass_until_exit) {
  ScratchDir dir;
  g_titles_opened = 0;
  g_open_title_screen = open_exit_menu;
  // A leftover value from an earlier game, which the pass has to clear.
  g_leave_game = 1;
  at(100, key_down(27));  // closes the title: the pass ends
  at(101, key_up(27));
  at(300, key_down(13));  // "Exit"
  main_loop();
  g_open_title_screen = nullptr;
  EXPECT_EQ(g_quit, 1u);
  EXPECT_EQ(g_leave_game, 0u) << "each pass starts with no game to leave";
  EXPECT_EQ(root->loading, 0u) << "the splash says Ready! once the loop runs";
  EXPECT_EQ(g_top_screen, nullptr);
  EXPECT_FALSE(scratch::path_exists(SETTINGS_FILE_PATH)) << "the probe leaves no file";
  EXPECT_EQ(g_titles_opened, 2) << "a title for the first pass and a new one after the Esc";

  // A title was on top before the Esc and, a new one, after it.
  int titles_before = 0, titles_after = 0;
  // The clock starts at 1000 and moves 1 ms per wait, and each wait notes the top before it
  // delivers events. The Esc at 1100 comes with wait 99, so the first 100 entries all precede it.
  for (size_t i = 0; i < fake_.top_classes_seen.size(); ++i) {
    if (fake_.top_classes_seen[i] != &typeid(ExitMenu)) continue;
    (i < 100 ? titles_before : titles_after) += 1;
  }
  EXPECT_GT(titles_before, 0);
  EXPECT_GT(titles_after, 0);
}

TEST_F(StartUpTest, without_a_title_to_show_the_main_loop_ends) {
  ScratchDir dir;
  // With no opener the loop returns before its first frame and leaves the root on top.
  g_open_title_screen = nullptr;
  main_loop();
  EXPECT_EQ(g_top_screen, root.get());
  EXPECT_TRUE(fake_.tops_seen.empty()) << "no frame was run";
}

}  // namespace
