/*
 * Checks talk screens, which type out their lines page by page. prepare() calls fill_lines() to
 * fill the pages, and run() then opens the screen at the first page. A Space during the typing
 * shows the rest of the page; the next one turns to the following page or, on the last, closes the
 * screen. The tests read text and page marker back from canvas cells, so they draw before they
 * look.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "shell/talk_screen.h"
#include "shell_fixture.h"

using namespace shell_test;

namespace {

// Counts its fills, so a test can tell that reopening uses the rows already there.
class FarmerTalk : public TalkScreen {
 public:
  void fill_lines() override {
    ++fills;
    add_line(add_line(add_line(page_one, "The slimes ate my turnips."), "All of them."), "Every single one.");
  }
  int fills = 0;
};

class ElderTalk : public TwoPageTalkScreen {
 public:
  void fill_lines() override {
    add_line(page_one, "Long ago, the island had");
    add_line(page_one, "no slimes at all.");
    add_line(page_two, "Then the ships came.");
  }
};

class TalkTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    below.run(nullptr);
  }
  // Draws first so that the cell shows the present state. The marker sits in column 14 of the
  // text, at x 168 + 224 = 392.
  bool marker_shown(TalkScreen& talk) {
    talk.draw();
    return cell_text(168 + 14 * 16, 552, 1) == "^";
  }
  SpyScreen below;
};

// A copied or moved talk would keep row pointers into the old object, so both are ruled out at
// compile time.
static_assert(!std::is_copy_constructible_v<FarmerTalk> && !std::is_move_constructible_v<FarmerTalk>,
              "the rows point into the object");

TEST_F(TalkTest, a_one_page_talk_closes_on_the_space_after_the_typing_and_shows_no_marker) {
  FarmerTalk talk;
  talk.prepare();
  talk.run(&below);
  talk.draw();
  press(' ');
  EXPECT_EQ(g_top_screen, &talk);
  EXPECT_FALSE(marker_shown(talk));
  talk.draw();
  EXPECT_EQ(cell_text(168, 472, 29), "The slimes ate my turnips.   ");
  EXPECT_EQ(cell_text(168, 504, 17), "Every single one.");
  press(' ');
  EXPECT_EQ(g_top_screen, &below);

  // The marker on the last page is hidden by default; with the field at 0 even a single page shows
  // it once its text is complete.
  talk.hide_last_marker = 0;
  talk.run(&below);
  press(' ');
  EXPECT_TRUE(marker_shown(talk));
}

TEST_F(TalkTest, a_two_page_talk_marks_the_first_page_turns_and_closes) {
  ElderTalk talk;
  talk.prepare();
  talk.run(&below);
  press(' ');
  EXPECT_TRUE(marker_shown(talk));
  press(' ');
  EXPECT_EQ(talk.page, 1u);
  // Page two types from the start, so it needs a Space of its own to finish before another can
  // close the screen.
  press(' ');
  talk.draw();
  EXPECT_EQ(cell_text(168, 472, 20), "Then the ships came.");
  EXPECT_FALSE(marker_shown(talk));
  press(' ');
  EXPECT_EQ(g_top_screen, &below);
}

TEST_F(TalkTest, reopening_shows_the_same_text_from_the_first_page_without_refilling) {
  FarmerTalk talk;
  talk.prepare();
  for (int opening = 0; opening < 2; ++opening) {
    talk.run(&below);
    EXPECT_EQ(talk.page, 0u);
    EXPECT_EQ(talk.line_index, 0);
    // The first Space completes the typing and the second closes, so the next opening has to set
    // page and line back itself.
    press(' ');
    press(' ');
  }
  EXPECT_EQ(talk.fills, 1);
  EXPECT_EQ(talk.page_one.row_count, 3);
}

TEST_F(TalkTest, rows_hold_29_bytes_whole_characters_and_five_lines) {
  TalkPage page;
  TalkScreen::add_line(page, "abcdefghijklmnopqrstuvwxyz0123456789");
  // Of the 36 bytes given, the 26 letters and three digits fit.
  EXPECT_STREQ(page.rows[0], "abcdefghijklmnopqrstuvwxyz012");
  std::string japanese = "a";
  for (int i = 0; i < 15; ++i) japanese += FIXTURE_GLYPH;
  TalkScreen::add_line(page, japanese.c_str());
  // The string has 1 + 15 * 2 = 31 bytes; a row of 29 takes the "a" and 14 two-byte characters.
  EXPECT_EQ(std::string(page.rows[1]), "a" + japanese.substr(1, 28)) << "14 characters, not half of the 15th";
  // Two rows are in use, so three of these five fit and the last two are dropped.
  for (int i = 0; i < 5; ++i) TalkScreen::add_line(page, "more");
  EXPECT_EQ(page.row_count, 5);
  EXPECT_STREQ(page.rows[4], "more");
}

TEST_F(TalkTest, a_talk_screen_that_was_never_prepared_is_one_empty_page) {
  FarmerTalk talk;
  // Without prepare() the lines are never filled in. Nothing is left to type, so a single Space
  // closes the screen.
  talk.run(&below);
  talk.draw();
  EXPECT_TRUE(talk.all_shown());
  press(' ');
  EXPECT_EQ(g_top_screen, &below);
}

}  // namespace
