// The course of every game type over the real dictionary: which trainers
// it makes and in which order, which of them take the kanji trainer's part
// acceptance, the order the record manager files them in, which the rule
// owns, the rule's class and the encounter sets of the plan; then building
// again, failing and freeing.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "battle/story_rule.h"
#include "battle/zone_rule.h"
#include "game/course_builder.h"
#include "game/game_type_registry.h"
#include "learning/course_plans.h"
#include "learning/material_trainers.h"
#include "learning/record.h"
#include "learning/record_manager.h"
#include "learning/learning_test_support.h"
#include "support/scratch_dir.h"

namespace {

using K = TrainerKind;

// Ties a kind to the name used in the tables below and to its exact class. The class is kept as a
// type_index because a type_info cannot be copied into a table.
struct KindName {
  K kind;
  const char* name;
  std::type_index type;
};

// The 24 trainers a course can hold, with the class each must be.
const KindName KINDS[] = {
    {K::KANJIKEY, "kanjikey", typeid(KanjikeyTrainer)},
    {K::READINGS, "readings", typeid(ReadingsTrainer)},
    {K::SPECREAD, "specread", typeid(SpecreadTrainer)},
    {K::SPECMEAN, "specmean", typeid(SpecmeanTrainer)},
    {K::COMPREAD, "compread", typeid(CompreadTrainer)},
    {K::COMPMEAN, "compmean", typeid(CompmeanTrainer)},
    {K::NHSPECRD, "nhspecrd", typeid(NhspecrdTrainer)},
    {K::NHCOMPRD, "nhcomprd", typeid(NhcomprdTrainer)},
    {K::PUREREAD, "pureread", typeid(PurereadTrainer)},
    {K::KATAROMA, "kataroma", typeid(KataromaTrainer)},
    {K::HIRAROMA, "hiraroma", typeid(HiraromaTrainer)},
    {K::KANAINTR, "kanaintr", typeid(KanaintrTrainer)},
    {K::TEXTFILL, "textfill", typeid(TextfillTrainer)},
    {K::KANATYPE, "kanatype", typeid(KanatypeTrainer)},
    {K::WAPURO, "wapuro", typeid(WapuroTrainer)},
    {K::HIRAFILL, "hirafill", typeid(HirafillTrainer)},
    {K::KATAFILL, "katafill", typeid(KatafillTrainer)},
    {K::LOANFILL, "loanfill", typeid(LoanfillTrainer)},
    {K::SIMPHIRA, "simphira", typeid(SimphiraTrainer)},
    {K::SIMPHIRA_WORD, "simphira-primer", typeid(SimphiraWordTrainer)},
    {K::EASYKATA, "easykata", typeid(EasykataTrainer)},
    {K::GRAMFORM, "gramform", typeid(GramformTrainer)},
    {K::VERBFORM, "verbform", typeid(VerbformTrainer)},
    {K::GRAMPRMR, "gramprmr", typeid(GramprmrTrainer)},
};

const char* name_of(K kind) {
  for (const KindName& k : KINDS) {
    if (k.kind == kind) return k.name;
  }
  return "?";
}

// The name of the course trainer t, found by which global holds it.
std::string name_of(const MaterialTrainer* t) {
  // Null has to be answered before the search: the globals of kinds the course lacks are null too,
  // so a null trainer would otherwise take the name of the first such kind.
  if (t == nullptr) return "none";
  for (const KindName& k : KINDS) {
    if (g_course_trainers[k.kind] == t) return k.name;
  }
  // Reached when no course global holds the trainer, so a list that still points at a trainer of
  // an earlier course shows up as a wrong name in the comparison.
  return "stranger";
}

std::string joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : " ") + n;
  return s;
}

std::string names_in(const DeckList& list) {
  std::vector<std::string> names;
  for (uint32_t i = 0; i < list.count(); ++i) names.push_back(name_of(list.at(i)));
  return joined(names);
}

// Gives the empty string when there is no rule, which is what the rows without a rule expect. A
// story rule is named by the class_name in its form rather than by its C++ type; the katakana rule
// is recognised by its type.
std::string rule_class() {
  if (g_game_rule == nullptr) return "";
  if (auto* story = dynamic_cast<StoryRule*>(g_game_rule.get())) return story->form().class_name;
  if (dynamic_cast<KatakanaRule*>(g_game_rule.get()) != nullptr) return "KatakanaRule";
  return "stranger";
}

