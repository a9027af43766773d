/*
 * Holds the hero's progress in one array of words, together with the rules that read and change
 * it. Story stage, errand, spell level and the hero's pictures are worked out from those words on
 * each call, so they need no updating of their own. New games start from reset_player_state and
 * then add their items, while a loaded state goes through normalize_loaded_player_state. The other
 * globals lie outside the array, and the reset does not touch them.
 */
#include "world/player_state.h"

#include <algorithm>
#include <iterator>

#include "battle/zone_rule.h"
#include "game/player_files.h"
#include "learning/course_plan.h"
#include "platform/random.h"
#include "world/item_table.h"
#include "world/inventory.h"

PlayerState g_player_state = {};
uint32_t* g_current_object_state = nullptr;

int32_t g_escape_count = 0;
int32_t g_battle_pending = 0;
int32_t g_forced_encounter = 0;
int32_t g_item_left_by_use = 0;
int32_t g_found_item = 0;
char g_found_text[BATTLE_LINE_SIZE] = {};
FlagListener* g_battle_followup = nullptr;
char g_battle_followup_text[BATTLE_LINE_SIZE] = {};
int32_t g_whistle_ticks = 0;
uint32_t g_gold_lost_at_defeat = 0;

// The equalities tie each range to the start of the next, so changing a slot count without moving
// what follows stops the build instead of letting words overlap.
static_assert(PS_CARRIED + CARRIED_SLOTS == PS_WEAPON);
static_assert(PS_TOOLBAG + TOOLBAG_SLOTS == PS_TINKER_FIRST);
static_assert(PS_KEYS + KEY_COUNT == PS_STATUES);
static_assert(spell_word(SPELL_COUNT) < PS_CLEARED_FIRST);
static_assert(PS_OBJECT_STATES + OBJECT_STATE_COUNT == PS_DOOR_STATES);
static_assert(PS_DOOR_STATES + DOOR_STATE_COUNT == PLAYER_STATE_WORDS);
static_assert(OS_USED_COUNT <= OBJECT_STATE_COUNT);
static_assert(COURSE_STATUS_LINES == PROGRESS_LINES && COURSE_STATUS_LINE_SIZE == PROGRESS_LINE_SIZE);

namespace {

uint32_t& word(int n) { return g_player_state[n]; }

// Both storyless start states: the reset, then the hand and the health.
void start_storyless(uint32_t hp) {
  g_game_slot = -1;
  reset_player_state();
  // The reset writes its own PS_HP, so the wanted health must be stored after it.
  word(PS_HP) = hp;
}

}  // namespace

void reset_player_state() {
  std::fill(std::begin(g_player_state), std::end(g_player_state), 0u);
  word(PS_HP) = START_HP;
  word(PS_MAX_HP) = START_MAX_HP;
  word(PS_GOLD_CAP) = GOLD_CAP;
  word(PS_LOST_GOLD) = START_LOST_GOLD;
  word(PS_LOST_GOLD_OVERFLOW) = START_LOST_GOLD_OVERFLOW;
  word(PS_SUGGESTION_ODDS) = START_SUGGESTION_ODDS;
  // Object states start at 1 because 0 already has a meaning: a chest whose word is 0 is shown
  // open.
  std::fill_n(g_object_states, OBJECT_STATE_COUNT, 1u);
}

void new_player_state() {
  start_storyless(START_HP);
  add_item(ITEM_QUIT);
  word(PS_HELD_TOOL) = ITEM_QUIT;
  g_new_game = 0;
}

void new_player_state_with_supplies() {
  start_storyless(STORYLESS_SUPPLIES_HP);
  add_item(ITEM_TOOLBAG);
  add_item(ITEM_QUIT);
  add_item(ITEM_SLIME_SHAKER);
  for (int i = 0; i < STORYLESS_POTIONS; ++i) add_item(ITEM_POTION);
  word(PS_HELD_TOOL) = ITEM_QUIT;
  g_new_game = 0;
}

void normalize_loaded_player_state() {
  // The end is exclusive: the word at PS_CLEARED_END keeps its loaded value.
  std::fill(g_player_state + PS_CLEARED_FIRST, g_player_state + PS_CLEARED_END, 0u);
  suggestion_odds_clamp();
}

