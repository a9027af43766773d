// The menus of play: the game menu and the tool menu with their lists
// (use, equip, drop), the status window's lines, the chronolabe's keys
// list, and the two shops with their refusals.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "learning/course_plan.h"
#include "shell/global_screens.h"
#include "shell/options_menu.h"
#include "world/game_menu.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/keys_list.h"
#include "world/shop_menu.h"
#include "play_fixture.h"

namespace world_test {
namespace {

class MenuTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    make_area(TEST_AREA, {"...", "...", "..."});
    enter(TEST_AREA, 1, 1);
    g_top_screen = &world();
  }

  GameMenu& menu() { return g_world_menu; }
  // Puts the world on top again before the menu runs, so a case does not depend on which screen
  // the one before it left there.
  void open_menu() {
    g_top_screen = &world();
    menu().run(&world());
  }
};

TEST_F(MenuTest, each_row_of_the_game_menu_opens_its_screen_over_the_menu) {
  struct Case {
    int32_t row;
    ScreenBase* opened;
  };
  const Case cases[] = {
      {0, &g_world_menu.status},    {1, &g_world_menu.use_list}, {2, &g_world_menu.equip_list},
      {3, &g_world_menu.drop_list}, {4, &g_options_menu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    open_menu();
    menu().select(c.row);
    ASSERT_EQ(g_top_screen, c.opened);
    // The cast is unchecked and relies on the opened screens being Screens, where parent is found.
    // With the menu as parent, closing the screen leads back to it.
    EXPECT_EQ(static_cast<Screen*>(g_top_screen)->parent, &menu());
  }
  for (int32_t row : {5, 9}) {
    open_menu();
    menu().select(row);
    EXPECT_EQ(g_top_screen, &world()) << "Continue, or any row past it, closes the menu";
  }
}

TEST_F(MenuTest, escape_on_the_world_opens_the_game_menu) {
  world().on_key(KEY_ESCAPE);
  ASSERT_EQ(g_top_screen, &menu());
  EXPECT_EQ(menu().count, 6);
  EXPECT_STREQ(menu().texts[0], "Status");
  EXPECT_STREQ(menu().texts[5], "Continue");
}

TEST_F(MenuTest, the_tool_menu_opens_the_toolbag_lists) {
  g_tool_menu.run(&world());
  g_tool_menu.select(0);
  EXPECT_EQ(g_top_screen, &g_tool_menu.equip_list);
  g_tool_menu.run(&world());
  g_tool_menu.select(1);
  EXPECT_EQ(g_top_screen, &g_tool_menu.drop_list);
  g_tool_menu.run(&world());
  g_tool_menu.select(2);
  EXPECT_EQ(g_top_screen, &world());
}

TEST_F(MenuTest, the_lists_show_their_slots_and_open_on_the_first_row) {
  add_item(ITEM_TOOLBAG);
  add_item(ITEM_HERB);
  // The toolbag is carried by now, so the shovel goes into it and not into slot 2 of the carried
  // items: it is row 0 of the tool menu's list below.
  add_item(ITEM_SHOVEL);
  g_player_state[PS_CARRIED + 2] = 200;  // a damaged slot
  open_menu();
  menu().select(1);
  UseItemList& list = menu().use_list;
  EXPECT_EQ(list.cursor, 0);
  // The list has a row for each of the 16 carried slots, filled or not, so a row number is also a
  // slot number.
  EXPECT_EQ(list.count, 16);
  EXPECT_EQ(list.x, 470);
  EXPECT_EQ(list.y, 60);
  EXPECT_STREQ(list.texts[0], "toolbag");
  EXPECT_STREQ(list.texts[1], "herb");
  EXPECT_STREQ(list.texts[2], "") << "a damaged slot names nothing";
  EXPECT_STREQ(list.texts[3], "");

  g_tool_menu.run(&world());
  g_tool_menu.select(0);
  EXPECT_EQ(g_tool_menu.equip_list.x, 438);
  EXPECT_EQ(g_tool_menu.equip_list.y, 92);
  EXPECT_STREQ(g_tool_menu.equip_list.texts[0], "shovel");
}

TEST_F(MenuTest, the_use_list_uses_an_item_and_leaves_what_the_use_puts_in_its_place) {
  set_carried({ITEM_CINQUEFOIL, ITEM_HERB, ITEM_WHISTLE, ITEM_HERB});
  g_player_state[PS_HP] = 10;
  open_menu();
  menu().select(1);
  UseItemList& list = menu().use_list;
  // The use itself puts another item into slot 0. The list may empty the slot after a use when it
  // still holds what was used; otherwise the new item would be lost.
  list.select(0);
  EXPECT_STREQ(top_notice(), "Health restored!");
  EXPECT_EQ(static_cast<Screen*>(g_top_screen)->parent, &list) << "closing the message comes back to the list";
  EXPECT_EQ(carried()[0], static_cast<uint32_t>(ITEM_QUATREFOIL));

  g_top_screen->on_key(KEY_SPACE);
  EXPECT_EQ(g_top_screen, &list);
  g_player_state[PS_HP] = 10;
  list.select(1);
  // Slot 1 held the herb. Emptying it and packing moves the whistle from 2 to 1 and the second
  // herb from 3 to 2, while the cursor stays on row 1, now the whistle.
  EXPECT_EQ(carried(), (std::vector<uint32_t>{ITEM_QUATREFOIL, ITEM_WHISTLE, ITEM_HERB, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                              0, 0, 0}))
      << "the used herb's slot is emptied and the list packed";
  EXPECT_EQ(list.cursor, 1);

  g_top_screen = &list;
  list.select(1);
  EXPECT_EQ(g_top_screen, &list) << "a tool is used with ENTER, not here";
  EXPECT_EQ(carried()[1], static_cast<uint32_t>(ITEM_WHISTLE));
}

TEST_F(MenuTest, a_use_that_moved_the_slots_itself_keeps_the_item_that_took_the_slot) {
  // A use that takes its item out by itself: the slots shift under the list.
  g_item_user = [](int32_t id) {
    remove_item(id);
    return 1;
  };
  set_carried({ITEM_AMULET, ITEM_SEASHELL, ITEM_CANDLE});
  open_menu();
  menu().select(1);
  // With the amulet taken out inside the use, the seashell has already moved from slot 1 to slot 0
  // when the list looks again. Clearing slot 0 without comparing it with the used item would throw
  // the seashell away.
  menu().use_list.select(0);
  EXPECT_EQ(carried()[0], static_cast<uint32_t>(ITEM_SEASHELL));
  EXPECT_EQ(carried()[1], static_cast<uint32_t>(ITEM_CANDLE));
}

TEST_F(MenuTest, the_equip_lists_hold_a_tool_or_refuse_and_give_way_to_their_notice) {
  add_item(ITEM_WHISTLE);
  add_item(ITEM_HERB);
  // Nothing is in hand at first, so row 0 has to set the whistle. The two refusals after it leave
  // the tool as it was and so expect the whistle too: the cases depend on their order.
  g_player_state[PS_HELD_TOOL] = 0;
  struct Case {
    int32_t row;
    const char* notice;
    uint32_t held;
  };
  const Case cases[] = {
      {0, "Tool set (press Enter to use)", ITEM_WHISTLE},
      {1, "This can't be equipped.", ITEM_WHISTLE},
      {2, "This can't be equipped.", ITEM_WHISTLE},  // an empty slot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    open_menu();
    menu().select(2);
    menu().equip_list.select(c.row);
    EXPECT_STREQ(top_notice(), c.notice);
    EXPECT_EQ(g_player_state[PS_HELD_TOOL], c.held);
    g_top_screen->on_key(KEY_SPACE);
    EXPECT_EQ(g_top_screen, &menu()) << "the notice closes to the menu, not the list";
  }

  add_item(ITEM_TOOLBAG);
  add_item(ITEM_PICK);
  g_tool_menu.run(&world());
  g_tool_menu.select(0);
  g_tool_menu.equip_list.select(1);
  EXPECT_EQ(g_player_state[PS_HELD_TOOL], static_cast<uint32_t>(ITEM_PICK));
  EXPECT_STREQ(top_notice(), "Tool set (press Enter to use)");
  g_top_screen->on_key(KEY_SPACE);
  EXPECT_EQ(g_top_screen, &g_tool_menu);
}

TEST_F(MenuTest, the_drop_lists_empty_a_slot_unless_the_item_is_kept) {
  set_carried({ITEM_TOOLBAG, ITEM_HERB});
  g_player_state[PS_TOOLBAG] = ITEM_WHISTLE;
  g_player_state[PS_TOOLBAG + 1] = ITEM_SHOVEL;
  g_player_state[PS_HELD_TOOL] = ITEM_WHISTLE;
  // The book's vault is emptied: a lost book comes back where there is room.
  g_player_state[object_state_word(OS_NAVIGATION_BOOK)] = 0;

  open_menu();
  menu().select(3);
  DropItemList& drop = menu().drop_list;
  drop.select(0);
  EXPECT_EQ(carried()[0], static_cast<uint32_t>(ITEM_TOOLBAG)) << "the toolbag is kept";
  drop.select(1);
  EXPECT_EQ(carried()[0], static_cast<uint32_t>(ITEM_TOOLBAG));
  EXPECT_EQ(carried()[1], static_cast<uint32_t>(ITEM_BOOK)) << "the herb is gone and the book came back";
  EXPECT_EQ(g_top_screen, &drop);

  // The book is taken away again and there is room for it, so its absence at the end comes from
  // the toolbag list's own rule and not from a lack of slots.
  set_carried({ITEM_TOOLBAG});
  g_tool_menu.run(&world());
  g_tool_menu.select(1);
  DropToolList& drop_tool = g_tool_menu.drop_list;
  drop_tool.select(1);
  EXPECT_EQ(g_player_state[PS_TOOLBAG + 1], static_cast<uint32_t>(ITEM_SHOVEL)) << "the shovel is kept";
  // Removing the whistle packs the toolbag: the shovel moves from its slot 1 to slot 0. The hand
  // is emptied as well, or PS_HELD_TOOL would name a tool the hero no longer has.
  drop_tool.select(0);
  EXPECT_EQ(g_player_state[PS_TOOLBAG], static_cast<uint32_t>(ITEM_SHOVEL)) << "the whistle is gone";
  EXPECT_EQ(g_player_state[PS_HELD_TOOL], 0u) << "and no longer in hand";
  EXPECT_EQ(count_item(ITEM_BOOK), 0) << "dropping from the toolbag gives no book back";
}

// ---- The status window ------------------------------------------------------------

// A course plan with a fixed level and a number of progress lines.
class LinesPlan : public CoursePlanBase {
 public:
  MaterialTrainer* normal_trainer() override { return nullptr; }
  RecordManager* record_manager() override { return nullptr; }
  int32_t hero_level() override { return 12; }
  int32_t progress_lines(ProgressLines& out) override {
    // The number of rows is not checked here, so lines has to fit into ProgressLines; snprintf
    // cuts a text that is too long for its row.
    for (int32_t i = 0; i < lines; ++i) std::snprintf(out[i], PROGRESS_LINE_SIZE, "course line %d", i);
    return lines;
  }
  int32_t lines = 0;
};

TEST_F(MenuTest, the_status_window_writes_the_hero_s_lines_and_the_course_s) {
  g_player_state[PS_HP] = 57;
  g_player_state[PS_MAX_HP] = 120;
  g_player_state[PS_GOLD] = 4321;
  g_player_state[PS_EXPERIENCE] = 99;
  g_player_state[PS_WEAPON] = 2;
  g_player_state[PS_OUTFIT] = 1;
  g_player_state[PS_HELD_TOOL] = ITEM_SHOVEL;
  LinesPlan plan;
  // The window reads the plan through this global. The plan is a local object, so the pointer is
  // cleared at the end of the test, before the object is gone.
  g_course_plan = &plan;
  StatusWindow& status = menu().status;
  status.run(&menu());
  const char* expected[] = {"  Health: 57/120",          "    Gold: 4321",  "   Level: 12",
                            "     Exp: 99",              "  Weapon: ceremonial glaive", "  Outfit: royal pants",
                            "    Tool: shovel"};
  ASSERT_EQ(status.line_count, 7u);
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(status.lines[i], expected[i]);

  plan.lines = 8;
  status.run(&menu());
  EXPECT_EQ(status.line_count, 15u);
  EXPECT_STREQ(status.lines[14], "course line 7");

  // Words from a damaged file name nothing out of their tables.
  g_player_state[PS_WEAPON] = 9;
  g_player_state[PS_OUTFIT] = 7;
  g_player_state[PS_HELD_TOOL] = 500;
  status.run(&menu());
  EXPECT_STREQ(status.lines[4], "  Weapon: farm hoe");
  EXPECT_STREQ(status.lines[5], "  Outfit: farm clothes");
  EXPECT_STREQ(status.lines[6], "    Tool: ");

  status.on_key('x');
  EXPECT_EQ(g_top_screen, &menu()) << "any key closes it";
  g_course_plan = nullptr;
}

// ---- The keys list ---------------------------------------------------------------

TEST_F(MenuTest, the_keys_list_points_towards_the_key_s_target_from_where_the_hero_faces) {
  struct Case {
    int32_t map, facing, row;
    const char* notice;
  };
  const char* forward = "A whirligig spirals forward.";
  const char* left = "A tiny claw gestures to Jenk's left.";
  const char* right = "A sprocket springs out to Jenk's right.";
  const char* back = "A razor sharp spindle jabs straight back.";
  const char* nothing = "Nothing happens.";
  // The notice follows from the turn between the hero's facing and the target's direction. With
  // the target in the east, a hero facing up has it on his right and one facing down on his left;
  // facing it gives forward, facing away gives back.
  const Case cases[] = {
      // Map 54: the target lies east.
      {54, DIRECTION_RIGHT, 0, forward},
      {54, DIRECTION_LEFT, 0, back},
      {54, DIRECTION_UP, 0, right},
      {54, DIRECTION_DOWN, 0, left},
      // Maps 0 and 23: south; 78: west; 79: east.
      {0, DIRECTION_DOWN, 0, forward},
      {23, DIRECTION_RIGHT, 0, right},
      {78, DIRECTION_UP, 0, left},
      {79, DIRECTION_UP, 0, right},
      {2, DIRECTION_DOWN, 0, nothing},
      {54, DIRECTION_RIGHT, 1, nothing},  // no key in that row
  };
  give_key(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.map) + " facing " + std::to_string(c.facing));
    world().area = c.map;
    world().hero.facing = c.facing;
    // A 7 that none of the cases stores, so that a stored 1 and a stored 0 both show as a write.
    // On map 2 nothing happens, yet the chosen key is still stored as 1.
    g_player_state[PS_CHRONOLABE_CODE] = 7;
    g_keys_list.run(&world());
    g_keys_list.select(c.row);
    EXPECT_STREQ(top_notice(), c.notice);
    EXPECT_EQ(static_cast<Screen*>(g_top_screen)->parent, &world()) << "the answer takes the list's place";
    EXPECT_EQ(g_player_state[PS_CHRONOLABE_CODE], c.row == 0 ? 1u : 0u) << "the key is stored, 0 for no key";
  }
}

