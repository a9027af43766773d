/*
 * Follows text through a message box: add() wraps it into lines, the lines are grouped into pages,
 * update() types a page out tick by tick, and draw() shows what has been typed so far. Helpers
 * return the wrapped lines or the pages of a box as strings for comparison. A second fixture opens
 * a box of two pages over a plain screen to check typing, keys and the marker, and the last cases
 * apply the same checks to the help boxes.
 */
#include <gtest/gtest.h>

#include "shell/help_screens.h"
#include "shell/paged_message_box.h"
#include "shell_fixture.h"

using namespace shell_test;

namespace {

class TextBox : public PagedMessageBox {
 public:
  int32_t cols() const override { return columns; }
  bool uses_proportional_font() const override { return proportional; }
  int32_t columns = 29;
  bool proportional = false;
};

// Copies each line into a string, so the result outlives the box; wrap() relies on this, as its
// box is gone when it returns.
std::vector<std::string> lines_of(const PagedMessageBox& box) {
  std::vector<std::string> out;
  for (uint32_t i = 0; i < box.line_count(); ++i) out.emplace_back(box.line(i));
  return out;
}

std::vector<std::string> wrap(const char* text, int32_t columns, bool proportional = false) {
  TextBox box;
  // Width and font have to be set before add(), because the text is wrapped there and then.
  box.columns = columns;
  box.proportional = proportional;
  box.add(text);
  return lines_of(box);
}

// The screen pages of a box: each page's lines as the box shows them.
std::vector<std::vector<std::string>> pages_of(PagedMessageBox& box) {
  std::vector<std::vector<std::string>> pages;
  // A box may have been paged already, so the walk starts by going back to the first page. It
  // leaves the box on its last one.
  box.first_page();
  for (;;) {
    std::vector<std::string> page;
    const char* const* lines = box.page_lines();
    for (int32_t i = 0; i < box.page_line_count(); ++i) page.emplace_back(lines[i]);
    pages.push_back(page);
    // Tested after the page is collected, so a box with a single page still yields that page, and
    // the last page is not turned.
    if (box.is_last_page()) break;
    box.next_page();
  }
  return pages;
}

using MessageBoxTest = ScreenTest;

// ---- Word wrap --------------------------------------------------------------------

TEST_F(MessageBoxTest, the_wrap_breaks_before_blanks_and_no_line_starts_with_one) {
  struct Case {
    const char* text;
    int32_t columns;
    std::vector<std::string> lines;
  };
  // An empty text still gives one line. Blanks at a break are dropped, even two of them, while a
  // hyphen stays at the end of its line. In the last case "ab " takes 3 of 29 columns, which
  // leaves 26 for the first piece of the long word.
  const Case cases[] = {
      {"", 29, {""}},
      {"Short.", 29, {"Short."}},
      {"The innkeeper says the slimes have come down from the hills again this year.",
       29,
       {"The innkeeper says the slimes", "have come down from the hills", "again this year."}},
      {"aaaa bbbb  cccc", 9, {"aaaa bbbb", "cccc"}},
      {"aaaa bbbb cccc", 4, {"aaaa", "bbbb", "cccc"}},
      {"well-known words", 8, {"well-", "known", "words"}},
      {"abcdefghijklmnopqrstuvwxyz0123456789ABCD", 29,
       {"abcdefghijklmnopqrstuvwxyz012", "3456789ABCD"}},  // a 40-character word
      {"ab abcdefghijklmnopqrstuvwxyz0123456789ABCD", 29,
       {"ab abcdefghijklmnopqrstuvwxyz", "0123456789ABCD"}},  // its first piece fills the rest of the line
  };
  for (const Case& c : cases) EXPECT_EQ(wrap(c.text, c.columns), c.lines) << c.text;
}

TEST_F(MessageBoxTest, a_japanese_sentence_without_blanks_is_cut_at_the_width) {
  std::string text;
  // Columns count characters, not bytes: 7 two-byte glyphs at 3 columns make lines of 3, 3 and 1.
  for (int i = 0; i < 7; ++i) text += FIXTURE_GLYPH;
  const auto lines = wrap(text.c_str(), 3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string(FIXTURE_GLYPH) + FIXTURE_GLYPH + FIXTURE_GLYPH);
  EXPECT_EQ(lines[2], std::string(FIXTURE_GLYPH));
}

// With the proportional font a line of 1 column is 16 pixels and the widest
// single glyph 8, so a 16-pixel two-byte character may meet a remainder
// that is wide enough to try but too narrow to take it.
TEST_F(MessageBoxTest, the_wrap_always_makes_progress) {
  // By the fixture's widths, c % 5 + 4, "ab" takes 6 + 7 = 13 of 16 pixels. No glyph fits in the
  // remaining 3, so each of the four gets its own line; a wrap that kept cutting empty pieces
  // there would not end.
  std::string text = "ab";
  for (int i = 0; i < 4; ++i) text += FIXTURE_GLYPH;
  const auto lines = wrap(text.c_str(), 1, true);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "ab");
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i], FIXTURE_GLYPH);
}

