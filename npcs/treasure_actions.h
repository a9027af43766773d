#pragma once
// What the still objects of the maps do when the hero presses SPACE at them
// or steps onto them: the chests that give gold or an item, poison the hero
// or lead on to a follow-up (a battle, a scene); the signs; the locked
// doors; the gold stashes; the beds' question. Each action is a member of
// its object and is run by it with no owner; a sign's message is also a
// step of the scenes, whose node hears of its end when the notice closes.
//
// The chests and stashes keep what outlasts a visit in the word their
// state pointer names (1 full, 0 emptied; see story/placed_objects.h); a
// null pointer reads as an empty chest, so no action ever writes through
// one.

#include <cstdint>

#include "shell/notice_box.h"
#include "world/action.h"

class YesNoBox;

// The one line every chest, sign and stash notice shows: an action writes
// it just before it opens its notice.
inline constexpr int32_t MESSAGE_TEXT_SIZE = 128;
extern char g_message_text[MESSAGE_TEXT_SIZE];

// The answers of the chests when there is nothing (more) to take.
inline constexpr const char* EMPTY_TEXT = "Empty!";
inline constexpr const char* NEEDS_A_KEY_TEXT = "Needs a key.";

// An action that answers with a notice, held by value. The notice runs over
// the top screen and the action ends when it closes.
class NoticeAction : public Action {
 public:
  // The notice shows g_message_text.
  NoticeAction();
  // The notice shows a fixed text of the caller's.
  explicit NoticeAction(const char* fixed_text);

  // Writes the line into g_message_text (cut to the buffer, never inside a
  // character), then shows the notice.
  void show(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Shows the notice with the text it points at.
  void show_notice();

  NoticeBox notice;
};

// A chest of gold. A full chest gives its gold up to the gold cap: at the
// cap it gives nothing and stays full; when only part fits, the hero takes
// that part and the rest stays in the chest, whose word then holds the
// gold left plus one (1 is a full chest, 0 an empty one). A chest of 0
// gold is empty.
class GoldFind : public NoticeAction {
 public:
  GoldFind(uint32_t* state_word, uint32_t gold) : state(state_word), amount(gold) {}

  void execute(WorldScreen* context) override;

  // The gold the chest holds now.
  uint32_t gold_left() const;

  uint32_t* state;
  uint32_t amount;
};

// A chest holding one item: taken when there is room, else it stays.
class ItemFind : public NoticeAction {
 public:
  ItemFind(uint32_t* state_word, int32_t item_id) : state(state_word), item(item_id) {}

  void execute(WorldScreen* context) override;

  uint32_t* state;
  int32_t item;
};

// A chest of poisonous gas: the first opening leaves the hero 1 hit point.
class GasTrap : public NoticeAction {
 public:
  explicit GasTrap(uint32_t* state_word) : state(state_word) {}

  void execute(WorldScreen* context) override;

  uint32_t* state;
};

// A chest whose content is a follow-up action: a full chest is emptied and
// runs it (with no owner, no notice); g_current_object_state names the
// chest's word meanwhile, so that the follow-up may fill the chest again.
// An empty chest says so.
class LinkedFind : public NoticeAction {
 public:
  LinkedFind(uint32_t* state_word, Action* next) : state(state_word), follow_up(next) {}
  // The chest's word may live inside the chest: it is no longer the
  // current object state once the chest is gone.
  ~LinkedFind() override;

  void execute(WorldScreen* context) override;

  uint32_t* state;
  Action* follow_up;
};

// A sign: shows its fixed text; as a step of a scene it ends when the
// notice closes.
class ShowMessage : public NoticeAction {
 public:
  explicit ShowMessage(const char* message) : text(message) {}

  void execute(WorldScreen* context) override;

  const char* text;
};

// The five keys and their doors: key i opens door word i.
inline constexpr int32_t DOOR_KEY_COUNT = 5;
inline constexpr int32_t DOOR_KEYS[DOOR_KEY_COUNT] = {52, 60, 78, 79, 80};
// The door word a key opens, null for an item that opens no door.
uint32_t* door_word_of_key(int32_t key);

// A locked door: with its key carried the key is used up and the door
// opens without a word; without it, "Needs a key.".
class KeyDoor : public NoticeAction {
 public:
  explicit KeyDoor(int32_t key_item) : NoticeAction(NEEDS_A_KEY_TEXT), key(key_item), door(door_word_of_key(key_item)) {}

  void execute(WorldScreen* context) override;

  int32_t key;
  uint32_t* door;
};

// A gold stash: pays out one of the lost-gold pools up to the gold cap and
// keeps what does not fit.
class StashTake : public NoticeAction {
 public:
  explicit StashTake(uint32_t* pool_word) : pool(pool_word) {}

  void execute(WorldScreen* context) override;

  uint32_t* pool;
};

// A bed's question: opens the bed's Yes/No box over the top screen with
// Yes chosen and leaves it to itself (its Yes lays the hero down); the
// action ends at once, as it waits for nothing.
class RestQuestion : public Action {
 public:
  explicit RestQuestion(YesNoBox& question) : box(&question) {}

  void execute(WorldScreen* context) override;

  YesNoBox* box;
};
