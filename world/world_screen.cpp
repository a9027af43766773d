/*
 * Runs the walking part of the game: keys, the update of hero and objects, the effects of each
 * step, the story's scenes and the drawing. Keys and map events mostly set request flags, which a
 * later stage of update or draw serves and clears; while one is set the hero starts no new step.
 * Any tick, action or step may warp and so delete every placed object, which is why loops over the
 * list compare object_generation_ before touching an object again. The camera is derived from the
 * hero's tile and his shift within a step, so drawing keeps no scroll position of its own.
 */
#include "world/world_screen.h"

#include <cstdio>

#include "platform/font.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/video.h"
#include "shell/menu_screen.h"
#include "shell/message_box.h"
#include "shell/window_frame.h"
#include "world/encounter.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/item_use.h"
#include "world/player_state.h"
#include "world/rest.h"
#include "world/sprite_table.h"

WorldScreen* g_world = nullptr;
MenuScreen* g_game_menu = nullptr;
MessageBox* g_knighting_window = nullptr;
MessageBox* g_home_window = nullptr;

namespace {

constexpr int KEY_TAB = 9;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_SPACE = 32;

// Hurried objects run this many ticks per update; the whistle runs the
// whole object list this many ticks, in steps of g_ticks_per_step.
constexpr int32_t HURRY_TICKS = 30;
constexpr int32_t FADE_STEPS = 30;
constexpr int32_t CROSS_FADE_STEPS = 10;

// The canvas is 800 / 40 + 1 tiles wide and 600 / 40 + 1 high, so a view
// shifted by part of a tile is still covered.
constexpr int32_t VIEW_COLUMNS = CANVAS_WIDTH / MAP_TILE_SIZE + 1;
constexpr int32_t VIEW_ROWS = CANVAS_HEIGHT / MAP_TILE_SIZE + 1;
// The hero's tile centre sits here on the canvas.
constexpr int32_t VIEW_CENTRE_X = 399;
constexpr int32_t VIEW_CENTRE_Y = 299;

// The status line: the right end of each text, and its row.
constexpr int32_t HP_RIGHT = 784, HP_Y = 568;
constexpr int32_t GOLD_RIGHT = 712, GOLD_Y = 560;
constexpr int32_t TOOL_RIGHT = 776, TOOL_Y = 536;
constexpr int32_t OUTLINED_ADVANCE = 16;

void draw_right_aligned(int32_t right, int32_t y, const char* text, uint32_t colour) {
  // The text starts one advance to the left for each character: three digits ending at 784 start
  // at 784 - 48 = 736.
  draw_outlined_text(g_font_set, right - OUTLINED_ADVANCE * character_count(text), y, text, colour);
}

// The world that answers where the hero is, for the rests and quick saves.
WorldScreen* g_place_world = nullptr;

// Needs a living world; the destructor takes this hook away together with the pointer it reads.
WarpRecord place_of_hero() { return {g_place_world->area, g_place_world->hero.x, g_place_world->hero.y}; }

}  // namespace

WorldScreen::WorldScreen()
    : white_fade(FADE_STEPS * g_ticks_per_step, 0xFFFFFFFF),
      black_fade(FADE_STEPS * g_ticks_per_step, 0xFF000000),
      cross_fade(CROSS_FADE_STEPS * g_ticks_per_step) {
  hero.sprites = sprite_table(HERO_SPRITE_ENTRIES[hero_sprite_table()]);
  // All maps must exist before the first warp below, which looks up its target among them and lets
  // that area create its objects.
  for (const AreaData& data : g_areas) {
    maps[data.id] = create_area_map(data);
    if (data.id >= map_total) map_total = data.id + 1;
  }
  warp(START_WARP);
  g_place_world = this;
  g_hero_place_source = place_of_hero;
}

WorldScreen::~WorldScreen() {
  // The test lets an older world go without cutting off a newer one that has taken over the hook.
  if (g_place_world == this) {
    g_place_world = nullptr;
    g_hero_place_source = nullptr;
  }
  delete_maps();
  if (g_world == this) g_world = nullptr;
}

// ---- Keys, update, draw -------------------------------------------------------------