TEST_F(MessageBoxTest, proportional_lines_fill_by_glyph_width) {
  // Widths: c % 5 + 4, so 'a' (97) is 6, ' ' (32) 6, 'e' (101) 5.
  const auto lines = wrap("aaaaa eeeee", 3, true);  // 48 pixels
  // On one line the words would need 30 + 6 + 25 = 61 pixels. "aa ee" needs 12 + 6 + 10 = 28 and
  // stays whole, though it has more than 3 characters.
  EXPECT_EQ(lines, (std::vector<std::string>{"aaaaa", "eeeee"}));
  const auto together = wrap("aa ee", 3, true);
  EXPECT_EQ(together, (std::vector<std::string>{"aa ee"}));
}

TEST_F(MessageBoxTest, page_breaks_pad_to_the_page_and_the_line_array_doubles) {
  TextBox box;  // 5 lines a page
  for (int i = 0; i < 7; ++i) box.add("line");
  // A null text is a page break: 7 lines are padded with 3 more to fill two pages of 5.
  box.add(nullptr);
  EXPECT_EQ(box.line_count(), 10u);
  box.add(nullptr);
  EXPECT_EQ(box.line_count(), 10u) << "a full page needs no padding";
  EXPECT_EQ(box.capacity(), 16u);
  // 10 + 7 = 17 lines no longer fit in 16, so the array doubles once. Clearing drops the lines but
  // keeps the room.
  for (int i = 0; i < 7; ++i) box.add("more");
  EXPECT_EQ(box.line_count(), 17u);
  EXPECT_EQ(box.capacity(), 32u);
  box.clear();
  EXPECT_EQ(box.line_count(), 0u);
  EXPECT_EQ(box.capacity(), 32u);
}

// ---- Typing, keys, marker ----------------------------------------------------------

class TypedBoxTest : public MessageBoxTest {
 protected:
  void SetUp() override {
    MessageBoxTest::SetUp();
    below.run(nullptr);
    // Seven lines at five a page give a full first page and a second one of two lines.
    for (int i = 0; i < 7; ++i) box.add("0123456789");
    box.run(&below);
  }
  SpyScreen below;
  TextBox box;
};

TEST_F(TypedBoxTest, a_page_of_five_lines_of_ten_characters_is_shown_after_55_ticks) {
  // Each line costs one tick per character and one more for its end: 5 * (10 + 1) = 55.
  for (int i = 0; i < 54; ++i) box.update();
  EXPECT_FALSE(box.all_shown());
  box.update();
  EXPECT_TRUE(box.all_shown());
}

TEST_F(TypedBoxTest, the_typing_shows_a_growing_part_of_the_line) {
  for (int i = 0; i < 3; ++i) box.update();
  box.draw();
  EXPECT_EQ(cell_text(168, 472, 29), "012" + std::string(26, ' '));
  // 15 ticks in total: 10 for the first line, 1 for its end and 4 for the start of the second.
  for (int i = 0; i < 12; ++i) box.update();
  box.draw();
  EXPECT_EQ(cell_text(168, 472, 12), "0123456789  ");
  EXPECT_EQ(cell_text(168, 488, 12), "0123        ");
}

TEST_F(TypedBoxTest, two_byte_characters_type_as_one) {
  TextBox japanese;
  japanese.add((std::string(FIXTURE_GLYPH) + FIXTURE_GLYPH + "x").c_str());
  japanese.run(&below);
  // One tick must reveal both bytes of a glyph, as half of one could not be drawn. Three
  // characters and the line end then make 4 ticks.
  japanese.update();
  japanese.draw();
  EXPECT_EQ(cell_text(168, 472, 3), "#  ");
  for (int i = 0; i < 3; ++i) japanese.update();
  EXPECT_TRUE(japanese.all_shown());
}

TEST_F(TypedBoxTest, space_shows_the_page_then_turns_it_then_closes_and_esc_does_nothing) {
  // Neither Esc nor Enter may even reveal the page: if one did, the first space below would
  // already turn it.
  press(27);
  press(13);
  EXPECT_EQ(g_top_screen, &box);
  press(' ');
  EXPECT_TRUE(box.all_shown());
  EXPECT_EQ(box.page, 0u);
  press(' ');
  EXPECT_EQ(box.page, 1u);
  EXPECT_FALSE(box.all_shown());
  EXPECT_EQ(box.page_line_count(), 2);
  press(' ');
  press(' ');
  EXPECT_EQ(g_top_screen, &below);
}

