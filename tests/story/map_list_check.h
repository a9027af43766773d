#pragma once
// The story's objects against the world's map list and map checks: every
// object a region's areas place, in every story state that changes them, is
// one of the points tests/world/data/map_points.txt names, of a kind that
// fits; and the world's map checks, run on the points the spawns give
// instead of the list's, find every object on a tile its kind allows, faced
// or stepped on from where the hero walks, and no exit cut off.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../world/map_checker.h"
#include "region_fixture.h"

namespace story_test {

inline const std::string MAP_POINTS_FILE = std::string(QUELMOOR_SOURCE_DIR) + "/tests/world/data/map_points.txt";
inline const std::string MAPS_FOLDER = std::string(QUELMOOR_SOURCE_DIR) + "/data/maps";

// The kind of map point an object is.
inline std::string point_kind(const MapObject* object) {
  if (dynamic_cast<const WanderingMover*>(object) != nullptr) return "wander";
  if (dynamic_cast<const StandingMover*>(object) != nullptr) return "stand";
  if (dynamic_cast<const TalkSpot*>(object) != nullptr) return "touch";
  if (dynamic_cast<const TileMarker*>(object) != nullptr) return "tile_marker";
  if (dynamic_cast<const LockedDoor*>(object) != nullptr) return "door";
  if (auto* sign = dynamic_cast<const MessageSpot*>(object)) {
    return sign->sprites == sprite_table(DOOR_ENTRY) ? "sign" : "chest";
  }
  if (auto* flicker = dynamic_cast<const FlickerProp*>(object)) return flicker->action != nullptr ? "fixture" : "prop";
  if (dynamic_cast<const PlainProp*>(object) != nullptr) return "prop";
  if (dynamic_cast<const StoryCrossing*>(object) != nullptr) return "crossing";
  if (dynamic_cast<const ShrineObject*>(object) != nullptr) return "touch";
  if (dynamic_cast<const Statue*>(object) != nullptr) return "statue";
  if (dynamic_cast<const WallMarker*>(object) != nullptr) return "wall_marker";
  if (dynamic_cast<const PlacedObject*>(object) != nullptr) return "chest";
  return "?";
}

inline bool kinds_fit(const std::string& listed, const std::string& placed) {
  if (listed == placed) return true;
  // A chest walled in where no path leads is still a chest.
  return (placed == "stand" && listed == "keeper") || (placed == "wander" && listed == "keeper_wander") ||
         (placed == "chest" && listed == "sealed");
}

struct Placed {
  MapPoint point;
  std::string description;
};

inline Placed placed_point(int32_t area, const MapObject* object) {
  Placed p;
  p.point.area = area;
  p.point.kind = point_kind(object);
  int32_t x = -1, y = -1;
  if (auto* w = dynamic_cast<const Walker*>(object)) {
    x = w->x, y = w->y;
  } else if (auto* s = dynamic_cast<const TalkSpot*>(object)) {
    x = s->x, y = s->y;
  } else if (auto* o = dynamic_cast<const PositionedObject*>(object)) {
    x = o->x, y = o->y;
  }
  p.point.x = x;
  p.point.y = y;
  if (auto* w = dynamic_cast<const WanderingMover*>(object)) {
    const bool anywhere = w->left == 0 && w->top == 0 && w->right == 1000 && w->bottom == 1000;
    if (!anywhere) {
      p.point.has_rect = true;
      p.point.x0 = w->left, p.point.x1 = w->right, p.point.y0 = w->top, p.point.y1 = w->bottom;
    }
  }
  p.description = describe(object);
  p.point.name = p.description;
  return p;
}

// The list's point and a placed one: the same tile, and for a wanderer the
// same rectangle (a sealed chest's rectangle is its chamber).
inline bool same_place(const MapPoint& listed, const MapPoint& placed) {
  if (listed.area != placed.area || listed.x != placed.x || listed.y != placed.y) return false;
  if (listed.kind == "sealed") return true;
  if (listed.has_rect != placed.has_rect) return false;
  return !listed.has_rect ||
         std::tie(listed.x0, listed.x1, listed.y0, listed.y1) == std::tie(placed.x0, placed.x1, placed.y0, placed.y1);
}

// Collects what a region's areas place over the story states a test visits,
// each matched with a point of the map list, then hands the points they
// give to the world's map checks.
class MapListCheck {
 public:
  explicit MapListCheck(std::set<int32_t> areas) : areas_(std::move(areas)) {
    std::string error;
    EXPECT_TRUE(read_map_points(MAP_POINTS_FILE, &listed_, &error)) << error;
    // A wanderer's rectangle of 0..1000 on both axes is the whole area.
    for (MapPoint& p : listed_) {
      if (p.has_rect && p.x0 == 0 && p.y0 == 0 && p.x1 == 1000 && p.y1 == 1000) p.has_rect = false;
    }
  }

