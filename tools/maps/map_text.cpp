/*
 * Turns the text of an area map into a checked grid of palette positions. The text is split into
 * lines, and one index then moves forward through the header, the keys, the rows and the opened
 * tiles, so the sections must come in that order. Each section relies on the one before: the rows
 * need the size from the header and the character table built from the keys. Parsing stops at the
 * first fault, with a message that gives the file and line.
 */
#include "tools/maps/map_text.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "world/tile_palette.h"

namespace {

constexpr char EMPTY_KEY = '`';

std::string located(const std::string& name, int line, const std::string& what) {
  return name + ":" + std::to_string(line) + ": " + what;
}

// Accepts digits only, so a sign or a space fails and a parsed value is never negative. The limit
// of nine digits keeps the largest value, 999999999, inside int32_t. On failure the target keeps
// its old value.
bool parse_int(const std::string& s, int32_t* value) {
  if (s.empty() || s.size() > 9) return false;
  int32_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *value = v;
  return true;
}

// A newline at the end of the text adds no empty last line, but empty lines in between are kept so
// that line numbers stay right.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

bool parse_map_text(const std::string& text, const std::string& name, MapText* out,
                    std::string* error) {
  *out = MapText();
  const std::vector<std::string> lines = split_lines(text);
  int key_of[256];
  // Palette positions are never negative here, so -1 can mark a character without a key.
  for (int& k : key_of) k = -1;
  size_t i = 0;
  auto skip_comments = [&] {
    while (i < lines.size() && (blank(lines[i]) || lines[i][0] == '#')) ++i;
  };

  skip_comments();
  if (i >= lines.size()) {
    *error = located(name, static_cast<int>(i), "no area header");
    return false;
  }
  {
    std::istringstream in(lines[i]);
    std::string word, id, cls, size, outside, extra;
    in >> word >> id >> cls >> size >> outside;
    // For "7x6" the x is at index 1, which gives width 7 and height 6. The tests run left to
    // right: the prefix test on outside must pass before substr(8), which would throw on a shorter
    // word. The last test rejects an extra word.
    const size_t x = size.find('x');
    if (word != "area" || !parse_int(id, &out->id) || cls.empty() || x == std::string::npos ||
        !parse_int(size.substr(0, x), &out->width) ||
        !parse_int(size.substr(x + 1), &out->height) || outside.rfind("outside=", 0) != 0 ||
        !parse_int(outside.substr(8), &out->outside_tile) || (in >> extra)) {
      *error = located(name, static_cast<int>(i + 1),
                       "expected \"area <id> <class> <width>x<height> outside=<position>\"");
      return false;
    }
    out->class_name = cls;
    // Checked before the grid is allocated, which limits it to a million cells.
    if (out->width < 1 || out->height < 1 || out->width > 1000 || out->height > 1000) {
      *error = located(name, static_cast<int>(i + 1), "size out of range");
      return false;
    }
    if (!palette_position_used(out->outside_tile)) {
      *error = located(name, static_cast<int>(i + 1),
                       "outside tile " + std::to_string(out->outside_tile) +
                           " is not a palette position with a tile");
      return false;
    }
    ++i;
  }

  for (;; ++i) {
    skip_comments();
    if (i >= lines.size()) {
      *error = located(name, static_cast<int>(i), "no \"rows\" line");
      return false;
    }
    const std::string& line = lines[i];
    if (line == "rows") {
      ++i;
      break;
    }
    // "key <c> <position> [note]"
    int32_t position = -1;
    // The position starts at index 6 and runs to the next space or the line's end. In "key w 73
    // interior wall" the space is at 8, so "73" is parsed and the note is ignored.
    size_t end = line.find(' ', 6);
    if (line.size() < 7 || line.rfind("key ", 0) != 0 || line[5] != ' ' ||
        !parse_int(line.substr(6, end == std::string::npos ? std::string::npos : end - 6),
                   &position)) {
      *error = located(name, static_cast<int>(i + 1), "expected \"key <character> <position>\"");
      return false;
    }
    // Unsigned, because a byte above 127 could otherwise give a negative index into key_of.
    const unsigned char c = static_cast<unsigned char>(line[4]);
    if (c == EMPTY_KEY || c == ' ') {
      *error = located(name, static_cast<int>(i + 1), "the key character cannot be ` or a space");
      return false;
    }
    if (key_of[c] >= 0) {
      *error = located(name, static_cast<int>(i + 1),
                       std::string("key '") + line[4] + "' is defined twice");
      return false;
    }
    if (!palette_position_used(position)) {
      *error = located(name, static_cast<int>(i + 1),
                       "position " + std::to_string(position) +
                           " is not a palette position with a tile");
      return false;
    }
    key_of[c] = position;
    out->keys.push_back({line[4], position});
  }

  out->cells.assign(static_cast<size_t>(out->width) * out->height, GRID_EMPTY);
  // Comments and blank lines are not skipped here: a line starting with # is a grid row like any
  // other.
  for (int32_t y = 0; y < out->height; ++y, ++i) {
    if (i >= lines.size()) {
      *error = located(name, static_cast<int>(i + 1),
                       "only " + std::to_string(y) + " rows, expected " +
                           std::to_string(out->height));
      return false;
    }
    const std::string& row = lines[i];
    if (static_cast<int32_t>(row.size()) != out->width) {
      *error = located(name, static_cast<int>(i + 1),
                       "row " + std::to_string(y) + " has " + std::to_string(row.size()) +
                           " characters, expected " + std::to_string(out->width));
      return false;
    }
    for (int32_t x = 0; x < out->width; ++x) {
      const unsigned char c = static_cast<unsigned char>(row[x]);
      if (c == EMPTY_KEY) continue;
      if (key_of[c] < 0) {
        *error = located(name, static_cast<int>(i + 1),
                         std::string("tile (") + std::to_string(x) + "," + std::to_string(y) +
                             ") uses '" + row[x] + "', which has no key");
        return false;
      }
      // Cells are stored row by row: with width 7, tile (2,1) is at index 1 * 7 + 2 = 9.
      out->cells[static_cast<size_t>(y) * out->width + x] = static_cast<uint8_t>(key_of[c]);
    }
  }

  for (; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (blank(line) || line[0] == '#') continue;
    int32_t x = 0, y = 0;
    const size_t comma = line.find(',');
    // The prefix test comes first, so the comma is at index 5 or later and comma - 5 cannot wrap.
    // "open 46,36" gives 46 and 36.
    if (line.rfind("open ", 0) != 0 || comma == std::string::npos ||
        !parse_int(line.substr(5, comma - 5), &x) || !parse_int(line.substr(comma + 1), &y)) {
      *error = located(name, static_cast<int>(i + 1),
                       "expected \"open <x>,<y>\" after the rows (is a row too many?)");
      return false;
    }
    // Only the upper bounds need a test, as parse_int yields no negative numbers.
    if (x >= out->width || y >= out->height) {
      *error = located(name, static_cast<int>(i + 1), "opened tile lies outside the grid");
      return false;
    }
    out->opened.push_back({x, y});
  }
  return true;
}

bool read_map_file(const std::string& path, MapText* out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parse_map_text(text.str(), path, out, error);
}

std::string map_file_path(const std::string& folder, int32_t id) {
  char name[32];
  // Three digits are a minimum: 9 gives /area_009.map and 1234 gives /area_1234.map.
  std::snprintf(name, sizeof name, "/area_%03d.map", static_cast<int>(id));
  return folder + name;
}