// What the builder asked the parts for, in order: trainers by name (with
// "*" when given the kanji trainer's part acceptance, "?" for any other
// filter) and "rule".
std::vector<std::string> g_made;

// Notes the request, then lets the default maker do the work, so the course under test is a real
// one. The star needs the kanji trainer to be in its global already: a builder that asked for
// specmean with a filter before making kanjikey would be recorded as "specmean?" and miss the
// expected "specmean*".
MaterialTrainer* recording_trainer(TrainerKind kind, PartFilter* parts) {
  std::string name = name_of(kind);
  if (parts != nullptr) {
    auto* kanji = dynamic_cast<KanjikeyTrainer*>(g_course_trainers[K::KANJIKEY]);
    name += kanji != nullptr && parts == kanji->part_acceptance() ? "*" : "?";
  }
  g_made.push_back(name);
  return default_course_parts().trainer(kind, parts);
}

// Noted in the same list as the trainers, so the place of "rule" shows which of them were asked
// for before it. For type 6 it falls between nhcomprd and hirafill.
ZoneRuleBase* recording_rule(RuleMaker make, const CourseTrainers& trainers) {
  g_made.push_back("rule");
  return default_course_parts().rule(make, trainers);
}

// Runs each test on a reset learning world with the recording makers installed. The course lives
// in globals, so whatever a test builds has to be freed here or it would reach the next test.
class Courses : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_learning_world(1700000000u);
    g_made.clear();
    // Only the trainer and rule makers are wrapped; the record manager comes straight from the
    // default and never appears in g_made.
    g_course_parts = CourseParts{default_course_parts().record_manager, recording_trainer, recording_rule};
  }
  void TearDown() override {
    // Also runs after a failed ASSERT, so a test that stops halfway still has its course freed,
    // and this happens while the registry and the scratch folder still exist.
    free_course();
    g_course_parts = default_course_parts();
  }

  // Every course global is empty.
  static void expect_no_course() {
    for (int k = 0; k < TRAINER_KIND_COUNT; ++k) EXPECT_EQ(g_course_trainers[static_cast<K>(k)], nullptr) << k;
    EXPECT_EQ(g_record_manager, nullptr);
    EXPECT_EQ(g_game_rule, nullptr);
    EXPECT_EQ(g_answer_recorder, nullptr);
    EXPECT_EQ(g_trainer_lookup, nullptr);
    EXPECT_EQ(g_course_plan, nullptr);
  }

  // Declared first, so it is made before the registry and destroyed after it.
  ScratchDir dir;
  GameTypeRegistry registry;
};

// One game type and what its build must produce. The orders in made and registered are checked
// exactly; owned is compared as a set, so its order carries no meaning. An empty rule means that
// the type builds none.
struct CourseCase {
  int32_t type;
  const char* made;
  const char* registered;
  const char* owned;
  const char* rule;
  // Compared by address with g_course_plan. Types may share a plan: 4 and 5 both use the Standard
  // plan without kana and differ in their rule.
  CoursePlanBase* plan;
  // Story plans: the field, sea, book and dark-cave sets. The two-trainer
  // plan: the main trainer, then the second.
  std::array<const char*, 4> sets;
};

