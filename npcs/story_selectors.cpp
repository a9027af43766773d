/*
 * Works out the child index for each story switch from the player state, the inventory and, in one
 * rule, the settings. The rules keep nothing between calls and read the live values, so the same
 * switch can answer differently as the story moves on. A yes or no rule turns its test into 1 or
 * 0. In the rules with several outcomes the order of the returns matters, since a later test may
 * rest on an earlier one having failed.
 */
#include "npcs/story_selectors.h"

#include "platform/settings.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace {

// Returns a copy, so a rule cannot write to the player state through it.
uint32_t word(int n) { return g_player_state[n]; }
bool set(int n) { return word(n) != 0; }
bool holds(int32_t id) { return count_item(id) != 0; }
bool no_room_for(int32_t id) { return !has_room_for_item(id); }
int32_t one_if(bool test) { return test ? 1 : 0; }

// The three old foods the tinker trades for a toolbag.
bool holds_all_foods() { return holds(ITEM_SALTY_ROCK) && holds(ITEM_ROCKFISH) && holds(ITEM_LUMPY_STONE); }
bool holds_any_food() { return holds(ITEM_SALTY_ROCK) || holds(ITEM_ROCKFISH) || holds(ITEM_LUMPY_STONE); }

}  // namespace

int32_t pick_before_rescue() { return one_if(!set(PS_RESCUE_DONE)); }
int32_t pick_after_rescue() { return one_if(set(PS_RESCUE_DONE)); }
// This relies on farm clothes being stored as 0.
int32_t pick_unless_farm_clothes() { return one_if(set(PS_OUTFIT)); }

int32_t pick_by_weapon() {
  if (word(PS_WEAPON) == WEAPON_FARM_HOE) return 0;
  if (word(PS_WEAPON) == WEAPON_BATTLE_AXE) return 1;
  return 2;
}

int32_t pick_if_no_room_for_artifacts() { return one_if(no_room_for(ITEM_ARTIFACTS)); }

int32_t pick_unless_artifacts_or_instruments() {
  if (holds(ITEM_ARTIFACTS) || holds(ITEM_APPARATUS) || holds(ITEM_COMPASS)) return 0;
  return 1;
}

int32_t pick_by_outfit() {
  if (word(PS_OUTFIT) == OUTFIT_RUNE_ARMOR) return 0;
  if (word(PS_OUTFIT) == OUTFIT_ROYAL_PANTS) return 1;
  return 2;
}

int32_t pick_by_rescue_or_setting_8() {
  if (set(PS_RESCUE_DONE)) return 0;
  if (g_settings[SETTING_STORY_FLAG_8] != 0) return 1;
  return 2;
}

int32_t pick_if_no_room_for_herb() { return one_if(no_room_for(ITEM_HERB)); }

int32_t pick_by_book_errand() {
  if (!set(PS_MAP_MAKER_MET)) return 0;
  if (holds(ITEM_BOOK)) return 1;
  return 2;
}

int32_t pick_unless_battle_axe() { return one_if(word(PS_WEAPON) != WEAPON_BATTLE_AXE); }
int32_t pick_if_no_room_for_storehouse_key() { return one_if(no_room_for(ITEM_STOREHOUSE_KEY)); }

// A hero holding both the ingot and the key gets 1, as the ingot is tested first.
int32_t pick_by_ingot_errand() {
  if (set(PS_TINKER_INGOT_GIVEN)) return 0;
  if (holds(ITEM_TIN_INGOT)) return 1;
  if (holds(ITEM_STOREHOUSE_KEY)) return 2;
  return 3;
}

// A shovel and a pick without the woodaxe give 1; the pick is then not looked at.
int32_t pick_by_digging_tools() {
  if (!holds(ITEM_SHOVEL)) return 0;
  if (!holds(ITEM_WOODAXE)) return 1;
  if (!holds(ITEM_PICK)) return 2;
  return 3;
}

