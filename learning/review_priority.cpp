/*
 * Rates one review record by sorting it into one of three cases, tried in order: first seen in
 * this session, missed in this session, or due for a spaced review. The first two share
 * reinforcement, which waits for a multiple of the gaps already bridged in the session; the third
 * turns the long-term counts into a level and the level into a number of days. The tuning words in
 * g_settings steer each case, and the negative constants tell why an item is not asked.
 */
#include "learning/review_priority.h"

#include <cstdint>
#include <limits>

#include "learning/review_state.h"
#include "platform/clock.h"
#include "platform/settings.h"

namespace {

// Indexes into g_settings, eight words in a row; the offsets must stay in step with the order in
// which the settings are stored.
constexpr int FIRST_SIGHT_HIT_SIGNIFICANCE = SETTING_TUNING + 0;
constexpr int INTRODUCTION_INTENSITY = SETTING_TUNING + 1;
constexpr int INTRODUCTION_LIMIT = SETTING_TUNING + 2;
constexpr int REINFORCEMENT_MISS_SIGNIFICANCE = SETTING_TUNING + 3;
constexpr int CORRECTION_INTENSITY = SETTING_TUNING + 4;
constexpr int CORRECTION_LIMIT = SETTING_TUNING + 5;
constexpr int REVIEW_MISS_SIGNIFICANCE = SETTING_TUNING + 6;
constexpr int REVIEW_INTENSITY = SETTING_TUNING + 7;

// The stored tuning words are kept in 1..10; a word set outside that range
// by other means is read as its nearest end.
uint32_t tuning(int word) {
  const uint32_t v = g_settings[word];
  return v < 1 ? 1 : v > 10 ? 10 : v;
}

// Indexed by intensity. Entry 0 repeats entry 1, and reinforcement_multiplier gives 1.0 above 10,
// so a word out of range acts as its nearest end.
constexpr double MULTIPLIERS[11] = {10.0, 10.0, 5.0, 3.0, 2.6, 2.3, 2.0, 1.8, 1.5, 1.2, 1.0};
constexpr int64_t RI4_DAYS[6] = {1, 3, 7, 14, 30, 60};
constexpr int64_t RI6_DAYS[12] = {1, 1, 2, 2, 3, 4, 6, 8, 10, 14, 21, 30};
// The most reinforcements a limit setting allows in a session; 0 for none.
constexpr uint32_t LIMIT_MAXIMA[11] = {0, 0, 14, 10, 8, 6, 5, 4, 3, 2, 1};

bool over_limit(const ReviewState& r, int limit_word) {
  const uint32_t maximum = LIMIT_MAXIMA[tuning(limit_word)];
  // With the setting at 5 the maximum is 6: a count of 6 still passes and 7 is over.
  return maximum != 0 && r.session_limit_count > maximum;
}

double reinforcement(const ReviewState& r, uint32_t now, uint32_t intensity) {
  const double m = reinforcement_multiplier(intensity);
  // The setting 1..10 becomes a weight 0..1. At 1 the longest gap of the session counts alone; at
  // 10 only the gap since the last miss does, which a wrong answer sets to 0, so the item comes
  // back quickly.
  const double k = (static_cast<double>(tuning(REINFORCEMENT_MISS_SIGNIFICANCE)) - 1.0) / 9.0;
  // The interval is formed wide and held to a signed 32-bit count of
  // seconds; the gaps are at most 2^32 - 1 and m at most 10.
  double wide = m * static_cast<double>(r.session_longest_gap) * (1.0 - k) +
                m * static_cast<double>(r.session_longest_gap_since_miss) * k;
  constexpr double MAX_INTERVAL = static_cast<double>(std::numeric_limits<int32_t>::max());
  if (!(wide >= 0.0)) wide = 0.0;
  if (wide > MAX_INTERVAL) wide = MAX_INTERVAL;
  const int64_t interval = static_cast<int64_t>(wide);
  const int64_t elapsed = elapsed_seconds(r.last_answer_time, now);
  // Equality still waits, which keeps the divisor below at 1 or more. With multiplier 2.0, weight
  // 0 and a longest gap of 100 seconds the interval is 200: at 200 elapsed it is not yet time, at
  // 201 the first term is 1.0 and at 210 it is 0.1, so the item that has just come due goes first.
  if (interval - elapsed >= 0) return PRIORITY_NOT_YET;
  return 1.0 / static_cast<double>(elapsed - interval) + static_cast<double>(r.tie_break) / 12000.0;
}

}  // namespace