// Type 3 shows how the columns differ. kanjikey is made first, because the starred trainers need
// its part acceptance, yet it is filed third, after the two kana trainers. nhcomprd is made, filed
// and placed in a set, but the rule does not own it. Storyless rows fill two of the four sets and
// leave the others null, which is fine only because expect_plan reads just the first two for them;
// a story row must write "" for a set without trainers.
const CourseCase COURSES[] = {
    {0, "kanjikey kataroma hiraroma specmean* compmean* readings* kanaintr textfill katafill hirafill rule",
     "kataroma hiraroma kanjikey specmean compmean readings textfill kanaintr katafill hirafill",
     "kanjikey specmean compmean readings", "RuleKeywords", &g_course_easy_kanji_first,
     {"kanjikey", "hiraroma specmean", "kataroma compmean", ""}},
    {1, "kanjikey kataroma hiraroma specmean* compmean* kanaintr textfill katafill hirafill rule",
     "kataroma hiraroma kanjikey specmean compmean textfill kanaintr katafill hirafill",
     "kataroma hiraroma kanjikey specmean compmean", "RuleKanaFirst", &g_course_easy_kana_first,
     {"kataroma hiraroma kanjikey", "specmean", "compmean", ""}},
    {2, "kanjikey specmean* compmean* readings* katafill hirafill rule",
     "kanjikey specmean compmean readings katafill hirafill", "kanjikey specmean compmean readings", "RuleKeywords",
     &g_course_easy_no_kana, {"kanjikey", "specmean", "compmean", ""}},
    {3, "kanjikey kataroma hiraroma nhspecrd* nhcomprd* readings* kanaintr textfill katafill hirafill rule",
     "kataroma hiraroma kanjikey nhspecrd nhcomprd readings textfill kanaintr katafill hirafill",
     "kataroma hiraroma kanjikey nhspecrd readings", "RuleStandardKana", &g_course_standard_with_kana,
     {"kataroma hiraroma kanjikey", "nhspecrd", "nhcomprd", "readings"}},
    {4, "kanjikey nhspecrd* nhcomprd* readings* katafill hirafill rule",
     "kanjikey nhspecrd nhcomprd readings katafill hirafill", "kanjikey nhspecrd readings", "RuleStandard",
     &g_course_standard_no_kana, {"kanjikey", "nhspecrd", "nhcomprd", "readings"}},
    {5, "kanjikey nhspecrd* nhcomprd* readings* katafill hirafill rule",
     "kanjikey nhspecrd nhcomprd readings katafill hirafill", "kanjikey nhspecrd readings", "RuleKeywordsHard",
     &g_course_standard_no_kana, {"kanjikey", "nhspecrd", "nhcomprd", "readings"}},
    {6, "readings nhspecrd nhcomprd rule hirafill katafill loanfill",
     "readings nhspecrd nhcomprd hirafill katafill loanfill", "nhspecrd nhcomprd readings", "RuleReadingsHard",
     &g_course_best_guess_readings, {"readings", "nhspecrd", "nhcomprd", ""}},
    {7, "nhspecrd hirafill rule", "nhspecrd hirafill", "nhspecrd", "RuleSpecialReadings", &g_storyless_course,
     {"nhspecrd", "hirafill"}},
    {8, "nhcomprd katafill rule", "nhcomprd katafill", "nhcomprd", "RuleRegularReadings", &g_storyless_course,
     {"nhcomprd", "katafill"}},
    {9, "kanjikey kataroma hiraroma specread* compread* readings* kanaintr textfill katafill hirafill rule",
     "kataroma hiraroma kanjikey specread compread readings textfill kanaintr katafill hirafill",
     "kanjikey specread compread readings", "RuleKeywords", &g_course_normal_kanji_first,
     {"kanjikey", "hiraroma specread", "kataroma compread", ""}},
    {10, "kanjikey kataroma hiraroma specread* compread* kanaintr textfill katafill hirafill rule",
     "kataroma hiraroma kanjikey specread compread textfill kanaintr katafill hirafill",
     "kataroma hiraroma kanjikey specread compread", "RuleKanaFirst", &g_course_normal_kana_first,
     {"kataroma hiraroma kanjikey", "specread", "compread", ""}},
    {11, "kanjikey specread* compread* readings* katafill hirafill rule",
     "kanjikey specread compread readings katafill hirafill", "kanjikey specread compread readings", "RuleKeywords",
     &g_course_normal_no_kana, {"kanjikey", "specread", "compread", ""}},
    {12, "readings nhspecrd nhcomprd rule hirafill katafill loanfill",
     "readings nhspecrd nhcomprd hirafill katafill loanfill", "nhspecrd nhcomprd readings", "RuleReadings",
     &g_course_best_guess_readings, {"readings", "nhspecrd", "nhcomprd", ""}},
    {13, "kataroma textfill rule", "kataroma textfill", "", "KatakanaRule", &g_storyless_course,
     {"kataroma", "textfill"}},
    {14, "easykata katafill", "easykata katafill", "", "", &g_storyless_course, {"easykata", "katafill"}},
    {15, "hiraroma textfill", "hiraroma textfill", "", "", &g_storyless_course, {"hiraroma", "textfill"}},
    {16, "simphira-primer hirafill", "simphira-primer hirafill", "", "", &g_storyless_course,
     {"simphira-primer", "hirafill"}},
    {17, "wapuro katafill", "wapuro katafill", "", "", &g_storyless_course, {"wapuro", "katafill"}},
    {18, "kanatype textfill", "kanatype textfill", "", "", &g_storyless_course, {"kanatype", "textfill"}},
    {19, "gramprmr hirafill", "gramprmr hirafill", "", "", &g_storyless_course, {"gramprmr", "hirafill"}},
    {20, "kanjikey kataroma hiraroma specread* compread* readings* kanaintr textfill katafill hirafill rule",
     "kataroma hiraroma kanjikey specread compread readings textfill kanaintr katafill hirafill",
     "kanjikey specread compread readings", "RuleKeywords", &g_course_normal_kanji_first,
     {"kanjikey", "hiraroma specread", "kataroma compread", ""}},
    {21, "compmean katafill", "compmean katafill", "", "", &g_storyless_course, {"compmean", "katafill"}},
    {22, "specmean hirafill", "specmean hirafill", "", "", &g_storyless_course, {"specmean", "hirafill"}},
    {23, "compread katafill", "compread katafill", "", "", &g_storyless_course, {"compread", "katafill"}},
    {24, "specread hirafill", "specread hirafill", "", "", &g_storyless_course, {"specread", "hirafill"}},
    {25, "readings nhspecrd nhcomprd rule hirafill katafill loanfill",
     "readings nhspecrd nhcomprd hirafill katafill loanfill", "nhspecrd nhcomprd readings", "RuleReadings",
     &g_course_best_guess_readings, {"readings", "nhspecrd", "nhcomprd", ""}},
    {26, "nhcomprd katafill", "nhcomprd katafill", "", "", &g_storyless_course, {"nhcomprd", "katafill"}},
    {27, "nhspecrd hirafill", "nhspecrd hirafill", "", "", &g_storyless_course, {"nhspecrd", "hirafill"}},
    {28, "simphira loanfill", "simphira loanfill", "", "", &g_storyless_course, {"simphira", "loanfill"}},
    {29, "gramform hirafill", "gramform hirafill", "", "", &g_storyless_course, {"gramform", "hirafill"}},
    {30, "verbform hirafill", "verbform hirafill", "", "", &g_storyless_course, {"verbform", "hirafill"}},
    {31, "pureread hirafill", "pureread hirafill", "", "", &g_storyless_course, {"pureread", "hirafill"}},
    {32, "simphira rule loanfill gramform verbform", "simphira loanfill gramform verbform", "",
     "RuleLanguageBasics", &g_course_language_basics, {"simphira", "verbform", "gramform", ""}},
};
// Catches a row lost or added, but not a wrong type number: the rows have to run from 0 to 32 by
// hand.
static_assert(std::size(COURSES) == 33);