void add_gold(uint32_t n) {
  // Added in 64 bits so that a large n meets the cap instead of wrapping round. With a cap of
  // 10000, 9990 gold plus 50 is stored as 10000.
  const uint64_t sum = uint64_t{word(PS_GOLD)} + n;
  word(PS_GOLD) = static_cast<uint32_t>(std::min<uint64_t>(sum, word(PS_GOLD_CAP)));
}

// Gold that is taken is not simply dropped: it goes into the lost-gold pool, and what the pool
// cannot hold goes into the overflow word.
void lose_gold(uint32_t n) {
  uint32_t& gold = word(PS_GOLD);
  uint32_t taken;
  if (n <= 9999 && gold == 10000) {
    // Ten thousand is safe from the small losses until the hero owns the
    // ship (which costs all the gold he can carry).
    if (word(PS_SHIP_OWNED) == 0) return;
    // n is at most 9999 here and the hero has 10000, so the subtraction cannot wrap.
    taken = n;
  } else {
    // The pool receives what was really taken: a loss of 500 from 300 gold leaves 0 and adds 300.
    taken = std::min(gold, n);
  }
  gold -= taken;
  const uint64_t pool = uint64_t{word(PS_LOST_GOLD)} + taken;
  if (pool <= LOST_GOLD_POOL_CAP) {
    word(PS_LOST_GOLD) = static_cast<uint32_t>(pool);
    return;
  }
  word(PS_LOST_GOLD) = LOST_GOLD_POOL_CAP;
  // If the pool has room for 30 and 100 comes in, it fills up and 70 go on to the overflow word,
  // which stops at the same cap.
  const uint64_t overflow = uint64_t{word(PS_LOST_GOLD_OVERFLOW)} + (pool - LOST_GOLD_POOL_CAP);
  word(PS_LOST_GOLD_OVERFLOW) = static_cast<uint32_t>(std::min<uint64_t>(overflow, LOST_GOLD_POOL_CAP));
}

void start_new_day() {
  word(PS_MEALS_TODAY) = 0;
  word(PS_STEWPOT_USED) = 0;
}

// Tests the latest event first, so the first hit is the highest stage and earlier flags need not
// be set. A new condition must keep this descending order.
int32_t story_stage() {
  if (word(PS_EGG_DELIVERED) != 0) return 8;
  // Holding the headdress or having given it away both count, so the stage survives the handover.
  if (count_item(ITEM_HEADDRESS) > 0 || word(PS_HEADDRESS_GIVEN) != 0) return 7;
  if (word(PS_SICKLE_GIVEN) != 0) return 6;
  if (word(PS_STAGE5_FLAG) != 0) return 5;
  if (word(PS_BOOK_READ) != 0) return 4;
  if (word(PS_DARK_CAVES) != 0) return 3;
  if (word(PS_SHIP_OWNED) != 0) return 2;
  if (word(PS_WEAPON) != 0) return 1;
  return 0;
}

// The highest spell known, not the number of spells: knowing only 1 and 4 gives 4.
int32_t spell_level() {
  for (int32_t k = SPELL_COUNT; k >= 1; --k) {
    if (word(spell_word(k)) != 0) return k;
  }
  return 0;
}

const char* spell_name(int32_t k) {
  // EUC-JP: ニチ ゲツ カ スイ モク キん ド (the sixth ends in a hiragana letter).
  static constexpr const char* NAMES[] = {
      "ERROR",
      "\xa5\xcb\xa5\xc1",
      "\xa5\xb2\xa5\xc4",
      "\xa5\xab",
      "\xa5\xb9\xa5\xa4",
      "\xa5\xe2\xa5\xaf",
      "\xa5\xad\xa4\xf3",
      "\xa5\xc9",
  };
  static_assert(std::size(NAMES) == SPELL_COUNT + 1);
  return (k >= 1 && k <= SPELL_COUNT) ? NAMES[k] : NAMES[0];
}

