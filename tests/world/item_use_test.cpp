// Using items: every item's effect, message and used-up answer; the
// gathering tools and their finds; the camps, the twine, the compass, the
// chronolabe, the toolbag and the sleeping potion.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/encounter_rule.h"
#include "world/game_menu.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/keys_list.h"
#include "world/sleep.h"
#include "play_fixture.h"

namespace world_test {
namespace {

using ItemUseTest = PlayTest;

constexpr int32_t OPEN_MAP = 0;   // slimes roam here
constexpr int32_t TOWN_MAP = 2;   // and never here

// Cases fill this in from the front, as rows, map, facing, aboard, so the order of the fields
// matters. Left empty, it is plain ground on the slime map with the hero on foot and facing south.
struct Ground {
  // Three rows around the hero, who stands in the middle.
  std::vector<std::string> rows = {"...", "...", "..."};
  int32_t map = OPEN_MAP;
  int32_t facing = DIRECTION_DOWN;
  bool aboard = false;
};

class ItemEffects : public ItemUseTest {
 protected:
  // Builds the ground of one case and puts the world back on top, so that a notice opened by the
  // use has the world as its parent. The vehicle is cleared first, or a case after one aboard
  // would still find the hero on the ship.
  void stand(const Ground& g) {
    world().hero.vehicle = nullptr;
    make_area(g.map, g.rows);
    // Tile (1,1) is the middle of the three by three rows, so the hero has a neighbour inside the
    // grid whichever way he faces.
    enter(g.map, 1, 1, g.facing);
    if (g.aboard) world().hero.vehicle = &world().ship;
    g_top_screen = &world();
  }
};

TEST_F(ItemEffects, each_item_takes_effect_shows_its_message_and_says_whether_it_is_used_up) {
  // The last two fields have defaults, so a row may stop at max_after when the use leaves nothing
  // and the plain ground will do.
  struct Case {
    const char* name;
    int32_t id;
    uint32_t hp, max;
    int32_t result;
    const char* notice;  // null: the world stays on top
    uint32_t hp_after, max_after;
    // The smaller herb that a herb of several doses turns into, or 0. A trefoil that is not needed
    // still expects the twoleaf here, so this value alone does not say that the item was used; the
    // result does.
    int32_t left_by_use = 0;
    Ground ground = {};
  };
  // Shared by the rows that need the hero on the ship, where the tent, the holy sand and the
  // sleeping potion are refused or do nothing.
  const Ground afloat = {{"...", "...", "..."}, OPEN_MAP, DIRECTION_DOWN, true};
  // The numbers show how amounts are worked out. A potion gives two and a half times the maximum,
  // rounded down: 100 gives 250 and 101 gives 252. The stewpot first raises the maximum by one, up
  // to 150, and then sets the hit points 100 above it: 100 becomes 101 and 201, 149 becomes 150
  // and 250. The hreb works the other way round from a herb and brings 120 down to 100.
  const Case cases[] = {
      {"a herb heals the hurt", ITEM_HERB, 40, 100, 1, "Health restored!", 100, 100},
      {"a herb at full health", ITEM_HERB, 100, 100, 0, "The herb is not needed.", 100, 100},
      {"a herb above the maximum", ITEM_HERB, 120, 100, 0, "The herb is not needed.", 120, 100},
      {"a cinquefoil leaves a quatrefoil", ITEM_CINQUEFOIL, 40, 100, 1, "Health restored!", 100, 100, ITEM_QUATREFOIL},
      {"a twoleaf leaves a herb", ITEM_TWOLEAF, 40, 100, 1, "Health restored!", 100, 100, ITEM_HERB},
      {"a trefoil not needed stays", ITEM_TREFOIL, 100, 100, 0, "The herb is not needed.", 100, 100, ITEM_TWOLEAF},
      {"holy water", ITEM_ODAICON_BLESSING, 50, 100, 1, "You sprinkle the holy water.", 50, 100},
      {"shark repellant", ITEM_SHARK_REPELLANT, 50, 100, 1, "You feel safe from sharks.", 50, 100},
      {"the stewpot", ITEM_CHANKONABE, 50, 100, 0, "Delicious!", 201, 101},
      {"the stewpot at 149", ITEM_CHANKONABE, 50, 149, 0, "Delicious!", 250, 150},
      {"the stewpot at 150 grows no more", ITEM_CHANKONABE, 50, 150, 0, "Delicious!", 250, 150},
      {"a potion", ITEM_POTION, 30, 100, 1, "Invigorating!", 250, 100},
      {"a potion rounds down", ITEM_POTION, 30, 101, 1, "Invigorating!", 252, 101},
      {"a potion not needed", ITEM_POTION, 100, 100, 0, "The potion is not needed.", 100, 100},
      {"the hreb above the maximum", ITEM_HREB, 120, 100, 1, "Helaht resotred!", 100, 100},
      {"the hreb below it", ITEM_HREB, 50, 100, 0, "Teh hreb is not needed.", 50, 100},
      {"potion 67", ITEM_POTION_BOOST, 150, 100, 1, "Health restored!", 200, 100},
      {"potion 67 used up for nothing", ITEM_POTION_BOOST, 200, 100, 1, "Nothing happens.", 200, 100},
      {"potion 69", ITEM_POTION_STRENGTH, 50, 100, 1, "You feel stronger!", 51, 101},
      {"potion 70", ITEM_POTION_WEAKNESS, 50, 100, 1, "You feel weaker!", 49, 99},
      {"potion 70 at 1 hit point", ITEM_POTION_WEAKNESS, 1, 100, 1, "You feel weaker!", 1, 99},
      {"potion 71", ITEM_POTION_POISON, 80, 100, 1, "Poison!", 1, 100},
      {"minodoku", ITEM_MINODOKU, 80, 100, 1, "Poison!", 1, 100},
      {"potion 72", ITEM_POTION_WATER, 80, 100, 1, "It's only water.", 80, 100},
      {"potion 68 aboard", ITEM_POTION_SLEEP, 80, 100, 1, "Nothing happens.", 80, 100, 0, afloat},
      {"the blank book", ITEM_BLANK_BOOK, 80, 100, 0, "The pages are blank.", 80, 100},
      {"holy sand aboard", ITEM_ODAICON_CIRCLE, 80, 100, 0, "You can't rest here.", 80, 100, 0, afloat},
      {"holy sand on land", ITEM_ODAICON_CIRCLE, 80, 100, 1, "You sprinkle the holy sand.", 80, 100},
      {"the tent aboard", ITEM_TENT, 80, 100, 0, "You can't rest here.", 80, 100, 0, afloat},
      {"the tent on land stays", ITEM_TENT, 80, 100, 0, "You set up the tent.", 80, 100},
      {"the amulet does nothing", ITEM_AMULET, 80, 100, 0, nullptr, 80, 100},
      {"the empty slot", ITEM_NONE, 80, 100, 0, nullptr, 80, 100},
      {"an id past the table", 83, 80, 100, 0, nullptr, 80, 100},
      {"the whistle", ITEM_WHISTLE, 80, 100, 0, nullptr, 80, 100},
      {"the slime shaker where slimes roam", ITEM_SLIME_SHAKER, 80, 100, 0, nullptr, 80, 100},
      {"the slime shaker on a hill", ITEM_SLIME_SHAKER, 80, 100, 0, "I guess there are no slimes nearby.", 80, 100, 0,
       {{"...", ".h.", "..."}}},
      {"the slime shaker in town", ITEM_SLIME_SHAKER, 80, 100, 0, "I guess there are no slimes nearby.", 80, 100, 0,
       {{"...", "...", "..."}, TOWN_MAP}},
      {"the compass facing north", ITEM_COMPASS, 80, 100, 0, "The needle points straight forward.", 80, 100, 0,
       {{"...", "...", "..."}, OPEN_MAP, DIRECTION_UP}},
      {"the compass facing east", ITEM_COMPASS, 80, 100, 0, "The needle points to Jenk's left.", 80, 100, 0,
       {{"...", "...", "..."}, OPEN_MAP, DIRECTION_RIGHT}},
      {"the apparatus facing west", ITEM_APPARATUS, 80, 100, 0, "The needle points to Jenk's right.", 80, 100, 0,
       {{"...", "...", "..."}, OPEN_MAP, DIRECTION_LEFT}},
      {"the compass facing south", ITEM_COMPASS, 80, 100, 0, "The needle points behind Jenk.", 80, 100, 0,
       {{"...", "...", "..."}, OPEN_MAP, DIRECTION_DOWN}},
      {"the compass off the home island", ITEM_COMPASS, 80, 100, 0, "The needle spins around erratically.", 80, 100,
       0, {{"...", "...", "..."}, TOWN_MAP, DIRECTION_UP}},
      {"the shovel facing a hill from the woods", ITEM_SHOVEL, 80, 100, 0, nullptr, 80, 100, 0,
       {{"...", ".Th", "..."}, OPEN_MAP, DIRECTION_RIGHT}},
      {"the shovel facing a hill from a plain", ITEM_SHOVEL, 80, 100, 0, "You dig, but find nothing in this hill.", 80,
       100, 0, {{"...", "..h", "..."}, OPEN_MAP, DIRECTION_RIGHT}},
      {"the shovel facing no hill", ITEM_SHOVEL, 80, 100, 0, "You must be facing a hill to dig stones.", 80, 100, 0,
       {{"...", ".Th", "..."}, OPEN_MAP, DIRECTION_LEFT}},
      {"the pick facing a mountain from the woods", ITEM_PICK, 80, 100, 0, nullptr, 80, 100, 0,
       {{".^.", ".T.", "..."}, OPEN_MAP, DIRECTION_UP}},
      {"the pick facing a mountain from a plain", ITEM_PICK, 80, 100, 0,
       "You mine, but find nothing on this mountain.", 80, 100, 0, {{".^.", "...", "..."}, OPEN_MAP, DIRECTION_UP}},
      {"the pick facing no mountain", ITEM_PICK, 80, 100, 0, "You must be facing a mountain to mine for ore.", 80,
       100, 0, {{".^.", ".T.", "..."}, OPEN_MAP, DIRECTION_DOWN}},
      {"the woodaxe in the woods", ITEM_WOODAXE, 80, 100, 0, nullptr, 80, 100, 0, {{"...", ".T.", "..."}}},
      {"the woodaxe outside", ITEM_WOODAXE, 80, 100, 0, "You must be in a forest to cut wood.", 80, 100, 0,
       {{"TTT", "T.T", "TTT"}}},
      {"the sickle in the woods", ITEM_SICKLE, 80, 100, 0, nullptr, 80, 100, 0, {{"...", ".T.", "..."}}},
      {"the sickle outside", ITEM_SICKLE, 80, 100, 0, "You must be in a forest to harvest herbs.", 80, 100, 0,
       {{"TTT", "T.T", "TTT"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stewpot works once until the state is reset, so without this its second and third rows
    // would find the pot empty.
    reset_player_state();
    stand(c.ground);
    // Set after the reset, which would otherwise wipe the hit points of the case.
    g_player_state[PS_HP] = c.hp;
    g_player_state[PS_MAX_HP] = c.max;
    // Cleared by hand, so that a herb left by an earlier row cannot be taken for the outcome of
    // this one.
    g_item_left_by_use = 0;
    // 1 means that the item is used up and 0 that it stays with the hero, even where it had an
    // effect, as with the stewpot.
    EXPECT_EQ(use_item(c.id), c.result);
    if (c.notice == nullptr) {
      // Covers uses without any effect and also the whistle, the slime shaker and the tools that
      // find something, whose effects show in other globals tested below.
      EXPECT_EQ(g_top_screen, &world());
    } else {
      // Has to be an ASSERT, since the cast below needs a notice on top. A failure here ends the
      // whole test, so the rows after it are not tried.
      ASSERT_NE(top_notice(), nullptr);
      EXPECT_STREQ(top_notice(), c.notice);
      EXPECT_EQ(static_cast<NoticeBox*>(g_top_screen)->parent, &world());
    }
    EXPECT_EQ(g_player_state[PS_HP], c.hp_after);
    EXPECT_EQ(g_player_state[PS_MAX_HP], c.max_after);
    EXPECT_EQ(g_item_left_by_use, c.left_by_use);
    g_top_screen = &world();
  }
  world().hero.vehicle = nullptr;
}

TEST_F(ItemEffects, side_effects_of_the_holy_water_the_stewpot_the_whistle_and_the_slime_shaker) {
  stand({});
  use_item(ITEM_ODAICON_BLESSING);
  EXPECT_EQ(g_player_state[PS_PROTECTION], 9000u);

  // The notice is dropped without a key press, so the next use starts from the world again.
  g_top_screen = &world();
  use_item(ITEM_CHANKONABE);
  EXPECT_EQ(g_player_state[PS_STEWPOT_USED], 1u);
  g_top_screen = &world();
  // Taken after the first helping, so that the comparison shows the second one changing nothing.
  const uint32_t hp = g_player_state[PS_HP];
  use_item(ITEM_CHANKONABE);
  EXPECT_STREQ(top_notice(), "The pot is empty!");
  EXPECT_EQ(g_player_state[PS_HP], hp) << "once a day";

  g_top_screen = &world();
  use_item(ITEM_WHISTLE);
  EXPECT_EQ(g_whistle_ticks, 30);

  // The top screen needs no reset before this, because the whistle opens no notice.
  use_item(ITEM_SLIME_SHAKER);
  EXPECT_EQ(g_battle_pending, 1) << "the battle starts at the next world update";
  // No world update runs in this test to take up the battle, so the flag is cleared by hand. Left
  // at 1, it would fail the hill check below.
  g_battle_pending = 0;
  stand({{"...", ".h.", "..."}});
  use_item(ITEM_SLIME_SHAKER);
  EXPECT_EQ(g_battle_pending, 0);
}

TEST_F(ItemEffects, each_gathering_tool_draws_from_its_own_table_and_a_battle_guards_the_find) {
  struct Case {
    int32_t tool;
    Ground ground;
    // The draw that the seed must produce: a roll of this value out of this total. Rolls count
    // from 1 up to the total, as 46 of 46 and 1 of 17 show. The totals differ from tool to tool,
    // so a tool that drew from another's table would not get the roll meant for it.
    uint32_t total, roll;
    int32_t found;
  };
  const Case cases[] = {
      {ITEM_SICKLE, {{"...", ".T.", "..."}}, 46, 46, ITEM_CINQUEFOIL},
      {ITEM_SICKLE, {{"...", ".T.", "..."}}, 46, 26, ITEM_TWOLEAF},
      {ITEM_PICK, {{".^.", ".T.", "..."}, OPEN_MAP, DIRECTION_UP}, 48, 48, ITEM_ROCKFISH},
      {ITEM_WOODAXE, {{"...", ".T.", "..."}}, 27, 18, ITEM_WILLOW_SWITCH},
      {ITEM_SHOVEL, {{"...", ".Th", "..."}, OPEN_MAP, DIRECTION_RIGHT}, 17, 1, ITEM_BROWN_STONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(item_name(c.found));
    stand(c.ground);
    g_found_item = 0;
    g_battle_pending = 0;
    // Seeded after the ground is built and just before the use, so that the tool's draw is the
    // first to take a number from it.
    g_random_seed = seed_giving({{c.total, c.roll}});
    EXPECT_EQ(use_item(c.tool), 0);
    EXPECT_EQ(g_found_item, c.found);
    // The text is ready at once, although the notice does not show yet: the battle comes first.
    EXPECT_EQ(std::string(g_found_text), std::string("You found a ") + item_name(c.found) + "!");
    EXPECT_EQ(g_battle_pending, 1);
  }

  // Where slimes never come, the find is lost and nothing starts.
  stand({{"...", ".T.", "..."}, TOWN_MAP});
  // The last case left a find and a pending battle behind. Both are cleared so that the zeros
  // below come from this use.
  g_found_item = 0;
  g_battle_pending = 0;
  use_item(ITEM_WOODAXE);
  EXPECT_EQ(g_found_item, 0);
  EXPECT_EQ(g_battle_pending, 0);
  EXPECT_EQ(g_top_screen, &world());
  g_battle_pending = 0;
}

// Follows a camp from key to key: the notice, the save when it closes, the question, and then both
// answers. The tent takes the No branch and the holy sand the Yes branch.
TEST_F(ItemEffects, a_camp_saves_when_its_notice_closes_and_asks_whether_to_quit) {
  stand({});
  use_item(ITEM_TENT);
  EXPECT_FALSE(scratch::path_exists(save_path())) << "nothing is saved while the notice shows";
  g_top_screen->on_key(KEY_SPACE);
  EXPECT_EQ(g_player_state[PS_REST_TYPE], static_cast<uint32_t>(REST_CAMP));
  // Read back from the save file, while the line before looks at the live state; the rest type
  // must be set before the file is written.
  EXPECT_EQ(saved_word(PS_REST_TYPE), static_cast<uint32_t>(REST_CAMP));
  ASSERT_EQ(g_top_screen, &g_quit_prompt_box);
  EXPECT_STREQ(g_quit_prompt_box.question, "Game saved.  Quit?");
  EXPECT_EQ(g_quit_prompt_box.choice, YesNoBox::YES);
  EXPECT_EQ(g_quit_prompt_box.parent, &world());

  // No plays on: the game stays saved at the camp.
  g_top_screen->on_key(9);
  // The question opens on Yes, so the key before this one has moved the choice to No, and Enter
  // confirms it.
  g_top_screen->on_key(KEY_ENTER);
  EXPECT_EQ(g_top_screen, &world());
  EXPECT_EQ(g_leave_game, 0u);

  // Yes says goodbye after the fade.
  use_item(ITEM_ODAICON_CIRCLE);
  g_top_screen->on_key(KEY_SPACE);
  // No key moves the choice this time. The question must therefore open on Yes again, although No
  // was the last answer given.
  g_top_screen->on_key(KEY_ENTER);
  finish_transition();
  ASSERT_EQ(g_top_screen, &g_quit_prompt_box.goodbye);
  EXPECT_STREQ(g_quit_prompt_box.goodbye.text, "Thanks for playing.  Come back soon!");
  g_top_screen->on_key(KEY_SPACE);
  EXPECT_EQ(g_leave_game, 1u);
  EXPECT_EQ(g_top_screen, nullptr);
}

// Takes the twine through three states of the same cave: no way out, a way out that is blocked,
// and an open one. The reference to the cave is kept so that its fields can change between uses.
TEST_F(ItemEffects, the_twine_leads_out_where_the_area_allows) {
  TestMap& cave = make_area(OTHER_TEST_AREA, {"...", "...", "..."});
  // Four columns wide, because the way out lands on x = 3, which a grid of three columns would not
  // have.
  make_area(TEST_AREA, {"....", "....", "...."});
  enter(OTHER_TEST_AREA, 1, 1);
  g_top_screen = &world();

  use_item(ITEM_ESCAPE_TWINE);
  EXPECT_STREQ(top_notice(), "Guidance is not needed here.");

  g_top_screen = &world();
  cave.way_out = {TEST_AREA, 3, 2};
  cave.way_out_enabled = 1;
  // Enabled and blocked at once: the block wins, and its message differs from that of an area
  // without a way out.
  cave.way_out_blocked = 1;
  use_item(ITEM_ESCAPE_TWINE);
  EXPECT_STREQ(top_notice(), "The twine leads nowhere.");
  EXPECT_EQ(world().area, OTHER_TEST_AREA);

  g_top_screen = &world();
  cave.way_out_blocked = 0;
  use_item(ITEM_ESCAPE_TWINE);
  // The hero has changed areas as soon as the use returns, before the cross-fade has run.
  EXPECT_EQ(world().area, TEST_AREA);
  EXPECT_EQ(world().hero.x, 3);
  EXPECT_EQ(world().hero.y, 2);
  EXPECT_TRUE(scratch::path_exists("playerdata/quicksave0000.qv")) << "a warp out is quick-saved";
  // The cross-fade ends on the notice, which closes back to the world.
  finish_transition();
  EXPECT_STREQ(top_notice(), "An easy way out!");
  g_top_screen->on_key(KEY_SPACE);
  EXPECT_EQ(g_top_screen, &world());
}

TEST_F(ItemEffects, the_chronolabe_shows_its_keys_and_the_toolbag_its_menu) {
  stand({});
  use_item(ITEM_CHRONOLABE);
  EXPECT_STREQ(top_notice(), "There are no Keys in the chronolabe.");

  g_top_screen = &world();
  // One key is enough to get the list instead of the notice, and the count below must be that one.
  give_key(1);
  use_item(ITEM_CHRONOLABE);
  ASSERT_EQ(g_top_screen, &g_keys_list);
  EXPECT_EQ(g_keys_list.parent, &world());
  EXPECT_EQ(g_keys_list.count, 1);

  g_top_screen = &world();
  use_item(ITEM_TOOLBAG);
  ASSERT_EQ(g_top_screen, &g_tool_menu);
  EXPECT_EQ(g_tool_menu.parent, &world());
}

// Quitting through the item asks no question, unlike a camp: the screen is gone at once, and the
// settings file must exist afterwards.
TEST_F(ItemEffects, enter_to_quit_leaves_the_game) {
  stand({});
  use_item(ITEM_QUIT);
  EXPECT_EQ(g_leave_game, 1u);
  EXPECT_EQ(g_top_screen, nullptr);
  EXPECT_TRUE(scratch::path_exists(SETTINGS_FILE_PATH));
}

TEST_F(ItemEffects, the_sleeping_potion_takes_exactly_its_own_slot_out_before_the_game_is_saved) {
  stand({});
  // The same potion lies in slots 0 and 2, and the one in slot 2 is drunk. Code that looked the
  // item up by its id would take slot 0 instead and fail here.
  set_carried({ITEM_POTION_SLEEP, ITEM_HERB, ITEM_POTION_SLEEP, ITEM_HERB});
  g_world_menu.run(&world());
  g_world_menu.select(1);
  ASSERT_EQ(g_top_screen, &g_world_menu.use_list);
  // Row 2 of the list is slot 2, the second potion.
  g_world_menu.use_list.select(2);

  // Read from the save file and not from memory, since the point is what the slots held at the
  // moment of saving. Slot 2 must be an empty gap there, with the herb still in slot 3.
  const uint32_t saved[] = {saved_word(PS_CARRIED), saved_word(PS_CARRIED + 1), saved_word(PS_CARRIED + 2),
                            saved_word(PS_CARRIED + 3)};
  EXPECT_EQ(saved[0], static_cast<uint32_t>(ITEM_POTION_SLEEP));
  EXPECT_EQ(saved[1], static_cast<uint32_t>(ITEM_HERB));
  EXPECT_EQ(saved[2], 0u) << "the slot used, and only it";
  EXPECT_EQ(saved[3], static_cast<uint32_t>(ITEM_HERB)) << "nothing moved before the save";
  EXPECT_EQ(saved_word(PS_REST_TYPE), static_cast<uint32_t>(REST_FORCED));
  EXPECT_EQ(count_item(ITEM_POTION_SLEEP), 1) << "the other potion is kept";

  finish_transition();
  ASSERT_EQ(g_top_screen, &g_forced_sleep_screen);
  EXPECT_STREQ(g_forced_sleep_screen.text, "Can't... stay... awake...");
  // One key is enough to leave the game here; no question is asked.
  g_top_screen->on_key(KEY_ESCAPE);
  EXPECT_EQ(g_leave_game, 1u);
}

}  // namespace
}  // namespace world_test