// Checks the current plan against the row. The ASSERT leaves only this function, not the calling
// test, and it must come first because the code below picks its checks and its cast by the row's
// plan pointer.
void expect_plan(const CourseCase& c) {
  ASSERT_EQ(g_course_plan, c.plan);
  if (c.plan == &g_storyless_course) {
    EXPECT_EQ(name_of(g_storyless_course.main_trainer), c.sets[0]);
    EXPECT_EQ(name_of(g_storyless_course.side_trainer), c.sets[1]);
    // Field: main, main, none, second; no sea or book set; the dark
    // caves as the field.
    EXPECT_EQ(g_course_plan->normal_trainer(), g_storyless_course.main_trainer);
    EXPECT_EQ(g_course_plan->normal_first_deck(), g_storyless_course.main_trainer);
    EXPECT_EQ(g_course_plan->normal_second_deck(), nullptr);
    EXPECT_EQ(g_course_plan->normal_third_deck(), g_storyless_course.side_trainer);
    EXPECT_EQ(g_course_plan->sea_trainer(), nullptr);
    EXPECT_EQ(g_course_plan->book_trainer(), nullptr);
    EXPECT_EQ(g_course_plan->cave_trainer(), g_storyless_course.main_trainer);
    // The storyless plan has to leave here, as the cast below is meant for the story plans alone.
    return;
  }
  // The plan's third and fourth sets are the Part's book and dark cave.
  auto* plan = static_cast<CoursePlan*>(c.plan);
  // The order of this array ties the columns of the table to the plan: sets[2] is looked up under
  // Place::CAVE and sets[3] under Place::BOOK. For type 3 that means nhcomprd under CAVE and
  // readings under BOOK. Sorting the places by name would compare the wrong sets.
  const CoursePlan::Place places[] = {CoursePlan::Place::NORMAL, CoursePlan::Place::SEA, CoursePlan::Place::CAVE,
                                      CoursePlan::Place::BOOK};
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(names_in(plan->trainers(places[s])), c.sets[s]) << "set " << s;
    // At this point the first deck of each set must list the same trainers in the same order as
    // the set itself.
    EXPECT_EQ(names_in(plan->first_deck(places[s])), c.sets[s]) << "first deck of set " << s;
  }
}

}  // namespace

