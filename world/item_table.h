#pragma once
// The item table: 83 fixed records, indexed by item id, with the flags,
// names and descriptions of everything the hero can carry. Id 0 is the
// empty slot. The lookups below take any id: one the table has no row for
// (a damaged saved game can hold anything in its item words) answers as the
// empty slot.

#include <cstdint>

struct ItemRecord {
  uint32_t keep;      // cannot be dropped from the item menus
  uint32_t tool;      // goes into the toolbag, can be held, used with ENTER
  uint32_t reserved;  // 0 in every record
  uint32_t healing;   // restores health (herbs, potions, tent, minodoku)
  const char* name;
  const char* description;
};

inline constexpr int ITEM_COUNT = 83;
extern const ItemRecord ITEM_TABLE[ITEM_COUNT];

// The item ids, by their names in the table. Where rows share a name the
// constant tells them apart by what they do or where they lie.
inline constexpr int32_t ITEM_NONE = 0;
inline constexpr int32_t ITEM_HERB = 1;
inline constexpr int32_t ITEM_ODAICON_BLESSING = 2;
inline constexpr int32_t ITEM_ODAICON_CIRCLE = 3;
inline constexpr int32_t ITEM_SHARK_REPELLANT = 4;
inline constexpr int32_t ITEM_SLIME_SHAKER = 5;
inline constexpr int32_t ITEM_ESCAPE_TWINE = 6;
inline constexpr int32_t ITEM_AMULET = 7;
inline constexpr int32_t ITEM_PRINCESS_RING = 8;
inline constexpr int32_t ITEM_PRINCESS = 9;
inline constexpr int32_t ITEM_ARTIFACTS = 10;
inline constexpr int32_t ITEM_KITCHEN_OIL = 11;
inline constexpr int32_t ITEM_SALT = 12;
inline constexpr int32_t ITEM_SEEDS = 13;
inline constexpr int32_t ITEM_CHICKEN = 14;
inline constexpr int32_t ITEM_SPICES = 15;
inline constexpr int32_t ITEM_PIG = 16;
inline constexpr int32_t ITEM_FISHING_ROD = 17;
inline constexpr int32_t ITEM_WHISTLE = 18;
inline constexpr int32_t ITEM_APPARATUS = 19;
inline constexpr int32_t ITEM_COMPASS = 20;
inline constexpr int32_t ITEM_CHRONOLABE = 21;
inline constexpr int32_t ITEM_TOOLBAG = 22;
inline constexpr int32_t ITEM_SHOVEL = 23;
inline constexpr int32_t ITEM_WOODAXE = 24;
inline constexpr int32_t ITEM_PICK = 25;
inline constexpr int32_t ITEM_TWOLEAF = 26;
inline constexpr int32_t ITEM_TREFOIL = 27;
inline constexpr int32_t ITEM_QUATREFOIL = 28;
inline constexpr int32_t ITEM_CINQUEFOIL = 29;
inline constexpr int32_t ITEM_CHANKONABE = 30;
inline constexpr int32_t ITEM_SLEEPING_BAG = 31;
inline constexpr int32_t ITEM_GREEN_STICK = 32;
inline constexpr int32_t ITEM_CRACKED_STICK = 33;
inline constexpr int32_t ITEM_WILLOW_SWITCH = 34;
inline constexpr int32_t ITEM_PINE_STAFF = 35;
inline constexpr int32_t ITEM_HISSING_STICK = 36;
inline constexpr int32_t ITEM_BLACK_STAFF = 37;
inline constexpr int32_t ITEM_LUMPY_STONE = 38;
inline constexpr int32_t ITEM_BROWN_STONE = 39;
inline constexpr int32_t ITEM_SQUISHY_STONE = 40;
inline constexpr int32_t ITEM_GREY_STONE = 41;
inline constexpr int32_t ITEM_STRIPED_STONE = 42;
inline constexpr int32_t ITEM_BLACK_STONE = 43;
inline constexpr int32_t ITEM_GREYISH_ROCK = 44;
inline constexpr int32_t ITEM_CRYSTAL_ROCK = 45;
inline constexpr int32_t ITEM_SALTY_ROCK = 46;
inline constexpr int32_t ITEM_ANGRY_ROCK = 47;
inline constexpr int32_t ITEM_SHINY_ROCK = 48;
inline constexpr int32_t ITEM_BLACKISH_ROCK = 49;
inline constexpr int32_t ITEM_ROCKFISH = 50;
inline constexpr int32_t ITEM_TIN_INGOT = 51;
inline constexpr int32_t ITEM_STOREHOUSE_KEY = 52;
inline constexpr int32_t ITEM_BOOK = 53;  // the navigation book
inline constexpr int32_t ITEM_QUIT = 54;  // "ENTER to quit"
inline constexpr int32_t ITEM_POTION = 55;
inline constexpr int32_t ITEM_RUNNING_SHOE = 56;
inline constexpr int32_t ITEM_CANDLE = 57;
inline constexpr int32_t ITEM_SEASHELL = 58;
inline constexpr int32_t ITEM_SEA_LANTERN = 59;
inline constexpr int32_t ITEM_TWISTED_KEY = 60;
inline constexpr int32_t ITEM_COMPLICATION = 61;
inline constexpr int32_t ITEM_HREB = 62;
inline constexpr int32_t ITEM_BISCUIT = 63;
inline constexpr int32_t ITEM_EX_FOOD = 64;
inline constexpr int32_t ITEM_RAT = 65;
inline constexpr int32_t ITEM_RAT_2 = 66;
// Six potions that look alike.
inline constexpr int32_t ITEM_POTION_BOOST = 67;     // health to max + 100
inline constexpr int32_t ITEM_POTION_SLEEP = 68;     // the hero falls asleep
inline constexpr int32_t ITEM_POTION_STRENGTH = 69;  // max health + 1
inline constexpr int32_t ITEM_POTION_WEAKNESS = 70;  // max health - 1
inline constexpr int32_t ITEM_POTION_POISON = 71;    // health to 1
inline constexpr int32_t ITEM_POTION_WATER = 72;
inline constexpr int32_t ITEM_BLANKET = 73;
inline constexpr int32_t ITEM_TENT = 74;
inline constexpr int32_t ITEM_SICKLE = 75;
inline constexpr int32_t ITEM_MINODOKU = 76;
inline constexpr int32_t ITEM_HEADDRESS = 77;
// The three keys of the Kabu ruins' doors.
inline constexpr int32_t ITEM_RUINS_KEY_WEST = 78;
inline constexpr int32_t ITEM_RUINS_KEY_EAST = 79;
inline constexpr int32_t ITEM_RUINS_KEY_NORTH = 80;
inline constexpr int32_t ITEM_EGG = 81;
// Shares the book's name and description, but is a tool: holding it
// changes the battles.
inline constexpr int32_t ITEM_BLANK_BOOK = 82;
static_assert(ITEM_BLANK_BOOK == ITEM_COUNT - 1);

