/*
 * Supplies what the trainer templates look up at run time, plus the rules of the trainers that cut
 * their items into sections, stages or lessons. TrainerFor consults the traits table on each
 * decision, but takes its presenter classes while it is being constructed, so an installed class
 * is passed to a trainer only if it was installed first. The lesson bounds computed here are
 * inclusive item indexes, which SimphiraTrainer hands on to its test methods.
 */
#include "learning/material_trainers.h"

#include <algorithm>

#include "learning/question_presenter.h"
#include "platform/settings.h"

namespace {

// Rows are looked up by enum value, so they must stay in TrainerKind order: HIRAFILL is 9 and row
// 9 is the hirafill one. A missing row would still compile and leave null names.
constexpr TrainerTraits TRAINER_TRAITS[TRAINER_KIND_COUNT] = {
    {"ReadingsTrainer", "readings", true, FinishRule::OWNER, false, false},
    {"NhspecrdTrainer", "nhspecrd", true, FinishRule::OWNER, false, false},
    {"NhcomprdTrainer", "nhcomprd", true, FinishRule::OWNER, false, false},
    {"SpecreadTrainer", "specread", true, FinishRule::OWNER, false, false},
    {"CompreadTrainer", "compread", true, FinishRule::OWNER, false, false},
    {"SpecmeanTrainer", "specmean", true, FinishRule::OWNER, false, false},
    {"CompmeanTrainer", "compmean", true, FinishRule::OWNER, false, false},
    {"PurereadTrainer", "pureread", false, FinishRule::OWNER, false, false},
    {"KanjikeyTrainer", "kanjikey", false, FinishRule::OWNER, false, false},
    {"HirafillTrainer", "hirafill", false, FinishRule::ALWAYS, true, true},
    {"KatafillTrainer", "katafill", false, FinishRule::ALWAYS, true, true},
    {"LoanfillTrainer", "loanfill", false, FinishRule::ALWAYS, true, true},
    {"KanaintrTrainer", "kanaintr", false, FinishRule::ALWAYS, true, true},
    {"TextfillTrainer", "textfill", false, FinishRule::ALWAYS, true, true},
    {"SimphiraTrainer", "simphira", false, FinishRule::OWNER, false, false},
    {"SimphiraWordTrainer", "simphira", false, FinishRule::OWNER, false, false},
    {"EasykataTrainer", "easykata", false, FinishRule::OWNER, false, false},
    {"GramformTrainer", "gramform", false, FinishRule::OWNER, false, false},
    {"VerbformTrainer", "verbform", false, FinishRule::OWNER, false, false},
    {"GramprmrTrainer", "gramprmr", false, FinishRule::OWNER, false, false},
    {"KataromaTrainer", "kataroma", false, FinishRule::OWNER, true, false},
    {"HiraromaTrainer", "hiraroma", false, FinishRule::OWNER, true, false},
    {"WapuroTrainer", "wapuro", false, FinishRule::ROMAJI, true, false},
    {"KanatypeTrainer", "kanatype", false, FinishRule::KANA_KEYS, false, false},
    {"LogihiraTrainer", "logihira", false, FinishRule::OWNER_OR_ROMAJI, true, false},
};

size_t index_of(TrainerKind kind) { return static_cast<size_t>(kind); }

// The classes that carry only a material's two presentation numbers, and
// the classes the battle system installed.
struct PresenterClasses {
  std::array<PresenterClass, TRAINER_KIND_COUNT> plain;
  std::array<const PresenterClass*, TRAINER_KIND_COUNT> lists{};
  std::array<const PresenterClass*, TRAINER_KIND_COUNT> pick_lists{};

  PresenterClasses() : plain(make_plain()) {}
  static std::array<PresenterClass, TRAINER_KIND_COUNT> make_plain() {
    std::array<PresenterClass, TRAINER_KIND_COUNT> classes{};
    for (int i = 0; i < TRAINER_KIND_COUNT; ++i) {
      // Looked up by material id, so SIMPHIRA and SIMPHIRA_WORD get the same pair of numbers.
      const PresenterConstants c = presenter_constants(TRAINER_TRAITS[i].material_id);
      classes[static_cast<size_t>(i)] = PresenterClass(c.first, c.second);
    }
    return classes;
  }
};

PresenterClasses& presenter_classes() {
  // Built on first use, so it is ready even for a call made during static initialisation
  // elsewhere.
  static PresenterClasses classes;
  return classes;
}

}  // namespace

const TrainerTraits& trainer_traits(TrainerKind kind) { return TRAINER_TRAITS[index_of(kind)]; }

const PresenterClass* trainer_presenter_class(TrainerKind kind, bool pick_list) {
  PresenterClasses& c = presenter_classes();
  const size_t i = index_of(kind);
  // Falls back from pick list to lists to plain, so the result is never null.
  if (pick_list && c.pick_lists[i] != nullptr) return c.pick_lists[i];
  if (c.lists[i] != nullptr) return c.lists[i];
  return &c.plain[i];
}

