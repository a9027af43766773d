#pragma once
// The chronolabe's list of keys. It lists the keys the hero owns; choosing
// one makes it the chronolabe's current key (the world's sea travel reads
// it) and shows how the device answers: it points forward, left, right or
// back from the hero when the current map holds the key's target, and
// "Nothing happens." otherwise.

#include <cstdint>

#include "shell/menu_screen.h"
#include "shell/notice_box.h"
#include "world/player_state.h"

class KeysList : public MenuScreen {
 public:
  KeysList();

  // Rows refreshed with the cursor on row 1 (kept inside the rows), then
  // the plain run, which opens on the first row.
  void run(ScreenBase* parent) override;
  void select(int32_t row) override;

  // Owned keys.
  int32_t key_count() const;
  // The key 1..16 that comes row-th (from 0) among the owned ones; 0 past them.
  int32_t key_at(int32_t row) const;
  // The name of the key of the row: "" past the owned keys.
  const char* row_text(int32_t row) const;
  int32_t text_width() const { return 16; }
  void prepare(int32_t new_cursor);

  // The answer for a key whose target lies in facing `target` (0: not on
  // this map) of a hero facing `facing`.
  NoticeBox& notice_for(int32_t target, int32_t facing);

  NoticeBox forward_notice;
  NoticeBox left_notice;
  NoticeBox right_notice;
  NoticeBox back_notice;
  NoticeBox nothing_notice;

 private:
  const char* rows_[KEY_COUNT] = {};
};

extern KeysList g_keys_list;
