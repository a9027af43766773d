#pragma once
// The trainers of the materials. Every material has one trainer class: the
// common trainer with the material's provider embedded, the material's
// presenter classes, and a few differences that the table of trainer traits
// states as data (part filters, when the trainer counts as finished, how it
// picks a new item). The classes with operations of their own derive from
// the common one.

#include <array>
#include <cstdint>

#include "learning/entry_filter.h"
#include "learning/lessons.h"
#include "learning/material_provider.h"
#include "learning/trainer.h"

enum class TrainerKind : uint8_t {
  READINGS,
  NHSPECRD,
  NHCOMPRD,
  SPECREAD,
  COMPREAD,
  SPECMEAN,
  COMPMEAN,
  PUREREAD,
  KANJIKEY,
  HIRAFILL,
  KATAFILL,
  LOANFILL,
  KANAINTR,
  TEXTFILL,
  SIMPHIRA,
  SIMPHIRA_WORD,
  EASYKATA,
  GRAMFORM,
  VERBFORM,
  GRAMPRMR,
  KATAROMA,
  HIRAROMA,
  WAPURO,
  KANATYPE,
  LOGIHIRA,
};
inline constexpr int TRAINER_KIND_COUNT = 25;

// When a trainer counts as finished.
enum class FinishRule : uint8_t {
  OWNER,      // when its owner rule says so
  ALWAYS,     // a fill trainer: it serves only through the decks
  ROMAJI,     // the romaji-to-kana drill: while kana touch-typing is the input style
  KANA_KEYS,  // the kana touch-typing drill: by its owner, else while romaji is the input style
  OWNER_OR_ROMAJI,
};

struct TrainerTraits {
  const char* class_name;
  const char* material_id;
  bool part_filters;     // takes a kanji-part source at construction
  FinishRule finish;
  bool random_new_item;  // picks its new items at random, not in order
  bool fill;             // its next item is any random item
};

const TrainerTraits& trainer_traits(TrainerKind kind);

// The presenter classes a trainer's lists and pool take (the pick list may
// take a second one). The battle system installs the classes that bind each
// material to its quiz activity; until then a class carries only the
// material's two presentation numbers.
const PresenterClass* trainer_presenter_class(TrainerKind kind, bool pick_list = false);
void install_trainer_presenter_class(TrainerKind kind, const PresenterClass* lists,
                                     const PresenterClass* pick_list = nullptr);

// The common trainer of a material. `dedicated` is read only by the
// trainers finished by the input style: set, the input style no longer
// finishes them.
template <typename Provider, TrainerKind K>
class TrainerFor : public MaterialTrainer {
 public:
  static constexpr TrainerKind KIND = K;

  // part_source: the kanji-part acceptance of the course's keyword trainer,
  // or null; only the trainers with part filters take it.
  template <typename... ProviderArgs>
  explicit TrainerFor(PartFilter* part_source = nullptr, const ProviderArgs&... provider_args)
      : MaterialTrainer(trainer_presenter_class(K), trainer_presenter_class(K, true)),
        provider_(provider_args...) {
    provider_.load();
    add_items_of(provider_);
    if (trainer_traits(K).part_filters && part_source != nullptr) {
      part_filters_.append(part_source);
      items().add_filter(&part_filters_);
    }
  }

  Provider& provider() override { return provider_; }
  const Provider& provider() const { return provider_; }
  const TrainerTraits& traits() const { return trainer_traits(K); }
  const MaterialProviderList& part_filters() const { return part_filters_; }

  bool finished() override;
  QuestionPresenter* choose_next_item() override {
    return trainer_traits(K).fill ? queue_random_item() : MaterialTrainer::choose_next_item();
  }
  MaterialEntry* first_new_item() override {
    return trainer_traits(K).random_new_item ? random_first_new_item() : MaterialTrainer::first_new_item();
  }

  int32_t dedicated = 0;

 private:
  Provider provider_;
  MaterialProviderList part_filters_;
};

// Whether Settings word 19 (0 romaji, 1 kana touch-typing) finishes a drill
// of the rule; `dedicated` drills are never finished by it.
bool finished_by_input_style(FinishRule rule, int32_t dedicated);

