/*
 * Applies an item's effect to the player state and the world and tells the player about it with a
 * notice. A call goes from use_item through g_item_user to apply_item, where one switch picks the
 * effect and answers 1 if the item is spent or 0 if it stays. The effects share the health words
 * of g_player_state, and two globals link them to the item's slot: g_item_use_slot names it, and
 * g_item_left_by_use names what a herb with several doses leaves behind. install_item_use has to
 * run first, since until then use_item just answers 0.
 */
#include "world/item_use.h"

#include <array>
#include <iterator>
#include <memory>

#include "world/encounter_rule.h"
#include "world/game_menu.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/keys_list.h"
#include "world/player_state.h"
#include "world/rest.h"
#include "world/sleep.h"
#include "world/world_screen.h"

int32_t (*g_item_user)(int32_t id) = nullptr;
int32_t g_item_use_slot = -1;

int32_t use_item(int32_t id) { return g_item_user != nullptr ? g_item_user(id) : 0; }

namespace {

// The values index MESSAGE_TEXTS, so a new message needs its text at the same position there.
enum Message : int32_t {
  HEALTH_RESTORED,
  HERB_NOT_NEEDED,
  HOLY_WATER,
  CANT_REST_HERE,
  SAFE_FROM_SHARKS,
  NO_SLIMES_NEARBY,
  TWINE_LEADS_NOWHERE,
  EASY_WAY_OUT,
  GUIDANCE_NOT_NEEDED,
  NEEDLE_SPINS,
  NEEDLE_FORWARD,
  NEEDLE_LEFT,
  NEEDLE_RIGHT,
  NEEDLE_BEHIND,
  NO_KEYS,
  DIG_NOTHING,
  FACE_A_HILL,
  FOREST_FOR_WOOD,
  MINE_NOTHING,
  FACE_A_MOUNTAIN,
  FOREST_FOR_HERBS,
  POT_EMPTY,
  DELICIOUS,
  INVIGORATING,
  POTION_NOT_NEEDED,
  HREB_RESTORED,
  HREB_NOT_NEEDED,
  NOTHING_HAPPENS,
  STRONGER,
  WEAKER,
  POISON,
  ONLY_WATER,
  PAGES_BLANK,
  MESSAGE_COUNT
};

// The texts as the player reads them; the hreb's are misspelt on purpose.
constexpr const char* MESSAGE_TEXTS[] = {
    "Health restored!",
    "The herb is not needed.",
    "You sprinkle the holy water.",
    "You can't rest here.",
    "You feel safe from sharks.",
    "I guess there are no slimes nearby.",
    "The twine leads nowhere.",
    "An easy way out!",
    "Guidance is not needed here.",
    "The needle spins around erratically.",
    "The needle points straight forward.",
    "The needle points to Jenk's left.",
    "The needle points to Jenk's right.",
    "The needle points behind Jenk.",
    "There are no Keys in the chronolabe.",
    "You dig, but find nothing in this hill.",
    "You must be facing a hill to dig stones.",
    "You must be in a forest to cut wood.",
    "You mine, but find nothing on this mountain.",
    "You must be facing a mountain to mine for ore.",
    "You must be in a forest to harvest herbs.",
    "The pot is empty!",
    "Delicious!",
    "Invigorating!",
    "The potion is not needed.",
    "Helaht resotred!",
    "Teh hreb is not needed.",
    "Nothing happens.",
    "You feel stronger!",
    "You feel weaker!",
    "Poison!",
    "It's only water.",
    "The pages are blank.",
};
// Catches a missing or surplus text, but not two texts in the wrong order.
static_assert(std::size(MESSAGE_TEXTS) == MESSAGE_COUNT);

// Each message is a notice built the first time it is shown and kept.
void show(Message m) {
  // Static, so a notice is still there after show returns and is reused the next time.
  static std::array<std::unique_ptr<NoticeBox>, MESSAGE_COUNT> boxes;
  std::unique_ptr<NoticeBox>& box = boxes[static_cast<size_t>(m)];
  if (!box) box = std::make_unique<NoticeBox>(MESSAGE_TEXTS[m]);
  box->run(g_top_screen);
}

// Kept apart from the messages of show because closing these must also start the rest, which
// CampNotice::close does.
CampNotice g_holy_sand_notice("You sprinkle the holy sand.");
CampNotice g_tent_notice("You set up the tent.");

uint32_t& word(int i) { return g_player_state[i]; }

// Like the tile tests below, this answers false while there is no world.
bool aboard() { return g_world != nullptr && g_world->hero.vehicle != nullptr; }

bool hero_tile_is_forest() { return g_world != nullptr && g_world->is_forest(g_world->hero_x(), g_world->hero_y()); }
bool faced_tile_is_hill() { return g_world != nullptr && g_world->is_hill(g_world->front_x(), g_world->front_y()); }
bool faced_tile_is_mountain() {
  return g_world != nullptr && g_world->is_mountain(g_world->front_x(), g_world->front_y());
}

int32_t use_herb() {
  // Health above the maximum, as the stewpot leaves it, also counts as not needing the herb, so a
  // herb never lowers it.
  if (word(PS_HP) < word(PS_MAX_HP)) {
    word(PS_HP) = word(PS_MAX_HP);
    show(HEALTH_RESTORED);
    return 1;
  }
  show(HERB_NOT_NEEDED);
  return 0;
}

// The holy sand and the tent: a camp on land only.
int32_t make_camp(CampNotice& notice, int32_t used_up) {
  if (aboard()) {
    show(CANT_REST_HERE);
    return 0;
  }
  notice.run(g_top_screen);
  return used_up;
}

void use_escape_twine() {
  if (g_world == nullptr) return;
  const Map& m = g_world->map();
  // The block is tested first, so it wins on a map that also has a way out enabled.
  if (m.way_out_blocked != 0) {
    show(TWINE_LEADS_NOWHERE);
  } else if (m.way_out_enabled != 0) {
    // The notice goes first, so the warp's cross-fade ends on it.
    show(EASY_WAY_OUT);
    g_world->run(m.way_out);
  } else {
    show(GUIDANCE_NOT_NEEDED);
  }
}

// The needle points north; the hero reads it by where he faces.
void use_compass() {
  if (current_map() != 0) {
    show(NEEDLE_SPINS);
    return;
  }
  // Facing right, which is east, he has north on his left, and facing left he has it on his right.
  // Any other facing falls to the default and reads as south.
  switch (g_world != nullptr ? g_world->hero_facing() : 0) {
    case DIRECTION_UP: show(NEEDLE_FORWARD); break;
    case DIRECTION_RIGHT: show(NEEDLE_LEFT); break;
    case DIRECTION_LEFT: show(NEEDLE_RIGHT); break;
    default: show(NEEDLE_BEHIND); break;
  }
}

void use_chronolabe() {
  // One key is enough to open the list, so the loop stops at the first nonzero word.
  for (int32_t k = 1; k <= KEY_COUNT; ++k) {
    if (word(key_word(k)) != 0) {
      g_keys_list.run(g_top_screen);
      return;
    }
  }
  show(NO_KEYS);
}

void use_stewpot() {
  if (word(PS_STEWPOT_USED) != 0) {
    show(POT_EMPTY);
    return;
  }
  // The maximum grows by one a meal and stops at 150. From 149 it becomes 150, and health is then
  // set from the new value, to 250.
  if (word(PS_MAX_HP) <= 149) word(PS_MAX_HP) += 1;
  word(PS_HP) = word(PS_MAX_HP) + 100;
  word(PS_STEWPOT_USED) = 1;
  show(DELICIOUS);
}

// The sleeping potion: exactly its own slot is emptied, and nothing else
// moves, before the rest saves the game.
void drink_sleeping_potion() {
  int32_t slot = g_item_use_slot;
  // The slot is used only if it is in range and really holds the potion; otherwise, as with -1
  // when no list is in use, the first slot that holds one is taken.
  if (slot < 0 || slot >= CARRIED_SLOTS || word(PS_CARRIED + slot) != static_cast<uint32_t>(ITEM_POTION_SLEEP)) {
    slot = -1;
    for (int32_t i = 0; i < CARRIED_SLOTS && slot < 0; ++i) {
      if (word(PS_CARRIED + i) == static_cast<uint32_t>(ITEM_POTION_SLEEP)) slot = i;
    }
  }
  if (slot >= 0) word(PS_CARRIED + slot) = 0;
  go_to_sleep(REST_FORCED);
}

int32_t apply_item(int32_t id) {
  const uint32_t max = word(PS_MAX_HP);
  switch (id) {
    case ITEM_HERB:
      return use_herb();
    // The ids run in order of doses, so a trefoil, 27, leaves 26, the twoleaf. The twoleaf needs
    // its own case because 26 - 1 is 25, the pick.
    case ITEM_TWOLEAF:
    case ITEM_TREFOIL:
    case ITEM_QUATREFOIL:
    case ITEM_CINQUEFOIL:
      // One dose goes; the herb of one dose fewer stays in the slot.
      g_item_left_by_use = id == ITEM_TWOLEAF ? ITEM_HERB : id - 1;
      return use_herb();
    case ITEM_ODAICON_BLESSING:
      // Set, not added to: a second blessing starts the count again at 9000 and doesn't lengthen
      // it.
      word(PS_PROTECTION) = PROTECTION_TICKS;
      show(HOLY_WATER);
      return 1;
    case ITEM_ODAICON_CIRCLE:
      return make_camp(g_holy_sand_notice, 1);
    // The tent passes 0 and is kept, while the holy sand above passes 1 and is spent, unless the
    // hero is aboard.
    case ITEM_TENT:
      return make_camp(g_tent_notice, 0);
    case ITEM_SHARK_REPELLANT:
      show(SAFE_FROM_SHARKS);
      return 1;
    case ITEM_SLIME_SHAKER:
      // Only a flag is raised here, and no notice is shown when it is.
      if (encounter_allowed_here()) {
        g_battle_pending = 1;
      } else {
        show(NO_SLIMES_NEARBY);
      }
      return 0;
    case ITEM_ESCAPE_TWINE:
      use_escape_twine();
      return 0;
    case ITEM_WHISTLE:
      return blow_whistle();
    case ITEM_APPARATUS:
    case ITEM_COMPASS:
      use_compass();
      return 0;
    case ITEM_CHRONOLABE:
      use_chronolabe();
      return 0;
    case ITEM_TOOLBAG:
      g_tool_menu.run(g_top_screen);
      return 0;
    case ITEM_SHOVEL:
      // Stones need both a hill in front and forest underfoot; each failing test has its own
      // message. The pick works the same way with a mountain.
      if (!faced_tile_is_hill()) {
        show(FACE_A_HILL);
      } else if (hero_tile_is_forest()) {
        find_stones();
      } else {
        show(DIG_NOTHING);
      }
      return 0;
    case ITEM_WOODAXE:
      if (hero_tile_is_forest()) {
        find_sticks();
      } else {
        show(FOREST_FOR_WOOD);
      }
      return 0;
    case ITEM_PICK:
      if (!faced_tile_is_mountain()) {
        show(FACE_A_MOUNTAIN);
      } else if (hero_tile_is_forest()) {
        find_rocks();
      } else {
        show(MINE_NOTHING);
      }
      return 0;
    case ITEM_SICKLE:
      if (hero_tile_is_forest()) {
        find_herbs();
      } else {
        show(FOREST_FOR_HERBS);
      }
      return 0;
    case ITEM_CHANKONABE:
      use_stewpot();
      return 0;
    case ITEM_WILLOW_SWITCH:
      return hurry_faced_objects_now();
    case ITEM_QUIT:
      save_settings_and_leave_game();
      return 0;
    case ITEM_POTION:
      if (word(PS_HP) < max) {
        // Multiplying before dividing keeps the half: a maximum of 15 gives 75 / 2 = 37. Health
        // goes well past the maximum on purpose of the formula, to two and a half times.
        word(PS_HP) = max * 5 / 2;
        show(INVIGORATING);
        return 1;
      }
      show(POTION_NOT_NEEDED);
      return 0;
    case ITEM_HREB:
      // The reverse of the herb: it only works on health above the maximum and brings it down to
      // it.
      if (word(PS_HP) > max) {
        word(PS_HP) = max;
        show(HREB_RESTORED);
        return 1;
      }
      show(HREB_NOT_NEEDED);
      return 0;
    case ITEM_POTION_BOOST:
      // Never lowers health: with a maximum of 100, a potion may already have left 250, which is
      // over 200. The item is spent either way.
      if (word(PS_HP) < max + 100) {
        word(PS_HP) = max + 100;
        show(HEALTH_RESTORED);
      } else {
        show(NOTHING_HAPPENS);
      }
      return 1;
    case ITEM_POTION_SLEEP:
      // Aboard, the potion is spent without any sleep, and its slot is not emptied here.
      if (aboard()) {
        show(NOTHING_HAPPENS);
      } else {
        drink_sleeping_potion();
      }
      return 1;
    case ITEM_POTION_STRENGTH:
      word(PS_MAX_HP) += 1;
      word(PS_HP) += 1;
      show(STRONGER);
      return 1;
    case ITEM_POTION_WEAKNESS:
      // The words are unsigned, so the tests keep them from wrapping below zero; health of 1 stays
      // at 1.
      if (word(PS_MAX_HP) > 0) word(PS_MAX_HP) -= 1;
      if (word(PS_HP) > 1) word(PS_HP) -= 1;
      show(WEAKER);
      return 1;
    case ITEM_POTION_POISON:
    case ITEM_MINODOKU:
      word(PS_HP) = 1;
      show(POISON);
      return 1;
    case ITEM_POTION_WATER:
      show(ONLY_WATER);
      return 1;
    case ITEM_BLANK_BOOK:
      show(PAGES_BLANK);
      return 0;
    default:
      return 0;
  }
}

}  // namespace

void CampNotice::close() {
  // A close that comes while another screen is on top is ignored, so it can't start the rest.
  if (g_top_screen != this) return;
  NoticeBox::close();
  go_to_sleep(REST_CAMP);
}

int32_t blow_whistle() {
  // Blowing again restarts the count at 30 and doesn't add to it.
  g_whistle_ticks = WHISTLE_TICKS;
  return 0;
}

int32_t hurry_faced_objects_now() {
  if (g_world != nullptr) g_world->hurry_faced_objects();
  return 0;
}

// apply_item is local to this file, so this pointer is the way other code reaches it.
void install_item_use() { g_item_user = apply_item; }
