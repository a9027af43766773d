/*
 * Checks the grids of the world against the area table and a list of map points, by flooding each
 * area from the tiles where the hero or the ship comes in. load_world_maps gathers the grids,
 * read_map_points the points, and check_world hands both to a Checker made for one run. The order
 * inside that run matters: sound shapes first, then opened tiles and arrivals, then the floods
 * that fill reached_, and last the checks that read it. Problems are collected as sentences, so
 * one run can report many.
 */
#include "map_checker.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "world/areas.h"
#include "world/tile_palette.h"

namespace {

// The areas that the ship may leave over any edge, all others being closed,
// and where a ship coming from the sea lines up in each.
struct Landing {
  // Each heading uses one of the two coordinates: x for ships sailing north or south, y for those
  // sailing west or east. check_sea replaces the other with a place outside the grid.
  int32_t area, x, y;
};
constexpr Landing OPEN_EDGE_AREAS[] = {
    {0, 19, 9},   {1, 24, 18},  {23, 21, 22}, {40, 10, 12}, {54, 32, 34}, {78, 24, 18},
    {79, 8, 46},  {80, 17, 22}, {84, 22, 11}, {85, 12, 11}, {87, 18, 18}, {89, 14, 21},
    {91, 16, 13}, {93, 23, 14}, {95, 18, 13}, {97, 16, 12}, {99, 2, 3},   {100, 2, 3},
    {101, 2, 3},  {102, 2, 3},  {103, 2, 3},  {104, 2, 3},  {105, 2, 3},
};
// Guards the table against an entry lost or added by accident; a deliberate change has to adjust
// the number too.
static_assert(std::size(OPEN_EDGE_AREAS) == 23);

// Maps where slimes roam, so that the gathering tools find something.
constexpr int32_t TOOL_AREAS[] = {0, 1, 23, 40, 54, 78, 79, 80};

// The area without edges: the hero walks any distance in its endless woods.
constexpr int32_t ENDLESS_AREA = 43;

// Areas walled into parts that only other areas join: the machine island's
// quarters, linked by the shafts and strips below them. From an arrival there
// an exit may lie in another quarter, reached through those areas.
constexpr int32_t SPLIT_AREAS[] = {54};

// A ship arrives this far outside the area.
constexpr int32_t SEA_ENTRY_DISTANCE = 60;

// The index is shared with DY, HEADING_NAME and the switch in check_sea, so all four must keep the
// same order. South is +1, as y grows downwards.
constexpr int DX[4] = {-1, 0, 0, 1};  // west, south, north, east
constexpr int DY[4] = {0, 1, -1, 0};
const char* const HEADING_NAME[4] = {"west", "south", "north", "east"};

bool is_split(int32_t id) {
  return std::find(std::begin(SPLIT_AREAS), std::end(SPLIT_AREAS), id) != std::end(SPLIT_AREAS);
}

// Returns a pointer into the constant table, or null for an area whose edges the ship cannot
// cross.
const Landing* landing_of(int32_t id) {
  for (const Landing& l : OPEN_EDGE_AREAS)
    if (l.area == id) return &l;
  return nullptr;
}

bool is_open_edge(int32_t id) { return landing_of(id) != nullptr; }

std::string tile_text(int32_t x, int32_t y) {
  return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

std::string area_text(const AreaData& area) {
  return "area " + std::to_string(area.id) + " (" + area.class_name + ")";
}

// A record of three zeros stands for "no warp", so a warp to tile (0,0) of area 0 cannot be told
// from none.
bool has_warp(const WarpRecord& r) { return r.area != 0 || r.x != 0 || r.y != 0; }

// One area as the checks see it: its grid, its fixed data, the tiles that
// placed objects open to walkers and the exit tiles.
struct View {
  // Both pointers are borrowed from the WorldMaps under check, which must outlive the view.
  const AreaData* area = nullptr;
  const MapText* map = nullptr;
  // Filled from the "crossing" points before the first walk. These tiles count as walkable even
  // over water.
  std::set<std::pair<int32_t, int32_t>> opened;
  // A step that ends on one of these leaves the area: a walk stops there.
  std::set<std::pair<int32_t, int32_t>> exit_tiles;

  int32_t w() const { return map->width; }
  int32_t h() const { return map->height; }
  bool inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < w() && y < h(); }
  int32_t position(int32_t x, int32_t y) const {
    if (inside(x, y)) {
      const int32_t p = map->cell(x, y);
      if (p != GRID_EMPTY) return p;
    }
    // Cells marked empty and everything beyond the grid share the area's outside tile, so any
    // coordinate, however far out, gives a tile. The walks off the edge and the sea around an
    // island rely on this.
    return area->outside_tile;
  }
  uint32_t flags(int32_t x, int32_t y) const { return TILE_PALETTE[position(x, y)].flags; }
  bool is_opened(int32_t x, int32_t y) const { return opened.count({x, y}) != 0; }
  // On foot, objects aside.
  bool walkable(int32_t x, int32_t y) const {
    // An opened tile overrides both flags, so a crossing on blocked water can still be walked.
    return (flags(x, y) & (TILE_BLOCKED | TILE_WATER)) == 0 || is_opened(x, y);
  }
  bool sailable(int32_t x, int32_t y) const {
    // Needs water without the blocked flag. Opened tiles are not considered, so a crossing does
    // not close the water to the ship.
    return (flags(x, y) & (TILE_BLOCKED | TILE_WATER)) == TILE_WATER;
  }
  // Walking off the grid counts as taking the edge in these areas alone. Where the ship sails out,
  // or in the endless woods, such a step is ignored.
  bool closed() const { return !is_open_edge(area->id) && area->id != ENDLESS_AREA; }
  // An exit whose tile lies outside or cannot be entered is reported once,
  // with the warp targets; the walks leave it out.
  bool enterable(const MapExit& e) const {
    return inside(e.source_x, e.source_y) && walkable(e.source_x, e.source_y);
  }
  size_t index(int32_t x, int32_t y) const { return static_cast<size_t>(y) * w() + x; }
};

// The tiles reached on foot from a start tile; leaving the rectangle of a
// closed area over a walkable outside tile is "the edge".
struct Reach {
  // One flag for each grid tile, in the order given by View::index. An exit tile is flagged when
  // it is reached, although the walk does not go on from it.
  std::vector<char> seen;
  bool edge = false;
  int32_t count = 0;
  bool has(const View& v, int32_t x, int32_t y) const { return v.inside(x, y) && seen[v.index(x, y)]; }
};

Reach walk_from(const View& v, int32_t sx, int32_t sy,
                const std::set<std::pair<int32_t, int32_t>>& blocked = {}) {
  // A flood with a stack of tiles still to leave. A start that is blocked or cannot be entered
  // gives an empty result: nothing seen, a count of 0 and no edge.
  Reach r;
  r.seen.assign(static_cast<size_t>(v.w()) * v.h(), 0);
  std::vector<std::pair<int32_t, int32_t>> todo;
  auto visit = [&](int32_t x, int32_t y) {
    if (!v.inside(x, y)) {
      // Tiles outside are noted as the edge but never put on the stack, which keeps the flood
      // inside the grid and makes it end.
      if (v.closed() && v.walkable(x, y)) r.edge = true;
      return;
    }
    // The seen flag is tested before the tile is counted, so count is the number of different
    // tiles reached.
    if (r.seen[v.index(x, y)] || !v.walkable(x, y) || blocked.count({x, y})) return;
    r.seen[v.index(x, y)] = 1;
    ++r.count;
    // The hero may step off the exit he arrived on, never across another.
    if (!v.exit_tiles.count({x, y}) || (x == sx && y == sy)) todo.push_back({x, y});
  };
  if (v.inside(sx, sy)) {
    // The start goes through the same test as any other tile, so a start among the blocked tiles
    // ends the walk at once.
    visit(sx, sy);
  } else if (v.walkable(sx, sy)) {
    // Arriving on the outside tile just beyond the rectangle: any step that
    // ends outside again is the edge.
    if (v.closed()) r.edge = true;
    for (int d = 0; d < 4; ++d) visit(sx + DX[d], sy + DY[d]);
  }
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    for (int d = 0; d < 4; ++d) visit(x + DX[d], y + DY[d]);
  }
  return r;
}

