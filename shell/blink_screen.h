#pragma once
// Screens with a blinking cursor: menus, Yes/No boxes and scale boxes. The
// cursor blinks every 8 steps while the screen is the top and no direction
// is held; pressing or holding a direction makes it show at once.

#include <cstdint>

#include "shell/screen.h"

class BlinkScreen : public Screen {
 public:
  // Cursor shown, blink restarted, then the plain run.
  void run(ScreenBase* parent) override;
  // The blink, then the held-direction auto-repeat into on_direction.
  void update() override;

  // Shown in the blink phase, while the screen is not the top, or while a
  // direction is held.
  bool cursor_visible() const;
  void restart_blink();

  uint32_t cursor_shown = 1;
  int32_t blink_counter = 0;
};

// Ticks between two blinks: 8 steps.
int32_t blink_period();
