#pragma once
// The player state: the whole saved state of one game, a single array of
// 1,024 words indexed by the fixed word numbers below. Saving writes the
// array whole and loading reads it back; nothing else is kept per game.
// Beside it live the few values of the running game that are never saved,
// and the small rules several parts of the game share (gold, the day, the
// story stage, spells, the suggestion odds, the chronolabe key, the ship,
// the hero's sprite set, rock-paper-scissors).
//
// Words that no constant names (7, 16, 68, 72, 73, 75, 109..122) are
// reserved: 0 after a reset, saved and loaded with the rest, read by
// nothing.

#include <cstdint>

#include "platform/pose.h"

class FlagListener;

inline constexpr int PLAYER_STATE_WORDS = 1024;
using PlayerState = uint32_t[PLAYER_STATE_WORDS];
extern PlayerState g_player_state;

// --- The hero ---------------------------------------------------------------
inline constexpr int PS_HP = 0;  // may stand above the maximum until the next wake-up
inline constexpr int PS_MAX_HP = 1;
inline constexpr int PS_GOLD = 2;
inline constexpr int PS_EXPERIENCE = 3;
inline constexpr int PS_GOLD_CAP = 4;
// The tile at which the current map was entered.
inline constexpr int PS_ENTRY_X = 5;
inline constexpr int PS_ENTRY_Y = 6;
inline constexpr int PS_MEALS_TODAY = 8;
// Logic ticks of encounter protection left.
inline constexpr int PS_PROTECTION = 9;

// --- Sleeping ---------------------------------------------------------------
// Game clock in seconds at the last rest, and its rest type 1..9 (0 never slept).
inline constexpr int PS_CHECKIN_TIME = 10;
inline constexpr int PS_REST_TYPE = 11;
// Where the hero wakes.
inline constexpr int PS_SLEEP_MAP = 12;
inline constexpr int PS_SLEEP_X = 13;
inline constexpr int PS_SLEEP_Y = 14;

// --- Story ------------------------------------------------------------------
// The brother's errand stage 0..7 (7: no errand left).
inline constexpr int PS_ERRAND_STAGE = 15;
inline constexpr int ERRAND_STAGE_LAST = 7;
// The captives are rescued; while set, maps 10..13 are the dark caves.
inline constexpr int PS_DARK_CAVES = 17;
inline constexpr int PS_RESCUE_DONE = PS_DARK_CAVES;

// --- The ship ---------------------------------------------------------------
inline constexpr int PS_SHIP_OWNED = 18;
inline constexpr int PS_SHIP_MAP = 19;
inline constexpr int PS_SHIP_X = 20;
inline constexpr int PS_SHIP_Y = 21;
inline constexpr int PS_SHIP_FACING = 22;

// --- Items (slot rules in world/inventory.h) ------------------------------
// Item id of the tool in hand, 0 none.
inline constexpr int PS_HELD_TOOL = 23;
inline constexpr int PS_CARRIED = 24;  // words 24..39
inline constexpr int CARRIED_SLOTS = 16;
inline constexpr int PS_TOOLBAG = 44;  // words 44..59
inline constexpr int TOOLBAG_SLOTS = 16;

// 0 farm hoe, 1 battle axe, 2 ceremonial glaive, 3 black mattock.
inline constexpr int PS_WEAPON = 40;
inline constexpr uint32_t WEAPON_FARM_HOE = 0;
inline constexpr uint32_t WEAPON_BATTLE_AXE = 1;
inline constexpr uint32_t WEAPON_CEREMONIAL_GLAIVE = 2;
inline constexpr uint32_t WEAPON_BLACK_MATTOCK = 3;
inline constexpr int WEAPON_COUNT = 4;
// Two pools that collect the gold lose_gold takes; hoards in the world pay
// them out.
inline constexpr int PS_LOST_GOLD = 41;
inline constexpr int PS_LOST_GOLD_OVERFLOW = 42;
// 0 farm clothes, 1 royal pants, 2 rune armor.
inline constexpr int PS_OUTFIT = 43;
inline constexpr uint32_t OUTFIT_FARM_CLOTHES = 0;
inline constexpr uint32_t OUTFIT_ROYAL_PANTS = 1;
inline constexpr uint32_t OUTFIT_RUNE_ARMOR = 2;
inline constexpr int OUTFIT_COUNT = 3;

