/*
 * Drives the global options menu by keys and checks three things: which screen is on top, which
 * settings word changes, and what reaches the settings file. A dialog or slider takes its starting
 * position from its word when it opens, writes the word when confirmed and leaves it alone on Esc.
 * The file is written when the menu closes or when the quit question is opened, so those cases
 * work in a scratch directory. The slider and tuning fixtures build on the same opened menu.
 */
#include <gtest/gtest.h>

#include "game/player_files.h"
#include "shell/options_menu.h"
#include "shell_fixture.h"
#include "support/scratch_dir.h"

using namespace shell_test;

namespace {

class OptionsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    below.run(nullptr);
    // The menu is global and outlives the fixture, so it has to be opened over this test's own
    // lower screen each time.
    g_options_menu.run(&below);
  }
  // Works only while the menu is the top screen, since the Enter goes to whatever is on top.
  void choose(int32_t row) {
    g_options_menu.cursor = row;
    press(13);
  }
  SpyScreen below;
  OptionsMenu& menu = g_options_menu;
};

TEST_F(OptionsTest, every_row_opens_its_screen_over_the_menu) {
  ScratchDir dir;
  // Listed in row order: the index is the menu row that opens the screen.
  const ScreenBase* expected[] = {&menu.quit_box,      &menu.block_kana_box, &menu.focus_cave_box,
                                  &menu.tuning_screen, &menu.typing_rate_box, &menu.general_help,
                                  &menu.battle_help,   &menu.kana_input_box, &menu.left_keys_box,
                                  &menu.right_keys_box, &menu.layout_box,    &menu.apostrophe_box};
  for (int32_t row = 0; row < OptionsMenu::ENTRIES; ++row) {
    menu.run(&below);
    choose(row);
    EXPECT_EQ(g_top_screen, expected[row]) << row;
    press(27);
    EXPECT_EQ(g_top_screen, &menu) << "Esc comes back to the menu from row " << row;
  }
  EXPECT_EQ(menu.quit_box.choice, YesNoBox::YES);
  EXPECT_EQ(menu.tuning_screen.cursor, 0);
}

TEST_F(OptionsTest, the_menu_is_twelve_rows_at_320_32) {
  menu.draw();
  // The 25 cells are the cursor column and the 24 of the menu's width; the texts start one cell
  // further right, at 352.
  EXPECT_EQ(cell_text(336, 48, 25), "`Quit Game" + std::string(15, ' '));
  EXPECT_EQ(cell_text(352, 48 + 16 * 11, 17), "Apostrophe Switch");
  EXPECT_EQ(frame_map(320, 32, 27, 14).back(), "5" + std::string(25, '6') + "7");
}

TEST_F(OptionsTest, each_dialog_stores_its_word_on_enter_and_leaves_it_on_esc) {
  struct Case {
    int32_t row;
    int word;
  };
  // Just the rows that open a two-option dialog. Rows 0 and 3 to 6 open the quit question, the
  // tuning screen, the typing rate slider and two help boxes.
  const Case cases[] = {{1, SETTING_BLOCK_TESTED_KANA}, {2, SETTING_FOCUS_NEXT_CAVE}, {7, SETTING_KANA_INPUT},
                        {8, SETTING_LEFT_KEYS},         {9, SETTING_RIGHT_KEYS},      {10, SETTING_DVORAK},
                        {11, SETTING_ALL_APOSTROPHES}};
  ScratchDir dir;
  for (const Case& c : cases) {
    // A word of 0 opens the dialog on its first option, so a single Right reaches the second.
    g_settings[c.word] = 0;
    choose(c.row);
    press(SDLK_RIGHT);  // the second option
    press(13);
    EXPECT_EQ(g_settings[c.word], 1u) << c.row;
    EXPECT_EQ(g_top_screen, &menu);

    choose(c.row);
    ScreenBase* dialog = g_top_screen;
    // The stored word is the reverse of the choice: the second option is choice 0 and stores 1.
    // The cast is unchecked and holds because each row in the table opens a YesNoBox.
    EXPECT_EQ(static_cast<YesNoBox*>(dialog)->choice, YesNoBox::NO) << "opens on the stored option";
    // Moves off the stored option before Esc; if Esc did store, the word would become 0 and the
    // check would show it.
    press(SDLK_LEFT);
    press(27);
    EXPECT_EQ(g_settings[c.word], 1u) << "Esc stores nothing, row " << c.row;

    choose(c.row);
    press(' ');  // answers the option it opened on
    EXPECT_EQ(g_settings[c.word], 1u);
    choose(c.row);
    // With two options Tab wraps from the second to the first.
    press(9);  // Tab to the first option
    press(13);
    EXPECT_EQ(g_settings[c.word], 0u) << c.row;
  }
}

