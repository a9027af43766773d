/*
 * Carries out the story scenes' changes to the inventory, the player state and the current chest.
 * A scene runs a step through execute, which calls the step's own apply and then detaches it.
 * Steps that take or give something for the story also set a word to 1, which records the deed.
 * The warp stands apart and only files a request.
 */
#include "npcs/effect_steps.h"

#include "battle/egg_nest_action.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/world_screen.h"

void EffectStep::execute(WorldScreen*) {
  // The change comes before the detach, so it is in place when the owner moves on.
  apply();
  detach();
}

void GiveItemStep::apply() { add_item(item); }

void RefillCurrentObject::apply() {
  if (g_current_object_state != nullptr) *g_current_object_state = 1;
}

void set_story_word(int n) { g_player_state[n] = 1; }

void TakeMineFinds::apply() {
  remove_item(ITEM_LUMPY_STONE);
  remove_item(ITEM_SALTY_ROCK);
  remove_item(ITEM_ROCKFISH);
}

void GiveGlaive::apply() {
  g_player_state[PS_WEAPON] = WEAPON_CEREMONIAL_GLAIVE;
  set_story_word(PS_GLAIVE_GIVEN);
}

void TakeTinIngot::apply() {
  remove_item(ITEM_TIN_INGOT);
  set_story_word(PS_TINKER_INGOT_GIVEN);
}

void TakeToll::apply() {
  g_player_state[PS_GOLD] -= TOLL;
  set_story_word(PS_TINKER_TOLL_PAID);
}

void TakeHeaddress::apply() {
  remove_item(ITEM_HEADDRESS);
  set_story_word(PS_HEADDRESS_GIVEN);
}

void TakeSickle::apply() {
  remove_item(ITEM_SICKLE);
  set_story_word(PS_SICKLE_GIVEN);
}

void WarpByMachine::execute(WorldScreen* context) {
  if (context != nullptr) context->request_warp(area, x, y, 0);
}
