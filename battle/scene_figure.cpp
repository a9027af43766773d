/*
 * Ticks, draws and places one figure of the scene. The current animation takes precedence over the
 * idle behaviour, and that over the resting picture, both when ticking and when drawing. Figure
 * and anchor point at each other, so take_anchor() and release() update both sides, while reset()
 * clears the figure's side only.
 */
#include "battle/scene_figure.h"

#include "battle/battle_slot_grid.h"
#include "platform/random.h"

void SceneFigure::tick_late(BattlePresentation&) {
  advance_current();
  // Tested after the advance, so idling resumes on the very tick the current animation ends.
  if (!current && idle) idle->tick();
  animations.tick_all();
}

void SceneFigure::attach(Animation& animation) { animations.attach(animation); }

void SceneFigure::collect(DrawList& list) {
  if (current) {
    collect_current(list);
  } else {
    collect_idle(list);
  }
}

void SceneFigure::draw_default(DrawList& list) { push_figure(list, position(), 0, false); }

void SceneFigure::advance_current() {
  if (!current) return;
  // An animation already finished when found here is dropped without another tick.
  if (!current->is_finished()) {
    current->tick();
    // Whoever waited for it may have started another one already.
    if (current && !current->is_finished()) return;
  }
  current = nullptr;
}

void SceneFigure::collect_idle(DrawList& list) {
  if (idle) {
    idle->collect(list);
  } else {
    draw_default(list);
  }
}

void SceneFigure::collect_current(DrawList& list) {
  if (current) current->collect(list);
}

void SceneFigure::reset() {
  current = nullptr;
  lock = nullptr;
  idle = nullptr;
  anchor = nullptr;
  reserved = nullptr;
  // Animations still attached from an earlier battle must not run on when
  // the record is used again.
  animations.clear();
}

void SceneFigure::release() {
  // An anchor may have passed to another figure meanwhile, so its fields are cleared only where
  // they still name this one. The reset comes last because it forgets both anchors.
  if (anchor && anchor->occupant == this) anchor->occupant = nullptr;
  if (anchor && anchor->reservation == this) anchor->reservation = nullptr;
  if (reserved && reserved->reservation == this) reserved->reservation = nullptr;
  if (reserved && reserved->occupant == this) reserved->occupant = nullptr;
  reset();
}

TimedAnimation& SceneFigure::start_current(TimedAnimation& animation) {
  // Started before it becomes current, so during start() the figure still has its previous
  // animation. One that finishes at once is cleared by the next advance_current().
  animation.start();
  current = &animation;
  return animation;
}

ScenePoint SceneFigure::position() const {
  ScenePoint p;
  if (current && current->position(*this, p)) return p;
  return rest_point();
}

ScenePoint SceneFigure::rest_point() const {
  if (!anchor) return {};
  return {anchor->x + dx, anchor->depth + ddepth, anchor->height + dheight};
}

void SceneFigure::take_anchor(StageAnchor& target, bool jitter) {
  if (anchor && anchor->occupant == this) anchor->occupant = nullptr;
  anchor = &target;
  target.occupant = this;
  if (!jitter) {
    dx = ddepth = dheight = 0;
    return;
  }
  // Three rolls, in this order, whatever the jitter.
  dx = static_cast<int32_t>(random_range(2 * StageAnchor::JITTER_X + 1)) - StageAnchor::JITTER_X - 1;
  // With a jitter of 10 the range is 21, and a roll of 11 gives an offset of 0.
  ddepth = static_cast<int32_t>(random_range(2 * StageAnchor::JITTER_DEPTH + 1)) - StageAnchor::JITTER_DEPTH - 1;
  dheight = static_cast<int32_t>(random_range(2 * StageAnchor::JITTER_HEIGHT + 1)) - StageAnchor::JITTER_HEIGHT - 1;
}
