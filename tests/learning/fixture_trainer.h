#pragma once
// A trainer over a material of plain test entries, an owner rule whose
// answers a test sets, and helpers to put review records into known states.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/game_type_rule.h"
#include "learning/entry_filter.h"
#include "learning/material.h"
#include "learning/material_provider.h"
#include "learning/review_state.h"
#include "learning/trainer.h"

// An entry answered by its own text, keyed by it; a wrong answer marks the
// items whose answer it is.
class TextEntry : public MaterialEntry {
 public:
  explicit TextEntry(std::string text) : text_(std::move(text)) {}
  const char* answer() const override { return text_.c_str(); }
  const char* key() const override { return text_.c_str(); }
  const char* material_id() const override { return "fixture"; }
  bool marks_confusions() const override { return true; }

 private:
  std::string text_;
};

class TextProvider : public MaterialProvider {
 public:
  explicit TextProvider(std::vector<std::string> texts) {
    entries_.reserve(texts.size());
    for (std::string& t : texts) entries_.emplace_back(std::move(t));
  }
  uint32_t count() const override { return static_cast<uint32_t>(entries_.size()); }
  TextEntry* entry(uint32_t i) override { return i < entries_.size() ? &entries_[i] : nullptr; }
  const char* material_id() const override { return "fixture"; }
  void load() override { build_name_index(); }

 private:
  std::vector<TextEntry> entries_;
};

inline std::vector<std::string> numbered_texts(int n, const char* stem = "item") {
  std::vector<std::string> texts;
  for (int i = 0; i < n; ++i) texts.push_back(stem + std::to_string(i));
  return texts;
}

class FixtureTrainer : public MaterialTrainer {
 public:
  explicit FixtureTrainer(std::vector<std::string> texts) : provider_(std::move(texts)) {
    provider_.load();
    add_items_of(provider_);
  }
  explicit FixtureTrainer(int n) : FixtureTrainer(numbered_texts(n)) {}
  TextProvider& provider() override { return provider_; }
  ReviewState& record_of_item(int32_t k) { return *items().record(static_cast<uint32_t>(k) + 1); }
  MaterialEntry* entry_of_item(int32_t k) { return provider_.entry(static_cast<uint32_t>(k)); }
  using MaterialTrainer::random_first_new_item;

 private:
  TextProvider provider_;
};

class RuleDouble : public GameTypeRule {
 public:
  bool finished(MaterialTrainer&) override { return is_finished; }
  int32_t review_range_allowed(MaterialTrainer&) override { return review_allowed; }
  int32_t new_range_allowed(MaterialTrainer&) override { return new_allowed; }
  int32_t review_start(MaterialTrainer&) override { return review_from; }
  int32_t review_end(MaterialTrainer&) override { return review_to; }
  int32_t new_start(MaterialTrainer&) override { return new_from; }
  int32_t new_end(MaterialTrainer&) override { return new_to; }

  bool is_finished = false;
  int32_t review_allowed = 1, new_allowed = 1;
  int32_t review_from = 0, review_to = 10000, new_from = 0, new_to = 10000;
};

// Refuses the entries whose answer is in its list.
class RefusingFilter : public EntryFilter {
 public:
  explicit RefusingFilter(std::vector<std::string> refused) : refused_(std::move(refused)) {}
  bool accepts(MaterialEntry* entry) override {
    for (const std::string& r : refused_) {
      if (r == entry->answer()) return false;
    }
    return true;
  }
  bool accepts_part(const char*) override { return true; }

 private:
  std::vector<std::string> refused_;
};

// An item introduced and answered at `introduced`, answered last `ago`
// seconds before `now`; `missed` gives it a wrong first answer.
inline void make_learned(ReviewState& r, uint32_t introduced, uint32_t last, bool missed = false) {
  r.set_introduced(introduced);
  if (missed) {
    r.record_wrong(introduced, true);
  } else {
    r.record_right(introduced, true);
  }
  if (last != introduced) r.record_right(last, true);
}
