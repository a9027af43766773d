/*
 * Drives animations by ticks and tells waiters when they end. AnimationList starts what is
 * attached and ticks it; TimedAnimation counts the ticks and calls finish once the count reaches
 * length(), and finish marks the states done before the waiters hear of it. AnimationTimeline
 * plays other timed animations from their own start ticks under one counter, while JumpAnimation
 * works out a flight from its two end points when it starts. Lists and waiters are linked through
 * the objects themselves, so the destructors here unlink what is still joined.
 */
#include "battle/animation.h"

#include <algorithm>
#include <cmath>

#include "battle/scene_figure.h"
#include "shell/screen.h"

// ---- Waiting ----------------------------------------------------------------

AnimationWaiter::~AnimationWaiter() { stop_waiting(); }

// remove_waiter also clears waiting_on_, so a second call does nothing.
void AnimationWaiter::stop_waiting() {
  if (waiting_on_) waiting_on_->remove_waiter(*this);
}

// Waiters still listed are released without being told of an end; their back pointers are cleared
// so they don't refer to a dead object.
Waitable::~Waitable() {
  while (waiters_) remove_waiter(*waiters_);
}

void Waitable::add_waiter(AnimationWaiter& waiter) {
  // Waiting again on the same animation keeps the waiter's place and serial. Waiting on another
  // one first gives up the old, as a waiter has a single link.
  if (waiter.waiting_on_ == this) return;
  waiter.stop_waiting();
  // A finished animation answers at once, from inside this call, and the waiter is not listed.
  if (is_finished()) {
    waiter.animation_ended(*this);
    return;
  }
  waiter.waiting_on_ = this;
  // The serial names the end waited for. With ends_ at 3 the waiter is due at end 4; one added
  // again while end 4 is being told gets 5 and is passed over by that round.
  waiter.end_serial_ = ends_ + 1;
  waiter.next_ = nullptr;
  AnimationWaiter** link = &waiters_;
  while (*link) link = &(*link)->next_;
  *link = &waiter;
}

void Waitable::remove_waiter(AnimationWaiter& waiter) {
  // Walks the links rather than the waiters, so removing the first needs no special case. A waiter
  // that isn't listed is left alone.
  for (AnimationWaiter** link = &waiters_; *link; link = &(*link)->next_) {
    if (*link != &waiter) continue;
    *link = waiter.next_;
    waiter.next_ = nullptr;
    waiter.waiting_on_ = nullptr;
    return;
  }
}

void Waitable::tell_waiters() {
  const uint32_t end = ++ends_;
  // A waiter's answer may start this animation again, add or remove
  // waiters, or end this animation once more; each pass takes the first
  // waiter still due for this end off the list before telling it.
  for (;;) {
    AnimationWaiter* due = waiters_;
    while (due && due->end_serial_ > end) due = due->next_;
    if (!due) return;
    remove_waiter(*due);
    due->animation_ended(*this);
  }
}

namespace {

class EndedAnimation : public Waitable {
 public:
  bool is_finished() const override { return true; }
};

}  // namespace

Waitable& ended_animation() {
  static EndedAnimation ended;
  return ended;
}

// ---- Animation --------------------------------------------------------------

Animation::~Animation() {
  // Otherwise the list would keep pointers into a destroyed animation.
  if (is_attached()) detach();
}

void Animation::start() {
  for (AnimationState* s = &state; s; s = s->next) s->set_running();
  on_start();
}

void Animation::detach() {
  on_detach();
  // list_prev points at whichever pointer leads here, the head or the previous animation's
  // list_next, so both cases are unlinked alike.
  if (list_prev) *list_prev = list_next;
  if (list_next) list_next->list_prev = list_prev;
  list_next = nullptr;
  list_prev = nullptr;
}

void Animation::finish() {
  for (AnimationState* s = &state; s; s = s->next) s->set_done();
  on_finish();
  // Comes last because a waiter may start this animation again; the states and on_finish must be
  // settled by then.
  tell_waiters();
}