// --- Townsfolk flags --------------------------------------------------------
// The tinker's errand, each 0 or 1, in the order the errand goes.
inline constexpr int PS_TINKER_INGOT_GIVEN = 60;  // the tin ingot handed over
inline constexpr int PS_TINKER_TOLL_PAID = 61;    // the 77 gold paid
inline constexpr int PS_SMITH_SILVER_ORE = 62;    // materials delivered to the smith
inline constexpr int PS_SMITH_COPPER_ORE = 63;
inline constexpr int PS_SMITH_WOOD = 64;
inline constexpr int PS_SMITH_COAL = 65;
inline constexpr int PS_SMITH_FORGING = 66;  // the smith has everything and makes the glaive
inline constexpr int PS_GLAIVE_GIVEN = 67;
inline constexpr int PS_TINKER_FIRST = PS_TINKER_INGOT_GIVEN;
inline constexpr int PS_TINKER_COUNT = 8;
// The map-maker has asked about the hero's travels.
inline constexpr int PS_MAP_MAKER_MET = 70;

// --- Story stage flags ------------------------------------------------------
// Stage 4: the navigation book is in use (the brother finds the hero
// reading); from then on a lost book is not given back.
inline constexpr int PS_BOOK_READ = 69;
// Stage 5.
inline constexpr int PS_STAGE5_FLAG = 74;
// Stage 6: the sickle handed to the high priest; the same word is
// chronolabe key 1.
inline constexpr int PS_SICKLE_GIVEN = 77;
// Stage 7: the headdress handed to the keeper (opens the crossing of area 78).
inline constexpr int PS_HEADDRESS_GIVEN = 99;
// Stage 8: the egg delivered (set by the final rest).
inline constexpr int PS_EGG_DELIVERED = 100;
inline constexpr int PS_STAGE_FLAGS[] = {PS_BOOK_READ, PS_STAGE5_FLAG, PS_SICKLE_GIVEN, PS_HEADDRESS_GIVEN,
                                         PS_EGG_DELIVERED};
static_assert(sizeof PS_STAGE_FLAGS / sizeof PS_STAGE_FLAGS[0] == 5);

inline constexpr int PS_STEWPOT_USED = 71;

// --- Chronolabe -------------------------------------------------------------
// The code entered on the current map; every warp clears it.
inline constexpr int PS_CHRONOLABE_CODE = 76;
// Sixteen key flags: key k (1..16) is word 76 + k. Only key 1 exists.
inline constexpr int PS_KEYS = 77;
inline constexpr int KEY_COUNT = 16;
inline constexpr int key_word(int k) { return PS_CHRONOLABE_CODE + k; }

// --- Statues ----------------------------------------------------------------
// The six statues of the statue hall: statue n (0..5) is word 93 + n,
// 0 intact, 1 cracked (a won battle), 2 broken.
inline constexpr int PS_STATUES = 93;
inline constexpr int STATUE_COUNT = 6;
inline constexpr int statue_word(int n) { return PS_STATUES + n; }

// --- Answers ----------------------------------------------------------------
// Percent chance that an answer field offers suggestions, 10..70.
inline constexpr int PS_SUGGESTION_ODDS = 101;

// --- Spells -----------------------------------------------------------------
// Spell k (1..7) is learned while word 101 + k is set.
inline constexpr int PS_SPELLS = 102;
inline constexpr int SPELL_COUNT = 7;
inline constexpr int spell_word(int k) { return PS_SUGGESTION_ODDS + k; }

// --- Cleared words ----------------------------------------------------------
// Words 123..511 are set to 0 after every load; nothing uses them.
inline constexpr int PS_CLEARED_FIRST = 123;
inline constexpr int PS_CLEARED_END = 512;

