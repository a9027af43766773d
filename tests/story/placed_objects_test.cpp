// The kinds of still objects as an area's spawn builds them: which picture
// each shows in each state, whether it takes up its tile, can be faced, is
// drawn under the rest or set off by a step; and what lasts between visits.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "npcs/treasure_actions.h"
#include "shell/notice_box.h"
#include "shell/yes_no_box.h"
#include "story/map_markers.h"
#include "story/placed_objects.h"
#include "story/touch_objects.h"
#include "story_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/placed_object.h"
#include "world/rest.h"
#include "world/sleep.h"
#include "world/spell_shrine.h"
#include "world/sprite_table.h"

namespace story_test {
namespace {

using world_test::FLOOR;
using world_test::object_colour;
using world_test::tile_colour;
using world_test::TEST_AREA;
using world_test::WALL;

using PlacedObjectsTest = StoryTest;

// Where the drawing of tile (1, 0) shows while the hero stands on (0, 0).
constexpr int TILE_1_0_X = 379 + 45;
// With the 45 added to X this samples the pixel (424, 285). The tile marker test compares it with
// (424, 324), 39 pixels lower in the same column, which has to keep showing floor.
constexpr int TILE_1_0_Y = 285;

// What the kinds answer at their own tile (1, 0).
struct Looks {
  int32_t entry;  // the picture drawn there, 0 for none
  int32_t frame;
  // The test holds blocks against both blocks() and is_at(), faced against faced_at(), floor
  // against is_drawn_first() and touch against touch_trigger_at().
  bool blocks, faced, floor, touch;
};

// Each case is put alone into a bare area next to the hero, drawn once, and judged by one pixel of
// its tile and by its answers about that tile and its neighbours. A new kind of object needs a row
// for each state that changes its picture or its hold on the tile.
TEST_F(PlacedObjectsTest, each_kind_shows_its_picture_and_takes_its_tile_by_its_state) {
  constexpr int32_t K = OS_CAVE1_GOLD_200;
  // The object and its state are functions rather than values, because every pass first resets the
  // player state and must then build the object and set its word afresh.
  struct Case {
    const char* name;
    std::function<MapObject*()> make;
    std::function<void()> state;
    Looks looks;
  };
  // The index and value are captured by copy, since the returned function runs long after this
  // call has ended.
  auto word = [](int n, uint32_t v) { return [n, v] { g_player_state[n] = v; }; };
  auto none = [] {};
  // The words do not all run the same way. A chest word of 0 means emptied and shows frame 1,
  // while 1 or 3 shows frame 0; a door word of 1 means unlocked and shows frame 1. Statue 2 goes
  // from picture 377 at word 0 to 385 frame 0 at word 1, and at word 2 to 385 frame 1, where it
  // stops blocking and is drawn with the floor.
  const Case cases[] = {
      {"full gold chest", [] { return new GoldChest(1, 0, K, 5); }, word(object_state_word(K), 1),
       {380, 0, true, true, false, false}},
      {"emptied gold chest", [] { return new GoldChest(1, 0, K, 5); }, word(object_state_word(K), 0),
       {380, 1, true, true, false, false}},
      {"gold chest with gold left", [] { return new GoldChest(1, 0, K, 5); }, word(object_state_word(K), 3),
       {380, 0, true, true, false, false}},
      {"emptied item chest", [] { return new ItemChest(1, 0, K, ITEM_HERB); }, word(object_state_word(K), 0),
       {380, 1, true, true, false, false}},
      {"full gas chest", [] { return new GasChest(1, 0, K); }, word(object_state_word(K), 1),
       {380, 0, true, true, false, false}},
      {"emptied battle chest", [] { return new BattleChest(1, 0, K); }, word(object_state_word(K), 0),
       {380, 1, true, true, false, false}},
      {"egg chest", [] { return new EggChest(1, 0); }, none, {380, 0, true, true, false, false}},
      {"sign on a chest", [] { return new MessageSpot(1, 0, CHEST_ENTRY, "Hi"); }, none,
       {380, 0, true, true, false, false}},
      {"sign on a door", [] { return new MessageSpot(1, 0, DOOR_ENTRY, "Hi"); }, none,
       {381, 0, true, true, false, false}},
      {"locked door", [] { return new LockedDoor(1, 0, ITEM_TWISTED_KEY); }, word(PS_DOOR_MACHINE_SHAFT, 0),
       {381, 0, true, true, false, false}},
      {"unlocked door", [] { return new LockedDoor(1, 0, ITEM_TWISTED_KEY); }, word(PS_DOOR_MACHINE_SHAFT, 1),
       {381, 1, false, false, false, false}},
      {"another key's door unlocked", [] { return new LockedDoor(1, 0, ITEM_TWISTED_KEY); },
       word(PS_DOOR_STOREHOUSE, 1), {381, 0, true, true, false, false}},
      {"scene chest", [] { return new SceneChest(1, 0); }, none, {380, 0, true, true, false, false}},
      {"prop chest", [] { return new PlainProp(1, 0, CHEST_ENTRY); }, none, {380, 0, true, true, false, false}},
      {"prop door", [] { return new PlainProp(1, 0, DOOR_ENTRY); }, none, {381, 0, true, true, false, false}},
      {"flicker", [] { return new FlickerProp(1, 0); }, none, {383, 0, true, true, false, false}},
      {"intact statue 2", [] { return new Statue(1, 0, 2); }, word(statue_word(2), 0),
       {377, 0, true, true, false, false}},
      {"intact statue 5", [] { return new Statue(1, 0, 5); }, word(statue_word(5), 0),
       {379, 0, true, true, false, false}},
      {"cracked statue", [] { return new Statue(1, 0, 2); }, word(statue_word(2), 1),
       {385, 0, true, true, false, false}},
      {"broken statue", [] { return new Statue(1, 0, 2); }, word(statue_word(2), 2),
       {385, 1, false, false, true, false}},
      {"statue of no number", [] { return new Statue(1, 0, 6); }, none, {385, 1, false, false, true, false}},
      {"shrine of a spell to learn",
       [] { return new SpellShrine(1, 0, sprite_table(SHRINE_ENTRY), 3, &g_player_state[spell_word(3)]); },
       word(spell_word(3), 0), {388, 0, false, false, true, true}},
      {"shrine of a known spell",
       [] { return new SpellShrine(1, 0, sprite_table(SHRINE_ENTRY), 3, &g_player_state[spell_word(3)]); },
       word(spell_word(3), 1), {388, 1, false, false, true, true}},
      {"closed crossing", [] { return new StoryCrossing(1, 0); }, word(PS_HEADDRESS_GIVEN, 0),
       {386, 0, false, false, true, false}},
      {"open crossing", [] { return new StoryCrossing(1, 0); }, word(PS_HEADDRESS_GIVEN, 1),
       {386, 1, false, false, true, false}},
      {"stash with gold", [] { return new GoldStash(1, 0, PS_LOST_GOLD_OVERFLOW); }, word(PS_LOST_GOLD_OVERFLOW, 3),
       {380, 0, true, true, false, false}},
      {"stash emptied", [] { return new GoldStash(1, 0, PS_LOST_GOLD_OVERFLOW); }, word(PS_LOST_GOLD_OVERFLOW, 0),
       {380, 1, true, true, false, false}},
      {"stash of no pool", [] { return new GoldStash(1, 0, PS_GOLD); }, word(PS_GOLD, 50),
       {380, 1, true, true, false, false}},
      {"wall marker", [] { return new WallMarker(1, 0); }, none, {0, 0, true, false, false, false}},
      {"bed", [] { return new Bed(1, 0, REST_BED); }, none, {0, 0, false, false, false, true}},
      {"warp machine", [] { return new WarpMachine(1, 0, 56, 17, 1); }, none, {0, 0, false, false, false, true}},
      {"sleep spot", [] { return new SleepSpot(1, 0); }, none, {0, 0, false, false, false, true}},
  };
  // Three columns and two rows give tile (1, 0) neighbours at (2, 0), (1, 1) and (0, 0), which the
  // last check of each pass asks about.
  make_area(TEST_AREA, {"...", "..."});
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a word set by one case would reach the next: statue 2 left broken by its own
    // row, for example, or the chest word K left at 0.
    reset_player_state();
    std::unique_ptr<MapObject> object(c.make());
    // The word changes after the object is built, so a kind that read its state only in its
    // constructor would show the wrong picture here.
    c.state();
    world().objects[0] = object.get();
    world().object_total = 1;
    world().draw();
    const uint32_t drawn = pixel(TILE_1_0_X, TILE_1_0_Y);
    // An entry of 0 stands for a kind without a picture, so the floor beneath it must still show.
    if (c.looks.entry == 0) {
      EXPECT_EQ(drawn, tile_colour(FLOOR)) << "draws nothing";
    } else {
      EXPECT_EQ(drawn, object_colour(c.looks.entry, c.looks.frame));
    }
    EXPECT_EQ(object->blocks(1, 0), c.looks.blocks);
    // An object that leaves its tile free, such as an unlocked door or a broken statue, also
    // answers that it is not there.
    EXPECT_EQ(object->is_at(1, 0), c.looks.blocks);
    EXPECT_EQ(object->faced_at(1, 0), c.looks.faced);
    EXPECT_EQ(object->is_drawn_first(), c.looks.floor);
    EXPECT_FALSE(object->is_drawn_last());
    EXPECT_EQ(object->touch_trigger_at(1, 0), c.looks.touch);
    // One neighbour is tried for each question, so an object that ignored the coordinates it is
    // asked about would fail.
    EXPECT_FALSE(object->blocks(2, 0) || object->faced_at(1, 1) || object->touch_trigger_at(0, 0));
    // The unique_ptr frees the object at the end of this pass, so the world must stop counting it
    // before then.
    world().object_total = 0;
  }
}

TEST_F(PlacedObjectsTest, a_tile_marker_draws_its_tile_over_the_map_and_blocks_it_unfaced) {
  make_area(TEST_AREA, {"...", "..."});
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  // The marker goes in behind whatever the area placed. The checks below read slot 0, which holds
  // it only because this area places nothing itself.
  world().objects[world().object_total++] = new TileMarker(1, 0, WALL);
  world().draw();
  EXPECT_EQ(pixel(TILE_1_0_X, TILE_1_0_Y), tile_colour(WALL));
  EXPECT_EQ(pixel(379 + 45, 279 + 45), tile_colour(FLOOR)) << "only its own tile";
  EXPECT_TRUE(world().objects[0]->blocks(1, 0));
  EXPECT_FALSE(world().objects[0]->faced_at(1, 0));
  hold(DIRECTION_RIGHT);
  ticks(3);
  EXPECT_EQ(world().hero.moving, 0) << "the marker stops the hero";
}

// Covers which word the state pointer of a chest or door is bound to on construction, for indexes
// inside and outside the table and for keys with and without a door.
TEST_F(PlacedObjectsTest, chests_point_at_the_word_they_were_given_or_at_their_own) {
  const ItemChest kept(0, 0, OS_TINKER_SHOVEL, ITEM_SHOVEL);
  // The index is written out, so moving the object words within the player state fails here even
  // if the constants still agree with each other.
  EXPECT_EQ(kept.state, &g_player_state[572]);
  // The chest and its find share one word, so emptying it through the find also changes the
  // picture the chest shows.
  EXPECT_EQ(kept.find.state, kept.state);
  const ItemChest own(0, 0, OWN_STATE, ITEM_TIN_INGOT);
  // The pointer leads into the chest itself, so this state lives exactly as long as the object; it
  // starts at 1, which is full.
  EXPECT_EQ(own.state, &own.own_state);
  EXPECT_EQ(own.own_state, 1u);
  // OBJECT_STATE_COUNT is the first index past the table, and the chest falls back to its own word
  // instead of pointing outside it.
  const GoldChest past_the_words(0, 0, OBJECT_STATE_COUNT, 10);
  EXPECT_EQ(past_the_words.state, &past_the_words.own_state);
  const EggChest egg(0, 0);
  EXPECT_EQ(egg.state, &egg.own_state);

  struct DoorCase {
    int32_t key;
    int word;
  };
  // Only the first entry names its type, and the list takes its element type from it. The words
  // run on from 768 to 772 while the keys have gaps: key 52 lies 716 below its word and key 80
  // only 692, so no fixed offset leads from one to the other.
  for (const DoorCase& c : {DoorCase{52, 768}, {60, 769}, {78, 770}, {79, 771}, {80, 772}}) {
    const LockedDoor door(0, 0, c.key);
    EXPECT_EQ(door.state, &g_player_state[c.word]) << "key " << c.key;
  }
  // A key that belongs to no door leaves the pointer null, so code that reads a door's state has
  // to allow for that.
  const LockedDoor no_door(0, 0, ITEM_HERB);
  EXPECT_EQ(no_door.state, nullptr) << "shut for ever";
}

TEST_F(PlacedObjectsTest, a_chest_of_its_own_word_is_full_again_after_the_area_is_entered_again) {
  // These makers run again on each entry, so the second visit gets new chests while the player
  // state carries over.
  area_with([] { return new ItemChest(1, 0, OWN_STATE, ITEM_TIN_INGOT); },
                                 [] { return new ItemChest(0, 1, OS_RUINS_KEY, ITEM_RUINS_KEY_WEST); });
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  world().objects[0]->on_basic_action(world());
  close_notice();
  world().objects[1]->on_basic_action(world());
  close_notice();
  EXPECT_EQ(count_item(ITEM_TIN_INGOT), 1);
  EXPECT_EQ(count_item(ITEM_RUINS_KEY_WEST), 1);
  EXPECT_EQ(dynamic_cast<ChestObject*>(world().objects[0])->frame(), 1);

  // Entering again replaces the objects, so the chests are fetched from the world anew below and
  // no pointer from the first visit is kept.
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  EXPECT_EQ(dynamic_cast<ChestObject*>(world().objects[0])->frame(), 0) << "its own word: full again";
  EXPECT_EQ(dynamic_cast<ChestObject*>(world().objects[1])->frame(), 1) << "a player-state word: still empty";
  world().objects[0]->on_basic_action(world());
  EXPECT_EQ(notice_text(), "Found tin ingot!");
  close_notice();
  world().objects[1]->on_basic_action(world());
  EXPECT_EQ(notice_text(), "Empty!");
  // One ingot from each visit, 1 + 1 = 2, as the chest was full both times.
  EXPECT_EQ(count_item(ITEM_TIN_INGOT), 2);
}

// The prop is placed first, so the chest is found only if the search for an answer goes on past an
// object that has none.
TEST_F(PlacedObjectsTest, a_prop_and_a_chest_on_one_tile_both_take_space_and_only_the_chest_answers) {
  area_with([] { return new PlainProp(1, 0, CHEST_ENTRY); }, [] { return new GoldChest(1, 0, OWN_STATE, 30); });
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  // The key press only leaves a request; the update in the tick after it carries the action out.
  world().on_key(KEY_SPACE);
  ticks(1);
  EXPECT_EQ(notice_text(), "Found 30 gold!");
  close_notice();
  EXPECT_EQ(g_top_screen, &world());

  area_with([] { return new PlainProp(1, 0, DOOR_ENTRY); });
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  world().on_key(KEY_SPACE);
  ticks(1);
  EXPECT_EQ(g_top_screen, &world()) << "a prop alone answers nothing";
  // The request is cleared even though nothing answered, so the press does not linger and set
  // something off later.
  EXPECT_EQ(world().action_requested, 0);
}

TEST_F(PlacedObjectsTest, a_bed_asks_on_the_step_onto_it_and_yes_lays_the_hero_down) {
  // The saver is a lambda without captures, so its counter has to be static; it is then set to 0
  // by hand, because a static keeps its value if the test runs again in the same process.
  static int saves = 0;
  saves = 0;
  g_game_saver = [] {
    saves += 1;
    return 1;
  };
  area_with([] { return new Bed(1, 0, REST_GUEST_BED); }, [] { return new Bed(1, 0, REST_BED); });
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  walk(DIRECTION_RIGHT);
  ASSERT_EQ(world().hero.x, 1) << "a bed does not take up its tile";
  auto* question = dynamic_cast<YesNoBox*>(g_top_screen);
  ASSERT_NE(question, nullptr);
  EXPECT_STREQ(question->question, "    Rest now?");
  EXPECT_EQ(question->choice, YesNoBox::YES);
  EXPECT_EQ(question->listener, nullptr) << "nobody waits for the answer";
  // The box is a member of the bed, so comparing addresses tells which of the two beds asked.
  EXPECT_EQ(question, &dynamic_cast<Bed*>(world().objects[0])->question) << "only the first bed on the tile";
  // Space accepts the choice already marked, which was checked above to be YES.
  question->on_key(' ');
  EXPECT_EQ(saves, 1);
  // The rest type comes from the guest bed, the first of the two, and not from the plain bed under
  // it.
  EXPECT_EQ(g_player_state[PS_REST_TYPE], static_cast<uint32_t>(REST_GUEST_BED));
  g_game_saver = nullptr;
}

TEST_F(PlacedObjectsTest, the_sleep_spot_lays_the_hero_down_only_while_he_has_the_egg) {
  static int saves = 0;
  saves = 0;
  g_game_saver = [] {
    saves += 1;
    return 1;
  };
  area_with([] { return new SleepSpot(1, 0); });
  add_item(ITEM_EGG);
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  walk(DIRECTION_RIGHT);
  ASSERT_EQ(world().hero.x, 1);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(count_item(ITEM_EGG), 0) << "the last rest takes the egg";
  EXPECT_EQ(g_player_state[PS_EGG_DELIVERED], 1u);
  EXPECT_EQ(g_player_state[PS_REST_TYPE], static_cast<uint32_t>(REST_ENDING));

  // Off the spot and back on in the same visit: the egg is gone, so the
  // rest is not taken (and the game not saved) again.
  world().hero.facing = DIRECTION_LEFT;
  // The hero goes from x 1 back to x 0, so that the next walk is a fresh step onto the spot.
  hold(DIRECTION_LEFT);
  ticks(40);
  walk(DIRECTION_RIGHT);
  ASSERT_EQ(world().hero.x, 1);
  EXPECT_EQ(saves, 1);
  g_game_saver = nullptr;
}

TEST_F(PlacedObjectsTest, a_warp_machine_sends_the_hero_on_at_the_next_update_without_touching_the_freed_machine) {
  // Run under the address sanitizer: the warp frees the machine whose step
  // asked for it, so the destination must not be read from it afterwards.
  make_area(world_test::OTHER_TEST_AREA, {"....", "...."});
  // Both machines are stepped on at once; the second leads back to the test area, so the area
  // reached shows which of them was obeyed.
  area_with([] { return new WarpMachine(1, 0, world_test::OTHER_TEST_AREA, 3, 1); },
            [] { return new WarpMachine(1, 0, TEST_AREA, 0, 0); });
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  walk(DIRECTION_RIGHT);
  EXPECT_EQ(world().hero.x, 1);
  EXPECT_EQ(world().area, TEST_AREA) << "the machine's own update has not warped yet";
  // The step only records the request, and the tick below carries it out, once the machine's own
  // code is no longer running.
  EXPECT_EQ(world().warp_requested, 1);
  ticks(1);
  EXPECT_EQ(world().area, world_test::OTHER_TEST_AREA) << "the first machine on the tile";
  EXPECT_EQ(world().hero.x, 3);
  EXPECT_EQ(world().hero.y, 1);
  EXPECT_EQ(world().hero.facing, DIRECTION_RIGHT) << "the machine keeps the hero's facing";
  EXPECT_EQ(g_top_screen, &world());
}

}  // namespace
}  // namespace story_test