void WorldScreen::on_key(int key) {
  switch (key) {
    case KEY_ESCAPE:
      if (g_game_menu != nullptr) g_game_menu->run(this);
      break;
    case KEY_TAB:
      select_next_tool();
      break;
    case KEY_SPACE:
      // Space only leaves a request. The action runs later in update, once hero and objects have
      // moved, and until then the hero starts no new step.
      action_requested = 1;
      break;
    case KEY_ENTER: {
      const int32_t held = static_cast<int32_t>(g_player_state[PS_HELD_TOOL]);
      if (held != 0) use_item(held);
      break;
    }
    default:
      break;
  }
}

void WorldScreen::update() {
  uint32_t& protection = g_player_state[PS_PROTECTION];
  // Protection wears off by updates, not by steps. The word is unsigned, so counting down from 0
  // would wrap to a huge value.
  if (protection > 0) protection -= 1;
  // Requests come before the hero's tick, so he never takes a step on an area he is about to
  // leave.
  run_scene_requests();
  hero.tick(*this);
  if (g_whistle_ticks > 0) {
    // These passes come on top of the ordinary one below, and the whistle loses one count per
    // update however many passes were made.
    for (int32_t i = 0; i < HURRY_TICKS / g_ticks_per_step; ++i) update_objects();
    g_whistle_ticks -= 1;
  }
  update_objects();
  if (action_requested != 0) basic_action();
  update_count += 1;
  // The direction bookkeeping of every screen; the world does nothing on a
  // direction's auto-repeat.
  Screen::update();
}

void WorldScreen::run_scene_requests() {
  // At most one request is served per update, in this order; the others keep their flags and wait
  // for a later update.
  if (warp_requested != 0) {
    do_requested_warp();
  } else if (knighting_requested != 0) {
    run_scene_with_fade(white_fade, &WorldScreen::knighting_scene);
  } else if (home_requested != 0) {
    run_scene_with_fade(black_fade, &WorldScreen::go_home_scene);
  } else if (event_warp_a_requested != 0) {
    run_scene_with_fade(black_fade, &WorldScreen::event_warp_a);
  } else if (event_warp_b_requested != 0) {
    run_scene_with_fade(black_fade, &WorldScreen::event_warp_b);
  } else if (outfit_requested != 0) {
    // The outfit changes without a scene or a fade, so its flag is cleared here; the other
    // requests clear theirs in the functions that serve them.
    g_player_state[PS_OUTFIT] = OUTFIT_ROYAL_PANTS;
    outfit_requested = 0;
  } else if (event_warp_c_requested != 0) {
    run_scene_with_fade(black_fade, &WorldScreen::event_warp_c);
  }
}

void WorldScreen::run_scene_with_fade(ColourFade& fade, void (WorldScreen::*scene)()) {
  render_into_snapshot(*this, g_snapshot_from);
  (this->*scene)();
  fade.run(g_top_screen);
}

void WorldScreen::basic_action() {
  // A counter passes the action on to the tile behind it: from (5, 5) facing up, with a counter on
  // (5, 4), the target is (5, 3).
  const int32_t dx = direction_dx(hero.facing, 1);
  const int32_t dy = direction_dy(hero.facing, 1);
  int32_t tx = hero.x + dx;
  int32_t ty = hero.y + dy;
  // Outside tiles are never counters, so the reach ends at the map's edge.
  while (is_counter(tx, ty)) {
    tx += dx;
    ty += dy;
  }
  bool faced = false;
  bool acted = false;
  // An action may warp and delete the whole list. The loop must then stop before it reads another
  // entry.
  const uint32_t generation = object_generation_;
  for (int32_t i = 0; i < object_total; ++i) {
    MapObject* object = objects[i];
    if (!object->faced_at(tx, ty)) continue;
    faced = true;
    // An object in mid-step counts as faced but is not acted on, which keeps the request alive
    // below. Facing nothing at all drops the request.
    if (object->is_moving()) continue;
    acted = true;
    object->on_basic_action(*this);
    if (object_generation_ != generation) break;
  }
  // Faced objects that were all on the move keep the request for the next
  // update, so the talk starts once they stand.
  if (!faced || acted) action_requested = 0;
}

