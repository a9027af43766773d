/*
 * Draws window frames, rows of text cells and framed boxes on the test canvas and reads them back
 * as strings, one character per 16-pixel cell. frame_map() names the frame tile found in a cell
 * and cell_text() the glyph, so an expected string is a small picture of the layout. The last two
 * tests need no canvas and check how text with two-byte characters is copied and counted.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "shell/window_frame.h"
#include "shell_fixture.h"

using namespace shell_test;

namespace {

using WindowFrameTest = ScreenTest;

TEST_F(WindowFrameTest, frames_place_each_tile_and_leave_the_inside) {
  draw_window_frame(g_window_tiles, 2, 2, 32, 48);
  // The smallest frame is four corners, with no edge tiles between them.
  EXPECT_EQ(frame_map(32, 48, 2, 2), (std::vector<std::string>{"02", "57"}));
  draw_window_frame(g_window_tiles, 5, 4, 320, 320);
  EXPECT_EQ(frame_map(320, 320, 5, 4), (std::vector<std::string>{"01112", "3   4", "3   4", "56667"}));
}

TEST_F(WindowFrameTest, a_row_of_cells_is_padded_and_cut_to_its_columns) {
  draw_text_cells("Hello", 0, 0, 8);
  EXPECT_EQ(cell_text(0, 0, 8), "Hello   ");
  EXPECT_EQ(pixel(8 * 16 + 8, 8), 0x123456u) << "nothing past the row";
  draw_text_cells("A longer line", 0, 16, 6);
  // Seven cells are read where six were drawn; the '?' is the untouched seventh.
  EXPECT_EQ(cell_text(0, 16, 7), "A long?");
  draw_text_cells(nullptr, 0, 32, 3);
  EXPECT_EQ(cell_text(0, 32, 3), "   ");
}

TEST_F(WindowFrameTest, two_byte_characters_take_one_cell_and_unknown_ones_fall_back_to_blanks) {
  // The literal is split because a hex escape would take the b as one more digit.
  draw_text_cells("a\xA4\xA2" "b", 0, 0, 4);
  EXPECT_EQ(cell_text(0, 0, 4), "a#b ");
  // Not in the glyph table: drawn byte by byte, and a byte of 0x80 or more
  // has no image of its own, so it shows a blank.
  draw_text_cells("a\xB0\xA1" "b", 0, 16, 5);
  EXPECT_EQ(cell_text(0, 16, 5), "a  b ");
}

TEST_F(WindowFrameTest, a_framed_text_box_cuts_long_lines_and_blanks_missing_rows) {
  const char* lines[] = {"First line that is long", "Two"};
  draw_framed_text_box(g_window_tiles, lines, 2, 64, 64, 10, 3);
  // Ten columns and three rows of text gain a border tile on each side, so the first character
  // lands at 80, 80.
  EXPECT_EQ(frame_map(64, 64, 12, 5),
            (std::vector<std::string>{"011111111112", "3..........4", "3..........4", "3..........4",
                                      "566666666667"}));
  EXPECT_EQ(cell_text(80, 80, 10), "First line");
  EXPECT_EQ(cell_text(80, 96, 10), "Two       ");
  EXPECT_EQ(cell_text(80, 112, 10), "          ");
}

TEST_F(WindowFrameTest, a_two_row_box_marks_the_entry_under_the_cursor) {
  const char* lines[] = {"One", "first", "Two", "second"};
  // Two lines make one entry, and the cursor is on entry 1, the second. The marker has its own
  // column at x 16, so the text starts at 32.
  draw_framed_box(g_window_tiles, 1, lines, 0, 0, 6, 2);
  EXPECT_EQ(frame_map(0, 0, 9, 6)[0], "011111112");
  EXPECT_EQ(frame_map(0, 0, 9, 6)[5], "566666667");
  EXPECT_EQ(cell_text(16, 16, 7), " One   ");
  EXPECT_EQ(cell_text(16, 48, 7), "`Two   ");
  // The second line is proportional: its first glyph is at the text column.
  EXPECT_EQ(pixel(32 + 1, 32 + 8), PROP_TAG | 'f');
  EXPECT_EQ(pixel(16 + 8, 32 + 8), CELL_TAG | ' ');
}

TEST(TextCopy, copies_are_bounded_and_never_split_a_character) {
  struct Case {
    const char* source;
    size_t size;
    const char* expected;
  };
  const Case cases[] = {
      {"abcdef", 4, "abc"},
      {"ab\xA4\xA2", 4, "ab"},       // the pair would not fit whole
      {"ab\xA4\xA2", 5, "ab\xA4\xA2"},
      {"\xA4\xA2\xA4\xA4", 4, "\xA4\xA2"},
      {nullptr, 4, ""},
      {"x", 1, ""},
  };
  for (const Case& c : cases) {
    char out[8];
    // The largest size tested is 5, so the last of the 8 bytes has to keep its '#'.
    std::memset(out, '#', sizeof out);
    copy_text(out, c.size, c.source);
    EXPECT_STREQ(out, c.expected) << (c.source ? c.source : "null") << " " << c.size;
    EXPECT_EQ(out[sizeof out - 1], '#') << "nothing written past the size";
  }
}

TEST(TextCount, two_bytes_from_a_high_byte_make_one_character) {
  EXPECT_EQ(character_count("Ready!"), 6);
  // Two pairs and one letter: five bytes, three characters.
  EXPECT_EQ(character_count("\xA4\xA2\xA4\xA4x"), 3);
  EXPECT_EQ(character_count("a\xA4"), 2) << "a lead byte at the end counts one";
  EXPECT_EQ(character_count(nullptr), 0);
}

}  // namespace
