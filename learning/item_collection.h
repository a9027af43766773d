#pragma once
// The review records of one material's entries, in the order the entries
// were added, with an index from each entry's key to its record. Record 0 is
// reserved: entry i of the provider has record i + 1, and every walk starts
// at record 1. Item ranges (a, b) are entry positions; every walk is held to
// the records the collection has and to its range's own end.

#include <cstdint>
#include <vector>

#include "learning/name_index.h"
#include "learning/review_state.h"
#include "platform/pointer_list.h"

class EntryFilter;
class MaterialEntry;
struct RecordLine;

// The rating of an empty search.
inline constexpr double PRIORITY_NO_CANDIDATE = -1000000000.0;

class ItemCollection {
 public:
  static constexpr uint32_t INITIAL_CAPACITY = 16;

  // Draws a tie-break for each of the first 16 slots and takes record 0.
  ItemCollection();
  ItemCollection(const ItemCollection&) = delete;
  ItemCollection& operator=(const ItemCollection&) = delete;

  uint32_t count() const { return count_; }
  uint32_t capacity() const { return static_cast<uint32_t>(records_.size()); }
  ReviewState* record(uint32_t i) { return i < count_ ? &records_[i] : nullptr; }
  const ReviewState* record(uint32_t i) const { return i < count_ ? &records_[i] : nullptr; }

  void add_filter(EntryFilter* filter) { filters_.append(filter); }
  uint32_t filter_count() const { return filters_.count(); }
  uint32_t filter_capacity() const { return filters_.capacity(); }
  EntryFilter* filter_at(uint32_t i) const { return filters_.at(i); }

  // Every filter accepts the record's entry (true with no filters).
  bool accepts(uint32_t index) const;
  bool any_learned() const;
  // Once every record is found learned the answer stays true.
  bool all_learned();
  // Appends a record for the entry; a null entry is ignored. The record's
  // tie-break is drawn first, then the array grows when full.
  void add_item(MaterialEntry* entry);
  ReviewState* find_by_entry(const MaterialEntry* entry);
  ReviewState* find_by_key(const char* key);
  // Marks for asking every learned, free, accepted record whose entry takes
  // the text as its answer.
  void mark_confusions(const char* answer);
  int32_t count_confusions(const char* answer) const;
  // Replays one record line. A wrong answer marks the learned items it was
  // confused with unless marking is off: the marks last for the
  // session only, so a whole file replayed before a new session need not
  // make them.
  void apply_record(const RecordLine& line, bool marking = true);
  void stop_asking_all();
  int32_t count_being_asked() const;
  MaterialEntry* nth_being_asked(int32_t n) const;
  // The record count minus max(a, 0) when b is not 0 (or the collection is
  // empty), else 1 minus max(a, 0). end and size rest on it.
  int32_t range_end(int32_t a, int32_t b) const;
  int32_t end(int32_t n) const { return range_end(0, n); }
  int32_t size(int32_t n) const { return end(n) - 1; }

  // Pickers: each starts the asking of the record it picks and returns its
  // entry, or null when nothing qualifies.
  // The first free, unlearned, accepted record a + 1 .. b.
  MaterialEntry* first_unlearned_in_range(int32_t a, int32_t b);
  MaterialEntry* random_unlearned(int32_t n);
  // A random free record of the items a .. b; mode 7 when test is set.
  MaterialEntry* random_in_range(int32_t a, int32_t b, bool test, bool skip_tested);
  MaterialEntry* random_in_all(int32_t n, bool test, bool skip_tested);
  MaterialEntry* random_learned_in_range(int32_t a, int32_t b);
  MaterialEntry* first_marked(int32_t n);
  // The learned, free, accepted item of a .. b rated highest (the lowest
  // index on ties); none when its rating is below 0.
  MaterialEntry* best_item_in_range(int32_t a, int32_t b);
  double best_priority_in_range(int32_t a, int32_t b);

  // Counts over the items a .. b.
  int32_t count_learned_in_range(int32_t a, int32_t b) const;
  int32_t count_first_right_in_range(int32_t a, int32_t b) const;
  int32_t count_tested_over(int32_t a, int32_t b, uint32_t t) const;
  int32_t count_free_tested_up_to(int32_t a, int32_t b, uint32_t t) const;

  // Prints every learned record with its rating to standard output.
  void dump_status() const;
  // Clears the session part of every record.
  void start_session();

  bool all_learned_cached() const { return all_learned_cached_; }

 private:
  // The records first_record .. last_record (inclusive) held to 1 .. count - 1.
  struct Walk {
    uint32_t first;
    uint32_t last;  // first > last means empty
  };
  Walk walk(int64_t first_record, int64_t last_record) const;
  Walk items(int32_t a, int32_t b) const { return walk(int64_t{a} + 1, int64_t{b} + 1); }

  bool is_free(uint32_t i) const { return records_[i].being_asked == 0; }
  bool confused_with(uint32_t i, const char* answer) const;
  template <typename Qualifies>
  MaterialEntry* pick_random(Walk w, Qualifies qualifies, uint32_t mode);
  MaterialEntry* pick(uint32_t i, uint32_t mode);
  // The best candidate of a walk and its rating; 0 when there is none.
  uint32_t best_in(Walk w, double* best) const;

  std::vector<ReviewState> records_;
  uint32_t count_ = 0;
  PointerList<EntryFilter> filters_;
  NameIndex<uint32_t> name_index_;
  bool all_learned_cached_ = false;
};
