/*
 * Runs message boxes and yes/no boxes over a spy screen and checks what they do and draw. Each
 * test builds a box, runs it with a parent, sends keys through press or frames through update, and
 * then reads g_top_screen, the box's own state or the drawn cells. The top screen, the fake keys,
 * the game slot and the leave flags are globals shared by the boxes and the tests, so a test that
 * reuses them puts them right between its steps.
 */
#include <gtest/gtest.h>

#include "game/player_files.h"
#include "shell/notice_box.h"
#include "shell/yes_no_box.h"
#include "shell_fixture.h"
#include "support/scratch_dir.h"

using namespace shell_test;

namespace {

// Starts a spy as the bottom screen, so a closed box has somewhere to return to and tests can
// compare g_top_screen with its address.
class BoxTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    below.run(nullptr);
  }
  SpyScreen below;
};

// Counts closings whichever screen reports them, so a test can tell no report from exactly one.
struct CountingListener : Listener {
  void on_screen_closed(Screen*) override { ++told; }
  int told = 0;
};

// Notes each answer before the base class acts on it. An empty list therefore means that neither
// answer was given, which tells a cancel from a No.
class AnswerBox : public YesNoBox {
 public:
  using YesNoBox::YesNoBox;
  void on_yes() override {
    answers.push_back("yes");
    YesNoBox::on_yes();
  }
  void on_no() override {
    answers.push_back("no");
    YesNoBox::on_no();
  }
  std::vector<std::string> answers;
};

TEST_F(BoxTest, a_notice_is_centred_and_closes_on_space_or_esc_only) {
  NoticeBox notice("You have no room left to carry that.");  // 36 characters
  notice.run(&below);
  notice.draw();
  // The frame is the text plus one 16-pixel cell on each side: 38 cells are 608 pixels, and x = 96
  // leaves 96 on the right of an 800-pixel canvas.
  const int x = (48 - 36) * 8;
  EXPECT_EQ(frame_map(x, 276, 38, 3)[0], "0" + std::string(36, '1') + "2");
  EXPECT_EQ(cell_text(x + 16, 292, 36), "You have no room left to carry that.");
  // Enter, Tab, a letter and an arrow must all leave the notice open. The casts give the list a
  // single element type, which the loop needs to deduce it.
  for (int key : {static_cast<int>('a'), 13, 9, static_cast<int>(SDLK_LEFT)}) {
    press(key);
    EXPECT_EQ(g_top_screen, &notice) << key;
  }
  press(' ');
  EXPECT_EQ(g_top_screen, &below);
  // The same object is run again after closing, so closing must leave it usable.
  notice.run(&below);
  press(27);
  EXPECT_EQ(g_top_screen, &below);
}

TEST_F(BoxTest, a_notice_of_41_characters_has_its_frame_at_x_56) {
  NoticeBox notice("12345678901234567890123456789012345678901");
  notice.run(&below);
  notice.draw();
  // An odd length starts on a half cell: (48 - 41) * 8 = 56, and 56 + 43 * 16 + 56 = 800.
  EXPECT_EQ(frame_map(56, 276, 43, 1)[0], "0" + std::string(41, '1') + "2");
  EXPECT_EQ(cell_text(72, 292, 41), "12345678901234567890123456789012345678901");
}

TEST_F(BoxTest, a_chained_notice_hands_over_to_its_follow_up_over_its_own_parent) {
  ChainedNoticeBox morning("Good morning!");
  NoticeBox next("Next");
  CountingListener listener;
  morning.follow_up = &next;
  morning.run(&below);
  morning.listener = &listener;
  press(' ');
  EXPECT_EQ(g_top_screen, &next);
  // The follow-up gets the closed notice's parent, not the notice itself, so closing it later
  // leads back to the screen below. The listener stays attached but is not told while the chain
  // goes on.
  EXPECT_EQ(next.parent, &below);
  EXPECT_EQ(listener.told, 0);
  EXPECT_EQ(morning.listener, &listener);

  // Without a follow-up the same box closes like a plain notice and tells its listener once.
  morning.follow_up = nullptr;
  morning.run(&below);
  morning.listener = &listener;
  press(' ');
  EXPECT_EQ(g_top_screen, &below);
  EXPECT_EQ(listener.told, 1);
}