// --- Placed objects and doors -----------------------------------------------
// One state word per placed treasure, machine or event: object-state word k
// is word 512 + k; 1 at the start of a game, 0 once the object is emptied.
inline constexpr int PS_OBJECT_STATES = 512;
inline constexpr int OBJECT_STATE_COUNT = 256;
inline constexpr int object_state_word(int k) { return PS_OBJECT_STATES + k; }
// One word per locked door, 0 locked, 1 open.
inline constexpr int PS_DOOR_STATES = 768;
inline constexpr int DOOR_STATE_COUNT = 256;
inline constexpr int door_word(int i) { return PS_DOOR_STATES + i; }
// The five doors, one per key item (52, 60, 78, 79, 80 in this order).
inline constexpr int PS_DOOR_STOREHOUSE = 768;    // nameless village, key item 52
inline constexpr int PS_DOOR_MACHINE_SHAFT = 769;  // machine island area 57, key item 60
inline constexpr int PS_DOOR_RUINS_WEST = 770;     // Kabu ruins 7,27, key item 78
inline constexpr int PS_DOOR_RUINS_EAST = 771;     // Kabu ruins 29,27, key item 79
inline constexpr int PS_DOOR_RUINS_NORTH = 772;    // Kabu ruins 26,15, key item 80

// The state words as the placed objects reach them.
inline uint32_t* const g_object_states = g_player_state + PS_OBJECT_STATES;
inline uint32_t* const g_door_states = g_player_state + PS_DOOR_STATES;
// The state word of the placed object whose follow-up is running (a chest
// whose scene may fill it again); null while none runs.
extern uint32_t* g_current_object_state;