TEST_F(OptionsTest, each_dialog_opens_on_the_choice_of_its_setting_word) {
  // The first option (choice 1) stands for a word of 0; any other word opens
  // on the second (choice 0).
  const int32_t rows[] = {1, 2, 7, 8, 9, 10, 11};
  const int words[] = {SETTING_BLOCK_TESTED_KANA, SETTING_FOCUS_NEXT_CAVE, SETTING_KANA_INPUT, SETTING_LEFT_KEYS,
                       SETTING_RIGHT_KEYS,        SETTING_DVORAK,          SETTING_ALL_APOSTROPHES};
  struct Case {
    uint32_t word;
    int32_t choice;
  };
  for (int i = 0; i < 7; ++i) {
    // 5 shows that any word other than 0 counts as the second option. The closing 0 shows that the
    // choice is worked out again on each opening and not kept from the one before.
    for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{5, 0}, Case{0, 1}}) {
      g_settings[words[i]] = c.word;
      menu.run(&below);
      choose(rows[i]);
      // Has to stop the test here: if no dialog had opened, the cast below would treat the menu
      // itself as a YesNoBox.
      ASSERT_NE(g_top_screen, &menu) << rows[i];
      EXPECT_EQ(static_cast<YesNoBox*>(g_top_screen)->choice, c.choice) << "row " << rows[i] << ", word " << c.word;
      press(27);
    }
    g_settings[words[i]] = 0;
  }
  // The quit question always opens on Yes, whatever was chosen before.
  menu.quit_box.choice = 0;
  // Choosing row 0 saves the settings file, so it needs a scratch directory.
  ScratchDir dir;
  choose(0);
  EXPECT_EQ(g_top_screen, &menu.quit_box);
  EXPECT_EQ(menu.quit_box.choice, 1);
}

TEST_F(OptionsTest, closing_the_menu_writes_the_settings_file) {
  ScratchDir dir;
  g_settings[SETTING_DVORAK] = 1;
  g_settings[SETTING_TUNING + 3] = 7;
  press(27);
  EXPECT_EQ(g_top_screen, &below);
  const std::string file = scratch::read_file(SETTINGS_FILE_PATH);
  // Asserted before the loop, which indexes the file by byte and must not run past its end.
  ASSERT_EQ(file.size(), 4096u);
  for (int w = 0; w < SETTINGS_WORDS; ++w) {
    uint32_t value = 0;
    // Words are stored with the lowest byte first, so 7 is 07 00 00 00. The cast to uint8_t keeps
    // a byte such as 0x80 from being sign-extended over the higher bits.
    for (int b = 0; b < 4; ++b) value |= static_cast<uint32_t>(static_cast<uint8_t>(file[4 * w + b])) << (8 * b);
    ASSERT_EQ(value, g_settings[w]) << w;
  }
  // What was saved comes back on the next start.
  g_settings[SETTING_DVORAK] = 0;
  // The Dvorak word was just set to 0 in memory, so the 1 found after loading can only come from
  // the file.
  load_settings();
  EXPECT_EQ(g_settings[SETTING_DVORAK], 1u);
  EXPECT_EQ(g_settings[SETTING_TUNING + 3], 7u);
}

TEST_F(OptionsTest, quit_game_saves_the_settings_before_asking) {
  ScratchDir dir;
  choose(0);
  // The question is still unanswered at this point, so the file does not depend on the answer.
  EXPECT_TRUE(scratch::path_exists(SETTINGS_FILE_PATH));
  EXPECT_EQ(g_top_screen, &menu.quit_box);
}

