#pragma once
// The trainer tuning screen: a menu of the eight tuning values of the
// review schedule, each opening its one-to-ten slider, with a help window
// beside the menu for the value under the cursor.

#include <cstdint>

#include "shell/menu_screen.h"
#include "shell/paged_message_box.h"
#include "shell/scale_box.h"

// Proportional text, 20 columns at (432, 80), all of it shown at once on
// one page that grows with the text.
class TuningHelpWindow : public PagedMessageBox {
 public:
  bool uses_proportional_font() const override { return true; }
  int32_t cols() const override { return 20; }
  int32_t x() const override { return 432; }
  int32_t y() const override { return 80; }
  bool shows_all_at_once() const override { return true; }
  bool single_page() const override { return true; }
};

class TuningScreen : public MenuScreen {
 public:
  static constexpr int32_t VALUES = 8;

  TuningScreen();

  bool uses_proportional_font() const override { return true; }
  // A value's row opens its slider over this screen; "Close Menu" closes.
  void select(int32_t row) override;
  // The menu, then the help of the value under the cursor. The help texts
  // are wrapped on the first draw, once the proportional font is loaded.
  void draw_body() override;

  ScaleBox sliders[VALUES];
  TuningHelpWindow help[VALUES];
  bool help_filled = false;

 private:
  void fill_help();
  const char* entries_[VALUES + 1];
};