TEST_F(BoxTest, a_service_notice_draws_on_black_and_its_close_leaves_the_game) {
  ScratchDir dir;
  ServiceScreen service("Can't... stay... awake...");
  service.run(&below);
  service.draw();
  EXPECT_EQ(below.draws, 0) << "the screen below is not drawn";
  EXPECT_EQ(pixel(10, 10), 0u);
  press(' ');
  EXPECT_EQ(g_top_screen, nullptr);
  // Closing ends the game but not the program: g_leave_game is set while g_quit stays 0. The
  // settings file must exist afterwards.
  EXPECT_EQ(g_leave_game, 1u);
  EXPECT_EQ(g_quit, 0u);
  EXPECT_TRUE(scratch::path_exists(SETTINGS_FILE_PATH));
}

TEST_F(BoxTest, yes_no_keys_choose_answer_and_cancel) {
  struct Case {
    // Here 1 opens the box on Yes and 0 on No.
    uint32_t opened_with;
    std::vector<int> keys;
    std::vector<std::string> answers;
    bool still_open;
  };
  // Tab, the arrows and the WASD keys move between two options, so two Tabs from No end on No
  // again. Esc closes with no answer, and unknown keys leave the box open.
  const Case cases[] = {
      {1, {13}, {"yes"}, false},
      {1, {' '}, {"yes"}, false},
      {0, {13}, {"no"}, false},
      {1, {27}, {}, false},
      {1, {9, 13}, {"no"}, false},
      {0, {9, 9, 13}, {"no"}, false},
      {1, {SDLK_RIGHT, 13}, {"no"}, false},
      {1, {SDLK_DOWN, SDLK_UP, ' '}, {"yes"}, false},
      {0, {SDLK_LEFT, 13}, {"yes"}, false},
      {0, {'d', 13}, {"no"}, false},  // WASD right
      {1, {'x', 'q'}, {}, true},
  };
  for (const Case& c : cases) {
    AnswerBox box("Really?");
    box.run_with_choice(&below, c.opened_with);
    for (int key : c.keys) press(key);
    EXPECT_EQ(box.answers, c.answers);
    EXPECT_EQ(g_top_screen == &box, c.still_open);
    // The last case leaves its box open, and the box dies at the end of the pass; without this the
    // global would point at a dead object.
    g_top_screen = &below;
  }
}

TEST_F(BoxTest, a_setting_box_opens_on_the_option_of_its_word) {
  YesNoBox box("Use which layout?");
  // A setting's word counts the other way from run_with_choice: 0 selects Yes and 1 selects No. A
  // plain run goes back to Yes, whatever was selected before.
  box.run_for_setting(&below, 0);
  EXPECT_EQ(box.choice, YesNoBox::YES);
  box.run_for_setting(&below, 1);
  EXPECT_EQ(box.choice, YesNoBox::NO);
  box.run(&below);
  EXPECT_EQ(box.choice, YesNoBox::YES);
}

TEST_F(BoxTest, the_yes_no_body_shows_the_cursor_before_the_choice_and_blinks) {
  YesNoBox box("Save now?");
  box.run(&below);
  box.draw();
  EXPECT_EQ(frame_map(224, 260, 22, 5)[0], "0" + std::string(20, '1') + "2");
  EXPECT_EQ(cell_text(240, 276, 20), "Save now?           ");
  EXPECT_EQ(cell_text(240, 292, 20), std::string(20, ' '));
  // The backtick is the cursor, standing in the cell just before the selected word: column 3 for
  // Yes and 13 for No, counted from 0.
  EXPECT_EQ(cell_text(240, 308, 20), "   `Yes       No    ");
  press(9);
  box.draw();
  EXPECT_EQ(cell_text(240, 308, 20), "    Yes      `No    ");

  // 32 ticks on, the cursor blinks off; a held direction keeps it on.
  for (int i = 0; i < 33; ++i) box.update();
  box.draw();
  EXPECT_EQ(cell_text(240, 308, 20), "    Yes       No    ");
  g_fake_keys[SDLK_RIGHT] = 1;
  box.draw();
  EXPECT_EQ(cell_text(240, 308, 20), "    Yes      `No    ");
  g_fake_keys[SDLK_RIGHT] = 0;
  // Not the top screen: shown.
  SpyScreen over;
  // The direction key has been released and the blink is still in its off phase, so only the
  // covering screen can account for the visible cursor.
  over.run(&box);
  box.draw();
  EXPECT_EQ(cell_text(240, 308, 20), "    Yes      `No    ");
}