TEST_F(OptionsTest, the_dialogs_draw_their_choice_rows_with_the_mark) {
  struct Case {
    int32_t row;
    int word;
    int32_t x, y, cols;
    int32_t choice_line;
    std::string first, second;
  };
  const Case cases[] = {
      {10, SETTING_DVORAK, 224, 260, 20, 2, " `Default   Dvorak  ", "  Default  `Dvorak  "},
      {8, SETTING_LEFT_KEYS, 128, 260, 32, 2, " `WASD   ESDF  " + std::string(17, ' '),
       "  WASD  `ESDF  " + std::string(17, ' ')},
      {9, SETTING_RIGHT_KEYS, 128, 260, 32, 2, " `IJKL   HJKL  " + std::string(17, ' '),
       "  IJKL  `HJKL  " + std::string(17, ' ')},
      {7, SETTING_KANA_INPUT, 160, 260, 28, 2, " `Romaji   Kana Touchtype  " + std::string(1, ' '),
       "  Romaji  `Kana Touchtype  " + std::string(1, ' ')},
      {11, SETTING_ALL_APOSTROPHES, 64, 260, 40, 5, " `Default (ignore)   All Apostrophes  " + std::string(2, ' '),
       "  Default (ignore)  `All Apostrophes  " + std::string(2, ' ')},
  };
  for (const Case& c : cases) {
    for (uint32_t value : {0u, 1u}) {
      g_settings[c.word] = value;
      choose(c.row);
      // Clears the previous dialog, which may have covered a larger area.
      SDL_FillRect(canvas_, nullptr, 0x123456);
      g_top_screen->draw();
      EXPECT_EQ(cell_text(c.x + 16, c.y + 16 + 16 * c.choice_line, c.cols), value == 0 ? c.first : c.second)
          << c.row;
      EXPECT_EQ(frame_map(c.x, c.y, c.cols + 2, 1)[0], "0" + std::string(c.cols, '1') + "2") << c.row;
      press(27);
    }
  }
  g_settings[SETTING_ALL_APOSTROPHES] = 0;
  choose(11);
  g_top_screen->draw();
  EXPECT_EQ(cell_text(80, 276, 40), "On some non-US keyboards, the apostrophe");
  EXPECT_EQ(cell_text(80, 324, 40), "Treat other punctuation as apostrophes? ");
}

TEST_F(OptionsTest, the_wide_training_questions_store_yes_as_0) {
  // 1 opens the dialog on No; Up then moves to Yes, the first option, which stores 0.
  g_settings[SETTING_BLOCK_TESTED_KANA] = 1;
  choose(1);
  g_top_screen->draw();
  EXPECT_EQ(cell_text(176, 308, 28), "       Yes       `No        ");
  press(SDLK_UP);
  press(13);
  EXPECT_EQ(g_settings[SETTING_BLOCK_TESTED_KANA], 0u);
}

// ---- Sliders ------------------------------------------------------------------

class ScaleTest : public OptionsTest {
 protected:
  ScaleBox& box = g_options_menu.typing_rate_box;
  std::string scale_row() {
    // Draws first, so the cells read back show the current position and blink state.
    box.draw();
    return cell_text(128, 528, 38);
  }
};

TEST_F(ScaleTest, the_slider_opens_on_its_value_and_marks_it) {
  g_settings[SETTING_TYPING_RATE] = 6;
  choose(4);
  // Positions count from 0 and values from 1, so the value 6 is position 5.
  EXPECT_EQ(box.position, 5);
  EXPECT_EQ(scale_row(), "    1  2  3  4  5 `6  7  8  9  10" + std::string(5, ' '));
  EXPECT_EQ(cell_text(128, 496, 23), " Slower<- Type ->Faster");
}

TEST_F(ScaleTest, keys_move_store_and_cancel) {
  struct Case {
    uint32_t value;
    std::vector<int> keys;
    uint32_t stored;
  };
  // Tab wraps at the high end, while the arrow keys stop at both ends. Down lowers the value here,
  // unlike in a menu, where it raises the cursor's row.
  const Case cases[] = {
      {10, {9, 13}, 1},                // Tab wraps from 10 to 1
      {1, {SDLK_LEFT, 13}, 1},         // the low end holds
      {1, {SDLK_DOWN, ' '}, 1},
      {10, {SDLK_RIGHT, 13}, 10},      // the high end holds
      {5, {SDLK_UP, SDLK_UP, 13}, 7},  // up raises
      {5, {SDLK_DOWN, 13}, 4},
      {5, {SDLK_RIGHT, 27}, 5},        // Esc stores nothing
  };
  for (const Case& c : cases) {
    g_settings[SETTING_TYPING_RATE] = c.value;
    choose(4);
    for (int key : c.keys) press(key);
    EXPECT_EQ(g_settings[SETTING_TYPING_RATE], c.stored) << c.value;
    EXPECT_EQ(g_top_screen, &menu);
  }
}