  // One more story state: the objects each area places in it are matched
  // with the list. A tile marker seen under one group of states only
  // stands in that group's set (the walls of the home village).
  void visit(RegionTest& test, const std::string& group = "") {
    for (int32_t area : areas_) {
      SCOPED_TRACE("area " + std::to_string(area));
      visit_area(test, area, group);
    }
  }

  // One more story state of one area, for a check whose areas depend on
  // different things; answers the world as the area was entered.
  const WorldScreen& visit_area(RegionTest& test, int32_t area, const std::string& group = "") {
    ++states_[area];
    const WorldScreen& world = test.entered(area);
    std::vector<const MapPoint*> unused;
    for (const MapPoint& p : listed_)
      if (p.area == area && p.kind != "arrive" && p.kind != "ship") unused.push_back(&p);
    for (int32_t i = 0; i < world.object_total; ++i) {
      const Placed placed = placed_point(area, world.objects[i]);
      // The list's point for this object: same tile, a fitting kind, and
      // each point standing for one object of the spawn.
      auto match = std::find_if(unused.begin(), unused.end(), [&](const MapPoint* p) {
        return same_place(*p, placed.point) && kinds_fit(p->kind, placed.point.kind);
      });
      if (match == unused.end()) {
        ADD_FAILURE() << placed.description << " is not in the map list as a " << placed.point.kind;
        continue;
      }
      Placed as_listed = placed;
      as_listed.point.kind = (*match)->kind;
      if ((*match)->kind == "sealed") {
        as_listed.point.has_rect = true;
        as_listed.point.x0 = (*match)->x0, as_listed.point.x1 = (*match)->x1;
        as_listed.point.y0 = (*match)->y0, as_listed.point.y1 = (*match)->y1;
        as_listed.point.size = (*match)->size;
      }
      unused.erase(match);
      Seen& s = seen_[{area, placed.point.x, placed.point.y, placed.description}];
      s.placed = as_listed;
      s.states += 1;
      s.groups.insert(group);
    }
    for (const MapPoint* p : unused) {
      if (!p->cond && p->set.empty())
        ADD_FAILURE() << "the map list's " << p->kind << " at " << p->x << "," << p->y << " (" << p->name
                      << ") is not placed";
    }
    return world;
  }

  // The world's checks on the list's points outside the region and the
  // points the region's spawns gave: those placed in every state visited
  // stand for ever, the others exist only in some.
  void check_maps() const {
    std::vector<MapPoint> points;
    for (const MapPoint& p : listed_) {
      if (!areas_.count(p.area) || p.kind == "arrive" || p.kind == "ship") points.push_back(p);
    }
    for (const auto& [key, s] : seen_) {
      MapPoint p = s.placed.point;
      if (s.states < states_.at(std::get<0>(key))) {
        p.cond = true;
        if (p.kind == "tile_marker" && s.groups.size() == 1) p.set = *s.groups.begin();
      }
      points.push_back(p);
    }
    const CheckReport report = check_world(load_world_maps(MAPS_FOLDER), points);
    for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  }

 private:
  struct Seen {
    Placed placed;
    int states = 0;
    std::set<std::string> groups;
  };

  std::set<int32_t> areas_;
  std::vector<MapPoint> listed_;
  std::map<std::tuple<int32_t, int32_t, int32_t, std::string>, Seen> seen_;
  std::map<int32_t, int> states_;  // the states each area was visited in
};

// The object-state words the areas' chests keep, each with the chests that
// keep it ("area:description").
inline std::map<int32_t, std::set<std::string>> object_state_owners(RegionTest& test,
                                                                    const std::vector<int32_t>& areas) {
  std::map<int32_t, std::set<std::string>> owners;
  for (int32_t area : areas) {
    const WorldScreen& world = test.entered(area);
    for (int32_t i = 0; i < world.object_total; ++i) {
      auto* placed = dynamic_cast<const PlacedObject*>(world.objects[i]);
      if (placed == nullptr || placed->state == nullptr) continue;
      const std::ptrdiff_t k = placed->state - g_object_states;
      if (k < 0 || k >= OBJECT_STATE_COUNT) continue;
      owners[static_cast<int32_t>(k)].insert(std::to_string(area) + ":" + describe(placed));
    }
  }
  return owners;
}

}  // namespace story_test
