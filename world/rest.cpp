/*
 * Going to sleep is written straight into words of g_player_state, so whatever saves that array
 * afterwards keeps the rest with it. Waking holds no rules here and is passed on to the functions
 * installed in g_rest_hooks.
 */
#include "world/rest.h"

#include "platform/clock.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

HeroPlaceSource g_hero_place_source = nullptr;
RestHooks g_rest_hooks;

namespace {

void set_sleeping_place(const WarpRecord& place) {
  g_player_state[PS_SLEEP_MAP] = static_cast<uint32_t>(place.area);
  g_player_state[PS_SLEEP_X] = static_cast<uint32_t>(place.x);
  g_player_state[PS_SLEEP_Y] = static_cast<uint32_t>(place.y);
}

}  // namespace

void record_rest(int32_t type) {
  g_player_state[PS_CHECKIN_TIME] = game_time_now();
  g_player_state[PS_REST_TYPE] = static_cast<uint32_t>(type);
  // Tested before the place source, because the tavern's bed is fixed and needs no running world.
  if (type == REST_TAVERN) {
    set_sleeping_place(TAVERN_BED);
  } else if (g_hero_place_source != nullptr) {
    const WarpRecord here = g_hero_place_source();
    set_sleeping_place(type == REST_INN ? WarpRecord{here.area, INN_BED_X, INN_BED_Y} : here);
  }
  if (type == REST_ENDING) {
    remove_item(ITEM_EGG);
    g_player_state[PS_EGG_DELIVERED] = 1;
  }
}

void overstay_charge() {
  if (g_rest_hooks.overstay_charge != nullptr) g_rest_hooks.overstay_charge();
}

// With no hook installed the result is 0.
int32_t wake_up() { return g_rest_hooks.wake_up != nullptr ? g_rest_hooks.wake_up() : 0; }