void WorldScreen::draw() { draw_body(); }

void WorldScreen::draw_body() {
  // The flash takes exactly one draw: a red canvas with only the hero on it. Clearing the flag
  // here also lets him walk again, since is_busy counts it.
  if (flash_requested != 0) {
    fill_canvas(FLASH_RED);
    hero.draw(*this);
    flash_requested = 0;
    return;
  }
  draw_tiles();
  draw_objects();
  if (hero.moving == 0) draw_status();
}

void WorldScreen::draw_tiles() {
  const Map& m = map();
  // Floor division matters left of and above the map, where the camera is negative. With 40-pixel
  // tiles and camera_x = -50 the first column is -2, drawn from -30; division rounding towards
  // zero would start at column -1, drawn at 10, and leave a gap at the canvas edge.
  const int32_t first_column = floor_div(camera_x(), m.tile_width());
  const int32_t first_row = floor_div(camera_y(), m.tile_height());
  const int32_t left = -floor_mod(camera_x(), m.tile_width());
  const int32_t top = -floor_mod(camera_y(), m.tile_height());
  for (int32_t r = 0; r < VIEW_ROWS; ++r) {
    for (int32_t c = 0; c < VIEW_COLUMNS; ++c) {
      ImageHandle* picture = tile_picture(m.palette_position_at(first_column + c, first_row + r));
      if (picture != nullptr) {
        picture->draw(static_cast<int16_t>(left + c * m.tile_width()), static_cast<int16_t>(top + r * m.tile_height()));
      }
    }
  }
}

void WorldScreen::draw_objects() {
  const int32_t count = object_count();
  // Three passes layer the picture. Within a pass the list order decides, so later objects cover
  // earlier ones.
  for (int32_t i = 0; i < count; ++i) {
    MapObject* object = object_at(i);
    if (object->is_drawn_first()) object->draw(*this);
  }
  for (int32_t i = 0; i < count; ++i) {
    MapObject* object = object_at(i);
    if (!object->is_drawn_first() && !object->is_drawn_last()) object->draw(*this);
  }
  for (int32_t i = 0; i < count; ++i) {
    MapObject* object = object_at(i);
    if (object->is_drawn_last()) object->draw(*this);
  }
}

void WorldScreen::draw_status() {
  // Sixteen characters hold any 32-bit value, which has ten digits at most.
  char text[16];
  const uint32_t hp = g_player_state[PS_HP];
  // Low wins over above the maximum: 15 hit points with a maximum of 10 show red. 20 is still low,
  // 21 is not.
  const uint32_t colour = hp <= LOW_HP                     ? STATUS_LOW_HP
                          : hp > g_player_state[PS_MAX_HP] ? STATUS_ABOVE_MAX
                                                           : STATUS_WHITE;
  std::snprintf(text, sizeof text, "%u", hp);
  draw_right_aligned(HP_RIGHT, HP_Y, text, colour);
  const uint32_t gold = g_player_state[PS_GOLD];
  if (gold != 0) {
    std::snprintf(text, sizeof text, "%u", gold);
    draw_right_aligned(GOLD_RIGHT, GOLD_Y, text, STATUS_GOLD);
  }
  const uint32_t tool = g_player_state[PS_HELD_TOOL];
  if (tool != 0) draw_right_aligned(TOOL_RIGHT, TOOL_Y, item_name(static_cast<int32_t>(tool)), STATUS_WHITE);
}

// ---- Queries -------------------------------------------------------------------------

bool WorldScreen::is_busy() const {
  // A new request flag belongs in this list too, or the hero could walk on while it waits.
  return action_requested != 0 || warp_requested != 0 || knighting_requested != 0 || home_requested != 0 ||
         outfit_requested != 0 || event_warp_a_requested != 0 || event_warp_b_requested != 0 ||
         event_warp_c_requested != 0 || flash_requested != 0;
}

bool WorldScreen::check_pending_battle() { return start_pending_battle() != 0; }

bool WorldScreen::in_bounds(int32_t x, int32_t y) const {
  const Map& m = map();
  return x >= 0 && x < m.width && y >= 0 && y < m.height;
}

bool WorldScreen::passable_override(int32_t, int32_t) const { return false; }