// Builds the types one after another without freeing in between, so each row also checks that
// nothing of the course before it remains: a leftover trainer would appear among the filed names,
// and a leftover rule in rule_class.
TEST_F(Courses, every_game_type_builds_its_course_in_order_with_its_owners_rule_and_sets) {
  for (const CourseCase& c : COURSES) {
    GameType* type = registry.get(c.type);
    SCOPED_TRACE(type->display_name());
    // The makers only append, so without this the list would still hold the requests of the types
    // before.
    g_made.clear();
    // Stops the whole test on failure, since the checks below read through globals that a failed
    // build may leave null. The 7 is an arbitrary game number that must come back from the record
    // manager.
    ASSERT_EQ(type->build_course(7), 1);

    EXPECT_EQ(joined(g_made), c.made);
    // Exactly the trainers made are filed, each of its own class.
    std::vector<std::string> filed;
    for (const KindName& k : KINDS) {
      MaterialTrainer* t = g_course_trainers[k.kind];
      // Null is skipped before typeid, which throws when it is given a dereferenced null pointer
      // of a polymorphic class.
      if (t == nullptr) continue;
      EXPECT_EQ(std::type_index(typeid(*t)), k.type) << k.name;
      filed.push_back(k.name);
    }
    std::vector<std::string> made_names;
    for (std::string m : g_made) {
      if (m == "rule") continue;
      // The star tells about the filter and is no part of the name, so "specmean*" becomes
      // "specmean" before it is compared with the filed names.
      if (m.back() == '*') m.pop_back();
      made_names.push_back(m);
    }
    // One list is in the order of the requests and the other in the order of KINDS, so both are
    // sorted. A trainer asked for twice still shows, as its name would stand twice on one side
    // only.
    std::sort(made_names.begin(), made_names.end());
    std::sort(filed.begin(), filed.end());
    EXPECT_EQ(joined(filed), joined(made_names));

    ASSERT_NE(g_record_manager, nullptr);
    EXPECT_EQ(g_record_manager->game_number, 7);
    EXPECT_EQ(names_in(*g_record_manager), c.registered);
    // The cast turns the manager into its recorder base before the comparison, so the two pointers
    // are of one type and refer to the same object.
    EXPECT_EQ(g_answer_recorder, static_cast<AnswerRecorder*>(g_record_manager));
    for (const KindName& k : KINDS) {
      MaterialTrainer* t = g_course_trainers[k.kind];
      if (t != nullptr) {
        // The lookup goes by material id, so this also fails if two trainers of one course share
        // an id, because only one of them could be found.
        EXPECT_EQ(g_record_manager->find_trainer(t->provider().material_id()), t) << k.name;
      }
    }

    EXPECT_EQ(rule_class(), c.rule);
    std::vector<std::string> owned;
    for (uint32_t i = 0; i < g_record_manager->count(); ++i) {
      MaterialTrainer* t = g_record_manager->at(i);
      // Trainers outside the rule's care, such as the fill trainers, have no owner. In the types
      // without a rule no trainer may have one, and both lists end up empty.
      if (t->owner == nullptr) continue;
      // The owner must be the rule of this very build; a pointer to the rule of the course before
      // would fail here.
      EXPECT_EQ(t->owner, g_game_rule.get()) << name_of(t);
      owned.push_back(name_of(t));
    }
    std::vector<std::string> expected_owned;
    // Splits the column at its blanks; an empty column gives no names.
    std::istringstream words(c.owned);
    for (std::string w; words >> w;) expected_owned.push_back(w);
    std::sort(owned.begin(), owned.end());
    std::sort(expected_owned.begin(), expected_owned.end());
    EXPECT_EQ(joined(owned), joined(expected_owned));

    expect_plan(c);
  }
}