template <typename Provider, TrainerKind K>
bool TrainerFor<Provider, K>::finished() {
  switch (trainer_traits(K).finish) {
    case FinishRule::ALWAYS:
      return true;
    case FinishRule::ROMAJI:
      return finished_by_input_style(FinishRule::ROMAJI, dedicated);
    case FinishRule::KANA_KEYS:
    case FinishRule::OWNER_OR_ROMAJI:
      return owner_finished() || finished_by_input_style(trainer_traits(K).finish, dedicated);
    case FinishRule::OWNER:
      break;
  }
  return owner_finished();
}

// --- the word trainers -----------------------------------------------------------

using NhcomprdTrainer = TrainerFor<NhcomprdProvider, TrainerKind::NHCOMPRD>;
using SpecreadTrainer = TrainerFor<SpecreadProvider, TrainerKind::SPECREAD>;
using CompreadTrainer = TrainerFor<CompreadProvider, TrainerKind::COMPREAD>;
using SpecmeanTrainer = TrainerFor<SpecmeanProvider, TrainerKind::SPECMEAN>;
using CompmeanTrainer = TrainerFor<CompmeanProvider, TrainerKind::COMPMEAN>;
using PurereadTrainer = TrainerFor<PurereadProvider, TrainerKind::PUREREAD>;

// The unhinted special words, cut into nine sections by the kanji index of
// each word: section k ends at the first word whose kanji index passes the
// k-th threshold (0, 100, 250, .. 1,000, 10,000).
class NhspecrdTrainer final : public TrainerFor<NhspecrdProvider, TrainerKind::NHSPECRD> {
 public:
  static constexpr int32_t SECTIONS = 9;

  explicit NhspecrdTrainer(PartFilter* part_source = nullptr,
                           const Table<WordRecord>& table = g_unhinted_special_word_table);

  // section_ends[k], k held to 0..8.
  int32_t section_end(int32_t k) override;
  // The kanji-index threshold of section k.
  int32_t section_threshold(int32_t k) const;

 private:
  std::array<int32_t, SECTIONS> section_ends_{};
};

// --- the fill trainers -------------------------------------------------------------

using HirafillTrainer = TrainerFor<HirafillProvider, TrainerKind::HIRAFILL>;
using KatafillTrainer = TrainerFor<KatafillProvider, TrainerKind::KATAFILL>;
using LoanfillTrainer = TrainerFor<LoanfillProvider, TrainerKind::LOANFILL>;
using KanaintrTrainer = TrainerFor<KanaintrProvider, TrainerKind::KANAINTR>;
using TextfillTrainer = TrainerFor<TextfillProvider, TrainerKind::TEXTFILL>;

// --- the vocabulary and grammar trainers --------------------------------------------

using SimphiraWordTrainer = TrainerFor<SimphiraWordProvider, TrainerKind::SIMPHIRA_WORD>;
using EasykataTrainer = TrainerFor<EasykataProvider, TrainerKind::EASYKATA>;
using GramformTrainer = TrainerFor<GramformProvider, TrainerKind::GRAMFORM>;
using VerbformTrainer = TrainerFor<VerbformProvider, TrainerKind::VERBFORM>;
using GramprmrTrainer = TrainerFor<GramprmrProvider, TrainerKind::GRAMPRMR>;

// --- the typing drills -------------------------------------------------------------

using WapuroTrainer = TrainerFor<WapuroProvider, TrainerKind::WAPURO>;
using KanatypeTrainer = TrainerFor<KanatypeProvider, TrainerKind::KANATYPE>;
using LogihiraTrainer = TrainerFor<LogihiraProvider, TrainerKind::LOGIHIRA>;

// --- the kanji and kana trainers ------------------------------------------------------

// A trainer that introduces its items a lesson at a time; its provider
// finds entries by their written form.
template <typename Base>
class FormLessonTrainer : public Base, public LessonIntroduction {
 public:
  using Base::Base;

