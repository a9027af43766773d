/*
 * Carries out what chests, signs, doors, stashes and beds do when used. Most actions check a state
 * word or the inventory, update it and the player state, then answer through show(). The notices
 * built without a fixed text share g_message_text, so a new message replaces the previous one. An
 * opened door, a chest that runs its follow-up and the bed's question show no notice of their own.
 */
#include "npcs/treasure_actions.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "shell/window_frame.h"
#include "shell/yes_no_box.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

char g_message_text[MESSAGE_TEXT_SIZE] = {};

namespace {

uint32_t& word(int n) { return g_player_state[n]; }

// The gold the hero may still take before the cap; 0 at or above it.
uint32_t room_for_gold() {
  const uint32_t gold = word(PS_GOLD);
  const uint32_t cap = word(PS_GOLD_CAP);
  // Compared first because the words are unsigned: gold above the cap would otherwise wrap to a
  // huge room.
  return gold < cap ? cap - gold : 0;
}

bool is_lower_vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

}  // namespace

// ---- NoticeAction --------------------------------------------------------------

NoticeAction::NoticeAction() : notice(g_message_text) {}

NoticeAction::NoticeAction(const char* fixed_text) : notice(fixed_text) {}

void NoticeAction::show(const char* format, ...) {
  // Formatted whole first, so that the cut to the shared line never ends
  // inside a two-byte character.
  char line[4 * MESSAGE_TEXT_SIZE];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  copy_text(g_message_text, sizeof g_message_text, line);
  show_notice();
}

void NoticeAction::show_notice() {
  notice.run(g_top_screen);
  notice.listener = this;
}

// ---- Chests ----------------------------------------------------------------------

uint32_t GoldFind::gold_left() const {
  if (state == nullptr || *state == 0) return 0;
  if (*state == 1) return amount;
  // A word from a saved game never holds more than the chest's own gold.
  return std::min(*state - 1, amount);
}

void GoldFind::execute(WorldScreen*) {
  const uint32_t left = gold_left();
  if (left == 0) {
    if (state != nullptr) *state = 0;
    show("%s", EMPTY_TEXT);
    return;
  }
  const uint32_t room = room_for_gold();
  if (room == 0) {
    show("There's gold, but you can't carry any more.");
    return;
  }
  // With 100 gold in the chest and room for 30, take is 30 and the word becomes 71; the next
  // opening reads 70 left. A partial take leaves at least 1 gold, so the word is then at least 2
  // and can't be mistaken for the full mark 1.
  const uint32_t take = std::min(left, room);
  word(PS_GOLD) += take;
  // state needs no null check from here on: gold_left() gives 0 for a null pointer, which has
  // already returned.
  if (take == left) {
    *state = 0;
    show("Found %u gold!", take);
    return;
  }
  *state = left - take + 1;
  show("There's %u gold, but you only take %u.", left, take);
}

void ItemFind::execute(WorldScreen*) {
  if (state == nullptr || *state == 0) {
    show("%s", EMPTY_TEXT);
    return;
  }
  const char* name = item_name(item);
  if (has_room_for_item(item)) {
    add_item(item);
    *state = 0;
    show("Found %s!", name);
    return;
  }
  show("%s %s, but no room left!", is_lower_vowel(name[0]) ? "An" : "A", name);
}

void GasTrap::execute(WorldScreen*) {
  if (state == nullptr || *state == 0) {
    show("%s", EMPTY_TEXT);
    return;
  }
  word(PS_HP) = 1;
  *state = 0;
  show("You inhale a cloud of poisonous gas!");
}

LinkedFind::~LinkedFind() {
  // Another chest may have become current since, so only this chest's own word is cleared.
  if (g_current_object_state == state) g_current_object_state = nullptr;
}

void LinkedFind::execute(WorldScreen* context) {
  if (state != nullptr && *state != 0 && follow_up != nullptr) {
    // Emptied first: whatever the follow-up does, the chest stays empty
    // unless the follow-up fills it again through the current state.
    *state = 0;
    g_current_object_state = state;
    follow_up->execute(context);
    return;
  }
  if (state != nullptr) *state = 0;
  show("%s", EMPTY_TEXT);
}

// ---- Signs, doors, stashes, beds ---------------------------------------------------

void ShowMessage::execute(WorldScreen*) { show("%s", text != nullptr ? text : ""); }

uint32_t* door_word_of_key(int32_t key) {
  // Key 78 sits at index 2, so it yields g_door_states[2].
  for (int32_t i = 0; i < DOOR_KEY_COUNT; ++i) {
    if (DOOR_KEYS[i] == key) return &g_door_states[i];
  }
  return nullptr;
}

void KeyDoor::execute(WorldScreen*) {
  // An item that opens no door has a null door, so it is not used up and the notice appears.
  if (door != nullptr && count_item(key) != 0) {
    remove_item(key);
    *door = 1;
    detach();
    return;
  }
  show_notice();
}

void StashTake::execute(WorldScreen*) {
  const uint32_t p = pool != nullptr ? *pool : 0;
  if (p == 0) {
    show("%s", EMPTY_TEXT);
    return;
  }
  // The pool is a plain amount, with no plus-one mark: 50 with room for 20 leaves 30. At the cap
  // take is 0 and the pool keeps everything.
  const uint32_t take = std::min(p, room_for_gold());
  word(PS_GOLD) += take;
  *pool = p - take;
  if (take == p) {
    show("Found %u gold!", p);
  } else {
    show("There's %u gold, but you only take %u.", p, take);
  }
}

void RestQuestion::execute(WorldScreen*) {
  box->run_with_choice(g_top_screen, YesNoBox::YES);
  detach();
}
