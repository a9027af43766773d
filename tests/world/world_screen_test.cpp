// The world screen: what a step brings, the basic action, drawing (the
// three object passes, the status line, the hurt flash), the scene requests
// and the keys.

#include <gtest/gtest.h>

#include <utility>

#include "platform/random.h"
#include "shell/menu_screen.h"
#include "shell/paged_message_box.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/item_use.h"
#include "world/placed_object.h"
#include "world/sprite_table.h"
#include "world_fixture.h"

namespace world_test {
namespace {

using WorldScreenTest = WorldTest;

// Calls on_step_end directly instead of walking there, so each row checks the effect of exactly
// one step. Every row starts from reset_player_state, which keeps one row's items from working in
// the next.
TEST_F(WorldScreenTest, a_step_heals_with_the_headdress_and_hurts_with_the_hissing_stick) {
  struct Case {
    const char* name;
    bool headdress, stick, aboard;
    uint32_t hp, max;
    // The rolls the step is to make, in order. Empty means that the seed must come out of the step
    // unchanged, as the last check in the loop demands.
    Rolls rolls;
    uint32_t hp_after;
    bool flash;
  };
  // With the stick, a first roll of 1 in 3 makes the step hurt and the second roll is the damage:
  // 50 - 2 = 48. The result stops at 1, so both 2 - 3 and 3 - 3 leave 1. Healing comes before the
  // hurt: 50 + 1 - 3 = 48.
  const Case cases[] = {
      {"heals one", true, false, false, 50, 100, {}, 51, false},
      {"heals up to the maximum", true, false, false, 99, 100, {}, 100, false},
      {"at the maximum", true, false, false, 100, 100, {}, 100, false},
      {"above the maximum stays", true, false, false, 150, 100, {}, 150, false},
      {"no healing aboard", true, false, true, 50, 100, {}, 50, false},
      {"a hurting step", false, true, false, 50, 100, {{3, 1}, {3, 2}}, 48, true},
      {"a quiet step", false, true, false, 50, 100, {{3, 2}}, 50, false},
      {"a step never kills", false, true, false, 2, 100, {{3, 1}, {3, 3}}, 1, true},
      {"exactly the hit points left", false, true, false, 3, 100, {{3, 1}, {3, 3}}, 1, true},
      {"healed, then hurt", true, true, false, 50, 100, {{3, 1}, {3, 3}}, 48, true},
  };
  make_area(TEST_AREA, {"....."});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_player_state();
    if (c.headdress) add_item(ITEM_HEADDRESS);
    if (c.stick) add_item(ITEM_HISSING_STICK);
    g_player_state[PS_HP] = c.hp;
    g_player_state[PS_MAX_HP] = c.max;
    enter(TEST_AREA, 2, 0);
    // Set after enter, so that the hero is put aboard on the tile he already stands on and the
    // warp has no part in it.
    world().hero.vehicle = c.aboard ? &world().ship : nullptr;
    world().flash_requested = 0;
    g_random_seed = c.rolls.size() != 0 ? seed_giving(c.rolls) : 777;
    const int32_t seed_before = g_random_seed;
    // The area has no exits and no objects, so nothing takes the hero over and the step reports
    // false.
    EXPECT_FALSE(world().on_step_end());
    EXPECT_EQ(g_player_state[PS_HP], c.hp_after);
    EXPECT_EQ(world().flash_requested, c.flash ? 1 : 0);
    if (c.rolls.empty()) {
      EXPECT_EQ(g_random_seed, seed_before) << "no roll without the stick on foot";
    }
  }
  world().hero.vehicle = nullptr;
}

// The flash is a request that stays set until draw() shows it. The test keeps updates and draws
// apart to prove that drawing, not the passing of ticks, lets the hero walk again.
TEST_F(WorldScreenTest, a_hurting_step_shows_one_red_frame_of_the_hero_alone_and_holds_the_next_step_till_then) {
  make_area(TEST_AREA, {"......"}, FLOOR);
  add_item(ITEM_HISSING_STICK);
  g_player_state[PS_HP] = 2;
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  // The world owns what is put in its object list and deletes it on the next warp, so a test adds
  // objects after enter and does not delete them itself.
  world().objects[world().object_total++] = new Probe(3, 0, 0x00FF00);
  hold(DIRECTION_RIGHT);
  ticks(1);
  // Seeded after the tick that starts the step, so these are the rolls made when it ends 20 ticks
  // later: 1 makes it hurt, 3 is the damage, and 2 hit points stop at 1.
  g_random_seed = seed_giving({{3, 1}, {3, 3}});
  ticks(20);
  ASSERT_EQ(world().hero.x, 1);
  EXPECT_EQ(g_player_state[PS_HP], 1u);
  EXPECT_EQ(world().hero.moving, 0) << "no new step before the flash is drawn";
  // The key is still held, so without the pending flash one of these ticks would start a step.
  ticks(3);
  EXPECT_EQ(world().hero.moving, 0);
  world().draw();
  EXPECT_EQ(pixel(0, 0), 0xFF0000u);
  // The hero stands on x 1 and his tile is drawn at canvas x 379, so the object on x 3 would start
  // at 379 + 2 * 40 = 459. The pixel lies 5 inside that block and shows the red ground instead.
  EXPECT_EQ(pixel(379 + 3 * 40 - 40 + 5, 285), 0xFF0000u) << "the object is not drawn";
  EXPECT_EQ(pixel(379 + 5, 285), sprite_colour(HERO_SPRITE_ENTRIES[HERO_SPRITES_G], 6));
  EXPECT_EQ(world().flash_requested, 0);
  world().draw();
  EXPECT_EQ(pixel(0, 0), tile_colour(FLOOR)) << "one red frame only";
  g_random_seed = seed_giving({{3, 2}});
  ticks(1);
  EXPECT_EQ(world().hero.moving, 1);
}

// Two exits share tile (2, 0) and a touch trigger lies on it as well, so one step has to choose
// between all three.
TEST_F(WorldScreenTest, a_step_onto_an_exit_warps_with_a_cross_fade_before_any_touch_trigger) {
  // In an exit the area and arrival tile come first and the tile that triggers it last: the first
  // entry leads from (2, 0) to (3, 1).
  make_area(TEST_AREA, {".....", "....."}, FLOOR, {{OTHER_TEST_AREA, 3, 1, 2, 0}, {OTHER_TEST_AREA, 0, 0, 2, 0}});
  make_area(OTHER_TEST_AREA, {"....", "...."});
  int deleted = 0;
  Probe* trigger = new Probe(2, 0);
  trigger->trigger = true;
  trigger->occupies = false;
  // The warp frees the object, so its end is counted in a local of the test. Reading the object
  // after the ticks would touch freed memory.
  trigger->deleted = &deleted;
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  world().objects[world().object_total++] = trigger;
  g_escape_count = 3;
  hold(DIRECTION_RIGHT);
  // One tick starts the first step and each step ends 20 ticks later, the next one starting in
  // that same tick: 1 + 2 * 20 = 41 ends the second step, on x 2.
  ticks(41);
  EXPECT_EQ(world().area, OTHER_TEST_AREA);
  EXPECT_EQ(world().hero.x, 3) << "the first matching exit is taken";
  EXPECT_EQ(world().hero.y, 1);
  EXPECT_EQ(world().hero.facing, DIRECTION_RIGHT);
  EXPECT_EQ(g_player_state[PS_ENTRY_X], 3u);
  EXPECT_EQ(g_player_state[PS_ENTRY_Y], 1u);
  EXPECT_EQ(g_escape_count, 0);
  EXPECT_EQ(deleted, 1) << "the old area's objects are gone";
  EXPECT_EQ(g_top_screen, &world().cross_fade);
  EXPECT_EQ(world().cross_fade.parent, &world());
  EXPECT_EQ(world().cross_fade.duration(), 40);
}

// The ground outside the map is floor, so the hero can step from x 0 to x -1. With no exits in the
// list, the edge record alone decides where he arrives.
TEST_F(WorldScreenTest, leaving_a_closed_area_over_its_edge_takes_the_edge_exit) {
  make_area(TEST_AREA, {"...", "..."}, FLOOR, {}, {OTHER_TEST_AREA, 1, 1});
  make_area(OTHER_TEST_AREA, {"....", "...."});
  enter(TEST_AREA, 0, 1, DIRECTION_LEFT);
  hold(DIRECTION_LEFT);
  ticks(21);
  EXPECT_EQ(world().area, OTHER_TEST_AREA);
  EXPECT_EQ(world().hero.x, 1);
  EXPECT_EQ(world().hero.y, 1);
  EXPECT_EQ(g_top_screen, &world().cross_fade);
}

// Three steps left from x 0 end on x -3. Coordinates simply go negative here, and the world
// staying the top screen shows that no warp with a fade took place.
TEST_F(WorldScreenTest, the_endless_woods_have_no_edge) {
  enter(ENDLESS_AREA, 0, 0, DIRECTION_LEFT);
  hold(DIRECTION_LEFT);
  ticks(1 + 3 * 20);
  EXPECT_EQ(world().area, ENDLESS_AREA);
  EXPECT_EQ(world().hero.x, -3);
  EXPECT_EQ(g_top_screen, &world());
}

TEST_F(WorldScreenTest, only_the_first_touch_trigger_runs_and_that_step_has_no_encounter) {
  // Static, because the hook's lambda captures nothing and can still reach it. It is set to 0
  // again on the next line so that a repeated run in one process starts afresh.
  static int encounters = 0;
  encounters = 0;
  g_encounter_hooks.try_random_encounter = [] {
    encounters += 1;
    return 0;
  };
  make_area(TEST_AREA, {"....."});
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  Probe* first = new Probe(1, 0);
  Probe* second = new Probe(1, 0);
  for (Probe* p : {first, second}) {
    p->trigger = true;
    // The hero has to walk onto the tile, so these objects must not count as standing on it.
    p->occupies = false;
    world().objects[world().object_total++] = p;
  }
  hold(DIRECTION_RIGHT);
  ticks(21);
  EXPECT_EQ(first->touches, 1);
  EXPECT_EQ(second->touches, 0);
  EXPECT_EQ(encounters, 0);
  EXPECT_EQ(world().hero.moving, 0) << "the trigger took over: no next step in that tick";
  // The first of these ticks starts the step off the trigger's tile and the other 20 finish it, on
  // x 2.
  ticks(21);
  EXPECT_EQ(world().hero.x, 2);
  EXPECT_EQ(first->touches, 1) << "a trigger runs when a step ends on its tile, not on leaving it";
  EXPECT_EQ(encounters, 1) << "a plain step is tested for an encounter";
}

// SPACE only records a request; the next update looks for the object and acts. What becomes of the
// request depends on the outcome: it is dropped when something acted or nothing was there, and
// kept while the faced object is moving.
TEST_F(WorldScreenTest, space_reaches_across_counters_and_waits_for_a_faced_object_on_the_move) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int32_t object_x;  // -1: none
    bool moving;
    int acted;
    // The value of action_requested after one update: 1 if the request must wait.
    int32_t kept;
  };
  // The reach passes over counters and stops at the first tile that is not one. In ".===." that is
  // x 4, where the object is; in ".===.." it is again x 4, which is empty, so the object on x 5 is
  // out of reach.
  const Case cases[] = {
      {"next tile", {"....."}, 1, false, 1, 0},
      {"behind three counters", {".===."}, 4, false, 1, 0},
      {"an empty tile behind the counters", {".===.."}, 5, false, 0, 0},
      {"facing nothing", {"....."}, -1, false, 0, 0},
      {"a faced object on the move", {"....."}, 1, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make_area(TEST_AREA, c.rows);
    // Warping in also deletes the previous row's object, so no more than one is in the list at a
    // time.
    enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
    Probe* object = nullptr;
    if (c.object_x >= 0) {
      object = new Probe(c.object_x, 0);
      object->moving = c.moving;
      world().objects[world().object_total++] = object;
    }
    world().on_key(' ');
    EXPECT_EQ(world().action_requested, 1);
    EXPECT_TRUE(world().is_busy());
    ticks(1);
    if (object != nullptr) {
      EXPECT_EQ(object->actions, c.acted);
    }
    EXPECT_EQ(world().action_requested, c.kept);
    if (object != nullptr && c.moving) {
      ticks(2);
      EXPECT_EQ(object->actions, 0);
      // No second key press follows: the request kept from the first one is what acts now.
      object->moving = false;
      ticks(1);
      EXPECT_EQ(object->actions, 1) << "acted once it stood";
      EXPECT_EQ(world().action_requested, 0);
    }
  }
}

