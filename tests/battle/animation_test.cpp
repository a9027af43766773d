// The life cycle of animations, the waiting protocol the battle's commands
// rely on, one-shot timing, timelines and the jump's arc.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/animation.h"
#include "scene_fixture.h"
#include "shell/screen.h"

namespace {

using scene_test::CountingWaiter;

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override { g_ticks_per_step = 4; }
};

TEST_F(AnimationTest, states_run_from_idle_through_running_to_done) {
  TimedAnimation a(2);
  EXPECT_EQ(a.state.state, ANIMATION_IDLE);
  EXPECT_FALSE(a.is_finished());
  a.start();
  EXPECT_EQ(a.state.state, ANIMATION_RUNNING);
  a.finish();
  EXPECT_EQ(a.state.state, ANIMATION_DONE);
  EXPECT_TRUE(a.is_finished());
  a.reset();
  EXPECT_EQ(a.state.state, ANIMATION_IDLE);

  // Cancelling passes through cancelled and ends done; the chain of state
  // holders changes together.
  AnimationState second;
  a.state.next = &second;
  a.start();
  EXPECT_EQ(second.state, ANIMATION_RUNNING);
  a.cancel();
  EXPECT_EQ(a.state.state, ANIMATION_DONE);
  EXPECT_EQ(second.state, ANIMATION_DONE);
  a.state.next = nullptr;
  a.state.state = ANIMATION_CANCELLED;
  EXPECT_TRUE(a.is_finished()) << "a negative state counts as finished";
}

TEST_F(AnimationTest, a_one_shot_of_l_ticks_is_ticked_l_plus_one_times) {
  TimedAnimation a(6);  // 24 ticks
  ASSERT_EQ(a.length(), 24);
  a.start();
  int ticks = 0;
  while (!a.is_finished()) {
    a.tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 25);
  EXPECT_EQ(a.counter, 24);

  // Starting again starts the count again.
  a.start();
  EXPECT_EQ(a.counter, 0);
  EXPECT_EQ(a.first_tick, 1);
  a.tick();
  EXPECT_EQ(a.counter, 0) << "the first tick after a start does not count";
  a.tick();
  EXPECT_EQ(a.counter, 1);
}

TEST_F(AnimationTest, the_step_index_is_held_to_the_last_step) {
  TimedAnimation a(6);
  struct Case {
    int32_t counter, step;
  };
  for (const Case& c : {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{23, 5}, Case{24, 5}, Case{40, 5}, Case{-1, 5}}) {
    a.counter = c.counter;
    EXPECT_EQ(a.step_index(), c.step) << c.counter;
  }
  a.skip_to_end();
  EXPECT_EQ(a.counter, 25);
  EXPECT_EQ(a.step_index(), 5);
}

TEST_F(AnimationTest, a_waiter_is_told_once_when_the_animation_ends) {
  TimedAnimation a(1);
  CountingWaiter w;
  a.start();
  a.add_waiter(w);
  a.add_waiter(w);  // once only
  EXPECT_TRUE(w.is_waiting());
  for (int i = 0; i < 4; ++i) a.tick();
  EXPECT_EQ(w.told, 0);
  a.tick();
  EXPECT_EQ(w.told, 1);
  EXPECT_FALSE(w.is_waiting());
  a.finish();  // ending again tells no one
  EXPECT_EQ(w.told, 1);

  CountingWaiter late;
  a.add_waiter(late);
  EXPECT_EQ(late.told, 1) << "an animation that has ended tells at once";
  EXPECT_FALSE(late.is_waiting());

  CountingWaiter nothing;
  ended_animation().add_waiter(nothing);
  EXPECT_EQ(nothing.told, 1);
}

TEST_F(AnimationTest, cancelling_and_restarting_and_waiters_that_leave) {
  TimedAnimation a(3);
  CountingWaiter cancelled, removed;
  a.start();
  a.add_waiter(cancelled);
  a.add_waiter(removed);
  a.remove_waiter(removed);
  a.start();  // a restart keeps its waiters waiting
  EXPECT_EQ(cancelled.told, 0);
  a.cancel();
  EXPECT_EQ(cancelled.told, 1);
  EXPECT_EQ(removed.told, 0);

  {
    CountingWaiter gone;
    a.start();
    a.add_waiter(gone);
  }  // a waiter that goes away stops waiting
  EXPECT_FALSE(a.has_waiters());

  // Waiting for a second animation takes the waiter off the first.
  TimedAnimation b(3);
  CountingWaiter w;
  a.add_waiter(w);
  b.start();
  b.add_waiter(w);
  EXPECT_EQ(w.waiting_on(), &b);
  a.finish();
  EXPECT_EQ(w.told, 0);
  b.finish();
  EXPECT_EQ(w.told, 1);
}

// A waiter that starts its animation again and waits once more, as a
// command does that plays the same animation twice.
class Rewaiter : public AnimationWaiter {
 public:
  explicit Rewaiter(TimedAnimation& a) : animation(a) {}
  void animation_ended(Waitable&) override {
    order.push_back(this);
    if (++told < 2) {
      animation.start();
      animation.add_waiter(*this);
    }
  }
  TimedAnimation& animation;
  int told = 0;
  static inline std::vector<const AnimationWaiter*> order;
};

