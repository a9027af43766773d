// Draws areas of the world to PNG files, for looking at the maps.
//
//   quelmoor_maprender [options] <area id>... | all
//     --maps <folder>    grid files (default: data/maps of the source tree)
//     --out <folder>     where the pictures go (default: .); area_NNN.png
//     --scale <pixels>   tile size in the picture (default 40)
//     --points <file>    mark the story's objects and townsfolk from this list
//                        (tests/world/data/map_points.txt)
//     --exits            mark exit tiles (red) and arrival tiles (blue)
//     --tiles <bzl.wad>  draw the game's tile pictures from this archive
//
// Without --tiles (or for a tile whose picture cannot be read) a tile is drawn
// in a flat colour per palette position (data/maps/palette.txt) with a small
// sign of its flags: water waves, woods dots, hill and mountain marks, counter
// stripes, doorway frames, a dark rim on blocked tiles.

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/archive.h"
#include "platform/sprite_sheet_decoder.h"
#include "tools/maps/map_text.h"
#include "world/areas.h"
#include "world/tile_palette.h"

namespace {

// The default is magenta, which render() uses for a palette position that has no colour of its
// own, so gaps in the palette file are easy to spot.
struct Colour {
  double r = 1, g = 0, b = 1;
};

struct Point {
  int32_t area, x, y;
  std::string kind;
};

struct Options {
  std::string maps = QUELMOOR_SOURCE_DIR "/data/maps";
  std::string out = ".";
  std::string points;
  std::string tiles;
  int scale = 40;
  bool exits = false;
  std::vector<int32_t> areas;
};

// Reads lines of position, key and six hex digits; other lines are skipped, and a later line for
// the same position replaces the earlier one. A file that cannot be opened gives an empty map.
std::map<int32_t, Colour> read_colours(const std::string& path) {
  std::map<int32_t, Colour> colours;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    int32_t position;
    std::string key, hex;
    if (!(words >> position >> key >> hex) || hex.size() != 6) continue;
    const unsigned long v = std::strtoul(hex.c_str(), nullptr, 16);
    // The digits are red, green, blue: 3366ff becomes 0.2, 0.4, 1.0.
    colours[position] = {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
  }
  return colours;
}

// Each line holds an area id, a tile written as x,y without spaces, and a kind. Lines that do not
// parse are dropped silently.
std::vector<Point> read_points(const std::string& path) {
  std::vector<Point> points;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    // Cuts off a comment. Without a '#', find gives npos and substr keeps the whole line.
    std::istringstream words(line.substr(0, line.find('#')));
    Point p;
    std::string tile;
    if (!(words >> p.area >> tile >> p.kind)) continue;
    if (std::sscanf(tile.c_str(), "%d,%d", &p.x, &p.y) == 2) points.push_back(p);
  }
  return points;
}

// The tile pictures of the palette, decoded from the game archive: one 40 x 40
// cairo surface per palette position, null where the picture is unavailable.
class TilePictures {
 public:
  ~TilePictures() {
    for (cairo_surface_t* p : pictures_)
      if (p) cairo_surface_destroy(p);
  }

  // Returns false only when the archive itself cannot be loaded. A picture that is missing or does
  // not decode just leaves its position null, and render() then draws the flat tile instead.
  bool load(const std::string& path) {
    WadArchive archive;
    if (!archive.load(path.c_str())) return false;
    for (int32_t position = 0; position < TILE_PALETTE_SIZE; ++position) {
      if (!palette_position_used(position)) continue;
      const uint8_t* data = archive.unpack_entry(TILE_PALETTE[position].picture);
      if (!data) continue;
      SheetHeader header;
      // The check comes first because it fills in the header whose width and height size the pixel
      // buffer for the decoder.
      if (check_sheet_request(data, archive.current_size(), 0, 1, header) != SheetResult::ok)
        continue;
      std::vector<uint32_t> pixels(static_cast<size_t>(header.width) * header.height);
      const FramePixels frame{pixels.data(), header.width};
      if (decode_sheet_frames(data, archive.current_size(), 0, 1, &frame) != SheetResult::ok)
        continue;
      cairo_surface_t* picture = cairo_image_surface_create(
          CAIRO_FORMAT_RGB24, static_cast<int>(header.width), static_cast<int>(header.height));
      // Cairo requires a flush before its pixels are accessed directly and a mark_dirty call after
      // they are changed; otherwise it may draw from stale data.
      cairo_surface_flush(picture);
      uint8_t* out = cairo_image_surface_get_data(picture);
      const int stride = cairo_image_surface_get_stride(picture);
      // Copied row by row because cairo chooses the stride, which may be longer than width * 4
      // bytes.
      for (uint32_t y = 0; y < header.height; ++y)
        std::memcpy(out + y * stride, &pixels[static_cast<size_t>(y) * header.width],
                    header.width * 4);
      cairo_surface_mark_dirty(picture);
      pictures_[position] = picture;
    }
    return true;
  }

