#pragma once
// The hero on the battle scene outside a battle, for the closing rest: the
// scene's enlarged background, a picture that sweeps in from the upper left
// during the first second, and the hero on his home place, who takes his
// pose once that second has passed. A key after it fades out to the black
// background.

#include <cstdint>
#include <memory>

#include "battle/battle_presentation.h"
#include "shell/screen.h"
#include "shell/timed_screen.h"

class SceneGrid : public BattleSlotGrid {
 public:
  static constexpr int32_t SWEEP_TICKS = 120;
  static constexpr int32_t SWEEP_KEY = 256;

  explicit SceneGrid(const int32_t& count);
  void draw_default(DrawList& list) override;
  // Where the sweeping picture's bottom centre stands at a count.
  static int32_t sweep_x(int32_t count);
  static int32_t sweep_y(int32_t count);

  PictureSprite sweep;
  const int32_t& count;
};

class SceneScreen : public Screen {
 public:
  SceneScreen();

  void open(ScreenBase* previous);
  void update() override;
  void draw() override;
  void draw_body() override {}
  void on_key(int key) override;
  void leave();

  void reset_count() { count = 0; }
  void count_up() {
    if (count < SceneGrid::SWEEP_TICKS) ++count;
  }
  void count_on() {
    if (count >= 1) count_up();
  }
  bool is_done() const { return count > SceneGrid::SWEEP_TICKS - 1; }
  bool is_fresh() const { return count < 1; }

  int32_t count = 0;
  SceneGrid* grid = nullptr;  // the presentation's
  std::unique_ptr<BattlePresentation> presentation;
  CrossFade fade_in{120};
  BackgroundScreen leave_from;
  CrossFade fade_out{120};
};

// The one scene screen, built on first use (once the pictures can exist).
SceneScreen& scene_screen();
