/*
 * Shows the hero while a picture sweeps in, all driven by one counter. update() raises it, the
 * grid reads it by reference to place the picture, and draw() and on_key() wait for it to reach
 * 120.
 */
#include "battle/scene_screen.h"

#include <cmath>

#include "battle/hero_figure.h"
#include "platform/game_graphics.h"
#include "shell/global_screens.h"

namespace {

constexpr uint32_t SCENE_BACKGROUND = 3;  // drawn four times enlarged
constexpr uint32_t SWEEP_PICTURE = 12;

}  // namespace

// The counter is held by reference, so it must outlive the grid. SceneScreen declares it before
// the presentation for that reason to hold on destruction.
SceneGrid::SceneGrid(const int32_t& count) : count(count) {
  set_background(&g_enlarged_pictures[SCENE_BACKGROUND].x4);
  sweep.picture = &g_plain_pictures[SWEEP_PICTURE - FIRST_PLAIN_PICTURE];
  sweep.key = SWEEP_KEY;
}

// Moves evenly: x is -800 at count 0, -200 at 60 and 400 at 120.
int32_t SceneGrid::sweep_x(int32_t count) {
  const double p = static_cast<double>(SWEEP_TICKS - count) / SWEEP_TICKS;
  return static_cast<int32_t>(std::trunc(-1200 * p + 400));
}

// Falls fast and then slows: y is 0 at count 0, 450 at 60 and 600 at 120.
int32_t SceneGrid::sweep_y(int32_t count) {
  const double p = static_cast<double>(SWEEP_TICKS - count) / SWEEP_TICKS;
  return 600 - static_cast<int32_t>(std::trunc(600 * p * p));
}

void SceneGrid::draw_default(DrawList& list) {
  BattleSlotGrid::draw_default(list);
  sweep.x = sweep_x(count);
  sweep.y = sweep_y(count);
  list.push(sweep);
}

SceneScreen::SceneScreen() {
  auto scene_grid = std::make_unique<SceneGrid>(count);
  // Taken before the move below, which leaves scene_grid empty.
  grid = scene_grid.get();
  presentation = std::make_unique<BattlePresentation>(std::move(scene_grid), std::make_unique<StandardCast>());
}

void SceneScreen::open(ScreenBase* previous) {
  Screen::run(previous);
  enter();
  presentation->reset();
  // The screen is reused, and an old count would make it done from the start.
  count = 0;
  presentation->begin();
  if (previous != nullptr) fade_in.render_from(*previous);
  fade_in.from_screen = previous;
  fade_in.run(this, this);
}

void SceneScreen::update() {
  presentation->tick_early();
  count_up();
  presentation->tick_late();
}

void SceneScreen::draw() {
  HeroFigure& hero = presentation->cast().hero();
  if (is_done()) {
    hero.show_pose5();
  } else {
    hero.clear_idle();
  }
  presentation->draw_sorted();
}

void SceneScreen::on_key(int) {
  if (is_done()) leave();
}

void SceneScreen::leave() {
  // Remembered before the top screen is replaced, since the fade must start from what was showing.
  ScreenBase* was_top = g_top_screen;
  leave_from.enter();
  g_top_screen = &leave_from;
  if (was_top != nullptr) fade_out.render_from(*was_top);
  fade_out.from_screen = was_top;
  fade_out.run(&leave_from, &g_background_screen);
}

SceneScreen& scene_screen() {
  static SceneScreen screen;
  return screen;
}
