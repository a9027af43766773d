// The townsfolk on a test area of the world: turning to the hero through a
// scene, the wander rule over a long run, talks that wait for a step, talk
// spots, and the frame each one shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "npcs/map_actor.h"
#include "platform/random.h"
#include "story/script.h"
#include "story/story_fixture.h"

namespace story_test {
namespace {

using world_test::sprite_colour;
using world_test::TEST_AREA;

class MapActorTest : public StoryTest {
 protected:
  template <class T>
  T* add(T* object) {
    // The world's list takes the plain pointer and its count goes up with it. The caller gets the
    // same object back under its own type and can go on setting fields.
    world().objects[world().object_total++] = object;
    return object;
  }
};

// A townsperson with three talks in a row.
template <class Kind>
struct SceneActor : Kind {
  // Takes whatever the base kind needs, so that one template serves standing actors (a placement)
  // and wandering ones (a placement and an area).
  template <class... A>
  explicit SceneActor(const A&... kind_args)
      : Kind(kind_args...),
        a(TalkId::TalkThisIsAPeace),
        b(TalkId::TalkYouCantBuyWeapons),
        c(TalkId::TalkAreYouTryingTo) {
    for (Action* child : {&a, &b, &c}) scene.append_child(*child);
    // Kind is a template parameter, so its member has to be named through this-> to be found.
    this->action = &scene;
  }
  ScriptSequence scene;
  FixedTalkLauncher a, b, c;
};

TEST_F(MapActorTest, a_standing_actor_faces_the_hero_through_a_whole_scene_and_a_wanderer_keeps_facing_him) {
  make_area(TEST_AREA, {"###", "...", "###"}, world_test::WALL);
  enter(TEST_AREA, 1, 1, DIRECTION_RIGHT);
  // The hero stands between the two, the keeper on his right and the walker on his left, so
  // turning him chooses whom he speaks to.
  auto* keeper = add(new SceneActor<StandingActor>(ActorPlacement{2, 1, DIRECTION_DOWN, 325}));
  // Boxed in on its tile, so that it only turns.
  auto* walker = add(new SceneActor<WanderingActor>(ActorPlacement{0, 1, DIRECTION_UP, 350}, WanderArea{0, 1, 0, 1}));
  struct Case {
    MapObject* actor;
    int32_t hero_facing;
    int32_t facing_in_scene;
    int32_t facing_after;
  };
  // During the scene each actor faces opposite to the hero. Afterwards the keeper goes back to the
  // facing it was placed with, down, while the walker, placed facing up, stays turned to the
  // right.
  const Case cases[] = {{keeper, DIRECTION_RIGHT, DIRECTION_LEFT, DIRECTION_DOWN},
                        {walker, DIRECTION_LEFT, DIRECTION_RIGHT, DIRECTION_RIGHT}};
  for (const Case& c : cases) {
    auto* actor = dynamic_cast<StandingMover*>(c.actor);
    world().hero.facing = c.hero_facing;
    world().on_key(KEY_SPACE);
    // The key press is acted on in the next update, so one tick is needed before the first talk is
    // up.
    ticks(1);
    // The world is not updated while the talks are over it.
    for (const char* name : {"TalkThisIsAPeace", "TalkYouCantBuyWeapons", "TalkAreYouTryingTo"}) {
      EXPECT_EQ(actor->facing, c.facing_in_scene) << name;
      EXPECT_EQ(close_talk(), name);
    }
    EXPECT_EQ(g_top_screen, &world());
    // The keeper turns back in an update of the world, and the world gets none until the last talk
    // has closed.
    ticks(1);
    EXPECT_EQ(actor->facing, c.facing_after);
  }
}

TEST_F(MapActorTest, wander_attempts_come_every_63_updates_from_creation_and_skip_a_busy_world) {
  make_area(TEST_AREA, {"....", "...."});
  enter(TEST_AREA, 0, 0);
  // Held on its tile: every attempt rolls the die and none moves it.
  add(new WanderingTalker(TalkId::TalkIHaveNoTime, ActorPlacement{2, 1, DIRECTION_RIGHT, 350}, WanderArea{2, 1, 2, 1}));
  std::vector<int> rolled_at;
  for (int update = 1; update <= 260; ++update) {
    // Update 126 would be the second attempt. The skipped attempt is not made up for at 127: the
    // count of 63 starts over, so the next ones are 189 and 252.
    world().flash_requested = update == 126 ? 1 : 0;  // busy for that one update
    const int32_t seed = g_random_seed;
    ticks(1);
    // The facing may come out the same after a roll, so a changed random seed is the sign that an
    // attempt was made.
    if (g_random_seed != seed) rolled_at.push_back(update);
  }
  EXPECT_EQ(rolled_at, (std::vector<int>{63, 189, 252}));
}

// A test area that counts the flag reads of tiles beyond it.
class WatchedMap : public world_test::TestMap {
 public:
  using TestMap::TestMap;
  // Counts the read and then answers as usual, so watching does not change how the walkers behave.
  // The counter is mutable because this method is const.
  int32_t tile_flags(int32_t x, int32_t y, uint32_t mask) const override {
    if (x < 0 || y < 0 || x >= width || y >= height) outside_reads += 1;
    return TestMap::tile_flags(x, y, mask);
  }
  mutable int outside_reads = 0;
};

TEST_F(MapActorTest, over_10000_updates_wanderers_keep_to_their_rectangles_and_off_walls_water_and_others) {
  // The outside is floor: only the map's bounds keep walkers on it.
  const std::vector<std::string> rows = {
      "......#.....",  //
      ".~~...#.....",  //
      "......#..~..",  //
      "####.##.....",  //
      "......#.....",  //
  };
  // With floor outside, the flags of a tile beyond the edge would not stop a walker. A missing
  // bounds check therefore shows up as a step off the map or as a counted read.
  auto owned = std::make_unique<WatchedMap>(rows, world_test::FLOOR, std::vector<MapExit>{}, WarpRecord{});
  WatchedMap& map = *owned;
  world().maps[TEST_AREA] = std::move(owned);
  enter(TEST_AREA, 2, 4, DIRECTION_UP);
  struct Wanderer {
    WanderingActor* actor;
    WanderArea area;
    int steps;
  };
  // The standing talker plugs the gap at 4,3, which keeps the first wanderer in the upper left
  // room. The second may use row 2 from column 7 to 11, but the water at column 9 holds it to
  // columns 10 and 11. The last two have areas that overlap in the right-hand room, so they can
  // get in each other's way.
  std::vector<Wanderer> wanderers;
  for (auto [place, area] : {std::pair{ActorPlacement{0, 0, DIRECTION_DOWN, 345}, WANDER_ANYWHERE},
                             std::pair{ActorPlacement{10, 2, DIRECTION_LEFT, 350}, WanderArea{7, 2, 11, 2}},
                             std::pair{ActorPlacement{11, 4, DIRECTION_UP, 357}, WANDER_ANYWHERE},
                             std::pair{ActorPlacement{8, 0, DIRECTION_UP, 362}, WanderArea{7, 0, 11, 1}}}) {
    wanderers.push_back({add(new WanderingTalker(TalkId::TalkIHaveNoTime, place, area)), area, 0});
  }
  add(new StandingTalker(TalkId::TalkGetOutOfMy, ActorPlacement{4, 3, DIRECTION_DOWN, 325}));  // in the gap
  // A fixed seed makes the long run repeatable, so a failure comes back at the same update.
  g_random_seed = 777;

  for (int update = 0; update < 10000; ++update) {
    std::vector<std::pair<int32_t, int32_t>> before;
    for (const Wanderer& w : wanderers) before.emplace_back(w.actor->x, w.actor->y);
    ticks(1);
    // Rebuilt for each update and extended by each wanderer after its own check, so every pair of
    // wanderers is compared once and none is compared with itself.
    std::vector<std::pair<int32_t, int32_t>> taken = {{2, 4}, {4, 3}};  // the hero, the standing one
    for (size_t i = 0; i < wanderers.size(); ++i) {
      Wanderer& w = wanderers[i];
      const WanderingActor& a = *w.actor;
      // The comparison adds 1 when the tile changed during this update, which makes this a count
      // of tiles walked.
      w.steps += before[i] != std::pair{a.x, a.y};
      // A walker in mid-step is held to the rules on the tile it is heading for as well as on the
      // one it stands on.
      for (auto [x, y] : {std::pair{a.x, a.y}, std::pair{a.next_x(), a.next_y()}}) {
        ASSERT_TRUE(x >= w.area.x_min && x <= w.area.x_max && y >= w.area.y_min && y <= w.area.y_max)
            << "wanderer " << i << " at " << x << "," << y << ", update " << update;
        ASSERT_TRUE(x >= 0 && x < 12 && y >= 0 && y < 5) << "wanderer " << i << " off the map";
        ASSERT_EQ(world().is_water(x, y) || world().is_blocked(x, y), false) << "wanderer " << i << " at " << x << "," << y;
        for (auto t : taken) ASSERT_NE(t, std::pair(x, y)) << "wanderer " << i << " on a taken tile, update " << update;
      }
      taken.emplace_back(a.x, a.y);
      // The target of a step is taken from the moment the step begins, otherwise two wanderers
      // could set out for the same tile.
      if (a.moving != 0) taken.emplace_back(a.next_x(), a.next_y());
    }
  }
  // Wanderers that never moved would pass all the checks above, so some walking is required of
  // each.
  for (size_t i = 0; i < wanderers.size(); ++i) EXPECT_GT(wanderers[i].steps, 3) << "wanderer " << i << " did wander";
  EXPECT_EQ(map.outside_reads, 0) << "tiles beyond the map were asked for their flags";
}

TEST_F(MapActorTest, space_on_a_wanderer_stepping_onto_the_faced_tile_opens_its_talk_as_the_step_ends) {
  make_area(TEST_AREA, {".....", "....."});
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  auto* walker = add(new WanderingTalker(TalkId::TalkIHaveNoTime, ActorPlacement{1, 1, DIRECTION_UP, 350},
                                         WANDER_ANYWHERE));
  walker->countdown = 1000;  // no attempt of its own meanwhile
  // The hero at 0,0 faces tile 1,0, which is still empty. The walker is on its way there from 1,1
  // when SPACE is pressed.
  walker->start_step(DIRECTION_UP);
  world().on_key(KEY_SPACE);
  // A step takes 40 updates. After 39 the talk is still waiting, and the 40th both ends the step
  // and opens it, with the walker turned to the hero.
  ticks(39);
  EXPECT_EQ(g_top_screen, &world());
  ticks(1);
  EXPECT_EQ(walker->y, 0);
  EXPECT_EQ(walker->facing, DIRECTION_LEFT);
  EXPECT_EQ(close_talk(), "TalkIHaveNoTime");
}

TEST_F(MapActorTest, a_talk_spot_speaks_when_a_step_ends_on_it_and_never_otherwise) {
  make_area(TEST_AREA, {"#...#"}, world_test::WALL);
  enter(TEST_AREA, 1, 0, DIRECTION_RIGHT);
  add(new SpotTalker(TalkId::TalkStayOffOfMy, 2, 0));
  // The hero faces the spot from the next tile, where SPACE would open the talk of an ordinary
  // actor.
  world().on_key(KEY_SPACE);
  ticks(1);
  EXPECT_EQ(g_top_screen, &world()) << "SPACE does not set it off";
  hold(DIRECTION_RIGHT);
  // Stops as soon as the talk is up, with 40 updates as the limit, so that a spot that stays
  // silent fails the test and does not hang it.
  for (int i = 0; i < 40 && g_top_screen == &world(); ++i) ticks(1);
  release();
  EXPECT_EQ(world().hero.x, 2) << "the spot is not in the way";
  EXPECT_EQ(close_talk(), "TalkStayOffOfMy");
  // Standing on it, turning and SPACE do nothing.
  world().hero.facing = DIRECTION_UP;
  world().on_key(KEY_SPACE);
  ticks(5);
  EXPECT_EQ(g_top_screen, &world());
}

TEST_F(MapActorTest, the_frame_shown_is_facing_times_two_minus_two_plus_the_shared_phase) {
  make_area(TEST_AREA, {"...."});
  enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  auto* a = add(new StandingTalker(TalkId::TalkGetOutOfMy, ActorPlacement{1, 0, DIRECTION_LEFT, 313}));
  auto* b = add(new WanderingTalker(TalkId::TalkIHaveNoTime, ActorPlacement{3, 0, DIRECTION_LEFT, 350},
                                    WanderArea{3, 0, 3, 0}));
  struct Case {
    int32_t facing;
    uint32_t update_count;
    int32_t frame;
  };
  // The phase changes every 32 updates and alternates between 0 and 1: update 127 is in the fourth
  // stretch, so its phase is 1. Facing down then gives 2 * 2 - 2 + 1 = 3. The counts sit on both
  // sides of the changes, such as 31 and 32, or 127 and 128.
  const Case cases[] = {{DIRECTION_LEFT, 0, 0},   {DIRECTION_LEFT, 32, 1},  {DIRECTION_DOWN, 31, 2},
                        {DIRECTION_DOWN, 127, 3},  {DIRECTION_UP, 64, 4},    {DIRECTION_UP, 40, 5},
                        {DIRECTION_RIGHT, 128, 6}, {DIRECTION_RIGHT, 63, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << c.facing << ", update " << c.update_count);
    a->facing = c.facing;
    b->facing = c.facing;
    // The count is set by hand and the world drawn without an update, so neither actor can turn or
    // step between the cases.
    world().update_count = c.update_count;
    world().draw();
    // Both kinds of actor are read from the same drawing, which shows that they share one phase
    // and do not each keep their own.
    for (auto [actor, entry] : {std::pair<StandingMover*, int32_t>{a, 313}, {b, 350}}) {
      const int32_t x = world().tile_to_screen_x(actor->x, 0) + 20;
      const int32_t y = world().tile_to_screen_y(actor->y, 0) + 20;
      EXPECT_EQ(pixel(x, y), sprite_colour(entry, c.frame)) << "picture " << entry;
    }
  }
}

}  // namespace
}  // namespace story_test