int32_t WorldScreen::tile_to_screen_x(int32_t tile_x, int32_t offset) const {
  return tile_x * tile_width() - camera_x() + offset;
}

int32_t WorldScreen::tile_to_screen_y(int32_t tile_y, int32_t offset) const {
  return tile_y * tile_height() - camera_y() + offset;
}

int32_t WorldScreen::camera_x() const {
  // Puts the middle of the hero's tile on the view centre. With 40-pixel tiles, standing on column
  // 4 gives 160 - 399 + 20 = -219, so his tile's left edge is drawn at 160 + 219 = 379.
  return hero.x * tile_width() + hero.shift_x() - VIEW_CENTRE_X + tile_width() / 2;
}

int32_t WorldScreen::camera_y() const {
  return hero.y * tile_height() + hero.shift_y() - VIEW_CENTRE_Y + tile_height() / 2;
}

bool WorldScreen::ship_present() const { return ship_on_map(area); }

// Counts the hero, and the ship while present. object_at must apply the same ship test, or the
// indices and the count would disagree.
int32_t WorldScreen::object_count() const { return object_total + 1 + (ship_present() ? 1 : 0); }

MapObject* WorldScreen::object_at(int32_t i) const {
  // With the ship here, index 0 is the ship, 1 the hero and 2 the first placed object; without it
  // everything moves down by one. Indices outside the list give null.
  if (ship_present()) {
    if (i == 0) return const_cast<WorldShip*>(&ship);
    i -= 1;
  }
  if (i == 0) return const_cast<WorldHero*>(&hero);
  i -= 1;
  return i >= 0 && i < object_total ? objects[i] : nullptr;
}

// An id out of range and an empty slot both give null, which is how warp recognises a bad target.
// map() reads its slot without such a test, so area must always name a built map.
Map* WorldScreen::map_at(int32_t id) const { return id >= 0 && id < MAP_SLOTS ? maps[id].get() : nullptr; }

int32_t WorldScreen::front_x() const { return hero.x + direction_dx(hero.facing, 1); }
int32_t WorldScreen::front_y() const { return hero.y + direction_dy(hero.facing, 1); }

// ---- Objects ----------------------------------------------------------------------------

void WorldScreen::clear_objects() {
  for (int32_t i = 0; i < object_total; ++i) {
    delete objects[i];
    objects[i] = nullptr;
  }
  object_total = 0;
  // Tells the loops in update_objects and basic_action that the pointers they were walking over
  // are gone.
  object_generation_ += 1;
}

void WorldScreen::populate() {
  Map* m = map_at(area);
  if (m == nullptr) return;
  m->spawn_objects(&object_total, objects);
  // The count comes back from the map's own spawning code; clamping it keeps every later loop
  // inside the array.
  if (object_total < 0) object_total = 0;
  if (object_total > MAP_OBJECT_CAPACITY) object_total = MAP_OBJECT_CAPACITY;
}

void WorldScreen::update_objects() {
  const uint32_t generation = object_generation_;
  for (int32_t i = 0; i < object_total; ++i) {
    MapObject* object = objects[i];
    if (object->hurry > 0) {
      // A hurried object gets 30 ticks in each update and loses one count, so a full count of 30
      // lasts 30 updates, or 900 ticks. The walk stops as soon as a tick has rebuilt the list.
      for (int32_t k = 0; k < HURRY_TICKS && object_generation_ == generation; ++k) object->tick(*this);
      // After a rebuild the object itself is deleted, so its hurry count must not be touched.
      if (object_generation_ != generation) return;
      object->hurry -= 1;
    } else {
      object->tick(*this);
    }
    if (object_generation_ != generation) return;
  }
}

void WorldScreen::hurry_faced_objects() {
  const int32_t tx = front_x();
  const int32_t ty = front_y();
  for (int32_t i = 0; i < object_total; ++i) {
    // The count is set, not added to: a second use refills it to 30 and does not stack.
    if (objects[i]->is_at(tx, ty)) objects[i]->hurry = HURRY_TICKS;
  }
}

void WorldScreen::delete_maps() {
  for (std::unique_ptr<Map>& m : maps) m.reset();
  clear_objects();
}

