/*
 * Holds one review record per learning item, chooses which item is asked next and updates the
 * records from logged results. Items are filed by key when added, and apply_record uses that key
 * to find the record a line belongs to. The choosing methods narrow the records to a walk, test
 * each one and pass the winner to pick, which marks it as being asked. Record 0 is never an item,
 * so index 0 can stand for "none" throughout. Random choices and tie values draw on the shared
 * g_random_seed, so the order of draws affects later ones.
 */
#include "learning/item_collection.h"

#include <cstdio>

#include "learning/entry_filter.h"
#include "learning/material.h"
#include "learning/record_line.h"
#include "learning/review_priority.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {

ReviewState blank_record() { return ReviewState(nullptr, random_range(g_random_seed, 10000)); }

}  // namespace

// All slots are filled up front, so records_.size() is the capacity and count_ the part in use.
// Starting count_ at 1 reserves record 0.
ItemCollection::ItemCollection() {
  records_.reserve(INITIAL_CAPACITY);
  for (uint32_t i = 0; i < INITIAL_CAPACITY; ++i) records_.push_back(blank_record());
  count_ = 1;
}

// Clamps an inclusive record range to the items held. With 10 items (count_ 11), 0..50 becomes
// 1..10, while 12..50 becomes {1, 0}, on which the callers' loops do not run. The 64-bit
// parameters let callers add or subtract 1 without overflow at the int32_t limits.
ItemCollection::Walk ItemCollection::walk(int64_t first_record, int64_t last_record) const {
  const int64_t last_held = static_cast<int64_t>(count_) - 1;
  if (first_record < 1) first_record = 1;
  if (last_record > last_held) last_record = last_held;
  if (last_record < first_record) return Walk{1, 0};
  return Walk{static_cast<uint32_t>(first_record), static_cast<uint32_t>(last_record)};
}

// The filters must all agree, and null ones are skipped. Without filters the index is not checked
// at all.
bool ItemCollection::accepts(uint32_t index) const {
  if (filters_.empty()) return true;
  if (index >= count_) return false;
  for (EntryFilter* filter : filters_) {
    if (filter != nullptr && !filter->accepts(records_[index].entry)) return false;
  }
  return true;
}

bool ItemCollection::any_learned() const {
  for (uint32_t i = 1; i < count_; ++i) {
    if (records_[i].is_learned()) return true;
  }
  return false;
}

// Only a yes is cached; a no is worked out again at the next call.
bool ItemCollection::all_learned() {
  if (all_learned_cached_) return true;
  for (uint32_t i = 1; i < count_; ++i) {
    if (!records_[i].is_learned()) return false;
  }
  all_learned_cached_ = true;
  return true;
}

// Growth swaps in a new array, so a ReviewState pointer obtained earlier from find_by_key must not
// be used after adding an item.
void ItemCollection::add_item(MaterialEntry* entry) {
  if (entry == nullptr) return;
  const uint32_t tie = random_range(g_random_seed, 10000);
  if (count_ == records_.size()) {
    // Every slot of the grown array starts as a blank record with a draw of
    // its own; the records in use are then copied over the first ones.
    std::vector<ReviewState> grown;
    grown.reserve(records_.size() * 2);
    for (size_t i = 0; i < records_.size() * 2; ++i) grown.push_back(blank_record());
    for (uint32_t i = 0; i < count_; ++i) grown[i] = records_[i];
    records_.swap(grown);
  }
  records_[count_] = ReviewState(entry, tie);
  const uint32_t index = count_;
  count_ += 1;
  name_index_.file(entry->key(), index);
}

ReviewState* ItemCollection::find_by_entry(const MaterialEntry* entry) {
  if (entry == nullptr) return nullptr;
  return find_by_key(entry->key());
}

ReviewState* ItemCollection::find_by_key(const char* key) {
  if (key == nullptr) return nullptr;
  // Index 0 counts as no match, since record 0 is not an item.
  const uint32_t index = name_index_.find(key, 0);
  if (index < 1 || index >= count_) return nullptr;
  return &records_[index];
}

// True when the answer given for another item would have been right for this learned item. Items
// being asked are left out. The caller must keep i below count_.
bool ItemCollection::confused_with(uint32_t i, const char* answer) const {
  const ReviewState& r = records_[i];
  return accepts(i) && r.is_learned() && r.being_asked == 0 && r.entry != nullptr &&
         r.entry->accepts_answer(answer);
}

void ItemCollection::mark_confusions(const char* answer) {
  for (uint32_t i = 1; i < count_; ++i) {
    if (confused_with(i, answer)) records_[i].marked_for_asking = 1;
  }
}

