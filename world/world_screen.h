#pragma once
// The screen on which the game is played between battles. It owns the
// world's maps, the hero, his ship and the objects placed on the current
// area; it moves the hero tile by tile under the direction keys, handles
// SPACE (the basic action), the tool keys and the game menu, applies what
// each step brings (healing, damage, the map edge, exits, touch triggers,
// encounters), runs the story's scene requests, and draws the tiles around
// the hero, the objects and a small status line.
//
// The world is the top screen while the hero walks. Talk screens, menus,
// notices, battles and transitions go over it, and while they are there
// the world is neither updated nor given keys, so nothing on the map moves.

#include <cstdint>
#include <memory>

#include "shell/screen.h"
#include "shell/timed_screen.h"
#include "world/areas.h"
#include "world/map.h"
#include "world/world_hero.h"

class MenuScreen;
class MessageBox;

// A deferred warp: the record and the facing to take, 0 to keep the hero's.
struct WarpRequest {
  int32_t area;
  int32_t x;
  int32_t y;
  int32_t facing;
};

// Fixed destinations of the story's scenes.
inline constexpr WarpRecord START_WARP = {9, 4, 3};  // where a new world puts the hero
inline constexpr WarpRequest KNIGHTING_WARP = {15, 4, 5, DIRECTION_UP};
inline constexpr WarpRequest HOME_WARP = {9, 1, 2, DIRECTION_DOWN};
inline constexpr WarpRequest EVENT_WARP_A = {2, 60, 10, DIRECTION_UP};
inline constexpr WarpRequest EVENT_WARP_B = {15, 4, 5, DIRECTION_UP};
inline constexpr WarpRequest EVENT_WARP_C = {33, 47, 44, DIRECTION_LEFT};
// The one area without an edge: the storyless games walk it for ever.
inline constexpr int32_t ENDLESS_AREA = 43;
// The story game's mode (storyless games are 0, Hard Mode 2..5).
inline constexpr int32_t GAME_MODE_STORY = 1;

// Status line colours (ARGB).
inline constexpr uint32_t STATUS_WHITE = 0xFFFFFFFF;
inline constexpr uint32_t STATUS_LOW_HP = 0xFFFF0000;     // 20 hit points or less
inline constexpr uint32_t STATUS_ABOVE_MAX = 0xFF00FFFF;  // more than the maximum
inline constexpr uint32_t STATUS_GOLD = 0xFFFFD600;
inline constexpr uint32_t FLASH_RED = 0xFFFF0000;
inline constexpr uint32_t LOW_HP = 20;

class WorldScreen : public Screen {
 public:
  // Builds the 128 maps and puts the hero on START_WARP. The newest world
  // tells the rests and quick saves where the hero is, until it goes.
  WorldScreen();
  ~WorldScreen() override;

  // ---- The screen ------------------------------------------------------------
  // Esc opens the game menu, Tab takes the next tool, Space asks for the
  // basic action, Enter uses the tool in hand; other keys do nothing.
  void on_key(int key) override;
  void update() override;
  // The world covers the whole canvas; nothing below it is drawn.
  void draw() override;
  void draw_body() override;
  using Screen::run;
  // Warps with a cross-fade and a quick save.
  void run(const WarpRecord& record);

  // ---- What map objects ask -----------------------------------------------------
  // A basic action, a warp, a scene or the hurt flash is waiting.
  bool is_busy() const;
  // The hero starts a step from standing.
  void on_step_start() {}
  // The effects of a completed hero step; true when something took over
  // (an edge, an exit, a touch trigger, a battle).
  bool on_step_end();
  // Starts a pending battle; true when one started.
  bool check_pending_battle();
  bool in_bounds(int32_t x, int32_t y) const;
  bool is_counter(int32_t x, int32_t y) const { return has_flag(x, y, TILE_COUNTER); }
  bool is_hill(int32_t x, int32_t y) const { return has_flag(x, y, TILE_HILL); }
  bool is_pause_tile(int32_t x, int32_t y) const { return has_flag(x, y, TILE_PAUSE); }
  bool is_blocked(int32_t x, int32_t y) const { return has_flag(x, y, TILE_BLOCKED); }
  bool is_not_water(int32_t x, int32_t y) const { return !is_water(x, y); }
  bool is_water(int32_t x, int32_t y) const { return has_flag(x, y, TILE_WATER); }
  bool is_mountain(int32_t x, int32_t y) const { return has_flag(x, y, TILE_MOUNTAIN); }
  bool is_forest(int32_t x, int32_t y) const { return has_flag(x, y, TILE_FOREST); }
  bool is_doorway(int32_t x, int32_t y) const { return has_flag(x, y, TILE_DOORWAY); }
  // Whether a tile counts as enterable whatever its flags; no tile does.
  bool passable_override(int32_t x, int32_t y) const;
  bool passable_hook(int32_t x, int32_t y) const { return passable_override(x, y); }
  // A tile's canvas position plus a pixel offset.
  int32_t tile_to_screen_x(int32_t tile_x, int32_t offset) const;
  int32_t tile_to_screen_y(int32_t tile_y, int32_t offset) const;
  int32_t hero_x() const { return hero.x; }
  int32_t hero_y() const { return hero.y; }
  int32_t hero_facing() const { return hero.facing; }
  int32_t tile_width() const { return map().tile_width(); }
  int32_t tile_height() const { return map().tile_height(); }
  // The ship while it lies on this area, the hero, then the placed objects.
  int32_t object_count() const;
  MapObject* object_at(int32_t i) const;