TEST_F(BoxTest, a_held_direction_does_not_repeat_in_a_yes_no_box) {
  YesNoBox box("Save now?");
  box.run(&below);
  press(SDLK_RIGHT);
  // The press moved to No; holding Left through 100 updates would bring back Yes if held keys
  // repeated.
  g_fake_keys[SDLK_LEFT] = 1;
  for (int i = 0; i < 100; ++i) box.update();
  EXPECT_EQ(box.choice, YesNoBox::NO);
}

TEST_F(BoxTest, the_wide_box_places_its_options_by_its_width) {
  WideYesNoBox box("Block review of tested kana?");
  box.width = 28;
  box.run(&below);
  box.draw();
  // The frame is 30 cells or 480 pixels wide, which leaves 160 on each side of an 800-pixel
  // canvas.
  const int x = (48 - 28) * 8;  // 160
  EXPECT_EQ(frame_map(x, 260, 30, 5)[0], "0" + std::string(28, '1') + "2");
  EXPECT_EQ(frame_map(x, 260, 30, 5)[4], "5" + std::string(28, '6') + "7");
  EXPECT_EQ(cell_text(x + 16, 276, 28), "Block review of tested kana?");
  //                                    columns 7 (Yes) and 18 (No)
  EXPECT_EQ(cell_text(x + 16, 308, 28), "      `Yes        No        ");
  press(SDLK_DOWN);
  box.draw();
  EXPECT_EQ(cell_text(x + 16, 308, 28), "       Yes       `No        ");
}

TEST_F(BoxTest, the_question_is_copied_and_cut_to_its_buffer) {
  std::string long_question(2000, 'q');
  YesNoBox box(long_question.c_str());
  // The buffer keeps 1023 characters and the closing zero; the rest of the 2000 is dropped.
  EXPECT_EQ(std::string(box.question).size(), 1023u);
  char text[] = "Mutable?";
  YesNoBox copy(text);
  // Changing the caller's text after construction shows that the box holds its own copy.
  text[0] = 'X';
  EXPECT_STREQ(copy.question, "Mutable?");
}

TEST_F(BoxTest, the_quit_box_shows_what_quitting_does) {
  QuitBox box;
  box.run(&below);
  box.draw();
  // Eleven rows of 16 pixels from y = 84 end at 260, where the yes/no frame begins. Between the
  // borders are nine text lines, from y = 100 to 228.
  EXPECT_EQ(frame_map(112, 84, 36, 11)[0], "0" + std::string(34, '1') + "2");
  EXPECT_EQ(frame_map(112, 84, 36, 11)[10], "5" + std::string(34, '6') + "7");
  EXPECT_EQ(cell_text(128, 100, 34), "This won't save your game.        ");
  EXPECT_EQ(cell_text(128, 196, 34), "last time you saved normally.  Use");
  EXPECT_EQ(cell_text(128, 228, 34), "bug.                              ");
  EXPECT_EQ(cell_text(240, 276, 20), "Quit without saving?");
}

TEST_F(BoxTest, yes_in_the_quit_box_removes_only_the_running_games_quick_save) {
  ScratchDir dir;
  scratch::write_file("playerdata/quicksave0003.qv", "state");
  scratch::write_file("playerdata/quicksave0004.qv", "state");
  QuitBox box;

  // No game running: no file is touched and the box only closes.
  g_game_slot = -1;
  // A plain run opens on Yes, so Enter alone confirms.
  box.run(&below);
  press(13);
  EXPECT_EQ(g_top_screen, &below);
  EXPECT_TRUE(scratch::path_exists("playerdata/quicksave0003.qv"));
  EXPECT_TRUE(scratch::path_exists("playerdata/quicksave0004.qv"));

  // A game in slot 3: its quick save goes and the game ends.
  g_game_slot = 3;
  // Slot 3 maps to the file numbered 0003; the file of slot 4 must survive.
  box.run(&below);
  press(13);
  EXPECT_EQ(g_top_screen, nullptr);
  EXPECT_EQ(g_leave_game, 1u);
  EXPECT_FALSE(scratch::path_exists("playerdata/quicksave0003.qv"));
  EXPECT_TRUE(scratch::path_exists("playerdata/quicksave0004.qv"));

  // No: nothing happens to the files.
  g_game_slot = 4;
  // The Yes above left no top screen, so the spy is put back before the box opens again.
  g_top_screen = &below;
  box.run(&below);
  press(9);
  press(13);
  EXPECT_EQ(g_top_screen, &below);
  EXPECT_TRUE(scratch::path_exists("playerdata/quicksave0004.qv"));
  // The slot is a global that outlives this test, so it goes back to the value for no running
  // game.
  g_game_slot = -1;
}

}  // namespace