int32_t pick_if_no_room_for_book() { return one_if(no_room_for(ITEM_BOOK)); }
int32_t pick_if_toolbag() { return one_if(holds(ITEM_TOOLBAG)); }
int32_t pick_unless_toolbag() { return one_if(!holds(ITEM_TOOLBAG)); }
// 76 gold gives 1 and 77 gives 0.
int32_t pick_if_short_of_toll() { return one_if(word(PS_GOLD) <= 76); }
int32_t pick_unless_shovel() { return one_if(!holds(ITEM_SHOVEL)); }
int32_t pick_if_word_62() { return one_if(set(PS_SMITH_SILVER_ORE)); }
int32_t pick_if_word_63() { return one_if(set(PS_SMITH_COPPER_ORE)); }
int32_t pick_if_word_64() { return one_if(set(PS_SMITH_WOOD)); }
int32_t pick_if_word_65() { return one_if(set(PS_SMITH_COAL)); }

int32_t pick_by_words_62_63_65() {
  if (!set(PS_SMITH_COPPER_ORE)) return 1;
  if (!set(PS_SMITH_SILVER_ORE)) return 2;
  if (!set(PS_SMITH_COAL)) return 3;
  return 0;
}

int32_t pick_by_words_62_64_65() {
  if (!set(PS_SMITH_COAL)) return 1;
  if (!set(PS_SMITH_WOOD)) return 2;
  if (!set(PS_SMITH_SILVER_ORE)) return 3;
  return 0;
}

int32_t pick_by_words_63_64_65() {
  if (!set(PS_SMITH_COAL)) return 1;
  if (!set(PS_SMITH_COPPER_ORE)) return 2;
  if (!set(PS_SMITH_WOOD)) return 3;
  return 0;
}

int32_t pick_by_words_62_63_64() {
  if (!set(PS_SMITH_SILVER_ORE) && !set(PS_SMITH_COPPER_ORE)) return 1;
  // Both clear has already returned 1, so 2 means that silver alone of the two is missing, and 3
  // copper alone.
  if (!set(PS_SMITH_SILVER_ORE)) return 2;
  if (!set(PS_SMITH_COPPER_ORE)) return 3;
  if (!set(PS_SMITH_WOOD)) return 4;
  return 0;
}

int32_t pick_unless_headdress() { return one_if(!holds(ITEM_HEADDRESS)); }

int32_t pick_by_sickle_errand() {
  if (!set(PS_SICKLE_GIVEN) && !holds(ITEM_SICKLE)) return 0;
  if (!set(PS_SICKLE_GIVEN)) return 1;
  if (set(PS_HEADDRESS_GIVEN)) return 3;
  if (holds(ITEM_HEADDRESS)) return 3;
  return 2;
}

int32_t pick_tinker_branch() {
  const bool toolbag = holds(ITEM_TOOLBAG);
  if (!toolbag && holds_all_foods()) return 0;
  if (set(PS_SMITH_FORGING) && !set(PS_GLAIVE_GIVEN)) return 1;
  // All three foods without a toolbag have already returned 0, so 2 means one or two of them. With
  // none, the rule falls through to the ingot tests.
  if (set(PS_GLAIVE_GIVEN) && !toolbag && holds_any_food()) return 2;
  if (set(PS_GLAIVE_GIVEN) && toolbag) return 3;
  if (!set(PS_TINKER_INGOT_GIVEN) && holds(ITEM_TIN_INGOT)) return 4;
  // Branch 7 is decided ahead of 5 and 6 because those two need the ingot to have been given.
  if (!set(PS_TINKER_INGOT_GIVEN)) return 7;
  if (!set(PS_TINKER_TOLL_PAID)) return 5;
  return 6;
}

int32_t pick_smith_branch() {
  if (!holds(ITEM_TOOLBAG) && holds_all_foods()) return 0;
  // All six words are needed: a single one still clear gives 2.
  if (set(PS_TINKER_INGOT_GIVEN) && set(PS_TINKER_TOLL_PAID) && set(PS_SMITH_SILVER_ORE) &&
      set(PS_SMITH_COPPER_ORE) && set(PS_SMITH_COAL) && set(PS_SMITH_WOOD)) {
    return 1;
  }
  return 2;
}
