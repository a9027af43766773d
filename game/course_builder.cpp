/*
 * Builds, publishes and tears down the one running course: a record manager, its trainers, in some
 * courses a rule, and a plan. Constant tables describe the courses and two interpreters read them,
 * build_pair_course for a main and a second trainer and build_story_course for a list of
 * construction steps. Both start with free_course, make their objects through g_course_parts, and
 * touch the learning record only once nothing is missing. They return 1 on success. On 0 the plan
 * stays null, and whatever was made stays in place until the next free_course.
 */
#include "game/course_builder.h"

#include <array>
#include <memory>
#include <new>

#include "battle/story_rule.h"
#include "battle/zone_rule.h"
#include "learning/course_plans.h"
#include "learning/material_trainers.h"
#include "learning/record_manager.h"

namespace {

using K = TrainerKind;

// --- making the parts ---------------------------------------------------------------

RecordManager* new_record_manager() { return new (std::nothrow) RecordManager; }

// Makes one trainer of the given kind. Seven kinds take the part filter, which may be null; the
// others ignore it. A failed allocation gives null instead of throwing, which the builders turn
// into a return of 0.
MaterialTrainer* new_trainer(TrainerKind kind, PartFilter* parts) {
  switch (kind) {
    case K::READINGS: return new (std::nothrow) ReadingsTrainer(parts);
    case K::NHSPECRD: return new (std::nothrow) NhspecrdTrainer(parts);
    case K::NHCOMPRD: return new (std::nothrow) NhcomprdTrainer(parts);
    case K::SPECREAD: return new (std::nothrow) SpecreadTrainer(parts);
    case K::COMPREAD: return new (std::nothrow) CompreadTrainer(parts);
    case K::SPECMEAN: return new (std::nothrow) SpecmeanTrainer(parts);
    case K::COMPMEAN: return new (std::nothrow) CompmeanTrainer(parts);
    case K::PUREREAD: return new (std::nothrow) PurereadTrainer;
    case K::KANJIKEY: return new (std::nothrow) KanjikeyTrainer;
    case K::HIRAFILL: return new (std::nothrow) HirafillTrainer;
    case K::KATAFILL: return new (std::nothrow) KatafillTrainer;
    case K::LOANFILL: return new (std::nothrow) LoanfillTrainer;
    case K::KANAINTR: return new (std::nothrow) KanaintrTrainer;
    case K::TEXTFILL: return new (std::nothrow) TextfillTrainer;
    case K::SIMPHIRA: return new (std::nothrow) SimphiraTrainer;
    case K::SIMPHIRA_WORD: return new (std::nothrow) SimphiraWordTrainer;
    case K::EASYKATA: return new (std::nothrow) EasykataTrainer;
    case K::GRAMFORM: return new (std::nothrow) GramformTrainer;
    case K::VERBFORM: return new (std::nothrow) VerbformTrainer;
    case K::GRAMPRMR: return new (std::nothrow) GramprmrTrainer;
    case K::KATAROMA: return new (std::nothrow) KataromaTrainer;
    case K::HIRAROMA: return new (std::nothrow) HiraromaTrainer;
    case K::WAPURO: return new (std::nothrow) WapuroTrainer;
    case K::KANATYPE: return new (std::nothrow) KanatypeTrainer;
    case K::LOGIHIRA: return new (std::nothrow) LogihiraTrainer;
  }
  // Reached only by a value that is none of the enumerators; the caller sees it as a failed
  // allocation.
  return nullptr;
}

// Adds nothing to the call itself, but gives CourseParts an entry for rules, so that they too are
// made through a replaceable function.
ZoneRuleBase* new_rule(RuleMaker make, const CourseTrainers& trainers) { return make(trainers); }

// Each instantiation is a plain function with the signature of RuleMaker, so a constant table can
// name a rule class by its address and have the object made later.
template <typename Rule>
ZoneRuleBase* make_rule(const CourseTrainers& trainers) {
  return new (std::nothrow) Rule(trainers);
}

// --- what the running course owns ----------------------------------------------------

// The course's objects; g_record_manager, g_course_trainers and g_game_rule
// publish them.
std::unique_ptr<RecordManager> g_owned_manager;
// One slot per kind, indexed by the enumerator's value; kinds that the running course does not use
// stay null.
std::array<std::unique_ptr<MaterialTrainer>, TRAINER_KIND_COUNT> g_owned_trainers;

// The global is set even when the maker returned null, so it never keeps pointing to the manager
// that the reset has just destroyed.
RecordManager* make_record_manager() {
  g_owned_manager.reset(g_course_parts.record_manager());
  g_record_manager = g_owned_manager.get();
  return g_record_manager;
}

// Made and filed in its global at once.
MaterialTrainer* make_trainer(TrainerKind kind, PartFilter* parts) {
  auto& owned = g_owned_trainers[static_cast<size_t>(kind)];
  owned.reset(g_course_parts.trainer(kind, parts));
  // Later steps of the same build depend on this: build_story_course looks up the kanji trainer
  // here for its part filter, and the rule's maker is handed this very set.
  g_course_trainers.set(kind, owned.get());
  return owned.get();
}

// Replaces the current rule, or drops it when make is null. The rule's constructor receives the
// trainers filed so far: in LANGUAGE_BASICS the rule is the second step, so at that moment
// SIMPHIRA is there and LOANFILL, GRAMFORM and VERBFORM are still null.
ZoneRuleBase* make_course_rule(RuleMaker make) {
  g_game_rule.reset(make != nullptr ? g_course_parts.rule(make, g_course_trainers) : nullptr);
  return g_game_rule.get();
}

// The order in which free_course destroys the trainers.
constexpr K FREE_ORDER[] = {K::WAPURO,   K::SPECREAD, K::COMPREAD, K::SPECMEAN, K::COMPMEAN,      K::NHSPECRD,
                            K::NHCOMPRD, K::PUREREAD, K::READINGS, K::KANJIKEY, K::KANATYPE,      K::KATAROMA,
                            K::HIRAROMA, K::SIMPHIRA, K::GRAMFORM, K::VERBFORM, K::GRAMPRMR,      K::EASYKATA,
                            K::SIMPHIRA_WORD, K::TEXTFILL, K::KANAINTR, K::KATAFILL, K::LOANFILL, K::HIRAFILL};
// Checks the length only, not that the kinds differ. LOGIHIRA is not in the list and is left to
// the final sweep in free_course. The seven kinds that can be given a part filter all stand before
// KANJIKEY, so none of them outlives the trainer the filter came from; keep that when adding a
// kind.
static_assert(std::size(FREE_ORDER) == 24);

// Files the trainers in the given order, replays the slot's learning
// record into them and publishes the record manager's interfaces.
void register_trainers(RecordManager* manager, int32_t slot, const K* kinds, int count) {
  // The slot goes in before index_trainers, so that the number is known by the time the trainers
  // are indexed. The kinds must all have been made: a null from g_course_trainers would be passed
  // to add as it is, which is why both builders check for missing parts first.
  manager->game_number = slot;
  for (int i = 0; i < count; ++i) manager->add(g_course_trainers[kinds[i]]);
  manager->index_trainers();
}

// --- the two-trainer courses --------------------------------------------------------

struct PairCourse {
  // The trainer the course is about; a Hard Mode rule and the dedicated flag apply to this one.
  K main;
  // Becomes side_trainer of the storyless plan; it gets no owner here.
  K second;
  // The Hard Mode variant's rule, which owns the main trainer; null when
  // the course has no such variant.
  RuleMaker hard_rule;
  // The main trainer ignores the input style.
  bool dedicated;
  // The builder stores null into g_game_rule itself.
  bool clears_rule;
  // The katakana rule, made last; it owns no trainer.
  bool katakana_rule;
};

// Builds a course without a story. The Hard Mode rule is made only when flag is exactly 1 and the
// table row names one; with any other flag such a row runs without a rule.
int32_t build_pair_course(const PairCourse& c, int32_t slot, int32_t flag) {
  free_course();
  RecordManager* manager = make_record_manager();
  MaterialTrainer* main = make_trainer(c.main, nullptr);
  MaterialTrainer* second = make_trainer(c.second, nullptr);
  const bool hard = flag == 1 && c.hard_rule != nullptr;
  if (hard) {
    // The owner is a bare pointer to the rule held by g_game_rule. It is set before the trainers
    // are registered, and free_course destroys the trainers before the rule, so it stays valid for
    // the trainer's whole life.
    if (GameTypeRule* rule = make_course_rule(c.hard_rule); rule != nullptr && main != nullptr) main->owner = rule;
  }
  // A missing Hard Mode rule counts as a failure, but a null rule is normal when none was asked
  // for, hence the test of hard.
  if (manager == nullptr || main == nullptr || second == nullptr || (hard && g_game_rule == nullptr)) return 0;

  const K kinds[] = {c.main, c.second};
  register_trainers(manager, slot, kinds, 2);
  g_course_plan = &g_storyless_course;
  // free_course has already emptied the rule, and no row sets both clears_rule and hard_rule. A
  // row with both would destroy here the rule that main->owner points to.
  if (c.clears_rule) g_game_rule.reset();
  manager->make_current();
  if (c.dedicated) {
    // The flag is a member of the concrete classes, so each cast tries one of them; the one that
    // does not fit gives null and is skipped.
    if (auto* wapuro = dynamic_cast<WapuroTrainer*>(main)) wapuro->dedicated = 1;
    if (auto* kanatype = dynamic_cast<KanatypeTrainer*>(main)) kanatype->dedicated = 1;
  }
  // One plan object serves all the two-trainer courses, so both pointers have to be set anew at
  // each build.
  g_storyless_course.main_trainer = main;
  g_storyless_course.side_trainer = second;
  if (c.katakana_rule) make_course_rule(make_rule<KatakanaRule>);
  return 1;
}

// The columns are main, second, hard_rule, dedicated, clears_rule and katakana_rule. This is the
// one row with the last flag set.
constexpr PairCourse KATAKANA = {K::KATAROMA, K::TEXTFILL, nullptr, false, false, true};
constexpr PairCourse KATAKANA_WORD_PRIMER = {K::EASYKATA, K::KATAFILL, nullptr, false, false, false};
constexpr PairCourse HIRAGANA = {K::HIRAROMA, K::TEXTFILL, nullptr, false, false, false};
constexpr PairCourse HIRAGANA_WORD_PRIMER = {K::SIMPHIRA_WORD, K::HIRAFILL, nullptr, false, false, false};
// A row with dedicated set needs WAPURO or KANATYPE as its main trainer, the two classes
// build_pair_course looks for; with another kind the flag would do nothing.
constexpr PairCourse ROMAJI_KANA_ENTRY = {K::WAPURO, K::KATAFILL, nullptr, true, false, false};
constexpr PairCourse KANA_TOUCHTYPING = {K::KANATYPE, K::TEXTFILL, nullptr, true, false, false};
constexpr PairCourse TEXT_ENTRY_GRAMMAR = {K::GRAMPRMR, K::HIRAFILL, nullptr, false, false, false};
constexpr PairCourse REGULAR_WORDS_KEYWORDS = {K::COMPMEAN, K::KATAFILL, nullptr, false, false, false};
constexpr PairCourse SPECIAL_VOCABULARY_KEYWORDS = {K::SPECMEAN, K::HIRAFILL, nullptr, false, false, false};
constexpr PairCourse REGULAR_READING_WORDS = {K::COMPREAD, K::KATAFILL, nullptr, false, false, false};
constexpr PairCourse SPECIAL_READINGS_VOCABULARY = {K::SPECREAD, K::HIRAFILL, nullptr, false, false, false};
// This row and SPECIAL_READINGS are the two with a Hard Mode variant, and their build functions
// are the ones here that pass the caller's flag on.
constexpr PairCourse REGULAR_READINGS = {K::NHCOMPRD, K::KATAFILL, make_rule<RuleRegularReadings>, false, false,
                                         false};
constexpr PairCourse SPECIAL_READINGS = {K::NHSPECRD, K::HIRAFILL, make_rule<RuleSpecialReadings>, false, false,
                                         false};
constexpr PairCourse STARTER_VOCABULARY = {K::SIMPHIRA, K::LOANFILL, nullptr, false, true, false};
constexpr PairCourse GRAMMAR_PATTERNS = {K::GRAMFORM, K::HIRAFILL, nullptr, false, true, false};
constexpr PairCourse VERB_FORMS = {K::VERBFORM, K::HIRAFILL, nullptr, false, true, false};
constexpr PairCourse UNHINTED_WORD_READINGS = {K::PUREREAD, K::HIRAFILL, nullptr, false, false, false};

// --- the story courses ----------------------------------------------------------------

// One construction step: a trainer, given the kanji trainer's part
// acceptance when `filtered`, or the rule.
struct Step {
  // Not read when rule is set.
  K kind;
  bool filtered;
  bool rule;
};
constexpr Step made(K kind) { return Step{kind, false, false}; }
constexpr Step filtered(K kind) { return Step{kind, true, false}; }
// The kind is only a filler: build_story_course tests rule first and goes on to the next step
// without looking at it.
constexpr Step RULE = {K::KANJIKEY, false, true};

// A list of up to N items in a fixed array, which lets courses of different lengths share one
// table type. Slots from count on are zero-filled and look like a real first enumerator, so loops
// must stop at count, not at N.
template <typename T, size_t N>
struct Listed {
  uint8_t count;
  std::array<T, N> items;
};
// Takes the count from the number of arguments: the five steps of LANGUAGE_BASICS give 1 + 4 = 5
// and leave six of the eleven slots unused. More than N items do not compile.
template <size_t N, typename T, typename... More>
constexpr Listed<T, N> list(T first, More... more) {
  return Listed<T, N>{static_cast<uint8_t>(1 + sizeof...(more)), {first, more...}};
}

// A story course as data. Owners and registration may name only kinds that construction makes,
// since the builder uses those trainers without a null check. A filtered step must come after the
// KANJIKEY step.
struct StoryCourse {
  Listed<Step, 11> construction;
  // The rule class by flag: [0] without, [1] with the Hard Mode flag.
  std::array<RuleMaker, 2> rule;
  Listed<K, 5> owners;  // count 0: the rule owns no trainer
  // The order in which the trainers are added to the record manager. It is separate from
  // construction because the kanji trainer often has to be made first yet is registered after the
  // kana trainers.
  Listed<K, 10> registration;
  // Its own plan knows the encounter sets of the course.
  Course* plan;
};

// Written out by hand because list needs at least one item.
constexpr Listed<K, 5> NO_OWNER = {0, {}};

// Runs the construction steps in order, then wires owners, records and plan. Flag 1 picks the
// second rule class and any other value the first: KANJI_AND_READINGS gets RuleKeywordsHard for 1
// and RuleStandard for 0.
int32_t build_story_course(const StoryCourse& c, int32_t slot, int32_t flag) {
  free_course();
  RecordManager* manager = make_record_manager();
  bool complete = manager != nullptr;
  for (uint8_t i = 0; i < c.construction.count; ++i) {
    const Step& s = c.construction.items[i];
    if (s.rule) {
      // The call stands left of && so that it runs even after an earlier step has failed; the
      // other way round, the remaining steps would be skipped. The same holds for the trainers
      // below.
      complete = make_course_rule(c.rule[flag == 1 ? 1 : 0]) != nullptr && complete;
      continue;
    }
    // Stays null, meaning no filter is handed over, when the step is unfiltered or no kanji
    // trainer has been filed yet. free_course emptied the set at the start, so the lookup cannot
    // find a trainer of the previous course.
    PartFilter* parts = nullptr;
    if (s.filtered) {
      if (auto* kanji = dynamic_cast<KanjikeyTrainer*>(g_course_trainers[K::KANJIKEY])) parts = kanji->part_acceptance();
    }
    complete = make_trainer(s.kind, parts) != nullptr && complete;
  }
  // From here on every trainer and the rule exist, which the dereferences below rely on.
  if (!complete) return 0;

  // Done after the loop because the rule may be made at any step, before or after the trainers it
  // owns.
  for (uint8_t i = 0; i < c.owners.count; ++i) g_course_trainers[c.owners.items[i]]->owner = g_game_rule.get();
  register_trainers(manager, slot, c.registration.items.data(), c.registration.count);
  manager->make_current();
  // The sets are filled before the plan is published, so g_course_plan never points to a plan that
  // still has the previous course's sets.
  c.plan->fill_sets(g_course_trainers);
  g_course_plan = c.plan;
  return 1;
}

// The kanji trainer is made first because three later steps need its part filter, while
// registration starts with the two kana trainers. Both rule entries are equal, as the builder
// passes flag 0.
constexpr StoryCourse EASY_KANJI_FIRST = {
    list<11>(made(K::KANJIKEY), made(K::KATAROMA), made(K::HIRAROMA), filtered(K::SPECMEAN), filtered(K::COMPMEAN),
             filtered(K::READINGS), made(K::KANAINTR), made(K::TEXTFILL), made(K::KATAFILL), made(K::HIRAFILL), RULE),
    {make_rule<RuleKeywords>, make_rule<RuleKeywords>},
    list<5>(K::KANJIKEY, K::SPECMEAN, K::COMPMEAN, K::READINGS),
    list<10>(K::KATAROMA, K::HIRAROMA, K::KANJIKEY, K::SPECMEAN, K::COMPMEAN, K::READINGS, K::TEXTFILL, K::KANAINTR,
             K::KATAFILL, K::HIRAFILL),
    &g_course_easy_kanji_first};

// Unlike EASY_KANJI_FIRST this has no READINGS trainer, and here the rule owns the two kana
// trainers as well.
constexpr StoryCourse EASY_KANA_FIRST = {
    list<11>(made(K::KANJIKEY), made(K::KATAROMA), made(K::HIRAROMA), filtered(K::SPECMEAN), filtered(K::COMPMEAN),
             made(K::KANAINTR), made(K::TEXTFILL), made(K::KATAFILL), made(K::HIRAFILL), RULE),
    {make_rule<RuleKanaFirst>, make_rule<RuleKanaFirst>},
    list<5>(K::KATAROMA, K::HIRAROMA, K::KANJIKEY, K::SPECMEAN, K::COMPMEAN),
    list<10>(K::KATAROMA, K::HIRAROMA, K::KANJIKEY, K::SPECMEAN, K::COMPMEAN, K::TEXTFILL, K::KANAINTR, K::KATAFILL,
             K::HIRAFILL),
    &g_course_easy_kana_first};

// Without KATAROMA and HIRAROMA; KANAINTR and TEXTFILL are left out too, which leaves six
// trainers.
constexpr StoryCourse EASY_NO_KANA = {
    list<11>(made(K::KANJIKEY), filtered(K::SPECMEAN), filtered(K::COMPMEAN), filtered(K::READINGS),
             made(K::KATAFILL), made(K::HIRAFILL), RULE),
    {make_rule<RuleKeywords>, make_rule<RuleKeywords>},
    list<5>(K::KANJIKEY, K::SPECMEAN, K::COMPMEAN, K::READINGS),
    list<10>(K::KANJIKEY, K::SPECMEAN, K::COMPMEAN, K::READINGS, K::KATAFILL, K::HIRAFILL),
    &g_course_easy_no_kana};

// Both game types of this builder pass flag 0; the rule is the same either way.
constexpr StoryCourse KANJI_RECOGNITION = {
    list<11>(made(K::KANJIKEY), made(K::KATAROMA), made(K::HIRAROMA), filtered(K::SPECREAD), filtered(K::COMPREAD),
             filtered(K::READINGS), made(K::KANAINTR), made(K::TEXTFILL), made(K::KATAFILL), made(K::HIRAFILL), RULE),
    {make_rule<RuleKeywords>, make_rule<RuleKeywords>},
    list<5>(K::KANJIKEY, K::SPECREAD, K::COMPREAD, K::READINGS),
    list<10>(K::KATAROMA, K::HIRAROMA, K::KANJIKEY, K::SPECREAD, K::COMPREAD, K::READINGS, K::TEXTFILL, K::KANAINTR,
             K::KATAFILL, K::HIRAFILL),
    &g_course_normal_kanji_first};

// The same shape and rule as EASY_KANA_FIRST, with SPECREAD and COMPREAD in place of SPECMEAN and
// COMPMEAN.
constexpr StoryCourse KANA_BEFORE_KANJI = {
    list<11>(made(K::KANJIKEY), made(K::KATAROMA), made(K::HIRAROMA), filtered(K::SPECREAD), filtered(K::COMPREAD),
             made(K::KANAINTR), made(K::TEXTFILL), made(K::KATAFILL), made(K::HIRAFILL), RULE),
    {make_rule<RuleKanaFirst>, make_rule<RuleKanaFirst>},
    list<5>(K::KATAROMA, K::HIRAROMA, K::KANJIKEY, K::SPECREAD, K::COMPREAD),
    list<10>(K::KATAROMA, K::HIRAROMA, K::KANJIKEY, K::SPECREAD, K::COMPREAD, K::TEXTFILL, K::KANAINTR, K::KATAFILL,
             K::HIRAFILL),
    &g_course_normal_kana_first};

// EASY_NO_KANA with the same exchange of SPECREAD and COMPREAD for the two meaning kinds.
constexpr StoryCourse NORMAL_NO_KANA = {
    list<11>(made(K::KANJIKEY), filtered(K::SPECREAD), filtered(K::COMPREAD), filtered(K::READINGS),
             made(K::KATAFILL), made(K::HIRAFILL), RULE),
    {make_rule<RuleKeywords>, make_rule<RuleKeywords>},
    list<5>(K::KANJIKEY, K::SPECREAD, K::COMPREAD, K::READINGS),
    list<10>(K::KANJIKEY, K::SPECREAD, K::COMPREAD, K::READINGS, K::KATAFILL, K::HIRAFILL),
    &g_course_normal_no_kana};

// All ten registration slots are in use, so an eleventh trainer needs a larger N in StoryCourse.
// NHCOMPRD is registered but is not among the owners, so the builder leaves its owner untouched.
constexpr StoryCourse CHARACTERS_AND_READINGS = {
    list<11>(made(K::KANJIKEY), made(K::KATAROMA), made(K::HIRAROMA), filtered(K::NHSPECRD), filtered(K::NHCOMPRD),
             filtered(K::READINGS), made(K::KANAINTR), made(K::TEXTFILL), made(K::KATAFILL), made(K::HIRAFILL), RULE),
    {make_rule<RuleStandardKana>, make_rule<RuleStandardKana>},
    list<5>(K::KATAROMA, K::HIRAROMA, K::KANJIKEY, K::NHSPECRD, K::READINGS),
    list<10>(K::KATAROMA, K::HIRAROMA, K::KANJIKEY, K::NHSPECRD, K::NHCOMPRD, K::READINGS, K::TEXTFILL, K::KANAINTR,
             K::KATAFILL, K::HIRAFILL),
    &g_course_standard_with_kana};

// One of the two story courses whose rule class really depends on the flag; BEST_GUESS_READINGS is
// the other.
constexpr StoryCourse KANJI_AND_READINGS = {
    list<11>(made(K::KANJIKEY), filtered(K::NHSPECRD), filtered(K::NHCOMPRD), filtered(K::READINGS),
             made(K::KATAFILL), made(K::HIRAFILL), RULE),
    {make_rule<RuleStandard>, make_rule<RuleKeywordsHard>},
    list<5>(K::KANJIKEY, K::NHSPECRD, K::READINGS),
    list<10>(K::KANJIKEY, K::NHSPECRD, K::NHCOMPRD, K::READINGS, K::KATAFILL, K::HIRAFILL),
    &g_course_standard_no_kana};

// No kanji trainer here, so nothing is filtered.
constexpr StoryCourse BEST_GUESS_READINGS = {
    list<11>(made(K::READINGS), made(K::NHSPECRD), made(K::NHCOMPRD), RULE, made(K::HIRAFILL), made(K::KATAFILL),
             made(K::LOANFILL)),
    {make_rule<RuleReadings>, make_rule<RuleReadingsHard>},
    list<5>(K::NHSPECRD, K::NHCOMPRD, K::READINGS),
    list<10>(K::READINGS, K::NHSPECRD, K::NHCOMPRD, K::HIRAFILL, K::KATAFILL, K::LOANFILL),
    &g_course_best_guess_readings};

// The rule owns no trainer here, and no step is filtered.
constexpr StoryCourse LANGUAGE_BASICS = {
    list<11>(made(K::SIMPHIRA), RULE, made(K::LOANFILL), made(K::GRAMFORM), made(K::VERBFORM)),
    {make_rule<RuleLanguageBasics>, make_rule<RuleLanguageBasics>},
    NO_OWNER,
    list<10>(K::SIMPHIRA, K::LOANFILL, K::GRAMFORM, K::VERBFORM),
    &g_course_language_basics};

}  // namespace