// The style is changed after the build, so the drills must stay unfinished whichever style is in
// force when they are asked.
TEST_F(Courses, only_the_typing_drills_of_their_own_game_types_ignore_the_input_style) {
  struct Case {
    int32_t type;
    K kind;
  };
  for (const Case c : {Case{17, K::WAPURO}, Case{18, K::KANATYPE}}) {
    ASSERT_EQ(registry.get(c.type)->build_course(1), 1);
    for (int32_t style : {0, 1}) {
      g_settings[SETTING_KANA_INPUT] = static_cast<uint32_t>(style);
      EXPECT_FALSE(g_course_trainers[c.kind]->finished()) << name_of(c.kind) << " style " << style;
    }
  }
  // The same drill, made by hand without the flag, is finished by one of
  // the styles.
  WapuroTrainer plain;
  g_settings[SETTING_KANA_INPUT] = 1;
  EXPECT_TRUE(plain.finished());
}

// The plans are globals that outlive a course, so a build that only appended would leave six
// trainers in the field set after the second build of type 10. The Standard course in between
// checks that its trainers go away as well.
TEST_F(Courses, building_again_refills_the_plan_instead_of_growing_it) {
  GameType* normal = registry.get(10);
  ASSERT_EQ(normal->build_course(0), 1);
  ASSERT_EQ(registry.get(3)->build_course(1), 1);
  ASSERT_EQ(normal->build_course(0), 1);
  // Without a free in between.
  ASSERT_EQ(normal->build_course(0), 1);
  const auto& plan = g_course_normal_kana_first;
  EXPECT_EQ(names_in(plan.trainers(CoursePlan::Place::NORMAL)), "kataroma hiraroma kanjikey");
  EXPECT_EQ(names_in(plan.trainers(CoursePlan::Place::SEA)), "specread");
  EXPECT_EQ(plan.trainers(CoursePlan::Place::NORMAL).count(), 3u);
  // Type 10 files nine trainers: kataroma, hiraroma, kanjikey, specread, compread, textfill,
  // kanaintr, katafill and hirafill.
  EXPECT_EQ(g_record_manager->count(), 9u);
  // Nothing of the Standard course is left over.
  EXPECT_EQ(g_course_trainers[K::NHSPECRD], nullptr);
  // Type 3 makes nhspecrd and readings and type 10 makes neither, so both globals must have been
  // cleared.
  EXPECT_EQ(g_course_trainers[K::READINGS], nullptr);
}

namespace {

// Counted trainers alive now. It is not tied to a course, so a test sets it to zero before its
// first build.
int g_live_trainers = 0;

// Adds counting to a real trainer class without changing its behaviour. The override on the
// destructor compiles only if the base destructor is virtual, which is also what makes a delete
// through a base pointer lower the count.
template <typename T>
class Counted final : public T {
 public:
  Counted() { ++g_live_trainers; }
  ~Counted() override { --g_live_trainers; }
};

// Counts just the two trainers of the hiragana word primer; any other kind comes from the default
// maker and leaves the count alone. The filter is not passed on, as the primer's trainers are made
// without one.
MaterialTrainer* counted_trainer(TrainerKind kind, PartFilter* parts) {
  if (kind == K::SIMPHIRA_WORD) return new Counted<SimphiraWordTrainer>;
  if (kind == K::HIRAFILL) return new Counted<HirafillTrainer>;
  return default_course_parts().trainer(kind, parts);
}

}  // namespace

TEST_F(Courses, freeing_destroys_every_part_and_clears_every_global) {
  // Replaces the trainer maker alone; the recording rule maker from SetUp stays in place.
  g_course_parts.trainer = counted_trainer;
  g_live_trainers = 0;
  ASSERT_EQ(build_course_hiragana_word_primer(2), 1);
  EXPECT_EQ(g_live_trainers, 2);
  // A second build frees the first course before making its own.
  ASSERT_EQ(build_course_hiragana_word_primer(2), 1);
  // Still two: a build that dropped the first course without destroying it would leave four.
  EXPECT_EQ(g_live_trainers, 2);
  free_course();
  EXPECT_EQ(g_live_trainers, 0);
  expect_no_course();
  // With nothing built it does nothing.
  free_course();
  expect_no_course();

  // The primer has no rule and uses the storyless plan, so a story course is freed too, to see the
  // rule, its owners' trainers and a story plan cleared.
  ASSERT_EQ(registry.get(3)->build_course(2), 1);
  free_course();
  expect_no_course();
}