// ---- A step's effects -------------------------------------------------------------------

int32_t WorldScreen::step_heal() const {
  return count_item(ITEM_HEADDRESS) > 0 && hero.vehicle == nullptr ? 1 : 0;
}

int32_t WorldScreen::step_damage() const {
  if (count_item(ITEM_HISSING_STICK) == 0 || hero.vehicle != nullptr) return 0;
  // Two separate draws: the first must come out as 1 for the step to hurt at all, the second sets
  // how much.
  return random_range(3) == 1 ? static_cast<int32_t>(random_range(3)) : 0;
}

bool WorldScreen::on_step_end() {
  uint32_t& hp = g_player_state[PS_HP];
  const uint32_t max = g_player_state[PS_MAX_HP];
  const int32_t heal = step_heal();
  if (heal > 0) {
    // The sum is taken in 64 bits so that it cannot wrap. At 49 of 50 the heal lands on the
    // maximum; hit points already above the maximum match neither branch and are kept.
    if (uint64_t{hp} + static_cast<uint32_t>(heal) < max) {
      hp += static_cast<uint32_t>(heal);
    } else if (hp < max) {
      hp = max;
    }
  }
  // Damage follows healing and works on the healed value. At 2 hit points, 2 points of damage
  // leave 1.
  const int32_t damage = step_damage();
  if (damage > 0) {
    // A step never kills.
    hp = hp > static_cast<uint32_t>(damage) ? hp - static_cast<uint32_t>(damage) : 1;
    flash_requested = 1;
  }

  // From here on the first thing that takes over ends the step: the edge, then exits, then touch
  // triggers, then battles. A tile with an exit or a trigger therefore never rolls for an
  // encounter.
  if (area != ENDLESS_AREA) {
    if (is_open_edge_map()) {
      // Sailing on keeps the ship moving on the new area.
      if (edge_travel()) return false;
    } else if (!in_bounds(hero.x, hero.y)) {
      run(map().edge_exit);
      return true;
    }
  }

  const Map& m = map();
  // If two exits share a tile, the earlier one in the map's list is taken.
  for (int32_t i = 0; i < m.exit_count; ++i) {
    if (m.exits[i].source_x == hero.x && m.exits[i].source_y == hero.y) {
      run(m.exits[i].target());
      return true;
    }
  }

  for (int32_t i = 0; i < object_total; ++i) {
    if (objects[i]->touch_trigger_at(hero.x, hero.y)) {
      objects[i]->on_touch(*this);
      // Only the first trigger on the tile fires. Returning at once also avoids reading the list
      // after on_touch, which may have replaced it.
      return true;
    }
  }

  if (try_random_encounter() != 0) return true;
  return start_pending_battle() != 0;
}

// ---- Scenes ------------------------------------------------------------------------------

void WorldScreen::warp_by_request(const WarpRequest& request) {
  // Goes through the request slot so that the facing is applied too. The slot is free by then,
  // because run_scene_requests performs a waiting warp before any scene.
  request_warp(request.area, request.x, request.y, request.facing);
  do_requested_warp();
}

void WorldScreen::knighting_scene() {
  warp_by_request(KNIGHTING_WARP);
  if (g_knighting_window != nullptr) g_knighting_window->run(this);
  knighting_requested = 0;
}

void WorldScreen::go_home_scene() {
  // Must come before the warp, while the hero's coordinates still belong to the old area.
  // Afterwards the ship would be stored on the bedside tile (1, 2).
  disembark();
  warp_by_request(HOME_WARP);
  if (g_home_window != nullptr) g_home_window->run(this);
  home_requested = 0;
}

// The three event warps move and turn the hero without opening a window. Each clears its own flag;
// left set, it would repeat the warp on every update.
void WorldScreen::event_warp_a() {
  warp_by_request(EVENT_WARP_A);
  event_warp_a_requested = 0;
}

void WorldScreen::event_warp_b() {
  warp_by_request(EVENT_WARP_B);
  event_warp_b_requested = 0;
}

void WorldScreen::event_warp_c() {
  warp_by_request(EVENT_WARP_C);
  event_warp_c_requested = 0;
}