namespace {

struct Errand {
  int32_t item;
  int32_t price;
};

// The errand stage is the index: stage 3 asks for the chicken at 500. The closing row without an
// item also answers for every later stage.
static constexpr Errand ERRANDS[] = {
    {ITEM_KITCHEN_OIL, 10}, {ITEM_SALT, 50}, {ITEM_SEEDS, 100},      {ITEM_CHICKEN, 500},
    {ITEM_SPICES, 1000},    {ITEM_PIG, 2000}, {ITEM_FISHING_ROD, 5000}, {ITEM_NONE, 0},
};
static_assert(std::size(ERRANDS) == ERRAND_STAGE_LAST + 1);

// The stage word comes from the saved game; past the last stage there is
// no errand left.
const Errand& current_errand() { return ERRANDS[std::min<uint32_t>(word(PS_ERRAND_STAGE), ERRAND_STAGE_LAST)]; }

}  // namespace

int32_t errand_item() { return current_errand().item; }
int32_t errand_item_price() { return current_errand().price; }

const char* weapon_name(uint32_t weapon) {
  static constexpr const char* NAMES[] = {"farm hoe", "battle axe", "ceremonial glaive", "black mattock"};
  static_assert(std::size(NAMES) == WEAPON_COUNT);
  // An unknown number falls back to the first name instead of reading past the table.
  return NAMES[weapon < WEAPON_COUNT ? weapon : 0];
}

const char* outfit_name(uint32_t outfit) {
  static constexpr const char* NAMES[] = {"farm clothes", "royal pants", "rune armor"};
  static_assert(std::size(NAMES) == OUTFIT_COUNT);
  return NAMES[outfit < OUTFIT_COUNT ? outfit : 0];
}

uint32_t suggestion_odds() { return word(PS_SUGGESTION_ODDS); }

namespace {

// Zero yields the starting odds; other values are held within 10 to 70, so 3 becomes 10 and 85
// becomes 70.
uint32_t clamped_odds(int64_t odds) {
  if (odds == 0) return START_SUGGESTION_ODDS;
  if (odds < 10) return 10;
  if (odds > 70) return 70;
  return static_cast<uint32_t>(odds);
}

}  // namespace

void suggestion_odds_clamp() { word(PS_SUGGESTION_ODDS) = clamped_odds(word(PS_SUGGESTION_ODDS)); }

void suggestion_odds_adjust(int32_t step) {
  // Signed 64-bit arithmetic lets the sum go below zero instead of wrapping: 20 with a step of -40
  // gives -20, stored as 10.
  const int64_t odds = int64_t{word(PS_SUGGESTION_ODDS)} + step;
  word(PS_SUGGESTION_ODDS) = odds < 0 ? 10 : clamped_odds(odds);
}

void suggestion_odds_up5() { suggestion_odds_adjust(5); }
void suggestion_odds_up1() { suggestion_odds_adjust(1); }
void suggestion_odds_down5() { suggestion_odds_adjust(-5); }
void suggestion_odds_down40() { suggestion_odds_adjust(-40); }

bool suggestion_roll() { return random_range(100) <= suggestion_odds(); }

// Only key 1 can be owned. Other numbers answer 0 here and are ignored by give_key.
uint32_t has_key(int32_t k) { return k == 1 ? word(key_word(1)) : 0; }

void give_key(int32_t k) {
  if (k == 1) word(key_word(1)) = 1;
}

const char* key_item_name(int32_t k) { return k == 1 ? "Kami no Mushi" : "Key is Error"; }

// Answers a facing (1 west, 2 south, 4 east), or 0 when the key has no target on this map.
int32_t key_facing(int32_t k, int32_t map) {
  if (k != 1) return 0;
  switch (map) {
    case 0:
    case 23: return 2;
    case 54:
    case 79: return 4;
    case 78: return 1;
    default: return 0;
  }
}

// Asks key_facing for the direction, so the pointing and the way through cannot disagree: on map
// 54 only facing 4 leads on, to map 80. Failure is -1 because 0 is itself a map number.
int32_t key_destination(int32_t k, int32_t map, int32_t facing) {
  if (k == 1 && map == 54 && facing == key_facing(1, 54)) return 80;
  return -1;
}

// Writes the ship's place as well as its ownership, so a second call would move it back to tile
// (4, 5) of map 0.
void give_ship() {
  word(PS_SHIP_OWNED) = 1;
  word(PS_SHIP_MAP) = 0;
  word(PS_SHIP_X) = 4;
  word(PS_SHIP_Y) = 5;
  word(PS_SHIP_FACING) = 4;
}