 protected:
  ReviewState* lesson_record(const char* form, int32_t* item) override {
    const auto* e = this->provider().find_form(form);
    ReviewState* r = e != nullptr ? this->items().find_by_key(e->key()) : nullptr;
    if (r != nullptr && item != nullptr) *item = static_cast<int32_t>(r - this->items().record(0)) - 1;
    return r;
  }
  // The item indexes the new-item range holds: from its start up to (not
  // including) its end, as in the search for the first new item.
  bool new_range_holds(int32_t item) override { return item >= this->new_range_start() && item < this->new_range_end(); }
  // Due reviews only, else a lesson of new items, else the fallback.
  QuestionQueue* fill_by_lessons(QuestionChooser* partner, QuestionQueue* list, bool kana) {
    this->add_due_reviews(partner, list, MaterialTrainer::questions_wanted());
    if (list->order_count() > 0) return list;
    if (QuestionQueue* lesson = add_first_new_lesson(list)) return lesson;
    return kana ? MaterialTrainer::fill_question_list(partner, list) : this->build_question_list_due_first(partner, list);
  }
};

// Whether a kanji is learned; the first of the keyword trainer's two checks.
class KanjiLearnedCheck {
 public:
  virtual ~KanjiLearnedCheck() = default;
  virtual bool kanji_learned(const char* form) = 0;
};

// The kanji readings.
class ReadingsTrainer final : public FormLessonTrainer<TrainerFor<ReadingsProvider, TrainerKind::READINGS>> {
 public:
  explicit ReadingsTrainer(PartFilter* part_source = nullptr, const Table<KanjiRecord>& table = g_kanji_table,
                           const Table<KanjiLesson>& lessons = g_kanji_lesson_list)
      : FormLessonTrainer(part_source, table), lessons_(lessons) {}
  QuestionQueue* fill_question_list(QuestionChooser* partner, QuestionQueue* list) override {
    return fill_by_lessons(partner, list, false);
  }

 protected:
  // Any item may be introduced, whatever the new-item range.
  bool new_range_holds(int32_t) override { return true; }
  int32_t lesson_total() const override { return lessons_.count(); }
  int32_t lesson_size(int32_t g) const override { return lessons_.size(g); }
  const char* lesson_member(int32_t g, int32_t k) const override { return lessons_.member(g, k); }

 private:
  KanjiLessons lessons_;
};

// The kanji keywords. The owner rules cut them into 80 stages of 25 kanji.
// The trainer also answers two checks for any kanji: whether it is learned,
// and whether it has been answered and never missed; the second is the part
// acceptance the word trainers of a course take as their part filter.
class KanjikeyTrainer final : public FormLessonTrainer<TrainerFor<KanjikeyProvider, TrainerKind::KANJIKEY>>,
                              public KanjiLearnedCheck,
                              public PartFilter {
 public:
  static constexpr int32_t STAGES = 80;
  static constexpr int32_t STAGE_SIZE = 25;

  explicit KanjikeyTrainer(const Table<KanjiRecord>& table = g_kanji_table,
                           const Table<KanjiLesson>& lessons = g_kanji_lesson_list)
      : FormLessonTrainer(nullptr, table), lessons_(lessons) {}

  // With 80 stages, stage i begins at 25 * i (held to the item count; a
  // negative i gives a negative boundary); other cuts as every trainer.
  int32_t stage_boundary(int32_t i, int32_t n) override;
  QuestionQueue* fill_question_list(QuestionChooser* partner, QuestionQueue* list) override {
    return fill_by_lessons(partner, list, false);
  }
  PartFilter* part_acceptance() { return this; }
  bool kanji_learned(const char* form) override { return form_learned(form); }
  bool accepts_part(const char* part) override { return form_never_missed(part); }

  int32_t lesson_count() const { return lessons_.count(); }
  // The record position (item index + 1) of the kanji, 0 when it is none.
  int32_t form_position(const char* form);
  // Answered, and every answer a first-flag right; false for a text that is
  // not a kanji of the table.
  bool form_never_missed(const char* form);
  // Learned; true for a text that is not a kanji of the table.
  bool form_learned(const char* form);

 protected:
  int32_t lesson_total() const override { return lesson_count(); }
  int32_t lesson_size(int32_t g) const override { return lessons_.size(g); }
  const char* lesson_member(int32_t g, int32_t k) const override { return lessons_.member(g, k); }

 private:
  KanjiLessons lessons_;
};

