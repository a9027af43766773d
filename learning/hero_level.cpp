/*
 * Turns the learned counts of a course's trainers into level points and kana status lines. Each
 * level function reads its counts through learned_count, then adds steps worth 0 or 1, whole
 * fifties and completion points. A trainer passed as null reads as 0 learned and not complete.
 * Nothing is stored here, so a result follows the trainers' state at the call.
 */
#include "learning/hero_level.h"

#include <cstdio>

#include "learning/course_plan.h"

namespace {

int32_t at_least(int32_t c, int32_t n) { return c >= n ? 1 : 0; }

// The buffer behind line must hold PROGRESS_LINE_SIZE bytes, because snprintf is given that limit
// whatever the caller allocated.
template <typename Kana>
void kana_line(char* line, const Kana* kana, const char* name, bool leading_blank) {
  const int basic = kana != nullptr ? kana->count_learned_basic() : 0;
  const int voiced = kana != nullptr ? kana->count_learned_voiced() : 0;
  const char* blank = leading_blank ? " " : "";
  if (voiced < 1) {
    std::snprintf(line, PROGRESS_LINE_SIZE, "%s%s: %d", blank, name, basic);
  } else {
    std::snprintf(line, PROGRESS_LINE_SIZE, "%s%s: %d + %d", blank, name, basic, voiced);
  }
}

template <typename Kana>
bool basic_done(const Kana* k) {
  return k != nullptr && k->basic_learned();
}
template <typename Kana>
bool voiced_done(const Kana* k) {
  return k != nullptr && k->voiced_learned();
}

}  // namespace

int32_t learned_count(const MaterialTrainer* x) { return x != nullptr ? x->count_learned() : 0; }
int32_t every_item_counted(const MaterialTrainer* x) { return x != nullptr && x->every_item_learned() ? 1 : 0; }

int32_t kanji_form_level(const MaterialTrainer* x) {
  const int32_t c = learned_count(x);
  // The steps from 75 to 275 fall halfway between the fifties: 130 learned gives 5 + 2 + 2 = 9,
  // before the completion point.
  return at_least(c, 1) + at_least(c, 10) + at_least(c, 20) + at_least(c, 30) + at_least(c, 40) + c / 50 +
         at_least(c, 75) + at_least(c, 125) + at_least(c, 175) + at_least(c, 225) + at_least(c, 275) +
         every_item_counted(x);
}

int32_t kana_then_kanji_level(const KataromaTrainer* ka, const HiraromaTrainer* hi, const KanjikeyTrainer* kk) {
  const int32_t a = learned_count(ka);
  const int32_t h = learned_count(hi);
  const int32_t k = learned_count(kk);
  // The two subtractions cancel the rises of k / 50 at 1850 and 1950: 1800 and 1850 both leave 36,
  // 1900 and 1950 both leave 37.
  return at_least(a, 1) + at_least(a, 10) + at_least(a, 20) + at_least(a, 25) + basic_done(ka) + voiced_done(ka) +
         at_least(h, 15) + at_least(h, 35) + basic_done(hi) + voiced_done(hi) + at_least(k, 25) + at_least(k, 75) +
         k / 50 - at_least(k, 1850) - at_least(k, 1950) + every_item_counted(kk);
}

int32_t late_kanji_level(const KanjikeyTrainer* kk) {
  const int32_t k = learned_count(kk);
  return at_least(k, 5) + at_least(k, 10) + at_least(k, 20) + at_least(k, 30) + at_least(k, 75) + k / 50 -
         at_least(k, 1850) - at_least(k, 1950) + every_item_counted(kk);
}

int32_t readings_terms(const MaterialTrainer* rd, const MaterialTrainer* ns, const MaterialTrainer* nc) {
  const int32_t r = learned_count(rd);
  const int32_t s = learned_count(ns);
  const int32_t c = learned_count(nc);
  // Compounds have no early steps: 80 learned earn 3 points as readings but 1 as compounds.
  return at_least(r, 26) + at_least(r, 76) + r / 50 + every_item_counted(rd) + at_least(s, 26) + at_least(s, 76) +
         s / 50 + every_item_counted(ns) + c / 50 + every_item_counted(nc);
}

void katakana_line(char* line, const KataromaTrainer* ka, bool leading_blank) {
  kana_line(line, ka, "Katakana", leading_blank);
}

void hiragana_line(char* line, const HiraromaTrainer* hi, bool leading_blank) {
  kana_line(line, hi, "Hiragana", leading_blank);
}