CourseParts default_course_parts() { return CourseParts{new_record_manager, new_trainer, new_rule}; }
// The makers both builders call, replaceable at run time. A replacement must return an object that
// may be deleted, since the owning pointers take it over, or null to report failure.
CourseParts g_course_parts = default_course_parts();

// The functions from here on bind a table to a builder. Those without a flag parameter pass 0, so
// they can never select a Hard Mode rule.
int32_t build_course_katakana(int32_t slot) { return build_pair_course(KATAKANA, slot, 0); }
int32_t build_course_katakana_word_primer(int32_t slot) { return build_pair_course(KATAKANA_WORD_PRIMER, slot, 0); }
int32_t build_course_hiragana(int32_t slot) { return build_pair_course(HIRAGANA, slot, 0); }
int32_t build_course_hiragana_word_primer(int32_t slot) { return build_pair_course(HIRAGANA_WORD_PRIMER, slot, 0); }
int32_t build_course_romaji_kana_entry(int32_t slot) { return build_pair_course(ROMAJI_KANA_ENTRY, slot, 0); }
int32_t build_course_kana_touchtyping(int32_t slot) { return build_pair_course(KANA_TOUCHTYPING, slot, 0); }
int32_t build_course_text_entry_grammar(int32_t slot) { return build_pair_course(TEXT_ENTRY_GRAMMAR, slot, 0); }
int32_t build_course_regular_words_keywords(int32_t slot) {
  return build_pair_course(REGULAR_WORDS_KEYWORDS, slot, 0);
}
int32_t build_course_special_vocabulary_keywords(int32_t slot) {
  return build_pair_course(SPECIAL_VOCABULARY_KEYWORDS, slot, 0);
}
int32_t build_course_regular_reading_words(int32_t slot) { return build_pair_course(REGULAR_READING_WORDS, slot, 0); }
int32_t build_course_special_readings_vocabulary(int32_t slot) {
  return build_pair_course(SPECIAL_READINGS_VOCABULARY, slot, 0);
}
int32_t build_course_regular_readings(int32_t slot, int32_t flag) {
  return build_pair_course(REGULAR_READINGS, slot, flag);
}
int32_t build_course_special_readings(int32_t slot, int32_t flag) {
  return build_pair_course(SPECIAL_READINGS, slot, flag);
}
int32_t build_course_starter_vocabulary(int32_t slot) { return build_pair_course(STARTER_VOCABULARY, slot, 0); }
int32_t build_course_grammar_patterns(int32_t slot) { return build_pair_course(GRAMMAR_PATTERNS, slot, 0); }
int32_t build_course_verb_forms(int32_t slot) { return build_pair_course(VERB_FORMS, slot, 0); }
int32_t build_course_unhinted_word_readings(int32_t slot) {
  return build_pair_course(UNHINTED_WORD_READINGS, slot, 0);
}