TEST_F(MenuTest, the_keys_list_shows_the_owned_keys_only) {
  give_key(1);
  g_keys_list.run(&world());
  // Here the count is the number of owned keys, unlike the carried items' list with its fixed 16
  // rows; the texts past the count are still emptied.
  EXPECT_EQ(g_keys_list.count, 1);
  EXPECT_EQ(g_keys_list.cursor, 0);
  EXPECT_STREQ(g_keys_list.texts[0], "Kami no Mushi");
  for (int i = 1; i < 16; ++i) EXPECT_STREQ(g_keys_list.texts[i], "") << i;
  EXPECT_EQ(g_keys_list.x, 438);
  EXPECT_EQ(g_keys_list.y, 92);

  g_player_state[key_word(3)] = 1;  // a key the story never gives
  // Rows are packed: key 2 is not owned, so key 3 stands in row 1, and key_at turns the row back
  // into the key number. The asked cursor 5 is cut to the last row, count - 1 = 1.
  g_keys_list.prepare(5);
  EXPECT_EQ(g_keys_list.count, 2);
  EXPECT_EQ(g_keys_list.cursor, 1) << "kept inside the rows";
  EXPECT_STREQ(g_keys_list.texts[1], "Key is Error");
  EXPECT_EQ(g_keys_list.key_at(1), 3);

  reset_player_state();
  // With no keys the last row would be -1, so the cursor needs a lower bound of 0 as well.
  g_keys_list.prepare(1);
  EXPECT_EQ(g_keys_list.count, 0);
  EXPECT_EQ(g_keys_list.cursor, 0) << "never before the first row";
}