// A moving object among others is passed over and not waited for, because the request ends as soon
// as at least one object has acted.
TEST_F(WorldScreenTest, every_object_faced_on_the_tile_acts_in_list_order) {
  make_area(TEST_AREA, {"....."});
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  std::vector<std::string> log;
  for (const char* name : {"chest", "prop", "moving", "sign"}) {
    Probe* p = new Probe(1, 0);
    p->name = name;
    p->log = &log;
    p->moving = std::string(name) == "moving";
    world().objects[world().object_total++] = p;
  }
  world().on_key(' ');
  ticks(1);
  EXPECT_EQ(log, (std::vector<std::string>{"chest", "prop", "sign"}));
  EXPECT_EQ(world().action_requested, 0) << "some acted, so the request is done";
}

// A sign whose action, or whose tick, sends the hero to another area at once.
class WarpingSign : public PositionedObject {
 public:
  WarpingSign(int32_t tx, int32_t ty, bool on_tick_) : on_tick(on_tick_) { set_position(tx, ty); }
  bool faced_at(int32_t tx, int32_t ty) const override { return on_tile(tx, ty); }
  // The warp deletes the old area's objects, this sign among them, while its own method is still
  // running. Nothing may use the sign's members after the call.
  void on_basic_action(WorldScreen& world) override { world.warp({OTHER_TEST_AREA, 1, 1}); }
  void tick(WorldScreen& world) override {
    // The member is read before the warp, while the sign still exists.
    if (on_tick) world.warp({OTHER_TEST_AREA, 1, 1});
  }
  bool on_tick;
};