// Object-state indexes k of the placed objects, by area. Each k belongs to
// exactly one object; a run of like chests is named by its first index and
// its length.
// Home island (Jagaimo).
inline constexpr int OS_GRUMPY_HOUSE_GOLD = 0;  // area 5
inline constexpr int OS_FAMILY_HOUSE_GOLD = 1;  // area 4
inline constexpr int OS_AMULET_CHEST = 2;       // area 3
inline constexpr int OS_CASTLE_TREASURY_FIRST = 3;  // area 14, eight chests 3..10
inline constexpr int OS_CASTLE_TREASURY_COUNT = 8;
inline constexpr int OS_WOODS1_GOLD_50 = 11;  // area 10
inline constexpr int OS_WOODS1_SLIME_SHAKER = 12;
inline constexpr int OS_WOODS1_GOLD_10 = 13;
inline constexpr int OS_WOODS1_EMPTY = 14;
inline constexpr int OS_WOODS1_HERB = 15;  // waits until the hero has room
inline constexpr int OS_WOODS2_HERB = 16;  // area 11
inline constexpr int OS_WOODS2_PRINCESS_RING = 17;
inline constexpr int OS_WOODS2_GOLD_1 = 18;
inline constexpr int OS_WOODS2_GOLD_200 = 19;
inline constexpr int OS_WOODS3_ESCAPE_TWINE = 20;  // area 12
inline constexpr int OS_WOODS3_HERB_A = 21;
inline constexpr int OS_WOODS3_HERB_B = 22;
inline constexpr int OS_WOODS3_ODAICON_CIRCLE = 23;
inline constexpr int OS_WOODS3_COINS_FIRST = 24;  // nine chests 24..32
inline constexpr int OS_WOODS3_COINS_COUNT = 9;
inline constexpr int OS_WOODS3_BATTLE = 33;
inline constexpr int OS_WOODS4_HERB_A = 34;  // area 13
inline constexpr int OS_WOODS4_HERB_B = 35;
// The slime cave.
inline constexpr int OS_CAVE1_GOLD_200 = 36;  // area 18
inline constexpr int OS_CAVE1_GOLD_100 = 37;
inline constexpr int OS_CAVE1_GOLD_400 = 38;
inline constexpr int OS_CAVE1_GOLD_300 = 39;
inline constexpr int OS_CAVE1_GOLD_50 = 40;
inline constexpr int OS_CAVE2_HERB = 41;  // area 19
inline constexpr int OS_CAVE2_GOLD_2000 = 42;
inline constexpr int OS_CAVE2_BATTLE = 43;
inline constexpr int OS_CAVE3_HERB = 44;  // area 20
inline constexpr int OS_CAVE3_ODAICON_CIRCLE = 45;
inline constexpr int OS_CAVE3_GOLD_1800 = 46;
inline constexpr int OS_CAVE3_GOLD_1500 = 47;
inline constexpr int OS_CAVE3_GOLD_1750 = 48;
inline constexpr int OS_CAVE3_BATTLE = 49;
inline constexpr int OS_CAVE3_ARTIFACTS = 50;
inline constexpr int OS_CELLS_GAS = 51;  // area 21
inline constexpr int OS_CASTLE_TOWN_FIRST = 52;  // area 14, eight chests 52..59
inline constexpr int OS_CASTLE_TOWN_COUNT = 8;
// The nameless island.
inline constexpr int OS_TINKER_SHOVEL = 60;      // area 36
inline constexpr int OS_COUPLE_HOUSE_WOODAXE = 61;  // area 28
inline constexpr int OS_MINING_HUT_EMPTY = 62;   // area 27
inline constexpr int OS_MINING_SHED_EMPTY_A = 63;  // area 25
inline constexpr int OS_MINING_SHED_EMPTY_B = 64;
inline constexpr int OS_MINING_SHED_PICK = 65;
inline constexpr int OS_MINING_STORE_EMPTY_A = 66;  // area 26
inline constexpr int OS_MINING_STORE_EMPTY_B = 67;
inline constexpr int OS_MINING_STORE_GOLD = 68;
inline constexpr int OS_MINE1_CHANKONABE = 69;  // area 30
inline constexpr int OS_MINE1_CINQUEFOIL = 70;
inline constexpr int OS_MINE1_TREFOIL = 71;
inline constexpr int OS_MINE1_TWOLEAF_A = 72;
inline constexpr int OS_MINE1_ODAICON_CIRCLE = 73;
inline constexpr int OS_MINE1_TWOLEAF_B = 74;
inline constexpr int OS_MINE2_GOLD_11 = 75;  // area 31
inline constexpr int OS_MINE2_GOLD_121 = 76;
inline constexpr int OS_MINE2_GOLD_1331 = 77;
inline constexpr int OS_MINE2_TREFOIL_A = 78;
inline constexpr int OS_MINE2_TREFOIL_B = 79;
inline constexpr int OS_MINE2_CINQUEFOIL = 80;
inline constexpr int OS_MINE2_ODAICON_CIRCLE = 81;
inline constexpr int OS_MINE2_ODAICON_BLESSING = 82;
inline constexpr int OS_MINE2_SLEEPING_BAG = 83;
// The navigation book's vault (area 32); also read when a lost book is given back.
inline constexpr int OS_NAVIGATION_BOOK = 84;
// The machine island.
inline constexpr int OS_MACHINE_TWISTED_KEY = 85;  // area 55
inline constexpr int OS_MACHINE_COMPLICATION = 86;  // area 76
inline constexpr int OS_MACHINE_ROOM72_HERB = 87;
inline constexpr int OS_MACHINE_ROOM63_GOLD = 88;
inline constexpr int OS_MACHINE_ROOM63_EMPTY = 89;
inline constexpr int OS_MACHINE_ROOM64_FIRST = 90;  // eight potions 90..97
inline constexpr int OS_MACHINE_ROOM64_COUNT = 8;
inline constexpr int OS_MACHINE_ROOM65_FIRST = 98;  // eleven chests 98..108
inline constexpr int OS_MACHINE_ROOM65_COUNT = 11;
inline constexpr int OS_MACHINE_ROOM68_GOLD = 109;
inline constexpr int OS_MACHINE_ROOM68_HERB = 110;
inline constexpr int OS_MACHINE_ROOM68_HREB = 111;
inline constexpr int OS_MACHINE_ROOM70_GOLD = 112;
inline constexpr int OS_MACHINE_ROOM71_SEA_LANTERN = 113;
inline constexpr int OS_MACHINE_ROOM71_HERB = 114;
inline constexpr int OS_MACHINE_ROOM71_TENT = 115;
// Ninjinia wilds (area 152).
inline constexpr int OS_WILDS_HERB_A = 116;
inline constexpr int OS_WILDS_GOLD_100 = 117;
inline constexpr int OS_WILDS_HERB_B = 118;
inline constexpr int OS_WILDS_GOLD_200 = 119;
inline constexpr int OS_WILDS_SICKLE = 120;
// Statue vault (area 154).
inline constexpr int OS_STATUE_VAULT_HEADDRESS = 121;
// The Kabu ruins and towers.
inline constexpr int OS_RUINS_KEY = 122;        // area 106, item 78
inline constexpr int OS_TOWER1_KEY = 123;       // area 138, item 79
inline constexpr int OS_TOWER2_KEY = 124;       // area 142, item 80
inline constexpr int OS_RUINS_VAULT_HERB = 125;  // area 108
inline constexpr int OS_RUINS_VAULT_GOLD = 126;
inline constexpr int OS_RUINS_VAULT_BATTLE = 127;
inline constexpr int OS_RUINS_VAULT_ODAICON_CIRCLE = 128;
inline constexpr int OS_RUINS_CELLAR_FIRST = 129;  // area 134, four chests 129..132
inline constexpr int OS_RUINS_CELLAR_COUNT = 4;
inline constexpr int OS_UNDERGROUND_ODAICON_BLESSING = 133;  // area 135
inline constexpr int OS_UNDERGROUND_HERB = 134;
// Castle cellar (area 155).
inline constexpr int OS_CASTLE_CELLAR_BOOK = 135;
// The indexes above run 0..OS_USED_COUNT - 1.
inline constexpr int OS_USED_COUNT = 136;

