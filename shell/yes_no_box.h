#pragma once
// Yes/No questions: Left or Up chooses Yes, Down or Right No, Tab flips,
// Enter or Space answers, Esc closes without an answer. Subclasses give the
// two answers their meaning; by default either answer only closes the box.

#include <cstdint>

#include "shell/blink_screen.h"

class YesNoBox : public BlinkScreen {
 public:
  static constexpr int32_t QUESTION_SIZE = 1024;
  static constexpr uint32_t YES = 1;
  static constexpr uint32_t NO = 0;

  // The question is copied (cut to the buffer, never inside a character).
  explicit YesNoBox(const char* question);

  // Opens with Yes chosen.
  void run(ScreenBase* parent) override;
  void run_with_choice(ScreenBase* parent, uint32_t initial_choice);
  // A box standing for a two-way setting opens on the option that matches
  // the word: the left one for 0, the right one otherwise.
  void run_for_setting(ScreenBase* parent, uint32_t setting_word);

  void on_key(int key) override;
  // At (224, 260), 20 columns: the question, an empty row, the choices.
  void draw_body() override;

  virtual void on_yes() { close(); }
  virtual void on_no() { close(); }

  // The choice row of 20 characters with the cursor before the chosen
  // option, when it is shown.
  virtual void choice_row(char* row) const;

  char question[QUESTION_SIZE] = {};
  uint32_t choice = YES;
};

// A Yes/No box of any text width, set by its owner.
class WideYesNoBox : public YesNoBox {
 public:
  using YesNoBox::YesNoBox;

  // A (width + 2) x 5 frame centred across the canvas at y 260; Yes starts
  // at column width / 2 - 7 and No at width / 2 + 4.
  void draw_body() override;

  int32_t width = 20;
};

// "Quit without saving?": Yes removes the running game's quick save and
// ends the game, which is then as it was at the last normal save. Without
// a running game Yes only closes the box, so no other slot's file is
// touched. Beside the question a panel explains what quitting does.
class QuitBox : public YesNoBox {
 public:
  QuitBox();

  void on_yes() override;
  void draw_body() override;
};

// The saved games are the game's files: it installs this hook at start-up.
// It removes the running game's quick save and answers true, or answers
// false, removing nothing, when no game with a slot runs; unset, no game
// has a slot.
extern bool (*g_delete_quick_save_hook)();