TEST_F(ScaleTest, a_value_outside_1_to_10_opens_at_the_nearer_end) {
  // 0xFFFFFFFF must open at the high end; compared as a signed number it would be -1 and land at
  // the low one.
  for (uint32_t value : {0u, 11u, 0xFFFFFFFFu}) {
    g_settings[SETTING_TYPING_RATE] = value;
    choose(4);
    EXPECT_EQ(box.position, value == 0 ? 0 : 9) << value;
    EXPECT_EQ(scale_row().size(), 38u);
    press(27);
  }
}

TEST_F(ScaleTest, the_mark_blinks_while_the_slider_is_on_top) {
  g_settings[SETTING_TYPING_RATE] = 1;
  choose(4);
  // The mark goes off on tick 33. The held Left brings it back at the next draw, with no update
  // and without moving the slider.
  for (int i = 0; i < 33; ++i) box.update();
  EXPECT_EQ(scale_row().substr(0, 6), "    1 ");
  g_fake_keys[SDLK_LEFT] = 1;
  EXPECT_EQ(scale_row().substr(0, 6), "   `1 ");
}

// ---- Tuning --------------------------------------------------------------------

class TuningTest : public OptionsTest {
 protected:
  TuningScreen& tuning = g_options_menu.tuning_screen;
};

TEST_F(TuningTest, the_sliders_edit_words_10_to_17_from_their_defaults) {
  reset_settings();
  clamp_trainer_settings();
  // These are all above 1, so one Left lowers each by exactly one and does not meet the low end.
  const uint32_t defaults[8] = {9, 6, 4, 10, 6, 4, 10, 6};
  choose(3);
  for (int32_t row = 0; row < TuningScreen::VALUES; ++row) {
    tuning.cursor = row;
    press(13);
    ASSERT_EQ(g_top_screen, &tuning.sliders[row]);
    EXPECT_EQ(tuning.sliders[row].position + 1, static_cast<int32_t>(defaults[row])) << row;
    press(SDLK_LEFT);
    press(13);
    EXPECT_EQ(g_settings[SETTING_TUNING + row], defaults[row] - 1) << row;
    EXPECT_EQ(g_top_screen, &tuning);
  }
  tuning.cursor = 8;  // "Close Menu"
  press(13);
  EXPECT_EQ(g_top_screen, &menu);
  // Word 18 follows the eight edited ones: a ninth slider, or a row counted one too far, would
  // change it.
  EXPECT_EQ(g_settings[SETTING_TUNING + 8], tuning_default(8)) << "no row edits word 18";
}

TEST_F(TuningTest, the_help_window_follows_the_cursor_and_is_gone_on_close_menu) {
  choose(3);
  for (int32_t row : {0, 4, 7, 8}) {
    tuning.cursor = row;
    // Without the refill, the help window of the row before would still be found when row 8 draws
    // none.
    SDL_FillRect(canvas_, nullptr, 0x123456);
    tuning.draw();
    const bool shown = frame_map(432, 80, 1, 1)[0] == "0";
    EXPECT_EQ(shown, row < 8) << row;
  }
  // Checked before the lines are counted, because a help window that was not filled would have
  // none of these texts.
  ASSERT_TRUE(tuning.help_filled);
  // Five texts with an empty line between each two, all on one page.
  const TuningHelpWindow& help = tuning.help[7];
  int empty = 0;
  // Adds 1 for each line that starts with its terminating zero. Five texts have four gaps between
  // them, so padding at the end would raise the count.
  for (uint32_t i = 0; i < help.line_count(); ++i) empty += help.line(i)[0] == '\0';
  EXPECT_EQ(empty, 4);
  EXPECT_EQ(help.page_line_count(), static_cast<int32_t>(help.line_count()));
  EXPECT_TRUE(help.is_last_page());
  // The menu of nine rows, 23 tiles wide, touches the help window.
  EXPECT_EQ(frame_map(64, 80, 23, 11).back(), "5" + std::string(21, '6') + "7");
}

}  // namespace
