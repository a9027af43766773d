#pragma once
// Checks of the world's tile grids against the areas' fixed data and against
// the places where the story puts its objects: shapes and keys, exits, the
// fixed warp targets, reachability on foot from every arrival, the tiles under
// placed objects and townsfolk, the sea approaches of the open-edge areas and
// the tool spots. Every failure names the area and the tile.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/maps/map_text.h"
#include "world/areas.h"

// One line of tests/world/data/map_points.txt.
struct MapPoint {
  int32_t area = 0;
  int32_t x = 0;
  int32_t y = 0;
  std::string kind;
  bool has_rect = false;
  int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  bool cond = false;      // exists only in some story states
  std::string set;        // objects of one set exist together
  int32_t size = 0;       // sealed chambers: the number of walkable tiles
  std::string name;
};

bool read_map_points(const std::string& path, std::vector<MapPoint>* points, std::string* error);

struct WorldMaps {
  // The areas' fixed data, a copy of the world's table that a check may be
  // given changed.
  std::vector<AreaData> areas;
  std::map<int32_t, MapText> maps;
  std::vector<std::string> load_errors;
  std::set<int32_t> unreadable;  // areas whose file is unreadable or holds another area
};

// The world's areas and their grids from data/maps/ (every area_NNN.map of
// the area table); a file of the same name in override_folder replaces the
// real one.
WorldMaps load_world_maps(const std::string& folder, const std::string& override_folder = "");

struct CheckReport {
  std::vector<std::string> failures;
  std::vector<std::string> notes;  // facts worth a look that are not faults
};

CheckReport check_world(const WorldMaps& world, const std::vector<MapPoint>& points);