// ---- Shops ----------------------------------------------------------------------------

TEST_F(MenuTest, buying_is_refused_without_the_gold_the_room_or_an_honest_purse) {
  struct Case {
    const char* name;
    uint32_t gold;
    bool ship;
    int32_t filled;  // carried slots filled with herbs
    bool toolbag;
    int32_t item;
    uint32_t price;
    const char* refusal;  // null: bought
    uint32_t gold_after;
  };
  // Exactly 99999 gold is refused unless the hero has the ship; 99998 passes. A price equal to the
  // gold is accepted and leaves 0. A refusal leaves the gold and the item count as they were.
  const Case cases[] = {
      {"bought", 100, false, 0, false, ITEM_HERB, 30, nullptr, 70},
      {"the last gold", 400, false, 0, false, ITEM_SLIME_SHAKER, 400, nullptr, 0},
      {"too little gold", 29, false, 0, false, ITEM_HERB, 30, "You don't have enough to pay for it.", 29},
      {"all at the cap", 99999, false, 0, false, ITEM_HERB, 30, "I don't believe all this is your money!", 99999},
      {"the cap with the ship", 99999, true, 0, false, ITEM_HERB, 30, nullptr, 99969},
      {"one below the cap", 99998, false, 0, false, ITEM_HERB, 30, nullptr, 99968},
      {"no room", 100, false, 16, false, ITEM_HERB, 30, "You have no room left to carry that.", 100},
      {"no room but in the toolbag", 100, false, 15, true, ITEM_WHISTLE, 20, nullptr, 80},
      {"no room for a herb beside a toolbag", 100, false, 15, true, ITEM_HERB, 30,
       "You have no room left to carry that.", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_player_state();
    if (c.toolbag) {
      // The toolbag takes one carried slot and the shovel goes inside it, so 15 herbs fill the
      // other slots. A whistle still fits, in the toolbag; a herb does not.
      add_item(ITEM_TOOLBAG);
      add_item(ITEM_SHOVEL);
    }
    for (int32_t i = 0; i < c.filled; ++i) add_item(ITEM_HERB);
    g_player_state[PS_GOLD] = c.gold;
    if (c.ship) give_ship();
    // Counted before buying, because the filler herbs are the same item as the one bought in
    // several cases.
    const int32_t before = count_item(c.item);
    JagaimoShopMenu shop;
    shop.run(&world());
    EXPECT_EQ(buy_item(&shop, c.item, c.price), c.refusal == nullptr ? 1 : 0);
    EXPECT_EQ(g_player_state[PS_GOLD], c.gold_after);
    EXPECT_EQ(count_item(c.item), before + (c.refusal == nullptr ? 1 : 0));
    if (c.refusal == nullptr) {
      EXPECT_EQ(g_top_screen, &shop);
    } else {
      EXPECT_STREQ(top_notice(), c.refusal);
      EXPECT_EQ(static_cast<Screen*>(g_top_screen)->parent, &shop);
      g_top_screen->on_key(KEY_SPACE);
      EXPECT_EQ(g_top_screen, &shop) << "the shop is on top again after the notice";
    }
    // The shop is a local of this pass, so the global must not go on pointing at it after the pass
    // ends.
    g_top_screen = &world();
  }
}

std::vector<std::string> rows_of(const ShopMenu& shop) {
  std::vector<std::string> rows;
  for (int32_t i = 0; i < shop.count; ++i) rows.emplace_back(shop.texts[i]);
  return rows;
}

TEST_F(MenuTest, the_village_shop_sells_the_errand_item_until_the_hero_has_one) {
  const std::vector<std::string> fixed = {"whistle 20",         "herb 30",           "odaicon blessing 120",
                                          "odaicon circle 200", "slime shaker 400", "shark repellant 1000"};
  auto with = [&](const char* extra) {
    std::vector<std::string> rows = fixed;
    if (extra != nullptr) rows.emplace_back(extra);
    rows.emplace_back("Exit");
    return rows;
  };
  JagaimoShopMenu shop;

  g_player_state[PS_ERRAND_STAGE] = 0;
  shop.run(&world());
  EXPECT_EQ(rows_of(shop), with("kitchen oil 10"));
  EXPECT_EQ(shop.x, 16);
  EXPECT_EQ(shop.y, 80);
  EXPECT_EQ(shop.width, 26);

  g_player_state[PS_ERRAND_STAGE] = 1;
  g_player_state[PS_GOLD] = 60;
  shop.run(&world());
  EXPECT_EQ(rows_of(shop), with("salt 50"));
  // The six fixed wares take rows 0 to 5, so the errand ware is row 6 and Exit row 7. Buying the
  // salt, 60 - 50 = 10, rebuilds the rows without another run, and Exit moves up to row 6.
  shop.cursor = 6;
  shop.select(6);
  EXPECT_EQ(g_player_state[PS_GOLD], 10u);
  EXPECT_EQ(count_item(ITEM_SALT), 1);
  EXPECT_EQ(rows_of(shop), with(nullptr)) << "the errand ware is gone once bought";
  EXPECT_EQ(shop.cursor, 6) << "the cursor stays on row 6, now Exit";
  EXPECT_EQ(g_top_screen, &shop);
  shop.select(6);
  EXPECT_EQ(g_top_screen, &world()) << "Exit closes the shop";

  g_player_state[PS_ERRAND_STAGE] = 7;
  shop.run(&world());
  EXPECT_EQ(rows_of(shop), with(nullptr)) << "no errand left";
  g_player_state[PS_ERRAND_STAGE] = 40;  // a damaged file
  shop.run(&world());
  EXPECT_EQ(rows_of(shop), with(nullptr));
  // The salt bought above is still carried and does not hide the rod: a ware goes away when the
  // hero has that same item.
  g_player_state[PS_ERRAND_STAGE] = 6;
  shop.run(&world());
  EXPECT_EQ(rows_of(shop), with("fishing rod 5000"));
}

TEST_F(MenuTest, the_town_store_always_shows_its_four_wares) {
  TownStoreMenu store;
  // The errand stage has no part in this shop. The prices are its own too: the circle costs 150
  // here and 200 in the village, the blessing 200 here and 120 there.
  for (uint32_t stage : {0u, 3u, 7u}) {
    g_player_state[PS_ERRAND_STAGE] = stage;
    store.run(&world());
    EXPECT_EQ(rows_of(store),
              (std::vector<std::string>{"herb 30", "twoleaf 75", "odaicon circle 150", "odaicon blessing 200", "Exit"}));
    EXPECT_EQ(store.width, 23);
  }
  g_player_state[PS_GOLD] = 80;
  store.select(1);
  EXPECT_EQ(count_item(ITEM_TWOLEAF), 1);
  EXPECT_EQ(g_player_state[PS_GOLD], 5u);
  store.on_key(KEY_ESCAPE);
  EXPECT_EQ(g_top_screen, &world()) << "Esc leaves too";
}

}  // namespace
}  // namespace world_test