  cairo_surface_t* get(int32_t position) const { return pictures_[position]; }

 private:
  // Owned by this object and released in the destructor.
  cairo_surface_t* pictures_[TILE_PALETTE_SIZE] = {};
};

// Stretches the picture to an s by s square: a 40-pixel picture at s = 20 is scaled by 0.5. The
// save and restore pair keeps that transform from affecting later drawing.
void draw_picture(cairo_t* cr, double x, double y, double s, cairo_surface_t* picture) {
  const int w = cairo_image_surface_get_width(picture);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s / w, s / cairo_image_surface_get_height(picture));
  // Set after the transform, because cairo fixes a source to the coordinates in force at this
  // call.
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Fills the square with the flat colour, then lays a sign over it for each flag, so a tile with
// several flags shows several signs.
void draw_tile(cairo_t* cr, double x, double y, double s, int32_t position, const Colour& c) {
  const uint32_t flags = TILE_PALETTE[position].flags;
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_rectangle(cr, x, y, s, s);
  cairo_fill(cr);
  // Below 6 pixels the signs would be unreadable, so only the colour is drawn.
  if (s < 6) return;
  const double w = s / 40.0;
  cairo_set_line_width(cr, std::max(1.0, 2 * w));
  if (flags & TILE_WATER) {
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    for (int i = 0; i < 2; ++i) {
      const double yy = y + s * (0.35 + 0.3 * i);
      cairo_move_to(cr, x + s * 0.15, yy);
      cairo_curve_to(cr, x + s * 0.35, yy - 4 * w, x + s * 0.55, yy + 4 * w, x + s * 0.85, yy);
      cairo_stroke(cr);
    }
  }
  if (flags & TILE_FOREST) {
    cairo_set_source_rgba(cr, 0, 0.15, 0, 0.6);
    for (auto [fx, fy] : {std::pair{0.3, 0.3}, {0.7, 0.4}, {0.45, 0.75}}) {
      cairo_arc(cr, x + s * fx, y + s * fy, s * 0.13, 0, 6.2832);
      cairo_fill(cr);
    }
  }
  if (flags & TILE_HILL) {
    cairo_set_source_rgba(cr, 0.3, 0.2, 0, 0.6);
    // Cairo's y axis points down, so going from pi to two pi traces the upper half of the circle,
    // a hump.
    cairo_arc(cr, x + s * 0.5, y + s * 0.8, s * 0.32, 3.1416, 6.2832);
    cairo_stroke(cr);
  }
  if (flags & TILE_MOUNTAIN) {
    cairo_set_source_rgba(cr, 0.2, 0.15, 0.1, 0.8);
    cairo_move_to(cr, x + s * 0.1, y + s * 0.85);
    cairo_line_to(cr, x + s * 0.5, y + s * 0.15);
    cairo_line_to(cr, x + s * 0.9, y + s * 0.85);
    cairo_close_path(cr);
    cairo_stroke(cr);
  }
  if (flags & TILE_COUNTER) {
    cairo_set_source_rgba(cr, 1, 0.9, 0.6, 0.6);
    cairo_rectangle(cr, x + s * 0.1, y + s * 0.4, s * 0.8, s * 0.2);
    cairo_fill(cr);
  }
  if (flags & TILE_DOORWAY) {
    cairo_set_source_rgba(cr, 1, 0.95, 0.4, 0.9);
    cairo_rectangle(cr, x + s * 0.2, y + s * 0.15, s * 0.6, s * 0.75);
    cairo_stroke(cr);
  }
  // Mountains and counters already have a mark of their own, so they get no rim even when blocked.
  if ((flags & TILE_BLOCKED) && !(flags & (TILE_MOUNTAIN | TILE_COUNTER))) {
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_rectangle(cr, x + w, y + w, s - 2 * w, s - 2 * w);
    cairo_stroke(cr);
  }
}