// Whether a walk from (sx, sy) takes the exit. Standing on an exit on
// arrival, the hero must step off and back on.
bool takes_exit(const View& v, const Reach& r, int32_t sx, int32_t sy, const MapExit& e) {
  // With a count of 1 and no edge, a hero who arrives on the exit has no tile to step off to and
  // so cannot take it again. One free neighbour makes the count 2 and the exit usable.
  const bool here = e.source_x == sx && e.source_y == sy;
  return r.has(v, e.source_x, e.source_y) && !(here && r.count < 2 && !r.edge);
}

using Tiles = std::set<std::pair<int32_t, int32_t>>;
using WarpKey = std::tuple<int32_t, int32_t, int32_t>;  // area, x, y

// One way into an area. The checks repeat for each of these, and "how" is the wording that tells
// the reader of a failure which warp it came from.
struct Arrival {
  int32_t x, y;
  int32_t from;  // the area left behind, or -1 when there is no way back to look for
  std::string how;
};

// Made for a single run: report_, views_ and the other maps are filled step by step and not reset
// in between.
class Checker {
 public:
  // Keeps references and copies nothing, so both arguments must live until run returns.
  Checker(const WorldMaps& world, const std::vector<MapPoint>& points)
      : world_(world), points_(points) {}

  CheckReport run() {
    check_shapes();
    if (!report_.failures.empty()) return report_;  // the rest needs sound grids
    for (const MapPoint& p : points_) {
      // Has to happen before any walk, since the walks read the opened tiles. The count test keeps
      // a point with an unknown area from creating an empty view through the index operator.
      if (p.kind == "crossing" && views_.count(p.area)) views_[p.area].opened.insert({p.x, p.y});
    }
    for (const MapPoint& p : points_) {
      const bool stays = p.kind == "chest" || p.kind == "prop" || p.kind == "fixture" ||
                         p.kind == "statue" || p.kind == "sign" || p.kind == "sealed" ||
                         p.kind == "stand" || p.kind == "keeper";
      // Takes the objects that stand there under every condition. These tiles still let a walk
      // pass; they only stop the hero from facing something while standing on one. Whether objects
      // cut a path is left to check_blockers.
      if (stays && !p.cond && p.set.empty()) standing_[p.area].insert({p.x, p.y});
    }
    check_warp_targets();
    collect_arrivals();
    for (const AreaData& area : world_.areas) {
      // Every area has a view by now, because a missing or unreadable grid is a failure and has
      // ended the run above.
      View& v = views_[area.id];
      // Must come before the sea check of the same area, which starts from the reached tiles and
      // adds the shores to them.
      check_reachability(v);
      if (is_open_edge(area.id)) check_sea(v);
    }
    // Waits until all areas have been flooded, as it asks which tiles are reachable.
    check_points();
    check_blockers();
    check_tools();
    note_counters_and_doorways();
    return report_;
  }

 private:
  const AreaData* area_of(int32_t id) const {
    for (const AreaData& area : world_.areas)
      if (area.id == id) return &area;
    return nullptr;
  }

  void fail(const AreaData& area, int32_t x, int32_t y, const std::string& what) {
    report_.failures.push_back(area_text(area) + " " + tile_text(x, y) + ": " + what);
  }
  void fail(const AreaData& area, const std::string& what) {
    report_.failures.push_back(area_text(area) + ": " + what);
  }

