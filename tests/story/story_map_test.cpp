// The story maps: one class per area with the world's data, the spawn
// contract (order, conditions read at entry, rebuilt on every entry), the
// limits of the object list, and every area entered in a real world.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "npcs/map_actor.h"
#include "shell/frame_driver.h"
#include "story/story_map.h"
#include "story_fixture.h"
#include "world/map_grids.h"
#include "world/player_state.h"

namespace story_test {
namespace {

using world_test::TEST_AREA;

// The 45 areas that never place an object.
const std::set<int32_t> EMPTY_AREAS = {0,  1,  23, 24, 29, 39, 40, 43,  44,  45,  46,  47,  48,  49,  50,
                                       51, 52, 53, 58, 60, 61, 62, 66,  69,  73,  75,  79,  80,  82,  83,
                                       84, 99, 100, 101, 102, 103, 104, 105, 107, 109, 136, 137, 139, 140, 141};

TEST(StoryMaps, every_area_has_its_own_class_on_the_world_s_data) {
  // A set merges equal entries, so an area number listed twice above would make the size fall
  // short of 45.
  ASSERT_EQ(EMPTY_AREAS.size(), 45u);
  std::set<std::string> names;
  for (const AreaData& area : g_areas) {
    SCOPED_TRACE(area.class_name);
    const MapGrid* grid = find_map_grid(area.id);
    // An area without a grid hands over null cells, and such a map must still be built under its
    // own class.
    const std::unique_ptr<Map> map = make_story_map(area, grid != nullptr ? grid->cells : nullptr);
    const auto* story = dynamic_cast<const StoryMap*>(map.get());
    ASSERT_NE(story, nullptr);
    EXPECT_STREQ(story->class_name(), area.class_name);
    EXPECT_TRUE(names.insert(story->class_name()).second) << "two areas share a class";
    EXPECT_EQ(story->area_id, area.id);
    EXPECT_EQ(map->width, area.width);
    EXPECT_EQ(map->height, area.height);
    EXPECT_EQ(map->outside_tile, area.outside_tile);
    EXPECT_EQ(map->exit_count, area.exit_count);
    EXPECT_EQ(map->way_out_enabled, area.way_out_enabled);
    // The area data checked here gives no separate value for fleeing; the expected one follows the
    // way out, so the two flags must agree in every area.
    EXPECT_EQ(map->flee_to_entry, area.way_out_enabled);
    // Pointers are compared, not tiles: the map must use the shared cells themselves rather than a
    // copy, and stay at null where the area has no grid.
    EXPECT_EQ(map->grid, grid != nullptr ? grid->cells : nullptr);
  }
  // Each insert above had to be new, so this also fixes the number of entries in g_areas at 128.
  EXPECT_EQ(names.size(), 128u);

  // Installed, they are what the world builds.
  const AreaMapMaker saved = g_area_map_maker;
  install_story_maps();
  const std::unique_ptr<Map> village = create_area_map(*find_area(2));
  // The maker is a global, so it is put back before the assertion below: a failing ASSERT leaves
  // the test at once, and later tests would then run with the story's maker.
  g_area_map_maker = saved;
  ASSERT_NE(dynamic_cast<const StoryMap*>(village.get()), nullptr);
  EXPECT_STREQ(dynamic_cast<const StoryMap*>(village.get())->class_name(), "MapJagaimoVillage");
}

// A test area whose objects are whatever the test lists; each entry places
// its objects through the spawn, reading the state when its turn comes.
class ListedMap : public StoryMap {
 public:
  using Placer = std::function<void(Spawn&)>;
  // The base starts with no grid. The rows are turned into cells one after the other, top row
  // first, so all rows need the same length as the first.
  ListedMap(const AreaData& area, std::vector<std::string> rows) : StoryMap(area, nullptr), rows_(std::move(rows)) {
    for (const std::string& row : rows_) {
      for (char c : row) cells_.push_back(world_test::TestMap::cell(c));
    }
    // The pointer is taken only after the last push_back, since a growing vector moves its cells
    // and would leave an earlier pointer dangling.
    grid = cells_.data();
  }
  // The list is run anew at each spawn, so a test can swap or clear the placers between two
  // entries through the reference it holds.
  void place_objects(Spawn& spawn) const override {
    for (const Placer& place : placers) place(spawn);
  }
  const char* class_name() const override { return "ListedMap"; }