bool ship_on_map(int32_t map) {
  // The sign is tested before the cast, since -1 would turn into 4294967295 and could match a
  // stored word.
  return word(PS_SHIP_OWNED) != 0 && map >= 0 && word(PS_SHIP_MAP) == static_cast<uint32_t>(map);
}

int32_t hero_level() { return g_course_plan != nullptr ? g_course_plan->hero_level() : 0; }

int32_t course_status_lines(char (&lines)[COURSE_STATUS_LINES][COURSE_STATUS_LINE_SIZE]) {
  if (g_course_plan == nullptr) return 0;
  // The clamp keeps the count within the array, whatever the plan returns.
  return std::clamp(g_course_plan->progress_lines(lines), 0, COURSE_STATUS_LINES);
}

int32_t game_rule_setting(int32_t n) { return g_game_rule != nullptr ? g_game_rule->zone_state(n) : 0; }

// True means the hero's weapon is good enough for the item, and items not listed always pass. The
// comparisons need weapon constants that rise from axe to glaive to mattock.
bool item_gated_by_weapon(int32_t id) {
  const uint32_t weapon = word(PS_WEAPON);
  switch (id) {
    case ITEM_ODAICON_BLESSING: return weapon >= WEAPON_BATTLE_AXE;
    case ITEM_SLIME_SHAKER: return weapon >= WEAPON_CEREMONIAL_GLAIVE;
    case ITEM_STOREHOUSE_KEY: return weapon >= WEAPON_BLACK_MATTOCK;
    default: return true;
  }
}

bool is_item_id(int32_t id) { return id >= 1 && id < ITEM_COUNT; }

// The outfit is looked at first, then the weapon. Any outfit value not listed is treated like the
// plain clothes, and the glaive shows the same set there as with the royal pants.
HeroSpriteSet hero_sprite_table() {
  const uint32_t weapon = word(PS_WEAPON);
  switch (word(PS_OUTFIT)) {
    case OUTFIT_RUNE_ARMOR: return weapon == WEAPON_BLACK_MATTOCK ? HERO_SPRITES_A : HERO_SPRITES_B;
    case OUTFIT_ROYAL_PANTS:
      if (weapon == WEAPON_BATTLE_AXE) return HERO_SPRITES_C;
      if (weapon == WEAPON_CEREMONIAL_GLAIVE) return HERO_SPRITES_D;
      return HERO_SPRITES_E;
    default:
      if (weapon == WEAPON_BATTLE_AXE) return HERO_SPRITES_F;
      if (weapon == WEAPON_CEREMONIAL_GLAIVE) return HERO_SPRITES_D;
      return HERO_SPRITES_G;
  }
}

int32_t rps_throw() { return static_cast<int32_t>(random_range(3)); }

// A throw of 0 loses to every sign and draws with another 0. Among the signs, a % 3 + 1 is the one
// that a beats: 2 beats 3, and 3 beats 1.
int32_t rps_winner(int32_t a, int32_t b) {
  if (a == b) return RPS_DRAW;
  if (a == 0) return RPS_SECOND_WINS;
  if (b == 0) return RPS_FIRST_WINS;
  // Each sign beats the next one round: 1 > 2 > 3 > 1.
  return b == a % 3 + 1 ? RPS_FIRST_WINS : RPS_SECOND_WINS;
}

int32_t floor_div(int32_t a, int32_t b) {
  if (b == 0) return 0;
  // The one quotient that does not fit.
  if (a == INT32_MIN && b == -1) return INT32_MIN;
  int32_t q = a / b;
  // C++ division rounds towards zero, so an inexact quotient of unlike signs is one too high: -7 /
  // 2 gives -3 and becomes -4.
  if (a % b != 0 && ((a < 0) != (b < 0))) --q;
  return q;
}

int32_t floor_mod(int32_t a, int32_t b) {
  // The remainder by -1 is always 0, and answering early avoids the overflow of INT32_MIN % -1.
  if (b == 0 || b == -1) return 0;
  int32_t r = a % b;
  // Gives the result the sign of b, to match floor_div: for -7 and 2 the remainder -1 becomes 1,
  // and -4 * 2 + 1 is -7 again.
  if (r != 0 && ((r < 0) != (b < 0))) r += b;
  return r;
}
