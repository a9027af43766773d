#pragma once
// The spaced-repetition rating of one review record for asking now: above 0
// the item may be asked and a larger value is more urgent; below 0 not now.
// It reads the record, the game clock and the trainer tuning settings.

#include <cstdint>

class ReviewState;

inline constexpr double PRIORITY_NOT_YET = -1.0;           // reinforcement interval not passed
inline constexpr double PRIORITY_HELD_BACK = -100000.0;    // not due by its schedule
inline constexpr double PRIORITY_NOT_DUE = -1000000.0;     // neither new, corrected nor due

double review_priority(const ReviewState& record);
double review_priority(const ReviewState& record, uint32_t now);

// Days between reviews at a review intensity for a review level.
int64_t review_interval_days(uint32_t intensity, int64_t level);
// The interval multiplier of a reinforcement intensity.
double reinforcement_multiplier(uint32_t intensity);
