#pragma once
// Reading the text form of an area's tile grid, as kept in data/maps/:
//
//   # any comment line
//   area 9 MapHeroHome 7x6 outside=45
//   key w 73 interior wall      one line per grid character: the character,
//   key + 8 wooden floor        its palette position, an optional note
//   rows
//   wwwwwww                     exactly height rows of width characters;
//   ...                         ` marks an empty cell (the outside tile)
//   open 46,36                  optional, after the rows: a tile that a
//                               placed object opens to walkers
//
// The rows are taken verbatim, so any character but ` and the space may be a
// key. Every key must name a palette position that holds a tile.

#include <cstdint>
#include <string>
#include <vector>

struct MapTile {
  int32_t x;
  int32_t y;
};

struct MapText {
  int32_t id = -1;
  std::string class_name;
  int32_t width = 0;
  int32_t height = 0;
  int32_t outside_tile = -1;
  std::vector<uint8_t> cells;  // palette positions, GRID_EMPTY for `
  std::vector<MapTile> opened;
  // The key of each palette position used, for writing the grid back.
  std::vector<std::pair<char, int32_t>> keys;

  int32_t cell(int32_t x, int32_t y) const { return cells[y * width + x]; }
};

// Parses one file's text. On failure returns false and sets error to
// "<name>:<line>: <what is wrong>".
bool parse_map_text(const std::string& text, const std::string& name, MapText* out,
                    std::string* error);

// Reads and parses a file; the error names the file.
bool read_map_file(const std::string& path, MapText* out, std::string* error);

// The file of an area inside a folder of grid files: <folder>/area_NNN.map.
std::string map_file_path(const std::string& folder, int32_t id);