// The record of an id; the empty slot's for an id outside 0..82.
const ItemRecord& item_record(int32_t id);
inline const char* item_name(int32_t id) { return item_record(id).name; }
inline const char* item_description(int32_t id) { return item_record(id).description; }
inline bool item_is_tool(int32_t id) { return item_record(id).tool != 0; }
inline bool item_is_kept(int32_t id) { return item_record(id).keep != 0; }
inline bool item_is_healing(int32_t id) { return item_record(id).healing != 0; }

// The description box: a description word-wrapped into at most three
// lines of at most 29 bytes. The text goes in chunks, the first word and
// then each space with the word after it; a chunk that would make the line
// longer than 29 bytes starts the next line without its space. A word
// longer than a whole line is cut at 29 bytes (never inside a two-byte
// character). What does not fit in three lines is dropped.
inline constexpr int DESCRIPTION_LINES = 3;
inline constexpr int DESCRIPTION_COLUMNS = 29;
using DescriptionLines = char[DESCRIPTION_LINES][DESCRIPTION_COLUMNS + 1];
// The lines used (0..3); unused lines are left empty. A second form tells
// whether all of the text found room.
int32_t wrap_description(const char* text, DescriptionLines& lines);
int32_t wrap_description(const char* text, DescriptionLines& lines, bool& complete);
