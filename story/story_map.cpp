/*
 * Builds the map object of an area and fills its object list. install_story_maps registers
 * make_story_map, which looks for the area's id in a table generated from the two area lists. A
 * later spawn_objects call sets up the memory guard and a Spawn over the caller's array, then lets
 * the class's place_objects add its objects; Spawn writes straight into that array and its count.
 */
#include "story/story_map.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>

namespace {

// The area being built, for the out-of-memory message.
int32_t g_spawning_area = -1;

// operator new calls this when an allocation fails and would try again if it returned. _Exit runs
// no destructors and need not flush streams, hence the explicit fflush.
[[noreturn]] void spawn_out_of_memory() {
  std::fprintf(stderr, "Out of memory while building the objects of area %d.\n", static_cast<int>(g_spawning_area));
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

// Runs the out-of-memory handler for one spawn and puts the former one
// back afterwards.
class SpawnMemoryGuard {
 public:
  // Both former values are saved in the initialisers, before the body overwrites the area, so the
  // destructor can put them back.
  explicit SpawnMemoryGuard(int32_t area) : former_area_(g_spawning_area), former_(std::set_new_handler(spawn_out_of_memory)) {
    g_spawning_area = area;
  }
  ~SpawnMemoryGuard() {
    std::set_new_handler(former_);
    g_spawning_area = former_area_;
  }
  SpawnMemoryGuard(const SpawnMemoryGuard&) = delete;
  SpawnMemoryGuard& operator=(const SpawnMemoryGuard&) = delete;

 private:
  int32_t former_area_;
  std::new_handler former_;
};

struct StoryMapClass {
  int32_t id;
  std::unique_ptr<Map> (*make)(const AreaData& area, const uint8_t* grid);
};

template <class T>
std::unique_ptr<Map> make_map(const AreaData& area, const uint8_t* grid) {
  return std::make_unique<T>(area, grid);
}

#define STORY_MAP_CLASS(id, Name) {id, make_map<Name>},
constexpr StoryMapClass STORY_MAP_CLASSES[] = {
    STORY_AREAS_WITH_OBJECTS(STORY_MAP_CLASS) STORY_AREAS_WITHOUT_OBJECTS(STORY_MAP_CLASS)};
#undef STORY_MAP_CLASS
static_assert(std::size(STORY_MAP_CLASSES) == AREA_COUNT);

}  // namespace

// ---- Spawn ---------------------------------------------------------------------------

Spawn::Spawn(int32_t area, int32_t* count, MapObject** out) : area_(area), count_(count), out_(out) {}

bool Spawn::has_room() {
  if (*count_ < MAP_OBJECT_CAPACITY) return true;
  if (!overflow_told_) {
    std::fprintf(stderr, "Area %d has more than %d objects; the others are left out.\n", static_cast<int>(area_),
                 static_cast<int>(MAP_OBJECT_CAPACITY));
    overflow_told_ = true;
  }
  return false;
}

// Does not check the bound itself: place must have had true from has_room first.
void Spawn::store(MapObject* object) {
  out_[*count_] = object;
  *count_ += 1;
}

// ---- StoryMap ------------------------------------------------------------------------

StoryMap::StoryMap(const AreaData& area, const uint8_t* grid)
    : Map(area.width, area.height, grid, area.outside_tile, area.exits, area.exit_count, area.edge_exit,
          area.way_out, area.way_out_enabled, area.way_out_enabled),
      area_id(area.id) {}

void StoryMap::spawn_objects(int32_t* count, MapObject** out) {
  *count = 0;
  // Lives until place_objects has returned, so it also covers what the objects' own constructors
  // allocate.
  SpawnMemoryGuard guard(area_id);
  Spawn spawn(area_id, count, out);
  place_objects(spawn);
}

void StoryMap::place_objects(Spawn& spawn) const { (void)spawn; }

std::unique_ptr<Map> make_story_map(const AreaData& area, const uint8_t* grid) {
  for (const StoryMapClass& c : STORY_MAP_CLASSES) {
    if (c.id == area.id) return c.make(area, grid);
  }
  return std::make_unique<Map>(area.width, area.height, grid, area.outside_tile, area.exits, area.exit_count,
                               area.edge_exit, area.way_out, area.way_out_enabled, area.way_out_enabled);
}

void install_story_maps() { g_area_map_maker = make_story_map; }