// --- Start values -----------------------------------------------------------
inline constexpr uint32_t GOLD_CAP = 99999;
inline constexpr uint32_t LOST_GOLD_POOL_CAP = 99999;
inline constexpr uint32_t START_HP = 50;
inline constexpr uint32_t START_MAX_HP = 100;
inline constexpr uint32_t START_LOST_GOLD = 99999;
inline constexpr uint32_t START_LOST_GOLD_OVERFLOW = 200;
inline constexpr uint32_t START_SUGGESTION_ODDS = 30;
inline constexpr uint32_t STORYLESS_SUPPLIES_HP = 250;
inline constexpr int STORYLESS_POTIONS = 15;

// --- Values beside the array, never saved -----------------------------------
// (The saved-game slot and the new-game flag are the player files'; see
// game/player_files.h.)
// Escapes since the last warp or wake-up, less one per battle won while above 0.
extern int32_t g_escape_count;
// A battle is to start at the next world update.
extern int32_t g_battle_pending;
// 0, or 1 + the number of the rule encounter the next pending battle uses.
extern int32_t g_forced_encounter;
// The item that takes the place of a used-up carried item (0 empties the slot).
extern int32_t g_item_left_by_use;
// An item, and its line, for the next won battle to hand out (0 none).
inline constexpr int BATTLE_LINE_SIZE = 64;
extern int32_t g_found_item;
extern char g_found_text[BATTLE_LINE_SIZE];
// What the next won battle runs, and the line it shows with it (null none).
extern FlagListener* g_battle_followup;
extern char g_battle_followup_text[BATTLE_LINE_SIZE];
// World updates left in which the objects run fast.
extern int32_t g_whistle_ticks;
// The gold the hero carried when he last fell in battle: the defeat takes
// it before he wakes at home, and the waking window still has to tell him
// it is gone (it forgets it then).
extern uint32_t g_gold_lost_at_defeat;

// --- State set-up -----------------------------------------------------------
// Every word 0, then the start values: hit points 50 of 100, the gold cap,
// the two lost-gold pools, the suggestion odds 30 and every object-state
// word 1.
void reset_player_state();
// The start state of a storyless game type's new game: no slot, the reset,
// "ENTER to quit" in hand.
void new_player_state();
// The start state of every storyless game played: as new_player_state with
// 250 hit points, the toolbag, the quit tool, the slime shaker and fifteen
// potions. The toolbag comes first, so the two tools go into it.
void new_player_state_with_supplies();
// What every load does to the words it read: words 123..511 become 0 and the
// suggestion odds are clamped.
void normalize_loaded_player_state();

// --- Gold -------------------------------------------------------------------
// Adds gold up to the cap.
void add_gold(uint32_t n);
// Takes up to n gold from the hero into the lost-gold pools. Exactly 10000
// gold is safe from losses of up to 9999 until the ship is owned.
void lose_gold(uint32_t n);