  // Compares the grids with the area table and builds the views on the way, so later steps depend
  // on it for more than its messages.
  void check_shapes() {
    for (const std::string& e : world_.load_errors) report_.failures.push_back(e);
    std::set<int32_t> known;
    for (const AreaData& area : world_.areas) {
      known.insert(area.id);
      auto it = world_.maps.find(area.id);
      if (it == world_.maps.end()) {
        // An unreadable file is already among the load errors, so it is not reported a second time
        // as missing.
        if (!world_.unreadable.count(area.id)) fail(area, "has no grid file");
        continue;
      }
      const MapText& m = it->second;
      if (m.class_name != area.class_name)
        fail(area, "the grid file names the class " + m.class_name);
      if (m.width != area.width || m.height != area.height)
        fail(area, "the grid is " + std::to_string(m.width) + "x" + std::to_string(m.height) +
                       ", the area " + std::to_string(area.width) + "x" +
                       std::to_string(area.height));
      if (m.outside_tile != area.outside_tile)
        fail(area, "the grid file gives outside tile " + std::to_string(m.outside_tile) +
                       ", the area " + std::to_string(area.outside_tile));
      View v;
      // The pointers stay good for the whole run, as the areas and the grids belong to world_,
      // which is const here.
      v.area = &area;
      v.map = &m;
      for (int32_t i = 0; i < area.exit_count; ++i)
        v.exit_tiles.insert({area.exits[i].source_x, area.exits[i].source_y});
      views_[area.id] = v;
    }
    for (const auto& [id, m] : world_.maps) {
      if (!known.count(id))
        report_.failures.push_back("grid file of area " + std::to_string(id) +
                                   ", which the world does not have");
    }
  }

  // A warp target must name an area and land on a tile that can be stood on.
  void check_target(const AreaData& from, const WarpRecord& target, const std::string& what) {
    // Looked up with find, because the index operator would add an empty view for an area that
    // does not exist.
    auto it = views_.find(target.area);
    if (it == views_.end()) {
      fail(from, what + " leads to area " + std::to_string(target.area) + ", which does not exist");
      return;
    }
    const View& t = it->second;
    // The hero would stand off the grid until his first step.
    if (!t.inside(target.x, target.y))
      fail(*t.area, target.x, target.y, "the arrival of " + what + " of " + area_text(from) + " lies outside the grid");
    else if (!t.walkable(target.x, target.y))
      fail(*t.area, target.x, target.y,
           "the arrival of " + what + " of " + area_text(from) + " cannot be stood on");
  }

  void check_warp_targets() {
    for (const AreaData& area : world_.areas) {
      const View& v = views_[area.id];
      for (int32_t i = 0; i < area.exit_count; ++i) {
        const MapExit& e = area.exits[i];
        const std::string what = "the exit to area " + std::to_string(e.target_map);
        if (!v.inside(e.source_x, e.source_y))
          fail(area, e.source_x, e.source_y, what + " lies outside the grid");
        else if (!v.walkable(e.source_x, e.source_y))
          fail(area, e.source_x, e.source_y, what + " starts on a tile that cannot be entered");
        // Tested even when the exit's own tile is at fault, so both ends of a bad warp show up in
        // one run.
        check_target(area, e.target(), what);
      }
      if (has_warp(area.edge_exit)) check_target(area, area.edge_exit, "the edge");
      if (area.way_out_enabled) check_target(area, area.way_out, "the escape twine");
    }
    for (const MapPoint& p : points_) {
      const AreaData* area = area_of(p.area);
      if (!area) {
        report_.failures.push_back("map point " + p.name + " names area " +
                                   std::to_string(p.area) + ", which does not exist");
        continue;
      }
      const View& v = views_[p.area];
      // The ship and the crossings lie on water and are checked by rules of their own. A point
      // beyond the grid may pass this test over a walkable outside tile, hence the separate test
      // below.
      if (p.kind != "ship" && p.kind != "crossing" && !v.walkable(p.x, p.y))
        fail(*area, p.x, p.y, p.kind + " " + p.name + " stands on a tile that cannot be entered");
      if (!v.inside(p.x, p.y)) fail(*area, p.x, p.y, p.kind + " " + p.name + " lies outside the grid");
    }
  }

  // Turns the warps round: each is filed under the area it leads to. Exits and edges remember the
  // area they come from, so that a way back can be demanded; the twine and the "arrive" points
  // carry -1, which asks for none.
  void collect_arrivals() {
    for (const AreaData& area : world_.areas) {
      for (int32_t i = 0; i < area.exit_count; ++i) {
        const MapExit& e = area.exits[i];
        arrivals_[e.target_map].push_back({e.target_x, e.target_y, area.id,
                                           "the exit of " + area_text(area) + " at " +
                                               tile_text(e.source_x, e.source_y)});
      }
      if (has_warp(area.edge_exit))
        arrivals_[area.edge_exit.area].push_back(
            {area.edge_exit.x, area.edge_exit.y, area.id, "the edge of " + area_text(area)});
      if (area.way_out_enabled)
        arrivals_[area.way_out.area].push_back(
            {area.way_out.x, area.way_out.y, -1, "the escape twine of " + area_text(area)});
    }
    for (const MapPoint& p : points_) {
      // These points have no source tile on any map, so the point's name takes its place in the
      // messages.
      if (p.kind == "arrive") arrivals_[p.area].push_back({p.x, p.y, -1, "the warp to " + p.name});
    }
  }