  std::vector<Placer> placers;

 private:
  std::vector<std::string> rows_;
  std::vector<uint8_t> cells_;
};

// Counts its constructions and destructions.
struct CountedSpot : SpotActor {
  // Only the second counter is kept, for the destructor. Both belong to the test, so they must
  // outlive every spot that was built.
  CountedSpot(int32_t x, int32_t y, int* made_, int* gone_) : SpotActor(x, y), gone(gone_) { *made_ += 1; }
  ~CountedSpot() override { *gone += 1; }
  int* gone;
};

class SpawnTest : public StoryTest {
 protected:
  // Puts a new map into the world in the test area's place and gives a reference to it. That
  // reference stays good until the slot is filled again, because moving the unique_ptr leaves the
  // map where it is. At least one row is needed, since the first gives the width.
  ListedMap& listed_area(std::vector<std::string> rows) {
    // The sizes are read here, before the rows are moved into the map below.
    area_data_ = AreaData{TEST_AREA, "ListedMap", static_cast<int32_t>(rows[0].size()),
                          static_cast<int32_t>(rows.size()), world_test::FLOOR, nullptr, 0, {}, {}, 0};
    auto map = std::make_unique<ListedMap>(area_data_, std::move(rows));
    ListedMap& made = *map;
    world().maps[TEST_AREA] = std::move(map);
    return made;
  }
  AreaData area_data_{};
};

TEST_F(SpawnTest, objects_come_in_the_written_order_and_conditions_read_the_state_of_the_entry) {
  ListedMap& map = listed_area({"......", "......", "......"});
  // Three always, then one of two versions by word 17 in the middle, as
  // a village places its townsfolk.
  map.placers = {
      [](Spawn& s) { s.place<StandingTalker>(TalkId::TalkHeyThatOnesMine, ActorPlacement{0, 0, DIRECTION_DOWN, 325}); },
      [](Spawn& s) {
        // Read when the placer runs, not when the list is written, so one list gives either
        // version.
        if (g_player_state[PS_RESCUE_DONE] == 0) {
          s.place<WanderingTalker>(TalkId::TalkDidYouHearThe, ActorPlacement{3, 1, DIRECTION_LEFT, 357},
                                   WANDER_ANYWHERE);
        } else {
          s.place<StandingTalker>(TalkId::TalkIWonderWhatThe, ActorPlacement{3, 1, DIRECTION_UP, 313});
        }
      },
      [](Spawn& s) { s.place<SpotTalker>(TalkId::TalkStayOffOfMy, 5, 2); },
  };
  // Gives the talk names in object order, trying each of the three talker types in turn; an object
  // of another type adds no name.
  auto talk_names = [&] {
    std::vector<std::string> names;
    for (int32_t i = 0; i < world().object_total; ++i) {
      MapObject* object = world().objects[i];
      if (auto* a = dynamic_cast<StandingTalker*>(object)) names.push_back(a->talk.talk.name());
      if (auto* a = dynamic_cast<WanderingTalker*>(object)) names.push_back(a->talk.talk.name());
      if (auto* a = dynamic_cast<SpotTalker*>(object)) names.push_back(a->talk.talk.name());
    }
    return names;
  };
  // Whatever the count held, the spawn starts it at 0.
  MapObject* out[MAP_OBJECT_CAPACITY] = {};
  // A wrong starting count on purpose: adding to it would give 102 instead of 3.
  int32_t count = 99;
  map.spawn_objects(&count, out);
  EXPECT_EQ(count, 3);
  // These objects came from a direct call and never entered the world, so the test has to delete
  // them.
  for (int32_t i = 0; i < count; ++i) delete out[i];

  enter(TEST_AREA, 0, 2);
  EXPECT_EQ(talk_names(), (std::vector<std::string>{"TalkHeyThatOnesMine", "TalkDidYouHearThe", "TalkStayOffOfMy"}));

  // A change inside the area shows only on the next entry.
  g_player_state[PS_RESCUE_DONE] = 1;
  // Index 1 is the middle object, the one whose version depends on the word just changed.
  EXPECT_EQ(talk_names()[1], "TalkDidYouHearThe");
  enter(TEST_AREA, 0, 2);
  EXPECT_EQ(talk_names(), (std::vector<std::string>{"TalkHeyThatOnesMine", "TalkIWonderWhatThe", "TalkStayOffOfMy"}));
  // Spawning only reads the state, so the word still holds what the test wrote.
  EXPECT_EQ(g_player_state[PS_RESCUE_DONE], 1u);
}

TEST_F(SpawnTest, every_entry_builds_the_objects_afresh) {
  ListedMap& map = listed_area({"......", "......", "......"});
  WanderingTalker* wanderer = nullptr;
  // The pointer is captured by reference and set again at every spawn, so after the second entry
  // it names the new object and not the one that was changed.
  map.placers = {[&](Spawn& s) {
    wanderer = s.place<WanderingTalker>(TalkId::TalkTheSlimesAreMuch, ActorPlacement{3, 1, DIRECTION_UP, 362},
                                        WanderArea{2, 1, 4, 1});
  }};
  enter(TEST_AREA, 0, 2);
  // Whatever became of it during the visit,
  wanderer->x = 4;
  wanderer->facing = DIRECTION_DOWN;
  wanderer->countdown = 5;
  wanderer->busy = 1;
  // the next entry builds it new, where and as it started.
  enter(TEST_AREA, 0, 2);
  // An ASSERT, because the next line reads the first slot.
  ASSERT_EQ(world().object_total, 1);
  EXPECT_EQ(world().objects[0], wanderer);
  EXPECT_EQ(wanderer->x, 3);
  EXPECT_EQ(wanderer->y, 1);
  EXPECT_EQ(wanderer->facing, DIRECTION_UP);
  EXPECT_EQ(wanderer->countdown, WANDER_PERIOD);
  EXPECT_EQ(wanderer->busy, 0);
}

TEST_F(SpawnTest, entering_an_area_with_a_screen_drops_the_held_key_and_the_direction_flags) {
  ListedMap& map = listed_area({"...."});
  map.placers = {[](Spawn& s) { s.place<SpotTalker>(TalkId::TalkStayOffOfMy, 3, 0); }};
  // Both are globals that outlast an area, so they are set to something other than 0 to show that
  // the entry clears them.
  g_held_key = 'x';
  for (uint32_t& flag : g_direction_pressed) flag = 1;
  enter(TEST_AREA, 0, 0);
  EXPECT_EQ(g_held_key, 0u);
  for (uint32_t flag : g_direction_pressed) EXPECT_EQ(flag, 0u);
}

// Asks for 300 spots where 256 fit, so 44 placements must be refused.
TEST_F(SpawnTest, the_object_list_takes_256_objects_and_no_more) {
  ListedMap& map = listed_area({"...."});
  int made = 0, gone = 0;
  map.placers = {[&](Spawn& s) {
    for (int i = 0; i < 300; ++i) s.place<CountedSpot>(1, 0, &made, &gone);
  }};
  testing::internal::CaptureStderr();
  enter(TEST_AREA, 0, 0);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(world().object_total, MAP_OBJECT_CAPACITY);
  // The counter goes up in the constructor, so 256 shows that a refused object is turned away
  // before it is built, not built and then deleted.
  EXPECT_EQ(made, 256) << "the 257th is never built";
  // The whole of the error output is compared, so the 44 refusals together may give this line just
  // once.
  EXPECT_EQ(told, "Area 86 has more than 256 objects; the others are left out.\n");
  // Entering again with nothing to place makes the world delete the spots now, while the two
  // counters on this stack frame still exist.
  map.placers.clear();
  enter(TEST_AREA, 0, 0);
  EXPECT_EQ(gone, 256);
}

TEST_F(SpawnTest, running_out_of_memory_while_an_area_is_built_ends_the_game_naming_the_area) {
  ListedMap& map = listed_area({"...."});
  // What the allocator does when no memory is left: it calls the handler.
  map.placers = {[](Spawn& s) {
    s.place<SpotTalker>(TalkId::TalkStayOffOfMy, 1, 0);
    // The handler is called directly, so no memory has to be used up. If none were installed, the
    // entry would simply finish and the expected exit would not come.
    std::new_handler handler = std::get_new_handler();
    if (handler != nullptr) handler();
  }};
  // In this style the child process runs the test again from its start instead of going on from a
  // bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The entry happens in the child process alone, so the parent's world is unharmed and can be
  // entered normally below.
  EXPECT_EXIT(enter(TEST_AREA, 0, 0), testing::ExitedWithCode(1),
              "Out of memory while building the objects of area 86\\.");
  // Outside a spawn the program's own handling is back.
  map.placers.clear();
  enter(TEST_AREA, 0, 0);
  EXPECT_EQ(std::get_new_handler(), nullptr);
}

// ---- The real areas ---------------------------------------------------------------

class StoryWorldTest : public StoryTest {
 protected:
  // The maker goes in before the new world is made and run, so that its areas can come from the
  // story maps.
  void SetUp() override {
    StoryTest::SetUp();
    saved_ = g_area_map_maker;
    install_story_maps();
    world_ = std::make_unique<WorldScreen>();
    world_->run(nullptr);
  }
  // Undoes the setup backwards: the world goes first, while the story's maker is still installed,
  // then the old maker returns.
  void TearDown() override {
    world_.reset();
    g_area_map_maker = saved_;
    StoryTest::TearDown();
  }
  AreaMapMaker saved_ = nullptr;
};

// The tile of an object that has one.
bool object_tile(const MapObject* object, int32_t* x, int32_t* y) {
  // The three types are tried in turn, and the outputs are written only when one of them fits.
  if (auto* w = dynamic_cast<const Walker*>(object)) {
    *x = w->x;
    *y = w->y;
  } else if (auto* p = dynamic_cast<const PositionedObject*>(object)) {
    *x = p->x;
    *y = p->y;
  } else if (auto* s = dynamic_cast<const TalkSpot*>(object)) {
    *x = s->x;
    *y = s->y;
  } else {
    // Not a failure: the caller passes over an object without a tile.
    return false;
  }
  return true;
}

TEST_F(StoryWorldTest, every_area_spawns_within_its_map_and_the_empty_ones_spawn_nothing) {
  // No area places more than this (Kabu City, before the story's end).
  constexpr int32_t MOST_OBJECTS = 71;
  g_player_state[PS_SHIP_OWNED] = 0;
  for (const AreaData& area : g_areas) {
    SCOPED_TRACE(area.class_name);
    // One world visits all the areas in turn, so each warp must also clear away the objects of the
    // area before it.
    world().warp({area.id, 1, 1});
    // Without the right area the checks below would measure one area's objects against another's
    // size, so the test stops here.
    ASSERT_EQ(world().area, area.id);
    EXPECT_LE(world().object_total, MOST_OBJECTS);
    for (int32_t i = 0; i < world().object_total; ++i) {
      int32_t x = 0, y = 0;
      if (!object_tile(world().objects[i], &x, &y)) continue;
      EXPECT_TRUE(x >= 0 && x < area.width && y >= 0 && y < area.height) << "object " << i << " at " << x << "," << y;
    }
    if (EMPTY_AREAS.count(area.id) != 0) {
      EXPECT_EQ(world().object_total, 0);
      // The two counts differ by the hero: object_total leaves him out, while object_count
      // includes him and object_at gives him at index 0.
      EXPECT_EQ(world().object_count(), 1) << "the hero alone";
      EXPECT_EQ(world().object_at(0), &world().hero);
    }
  }
}

}  // namespace
}  // namespace story_test