double reinforcement_multiplier(uint32_t intensity) { return intensity > 10 ? 1.0 : MULTIPLIERS[intensity]; }

int64_t review_interval_days(uint32_t intensity, int64_t level) {
  const int64_t L = level;
  switch (intensity) {
    case 1:
      return 10000;
    case 2:
      return L == 0 ? 15 : L == 1 ? 30 : 60;
    case 3:
      return L == 0 ? 7 : L == 1 ? 30 : L == 2 ? 60 : 10000;
    case 4:
      return L >= 0 && L <= 5 ? RI4_DAYS[L] : 10000;
    case 5:
      // Level 10 gives (1 + 1) * 10 + 1 = 21 days.
      return (L / 7 + 1) * L + 1;
    case 6:
      return L >= 0 && L <= 11 ? RI6_DAYS[L] : 60;
    case 7: {
      // Two levels share a table step: level 9 reads entry 4, which is 3 days.
      const int64_t half = L / 2;
      return half >= 0 && half <= 11 ? RI6_DAYS[half] : 60;
    }
    case 8:
      return L / 4 + 1;
    case 9:
      return L / 7 + 1;
    default:
      return 1;
  }
}

double review_priority(const ReviewState& record) { return review_priority(record, game_time_now()); }

double review_priority(const ReviewState& r, uint32_t now) {
  const uint32_t first_sight = tuning(FIRST_SIGHT_HIT_SIGNIFICANCE);
  if (r.is_new_this_session(now)) {
    // An item that has been right from the start is not drilled again in its first session unless
    // the first-sight setting is 1.
    if (r.never_missed() && first_sight > 1) return PRIORITY_HELD_BACK;
    if (over_limit(r, INTRODUCTION_LIMIT)) return PRIORITY_HELD_BACK;
    return reinforcement(r, now, g_settings[INTRODUCTION_INTENSITY]);
  }
  if (r.is_corrected_this_session(now)) {
    if (over_limit(r, CORRECTION_LIMIT)) return PRIORITY_HELD_BACK;
    return reinforcement(r, now, g_settings[CORRECTION_INTENSITY]);
  }
  if (!r.is_due_for_review(now)) return PRIORITY_NOT_DUE;
  const int64_t days = r.days_overdue(now);
  const uint32_t s = tuning(REVIEW_MISS_SIGNIFICANCE);
  const int64_t R = r.spaced_rights;
  const int64_t M = r.spaced_misses;
  const int64_t S = r.spaced_right_streak;
  int64_t level;
  if (s == 1) {
    level = R + M;
  } else if (s == 2) {
    level = R;
  } else if (s == 10) {
    level = S;
  } else {
    // Each spaced miss takes away 10 - s rights, but the level never falls below the current
    // streak, which also keeps it from going negative. With s = 4, R = 5, M = 1 and S = 3 the
    // weighed value is -1, so the level is 3.
    const int64_t weighed = R - static_cast<int64_t>(10 - s) * M;
    level = S > weighed ? S : weighed;
  }
  // A clean history lifts the level: with the setting at 4, level 2 becomes 6, and at review
  // intensity 6 the wait grows from 2 days to 6.
  if (r.never_missed()) level += first_sight == 1 ? 0 : first_sight == 10 ? 100 : first_sight;
  const int64_t wanted = review_interval_days(g_settings[REVIEW_INTENSITY], level);
  if (days < wanted) return PRIORITY_HELD_BACK;
  // The factor is far smaller than the 1/12000 in reinforcement, so for equal tie_break a due
  // review ranks below a due reinforcement.
  return static_cast<double>(r.tie_break) * 0.000001;
}