  // In a split area: the exit tiles of the area that a hero starting at (x, y)
  // reaches by leaving through its exits (or its edge) and coming back in
  // elsewhere, on foot in every area on the way. Empty for other areas.
  Tiles exits_reached_by_going_round(const View& v, int32_t x, int32_t y) {
    Tiles found;
    if (!is_split(v.area->id)) return found;
    // Each entry is an arrival, an area with a tile, and not just an area: the same area may be
    // entered again in another part. Remembering the entries seen also ends the search when warps
    // lead in a circle.
    std::set<WarpKey> seen{{v.area->id, x, y}};
    std::vector<WarpKey> todo{{v.area->id, x, y}};
    while (!todo.empty()) {
      const WarpKey at = todo.back();
      todo.pop_back();
      auto it = views_.find(std::get<0>(at));
      // A warp to an area that does not exist has been reported with the targets and is passed
      // over here.
      if (it == views_.end()) continue;
      const View& here = it->second;
      if (!here.walkable(std::get<1>(at), std::get<2>(at))) continue;
      const Reach& r = cached_walk(here, std::get<1>(at), std::get<2>(at));
      auto go = [&](const WarpKey& next) {
        if (seen.insert(next).second) todo.push_back(next);
      };
      const AreaData& area = *here.area;
      for (int32_t i = 0; i < area.exit_count; ++i) {
        const MapExit& e = area.exits[i];
        if (!takes_exit(here, r, std::get<1>(at), std::get<2>(at), e)) continue;
        // Exits of the other areas lead the search on but are not part of the answer.
        if (area.id == v.area->id) found.insert({e.source_x, e.source_y});
        go({e.target_map, e.target_x, e.target_y});
      }
      // Taking the edge counts as one more exit, provided that the walk got there and the edge
      // leads somewhere.
      if (r.edge && has_warp(area.edge_exit))
        go({area.edge_exit.area, area.edge_exit.x, area.edge_exit.y});
    }
    return found;
  }

  // Keeps each walk by area and start tile, since the same arrivals come up again for many exits.
  // The opened tiles must be settled before the first call. The key says nothing about blocked
  // tiles, so walks around objects have to call walk_from directly.
  const Reach& cached_walk(const View& v, int32_t x, int32_t y) {
    const WarpKey key{v.area->id, x, y};
    auto it = walks_.find(key);
    if (it == walks_.end()) it = walks_.emplace(key, walk_from(v, x, y)).first;
    return it->second;
  }

  // Merges a walk into the tiles reached from anywhere in the area. The first walk sets the size;
  // later ones match because they cover the same grid.
  void reach_union(const View& v, const Reach& r) {
    std::vector<char>& all = reached_[v.area->id];
    if (all.empty()) all.assign(r.seen.size(), 0);
    for (size_t i = 0; i < all.size(); ++i) all[i] |= r.seen[i];
  }

  // Asks more of exits than of places: each exit must be reached from every arrival that can be
  // stood on, while the merged tiles let the later checks accept a place that just one arrival
  // reaches.
  void check_reachability(const View& v) {
    const AreaData& area = *v.area;
    for (const Arrival& a : arrivals_[area.id]) {
      if (!v.walkable(a.x, a.y)) continue;  // reported with the warp targets
      const Reach r = walk_from(v, a.x, a.y);
      reach_union(v, r);
      const std::string from = " from the arrival at " + tile_text(a.x, a.y) + " (" + a.how + ")";
      // Empty except in a split area, where an exit in another part counts when it can be reached
      // through the areas in between.
      const Tiles elsewhere = exits_reached_by_going_round(v, a.x, a.y);
      for (int32_t i = 0; i < area.exit_count; ++i) {
        const MapExit& e = area.exits[i];
        if (!v.enterable(e)) continue;
        if (!takes_exit(v, r, a.x, a.y, e) && !elsewhere.count({e.source_x, e.source_y}))
          fail(area, e.source_x, e.source_y,
               "the exit to area " + std::to_string(e.target_map) + " cannot be reached" + from);
      }
      if (a.from < 0) continue;
      bool back = false;
      for (int32_t i = 0; i < area.exit_count; ++i) {
        const MapExit& e = area.exits[i];
        // The way back must be open to a direct walk; a round trip through other areas is not
        // accepted for it.
        if (e.target_map == a.from && takes_exit(v, r, a.x, a.y, e)) back = true;
      }
      // An area left over its edge has no exit tile to find, so reaching the edge is enough if it
      // leads to the area the hero came from.
      if (has_warp(area.edge_exit) && area.edge_exit.area == a.from && r.edge) back = true;
      if (!back)
        fail(area, a.x, a.y, "no way back to area " + std::to_string(a.from) + from);
    }
  }