int32_t build_course_easy_kanji_first(int32_t slot) { return build_story_course(EASY_KANJI_FIRST, slot, 0); }
int32_t build_course_easy_kana_first(int32_t slot) { return build_story_course(EASY_KANA_FIRST, slot, 0); }
int32_t build_course_easy_no_kana(int32_t slot) { return build_story_course(EASY_NO_KANA, slot, 0); }
// The flag is passed through, but both rule entries of this table are the same.
int32_t build_course_kanji_recognition(int32_t slot, int32_t flag) {
  return build_story_course(KANJI_RECOGNITION, slot, flag);
}
int32_t build_course_kana_before_kanji(int32_t slot) { return build_story_course(KANA_BEFORE_KANJI, slot, 0); }
int32_t build_course_normal_no_kana(int32_t slot) { return build_story_course(NORMAL_NO_KANA, slot, 0); }
int32_t build_course_characters_and_readings(int32_t slot) {
  return build_story_course(CHARACTERS_AND_READINGS, slot, 0);
}
int32_t build_course_kanji_and_readings(int32_t slot, int32_t flag) {
  return build_story_course(KANJI_AND_READINGS, slot, flag);
}
int32_t build_course_best_guess_readings(int32_t slot, int32_t flag) {
  return build_story_course(BEST_GUESS_READINGS, slot, flag);
}
int32_t build_course_language_basics(int32_t slot) { return build_story_course(LANGUAGE_BASICS, slot, 0); }

// Returns all the course globals to null. It may be called with no course built or after a failed
// build, since resetting an empty pointer does nothing; each build relies on that.
void free_course() {
  // The manager goes first because it was given bare pointers to the trainers, which must not be
  // destroyed under it.
  g_owned_manager.reset();
  g_record_manager = nullptr;
  for (K kind : FREE_ORDER) {
    g_owned_trainers[static_cast<size_t>(kind)].reset();
    g_course_trainers.set(kind, nullptr);
  }
  // Catches kinds that FREE_ORDER does not list, such as LOGIHIRA; the slots emptied above are
  // already null.
  for (auto& owned : g_owned_trainers) owned.reset();
  g_course_trainers.clear();
  // After the trainers, because some of them hold the rule as their owner.
  g_game_rule.reset();
  g_answer_recorder = nullptr;
  g_trainer_lookup = nullptr;
  // The plans are not owned here: the tables and build_pair_course take the addresses of global
  // objects, so only the pointer is dropped.
  g_course_plan = nullptr;
}
