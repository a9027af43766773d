/*
 * Turns raw key presses into kana for the drill's two fields. The answer field sends each kana to
 * the entry for judgement and tells the owner to strike or miss; the practice field only compares,
 * and reports when the right one comes.
 */
#include "battle/kana_key_input.h"

#include "battle/activity.h"
#include "battle/kana_keyboard.h"
#include "learning/material.h"
#include "platform/kana.h"

uint32_t KanaKeyInput::kana_of_key(int symbol, int shift_bits) {
  if (symbol < 0 || symbol >= 128) return 0;
  return kana_for_key(static_cast<uint32_t>(symbol), shift_bits != 0);
}

void KanaKeyAnswerInput::on_key_down_raw(int symbol, int shift_bits) {
  if (entry == nullptr || symbol < 0 || symbol >= 128) return;
  const uint32_t code = kana_of_key(symbol, shift_bits);
  if (code != 0) {
    mark_captured();
    mark_changed();
    char kana[3];
    euc_put(kana, static_cast<uint16_t>(code));
    if (result_is_right(entry->judge_and_log(kana))) {
      owner->strike();
    } else {
      owner->miss();
    }
    return;
  }
  // Other keys without a kana are ignored and log nothing.
  if (symbol == KEY_SPACE) {
    mark_captured();
    mark_changed();
    entry->judge_and_log("");
    owner->miss();
  }
}

uint32_t KanaKeyPracticeInput::expected_kana() const {
  const char* a = entry != nullptr ? entry->answer() : nullptr;
  if (a == nullptr || a[0] == '\0') return 0;
  // A single byte, or a lead byte with nothing after it, is its own code.
  if (!is_euc_lead(static_cast<uint8_t>(a[0])) || a[1] == '\0') return static_cast<uint8_t>(a[0]);
  return euc_code(a);
}

void KanaKeyPracticeInput::on_key_down_raw(int symbol, int shift_bits) {
  const uint32_t code = kana_of_key(symbol, shift_bits);
  if (entry == nullptr || code == 0) return;
  // A wrong kana is captured too, though nothing else happens.
  mark_captured();
  char kana[3];
  euc_put(kana, static_cast<uint16_t>(code));
  if (entry->is_right(kana)) owner->correction_done();
}

void KanaKeyPracticeInput::draw() { g_keyboard_picture.draw_hint(expected_kana(), false); }