// The kana read in romaji: the basic kana (items 0 .. B - 1, in lesson
// order) and the voiced kana (B .. K - 1) are two parts of one material,
// counted, judged learned and tested part by part.
template <typename Provider, TrainerKind K>
class KanaTrainer final : public FormLessonTrainer<TrainerFor<Provider, K>> {
 public:
  KanaTrainer() = default;
  KanaTrainer(const Table<KanaRecord>& basic, const Table<KanaRecord>& voiced, const Table<KanaLesson>& lessons)
      : FormLessonTrainer<TrainerFor<Provider, K>>(nullptr, basic, voiced, lessons) {}

  QuestionQueue* fill_question_list(QuestionChooser* partner, QuestionQueue* list) override {
    return this->fill_by_lessons(partner, list, true);
  }

  int32_t basic_count() const { return static_cast<int32_t>(this->provider().basic_count()); }
  int32_t count_learned_basic() const { return this->count_learned_in_range(0, basic_count() - 1); }
  int32_t count_learned_voiced() const { return this->count_learned_in_range(basic_count(), this->item_count() - 1); }
  int32_t count_learned_kana() const { return this->count_learned_in_range(0, this->item_count() - 1); }
  bool basic_learned() const { return this->all_learned_in_range(0, basic_count() - 1); }
  bool basic_tested_over(int32_t t) const { return this->all_tested_over(0, basic_count() - 1, unsigned_of(t)); }
  bool voiced_learned() const { return this->all_learned_in_range(basic_count(), this->item_count() - 1); }
  bool voiced_tested_over(int32_t t) const {
    return this->all_tested_over(basic_count(), this->item_count() - 1, unsigned_of(t));
  }
  bool kana_learned() const { return this->all_learned_in_range(0, this->item_count() - 1); }
  bool kana_tested_over(int32_t t) const { return this->all_tested_over(0, this->item_count() - 1, unsigned_of(t)); }
  QuestionPresenter* pick_basic_test(bool skip) { return this->pick_test(0, basic_count() - 1, skip); }
  QuestionPresenter* pick_voiced_test(bool skip) {
    return this->pick_test(basic_count(), this->item_count() - 1, skip);
  }
  QuestionPresenter* pick_kana_test(bool skip) { return this->pick_test(0, this->item_count() - 1, skip); }

 protected:
  int32_t lesson_total() const override { return static_cast<int32_t>(this->provider().lesson_count()); }
  int32_t lesson_size(int32_t g) const override {
    return g >= 0 && g < lesson_total() ? static_cast<int32_t>(this->provider().lessons()[g].count) : 0;
  }
  const char* lesson_member(int32_t g, int32_t k) const override {
    return k >= 0 && k < lesson_size(g) ? this->provider().lessons()[g].first[k]->kana : nullptr;
  }

 private:
  static uint32_t unsigned_of(int32_t t) { return static_cast<uint32_t>(t); }
};

using KataromaTrainer = KanaTrainer<KataromaProvider, TrainerKind::KATAROMA>;
using HiraromaTrainer = KanaTrainer<HiraromaProvider, TrainerKind::HIRAROMA>;

// The starter vocabulary, in 45 lessons of consecutive items. A request
// for lessons past the last (or before the first) gives the whole material.
class SimphiraTrainer final : public TrainerFor<SimphiraProvider, TrainerKind::SIMPHIRA> {
 public:
  explicit SimphiraTrainer(const Table<StarterWordRecord>& table = g_starter_vocabulary_table,
                           const Table<StarterLesson>& lessons = g_starter_vocabulary_lesson_list)
      : TrainerFor(nullptr, table), lessons_(lessons) {}

  // The first item of lesson a, for the b lessons from a on.
  int32_t lesson_start(int32_t a, int32_t b) const;
  // The last item of lesson a + b - 1.
  int32_t lesson_end(int32_t a, int32_t b) const;
  bool lessons_tested_over(int32_t a, int32_t b, int32_t t) const {
    return all_tested_over(lesson_start(a, b), lesson_end(a, b), static_cast<uint32_t>(t));
  }
  QuestionPresenter* pick_lesson_test(int32_t a, int32_t b, bool skip) {
    return pick_test(lesson_start(a, b), lesson_end(a, b), skip);
  }

 private:
  bool whole_material(int32_t a, int32_t b) const;

  StarterLessons lessons_;
};