// Groups the kinds by shape: boxes for objects, tall frames for doors and signs, rings for touch
// points, discs for figures, crosses for markers and small squares for arrivals. A kind not listed
// here draws nothing.
void draw_point(cairo_t* cr, double x, double y, double s, const std::string& kind) {
  const double m = s / 2;
  cairo_set_line_width(cr, std::max(1.0, s / 12));
  if (kind == "chest" || kind == "sealed" || kind == "prop" || kind == "fixture") {
    cairo_set_source_rgb(cr, kind == "prop" ? 0.4 : 0.85, kind == "prop" ? 0.3 : 0.55, 0.1);
    cairo_rectangle(cr, x + s * 0.2, y + s * 0.3, s * 0.6, s * 0.45);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
  } else if (kind == "door" || kind == "sign") {
    cairo_set_source_rgb(cr, 0.5, 0.25, 0.05);
    cairo_rectangle(cr, x + s * 0.15, y + s * 0.1, s * 0.7, s * 0.8);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 0.9, 0);
    cairo_stroke(cr);
  } else if (kind == "touch" || kind == "crossing") {
    cairo_set_source_rgb(cr, 1, 0.2, 1);
    cairo_arc(cr, x + m, y + m, s * 0.3, 0, 6.2832);
    cairo_stroke(cr);
  } else if (kind == "stand" || kind == "keeper" || kind == "wander" || kind == "keeper_wander" ||
             kind == "statue") {
    cairo_set_source_rgb(cr, kind == "statue" ? 0.8 : 1, kind == "statue" ? 0.8 : 0.85,
                         kind == "statue" ? 0.8 : 0.7);
    cairo_arc(cr, x + m, y + m, s * 0.3, 0, 6.2832);
    cairo_fill_preserve(cr);
    // Matches both wander and keeper_wander, which get a blue outline; the other figures get a
    // purple one.
    cairo_set_source_rgb(cr, kind.find("wander") != std::string::npos ? 0 : 0.6, 0, 0.6);
    cairo_stroke(cr);
  } else if (kind == "wall_marker" || kind == "tile_marker") {
    cairo_set_source_rgb(cr, 0.9, 0, 0);
    cairo_move_to(cr, x + s * 0.2, y + s * 0.2);
    cairo_line_to(cr, x + s * 0.8, y + s * 0.8);
    cairo_move_to(cr, x + s * 0.8, y + s * 0.2);
    cairo_line_to(cr, x + s * 0.2, y + s * 0.8);
    cairo_stroke(cr);
  } else if (kind == "arrive" || kind == "ship") {
    cairo_set_source_rgb(cr, 0, 0.9, 1);
    cairo_rectangle(cr, x + s * 0.3, y + s * 0.3, s * 0.4, s * 0.4);
    cairo_stroke(cr);
  }
}

// Draws a frame set one pixel inside the tile, so the frames of neighbouring tiles stay apart.
void mark(cairo_t* cr, double x, double y, double s, double r, double g, double b) {
  cairo_set_source_rgb(cr, r, g, b);
  cairo_set_line_width(cr, std::max(1.0, s / 10));
  cairo_rectangle(cr, x + 1, y + 1, s - 2, s - 2);
  cairo_stroke(cr);
}

