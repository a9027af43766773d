#pragma once
// A figure of the battle scene: the hero, an enemy, a marker, or the slot
// grid itself. It stands on an anchor with a small random offset, is shown
// by its current one-shot animation, else by its idle behaviour, else in
// its resting picture, and ticks the animations attached to it.

#include <cstdint>

#include "battle/animation.h"
#include "shell/scene_object.h"

class BattlePresentation;
class DrawList;
struct StageAnchor;

// What shows a figure while no one-shot animation runs.
class IdleBehaviour {
 public:
  virtual ~IdleBehaviour() = default;
  virtual void collect(DrawList& list) = 0;
  virtual void tick() {}
  virtual void init(SceneFigure& figure) { owner = &figure; }

  SceneFigure* owner = nullptr;
};

class SceneFigure : public SceneObject {
 public:
  SceneFigure() = default;
  SceneFigure(const SceneFigure&) = delete;
  SceneFigure& operator=(const SceneFigure&) = delete;
  ~SceneFigure() override = default;

  virtual void tick_early(BattlePresentation&) {}
  // The current animation, else the idle behaviour, then the attached
  // animations.
  virtual void tick_late(BattlePresentation& presentation);
  // Attaches and starts an animation that is ticked with this figure.
  virtual void attach(Animation& animation);
  virtual void collect(DrawList& list);
  bool has_current() const { return current != nullptr; }
  bool is_free_of_lock() const { return lock == nullptr; }
  // Neither held by a paired animation nor showing a one-shot animation.
  bool is_settled() const { return is_free_of_lock() && !has_current(); }
  // The resting picture at the figure's position.
  virtual void draw_default(DrawList& list);
  // Ticks the current animation; clears it on the tick it is found
  // finished.
  virtual void advance_current();
  // What the figure shows without its current animation.
  virtual void collect_idle(DrawList& list);
  virtual void collect_current(DrawList& list);
  // Current, lock, idle, anchor and reservation become none; the anchors'
  // own fields stay as they are.
  virtual void reset();
  bool in_use() const { return anchor != nullptr; }
  virtual int32_t width() const { return 128; }
  virtual int32_t depth_size() const { return 128; }
  virtual int32_t height() const { return 128; }

  // Gives up the anchor and the reserved anchor (where they still name this
  // figure) and is reset, so that the record is free again.
  void release();
  // Starts the animation as the current one, replacing any current one
  // without finishing it.
  TimedAnimation& start_current(TimedAnimation& animation);
  // Where the figure is shown: the current animation's point when it moves
  // the figure, else the anchor's point plus the offsets, else (0, 0, 0).
  ScenePoint position() const;
  ScenePoint rest_point() const;
  // Places the figure's own drawable at p, in a pose (the hero's) and
  // mirrored or not (the others'), and pushes it.
  virtual void push_figure(DrawList& list, const ScenePoint& p, int32_t pose, bool mirrored) = 0;
  // Moves to an anchor: the old one's occupant becomes none, this one's is
  // this figure, and the offsets are drawn afresh within the anchor's
  // jitter (or set to 0).
  void take_anchor(StageAnchor& target, bool jitter);

  ScenePoint scene_point() const override { return position(); }
  int32_t scene_height() const override { return height(); }

  AnimationList animations;
  TimedAnimation* current = nullptr;
  Animation* lock = nullptr;  // the paired animation holding the figure
  IdleBehaviour* idle = nullptr;
  StageAnchor* anchor = nullptr;
  StageAnchor* reserved = nullptr;  // the place kept while stepping out
  int32_t dx = 0;
  int32_t ddepth = 0;
  int32_t dheight = 0;
};
