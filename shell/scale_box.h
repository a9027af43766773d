#pragma once
// The one-to-ten slider of the typing rate and the trainer tuning values.
// Tab moves right with wrap-around, the direction keys move without it
// (left and down lower, up and right raise), Enter or Space stores the
// value and closes, Esc closes without storing.

#include <cstdint>

#include "shell/blink_screen.h"

class ScaleBox : public BlinkScreen {
 public:
  static constexpr int32_t POSITIONS = 10;

  explicit ScaleBox(const char* title = "", uint32_t* setting = nullptr);

  // Opens on the setting's value; a value outside 1..10 (a damaged
  // settings file) opens on the nearer end.
  void run(ScreenBase* parent) override;
  void on_key(int key) override;
  // At (112, 480), 38 columns: the title, an empty row and the scale, with
  // the cursor before the number of the position.
  void draw_body() override;

  const char* title;
  uint32_t* setting;  // holds 1..10
  char scale_line[64] = {};
  int32_t position = 0;  // 0..9, the value minus 1
};
