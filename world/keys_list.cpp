/*
 * Lists the keys held in the chronolabe and answers the choice of one with a notice telling which
 * way it points from where the hero faces. Rows are not key numbers: key_at turns one into the
 * other by skipping keys not held, and both the texts and select rely on it.
 */
#include "world/keys_list.h"

#include "world/world_screen.h"

KeysList g_keys_list;

namespace {

// The facing to the left and to the right of each facing (west, south,
// north, east).
int32_t left_of(int32_t facing) {
  switch (facing) {
    case DIRECTION_LEFT: return DIRECTION_DOWN;
    case DIRECTION_DOWN: return DIRECTION_RIGHT;
    case DIRECTION_UP: return DIRECTION_LEFT;
    case DIRECTION_RIGHT: return DIRECTION_UP;
    default: return DIRECTION_NONE;
  }
}

// Built from left turns: up goes to left and then down. A right turn is three of them, and
// DIRECTION_NONE stays DIRECTION_NONE throughout.
int32_t opposite_of(int32_t facing) { return left_of(left_of(facing)); }
int32_t right_of(int32_t facing) { return opposite_of(left_of(facing)); }

}  // namespace

KeysList::KeysList()
    : forward_notice("A whirligig spirals forward."),
      left_notice("A tiny claw gestures to Jenk's left."),
      right_notice("A sprocket springs out to Jenk's right."),
      back_notice("A razor sharp spindle jabs straight back."),
      nothing_notice("Nothing happens.") {
  texts = rows_;
  prepare(1);
}

int32_t KeysList::key_count() const {
  int32_t n = 0;
  for (int32_t k = 1; k <= KEY_COUNT; ++k) {
    if (g_player_state[key_word(k)] != 0) n += 1;
  }
  return n;
}

// If key 1 is not held and key 2 is, row 0 gives 2. A row past the held keys gives 0, which is no
// key.
int32_t KeysList::key_at(int32_t row) const {
  if (row < 0) return 0;
  int32_t seen = 0;
  for (int32_t k = 1; k <= KEY_COUNT; ++k) {
    if (g_player_state[key_word(k)] == 0) continue;
    if (seen == row) return k;
    seen += 1;
  }
  return 0;
}

const char* KeysList::row_text(int32_t row) const {
  const int32_t k = key_at(row);
  return k == 0 ? "" : key_item_name(k);
}

void KeysList::prepare(int32_t new_cursor) {
  count = key_count();
  // With one key a cursor of 1 becomes 0; with none, count - 1 is -1 and the next line lifts it to
  // 0.
  cursor = new_cursor < count ? new_cursor : count - 1;
  if (cursor < 0) cursor = 0;
  // Fills all KEY_COUNT rows, so those past count become blank and no old name remains.
  for (int32_t i = 0; i < KEY_COUNT; ++i) rows_[i] = row_text(i);
  rows = KEY_COUNT;
  width = text_width();
  x = 438;
  y = 92;
}

void KeysList::run(ScreenBase* new_parent) {
  prepare(1);
  MenuScreen::run(new_parent);
}

NoticeBox& KeysList::notice_for(int32_t target, int32_t facing) {
  // Must come first: with no world the facing is DIRECTION_NONE too, and the next test would
  // report forward.
  if (target == DIRECTION_NONE) return nothing_notice;
  if (target == facing) return forward_notice;
  if (target == opposite_of(facing)) return back_notice;
  if (target == left_of(facing)) return left_notice;
  if (target == right_of(facing)) return right_notice;
  return nothing_notice;
}

void KeysList::select(int32_t row) {
  const int32_t k = key_at(row);
  // An empty row stores 0 here.
  g_player_state[PS_CHRONOLABE_CODE] = static_cast<uint32_t>(k);
  const int32_t map = g_world != nullptr ? g_world->area : -1;
  const int32_t facing = g_world != nullptr ? g_world->hero_facing() : DIRECTION_NONE;
  // The list gives way to the answer, which closes back to the screen below.
  notice_for(key_facing(k, map), facing).run(parent);
}