int32_t ItemCollection::count_confusions(const char* answer) const {
  int32_t n = 0;
  for (uint32_t i = 1; i < count_; ++i) {
    if (confused_with(i, answer)) ++n;
  }
  return n;
}

// Lines with an unknown key or mode change nothing, nor does a MODE_TRN result that is neither
// right nor wrong. With marking false the record is still updated, but no other item is marked.
void ItemCollection::apply_record(const RecordLine& line, bool marking) {
  ReviewState* r = find_by_key(line.key);
  if (r == nullptr) return;
  switch (line.mode) {
    case MODE_TRN:
      if (result_is_right(line.result)) {
        r->record_right(line.time, line.first != 0);
      } else if (result_is_wrong(line.result)) {
        r->record_wrong(line.time, line.first != 0);
        // Send the learner next to the one or two learned items whose answer
        // this was; with more candidates the typed text says too little.
        if (marking && r->entry != nullptr && r->entry->marks_confusions() &&
            count_confusions(line.typed) <= 2) {
          mark_confusions(line.typed);
        }
      }
      break;
    case MODE_INT:
      r->set_introduced(line.time);
      break;
    case MODE_TST:
      r->note_test(line.time);
      break;
    default:
      break;
  }
}

void ItemCollection::stop_asking_all() {
  for (uint32_t i = 1; i < count_; ++i) records_[i].stop_asking();
}

int32_t ItemCollection::count_being_asked() const {
  int32_t n = 0;
  for (uint32_t i = 1; i < count_; ++i) {
    if (records_[i].being_asked != 0) ++n;
  }
  return n;
}

MaterialEntry* ItemCollection::nth_being_asked(int32_t n) const {
  if (n < 0) return nullptr;
  for (uint32_t i = 1; i < count_; ++i) {
    // n counts from 0 and drops only at items being asked, because && skips the decrement for the
    // others: n = 1 passes over the first such item and returns the second.
    if (records_[i].being_asked != 0 && n-- == 0) return records_[i].entry;
  }
  return nullptr;
}

// b matters only as zero or nonzero: with count_ 11 and a = 3, b = 5 gives 8 and b = 0 gives -2. A
// negative a counts as 0.
int32_t ItemCollection::range_end(int32_t a, int32_t b) const {
  const int32_t start = a > 0 ? a : 0;
  if (b != 0 || count_ <= 1) return static_cast<int32_t>(count_) - start;
  return 1 - start;
}

MaterialEntry* ItemCollection::pick(uint32_t i, uint32_t mode) {
  records_[i].start_asking(mode);
  return records_[i].entry;
}

// Counts the candidates, draws r, then walks again to the r-th one, counting from 1: r = 3 takes
// the third. The test must answer the same in both passes, so nothing may change a record before
// pick. With no candidates it returns before drawing.
template <typename Qualifies>
MaterialEntry* ItemCollection::pick_random(Walk w, Qualifies qualifies, uint32_t mode) {
  uint32_t candidates = 0;
  for (uint32_t i = w.first; i <= w.last; ++i) {
    if (qualifies(i)) ++candidates;
  }
  if (candidates == 0) return nullptr;
  uint32_t r = random_range(g_random_seed, candidates);
  for (uint32_t i = w.first; i <= w.last; ++i) {
    if (qualifies(i) && --r == 0) return pick(i, mode);
  }
  return nullptr;
}

// Looks at records a + 1 through b in order, so a = 0, b = 5 covers records 1 to 5.
MaterialEntry* ItemCollection::first_unlearned_in_range(int32_t a, int32_t b) {
  const Walk w = walk(int64_t{a} + 1, b);
  for (uint32_t i = w.first; i <= w.last; ++i) {
    if (is_free(i) && !records_[i].is_learned() && accepts(i)) return pick(i, 0);
  }
  return nullptr;
}

MaterialEntry* ItemCollection::random_unlearned(int32_t n) {
  return pick_random(
      walk(1, int64_t{end(n)} - 1),
      [this](uint32_t i) { return is_free(i) && !records_[i].is_learned() && accepts(i); }, 0);
}

// Unlike the other random picks, this one asks neither the filters nor whether the item is
// learned.
MaterialEntry* ItemCollection::random_in_range(int32_t a, int32_t b, bool test, bool skip_tested) {
  return pick_random(
      items(a, b), [this, skip_tested](uint32_t i) { return is_free(i) && !(skip_tested && records_[i].is_tested()); },
      test ? 7 : 0);
}

MaterialEntry* ItemCollection::random_in_all(int32_t n, bool test, bool skip_tested) {
  return random_in_range(0, end(n) - 2, test, skip_tested);
}

