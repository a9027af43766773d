#pragma once
// The still objects the areas place besides their townsfolk: chests, signs,
// locked doors, props and gold stashes, each one allocation holding its
// action and notice. An area's spawn builds one with a single call:
//
//   spawn.place<GoldChest>(x, y, OS_CAVE1_GOLD_200, 200);
//   spawn.place<ItemChest>(x, y, OWN_STATE, ITEM_TIN_INGOT);
//   spawn.place<LockedDoor>(x, y, ITEM_STOREHOUSE_KEY);
//   spawn.place<MessageSpot>(x, y, DOOR_ENTRY, "Locked!");
//
// A chest's state is object-state word k of the player state (0..255,
// the OS_* names of world/player_state.h), 1 while full and 0 once emptied,
// so it stays emptied for good; or OWN_STATE, a word of the chest itself
// that is full again on every visit. The flicker props, statues and the
// crossing are the world's kinds (world/placed_object.h), built the same
// way: FlickerProp(x, y[, action]), Statue(x, y, n), StoryCrossing(x, y),
// and the spell shrines of world/spell_shrine.h:
//
//   spawn.place<SpellShrine>(x, y, sprite_table(SHRINE_ENTRY), s, &g_player_state[spell_word(s)]);

#include <cstdint>

#include "battle/egg_nest_action.h"
#include "npcs/treasure_actions.h"
#include "world/action.h"
#include "world/placed_object.h"

// The chest keeps a word of its own, full on every visit.
inline constexpr int32_t OWN_STATE = -1;

// The base of the chests that hold something: the chest picture, its state
// word, and SPACE runs the action its kind sets.
class TreasureChest : public ChestObject {
 public:
  // k: an object-state index or OWN_STATE (an index outside 0..255 counts
  // as OWN_STATE).
  TreasureChest(int32_t x, int32_t y, int32_t k);

  uint32_t own_state = 1;
};

// Gold: the amount, taken up to the gold cap (npcs/treasure_actions.h).
class GoldChest : public TreasureChest {
 public:
  GoldChest(int32_t x, int32_t y, int32_t k, uint32_t gold);

  GoldFind find;
};

// One item, taken when there is room.
class ItemChest : public TreasureChest {
 public:
  ItemChest(int32_t x, int32_t y, int32_t k, int32_t item);

  ItemFind find;
};

// Poisonous gas.
class GasChest : public TreasureChest {
 public:
  GasChest(int32_t x, int32_t y, int32_t k);

  GasTrap trap;
};

// A chest that leads on to a follow-up: a scene of the area's (a member of
// a derived class of the area's own, given here or set later with
// find.follow_up) or a battle (BattleChest).
class LinkedChest : public TreasureChest {
 public:
  LinkedChest(int32_t x, int32_t y, int32_t k, Action* follow_up);

  LinkedFind find;
};

// A chest guarded by a battle of the area: opened, it is empty for good,
// whether the battle is won, lost or fled.
class BattleChest : public LinkedChest {
 public:
  BattleChest(int32_t x, int32_t y, int32_t k);

  BattleStepAction battle;
};

// An egg chest of the ruins: full on every visit; opened without an egg in
// the bag it starts a battle, whose win may bring an egg (the odds follow
// the egg zone's mastery); with an egg it says "Empty!".
class EggChest : public TreasureChest {
 public:
  EggChest(int32_t x, int32_t y);

  NoticeBox empty_notice;
  EggNestAction hunt;
  LinkedFind find;
};

// A sign or a talking object: a closed chest (CHEST_ENTRY) or a shut door
// (DOOR_ENTRY) for ever, whose SPACE shows the fixed text.
class MessageSpot : public ChestObject {
 public:
  MessageSpot(int32_t x, int32_t y, int32_t picture, const char* text);

  ShowMessage message;
};

// A door locked until its key (52, 60, 78, 79 or 80) is used on it; the
// key names the door word. Open, it is drawn open and lets the hero by.
class LockedDoor : public DoorObject {
 public:
  LockedDoor(int32_t x, int32_t y, int32_t key);

  KeyDoor key_door;
};

// A chest that is closed for ever and runs a scene: the area derives from
// it, holds the scene's nodes and talks as members and sets action to the
// scene's root.
class SceneChest : public ChestObject {
 public:
  SceneChest(int32_t x, int32_t y);
};

// A closed chest (CHEST_ENTRY) or a shut door (DOOR_ENTRY) that does
// nothing and blocks its tile.
class PlainProp : public ChestObject {
 public:
  PlainProp(int32_t x, int32_t y, int32_t picture);
};

// A gold stash paying out lost-gold pool 41 or 42 (PS_LOST_GOLD,
// PS_LOST_GOLD_OVERFLOW); drawn open while its pool is empty.
class GoldStash : public PlacedObject {
 public:
  // A pool index other than the two reads as an empty pool.
  GoldStash(int32_t x, int32_t y, int32_t pool_word);

  int32_t frame() const override { return pool_empty() ? 1 : 0; }
  bool pool_empty() const;

  int32_t pool_index;
  StashTake take;
};