TEST_F(WorldScreenTest, an_object_that_moves_the_hero_away_ends_the_walk_over_the_old_objects) {
  // The old area's objects are gone and the new area's were not there when
  // the update began: none of them is acted on or ticked in that update (a
  // hurried sign that is ticked again after its own warp would be a
  // deleted object, which the sanitizers catch).
  make_area(TEST_AREA, {"....."});
  // The map stays in its area slot for the whole test and its spawners run on every warp to it, so
  // each kind gets three new objects.
  TestMap& other = make_area(OTHER_TEST_AREA, {"...", "..."});
  std::vector<Probe*> arrived;
  for (int i = 0; i < 3; ++i) {
    other.spawners.push_back([&arrived] {
      arrived.push_back(new Probe(1, 0));  // on the tile the old area's SPACE aimed at
      return arrived.back();
    });
  }
  enum Kind { BASIC_ACTION, TICK, HURRIED_TICK };
  for (Kind kind : {BASIC_ACTION, TICK, HURRIED_TICK}) {
    SCOPED_TRACE(kind);
    enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
    // Entering the test area has just deleted the objects that arrived in the previous round, so
    // these pointers must go before new ones are added.
    arrived.clear();
    int deleted = 0;
    Probe* before = new Probe(1, 0);
    before->deleted = &deleted;
    WarpingSign* sign = new WarpingSign(1, 0, kind != BASIC_ACTION);
    // A hurried object is ticked 30 times in one update. The warp happens in the first of those
    // ticks, so the other 29 must not follow.
    sign->hurry = kind == HURRIED_TICK ? 30 : 0;
    world().objects[world().object_total++] = before;
    // The sign is at index 1 of two objects and the new area brings three. A walk that went on to
    // index 2 after the warp would therefore land on a new object.
    world().objects[world().object_total++] = sign;
    if (kind == BASIC_ACTION) world().on_key(' ');
    ticks(1);
    EXPECT_EQ(world().area, OTHER_TEST_AREA);
    EXPECT_EQ(deleted, 1);
    ASSERT_EQ(arrived.size(), 3u);
    for (Probe* p : arrived) {
      EXPECT_EQ(p->actions, 0);
      EXPECT_EQ(p->ticked, 0);
    }
    EXPECT_EQ(world().action_requested, 0);
  }
}