void Animation::cancel() {
  for (AnimationState* s = &state; s; s = s->next) {
    s->set_cancelled();
    s->set_done();
  }
  // A cancelled animation goes through on_finish too, then on_cancel, and its waiters are told as
  // after a normal end.
  on_finish();
  on_cancel();
  tell_waiters();
}

// ---- AnimationList ------------------------------------------------------------

void AnimationList::attach(Animation& animation) {
  // One that is already attached keeps its place and simply starts again. New ones go in front, so
  // one attached during tick_all gets its first tick in the next pass.
  if (!animation.is_attached()) {
    animation.list_next = head;
    if (head) head->list_prev = &animation.list_next;
    animation.list_prev = &head;
    head = &animation;
  }
  animation.start();
}

void AnimationList::tick_all() {
  // An animation may unlink itself while it ticks, so the next one is taken
  // first.
  for (Animation* a = head; a;) {
    Animation* next = a->list_next;
    a->tick();
    a = next;
  }
}

// Only unlinks: no on_detach, no finish, and waiters hear nothing.
void AnimationList::clear() {
  while (head) {
    Animation* a = head;
    head = a->list_next;
    if (head) head->list_prev = &head;
    a->list_next = nullptr;
    a->list_prev = nullptr;
  }
}

// ---- TimedAnimation -----------------------------------------------------------

void TimedAnimation::start() {
  Animation::start();
  counter = 0;
  first_tick = 1;
}

void TimedAnimation::tick() {
  // The first tick leaves the counter at 0 so that the opening position is shown. A length of 6
  // thus finishes on the seventh tick, and a length of 0 on the first.
  if (first_tick == 0) counter += 1;
  first_tick = 0;
  if (counter >= length()) finish();
}

bool TimedAnimation::position(const SceneFigure&, ScenePoint&) const { return false; }

int32_t TimedAnimation::length() const { return steps * g_ticks_per_step; }

int32_t TimedAnimation::step_index() const {
  const int32_t last = std::max(length() - 1, 0);
  // A counter outside the range is held at the last tick: 2 steps of 3 ticks give length 6, so
  // counter 6 is held at 5 and yields step 1.
  const int32_t held = counter < 0 || counter > last ? last : counter;
  return held / g_ticks_per_step;
}

double TimedAnimation::fraction() const {
  const int32_t l = length();
  if (l <= 0) return 1.0;
  // Stays below 1 for a real length, at most 5/6 for length 6; an empty animation counts as
  // complete.
  return static_cast<double>(std::clamp(counter, 0, l - 1)) / l;
}

// ---- AnimationTimeline ----------------------------------------------------------

AnimationTimeline::AnimationTimeline() : TimedAnimation(0) { entries_.reserve(16); }

// Stores a pointer and takes no ownership, so the animation must outlive its use here. The start
// is turned into ticks now, at the current g_ticks_per_step.
void AnimationTimeline::add(TimedAnimation& animation, int32_t start_step, bool draws_figure) {
  if (entries_.size() == entries_.capacity()) entries_.reserve(2 * entries_.capacity());
  entries_.push_back({&animation, start_step * g_ticks_per_step, draws_figure ? 1 : 0});
}

void AnimationTimeline::start() {
  Animation::start();
  counter = 0;
  first_tick = 1;
  // start_due_entries picks entries whose state is below ANIMATION_RUNNING, so replaying the
  // timeline depends on this reset.
  for (Entry& e : entries_) e.animation->reset();
  start_due_entries();
}

void AnimationTimeline::start_due_entries() {
  for (Entry& e : entries_)
    if (e.animation->state.state < ANIMATION_RUNNING && e.start_tick <= counter) e.animation->start();
}