  // ---- The world's own operations ------------------------------------------------
  // Deletes every placed object.
  void clear_objects();
  // The current area creates its objects.
  void populate();
  // Moves the hero to another area without fade or save: the old objects
  // go, the new area creates its own, the ship goes back where it was
  // left. The hero keeps his facing and any step under way.
  void warp(const WarpRecord& record);
  void warp_now(const WarpRecord& record) { warp(record); }
  // Performed at the start of the next update, before anything else.
  void request_warp(int32_t area, int32_t x, int32_t y, int32_t facing);
  void do_requested_warp();
  void disembark() { hero.leave_vehicle(); }
  // Every map, then every placed object.
  void delete_maps();
  // Ticks the placed objects, hurried ones 30 times.
  void update_objects();
  // The willow switch: the objects on the tile in front of the hero hurry.
  void hurry_faced_objects();
  // The canvas is the 800 x 600 window onto the map whose centre tile is
  // the hero's, drawn with its corner at (379, 279); it follows the hero
  // pixel by pixel during a step and is never held at the map's borders.
  int32_t camera_x() const;
  int32_t camera_y() const;
  // Hit points a step takes (the hissing stick) or gives (the headdress).
  int32_t step_damage() const;
  int32_t step_heal() const;
  // Puts the hero back where he slept (a place that names no area is his
  // home), facing south, after the inns' kick-out test; then the rest's
  // outcome, whose answer is returned.
  int32_t wake_at_bed();

  // ---- The sea -----------------------------------------------------------------------
  // The area's edges are open water the ship may sail over.
  bool is_open_edge_map() const;
  // The hero is more than SEA_MARGIN tiles beyond the edge he is heading for.
  bool past_edge() const;
  // Sails on when past the edge of an open-edge area; true when it did.
  bool edge_travel();
  // Takes the ship on to the next area by the area and the heading.
  void sail_on();
  // Spell isle 1 while a story game's spell trials are all ahead, else the woods isle.
  int32_t default_sea_destination() const;
  // Warps onto the area's sea entry without fade, save or a new escape
  // count; the ship now lies on that area.
  void sail_to_map(int32_t to_area);
  // The area's landing line, SEA_MARGIN tiles out on the side the ship
  // comes from; and the same with the home island's and the cave shore's
  // corrections.
  WarpRecord sea_entry(int32_t to_area, int32_t heading) const;
  WarpRecord sea_entry_adjusted(int32_t to_area, int32_t heading) const;

  // ---- Scenes ------------------------------------------------------------------------
  void knighting_scene();
  void go_home_scene();
  void event_warp_a();
  void event_warp_b();
  void event_warp_c();
  void request_knighting() { knighting_requested = 1; }
  void request_go_home() { home_requested = 1; }
  void request_event_warp_a() { event_warp_a_requested = 1; }
  void request_event_warp_b() { event_warp_b_requested = 1; }
  void request_event_warp_c() { event_warp_c_requested = 1; }
  void request_outfit() { outfit_requested = 1; }

  // ---- Reading the world -------------------------------------------------------------
  const Map& map() const { return *maps[area]; }
  // The map of an area id, null for an id without one.
  Map* map_at(int32_t id) const;
  // The ship is the hero's and lies on this area.
  bool ship_present() const;
  // The tile in front of the hero.
  int32_t front_x() const;
  int32_t front_y() const;

  // Incremented at the end of every update; bit 5 is the walkers' picture phase.
  uint32_t update_count = 0;
  // The placed objects of the current area; object_total of them in use.
  MapObject* objects[MAP_OBJECT_CAPACITY] = {};
  std::unique_ptr<Map> maps[MAP_SLOTS];
  WorldHero hero;
  WorldShip ship;
  int32_t object_total = 0;
  // One past the highest area id built.
  int32_t map_total = 0;
  int32_t action_requested = 0;
  int32_t warp_requested = 0;
  int32_t knighting_requested = 0;
  int32_t home_requested = 0;
  int32_t outfit_requested = 0;
  int32_t event_warp_a_requested = 0;
  int32_t event_warp_b_requested = 0;
  int32_t event_warp_c_requested = 0;
  // A step hurt the hero: the next draw is the red flash.
  int32_t flash_requested = 0;
  WarpRequest requested_warp = {};
  int32_t area = 0;
  ColourFade white_fade;
  ColourFade black_fade;
  CrossFade cross_fade;

 private:
  bool has_flag(int32_t x, int32_t y, uint32_t flag) const { return map().tile_flags(x, y, flag) != 0; }
  void run_scene_requests();
  // Requests a warp and performs it at once.
  void warp_by_request(const WarpRequest& request);
  // Draws the world into the first snapshot, runs the scene, then fades
  // from it to whatever the scene left on top.
  void run_scene_with_fade(ColourFade& fade, void (WorldScreen::*scene)());
  void basic_action();
  void draw_tiles();
  void draw_objects();
  void draw_status();
  // Rebuilding the object list ends every walk over it.
  uint32_t object_generation_ = 0;
};

// The world of the game being played, or null between games.
extern WorldScreen* g_world;
// The game menu Esc opens over the world ("Status", "Use Item", "Equip
// Item", "Drop Item", "System Menu", "Continue"); the item menus provide it.
extern MenuScreen* g_game_menu;
// The talk windows of two scenes: the knighting in the throne room and
// waking at home; the story's talk windows provide them. Without one the
// scene only moves the hero.
extern MessageBox* g_knighting_window;
extern MessageBox* g_home_window;