TEST_F(AnimationTest, waiters_added_while_waiters_are_told_wait_for_the_next_end) {
  TimedAnimation a(1);
  Rewaiter first(a), second(a);
  Rewaiter::order.clear();
  a.start();
  a.add_waiter(first);
  a.add_waiter(second);
  a.finish();
  EXPECT_EQ(first.told, 1) << "first started it again: it waits for that run to end";
  EXPECT_EQ(second.told, 1) << "second was waiting for the first end, so it is told of it";
  ASSERT_EQ(Rewaiter::order.size(), 2u);
  EXPECT_EQ(Rewaiter::order[0], &first) << "told in the order they were added";
  a.finish();
  EXPECT_EQ(first.told, 2);
  EXPECT_EQ(second.told, 2);
  EXPECT_FALSE(a.has_waiters());
}

TEST_F(AnimationTest, a_timeline_starts_its_entries_on_their_ticks_and_ends_with_the_last) {
  TimedAnimation early(2), late(1);  // 8 and 4 ticks
  AnimationTimeline timeline;
  timeline.add(early, 0, true);
  timeline.add(late, 3, false);  // step 3: tick 12
  late.state.state = ANIMATION_DONE;  // left over from an earlier run
  timeline.start();
  EXPECT_EQ(early.state.state, ANIMATION_RUNNING) << "due at tick 0: started with the timeline";
  EXPECT_EQ(late.state.state, ANIMATION_IDLE) << "every entry is reset when the timeline starts";

  int tick = 0;
  std::vector<int> started_late, finished;
  while (!timeline.is_finished() && tick < 100) {
    timeline.tick();
    if (late.state.state == ANIMATION_RUNNING && started_late.empty()) started_late.push_back(tick);
    ++tick;
  }
  // Tick k of the timeline has counter k; early ends on counter 8, late is
  // started on counter 12 and is then ticked 5 times, ending on 17.
  ASSERT_EQ(started_late.size(), 1u);
  EXPECT_EQ(started_late[0], 12);
  EXPECT_TRUE(early.is_finished());
  EXPECT_EQ(tick, 18);
  EXPECT_EQ(timeline.counter, 17);
}

TEST_F(AnimationTest, a_timeline_grows_beyond_its_first_sixteen_entries) {
  std::vector<std::unique_ptr<TimedAnimation>> parts;
  AnimationTimeline timeline;
  for (int i = 0; i < 20; ++i) {
    parts.push_back(std::make_unique<TimedAnimation>(1));
    timeline.add(*parts.back(), i, false);
  }
  ASSERT_EQ(timeline.entries().size(), 20u);
  EXPECT_EQ(timeline.entries()[19].start_tick, 76);
  EXPECT_GE(timeline.entries().capacity(), 32u);
}

TEST_F(AnimationTest, a_jump_takes_as_long_as_its_distance_asks) {
  struct Case {
    ScenePoint from, to;
    int32_t ticks;
  };
  const Case cases[] = {
      {{0, 0, 0}, {250, 0, 0}, 17},       // 15 px a tick: trunc(250 / 15 + 0.5)
      {{700, 300, 0}, {-100, 300, 0}, 37},  // running away: (27.5 + 60) / 4 a tick
      {{0, 0, 0}, {150, 200, 0}, 17},      // across and into the scene count alike
      {{0, 0, 0}, {7, 0, 0}, 0},           // shorter than half a tick's flight
  };
  for (const Case& c : cases) {
    JumpAnimation jump;
    jump.set_path(c.from, c.to);
    jump.start();
    EXPECT_EQ(jump.length(), c.ticks) << c.to.x;
  }
}

TEST_F(AnimationTest, a_jump_arcs_from_its_start_to_its_end) {
  JumpAnimation jump;
  jump.set_path({0, 100, 0}, {250, 100, 0});
  jump.start();  // L = 17, g = 1.25, u = 10.625
  EXPECT_EQ(jump.point_at(0), (ScenePoint{0, 100, 0}));
  // t = 8: x = trunc(250 * 8 / 17) = 117, arc = trunc(85 - 40 + 0.5) = 45.
  EXPECT_EQ(jump.point_at(8), (ScenePoint{117, 100, 45}));
  EXPECT_EQ(jump.point_at(17), (ScenePoint{250, 100, 0})) << "lands exactly";
  EXPECT_EQ(jump.point_at(30), jump.point_at(16)) << "past the end: the last tick but one";
  EXPECT_EQ(jump.point_at(-2), jump.point_at(16));
}

TEST_F(AnimationTest, a_jump_of_no_length_ends_at_once_at_its_end_point) {
  JumpAnimation jump;
  jump.set_path({300, 200, 0}, {300, 200, 0});
  CountingWaiter w;
  jump.start();
  EXPECT_TRUE(jump.is_finished());
  EXPECT_EQ(jump.point_at(0), (ScenePoint{300, 200, 0}));
  EXPECT_EQ(jump.point_at(5), (ScenePoint{300, 200, 0}));
  jump.add_waiter(w);
  EXPECT_EQ(w.told, 1);
}

}  // namespace
