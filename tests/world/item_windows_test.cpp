// What the item windows draw, read back cell by cell from the fixture
// fonts: the description box under a list or a shop, the shop's gold box
// and carried-items panel, and the status window's frame and lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/shell_fixture.h"
#include "world/game_menu.h"
#include "world/inventory.h"
#include "world/item_panels.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/shop_menu.h"

namespace {

using shell_test::ScreenTest;
using shell_test::SpyScreen;

// Resets the global player state before and after each test, because carried items and gold would
// otherwise reach the next test's lists.
class ItemWindowsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    reset_player_state();
    // Gives the windows a bottom screen to open over; it has no parent of its own.
    below.run(nullptr);
  }
  void TearDown() override {
    reset_player_state();
    ScreenTest::TearDown();
  }

  // The three text rows of a description box whose corner is (x, y).
  std::vector<std::string> description_at(int x, int y) const {
    // The frame takes one tile of 16 pixels on each side, which leaves 29 of the 31 columns and
    // three of the five rows for text.
    return {cell_text(x + 16, y + 16, 29), cell_text(x + 16, y + 32, 29), cell_text(x + 16, y + 48, 29)};
  }

  SpyScreen below;
};

// The text must not be longer than the width: the difference is unsigned and would wrap round to a
// huge count.
std::string padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

TEST_F(ItemWindowsTest, a_description_is_wrapped_into_three_lines_in_a_box_of_31_by_5_tiles) {
  draw_item_description(ITEM_ODAICON_BLESSING, 288, 380);
  // "Odaicon's Blessing: Sprinkle this holy water on your shoes and travel
  // unafraid." wrapped at 29 columns: " this" would make the first line 33.
  EXPECT_EQ(description_at(288, 380),
            (std::vector<std::string>{padded("Odaicon's Blessing: Sprinkle", 29), padded("this holy water on your shoes", 29),
                                      padded("and travel unafraid.", 29)}));
  // In the map read back, 0, 2, 5 and 7 are the corners, 1, 3, 4 and 6 the sides, and a dot is a
  // cell inside the frame.
  const std::vector<std::string> frame = frame_map(288, 380, 31, 5);
  EXPECT_EQ(frame.front(), "0" + std::string(29, '1') + "2");
  EXPECT_EQ(frame[2], "3" + std::string(29, '.') + "4");
  EXPECT_EQ(frame.back(), "5" + std::string(29, '6') + "7");

  // Drawn over the longer text without clearing the canvas, so the padding also proves that the
  // old letters are gone from the first line.
  draw_item_description(ITEM_NONE, 288, 380);
  EXPECT_EQ(description_at(288, 380)[0], padded("[empty slot]", 29));
}

TEST_F(ItemWindowsTest, the_item_lists_describe_the_highlighted_row_under_the_list) {
  add_item(ITEM_HERB);
  add_item(ITEM_POTION);
  UseItemList& list = g_world_menu.use_list;
  list.run(&below);
  // Row 1 is the potion, so its description must appear and not that of the herb in the first row.
  list.cursor = 1;
  list.draw();
  EXPECT_EQ(cell_text(470 + 32, 60 + 16, 16), padded("herb", 16));
  EXPECT_EQ(cell_text(470 + 32, 60 + 32, 16), padded("potion", 16));
  EXPECT_EQ(description_at(288, 380)[0], padded("A powerful healing potion.", 29));

  add_item(ITEM_TOOLBAG);
  add_item(ITEM_SHOVEL);
  EquipToolList& tools = g_tool_menu.equip_list;
  tools.run(&below);
  tools.draw();
  // The first row here is the shovel, although the herb, the potion and the toolbag were added
  // before it: the list leaves those out. Its box sits 32 pixels lower than that of the item list.
  EXPECT_EQ(description_at(288, 412)[0], padded("For digging in hills.", 29));

  // The smith's gift list asks its question under the list.
  const char* prompt = "Which will you give?";
  list.prompt = prompt;
  list.run(&below);
  list.draw();
  // Centres the 20 letters of the prompt, 16 pixels each, on a screen 800 wide: (800 - 320) / 2 =
  // 240. The frame begins one tile further left, at 224.
  const int x = (800 - 16 * 20) / 2;
  EXPECT_EQ(cell_text(x, 536 + 16, 20), prompt);
  EXPECT_EQ(frame_map(x - 16, 536, 22, 3).front(), "0" + std::string(20, '1') + "2");
  // The list is a global, so the prompt would otherwise still be there in later tests.
  list.prompt = nullptr;
}

