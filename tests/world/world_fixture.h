#pragma once
// A world screen on a software canvas, with a scripted keyboard, solid
// colour pictures for the tiles and the hero's, ship's and townsfolk's
// sprites, a fixture outlined font, and a small test area whose tiles and
// objects each test lays out by hand.
//
// Colours: tile picture i is TILE_COLOUR | i; frame f of the eight-frame
// entry e is SPRITE_COLOUR | (e - 308) << 4 | f; a two-frame entry's frame
// f is OBJECT_COLOUR | (e - 377) << 4 | f. The outlined glyph of every
// printable byte is a solid 16 x 16 block in the text's colour.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/font.h"
#include "platform/game_graphics.h"
#include "platform/image.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "platform/video.h"
#include "shell/frame_driver.h"
#include "shell/screen.h"
#include "world/areas.h"
#include "world/encounter.h"
#include "world/map.h"
#include "world/player_state.h"
#include "world/tile_palette.h"
#include "world/map_object.h"
#include "world/world_screen.h"

namespace world_test {

inline constexpr uint32_t TILE_COLOUR = 0x100000;
inline constexpr uint32_t SPRITE_COLOUR = 0x200000;
inline constexpr uint32_t OBJECT_COLOUR = 0x300000;
inline constexpr uint32_t COLOUR_MASK = 0xFFFFFF;

inline uint32_t tile_colour(int32_t palette_position) {
  return TILE_COLOUR | static_cast<uint32_t>(tile_picture_index(TILE_PALETTE[palette_position]));
}

inline uint32_t sprite_colour(int32_t entry, int32_t frame) {
  return SPRITE_COLOUR | static_cast<uint32_t>(entry - 308) << 4 | static_cast<uint32_t>(frame);
}

inline uint32_t object_colour(int32_t entry, int32_t frame) {
  return OBJECT_COLOUR | static_cast<uint32_t>(entry - 377) << 4 | static_cast<uint32_t>(frame);
}

// Palette positions used by the test areas, by their flags.
inline constexpr uint8_t FLOOR = 0;     // 0
inline constexpr uint8_t FOREST = 1;    // woods
inline constexpr uint8_t HILL = 2;      // hill with pause
inline constexpr uint8_t MOUNTAIN = 3;  // mountain, blocked
inline constexpr uint8_t WATER = 9;     // water
inline constexpr uint8_t DOORWAY = 23;  // doorway
inline constexpr uint8_t COUNTER = 39;  // counter, blocked
inline constexpr uint8_t WALL = 46;     // blocked

// Fake keyboard, indexed by key symbol.
inline uint8_t g_keys[SDLK_LAST] = {};
inline const uint8_t* key_state(int* count) {
  if (count != nullptr) *count = SDLK_LAST;
  return g_keys;
}

inline int direction_key(int direction) {
  switch (direction) {
    case DIRECTION_LEFT: return SDLK_LEFT;
    case DIRECTION_DOWN: return SDLK_DOWN;
    case DIRECTION_UP: return SDLK_UP;
    default: return SDLK_RIGHT;
  }
}

// A map built from rows of characters: '.' floor, '#' wall, '~' water,
// 'T' forest, 'h' hill, '^' mountain, '=' counter, 'D' doorway, ' ' an
// empty cell. Its spawn creates, in order, whatever the test put in its
// spawner list.
class TestMap : public Map {
 public:
  TestMap(const std::vector<std::string>& rows, int32_t outside, std::vector<MapExit> exit_list, WarpRecord edge)
      : Map(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()), nullptr, outside,
            exit_list.empty() ? nullptr : exit_list.data(), static_cast<int32_t>(exit_list.size()), edge,
            WarpRecord{}, 0, 0) {
    for (const std::string& row : rows) {
      for (char c : row) cells.push_back(cell(c));
    }
    grid = cells.data();
  }

  static uint8_t cell(char c) {
    switch (c) {
      case '#': return WALL;
      case '~': return WATER;
      case 'T': return FOREST;
      case 'h': return HILL;
      case '^': return MOUNTAIN;
      case '=': return COUNTER;
      case 'D': return DOORWAY;
      case ' ': return GRID_EMPTY;
      default: return FLOOR;
    }
  }

  void spawn_objects(int32_t* count, MapObject** out) override {
    *count = 0;
    spawns += 1;
    for (auto& make : spawners) out[(*count)++] = make();
  }

  std::vector<uint8_t> cells;
  std::vector<std::function<MapObject*()>> spawners;
  int spawns = 0;
};

// A still test object: what it answers is set by the test, what is done to
// it is counted, and it draws a 40 x 40 block of its colour at its tile.
class Probe : public PositionedObject {
 public:
  Probe(int32_t tx, int32_t ty, uint32_t colour_ = 0) : colour(colour_) { set_position(tx, ty); }
  ~Probe() override {
    if (deleted != nullptr) *deleted += 1;
  }
  bool is_drawn_first() const override { return first; }
  bool is_drawn_last() const override { return last; }
  bool is_at(int32_t tx, int32_t ty) const override { return occupies && on_tile(tx, ty); }
  bool lets_enter(int32_t tx, int32_t ty) const override { return opens && on_tile(tx, ty); }
  bool touch_trigger_at(int32_t tx, int32_t ty) const override { return trigger && on_tile(tx, ty); }
  void on_touch(WorldScreen&) override { touches += 1; }
  bool faced_at(int32_t tx, int32_t ty) const override { return faceable && on_tile(tx, ty); }
  void on_basic_action(WorldScreen&) override {
    actions += 1;
    if (log != nullptr) log->push_back(name);
  }
  bool is_moving() const override { return moving; }
  void tick(WorldScreen&) override { ticked += 1; }
  void draw(WorldScreen& world) override {
    if (colour == 0) return;
    SDL_Rect r{static_cast<int16_t>(world.tile_to_screen_x(x, 0)), static_cast<int16_t>(world.tile_to_screen_y(y, 0)),
               40, 40};
    SDL_FillRect(g_canvas, &r, colour);
  }