void AnimationTimeline::tick() {
  if (first_tick == 0) counter += 1;
  first_tick = 0;
  for (Entry& e : entries_)
    if (e.animation->state.state == ANIMATION_RUNNING) e.animation->tick();
  // Runs after the ticking, so an entry started here gets its first tick on the next pass.
  start_due_entries();
  const bool all_done =
      std::all_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.animation->is_finished(); });
  // The end depends on the entries being finished, not on length(). A timeline without entries
  // ends on its first tick.
  if (all_done) finish();
}

void AnimationTimeline::collect(DrawList& list) {
  bool figure_drawn = false;
  for (Entry& e : entries_) {
    if (e.animation->state.state != ANIMATION_RUNNING) continue;
    e.animation->collect(list);
    figure_drawn = figure_drawn || e.draws_figure;
  }
  // If no running entry draws the figure, the owner draws its default, so the figure doesn't
  // vanish in the gaps between entries.
  if (!figure_drawn && owner) owner->draw_default(list);
}

int32_t AnimationTimeline::length() const {
  int32_t end = 0;
  // The latest end counts: entries of length 4 at tick 0 and length 6 at tick 3 give 9.
  for (const Entry& e : entries_) end = std::max(end, e.start_tick + e.animation->length());
  return end;
}

// ---- JumpAnimation ----------------------------------------------------------------

void JumpAnimation::set_path(const ScenePoint& start_point, const ScenePoint& end_point) {
  // Has to be set before start, which derives the flight time and launch speed from these points.
  from = start_point;
  to = end_point;
}

void JumpAnimation::start() {
  const double dx = to.x - from.x;
  const double dz = to.depth - from.depth;
  const double dh = to.height - from.height;
  const double across = std::trunc(std::sqrt(dx * dx + dz * dz));
  const double d = std::trunc(std::sqrt(across * across + dh * dh));
  // Pixels per tick: a short jump at a steady speed, a long one faster.
  const double speed = (d <= 250 ? 60.0 : (d - 250) / 20 + 60) / g_ticks_per_step;
  // Rounded to whole ticks. At one tick per step, a distance of 300 has speed 62.5 and takes 5
  // ticks; a distance of 10 rounds to 0.
  ticks_ = static_cast<int32_t>(std::trunc(d / speed + 0.5));
  gravity_ = 5.0 / g_ticks_per_step;
  // Chosen so that the arc is back at zero on the last tick: with 5 ticks and gravity 5 the launch
  // is 12.5, and 5 * 12.5 - 0.5 * 5 * 25 = 0.
  launch_ = gravity_ * ticks_ * 0.5;
  TimedAnimation::start();
  // Nothing to fly: the figure is there at once.
  if (ticks_ == 0) finish();
}

ScenePoint JumpAnimation::point_at(int32_t t) const {
  if (ticks_ <= 0) return to;
  if (t < 0 || t > ticks_) t = ticks_ - 1;
  const double q = static_cast<double>(t) / ticks_;
  // The arc is added to the straight line between the two heights, the 0.5 rounding it. In the
  // 5-tick jump, tick 2 gives 25 - 10 + 0.5, so 15 pixels.
  const double arc = t * launch_ - 0.5 * gravity_ * t * t + 0.5;
  return {from.x + static_cast<int32_t>(std::trunc((to.x - from.x) * q)),
          from.depth + static_cast<int32_t>(std::trunc((to.depth - from.depth) * q)),
          from.height + static_cast<int32_t>(std::trunc(q * (to.height - from.height))) +
              static_cast<int32_t>(std::trunc(arc))};
}

bool JumpAnimation::position(const SceneFigure& figure, ScenePoint& out) const {
  // Answers for its own figure only; for others out is left untouched.
  if (&figure != owner) return false;
  out = point_at(counter);
  return true;
}

void JumpAnimation::collect(DrawList& list) {
  // The last argument is true when the jump goes towards smaller x.
  if (owner) owner->push_figure(list, point_at(counter), 0, to.x < from.x);
}