TEST_F(ItemWindowsTest, a_shop_shows_the_ware_s_description_the_gold_and_what_the_hero_carries) {
  g_player_state[PS_GOLD] = 1234;
  add_item(ITEM_WHISTLE);
  add_item(ITEM_TENT);
  TownStoreMenu store;
  store.run(&below);
  // Row 1 is the twoleaf. Exit stands at row 4, 64 pixels below the first ware.
  store.cursor = 1;
  store.draw();
  EXPECT_EQ(cell_text(16 + 32, 80 + 16, 23), padded("herb 30", 23));
  EXPECT_EQ(cell_text(16 + 32, 80 + 32, 23), padded("twoleaf 75", 23));
  EXPECT_EQ(cell_text(16 + 32, 80 + 80, 23), padded("Exit", 23));
  EXPECT_EQ(description_at(152, 380)[0], padded("Two-dose herb.", 29));
  EXPECT_EQ(cell_text(48 + 16, 16 + 16, 7), "  Gold ");
  EXPECT_EQ(cell_text(48 + 16, 16 + 32, 7), "1234   ");
  EXPECT_EQ(frame_map(48, 16, 9, 4).front(), "011111112");
  EXPECT_EQ(cell_text(496, 48, 16), padded("whistle", 16));
  EXPECT_EQ(cell_text(496, 64, 16), padded("tent", 16));
  // The sixteenth and last row of the panel, at 48 + 240 = 288, is blank because only two items
  // are carried.
  EXPECT_EQ(cell_text(496, 48 + 16 * 15, 16), std::string(16, ' '));
  const std::vector<std::string> panel = frame_map(480, 32, 18, 18);
  EXPECT_EQ(panel.front(), "0" + std::string(16, '1') + "2");
  EXPECT_EQ(panel.back(), "5" + std::string(16, '6') + "7") << "the panel reaches (752, 304)";

  // On "Exit" no description is drawn.
  SDL_FillRect(canvas_, nullptr, 0x123456);
  store.cursor = 4;
  store.draw();
  EXPECT_EQ(frame_map(152, 380, 31, 5).front(), std::string(31, ' '));
}

TEST_F(ItemWindowsTest, the_status_window_is_as_high_as_its_lines_and_cuts_them_at_32_characters) {
  StatusWindow status;
  status.run(&below);
  status.line_count = 7;
  // Forty characters go in, and the window shows the first 32.
  copy_text(status.lines[0], StatusWindow::LINE_SIZE, "0123456789012345678901234567890123456789");
  status.draw();
  EXPECT_EQ(cell_text(216, 48, 32), "01234567890123456789012345678901");
  const std::vector<std::string> frame = frame_map(200, 32, 34, 10);
  EXPECT_EQ(frame[0], "0" + std::string(32, '1') + "2");
  EXPECT_EQ(frame[8], "5" + std::string(32, '6') + "7") << "9 tiles high for 7 lines";
  EXPECT_EQ(frame[9], std::string(34, ' '));

  SDL_FillRect(canvas_, nullptr, 0x123456);
  // The frame adds two rows to the lines: 7 lines make 9 tiles and 15 make 17, so the bottom edge
  // lies 16 tiles below the top at y = 32.
  status.line_count = 15;
  status.draw();
  EXPECT_EQ(frame_map(200, 32 + 16 * 16, 34, 1)[0], "5" + std::string(32, '6') + "7") << "17 tiles for 15 lines";
}

}  // namespace
