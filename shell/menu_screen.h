#pragma once
// The selection list of the program: a column of entry texts in a framed
// box with a blinking cursor before the selected entry. The direction keys
// move the cursor with wrap-around and auto-repeat, Tab moves it down,
// Enter or Space selects, Esc closes. Subclasses give select its meaning.

#include <cstdint>

#include "shell/blink_screen.h"

class MenuScreen : public BlinkScreen {
 public:
  // Every opening starts at the first entry with the cursor shown.
  void run(ScreenBase* parent) override;
  void on_key(int key) override;
  void on_direction(int direction) override;
  // Frame, cursor column and entries; the box is (width + 3) x (rows + 2)
  // tiles.
  void draw_body() override;

  // Called with the cursor on Enter or Space; never for an empty menu.
  virtual void select(int32_t row) = 0;
  virtual bool uses_proportional_font() const { return false; }
  // Back into 0..count - 1 from either end (0 for an empty menu).
  virtual void wrap_cursor();
  // Down and right +1, up and left -1.
  virtual void move_cursor(int direction);

  int32_t count = 0;   // entries
  int32_t rows = 0;    // rows the box shows
  int32_t cursor = 0;  // the selected entry
  const char* const* texts = nullptr;  // count texts, not owned
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;  // text width in characters
};

// A long list shown in pages of `rows` entries: left and right move a page
// at a time, staying on the same row of the page where they can.
class PageWiseMenuScreen : public MenuScreen {
 public:
  void move_cursor(int direction) override;

  int32_t rows_on_last_page() const;
  int32_t first_of_last_page() const;
  int32_t row_in_page() const;
};
