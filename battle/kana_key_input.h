#pragma once
// The fields of the kana touch-typing drill: one key, one kana. The answer
// field judges (and logs) each key at once; the practice field, current
// after a miss, waits for the right key and shows the keyboard with it.

#include "battle/answer_entry.h"

class KanaKeyInput : public AnswerScreen {
 public:
  using AnswerScreen::AnswerScreen;

  // The translated key slot does nothing here: kana come as raw keys.
  void on_key(int) override {}

 protected:
  // The kana of a raw key with the shift state; 0 for none.
  static uint32_t kana_of_key(int symbol, int shift_bits);
};

class KanaKeyAnswerInput : public KanaKeyInput {
 public:
  using KanaKeyInput::KanaKeyInput;

  // A kana is judged: right strikes, anything else misses. SPACE is an
  // empty answer, always a miss.
  void on_key_down_raw(int symbol, int shift_bits) override;
};

class KanaKeyPracticeInput : public KanaKeyInput {
 public:
  using KanaKeyInput::KanaKeyInput;

  // The right key completes the correction; other keys do nothing.
  void on_key_down_raw(int symbol, int shift_bits) override;
  // The keyboard with the key of the expected kana.
  void draw() override;
  // The kana the entry asks for, as a code (first byte low); 0 without one.
  uint32_t expected_kana() const;
};