MaterialEntry* ItemCollection::random_learned_in_range(int32_t a, int32_t b) {
  return pick_random(
      items(a, b), [this](uint32_t i) { return is_free(i) && records_[i].is_learned() && accepts(i); }, 0);
}

// Serves the items that mark_confusions flagged, lowest record first and without regard to
// priority.
MaterialEntry* ItemCollection::first_marked(int32_t n) {
  const Walk w = walk(1, int64_t{end(n)} - 1);
  for (uint32_t i = w.first; i <= w.last; ++i) {
    const ReviewState& r = records_[i];
    if (r.is_learned() && is_free(i) && r.marked_for_asking != 0 && accepts(i)) return pick(i, 0);
  }
  return nullptr;
}

// Returns the record index, or 0 with PRIORITY_NO_CANDIDATE in best when nothing qualifies. All
// items are compared at the same moment.
uint32_t ItemCollection::best_in(Walk w, double* best) const {
  const uint32_t now = game_time_now();
  uint32_t chosen = 0;
  *best = PRIORITY_NO_CANDIDATE;
  for (uint32_t i = w.first; i <= w.last; ++i) {
    const ReviewState& r = records_[i];
    if (!r.is_learned() || !is_free(i) || !accepts(i)) continue;
    const double value = review_priority(r, now);
    // The first candidate is taken whatever its value, even a negative one; after that only a
    // strictly higher value wins, so ties keep the earlier record.
    if (chosen == 0 || value > *best) {
      chosen = i;
      *best = value;
    }
  }
  return chosen;
}

MaterialEntry* ItemCollection::best_item_in_range(int32_t a, int32_t b) {
  double best = 0;
  const uint32_t chosen = best_in(items(a, b), &best);
  // A best priority of exactly 0 is still asked; a negative one is not.
  if (chosen == 0 || best < 0) return nullptr;
  return pick(chosen, 0);
}

// Only looks: unlike best_item_in_range it does not start asking the item.
double ItemCollection::best_priority_in_range(int32_t a, int32_t b) {
  double best = 0;
  best_in(items(a, b), &best);
  return best;
}

int32_t ItemCollection::count_learned_in_range(int32_t a, int32_t b) const {
  const uint32_t now = game_time_now();
  const Walk w = items(a, b);
  int32_t n = 0;
  for (uint32_t i = w.first; i <= w.last; ++i) {
    const ReviewState& r = records_[i];
    // The introduction must be at least as long ago as the last first right. Introduced 100
    // seconds ago and right 40 seconds ago counts; introduced again 10 seconds ago, the item drops
    // out until a newer first right.
    if (r.is_learned() && r.has_first_right() &&
        elapsed_seconds(r.introduced_time, now) >= elapsed_seconds(r.last_first_right_time, now)) {
      ++n;
    }
  }
  return n;
}

int32_t ItemCollection::count_first_right_in_range(int32_t a, int32_t b) const {
  const Walk w = items(a, b);
  int32_t n = 0;
  for (uint32_t i = w.first; i <= w.last; ++i) {
    if (records_[i].has_first_right()) ++n;
  }
  return n;
}

int32_t ItemCollection::count_tested_over(int32_t a, int32_t b, uint32_t t) const {
  const Walk w = items(a, b);
  int32_t n = 0;
  for (uint32_t i = w.first; i <= w.last; ++i) {
    // Strictly more than t: with t = 2, an item tested twice is not counted here but can be in
    // count_free_tested_up_to.
    if (records_[i].tests > t) ++n;
  }
  return n;
}

int32_t ItemCollection::count_free_tested_up_to(int32_t a, int32_t b, uint32_t t) const {
  const Walk w = items(a, b);
  int32_t n = 0;
  for (uint32_t i = w.first; i <= w.last; ++i) {
    if (is_free(i) && records_[i].tests <= t) ++n;
  }
  return n;
}

void ItemCollection::dump_status() const {
  std::printf("starting status dump\n");
  const uint32_t now = game_time_now();
  for (uint32_t i = 1; i < count_; ++i) {
    const ReviewState& r = records_[i];
    if (!r.is_learned()) continue;
    const char* key = r.entry != nullptr ? r.entry->key() : nullptr;
    // Passing null for %s is undefined, so a missing key prints as empty text.
    std::printf("%d %d %g %s\n", static_cast<int>(i), static_cast<int>(r.first_answers), review_priority(r, now),
                key != nullptr ? key : "");
  }
}

void ItemCollection::start_session() {
  for (uint32_t i = 1; i < count_; ++i) records_[i].clear_session();
}