// Draws one area in layers, each over the last: tiles, grid outline, opened tiles, exits, then
// points. Returns false, after printing the reason, when the map cannot be read or the picture
// cannot be written.
bool render(const Options& o, const std::map<int32_t, Colour>& colours,
            const TilePictures& tiles, const std::vector<Point>& points, int32_t id) {
  MapText map;
  std::string error;
  if (!read_map_file(map_file_path(o.maps, id), &map, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  // One ring of the outside tile around the grid shows what lies beyond.
  const int ring = 1;
  const double s = o.scale;
  // The ring adds a tile on each side: a map 20 tiles wide at scale 40 gives 22 * 40 = 880 pixels.
  const int pw = static_cast<int>((map.width + 2 * ring) * s);
  const int ph = static_cast<int>((map.height + 2 * ring) * s);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pw, ph);
  cairo_t* cr = cairo_create(surface);
  auto colour = [&](int32_t p) {
    auto it = colours.find(p);
    return it == colours.end() ? Colour() : it->second;
  };
  // Runs from -1 to one past the grid, so adding ring to a coordinate, here and in the marks
  // below, gives its place in the picture.
  for (int32_t y = -ring; y < map.height + ring; ++y) {
    for (int32_t x = -ring; x < map.width + ring; ++x) {
      int32_t p = map.outside_tile;
      // The bounds are tested before the cell is read. Ring tiles and empty cells both keep the
      // outside tile.
      if (x >= 0 && y >= 0 && x < map.width && y < map.height && map.cell(x, y) != GRID_EMPTY)
        p = map.cell(x, y);
      if (cairo_surface_t* picture = tiles.get(p))
        draw_picture(cr, (x + ring) * s, (y + ring) * s, s, picture);
      else
        draw_tile(cr, (x + ring) * s, (y + ring) * s, s, p, colour(p));
    }
  }
  // The grid's own rectangle.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_set_line_width(cr, 1);
  // The half-pixel offset centres the one-pixel line on a pixel row or column, which keeps it
  // sharp, and places it in the ring just outside the grid's own tiles.
  cairo_rectangle(cr, ring * s - 0.5, ring * s - 0.5, map.width * s + 1, map.height * s + 1);
  cairo_stroke(cr);
  // Tiles in the map's opened list get an orange frame, whether or not exits are being marked.
  for (const MapTile& t : map.opened) mark(cr, (t.x + ring) * s, (t.y + ring) * s, s, 1, 0.5, 0);
  if (o.exits) {
    if (const AreaData* area = find_area(id)) {
      for (int32_t i = 0; i < area->exit_count; ++i)
        mark(cr, (area->exits[i].source_x + ring) * s, (area->exits[i].source_y + ring) * s, s,
             1, 0, 0);
    }
    // Arrival tiles are recorded with the exits that lead to them, so every area's exits are
    // searched for those that target this one. The frame is smaller, 0.6 of a tile, so it stays
    // visible inside a red exit frame on the same tile.
    for (const AreaData& other : g_areas) {
      for (int32_t i = 0; i < other.exit_count; ++i) {
        const MapExit& e = other.exits[i];
        if (e.target_map == id)
          mark(cr, (e.target_x + ring) * s + s * 0.2, (e.target_y + ring) * s + s * 0.2, s * 0.6,
               0, 0.3, 1);
      }
    }
  }
  for (const Point& p : points)
    if (p.area == id) draw_point(cr, (p.x + ring) * s, (p.y + ring) * s, s, p.kind);
  char name[64];
  std::snprintf(name, sizeof name, "/area_%03d.png", static_cast<int>(id));
  const std::string path = o.out + name;
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  if (!ok) std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read it again as an option
    // or area id. Whatever follows is accepted, even if it begins with a dash.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--maps") o.maps = value();
    else if (a == "--out") o.out = value();
    else if (a == "--points") o.points = value();
    else if (a == "--tiles") o.tiles = value();
    else if (a == "--scale") o.scale = std::max(1, std::atoi(value().c_str()));
    else if (a == "--exits") o.exits = true;
    else if (a == "all") {
      for (const AreaData& area : g_areas) o.areas.push_back(area.id);
    } else if (!a.empty() && a[0] != '-') {
      o.areas.push_back(std::atoi(a.c_str()));
    } else {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      return 2;
    }
  }
  if (o.areas.empty()) {
    std::fprintf(stderr,
                 "usage: %s [--maps dir] [--out dir] [--scale px] [--points file] [--exits] [--tiles wad] "
                 "<area id>... | all\n",
                 argv[0]);
    return 2;
  }
  const auto colours = read_colours(QUELMOOR_SOURCE_DIR "/data/maps/palette.txt");
  const auto points = o.points.empty() ? std::vector<Point>() : read_points(o.points);
  TilePictures tiles;
  // An archive that was asked for but cannot be loaded ends the run before anything is drawn,
  // instead of falling back to flat colours.
  if (!o.tiles.empty() && !tiles.load(o.tiles)) return 1;
  bool ok = true;
  // render() stands before && so that it runs for every area; with the operands swapped, one
  // failure would skip all the areas after it.
  for (int32_t id : o.areas) ok = render(o, colours, tiles, points, id) && ok;
  return ok ? 0 : 1;
}
