#pragma once
// The answer history of one item in one trainer. It is never stored: the
// replay of the learning-record lines rebuilds it at every game start, and
// only that replay changes the history. Times are seconds of the game clock.

#include <cstdint>

class MaterialEntry;

// A learning session is a six-hour window; a review day is a day.
inline constexpr uint32_t SESSION_SECONDS = 21600;
inline constexpr uint32_t DAY_SECONDS = 86400;

// Seconds from `from` to `to`; 0 when `to` is earlier, so that a time out of
// order (an edited or merged record file, a clock set back) never wraps into
// a gap of decades.
inline uint32_t elapsed_seconds(uint32_t from, uint32_t to) { return to >= from ? to - from : 0; }

class ReviewState {
 public:
  ReviewState() = default;
  ReviewState(MaterialEntry* e, uint32_t tie) : entry(e), tie_break(tie) {}

  // Whole days past the session window since the last answer; 0 within it.
  uint32_t days_overdue() const;
  uint32_t days_overdue(uint32_t now) const;
  bool is_due_for_review() const;
  bool is_due_for_review(uint32_t now) const;
  bool is_new_this_session() const;
  bool is_new_this_session(uint32_t now) const;
  bool is_corrected_this_session() const;
  bool is_corrected_this_session(uint32_t now) const;
  // Seen, and every answer was a first-flag right.
  bool never_missed() const { return seen() && answers <= first_rights; }
  void note_test(uint32_t t);
  void set_introduced(uint32_t t) { introduced_time = t; }
  // A right or wrong answer at time t; first: the first answer of an asking.
  void record_right(uint32_t t, bool first);
  void record_wrong(uint32_t t, bool first);
  bool has_first_right() const { return first_rights != 0; }
  bool is_learned() const { return introduced_time != 0 && seen(); }
  bool is_tested() const { return tests != 0; }
  // Marks the record as out as a question. A mode outside 1..7 becomes 2
  // ("trn") for a learned item and 1 ("int") for one not yet learned.
  uint32_t start_asking(uint32_t mode);
  void stop_asking();
  // Clears the part that lives for one session.
  void clear_session();

  bool seen() const { return answers != 0; }
  bool operator==(const ReviewState&) const = default;

  MaterialEntry* entry = nullptr;
  uint32_t first_answers = 0;
  uint32_t answers = 0;
  uint32_t rights = 0;
  uint32_t wrongs = 0;
  uint32_t first_rights = 0;
  uint32_t first_wrongs = 0;
  uint32_t first_right_streak = 0;
  uint32_t first_wrong_streak = 0;
  uint32_t spaced_rights = 0;
  uint32_t spaced_misses = 0;
  uint32_t spaced_right_streak = 0;
  uint32_t spaced_miss_streak = 0;
  uint32_t longest_gap = 0;
  uint32_t longest_gap_since_miss = 0;
  uint32_t first_sight_right_time = 0;
  uint32_t last_first_right_time = 0;
  uint32_t last_first_wrong_time = 0;
  uint32_t first_seen_time = 0;
  uint32_t last_answer_time = 0;
  uint32_t tie_break = 0;
  uint32_t introduced_time = 0;
  uint32_t tests = 0;
  uint32_t first_test_time = 0;
  uint32_t last_test_time = 0;
  // The session part.
  uint32_t session_longest_gap = 0;
  uint32_t session_longest_gap_since_miss = 0;
  uint32_t session_rights = 0;
  uint32_t session_wrongs = 0;
  uint32_t session_first_rights = 0;
  uint32_t session_first_wrongs = 0;
  uint32_t session_limit_count = 0;
  uint32_t marked_for_asking = 0;
  uint32_t being_asked = 0;
  uint32_t first_answer_pending = 0;
  uint32_t asking_mode = 0;
};
