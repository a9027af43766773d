// Map objects: the kinds of placed objects, the townsfolk bases and the
// walkers' blocking rules, on a test area of the world screen.

#include <gtest/gtest.h>

#include <utility>

#include "platform/random.h"
#include "world/action.h"
#include "world/placed_object.h"
#include "world/sprite_table.h"
#include "world/townsfolk.h"
#include "world_fixture.h"

namespace world_test {
namespace {

using MapObjectsTest = WorldTest;

// An action that counts its runs.
struct CountingAction : Action {
  void execute(WorldScreen* context) override {
    runs += 1;
    seen = context;
  }
  int runs = 0;
  WorldScreen* seen = nullptr;
};

// The object goes into the next free slot of the world's list, and raising object_total is what
// brings it into play. The state pointer is borrowed: the caller's word has to stay alive while
// the object is used, and a later write to that word changes what the object shows.
template <typename Kind>
Kind* place(WorldScreen& world, int32_t x, int32_t y, uint32_t* state = nullptr) {
  Kind* object = new Kind;
  object->set_position(x, y);
  object->state = state;
  world.objects[world.object_total++] = object;
  return object;
}

// A missing state word does not mean the same for all kinds: a chest or a door then answers as
// full or locked, with frame 0, while a statue answers as broken, with frame 2 and out of the way.
// The plain spot shows that being faced and occupying a tile are separate answers: faced_at is
// true there while is_at is false.
TEST(PlacedKinds, the_state_picks_the_picture_and_whether_the_object_is_there) {
  // {frame, occupies its tile, is faced there, lets walkers onto it, drawn first}
  struct Expect {
    int32_t frame;
    bool at, faced, enters, first;
  };
  struct Case {
    const char* name;
    PlacedObject* object;
    bool with_state;
    uint32_t state;
    Expect expect;
  };
  ChestObject chest;
  DoorObject door;
  Statue statue;
  ShrineObject shrine;
  PlainSpot spot;
  const Case cases[] = {
      {"full chest", &chest, true, 1, {0, true, true, false, false}},
      {"emptied chest", &chest, true, 0, {1, true, true, false, false}},
      {"chest without a state", &chest, false, 0, {0, true, true, false, false}},
      {"locked door", &door, true, 0, {0, true, true, false, false}},
      {"open door", &door, true, 1, {1, false, false, false, false}},
      {"door without a state", &door, false, 0, {0, true, true, false, false}},
      {"intact statue", &statue, true, 0, {0, true, true, false, false}},
      {"cracked statue", &statue, true, 1, {1, true, true, false, false}},
      {"broken statue", &statue, true, 2, {2, false, false, false, true}},
      {"statue without a state", &statue, false, 0, {2, false, false, false, true}},
      {"unused shrine", &shrine, true, 0, {0, false, false, false, true}},
      {"used shrine", &shrine, true, 1, {1, false, false, false, true}},
      {"plain spot", &spot, false, 0, {0, false, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh word in each pass. The object points at it, so the pointer is taken back at the end
    // of the pass, before the word goes out of scope.
    uint32_t word = c.state;
    c.object->set_position(3, 4);
    c.object->state = c.with_state ? &word : nullptr;
    EXPECT_EQ(c.object->frame(), c.expect.frame);
    EXPECT_EQ(c.object->is_at(3, 4), c.expect.at);
    EXPECT_EQ(c.object->blocks(3, 4), c.expect.at);
    EXPECT_EQ(c.object->faced_at(3, 4), c.expect.faced);
    EXPECT_EQ(c.object->lets_enter(3, 4), c.expect.enters);
    EXPECT_EQ(c.object->is_drawn_first(), c.expect.first);
    EXPECT_FALSE(c.object->is_at(4, 4));
    EXPECT_FALSE(c.object->faced_at(3, 3));
    c.object->state = nullptr;
  }
  EXPECT_TRUE(shrine.touch_trigger_at(3, 4));
  EXPECT_FALSE(shrine.touch_trigger_at(3, 5));
  EXPECT_FALSE(chest.touch_trigger_at(3, 4));
}

TEST_F(MapObjectsTest, a_state_word_past_the_picture_s_frames_draws_nothing) {
  // State words come from saved games; a damaged one must not pick a frame
  // the picture does not have.
  const SpriteTable* shrine_pictures = sprite_table(388);
  ASSERT_NE(shrine_pictures, nullptr);
  EXPECT_EQ(shrine_pictures->count, 2);
  EXPECT_NE(shrine_pictures->frame(1), nullptr);
  EXPECT_EQ(shrine_pictures->frame(2), nullptr);
  EXPECT_EQ(shrine_pictures->frame(-1), nullptr);
  EXPECT_EQ(sprite_table(307), nullptr) << "a one-picture entry has no table";
  EXPECT_EQ(sprite_table(393), nullptr);
  EXPECT_EQ(sprite_table(308)->count, 8);
  EXPECT_NE(sprite_table(308)->frame(7), nullptr);
  EXPECT_EQ(sprite_table(308)->frame(8), nullptr);
  EXPECT_EQ(sprite_table(392)->count, 4);

  make_area(TEST_AREA, {"...."});
  enter(TEST_AREA, 0, 0);
  // Twelve is past the shrine's two frames, 0 and 1, so the floor must show through on its tile.
  // The word is read at draw time: writing 1 below brings the picture back without touching the
  // object.
  uint32_t word = 12;
  ShrineObject* shrine = place<ShrineObject>(world(), 1, 0, &word);
  shrine->sprites = shrine_pictures;
  world().draw();
  // Tile (0, 0), where the hero stands, begins at x 379 and tiles are 40 pixels wide, so 379 + 45
  // is 5 pixels into the shrine's tile (1, 0).
  EXPECT_EQ(pixel(379 + 45, 285), tile_colour(FLOOR));
  word = 1;
  world().draw();
  EXPECT_EQ(pixel(379 + 45, 285), object_colour(388, 1));
}

TEST_F(MapObjectsTest, the_crossing_opens_with_its_story_word_and_never_blocks) {
  make_area(TEST_AREA, {".~.", "..."}, FLOOR);
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  // No state word is handed over: the crossing takes its frame from the player's story word, which
  // is why the test writes to g_player_state below.
  StoryCrossing* crossing = place<StoryCrossing>(world(), 1, 0);
  EXPECT_TRUE(crossing->is_drawn_first());
  EXPECT_FALSE(crossing->is_at(1, 0));
  EXPECT_FALSE(crossing->faced_at(1, 0));
  hold(DIRECTION_RIGHT);
  ticks(5);
  EXPECT_EQ(world().hero.moving, 0) << "closed: the water stops the hero";
  EXPECT_EQ(crossing->frame(), 0);
  g_player_state[PS_HEADDRESS_GIVEN] = 1;
  EXPECT_EQ(crossing->frame(), 1);
  // The key is still held from before, so setting the word is enough to start him. Twenty-one
  // ticks bring him one tile on and not two.
  ticks(21);
  EXPECT_EQ(world().hero.x, 1) << "open: he walks onto the water tile";
  EXPECT_FALSE(crossing->lets_enter(2, 0));
}

TEST_F(MapObjectsTest, an_opened_door_lets_the_hero_through_and_is_drawn_open) {
  make_area(TEST_AREA, {"....."});
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  uint32_t& word = g_door_states[0];
  DoorObject* door = place<DoorObject>(world(), 1, 0, &word);
  door->sprites = sprite_table(381);
  hold(DIRECTION_RIGHT);
  ticks(3);
  EXPECT_EQ(world().hero.x, 0);
  EXPECT_EQ(world().hero.moving, 0);
  world().draw();
  EXPECT_EQ(pixel(379 + 40 + 5, 279 + 5), object_colour(381, 0));
  word = 1;
  world().draw();
  EXPECT_EQ(pixel(379 + 40 + 5, 279 + 5), object_colour(381, 1));
  ticks(21);
  EXPECT_EQ(world().hero.x, 1);
}

TEST_F(MapObjectsTest, a_statue_fights_while_intact_breaks_once_cracked_and_shows_the_shared_remains) {
  // Static, because the hook captures nothing and could not reach plain locals. Statics keep their
  // values when the test runs again in one process, hence the two assignments below.
  static int32_t battle = -1;
  static uint32_t* state_seen = nullptr;
  battle = -1;
  state_seen = nullptr;
  g_encounter_hooks.statue_cracked = [](int32_t n, uint32_t* state) {
    battle = n;
    state_seen = state;
    return 1;
  };
  make_area(TEST_AREA, {"....."});
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  uint32_t& word = g_player_state[statue_word(3)];
  Statue* statue = place<Statue>(world(), 1, 0, &word);
  statue->battle_number = 3;
  statue->sprites = sprite_table(387);

  world().draw();
  EXPECT_EQ(pixel(379 + 45, 285), object_colour(387, 0)) << "its own first picture";
  world().on_key(' ');
  ticks(1);
  EXPECT_EQ(battle, 3);
  EXPECT_EQ(state_seen, &word);
  EXPECT_EQ(word, 0u) << "the won battle's follow-up cracks it, not the blow";

  // From state 1 on the picture comes from table 385 and no longer from the statue's own sprites.
  // The frame there is the state less one: state 1 draws frame 0, state 2 draws frame 1.
  word = 1;
  world().draw();
  EXPECT_EQ(pixel(379 + 45, 285), object_colour(385, 0));
  // Back to -1, so that another call of the hook would show: a cracked statue breaks at the blow,
  // without a battle.
  battle = -1;
  world().on_key(' ');
  ticks(1);
  EXPECT_EQ(battle, -1);
  EXPECT_EQ(word, 2u);
  world().draw();
  EXPECT_EQ(pixel(379 + 45, 285), object_colour(385, 1));
  hold(DIRECTION_RIGHT);
  ticks(21);
  EXPECT_EQ(world().hero.x, 1) << "a broken statue is walked over";
}

// The frame is read after the tick, so the first run of zeros is one short: ticks 1 to 3 give 0,
// the fourth already gives 1, and the eighth gives 0 again.
TEST_F(MapObjectsTest, a_flicker_prop_changes_its_picture_every_fourth_tick) {
  make_area(TEST_AREA, {"..."});
  enter(TEST_AREA, 0, 0);
  FlickerProp* prop = place<FlickerProp>(world(), 2, 0);
  std::vector<int32_t> frames;
  for (int i = 0; i < 9; ++i) {
    ticks(1);
    frames.push_back(prop->frame());
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 1, 0, 0}));
}

TEST_F(MapObjectsTest, placed_objects_run_their_action_with_the_world_and_a_shrine_runs_it_when_stepped_on) {
  make_area(TEST_AREA, {"....."});
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  CountingAction chest_action, shrine_action;
  ChestObject* chest = place<ChestObject>(world(), 0, 1);
  chest->action = &chest_action;
  ShrineObject* shrine = place<ShrineObject>(world(), 1, 0);
  shrine->action = &shrine_action;
  // The hero at (0, 0) faces the shrine at (1, 0) here. The chest lies below him at (0, 1) and is
  // reached once he is turned down.
  world().on_key(' ');
  ticks(1);
  EXPECT_EQ(shrine_action.runs, 0) << "a shrine is not faced";
  world().hero.facing = DIRECTION_DOWN;
  world().on_key(' ');
  ticks(1);
  EXPECT_EQ(chest_action.runs, 1);
  EXPECT_EQ(chest_action.seen, &world());
  EXPECT_EQ(chest_action.owner, nullptr);
  hold(DIRECTION_RIGHT);
  ticks(21);
  EXPECT_EQ(shrine_action.runs, 1);
  EXPECT_EQ(shrine_action.seen, &world());
}

// ---- Townsfolk -------------------------------------------------------------------

TEST_F(MapObjectsTest, a_standing_townsperson_faces_the_hero_while_talked_to_and_turns_back_after) {
  make_area(TEST_AREA, {"....."});
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  CountingAction talk;
  StandingMover* keeper = new StandingMover;
  keeper->set_position(1, 0);
  keeper->facing = DIRECTION_DOWN;
  keeper->action = &talk;
  keeper->sprites = sprite_table(325);
  world().objects[world().object_total++] = keeper;

  world().on_key(' ');
  ticks(1);
  EXPECT_EQ(talk.runs, 1);
  EXPECT_EQ(talk.owner, nullptr);
  EXPECT_EQ(keeper->facing, DIRECTION_LEFT) << "looks at the hero, who faces east";
  EXPECT_EQ(keeper->saved_facing, DIRECTION_DOWN);
  // The talk screen would be over the world now; the first update after it
  // closes turns him back.
  world().draw();
  EXPECT_EQ(pixel(379 + 45, 285), sprite_colour(325, 0));
  ticks(1);
  EXPECT_EQ(keeper->facing, DIRECTION_DOWN);
  EXPECT_EQ(keeper->busy, 0);

  // With no action he only turns.
  keeper->action = nullptr;
  world().hero.facing = DIRECTION_RIGHT;
  world().on_key(' ');
  ticks(1);
  EXPECT_EQ(keeper->facing, DIRECTION_LEFT);
  ticks(1);
  EXPECT_EQ(keeper->facing, DIRECTION_DOWN);
}

TEST_F(MapObjectsTest, a_wanderer_keeps_facing_the_hero_and_attempts_a_step_every_63rd_update) {
  // Walled in beside the hero, so that it never gets away.
  make_area(TEST_AREA, {"####", "#..#", "####"}, WALL);
  enter(TEST_AREA, 1, 1, DIRECTION_RIGHT);
  WanderingMover* wanderer = new WanderingMover;
  wanderer->set_position(2, 1);
  wanderer->facing = DIRECTION_UP;
  // A rectangle far larger than the area, so it is the walls and the hero that hold the wanderer
  // in.
  wanderer->right = 1000;
  wanderer->bottom = 1000;
  world().objects[world().object_total++] = wanderer;
  world().on_key(' ');
  ticks(1);
  EXPECT_EQ(wanderer->facing, DIRECTION_LEFT);
  ticks(1);
  EXPECT_EQ(wanderer->facing, DIRECTION_LEFT) << "a wanderer does not turn back";

  // Only a step attempt draws a random number: the seed changes on the
  // wanderer's 63rd update and not before.
  const int32_t seed = g_random_seed;
  ticks(60);
  EXPECT_EQ(g_random_seed, seed) << "62 updates so far";
  ticks(1);
  EXPECT_NE(g_random_seed, seed);
  EXPECT_EQ(wanderer->countdown, 63);
  // A busy world skips the next attempt, but the count starts again.
  const int32_t before_busy = g_random_seed;
  ticks(62);
  world().flash_requested = 1;
  ticks(1);
  EXPECT_EQ(g_random_seed, before_busy) << "skipped while busy";
  EXPECT_EQ(wanderer->countdown, 63);
  world().flash_requested = 0;
  // A skipped attempt is not made up for as soon as the world is free: a whole count of 63 has to
  // run first.
  ticks(63);
  EXPECT_NE(g_random_seed, before_busy);
}

TEST_F(MapObjectsTest, a_wanderer_stays_in_its_rectangle_off_walls_water_and_the_hero) {
  make_area(TEST_AREA, {"#########", "#.......#", "#..~....#", "#.......#", "#########"}, WALL);
  enter(TEST_AREA, 3, 1, DIRECTION_DOWN);
  WanderingMover* wanderer = new WanderingMover;
  wanderer->set_position(4, 2);
  // Columns 2 to 5 and rows 1 to 3, both ends included. Inside lie the water at (3, 2) and the
  // hero at (3, 1), which leaves ten of the twelve tiles to walk on.
  wanderer->left = 2;
  wanderer->top = 1;
  wanderer->right = 5;
  wanderer->bottom = 3;
  wanderer->countdown = 0;
  world().objects[world().object_total++] = wanderer;
  g_random_seed = 4242;
  int steps = 0;
  for (int i = 0; i < 400; ++i) {
    wanderer->hurry = 30;  // thirty updates of the wanderer per world update
    const int32_t before_x = wanderer->x, before_y = wanderer->y;
    ticks(1);
    steps += wanderer->x != before_x || wanderer->y != before_y;
    // Checked along with the tile it is on, so a step headed for a forbidden tile is caught while
    // it is under way and not when it ends.
    const int32_t nx = wanderer->next_x(), ny = wanderer->next_y();
    for (auto [tx, ty] : {std::pair{wanderer->x, wanderer->y}, std::pair{nx, ny}}) {
      ASSERT_GE(tx, 2);
      ASSERT_LE(tx, 5);
      ASSERT_GE(ty, 1);
      ASSERT_LE(ty, 3);
      ASSERT_FALSE(tx == 3 && ty == 2) << "the water tile";
      ASSERT_FALSE(tx == 3 && ty == 1) << "the hero's tile";
    }
  }
  // 400 passes of 30 updates are 12000 updates, room for at most some 190 attempts 63 updates
  // apart, and an attempt towards a blocked tile moves nothing.
  EXPECT_GT(steps, 8) << "it did wander";
}

TEST_F(MapObjectsTest, the_first_walker_to_start_towards_a_tile_keeps_the_others_off_it) {
  make_area(TEST_AREA, {".....", "....."});
  enter(TEST_AREA, 0, 1);
  StandingMover* a = new StandingMover;
  StandingMover* b = new StandingMover;
  a->set_position(1, 0);
  b->set_position(3, 0);
  world().objects[world().object_total++] = a;
  world().objects[world().object_total++] = b;
  // try_step claims nothing: both walkers get a yes for (2, 0) in turn. The claim comes with
  // start_step, so no other walker's turn may fall between the two calls.
  ASSERT_TRUE(a->try_step(world(), DIRECTION_RIGHT));
  ASSERT_TRUE(b->try_step(world(), DIRECTION_LEFT));
  a->start_step(DIRECTION_RIGHT);
  EXPECT_TRUE(a->is_at(2, 0));
  // During a step the walker counts as being on the tile it leaves and on the tile it heads for;
  // the old one is given up when the step ends.
  EXPECT_TRUE(a->is_at(1, 0));
  EXPECT_FALSE(b->try_step(world(), DIRECTION_LEFT)) << "(2, 0) is taken by the step under way";
  // Townsfolk never step onto the hero's tile nor off the map.
  EXPECT_FALSE(b->may_enter(world(), 0, 1));
  EXPECT_FALSE(b->may_enter(world(), 3, -1));
  EXPECT_FALSE(b->may_enter(world(), 5, 0));
  EXPECT_TRUE(b->may_enter(world(), 4, 0));
  for (int i = 0; i < 40; ++i) world().update();
  EXPECT_EQ(a->x, 2);
  EXPECT_EQ(a->moving, 0) << "a townsperson's step takes 40 updates";
  EXPECT_FALSE(a->is_at(1, 0));
}

TEST_F(MapObjectsTest, space_on_a_townsperson_stepping_onto_the_faced_tile_waits_for_the_step_to_end) {
  make_area(TEST_AREA, {".....", "....."});
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  CountingAction talk;
  StandingMover* walker = new StandingMover;
  walker->set_position(1, 1);
  walker->action = &talk;
  world().objects[world().object_total++] = walker;
  walker->start_step(DIRECTION_UP);  // onto (1, 0), the tile the hero faces
  world().on_key(' ');
  // The request stays pending in action_requested while the walker is under way. This tick, the 38
  // below and the one after them make up the 40 updates of a step.
  ticks(1);
  EXPECT_EQ(talk.runs, 0);
  EXPECT_EQ(world().action_requested, 1);
  ticks(38);
  EXPECT_EQ(talk.runs, 0);
  ticks(1);
  EXPECT_EQ(walker->y, 0);
  EXPECT_EQ(talk.runs, 1) << "the talk starts in the update in which the step ends";
  EXPECT_EQ(world().action_requested, 0);

  // One stepping off the faced tile is not spoken to.
  talk.runs = 0;
  // The walker starts out on (1, 0), the tile the hero faces, yet the request is dropped at once
  // instead of waiting for the step to end.
  walker->start_step(DIRECTION_DOWN);
  world().on_key(' ');
  ticks(1);
  EXPECT_EQ(talk.runs, 0);
  EXPECT_EQ(world().action_requested, 0);
}

TEST_F(MapObjectsTest, a_talk_spot_speaks_each_time_a_step_ends_on_it_and_is_never_in_the_way) {
  make_area(TEST_AREA, {"#...#"}, WALL);
  enter(TEST_AREA, 1, 0, DIRECTION_RIGHT);
  CountingAction talk;
  TalkSpot* spot = new TalkSpot;
  spot->x = 2;
  spot->y = 0;
  spot->action = &talk;
  world().objects[world().object_total++] = spot;
  EXPECT_FALSE(spot->is_at(2, 0));
  EXPECT_FALSE(spot->faced_at(2, 0));
  world().on_key(' ');
  ticks(1);
  EXPECT_EQ(talk.runs, 0) << "SPACE does not set it off";
  hold(DIRECTION_RIGHT);
  ticks(21);
  EXPECT_EQ(world().hero.x, 2);
  EXPECT_EQ(talk.runs, 1);
  hold(DIRECTION_LEFT);
  ticks(21);
  EXPECT_EQ(world().hero.x, 1);
  EXPECT_EQ(talk.runs, 1);
  hold(DIRECTION_RIGHT);
  ticks(21);
  EXPECT_EQ(talk.runs, 2);
}

TEST_F(MapObjectsTest, the_ship_is_boarded_only_on_its_stored_tile) {
  // An object that lets the hero onto water does not make a ship of it.
  make_area(TEST_AREA, {"..~~~"}, WATER);
  enter(TEST_AREA, 1, 0, DIRECTION_RIGHT);
  Probe* ford = new Probe(2, 0);
  ford->occupies = false;
  ford->opens = true;
  world().objects[world().object_total++] = ford;
  hold(DIRECTION_RIGHT);
  ticks(21);
  EXPECT_EQ(world().hero.x, 2);
  EXPECT_EQ(world().hero.vehicle, nullptr);
  // The key stays held, and (3, 0) is water with no object to open it. The permission belongs to
  // the ford's own tile and does not carry over to the next.
  ticks(5);
  EXPECT_EQ(world().hero.x, 2) << "on foot, the open water beyond stops him";
  EXPECT_EQ(world().hero.moving, 0);
}

}  // namespace
}  // namespace world_test
