#include "battle/egg_nest_action.h"

#include <array>
#include <cstdio>

#include "battle/zone_rule.h"
#include "shell/screen.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

NestBattleStart g_nest_battle_start = nullptr;

namespace {

// One egg in n searches, by the zone's state 1..3; none while it is closed.
constexpr std::array<int32_t, 4> EGG_ODDS = {0, 50, 10, 3};
static_assert(EGG_ODDS.size() == 4);

}  // namespace

void note_egg_found() {
  g_found_item = ITEM_EGG;
  std::snprintf(g_found_text, sizeof g_found_text, "%s", EGG_FOUND_TEXT);
}

void EggNestAction::execute(WorldScreen*) {
  if (count_item(ITEM_EGG) > 0) {
    if (message_ == nullptr) {
      detach();
      return;
    }
    message_->run(g_top_screen);
    message_->listener = this;
    return;
  }
  // The nest's chance is drawn before its battle starts; the egg is handed
  // to that battle only once it has started, so that no later battle
  // elsewhere can give it.
  const int32_t state = game_rule_setting(EGG_NEST_ZONE);
  const bool found = state >= 1 && state <= 3 && rule_roll(EGG_ODDS[static_cast<size_t>(state)]) == 1;
  Screen* battle = g_nest_battle_start != nullptr ? g_nest_battle_start() : nullptr;
  if (battle == nullptr) {
    detach();
    return;
  }
  if (found) note_egg_found();
  battle->listener = this;
}