// --- Days and the story -----------------------------------------------------
// Clears the meals taken and the stewpot.
void start_new_day();
// 0..8, from the latest story turn reached.
int32_t story_stage();
// 0..7: the highest spell learned.
int32_t spell_level();
// "ERROR" for 0 and any number outside 1..7; the names are EUC-JP.
const char* spell_name(int32_t k);
// Item the brother asks for at the current errand stage, 0 when none; and
// its shop price. A stage above 7 reads as 7.
int32_t errand_item();
int32_t errand_item_price();
// Names for the weapon and outfit words; a value outside the table gives
// the first name.
const char* weapon_name(uint32_t weapon);
const char* outfit_name(uint32_t outfit);

// --- Suggestion odds --------------------------------------------------------
uint32_t suggestion_odds();
// 0 becomes 30, 1..9 becomes 10, above 70 becomes 70.
void suggestion_odds_clamp();
// Word + step; a negative result becomes 10, else the result is clamped.
void suggestion_odds_adjust(int32_t step);
void suggestion_odds_up5();
void suggestion_odds_up1();
void suggestion_odds_down5();
void suggestion_odds_down40();
// True when a roll of 1..100 is at most the odds.
bool suggestion_roll();

// --- The chronolabe key ------------------------------------------------------
uint32_t has_key(int32_t k);
void give_key(int32_t k);
const char* key_item_name(int32_t k);
// The facing in which a key works on a map, 0 where it does not.
int32_t key_facing(int32_t k, int32_t map);
// The map a key leads to from this map and facing, -1 where it leads nowhere.
int32_t key_destination(int32_t k, int32_t map, int32_t facing);

// --- The ship ----------------------------------------------------------------
// The ship is the hero's, moored off the home island.
void give_ship();
bool ship_on_map(int32_t map);

// --- The course --------------------------------------------------------------
// The current course plan's hero level, 0 while no course is running.
int32_t hero_level();
// The course plan's status lines (at most eight of 64 bytes) into lines;
// their count, 0 while no course is running.
inline constexpr int COURSE_STATUS_LINES = 8;
inline constexpr int COURSE_STATUS_LINE_SIZE = 64;
int32_t course_status_lines(char (&lines)[COURSE_STATUS_LINES][COURSE_STATUS_LINE_SIZE]);
// The running game-type rule's state of encounter zone n (0 while the zone
// is closed, else its mastery 0..3); 0 while the game has no rule.
int32_t game_rule_setting(int32_t n);

// --- Small shared rules ------------------------------------------------------
// True when the weapon allows the item: items 2, 5 and 52 wait for the
// better weapons (1, 2 and 3); every other id passes.
bool item_gated_by_weapon(int32_t id);
// An id the item table has a row for, 1..82.
bool is_item_id(int32_t id);

// The hero's seven sprite sets, chosen by outfit and weapon.
enum HeroSpriteSet : int32_t {
  HERO_SPRITES_A,  // rune armor, black mattock
  HERO_SPRITES_B,  // rune armor, any other weapon
  HERO_SPRITES_C,  // royal pants, battle axe
  HERO_SPRITES_D,  // royal pants or farm clothes, ceremonial glaive
  HERO_SPRITES_E,  // royal pants, any other weapon
  HERO_SPRITES_F,  // farm clothes, battle axe
  HERO_SPRITES_G,  // farm clothes, any other weapon
  HERO_SPRITE_SET_COUNT
};
// The set for the current outfit and weapon. An outfit word outside 0..2
// counts as farm clothes.
HeroSpriteSet hero_sprite_table();

// Rock-paper-scissors signs 1, 2, 3; 1 beats 2, 2 beats 3, 3 beats 1, and
// 0 (no sign) loses to any sign.
inline constexpr int32_t RPS_DRAW = 0;
inline constexpr int32_t RPS_FIRST_WINS = 1;
inline constexpr int32_t RPS_SECOND_WINS = 2;
int32_t rps_throw();
int32_t rps_winner(int32_t a, int32_t b);

// pose_for_facing (platform/pose.h) gives the sprite pose for a facing.

// The quotient rounded toward minus infinity and the remainder with the
// sign of the divisor; a divisor of 0 gives 0 for both.
int32_t floor_div(int32_t a, int32_t b);
int32_t floor_mod(int32_t a, int32_t b);