namespace {

// The part that cannot be made in a failing build.
std::string g_failing;

// Returning null is how a maker reports that it could not make its part. Each of the three makers
// compares its own name with g_failing, so exactly one part is refused and the others are real.
RecordManager* failing_manager() {
  return g_failing == "manager" ? nullptr : default_course_parts().record_manager();
}
MaterialTrainer* failing_trainer(TrainerKind kind, PartFilter* parts) {
  return g_failing == name_of(kind) ? nullptr : default_course_parts().trainer(kind, parts);
}
ZoneRuleBase* failing_rule(RuleMaker make, const CourseTrainers& trainers) {
  return g_failing == "rule" ? nullptr : default_course_parts().rule(make, trainers);
}

}  // namespace

TEST_F(Courses, a_part_that_cannot_be_made_fails_the_build_and_leaves_no_plan) {
  g_course_parts = CourseParts{failing_manager, failing_trainer, failing_rule};
  struct Case {
    int32_t type;
    const char* failing;
  };
  // The cases refuse the manager, early trainers, late trainers and the rule. Type 6 without
  // loanfill matters most for clearing up: loanfill is asked for last, after the rule, so the
  // build fails with nearly everything already made.
  const Case cases[] = {
      {10, "manager"}, {10, "kanjikey"}, {10, "hirafill"}, {10, "rule"}, {3, "rule"},   {6, "loanfill"},
      {32, "rule"},    {15, "manager"},  {15, "hiraroma"}, {15, "textfill"}, {7, "rule"}, {7, "nhspecrd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(registry.get(c.type)->display_name()) + " without " + c.failing);
    g_failing = c.failing;
    EXPECT_EQ(registry.get(c.type)->build_course(0), 0);
    // Plan and recorder must be null as soon as the build has failed. Parts made before the
    // failure may still stand in the other globals, so those are checked only after free_course.
    EXPECT_EQ(g_course_plan, nullptr);
    EXPECT_EQ(g_answer_recorder, nullptr);
    free_course();
    expect_no_course();
  }
  // The storyless hiragana trainer has no rule to fail, and the katakana
  // trainer's rule comes after the course is complete: both still play.
  g_failing = "rule";
  EXPECT_EQ(registry.get(15)->build_course(0), 1);
  EXPECT_EQ(registry.get(13)->build_course(0), 1);
  // Shows that the katakana course really went without its rule, and did not just report success.
  EXPECT_EQ(g_game_rule, nullptr);
  EXPECT_EQ(g_course_plan, &g_storyless_course);
}

// Puts one answer in the file of slot 3 and another in the all-games file, then builds the same
// course under three slots to see which answers come back.
TEST_F(Courses, the_slot_decides_which_learning_record_is_replayed) {
  ASSERT_EQ(build_course_hiragana(-1), 1);
  // The keys are copied into strings because the items they come from are destroyed with the
  // course before the record lines are written.
  const std::string first_key = g_course_trainers[K::HIRAROMA]->items().record(1)->entry->key();
  const std::string second_key = g_course_trainers[K::HIRAROMA]->items().record(2)->entry->key();
  free_course();

  char line[RECORD_LINE_CAPACITY];
  ASSERT_TRUE(build_record_line(line, 1700000000u - 60, "hiraroma", first_key.c_str(), MODE_INT, true, "a",
                                RESULT_PER));
  // The slot number is padded to four digits in the file name, so slot 3 reads record0003.txt.
  scratch::write_file("playerdata/record0003.txt", std::string(line) + "\n");
  ASSERT_TRUE(build_record_line(line, 1700000000u - 30, "hiraroma", second_key.c_str(), MODE_TRN, true, "i",
                                RESULT_PER));
  scratch::write_file("playerdata/record_all.txt", std::string(line) + "\n");

  // The slot's file introduced the first item; the all-games file holds
  // an answer to the second.
  struct Case {
    int32_t slot;
    bool first_introduced;
  };
  // Slot 3 has a file of its own, -1 stands for no slot, and 4 is a slot whose file does not
  // exist. The last two must give the same result, and a missing file must not fail the build.
  for (const Case c : {Case{3, true}, Case{-1, false}, Case{4, false}}) {
    SCOPED_TRACE(c.slot);
    ASSERT_EQ(build_course_hiragana(c.slot), 1);
    EXPECT_EQ(g_course_trainers[K::HIRAROMA]->items().record(1)->introduced_time != 0, c.first_introduced);
    // The all-games answer arrives under every slot, and exactly once: replaying the file twice,
    // or keeping items from the course before, would give 2.
    EXPECT_EQ(g_course_trainers[K::HIRAROMA]->items().record(2)->answers, 1u);
    free_course();
  }
}