  // A ship that arrives 60 tiles out on the landing line must reach water
  // beside land that leads on foot to the area's exits and places.
  void check_sea(View& v) {
    const AreaData& area = *v.area;
    // Not null, because run calls this for areas in the landing table only.
    const Landing* landing = landing_of(area.id);
    // The land that matters: what the arrivals reach, or where the area's
    // objects stand, or on islands without either any land at all.
    std::vector<char> main = reached_[area.id];
    // No arrival on a walkable tile means no entry of any size yet, so the flags are made here
    // before they are counted.
    if (main.empty()) main.assign(static_cast<size_t>(v.w()) * v.h(), 0);
    if (std::count(main.begin(), main.end(), 1) == 0) {
      for (const MapPoint& p : points_) {
        if (p.area == area.id && v.inside(p.x, p.y) && v.walkable(p.x, p.y)) {
          // Flooding from the objects and not just marking their tiles means that any shore joined
          // to one of them will do.
          const Reach r = walk_from(v, p.x, p.y);
          for (size_t i = 0; i < main.size(); ++i) main[i] |= r.seen[i];
        }
      }
    }
    if (std::count(main.begin(), main.end(), 1) == 0) {
      for (int32_t y = 0; y < v.h(); ++y)
        for (int32_t x = 0; x < v.w(); ++x) main[v.index(x, y)] = v.walkable(x, y) ? 1 : 0;
    }
    if (std::count(main.begin(), main.end(), 1) == 0) {
      fail(area, "has no land to stand on");
      return;
    }

    // Two tiles more than the arrival distance, so the ship's first tile lies inside the searched
    // sea with some room around it. An area 30 wide is searched over 30 + 2 * 62 = 154 columns.
    const int32_t margin = SEA_ENTRY_DISTANCE + 2;
    const int32_t bw = v.w() + 2 * margin, bh = v.h() + 2 * margin;
    for (int heading = 0; heading < 4; ++heading) {
      int32_t ex = landing->x, ey = landing->y;
      // The heading is the way the ship sails: it comes in from the other side.
      switch (heading) {
        case 0: ex = v.w() + SEA_ENTRY_DISTANCE; break;  // sailing west
        case 1: ey = -SEA_ENTRY_DISTANCE; break;          // sailing south
        case 2: ey = v.h() + SEA_ENTRY_DISTANCE; break;   // sailing north
        case 3: ex = -SEA_ENTRY_DISTANCE; break;          // sailing east
      }
      // These two areas take the ship in nearer on two headings. Sailing east it starts at x = -58
      // in area 0 and at -45 in area 1, instead of -60.
      if (area.id == 0) {
        if (heading == 3) ex += 2;
        if (heading == 1) ey += 2;
      } else if (area.id == 1) {
        if (heading == 3) ex += 15;
        if (heading == 1) ey += 13;
      }
      // Covers the grid and the margin around it, so indexes are shifted: tile (-62,-62) is
      // element 0.
      std::vector<char> seen(static_cast<size_t>(bw) * bh, 0);
      std::vector<std::pair<int32_t, int32_t>> todo;
      auto visit = [&](int32_t x, int32_t y) {
        // Beyond the grid the outside tile goes on for ever; this limit is what makes the search
        // of the sea end.
        if (x < -margin || y < -margin || x >= v.w() + margin || y >= v.h() + margin) return;
        char& s = seen[static_cast<size_t>(y + margin) * bw + (x + margin)];
        if (s || !v.sailable(x, y)) return;
        s = 1;
        todo.push_back({x, y});
      };
      visit(ex, ey);
      // The first visit adds nothing when the tile cannot be sailed, so an empty stack means that
      // the ship would arrive on land or a blocked tile.
      if (todo.empty()) {
        fail(area, ex, ey, std::string("a ship sailing ") + HEADING_NAME[heading] +
                               " arrives on a tile it cannot enter");
        continue;
      }
      bool shore = false;
      while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        for (int d = 0; d < 4; ++d) {
          const int32_t nx = x + DX[d], ny = y + DY[d];
          // Looks at the land beside the water before trying to sail on. The hit is kept as a
          // landing tile, and the set merges those that several headings find.
          if (v.inside(nx, ny) && main[v.index(nx, ny)]) {
            shore = true;
            landings_[area.id].insert({nx, ny});
          }
          visit(nx, ny);
        }
      }
      if (!shore)
        fail(area, ex, ey, std::string("a ship sailing ") + HEADING_NAME[heading] +
                               " from here finds no shore that leads to the rest of the area");
    }
    for (const auto& [x, y] : landings_[area.id]) {
      // The hero may go ashore at any of these tiles, and they need not be joined to each other,
      // so each gets its own walk.
      const Reach r = walk_from(v, x, y);
      // Land reached from the ship counts as reachable for the point checks, which matters on
      // islands without any other arrival.
      reach_union(v, r);
      const Tiles elsewhere = exits_reached_by_going_round(v, x, y);
      for (int32_t i = 0; i < area.exit_count; ++i) {
        const MapExit& e = area.exits[i];
        if (!v.enterable(e)) continue;
        if (!r.has(v, e.source_x, e.source_y) && !elsewhere.count({e.source_x, e.source_y})) {
          fail(area, e.source_x, e.source_y,
               "the exit to area " + std::to_string(e.target_map) +
                   " cannot be reached from the shore at " + tile_text(x, y));
          // One failure for each shore tile is enough; a cut-off shore would otherwise repeat
          // itself for each exit.
          break;
        }
      }
    }
  }

  // False throughout an area that no walk has reached, where the flags are still empty.
  bool reachable(const View& v, int32_t x, int32_t y) {
    const std::vector<char>& all = reached_[v.area->id];
    return v.inside(x, y) && !all.empty() && all[v.index(x, y)];
  }

  // The hero can face the tile from a reachable neighbour that no object
  // always stands on.
  bool faced_directly(const View& v, int32_t x, int32_t y) {
    for (int d = 0; d < 4; ++d) {
      const int32_t nx = x + DX[d], ny = y + DY[d];
      // Only the neighbour has to be reachable. The tile asked about may itself be closed to the
      // hero, as with a keeper behind a counter.
      if (reachable(v, nx, ny) && !standing_[v.area->id].count({nx, ny})) return true;
    }
    return false;
  }

  // SPACE reaches over a run of counter tiles to the first tile behind it.
  bool faced_across_counter(const View& v, int32_t x, int32_t y) {
    for (int d = 0; d < 4; ++d) {
      int32_t px = x + DX[d], py = y + DY[d];
      // At least one counter tile must lie next to the target; without one this direction is left
      // to faced_directly.
      if (!v.inside(px, py) || !(v.flags(px, py) & TILE_COUNTER)) continue;
      // Follows the counter away from the target. For a keeper at (5,3) with counters at (5,4) and
      // (5,5), it stops at (5,6), where the hero has to be able to stand.
      while (v.inside(px, py) && (v.flags(px, py) & TILE_COUNTER)) {
        px += DX[d];
        py += DY[d];
      }
      if (reachable(v, px, py) && !standing_[v.area->id].count({px, py})) return true;
    }
    return false;
  }

  // The walkable tiles joined to the start inside the wander rectangle.
  int32_t wander_room(const View& v, const MapPoint& p) {
    std::set<std::pair<int32_t, int32_t>> seen;
    std::vector<std::pair<int32_t, int32_t>> todo{{p.x, p.y}};
    // The start is counted without a test, so the result is at least 1 even when the character
    // stands on a closed tile.
    seen.insert({p.x, p.y});
    while (!todo.empty()) {
      auto [x, y] = todo.back();
      todo.pop_back();
      for (int d = 0; d < 4; ++d) {
        const int32_t nx = x + DX[d], ny = y + DY[d];
        // Keeps the flood inside the rectangle: two parts joined only by a path outside it do not
        // count as one room.
        if (nx < p.x0 || nx > p.x1 || ny < p.y0 || ny > p.y1 || !v.inside(nx, ny)) continue;
        if (!v.walkable(nx, ny) || seen.count({nx, ny})) continue;
        seen.insert({nx, ny});
        todo.push_back({nx, ny});
      }
    }
    return static_cast<int32_t>(seen.size());
  }

  bool is_exit_source(const AreaData& area, int32_t x, int32_t y) {
    for (int32_t i = 0; i < area.exit_count; ++i)
      if (area.exits[i].source_x == x && area.exits[i].source_y == y) return true;
    return false;
  }

  // Applies to each point the rules of its kind. A kind may meet several: a door has to be faced
  // and also has to close a passage.
  void check_points() {
    for (const MapPoint& p : points_) {
      auto it = views_.find(p.area);
      if (it == views_.end()) continue;
      const View& v = it->second;
      const AreaData& area = *v.area;
      if (!v.inside(p.x, p.y)) continue;  // reported before
      const std::string what = p.kind + " " + p.name;
      const std::string& k = p.kind;
      const bool faces = k == "chest" || k == "fixture" || k == "sign" || k == "statue" ||
                         k == "stand" || k == "door" || k == "wander";
      // Either way of facing will do, so a chest behind a counter is accepted like one in the
      // open.
      if (faces && !faced_directly(v, p.x, p.y) && !faced_across_counter(v, p.x, p.y))
        fail(area, p.x, p.y, what + " cannot be faced from any tile the hero reaches");
      if (k == "keeper" || k == "keeper_wander") {
        // Reaching the keeper on foot is itself a failure, and it is tested first, so that the
        // lack of a counter is named as the cause.
        if (reachable(v, p.x, p.y))
          fail(area, p.x, p.y, what + " can be walked up to: no counter separates him from the hero");
        else if (!faced_across_counter(v, p.x, p.y))
          fail(area, p.x, p.y, what + " cannot be spoken to across a counter");
      }
      if (k == "touch" && !reachable(v, p.x, p.y))
        fail(area, p.x, p.y, what + " cannot be stepped on: no path leads there");
      // Arrivals need nothing more here, and ships are tested in the loop at the end.
      if (k == "arrive" || k == "ship") continue;
      if (k == "wander" || k == "keeper_wander") {
        // Works on a copy, so that filling in or clipping the rectangle leaves the list of points
        // as it was read.
        MapPoint r = p;
        if (!r.has_rect) {
          r.x0 = 0, r.x1 = v.w() - 1, r.y0 = 0, r.y1 = v.h() - 1;
        }
        r.x1 = std::min(r.x1, v.w() - 1);
        r.y1 = std::min(r.y1, v.h() - 1);
        // A narrow rectangle must be free throughout: 3 by 4 makes 12 tiles, and all 12 have to be
        // joined. From 13 tiles on, four joined tiles are enough, so 5 by 5 may be mostly walls.
        // Four is the least in both cases.
        const int32_t span = (r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1);
        const int32_t room = wander_room(v, r);
        if (p.x < r.x0 || p.x > r.x1 || p.y < r.y0 || p.y > r.y1)
          fail(area, p.x, p.y, what + " starts outside its wander rectangle");
        else if (span <= 12 && room < span)
          fail(area, p.x, p.y, what + " cannot walk the whole of its narrow rectangle");
        else if (room < 4)
          fail(area, p.x, p.y, what + " has no room to walk");
      }
      if (k == "door") {
        // A door on an exit tile guards that exit, so it needs no walls on either side.
        bool passage = is_exit_source(area, p.x, p.y);
        std::vector<std::pair<int32_t, int32_t>> sides;
        for (int d = 0; d < 4; ++d)
          if (v.inside(p.x + DX[d], p.y + DY[d]) && v.walkable(p.x + DX[d], p.y + DY[d]))
            sides.push_back({p.x + DX[d], p.y + DY[d]});
        if (!passage && sides.size() >= 2) {
          // Walks from one side of the door with the door's own tile closed. If another side is
          // not reached, the door is what separates them. In a corridor the west side cannot reach
          // the east one; in an open room all the sides meet again.
          const Reach r = walk_from(v, sides[0].first, sides[0].second, {{p.x, p.y}});
          for (size_t i = 1; i < sides.size(); ++i)
            if (!r.has(v, sides[i].first, sides[i].second)) passage = true;
        }
        if (!passage) fail(area, p.x, p.y, what + " closes no passage: the way around is open");
      }
      if (k == "crossing") {
        // Reads the water flag itself, because the crossing has opened this tile and walkable
        // would say yes whatever lies there.
        if (!(v.flags(p.x, p.y) & TILE_WATER))
          fail(area, p.x, p.y, what + " must lie on water");
        // The opened tile lets walks pass over it, so land on the far side may be reached by the
        // crossing itself.
        if (!reachable(v, p.x, p.y - 1) || !reachable(v, p.x, p.y + 1))
          fail(area, p.x, p.y, what + " must join reachable land north and south of it");
      }
      if (k == "sealed") {
        // Facing counts as reaching: a sealed thing must not be open to the hero from a
        // neighbouring tile either.
        if (reachable(v, p.x, p.y) || faced_directly(v, p.x, p.y))
          fail(area, p.x, p.y, what + " can be reached on foot");
        // Floods from the sealed tile outwards, since no arrival leads here. The count of that
        // walk is the size of the chamber.
        const Reach r = walk_from(v, p.x, p.y);
        if (r.edge) fail(area, p.x, p.y, what + " lies in a chamber that is open to the edge");
        // A size of 0 means that the list gives none, and then the chamber may have any.
        if (p.size && r.count != p.size)
          fail(area, p.x, p.y, what + " lies in a chamber of " + std::to_string(r.count) +
                                   " tiles, not " + std::to_string(p.size));
        if (p.has_rect) {
          for (int32_t y = 0; y < v.h(); ++y)
            for (int32_t x = 0; x < v.w(); ++x)
              if (r.has(v, x, y) && (x < p.x0 || x > p.x1 || y < p.y0 || y > p.y1)) {
                fail(area, x, y, "the chamber of " + what + " reaches beyond its bounds");
                // Ends the outer loop as the break ends the inner one, so a chamber that is too
                // large is reported once and not for each stray tile.
                y = v.h();
                break;
              }
        }
      }
      if (k == "wall_marker") {
        // Diagonal neighbours do not count; two of the four tiles beside the marker must be exits.
        int exits = 0;
        for (int d = 0; d < 4; ++d)
          if (is_exit_source(area, p.x + DX[d], p.y + DY[d])) ++exits;
        if (exits < 2) fail(area, p.x, p.y, what + " does not stand between two exits");
      }
    }
    for (const MapPoint& p : points_) {
      if (p.kind != "ship") continue;
      const View& v = views_[p.area];
      // The mooring has to be open water, and one tile beside it must be land that the hero
      // reaches and no object occupies.
      if (!v.sailable(p.x, p.y)) {
        fail(*v.area, p.x, p.y, "the ship is moored on a tile that is not open water");
      } else if (!faced_directly(v, p.x, p.y)) {
        fail(*v.area, p.x, p.y, "the ship is moored where no shore the hero reaches touches it");
      }
    }
  }

  // Objects that always stand (chests, props, wall blocks) must not cut an
  // exit off from an arrival.
  void check_blockers() {
    for (const AreaData& area : world_.areas) {
      // The empty name stands for the objects that belong to no set, so at least one round is
      // made. Each named set then gets its own round together with those objects; two named sets
      // are not placed at the same time.
      std::set<std::string> sets{""};
      for (const MapPoint& p : points_)
        if (p.area == area.id && !p.set.empty()) sets.insert(p.set);
      const View& v = views_[area.id];
      for (const std::string& set : sets) {
        std::set<std::pair<int32_t, int32_t>> blocked;
        for (const MapPoint& p : points_) {
          if (p.area != area.id) continue;
          const bool blocks = p.kind == "chest" || p.kind == "prop" || p.kind == "fixture" ||
                              p.kind == "statue" || p.kind == "tile_marker" ||
                              p.kind == "wall_marker" ||
                              p.kind == "sealed" || (p.kind == "sign" && !p.cond);
          // Without a set, an object is there in every round unless it is conditional. With one,
          // it is there in the round of its set, conditional or not.
          const bool present = p.set.empty() ? !p.cond : p.set == set;
          if (blocks && present) blocked.insert({p.x, p.y});
        }
        if (blocked.empty()) continue;
        for (const Arrival& a : arrivals_[area.id]) {
          // An arrival covered by an object would give an empty walk and a false report for every
          // exit, so it is left out.
          if (!v.walkable(a.x, a.y) || blocked.count({a.x, a.y})) continue;
          // Walked afresh for each set, because the cached walks take no account of blocked tiles.
          const Reach r = walk_from(v, a.x, a.y, blocked);
          const Tiles elsewhere = exits_reached_by_going_round(v, a.x, a.y);
          for (int32_t i = 0; i < area.exit_count; ++i) {
            const MapExit& e = area.exits[i];
            if (!v.enterable(e)) continue;
            if (!r.has(v, e.source_x, e.source_y) && !elsewhere.count({e.source_x, e.source_y}))
              fail(area, e.source_x, e.source_y,
                   "the exit to area " + std::to_string(e.target_map) +
                       " is cut off by placed objects" + (set.empty() ? "" : " (" + set + ")") +
                       " from the arrival at " + tile_text(a.x, a.y));
          }
        }
      }
    }
  }

  // In each of these areas the hero must find a place for all four tools: woods for the woodaxe
  // and the sickle, woods beside a hill for the shovel, and woods beside a mountain for the pick.
  void check_tools() {
    for (int32_t id : TOOL_AREAS) {
      const View& v = views_[id];
      bool forest = false, hill = false, mountain = false;
      for (int32_t y = 0; y < v.h(); ++y)
        for (int32_t x = 0; x < v.w(); ++x) {
          // The test is for the tile the hero stands on, which has to be woods he can reach. The
          // hill or mountain next to it needs no path, since he just faces it.
          if (!reachable(v, x, y) || !(v.flags(x, y) & TILE_FOREST)) continue;
          forest = true;
          for (int d = 0; d < 4; ++d) {
            if (!v.inside(x + DX[d], y + DY[d])) continue;
            const uint32_t f = v.flags(x + DX[d], y + DY[d]);
            if (f & TILE_HILL) hill = true;
            if (f & TILE_MOUNTAIN) mountain = true;
          }
        }
      // Without woods there are no woods beside anything either.
      if (!forest) {
        fail(*v.area, "no reachable woods where the woodaxe and the sickle work");
        continue;
      }
      if (!hill) fail(*v.area, "no reachable woods beside a hill, where the shovel finds stones");
      if (!mountain)
        fail(*v.area, "no reachable woods beside a mountain, where the pick finds rocks");
    }
  }

  // Writes notes and not failures: what it finds does not make a check fail.
  void note_counters_and_doorways() {
    int sources = 0, doorways = 0;
    for (const AreaData& area : world_.areas) {
      const View& v = views_[area.id];
      for (int32_t i = 0; i < area.exit_count; ++i) {
        ++sources;
        if (v.flags(area.exits[i].source_x, area.exits[i].source_y) & TILE_DOORWAY) ++doorways;
      }
      for (int32_t y = 0; y < v.h(); ++y)
        for (int32_t x = 0; x < v.w(); ++x) {
          if (!(v.flags(x, y) & TILE_COUNTER)) continue;
          for (int d = 0; d < 4; ++d) {
            int32_t px = x, py = y;
            // Starts on the counter tile itself and runs in one direction to the end of the
            // counter. If that end is the edge of the grid, there is no tile behind it to speak
            // to.
            while (v.inside(px, py) && (v.flags(px, py) & TILE_COUNTER)) {
              px += DX[d];
              py += DY[d];
            }
            if (!v.inside(px, py))
              report_.notes.push_back(area_text(area) + " " + tile_text(x, y) +
                                      ": a counter runs to the edge of the grid");
          }
        }
    }
    report_.notes.push_back(std::to_string(doorways) + " of the " + std::to_string(sources) +
                            " exit tiles are doorways");
  }

  const WorldMaps& world_;
  const std::vector<MapPoint>& points_;
  CheckReport report_;
  std::map<int32_t, View> views_;
  // Filed under the area entered. It may hold areas that do not exist, as warps are added without
  // a test of their target.
  std::map<int32_t, std::vector<Arrival>> arrivals_;
  // The union of the walks from arrivals and shores, one flag for each tile. It is complete once
  // the loop over the areas in run has ended.
  std::map<int32_t, std::vector<char>> reached_;
  std::map<int32_t, std::set<std::pair<int32_t, int32_t>>> landings_;
  std::map<WarpKey, Reach> walks_;  // walks of the split areas' round trips
  // Tiles that an object always occupies: the hero never stands there.
  std::map<int32_t, std::set<std::pair<int32_t, int32_t>>> standing_;
};