TEST_F(TypedBoxTest, the_marker_shows_more_pages_blinks_and_is_gone_on_the_last_page) {
  box.draw();
  // The marker has its own row under the five lines of text: 472 + 5 * 16 = 552. Column 14 is the
  // middle of 29.
  EXPECT_EQ(cell_text(168, 552, 29), std::string(29, ' ')) << "not while typing";
  press(' ');
  box.draw();
  EXPECT_EQ(cell_text(168, 552, 29), std::string(14, ' ') + "^" + std::string(14, ' '));
  for (int i = 0; i < 33; ++i) box.update();
  box.draw();
  EXPECT_EQ(cell_text(168 + 14 * 16, 552, 1), " ") << "blinked off";
  g_fake_keys[SDLK_DOWN] = 1;
  box.draw();
  EXPECT_EQ(cell_text(168 + 14 * 16, 552, 1), "^") << "a held direction shows it";
  g_fake_keys[SDLK_DOWN] = 0;
  // The first space turns to the last page, the second reveals it, so the marker is missing there
  // although typing is over.
  press(' ');
  press(' ');
  box.draw();
  EXPECT_EQ(cell_text(168, 552, 29), std::string(29, ' '));
}

TEST_F(TypedBoxTest, the_box_sits_at_the_bottom_in_a_31_by_8_frame) {
  box.draw();
  const auto map = frame_map(152, 456, 31, 8);
  EXPECT_EQ(map.front(), "0" + std::string(29, '1') + "2");
  EXPECT_EQ(map.back(), "5" + std::string(29, '6') + "7");
  EXPECT_EQ(below.draws, 1);
}

TEST_F(TypedBoxTest, a_line_of_30_characters_is_cut_at_29_in_the_drawing) {
  const std::string long_line = "abcdefghijklmnopqrstuvwxyz0123";
  std::unique_ptr<char[]> line(new char[long_line.size() + 1]);
  std::copy(long_line.c_str(), long_line.c_str() + long_line.size() + 1, line.get());
  TextBox narrow;
  // append_line() takes ownership of the array and skips the wrap, so a line wider than the box
  // can get in.
  narrow.append_line(std::move(line));
  narrow.run(&below);
  narrow.reveal_all();
  narrow.draw();
  EXPECT_EQ(cell_text(168, 472, 29), "abcdefghijklmnopqrstuvwxyz012");
  // Column 30 of the first text row is the right border; it must not be overwritten by the
  // thirtieth character.
  EXPECT_EQ(frame_map(152, 456, 31, 8)[1][30], '4');
}

// ---- Help boxes -----------------------------------------------------------------------

TEST_F(MessageBoxTest, the_help_boxes_wrap_into_their_screen_pages) {
  F1HelpBox f1;
  const auto f1_pages = pages_of(f1);
  ASSERT_EQ(f1_pages.size(), 3u);
  // The indent of the text is kept, but the wrapped rest starts at the left edge.
  EXPECT_EQ(f1_pages[1][4], "  ALT-1-8:  Jump to various window");
  EXPECT_EQ(f1_pages[1][5], "sizes.");
  EXPECT_EQ(f1_pages[2][0], " ALT-F4:  Quit immediately, without");
  EXPECT_EQ(f1_pages[2][1], "saving.");

  ControlsHelpBox controls;
  EXPECT_EQ(pages_of(controls).size(), 4u);

  BattleHelpBox battle;
  const auto battle_pages = pages_of(battle);
  ASSERT_EQ(battle_pages.size(), 9u);
  EXPECT_EQ(battle_pages[3][0], " Some suggested answers will be wrong. ");
  for (const auto& page : battle_pages) EXPECT_LE(page.size(), 7u);
}

TEST_F(MessageBoxTest, no_help_line_is_wider_than_its_box) {
  F1HelpBox f1;
  ControlsHelpBox controls;
  BattleHelpBox battle;
  for (PagedMessageBox* box : {static_cast<PagedMessageBox*>(&f1), static_cast<PagedMessageBox*>(&controls),
                               static_cast<PagedMessageBox*>(&battle)}) {
    const auto lines = lines_of(*box);
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(static_cast<int32_t>(lines[i].size()), 40) << lines[i];
    }
  }
}

TEST_F(MessageBoxTest, a_help_box_closes_on_esc_and_wears_its_marker_picture) {
  SpyScreen below;
  below.run(nullptr);
  BattleHelpBox help;
  help.run(&below);
  EXPECT_EQ(help.x(), 64);
  EXPECT_EQ(help.y(), 424);
  // One space reveals the first page and the next turns it.
  press(' ');
  press(' ');
  EXPECT_EQ(help.page, 1u);
  press(27);
  EXPECT_EQ(g_top_screen, &below);
  help.run(&below);
  EXPECT_EQ(help.page, 0u) << "every opening starts on the first page";
}

}  // namespace