// Overwrites both slots: leaving out pick_list drops one installed before, and a null lists brings
// back the plain class. The pointers are kept, so the classes must stay alive.
void install_trainer_presenter_class(TrainerKind kind, const PresenterClass* lists, const PresenterClass* pick_list) {
  PresenterClasses& c = presenter_classes();
  c.lists[index_of(kind)] = lists;
  c.pick_lists[index_of(kind)] = pick_list;
}

bool finished_by_input_style(FinishRule rule, int32_t dedicated) {
  if (dedicated != 0) return false;
  const bool kana_keys = setting_kana_input() != 0;
  switch (rule) {
    // The two rules are equal here; TrainerFor::finished() makes the difference by asking the
    // owner rule first for OWNER_OR_ROMAJI.
    case FinishRule::ROMAJI:
    case FinishRule::OWNER_OR_ROMAJI:
      return kana_keys;
    case FinishRule::KANA_KEYS:
      return !kana_keys;
    default:
      return false;
  }
}

// --- NhspecrdTrainer -----------------------------------------------------------------

NhspecrdTrainer::NhspecrdTrainer(PartFilter* part_source, const Table<WordRecord>& table)
    : TrainerFor(part_source, table) {
  // The sections follow the words in table order; a word passes one
  // threshold at most, however far its kanji index jumps.
  int32_t level = 0;
  const int32_t words = static_cast<int32_t>(table.records != nullptr ? table.count : 0);
  for (int32_t i = 0; i < words; ++i) {
    // With level at 1 (threshold 100), word 4 at kanji index 300 ends section 1; word 5, also at
    // 300, then passes 250 and ends section 2.
    if (table.records[i].kanji_index > section_threshold(level)) {
      section_ends_[static_cast<size_t>(level)] = i;
      level = std::min(level + 1, SECTIONS - 1);
    }
  }
  // level stops at 8, so this loop always reaches the last section, whose end is therefore the
  // word count. A null table gives 0 for all nine.
  for (int32_t k = level; k < SECTIONS; ++k) section_ends_[static_cast<size_t>(k)] = words;
}

int32_t NhspecrdTrainer::section_end(int32_t k) {
  return section_ends_[static_cast<size_t>(std::clamp(k, 0, SECTIONS - 1))];
}

int32_t NhspecrdTrainer::section_threshold(int32_t k) const {
  if (k <= 0) return 0;
  if (k > 7) return 10000;
  return 100 + 150 * (k - 1);
}

// --- KanjikeyTrainer -----------------------------------------------------------------

int32_t KanjikeyTrainer::stage_boundary(int32_t i, int32_t n) {
  // The product is 64-bit so that a large i cannot overflow before the cap. With 60 items, stage 2
  // begins at 50 and stage 3 at 60, not 75.
  if (n == STAGES) return static_cast<int32_t>(std::min<int64_t>(int64_t{STAGE_SIZE} * i, item_count()));
  return MaterialTrainer::stage_boundary(i, n);
}

int32_t KanjikeyTrainer::form_position(const char* form) {
  int32_t item = -1;
  // lesson_record() numbers items one below their record, so adding 1 gives the record index back.
  return lesson_record(form, &item) != nullptr ? item + 1 : 0;
}

bool KanjikeyTrainer::form_never_missed(const char* form) {
  int32_t item = -1;
  const ReviewState* r = lesson_record(form, &item);
  // The position test rejects record 0, whose item index would be -1.
  return r != nullptr && item + 1 > 0 && r->never_missed();
}

bool KanjikeyTrainer::form_learned(const char* form) {
  const ReviewState* r = lesson_record(form, nullptr);
  return r == nullptr || r->is_learned();
}

// --- SimphiraTrainer -----------------------------------------------------------------

bool SimphiraTrainer::whole_material(int32_t a, int32_t b) const {
  // The last test matters when b is 0: with 45 lessons, a = 45 gives a sum of 45, which is not
  // past the count, yet there is no lesson 45.
  return a < 0 || b < 0 || int64_t{a} + b > lessons_.count() || a >= lessons_.count();
}

int32_t SimphiraTrainer::lesson_start(int32_t a, int32_t b) const {
  return whole_material(a, b) ? 0 : static_cast<int32_t>(lessons_.at(a).first);
}

int32_t SimphiraTrainer::lesson_end(int32_t a, int32_t b) const {
  if (whole_material(a, b)) return item_count() - 1;
  // Adds up the lesson sizes to reach one past the last item: a first item of 20 with sizes 10 and
  // 12 gives 42, so the last item is 41. This relies on the lessons being consecutive.
  int64_t end = lessons_.at(a).first;
  for (int32_t g = a; g < a + b; ++g) end += lessons_.at(g).count;
  return static_cast<int32_t>(end - 1);
}