// Splits "3..7" into 3 and 7. Text without dots or without numbers gives false, and by then the
// first value may already have been stored.
bool parse_range(const std::string& s, int32_t* a, int32_t* b) {
  const size_t dots = s.find("..");
  if (dots == std::string::npos) return false;
  try {
    *a = std::stoi(s.substr(0, dots));
    *b = std::stoi(s.substr(dots + 2));
  } catch (...) {
    return false;
  }
  return true;
}

}  // namespace

// Reads one point from each line, as in "12 4,7 wander 3..9,5..8 # a name". On failure the error
// is set and reading stops; the points read before that line stay in the list.
bool read_map_points(const std::string& path, std::vector<MapPoint>* points, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = path + ": cannot be read";
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const size_t hash = line.find('#');
    std::string name = hash == std::string::npos ? "" : line.substr(hash + 1);
    // With no name, or one of spaces alone, the search finds nothing and the whole text is erased.
    name.erase(0, name.find_first_not_of(' '));
    std::istringstream words(line.substr(0, hash));
    MapPoint p;
    std::string tile;
    if (!(words >> p.area)) continue;  // blank or comment
    p.name = name;
    if (!(words >> tile >> p.kind) || std::sscanf(tile.c_str(), "%d,%d", &p.x, &p.y) != 2) {
      *error = path + ":" + std::to_string(number) + ": expected \"<area> <x>,<y> <kind>\"";
      return false;
    }
    std::string word;
    // The words after the kind may come in any order. One that matches no form is an error, so a
    // misspelt word does not go unnoticed.
    while (words >> word) {
      const size_t c = word.find(',');
      if (word == "cond") {
        p.cond = true;
      } else if (word.rfind("set=", 0) == 0) {
        p.set = word.substr(4);
      } else if (word.rfind("size=", 0) == 0) {
        p.size = std::stoi(word.substr(5));
      } else if (c != std::string::npos && parse_range(word.substr(0, c), &p.x0, &p.x1) &&
                 parse_range(word.substr(c + 1), &p.y0, &p.y1)) {
        // Both halves were read: "3..9,5..8" sets x from 3 to 9 and y from 5 to 8, with both ends
        // included.
        p.has_rect = true;
      } else {
        *error = path + ":" + std::to_string(number) + ": unknown word \"" + word + "\"";
        return false;
      }
    }
    points->push_back(p);
  }
  return true;
}