  uint32_t colour;
  bool first = false, last = false, occupies = true, opens = false, trigger = false, faceable = true;
  bool moving = false;
  int touches = 0, actions = 0, ticked = 0;
  int* deleted = nullptr;
  std::string name;
  std::vector<std::string>* log = nullptr;
};

// A seed from which the next rolls come out as given: {n, result of random_range(n)}.
using Rolls = std::vector<std::pair<uint32_t, uint32_t>>;

inline int32_t seed_giving(const Rolls& rolls) {
  for (int32_t s = 1; s < 1000000; ++s) {
    int32_t t = s;
    bool all = true;
    for (const auto& [n, value] : rolls) all = all && random_range(t, n) == value;
    if (all) return s;
  }
  return 0;
}

// Test areas take ids without an area of their own in the world.
inline constexpr int32_t TEST_AREA = 86;
inline constexpr int32_t OTHER_TEST_AREA = 88;

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::fill(std::begin(g_keys), std::end(g_keys), 0);
    saved_key_source_ = g_key_state_source;
    g_key_state_source = key_state;
    for (uint32_t& f : g_direction_pressed) f = 0;

    canvas_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, RED_MASK, GREEN_MASK, BLUE_MASK, 0);
    saved_canvas_ = g_canvas;
    g_canvas = canvas_;
    for (int32_t i = 0; i < TILE_PICTURE_COUNT; ++i) solid(g_tile_pictures[i], TILE_COLOUR | static_cast<uint32_t>(i));
    for (int32_t e = 0; e < 69; ++e)
      for (int32_t f = 0; f < 8; ++f) solid(g_animations8[e][f], sprite_colour(308 + e, f));
    for (int32_t e = 0; e < 13; ++e)
      for (int32_t f = 0; f < 2; ++f) solid(g_animations2[e][f], object_colour(377 + e, f));
    for (int c = 33; c < 128; ++c) {
      for (int r = 8; r < 24; ++r) g_font_set.outlined[c][r] = 0x00FFFF00u;
    }

    reset_player_state();
    g_escape_count = 0;
    g_battle_pending = 0;
    g_forced_encounter = 0;
    g_whistle_ticks = 0;
    g_random_seed = 12345;
    g_encounter_hooks = EncounterHooks{};
    world_ = std::make_unique<WorldScreen>();
    world_->run(nullptr);
  }

  void TearDown() override {
    world_.reset();
    g_top_screen = nullptr;
    g_encounter_hooks = EncounterHooks{};
    g_battle_pending = 0;
    for (Image& p : g_tile_pictures) p.free();
    for (auto& frames : g_animations8)
      for (Image& p : frames) p.free();
    for (auto& frames : g_animations2)
      for (Image& p : frames) p.free();
    for (auto& glyph : g_font_set.outlined) std::fill(std::begin(glyph), std::end(glyph), 0u);
    g_font_set.work.free();
    g_canvas = saved_canvas_;
    SDL_FreeSurface(canvas_);
    g_key_state_source = saved_key_source_;
    for (uint32_t& f : g_direction_pressed) f = 0;
  }

  static void solid(Image& image, uint32_t colour) {
    image.allocate(40, 40, false);
    SDL_FillRect(image.surface(), nullptr, colour);
  }

  WorldScreen& world() { return *world_; }

  // Puts a test map in the place of an area id and warps the hero onto it.
  TestMap& make_area(int32_t id, const std::vector<std::string>& rows, int32_t outside = FLOOR,
                     std::vector<MapExit> exits = {}, WarpRecord edge = {}) {
    auto map = std::make_unique<TestMap>(rows, outside, std::move(exits), edge);
    TestMap& made = *map;
    world_->maps[id] = std::move(map);
    return made;
  }

  void enter(int32_t id, int32_t x, int32_t y, int32_t facing = DIRECTION_DOWN) {
    world_->hero.facing = facing;
    world_->warp({id, x, y});
  }

  void hold(int direction) {
    std::fill(std::begin(g_keys), std::end(g_keys), 0);
    if (direction != DIRECTION_NONE) g_keys[direction_key(direction)] = 1;
  }
  void release() { hold(DIRECTION_NONE); }

  void ticks(int n) {
    for (int i = 0; i < n; ++i) world_->update();
  }

  uint32_t pixel(int x, int y) const {
    const auto* row = static_cast<const uint8_t*>(canvas_->pixels) + y * canvas_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] & COLOUR_MASK;
  }

  std::unique_ptr<WorldScreen> world_;
  SDL_Surface* canvas_ = nullptr;

 private:
  const uint8_t* (*saved_key_source_)(int*) = nullptr;
  SDL_Surface* saved_canvas_ = nullptr;
};

}  // namespace world_test
