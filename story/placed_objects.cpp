/*
 * Builds the still objects: place_at gives each its tile and picture, and where SPACE does
 * something, action is pointed at a member of the same object. A copy's action would therefore
 * still point into the first object. The chest kinds need TreasureChest built first, because it
 * sets the state that their find or trap takes next.
 */
#include "story/placed_objects.h"

#include "world/player_state.h"
#include "world/sprite_table.h"

namespace {

void place_at(PlacedObject& object, int32_t x, int32_t y, int32_t picture) {
  object.set_position(x, y);
  object.sprites = sprite_table(picture);
}

// Null for other indexes, so pool_empty answers true instead of reading an unrelated state word.
uint32_t* pool_word(int32_t index) {
  return index == PS_LOST_GOLD || index == PS_LOST_GOLD_OVERFLOW ? &g_player_state[index] : nullptr;
}

}  // namespace

TreasureChest::TreasureChest(int32_t x, int32_t y, int32_t k) {
  place_at(*this, x, y, CHEST_ENTRY);
  // An index of -1 or 256 falls back to own_state, which keeps the pointer inside the array.
  state = k >= 0 && k < OBJECT_STATE_COUNT ? &g_object_states[k] : &own_state;
}

GoldChest::GoldChest(int32_t x, int32_t y, int32_t k, uint32_t gold) : TreasureChest(x, y, k), find(state, gold) {
  action = &find;
}

ItemChest::ItemChest(int32_t x, int32_t y, int32_t k, int32_t item) : TreasureChest(x, y, k), find(state, item) {
  action = &find;
}

GasChest::GasChest(int32_t x, int32_t y, int32_t k) : TreasureChest(x, y, k), trap(state) { action = &trap; }

LinkedChest::LinkedChest(int32_t x, int32_t y, int32_t k, Action* follow_up)
    : TreasureChest(x, y, k), find(state, follow_up) {
  action = &find;
}

// The base gets no follow-up; battle is built after it and linked here.
BattleChest::BattleChest(int32_t x, int32_t y, int32_t k) : LinkedChest(x, y, k, nullptr) { find.follow_up = &battle; }

EggChest::EggChest(int32_t x, int32_t y)
    : TreasureChest(x, y, OWN_STATE), empty_notice(EMPTY_TEXT), hunt(&empty_notice), find(state, &hunt) {
  action = &find;
}

MessageSpot::MessageSpot(int32_t x, int32_t y, int32_t picture, const char* text) : message(text) {
  place_at(*this, x, y, picture);
  action = &message;
}

// The key decides the state: key_door finds the door word and the door shares it.
LockedDoor::LockedDoor(int32_t x, int32_t y, int32_t key) : key_door(key) {
  place_at(*this, x, y, DOOR_ENTRY);
  state = key_door.door;
  action = &key_door;
}

SceneChest::SceneChest(int32_t x, int32_t y) { place_at(*this, x, y, CHEST_ENTRY); }

PlainProp::PlainProp(int32_t x, int32_t y, int32_t picture) { place_at(*this, x, y, picture); }

GoldStash::GoldStash(int32_t x, int32_t y, int32_t pool) : pool_index(pool), take(pool_word(pool)) {
  place_at(*this, x, y, CHEST_ENTRY);
  action = &take;
}

bool GoldStash::pool_empty() const { return take.pool == nullptr || *take.pool == 0; }