WorldMaps load_world_maps(const std::string& folder, const std::string& override_folder) {
  WorldMaps world;
  // A copy of the built-in table, so the result owns its areas and the views can point into it.
  world.areas.assign(std::begin(g_areas), std::end(g_areas));
  for (const AreaData& area : world.areas) {
    std::string path = map_file_path(folder, area.id);
    if (!override_folder.empty()) {
      const std::string other = map_file_path(override_folder, area.id);
      // Decided for each area on its own: a file in the override folder wins, and areas without
      // one keep the file from the main folder.
      if (std::ifstream(other)) path = other;
    }
    MapText map;
    std::string error;
    if (!read_map_file(path, &map, &error)) {
      world.load_errors.push_back(area_text(area) + ": " + error);
      // Remembered so that check_shapes does not also call the grid missing; the load error
      // already ends the check.
      world.unreadable.insert(area.id);
      continue;
    }
    // The number inside the file must agree with the area it was opened for, or a renamed file
    // would be stored under the wrong area.
    if (map.id != area.id) {
      world.load_errors.push_back(area_text(area) + ": " + path + " holds area " +
                                  std::to_string(map.id));
      world.unreadable.insert(area.id);
      continue;
    }
    world.maps[map.id] = std::move(map);
  }
  return world;
}

CheckReport check_world(const WorldMaps& world, const std::vector<MapPoint>& points) {
  // The Checker holds references to the arguments for the length of this call alone; the report is
  // handed back by value.
  return Checker(world, points).run();
}