TEST_F(WorldScreenTest, objects_are_drawn_in_three_passes_in_list_order) {
  // The ship first, then the hero, then the placed objects, in each pass.
  make_area(TEST_AREA, {"......", "......"});
  struct Case {
    const char* name;
    std::vector<char> kinds;  // f first pass, n middle, l last pass; in list order
    uint32_t on_top;          // index of the probe seen, or 99 for the hero
  };
  const Case cases[] = {
      {"last over middle over first", {'l', 'n', 'f'}, 0},
      {"a later middle object over an earlier one", {'n', 'n'}, 1},
      {"a first-pass object under the hero", {'f'}, 99},
      {"a middle object over the hero", {'n'}, 0},
      {"a first-pass object under a middle one", {'n', 'f'}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter(TEST_AREA, 2, 1, DIRECTION_DOWN);
    for (size_t i = 0; i < c.kinds.size(); ++i) {
      // Each probe gets its own colour, apart from those of tiles and sprites: index 0 is
      // 0x410101, index 1 is 0x420202.
      Probe* p = new Probe(2, 1, 0x010101 * static_cast<uint32_t>(i + 1) + 0x400000);
      p->first = c.kinds[i] == 'f';
      p->last = c.kinds[i] == 'l';
      world().objects[world().object_total++] = p;
    }
    world().draw();
    const uint32_t expected = c.on_top == 99 ? sprite_colour(HERO_SPRITE_ENTRIES[HERO_SPRITES_G], 2)
                                             : 0x010101 * (c.on_top + 1) + 0x400000;
    // The hero and all the probes share one tile, drawn at (379, 279), so a single pixel tells
    // which of them was drawn last.
    EXPECT_EQ(pixel(379 + 10, 279 + 10), expected);
  }
}

TEST_F(WorldScreenTest, the_status_line_colours_and_places_its_texts) {
  make_area(TEST_AREA, {"....."});
  struct Case {
    uint32_t hp, max;
    uint32_t colour;
  };
  // Low means 20 hit points or fewer, whatever the maximum. 15 of 10 is both low and above the
  // maximum and comes out red, so the low test goes first. Above the maximum is cyan, the rest
  // white.
  const Case cases[] = {
      {20, 100, 0xFF0000}, {21, 100, 0xFFFFFF}, {100, 100, 0xFFFFFF}, {101, 100, 0x00FFFF},
      {15, 10, 0xFF0000},  {0, 100, 0xFF0000},  {1234, 2000, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    // Also takes away gold and tool, which the last two checks of the loop rely on.
    reset_player_state();
    enter(TEST_AREA, 0, 0);
    g_player_state[PS_HP] = c.hp;
    g_player_state[PS_MAX_HP] = c.max;
    world().draw();
    const int digits = c.hp >= 1000 ? 4 : c.hp >= 100 ? 3 : c.hp >= 10 ? 2 : 1;
    // Right-aligned at 16 pixels a character, ending at x 784 on row 568.
    EXPECT_EQ(pixel(784 - 8, 568 + 8), c.colour);
    // Glyphs are solid blocks, so one pixel inside the left edge has the text's colour and one
    // pixel outside shows the floor. 1234 has four digits and starts at 784 - 64 = 720.
    EXPECT_EQ(pixel(784 - 16 * digits + 1, 568 + 1), c.colour);
    EXPECT_EQ(pixel(784 - 16 * digits - 1, 568 + 1), tile_colour(FLOOR));
    EXPECT_EQ(pixel(784, 568 + 1), tile_colour(FLOOR));
    EXPECT_EQ(pixel(712 - 8, 560 + 8), tile_colour(FLOOR)) << "no gold, no gold line";
    EXPECT_EQ(pixel(776 - 8, 536 + 8), tile_colour(FLOOR)) << "no tool in hand";
  }

  // The maximum is still 2000 from the last row; 50 is neither low nor above it, so the hit points
  // are white in the final check.
  g_player_state[PS_HP] = 50;
  g_player_state[PS_GOLD] = 250;
  add_item(ITEM_SHOVEL);
  g_player_state[PS_HELD_TOOL] = ITEM_SHOVEL;
  world().draw();
  EXPECT_EQ(pixel(712 - 8, 560 + 8), 0xFFD600u);
  EXPECT_EQ(pixel(712 - 48 + 1, 560 + 1), 0xFFD600u);
  EXPECT_NE(pixel(712 - 48 - 1, 560 + 1), 0xFFD600u);
  // "shovel": six characters ending at x 776 on row 536.
  EXPECT_EQ(pixel(776 - 8, 536 + 8), 0xFFFFFFu);
  EXPECT_EQ(pixel(776 - 96 + 1, 536 + 1), 0xFFFFFFu);
  EXPECT_EQ(pixel(776 - 96 - 1, 536 + 1), tile_colour(FLOOR));

  // Hidden while the hero walks, back once he stands.
  hold(DIRECTION_RIGHT);
  ticks(2);
  world().draw();
  EXPECT_EQ(pixel(784 - 8, 568 + 8), tile_colour(FLOOR));
  EXPECT_EQ(pixel(712 - 8, 560 + 8), tile_colour(FLOOR));
  // The step began in the first tick and ends by the 21st. Letting go of the key keeps another
  // from starting, so after 2 + 20 ticks the hero stands.
  release();
  ticks(20);
  world().draw();
  EXPECT_EQ(pixel(784 - 8, 568 + 8), 0xFFFFFFu);
}

// A text window that is run over the world by a scene.
class SceneWindow : public PagedMessageBox {};

// Each request sets a flag that the next update turns into a warp, a facing and a fade. A scene
// with a window is stacked as fade, window, world, so the window appears when the fade ends.
TEST_F(WorldScreenTest, scene_requests_warp_with_their_fades_in_a_fixed_order) {
  SceneWindow knighting, home;
  g_knighting_window = &knighting;
  g_home_window = &home;
  struct Case {
    const char* name;
    void (WorldScreen::*request)();
    int32_t area, x, y, facing;
    ColourFade WorldScreen::*fade;
    // Null where the fade leads straight back to the world.
    ScreenBase* window;
  };
  const Case cases[] = {
      {"knighting", &WorldScreen::request_knighting, 15, 4, 5, DIRECTION_UP, &WorldScreen::white_fade, &knighting},
      {"going home", &WorldScreen::request_go_home, 9, 1, 2, DIRECTION_DOWN, &WorldScreen::black_fade, &home},
      {"event A", &WorldScreen::request_event_warp_a, 2, 60, 10, DIRECTION_UP, &WorldScreen::black_fade, nullptr},
      {"event B", &WorldScreen::request_event_warp_b, 15, 4, 5, DIRECTION_UP, &WorldScreen::black_fade, nullptr},
      {"event C", &WorldScreen::request_event_warp_c, 33, 47, 44, DIRECTION_LEFT, &WorldScreen::black_fade, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous row left its fade on top, and each row has to start from the world itself.
    g_top_screen = &world();
    // No row leads to area 0 or faces right, so a request that failed to set either would show.
    enter(0, 3, 3, DIRECTION_RIGHT);
    g_escape_count = 2;
    (world().*c.request)();
    EXPECT_TRUE(world().is_busy());
    ticks(1);
    EXPECT_EQ(world().area, c.area);
    EXPECT_EQ(world().hero.x, c.x);
    EXPECT_EQ(world().hero.y, c.y);
    EXPECT_EQ(world().hero.facing, c.facing);
    EXPECT_EQ(g_escape_count, 0);
    EXPECT_FALSE(world().is_busy());
    ColourFade& fade = world().*c.fade;
    EXPECT_EQ(g_top_screen, &fade);
    EXPECT_EQ(fade.duration(), 240);
    if (c.window != nullptr) {
      EXPECT_EQ(fade.parent, c.window) << "the fade ends on the scene's window";
      EXPECT_EQ(static_cast<Screen*>(c.window)->parent, &world());
    } else {
      EXPECT_EQ(fade.parent, &world());
    }
  }
  // The mask leaves out the top byte and compares red, green and blue alone.
  EXPECT_EQ(world().white_fade.colour & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(world().black_fade.colour & 0xFFFFFF, 0u);
  // Both windows are locals of this test, so the globals must not outlive them.
  g_knighting_window = nullptr;
  g_home_window = nullptr;
}

// Requests are served in a fixed order, whatever order they were made in. One that moves the hero
// ends the update's work on them, and the others keep their flags for later updates.
TEST_F(WorldScreenTest, the_outfit_request_and_the_order_of_several_requests) {
  enter(0, 3, 3);
  world().request_outfit();
  ticks(1);
  EXPECT_EQ(g_player_state[PS_OUTFIT], 1u);
  EXPECT_EQ(g_top_screen, &world()) << "no fade";

  // A deferred warp goes first; the knighting then waits for the next update.
  world().request_knighting();
  world().request_warp(2, 5, 6, 0);
  // Turned after the request was made: the facing kept is the one he has when the warp is carried
  // out.
  world().hero.facing = DIRECTION_LEFT;
  ticks(1);
  EXPECT_EQ(world().area, 2);
  EXPECT_EQ(world().hero.x, 5);
  EXPECT_EQ(world().hero.facing, DIRECTION_LEFT) << "facing 0 keeps the hero's";
  EXPECT_EQ(world().knighting_requested, 1);
  // ticks calls update directly, so the world goes on even when a fade is the top screen.
  ticks(1);
  EXPECT_EQ(world().area, 15);
  EXPECT_EQ(world().knighting_requested, 0);

  // Going home first leaves the ship where the hero is.
  g_top_screen = &world();
  // Being aboard is recorded on both sides, the hero's vehicle and the ship's rider, and going
  // home has to clear both.
  world().hero.vehicle = &world().ship;
  world().ship.rider = 1;
  world().request_outfit();
  world().request_go_home();
  ticks(1);
  EXPECT_EQ(world().area, 9);
  EXPECT_EQ(world().hero.vehicle, nullptr);
  EXPECT_EQ(world().ship.rider, 0);
  EXPECT_EQ(g_player_state[PS_SHIP_MAP], 0u) << "the ship's area is not the hero's business";
  // The knighting left the hero on (4, 5), so that is where the ship stays when he is sent home
  // from it.
  EXPECT_EQ(g_player_state[PS_SHIP_X], 4u);
  EXPECT_EQ(g_player_state[PS_SHIP_Y], 5u);
  EXPECT_EQ(world().outfit_requested, 1) << "the home scene comes before the outfit";
}

// Choosing an entry does nothing, since the test looks at how the world opens the menu and not at
// what the menu does.
class TestMenu : public MenuScreen {
 public:
  void select(int32_t) override {}
};

TEST_F(WorldScreenTest, keys_open_the_menu_pick_and_use_tools_and_ask_for_the_basic_action) {
  static std::vector<int32_t> used;
  used.clear();
  g_item_user = [](int32_t id) {
    used.push_back(id);
    return 0;
  };
  make_area(TEST_AREA, {"....."});
  enter(TEST_AREA, 1, 0);

  world().on_key(27);
  EXPECT_EQ(g_top_screen, &world()) << "Esc without a game menu does nothing, and never closes the world";
  TestMenu menu;
  g_game_menu = &menu;
  // Moved off the first entry so that the check below can tell that opening the menu puts the
  // cursor back to 0.
  menu.cursor = 3;
  world().on_key(27);
  EXPECT_EQ(g_top_screen, &menu);
  EXPECT_EQ(menu.parent, &world());
  EXPECT_EQ(menu.cursor, 0);
  EXPECT_EQ(menu.listener, nullptr);
  g_top_screen = &world();
  // The menu is a local, so neither global may go on pointing to it.
  g_game_menu = nullptr;

  world().on_key(13);
  EXPECT_TRUE(used.empty()) << "Enter with nothing in hand";
  add_item(ITEM_TOOLBAG);
  add_item(ITEM_PICK);
  add_item(ITEM_SHOVEL);
  // Tab starts from an empty hand and takes the shovel, then the pick, although the pick was added
  // first: the order of adding does not decide the order of the tools.
  world().on_key(9);
  EXPECT_EQ(g_player_state[PS_HELD_TOOL], static_cast<uint32_t>(ITEM_SHOVEL));
  world().on_key(9);
  EXPECT_EQ(g_player_state[PS_HELD_TOOL], static_cast<uint32_t>(ITEM_PICK));
  world().on_key(13);
  EXPECT_EQ(used, (std::vector<int32_t>{ITEM_PICK}));

  world().on_key('x');
  EXPECT_EQ(world().action_requested, 0);
  world().on_key(' ');
  EXPECT_EQ(world().action_requested, 1);
  g_item_user = nullptr;
}

TEST_F(WorldScreenTest, the_whistle_and_the_willow_switch_hurry_the_objects) {
  make_area(TEST_AREA, {"....."});
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  Probe* faced = new Probe(1, 0);
  Probe* other = new Probe(3, 0);
  world().objects[world().object_total++] = faced;
  world().objects[world().object_total++] = other;
  // Looks at the tile in front of the hero, x 1, so the object on x 3 keeps its usual pace.
  world().hurry_faced_objects();
  EXPECT_EQ(faced->hurry, 30);
  EXPECT_EQ(other->hurry, 0);
  ticks(1);
  EXPECT_EQ(faced->ticked, 30);
  // hurry counts the updates left, not the ticks per update: it is 29 now, yet the next check
  // still finds 30 ticks in each pass.
  EXPECT_EQ(faced->hurry, 29);
  EXPECT_EQ(other->ticked, 1);
  g_whistle_ticks = 2;
  ticks(1);
  EXPECT_EQ(other->ticked, 1 + 8) << "seven extra passes over the objects, then the usual one";
  // The whistle and the hurry multiply: eight passes of 30 ticks each add 240 to the 30 from
  // before.
  EXPECT_EQ(faced->ticked, 30 + 8 * 30);
  EXPECT_EQ(g_whistle_ticks, 1);
}

TEST_F(WorldScreenTest, every_update_counts_protection_down_and_the_picture_phase_on) {
  make_area(TEST_AREA, {"..."});
  enter(TEST_AREA, 1, 0);
  g_player_state[PS_PROTECTION] = 2;
  const uint32_t count = world().update_count;
  // One update more than the protection lasts, to show that the unsigned counter stops at 0 and
  // does not wrap round.
  ticks(3);
  EXPECT_EQ(g_player_state[PS_PROTECTION], 0u);
  EXPECT_EQ(world().update_count, count + 3);
  world().update_count = 31;
  // The phase flips every 32 updates: 31 is the last count of phase 0, 32 the first of phase 1,
  // and 64 is back at 0.
  EXPECT_EQ(ActorSprite::phase(world()), 0);
  world().update_count = 32;
  EXPECT_EQ(ActorSprite::phase(world()), 1);
  world().update_count = 64;
  EXPECT_EQ(ActorSprite::phase(world()), 0);
}

TEST_F(WorldScreenTest, a_warp_replaces_the_objects_and_puts_the_ship_back) {
  // The second row is water, which gives the ship its tile at (2, 1).
  TestMap& map = make_area(TEST_AREA, {"....", "~~~~"}, WATER);
  int deleted = 0;
  map.spawners.push_back([&deleted] {
    Probe* p = new Probe(0, 0);
    p->deleted = &deleted;
    return p;
  });
  g_player_state[PS_CHRONOLABE_CODE] = 1;
  g_player_state[PS_SHIP_OWNED] = 1;
  g_player_state[PS_SHIP_MAP] = TEST_AREA;
  g_player_state[PS_SHIP_X] = 2;
  g_player_state[PS_SHIP_Y] = 1;
  g_player_state[PS_SHIP_FACING] = DIRECTION_LEFT;
  world().hero.moving = 1;
  world().hero.step_offset = 12;
  world().hero.facing = DIRECTION_UP;
  world().warp({TEST_AREA, 3, 0});
  EXPECT_EQ(map.spawns, 1);
  EXPECT_EQ(world().object_total, 1);
  EXPECT_EQ(world().object_count(), 3) << "ship, hero, one object";
  EXPECT_EQ(g_player_state[PS_CHRONOLABE_CODE], 0u);
  EXPECT_EQ(world().ship.x, 2);
  EXPECT_EQ(world().ship.y, 1);
  EXPECT_EQ(world().ship.facing, DIRECTION_LEFT);
  EXPECT_EQ(world().hero.moving, 1) << "a warp does not stop a step under way";
  EXPECT_EQ(world().hero.step_offset, 12);
  EXPECT_EQ(world().hero.facing, DIRECTION_UP);
  // Warping to the area the hero is already in still deletes its objects and spawns them again.
  world().warp({TEST_AREA, 3, 0});
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(map.spawns, 2);
  EXPECT_EQ(world().object_total, 1);

  // An id without an area never reaches the map array: the hero goes home.
  world().warp({200, 7, 7});
  EXPECT_EQ(world().area, 9);
  EXPECT_EQ(world().hero.x, 4);
  EXPECT_EQ(world().hero.y, 3);
  // A negative id is caught as well as one that is too large, and the coordinates given with it
  // are dropped.
  world().warp({-5, 7, 7});
  EXPECT_EQ(world().area, 9);
  // The second came with the first warp home, which cleared the test area. The next warp started
  // from home and found no probe to delete.
  EXPECT_EQ(deleted, 2);
}

TEST_F(WorldScreenTest, far_off_objects_in_the_endless_woods_are_not_drawn_wrapped_onto_the_view) {
  // 1638 tiles east of a chest its canvas x is 379 - 65520, which a 16-bit
  // blit would take as 395: right over the hero.
  enter(ENDLESS_AREA, 1638, 0, DIRECTION_DOWN);
  ChestObject* chest = new ChestObject;
  chest->set_position(0, 0);
  chest->sprites = sprite_table(380);
  world().objects[world().object_total++] = chest;
  world().draw();
  // A chest wrapped to x 395 would cover 395 to 434, and the hero covers 379 to 418. Pixel 404
  // lies in both, so it would show the chest.
  EXPECT_EQ(pixel(379 + 25, 279 + 5), sprite_colour(HERO_SPRITE_ENTRIES[HERO_SPRITES_G], 2));
  // The hero is moved by hand because a warp would delete the chest. From x 1 the chest is one
  // tile to the left, at 379 - 40 = 339.
  world().hero.x = 1;
  world().draw();
  EXPECT_EQ(pixel(379 - 40 + 5, 279 + 5), object_colour(380, 0)) << "near by, it is drawn";
}

TEST_F(WorldScreenTest, a_new_world_holds_every_area_and_starts_at_home) {
  WorldScreen fresh;
  EXPECT_EQ(fresh.map_total, 156);
  int built = 0;
  // Adds 1 for every slot that holds a map; the other slots are null.
  for (int32_t id = 0; id < MAP_SLOTS; ++id) built += fresh.maps[id] != nullptr;
  EXPECT_EQ(built, AREA_COUNT);
  // This is the id the tests use for their own area, so putting a map there replaces none of the
  // world's.
  EXPECT_EQ(fresh.maps[86], nullptr);
  EXPECT_EQ(fresh.area, 9);
  EXPECT_EQ(fresh.hero.x, 4);
  EXPECT_EQ(fresh.hero.y, 3);
  EXPECT_EQ(fresh.hero.facing, DIRECTION_RIGHT);
  EXPECT_EQ(fresh.map().width, 7);
  EXPECT_EQ(fresh.map().height, 6);
}

}  // namespace
}  // namespace world_test
