#pragma once
// An enemy's count of what happened to its question: the turns it took,
// the exchanges that ended without it falling, the times it was taken off
// the field, the ticks since the last of these, and the echoes of its
// question that are out. From these come the time the player has for the
// next answer and the values that decide which enemy asks next.

#include <cstdint>

class AnswerTally {
 public:
  static constexpr int32_t MAX_EXCHANGES = 2;

  void add_removed();
  void add_exchange();
  void add_turn();
  void echo_started();
  void echo_ended();
  // Everything but the idle ticks.
  void reset(int32_t new_base);
  int32_t max_exchanges() const { return MAX_EXCHANGES; }
  bool echo_allowed() const;
  // 3, 5 or 7 seconds in ticks as removals pile up since the last exchange.
  int32_t time_limit() const;
  int32_t tries_left() const;
  bool can_retry() const;
  int32_t ticks_left() const { return time_limit() - ticks; }
  // -1000 for every whole second left; positive once the time is over.
  int32_t seconds_left_score() const;
  int32_t fresh_score() const { return base + 1000000; }
  int32_t timed_score() const { return base + seconds_left_score(); }
  int32_t score_98() const;
  int32_t score_99() const;
  int32_t ranking() const;
  void add_idle_tick() { ++idle_ticks; }
  void add_tick() { ++ticks; }

  int32_t turns = 0;
  int32_t exchanges = 0;
  int32_t removed = 0;
  int32_t since_exchange = 0;
  int32_t ticks = 0;
  int32_t idle_ticks = 0;
  int32_t base = 0;
  int32_t echoes_started = 0;
  int32_t echoes_out = 0;
};
