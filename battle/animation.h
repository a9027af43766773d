#pragma once
// The life cycle of the battle scene's animations. An animation is idle
// when built, running from start(), done after finish() or cancel(); it is
// a member of the figure it shows and is never allocated during a battle.
//
// Waiting: the battle's commands wait for an animation before they apply
// their effect. A waiter added to an animation is told exactly once, when
// the animation next finishes or is cancelled; added to one that has
// already ended (or to none, see ended_animation()) it is told at once.

#include <cstdint>
#include <vector>

#include "shell/scene_object.h"

class DrawList;
class SceneFigure;
class Waitable;

class AnimationWaiter {
 public:
  AnimationWaiter() = default;
  AnimationWaiter(const AnimationWaiter&) = delete;
  AnimationWaiter& operator=(const AnimationWaiter&) = delete;
  // A waiter that goes away stops waiting.
  virtual ~AnimationWaiter();

  // The animation waited for has ended; the waiter is no longer waiting.
  virtual void animation_ended(Waitable& animation) = 0;

  bool is_waiting() const { return waiting_on_ != nullptr; }
  Waitable* waiting_on() const { return waiting_on_; }
  void stop_waiting();

 private:
  friend class Waitable;
  Waitable* waiting_on_ = nullptr;
  AnimationWaiter* next_ = nullptr;
  uint32_t end_serial_ = 0;  // the end it waits for
};

// Something that ends and can be waited for.
class Waitable {
 public:
  Waitable() = default;
  Waitable(const Waitable&) = delete;
  Waitable& operator=(const Waitable&) = delete;
  // Waiters still waiting are let go without being told.
  virtual ~Waitable();

  virtual bool is_finished() const = 0;
  // Tells the waiter at once when this has ended, else when it ends. A
  // waiter waits for one thing at a time: adding it here takes it off
  // whatever it waited for before; adding it twice changes nothing.
  void add_waiter(AnimationWaiter& waiter);
  void remove_waiter(AnimationWaiter& waiter);
  bool has_waiters() const { return waiters_ != nullptr; }

 protected:
  // Tells, in the order they were added, every waiter that was waiting when
  // this was called; waiters added while they are told wait for the next end.
  void tell_waiters();

 private:
  AnimationWaiter* waiters_ = nullptr;
  uint32_t ends_ = 0;
};

// An animation that has always already ended: what the figures answer when
// an operation starts nothing (a step back without a place to go back to).
Waitable& ended_animation();

// States of an animation.
inline constexpr int32_t ANIMATION_IDLE = 0;
inline constexpr int32_t ANIMATION_RUNNING = 1;
inline constexpr int32_t ANIMATION_DONE = 2;
inline constexpr int32_t ANIMATION_CANCELLED = -1;

// A state holder; an animation heads a chain of them and changes them all
// together.
class AnimationState {
 public:
  virtual ~AnimationState() = default;
  virtual void set_running() { state = ANIMATION_RUNNING; }
  virtual void set_done() { state = ANIMATION_DONE; }
  virtual void set_cancelled() { state = ANIMATION_CANCELLED; }
  virtual void set_idle() { state = ANIMATION_IDLE; }

  AnimationState* next = nullptr;
  int32_t state = ANIMATION_IDLE;
};

class Animation : public Waitable {
 public:
  virtual ~Animation();

  bool is_finished() const override { return state.state == ANIMATION_DONE || state.state < 0; }
  virtual void on_start() {}
  virtual void start();
  // Unlinks it from the figure list it is attached to.
  virtual void detach();
  virtual void finish();
  // Ends it early: the state passes through cancelled and ends done.
  virtual void cancel();
  virtual void reset() { state.state = ANIMATION_IDLE; }
  virtual void tick() {}
  bool is_attached() const { return list_prev != nullptr; }

  AnimationState state;
  Animation* list_next = nullptr;
  Animation** list_prev = nullptr;  // the link that points at this
  SceneFigure* owner = nullptr;     // the figure it shows

 protected:
  virtual void on_detach() {}
  // The paired animations detach when they finish.
  virtual void on_finish() {}
  virtual void on_cancel() {}
};

// The animations attached to a figure (or to the cast): ticked with it,
// head first, but not drawn.
class AnimationList {
 public:
  AnimationList() = default;
  AnimationList(const AnimationList&) = delete;
  AnimationList& operator=(const AnimationList&) = delete;
  ~AnimationList() { clear(); }

  // Links the animation at the head unless it is in a list already, and
  // starts it either way.
  void attach(Animation& animation);
  void tick_all();
  // Unlinks every animation without ending it.
  void clear();
  Animation* head = nullptr;
};

// A one-shot animation of a fixed number of steps of g_ticks_per_step.
class TimedAnimation : public Animation {
 public:
  explicit TimedAnimation(int32_t steps) : steps(steps) {}

  void start() override;
  // The first tick after a start does not count: an animation of length L
  // is ticked L + 1 times and finishes on the last of them.
  void tick() override;
  // Pushes what it shows of its figure, and its own drawables.
  virtual void collect(DrawList&) {}
  // The point where it shows `figure`, for animations that move their
  // figure away from its place; false for the others.
  virtual bool position(const SceneFigure& figure, ScenePoint& out) const;
  // In ticks.
  virtual int32_t length() const;
  void skip_to_end() { counter = length() + 1; }

  // The step being shown: the counter held to the length, divided into
  // steps; a counter below 0 shows the last step.
  int32_t step_index() const;
  // The counter held to 0..length - 1, as a fraction of the length.
  double fraction() const;

  int32_t steps;
  int32_t counter = 0;
  int32_t first_tick = 0;
};

// Plays animations of one figure, each from its own start tick.
class AnimationTimeline : public TimedAnimation {
 public:
  struct Entry {
    TimedAnimation* animation = nullptr;
    int32_t start_tick = -1;
    int32_t draws_figure = 0;
  };

  AnimationTimeline();

  void add(TimedAnimation& animation, int32_t start_step, bool draws_figure);
  void start() override;
  void tick() override;
  // The running entries draw; the figure is drawn at rest too unless one of
  // them draws it.
  void collect(DrawList& list) override;
  int32_t length() const override;

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  void start_due_entries();
  std::vector<Entry> entries_;  // capacity doubles from 16 when full
};

// A jump along an arc from a start point to an end point, as fast as the
// distance asks.
class JumpAnimation : public TimedAnimation {
 public:
  JumpAnimation() : TimedAnimation(0) {}

  // Sets the path; start() then works out the length. A path too short to
  // take a tick ends the jump as soon as it starts.
  void set_path(const ScenePoint& from, const ScenePoint& to);
  void start() override;
  void collect(DrawList& list) override;
  bool position(const SceneFigure& figure, ScenePoint& out) const override;
  int32_t length() const override { return ticks_; }

  // The point at tick t of the jump.
  ScenePoint point_at(int32_t t) const;

  ScenePoint from;
  ScenePoint to;

 private:
  int32_t ticks_ = 0;
  double gravity_ = 0;
  double launch_ = 0;
};
