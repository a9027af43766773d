/*
 * Keeps the counters of one enemy's question and derives time limits, retries and ranking values
 * from them. Removals, exchanges and turns restart both tick counts, so the time left runs from
 * the latest of these events. An exchange also sets since_exchange back to 0, which shortens the
 * next time limit again.
 */
#include "battle/answer_tally.h"

#include "platform/clock.h"
#include "shell/screen.h"

void AnswerTally::add_removed() {
  ++removed;
  ++since_exchange;
  ticks = idle_ticks = 0;
}

void AnswerTally::add_exchange() {
  ++exchanges;
  since_exchange = 0;
  ticks = idle_ticks = 0;
}

void AnswerTally::add_turn() {
  ++turns;
  ticks = idle_ticks = 0;
}

void AnswerTally::echo_started() {
  ++echoes_started;
  ++echoes_out;
}

void AnswerTally::echo_ended() { --echoes_out; }

void AnswerTally::reset(int32_t new_base) {
  echoes_started = 0;
  base = new_base;
  turns = exchanges = removed = since_exchange = ticks = 0;
  echoes_out = 0;
}

bool AnswerTally::echo_allowed() const {
  return exchanges > 0 && since_exchange < max_exchanges() && echoes_out < 1;
}

int32_t AnswerTally::time_limit() const {
  if (since_exchange == 0) return g_ticks_per_step * 90;
  if (since_exchange == 1) return g_ticks_per_step * 150;
  return g_ticks_per_step * 210;
}

int32_t AnswerTally::tries_left() const {
  if (exchanges <= 0) return 1;
  return max_exchanges() - since_exchange + 1;
}

// An echo still out counts like a removal: one removal plus one echo makes 2, so no retry is left.
bool AnswerTally::can_retry() const { return exchanges > 0 && since_exchange + echoes_out < max_exchanges(); }

// The division drops part seconds before scaling: at 30 ticks a second, 89 ticks left give 2,
// hence -2000.
int32_t AnswerTally::seconds_left_score() const { return ticks_left() / g_logic_rate * -1000; }

int32_t AnswerTally::score_98() const { return turns <= 0 ? -98 : seconds_left_score() - 98; }

int32_t AnswerTally::score_99() const { return turns <= 0 ? -99 : seconds_left_score() - 99; }

int32_t AnswerTally::ranking() const {
  if (turns < 1) return base;
  // For bases near zero this lies far below any timed score.
  if (since_exchange < max_exchanges()) return base - 2000000000;
  return timed_score();
}
