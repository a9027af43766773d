#pragma once
// The hero's status, opened from the game menu: health, gold, level,
// experience, weapon, outfit and the tool in hand, then the course's own
// progress lines. The lines are written when the window opens and are not
// refreshed while it shows; any key closes it.

#include <cstdint>

#include "shell/screen.h"

class StatusWindow : public Screen {
 public:
  static constexpr int32_t LINE_SIZE = 64;
  static constexpr int32_t FIXED_LINES = 7;
  static constexpr int32_t MAX_LINES = 15;
  // Characters of a line that the window shows.
  static constexpr int32_t COLUMNS = 32;

  // Writes the lines, then becomes the top over the parent.
  void run(ScreenBase* parent) override;
  void on_key(int key) override;
  // A frame of 34 tiles by the line count + 2 at (200, 32).
  void draw_body() override;

  void fill_lines();

  char lines[MAX_LINES][LINE_SIZE] = {};
  uint32_t line_count = FIXED_LINES;
};
