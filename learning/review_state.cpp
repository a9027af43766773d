/*
 * Keeps the counters and times of one item's answers and answers questions about them against a
 * given clock time. record_right and record_wrong move the history forward and the session
 * counters with it; the time tests then sort the item as new, corrected or due. Answers should
 * come in time order, because gaps are measured from last_answer_time and an earlier time counts
 * as a gap of 0.
 */
#include "learning/review_state.h"

#include "platform/clock.h"

uint32_t ReviewState::days_overdue() const { return days_overdue(game_time_now()); }

uint32_t ReviewState::days_overdue(uint32_t now) const {
  const uint32_t e = elapsed_seconds(last_answer_time, now);
  if (e < SESSION_SECONDS) return 0;
  // The first day starts as the session window ends: 6 hours after the last answer gives 1, and 30
  // hours gives 2.
  return (e - SESSION_SECONDS) / DAY_SECONDS + 1;
}

bool ReviewState::is_due_for_review() const { return is_due_for_review(game_time_now()); }

bool ReviewState::is_due_for_review(uint32_t now) const {
  // One answer in the session, right or wrong, takes the item off the due list until clear_session
  // resets the counts.
  return seen() && days_overdue(now) != 0 && session_rights == 0 && session_wrongs == 0;
}

bool ReviewState::is_new_this_session() const { return is_new_this_session(game_time_now()); }

bool ReviewState::is_new_this_session(uint32_t now) const {
  return seen() && elapsed_seconds(first_seen_time, now) < SESSION_SECONDS;
}

bool ReviewState::is_corrected_this_session() const { return is_corrected_this_session(game_time_now()); }

bool ReviewState::is_corrected_this_session(uint32_t now) const {
  // The age test is the opposite of the one in is_new_this_session, so an item missed in its first
  // six hours counts as new and not as corrected.
  return seen() && elapsed_seconds(first_seen_time, now) >= SESSION_SECONDS && session_wrongs != 0;
}

void ReviewState::note_test(uint32_t t) {
  if (tests == 0) first_test_time = t;
  tests += 1;
  last_test_time = t;
}

void ReviewState::record_right(uint32_t t, bool first) {
  if (answers == 0) first_seen_time = t;
  if (first) {
    if (first_rights != 0) {
      // Must be taken before last_answer_time is overwritten below. The gap runs from the last
      // answer of any kind, so a later try at the same question shortens it.
      const uint32_t gap = elapsed_seconds(last_answer_time, t);
      if (gap > longest_gap) longest_gap = gap;
      if (gap > session_longest_gap) session_longest_gap = gap;
      if (gap > longest_gap_since_miss) longest_gap_since_miss = gap;
      if (gap > session_longest_gap_since_miss) session_longest_gap_since_miss = gap;
      // A first right 30,000 seconds after the last answer counts as spaced; one after 10,000
      // seconds can only raise the longest gaps.
      if (gap > SESSION_SECONDS) {
        spaced_rights += 1;
        spaced_right_streak += 1;
      }
    } else if (first_answers == 0) {
      // Set only when the very first answer with the first flag is right.
      first_sight_right_time = t;
    }
    first_right_streak += 1;
    first_rights += 1;
    session_first_rights += 1;
    first_answers += 1;
    last_first_right_time = t;
    first_wrong_streak = 0;
    spaced_miss_streak = 0;
  }
  rights += 1;
  session_rights += 1;
  answers += 1;
  last_answer_time = t;
  marked_for_asking = 0;
}

void ReviewState::record_wrong(uint32_t t, bool first) {
  if (answers == 0) first_seen_time = t;
  if (first) {
    // Forgetting needs something known: a miss before any first right is not a spaced miss.
    if (first_rights != 0 && elapsed_seconds(last_answer_time, t) > SESSION_SECONDS) {
      spaced_misses += 1;
      spaced_miss_streak += 1;
    }
    first_answers += 1;
    first_wrongs += 1;
    session_first_wrongs += 1;
    first_wrong_streak += 1;
    last_first_wrong_time = t;
  }
  wrongs += 1;
  session_wrongs += 1;
  answers += 1;
  // A wrong answer ends these runs even when it is not the first of its asking. longest_gap and
  // session_longest_gap stay, and the reinforcement interval can still weigh the latter.
  spaced_right_streak = 0;
  longest_gap_since_miss = 0;
  session_longest_gap_since_miss = 0;
  first_right_streak = 0;
  last_answer_time = t;
  marked_for_asking = 0;
}

uint32_t ReviewState::start_asking(uint32_t mode) {
  being_asked = 1;
  marked_for_asking = 0;
  // format_record reads this flag and asking_mode to fill in the line, then clears the flag.
  first_answer_pending = 1;
  if (mode < 1 || mode > 7) mode = is_learned() ? 2 : 1;
  asking_mode = mode;
  return mode;
}

void ReviewState::stop_asking() {
  being_asked = 0;
  marked_for_asking = 0;
  first_answer_pending = 0;
  asking_mode = 0;
}

// Also ends an open asking, so a later answer finds being_asked at 0 and is logged with the values
// its caller gives. The long-term history is untouched.
void ReviewState::clear_session() {
  session_longest_gap = 0;
  session_longest_gap_since_miss = 0;
  session_rights = 0;
  session_wrongs = 0;
  session_first_rights = 0;
  session_first_wrongs = 0;
  session_limit_count = 0;
  marked_for_asking = 0;
  being_asked = 0;
  first_answer_pending = 0;
  asking_mode = 0;
}
