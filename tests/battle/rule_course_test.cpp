// The rules over real trainers: each rule asks the trainers of its course,
// the trainers it owns keep to the ranges and blocks it sets, and its picks
// come from the blocks, parts, lessons or sections it names.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>

#include "battle/rule_fixtures.h"
#include "battle/story_rule.h"
#include "learning/course_plans.h"
#include "learning/learning_test_support.h"
#include "learning/material_trainers.h"

namespace {

// The item index of a question's entry in its trainer.
int32_t item_of(MaterialTrainer& trainer, const QuestionPresenter* q) {
  // A missing question and a question without an entry both give -1, which no real item has, so
  // callers can compare the result without a null check.
  if (q == nullptr || q->entry() == nullptr) return -1;
  const ReviewState* r = trainer.items().find_by_key(q->entry()->key());
  // Item k is kept in record k + 1, so the distance from record 0 less one is the item: record 5
  // is item 4. This needs the records to lie in one array.
  return r != nullptr ? static_cast<int32_t>(r - trainer.items().record(0)) - 1 : -1;
}

void set_item_tests(MaterialTrainer& trainer, int32_t first, int32_t last, uint32_t tests) {
  // Both ends are included, and the + 1 skips record 0, which belongs to no item.
  for (int32_t k = first; k <= last; ++k) trainer.items().record(static_cast<uint32_t>(k) + 1)->tests = tests;
}

// Every trainer a story rule may ask, as a course builder would leave them.
struct FullCourse {
  // The course gets plain pointers while the members below keep ownership, so a rule made from
  // this course must not outlive the struct. The trainers already exist here because members are
  // built before the constructor's body runs.
  FullCourse() {
    course.put(kanjikey.get());
    course.put(readings.get());
    course.put(nhspecrd.get());
    course.put(nhcomprd.get());
    course.put(kataroma.get());
    course.put(hiraroma.get());
    course.put(simphira.get());
  }
  std::unique_ptr<KanjikeyTrainer> kanjikey = std::make_unique<KanjikeyTrainer>();
  std::unique_ptr<ReadingsTrainer> readings = std::make_unique<ReadingsTrainer>();
  std::unique_ptr<NhspecrdTrainer> nhspecrd = std::make_unique<NhspecrdTrainer>();
  std::unique_ptr<NhcomprdTrainer> nhcomprd = std::make_unique<NhcomprdTrainer>();
  std::unique_ptr<KataromaTrainer> kataroma = std::make_unique<KataromaTrainer>();
  std::unique_ptr<HiraromaTrainer> hiraroma = std::make_unique<HiraromaTrainer>();
  std::unique_ptr<SimphiraTrainer> simphira = std::make_unique<SimphiraTrainer>();
  // The same seven trainers as in the constructor. A trainer missing here would carry its
  // questions and owner from one test into the next.
  std::array<MaterialTrainer*, 7> all() const {
    return {kanjikey.get(), readings.get(), nhspecrd.get(), nhcomprd.get(), kataroma.get(), hiraroma.get(), simphira.get()};
  }
  CourseTrainers course;
};

// Forty plain items in place of a course's unhinted regular-reading words:
// cut into 40 blocks, block b is item b.
class FortyWords final : public FixtureTrainer {
 public:
  // RuleRegularReadings asks the trainer of this kind, so the forty items reach it through an
  // ordinary course.
  static constexpr TrainerKind KIND = TrainerKind::NHCOMPRD;
  FortyWords() : FixtureTrainer(40) {}
};

// The seven real trainers are built once and shared by the whole suite, and SetUp takes back their
// questions and owners before each test. Tests that raise the test counts of shared items set them
// to 0 again at their end.
class RuleCourse : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { full_ = new FullCourse; }
  static void TearDownTestSuite() {
    delete full_;
    full_ = nullptr;
  }
  void SetUp() override {
    reset_learning_world();
    reset_player_state();
    for (MaterialTrainer* t : full_->all()) {
      t->reset_questions();
      // The rules are locals of the tests, so an owner left from an earlier test would point to a
      // destroyed rule.
      t->owner = nullptr;
    }
  }

  static FullCourse* full_;
};

FullCourse* RuleCourse::full_ = nullptr;

template <typename Rule>
std::unique_ptr<StoryRule> rule_of(const CourseTrainers& course) {
  // Gives all rule types one function signature, so that a table of cases can hold them as plain
  // function pointers.
  return std::make_unique<Rule>(course);
}

const char* material_of(const QuestionPresenter* q) {
  // Gives a text even when there is no question, because EXPECT_STREQ compares texts and a missing
  // question is an expected result in some cases.
  return q != nullptr && q->entry() != nullptr ? q->entry()->material_id() : "(none)";
}

}  // namespace

TEST_F(RuleCourse, each_rule_asks_the_trainer_of_its_course) {
  struct Case {
    std::unique_ptr<StoryRule> (*make)(const CourseTrainers&);
    const char* block_material;  // block 5's questions
    const char* kana_material;   // block 0's and block 2's questions
    bool spells;
  };
  const Case cases[] = {
      {rule_of<RuleSpecialReadings>, "nhspecrd", "nhspecrd", false},
      {rule_of<RuleRegularReadings>, "nhcomprd", "nhcomprd", false},
      {rule_of<RuleReadingsHard>, "readings", "readings", false},
      {rule_of<RuleReadings>, "readings", "readings", false},
      {rule_of<RuleKeywordsHard>, "kanjikey", "kanjikey", false},
      {rule_of<RuleKeywords>, "kanjikey", "kanjikey", false},
      {rule_of<RuleStandard>, "kanjikey", "kanjikey", true},
      {rule_of<RuleKanaFirst>, "kanjikey", nullptr, false},
      {rule_of<RuleStandardKana>, "kanjikey", nullptr, true},
      {rule_of<RuleLanguageBasics>, "simphira", "simphira", false},
  };
  for (const Case& c : cases) {
    std::unique_ptr<StoryRule> rule = c.make(full_->course);
    const std::string name = rule->form().class_name;
    // Block 0's items (all untested) come before any later block's.
    EXPECT_STREQ(material_of(rule->pick_item(5, 1, false)), c.block_material) << name;
    // A null kana_material marks the rules that mix trainers: block 0 asks the katakana, block 2
    // the hiragana, and block 5 the kanji.
    EXPECT_STREQ(material_of(rule->pick_item(0, 1, false)), c.kana_material ? c.kana_material : "kataroma") << name;
    EXPECT_STREQ(material_of(rule->pick_item(2, 1, false)), c.kana_material ? c.kana_material : "hiraroma") << name;
    EXPECT_EQ(rule->has_spell_trials(), c.spells) << name;
    // A rule without spell trials answers with no question at all, not with one from another
    // trainer.
    EXPECT_STREQ(material_of(rule->spell_question(1)), c.spells ? "nhspecrd" : "(none)") << name;
    // The next rule shares these trainers, so the questions asked here have to be given back
    // first.
    rule->prepare_encounter();
  }
}

TEST_F(RuleCourse, an_owned_trainer_keeps_to_the_items_of_the_story_stage) {
  FortyWords words;
  CourseTrainers course;
  course.put(&words);
  RuleRegularReadings rule(course);
  // Through this pointer the trainer asks the rule for its ranges. The rule is built from the
  // course first, so the link can be made only now.
  words.owner = &rule;
  struct Case {
    int32_t stage;
    uint32_t focus_next_cave;
    int32_t start, end;
  };
  // With one item per block the numbers are block numbers too, and an end is one past the last
  // item: stage 3 reviews items 8..15.
  const Case cases[] = {
      {0, 0, 0, 2},  {1, 0, 2, 4},   {3, 0, 8, 16}, {7, 0, 34, 40},
      // The last stage and the unfocused option leave the whole list.
      {8, 0, 0, 40}, {3, 1, 0, 40},
  };
  for (const Case& c : cases) {
    // The rule and trainer stay the same over all cases, so the ranges must be worked out from the
    // current stage and option and not kept from when the rule was made.
    set_story_stage(c.stage);
    set_trainer_options(0, c.focus_next_cave);
    EXPECT_EQ(words.review_range_start(), c.start) << "stage " << c.stage;
    EXPECT_EQ(words.review_range_end(), c.end) << "stage " << c.stage;
    // New items may come from the start of the list up to the stage's end, so what an earlier
    // stage left unlearned can still be taught: at stage 3 that is 0..15, against 8..15 for
    // reviews.
    EXPECT_EQ(words.new_range_start(), 0) << "stage " << c.stage;
    EXPECT_EQ(words.new_range_end(), c.end) << "stage " << c.stage;
    EXPECT_FALSE(words.finished());
  }
}

TEST_F(RuleCourse, a_zone_is_mastered_by_the_tests_of_its_items) {
  FortyWords words;
  CourseTrainers course;
  course.put(&words);
  RuleRegularReadings rule(course);
  // Zone 10 is blocks 10..13, and opens with blocks 1..9.
  EXPECT_EQ(rule.zone_state(10), 0);
  // One test for each of the earlier items opens the zone, but its state stays 0 while its own
  // items are untested.
  set_item_tests(words, 1, 9, 1);
  EXPECT_EQ(rule.zone_open(10), 1);
  EXPECT_EQ(rule.zone_state(10), 0);
  set_item_tests(words, 10, 13, 3);
  EXPECT_EQ(rule.zone_state(10), 3);
  // The least tested item decides: three items at 3 and one at 1 give state 1.
  set_item_tests(words, 13, 13, 1);  // the zone's last item
  EXPECT_EQ(rule.zone_state(10), 1);
  set_item_tests(words, 0, 0, 0);  // block 0 opens nothing
  EXPECT_EQ(rule.zone_state(10), 1);
  // The zone's own counts are untouched, yet its state drops to 0, because an earlier item closes
  // it again.
  set_item_tests(words, 9, 9, 0);  // the last item before the zone
  EXPECT_EQ(rule.zone_state(10), 0);
}

TEST_F(RuleCourse, a_zone_enemy_asks_an_untested_earlier_item_first_then_its_own) {
  FortyWords words;
  CourseTrainers course;
  course.put(&words);
  RuleRegularReadings rule(course);
  const QuestionPresenter* first = rule.pick_item(3, 1, false);
  // Items 0..2 are all untested and any of them may come, so only the bound is checked.
  EXPECT_LT(item_of(words, first), 3);
  set_item_tests(words, 0, 2, 1);
  for (int i = 0; i < 3; ++i) {
    const QuestionPresenter* q = rule.pick_item(3, 1, false);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(item_of(words, q), 3);
    EXPECT_EQ(q->mode(), PRESENT_TEST);
    // Gives the item back. Block 3 has just this one, so without the call the next round of the
    // loop would get null.
    rule.prepare_encounter();
  }
  // The block's only item is out as a question until the next round.
  EXPECT_NE(rule.pick_item(3, 1, false), nullptr);
  EXPECT_EQ(rule.pick_item(3, 1, false), nullptr);
  // Zone 4 is block 3, whose item is still out, so the list comes back empty rather than null.
  EXPECT_EQ(rule.build_fixed_encounter(4)->count(), 0);
  rule.prepare_encounter();
  EncounterList* statue = rule.build_fixed_encounter(4);
  ASSERT_EQ(statue->count(), 1);
  EXPECT_EQ(item_of(words, statue->at(0)->question()), 3);
  EXPECT_EQ(statue->at(0)->kind(), 2);
}

TEST_F(RuleCourse, the_keyword_blocks_are_twenty_five_kanji) {
  KanjikeyTrainer& kanji = *full_->kanjikey;
  RuleKeywords rule(full_->course);
  kanji.owner = &rule;
  // 25 kanji a block turn blocks 8..15 into items 200..399, with the end at 16 * 25 = 400.
  set_story_stage(3);  // blocks 8..15
  EXPECT_EQ(kanji.review_range_start(), 200);
  EXPECT_EQ(kanji.review_range_end(), 400);
  set_story_stage(8);
  EXPECT_EQ(kanji.review_range_end(), 1972);
  for (int i = 0; i < 30; ++i) {
    const int32_t k = item_of(kanji, rule.pick_item(4, 1, true));
    // No round is prepared in this loop, so each question stays out and the picks may run dry
    // before 30.
    if (k < 0) break;
    // An untested kanji before block 4 comes first, then block 4's.
    EXPECT_LT(k, 125);
  }
}

TEST_F(RuleCourse, the_kana_first_rules_hold_the_kanji_back_while_the_kana_are_taught) {
  KanjikeyTrainer& kanji = *full_->kanjikey;
  KataromaTrainer& kata = *full_->kataroma;
  HiraromaTrainer& hira = *full_->hiraroma;
  RuleKanaFirst rule(full_->course);
  // One rule owns all three trainers, and its answer to finished depends on which of them asks.
  // Stage 0 teaches katakana, stage 1 both kana, and stage 2 the kanji.
  kanji.owner = kata.owner = hira.owner = &rule;
  set_story_stage(0);
  EXPECT_TRUE(kanji.finished());
  EXPECT_FALSE(kata.finished());
  EXPECT_TRUE(hira.finished());
  set_story_stage(1);
  EXPECT_TRUE(kanji.finished());
  EXPECT_FALSE(kata.finished());
  EXPECT_FALSE(hira.finished());
  set_story_stage(2);
  EXPECT_FALSE(kanji.finished());
  EXPECT_TRUE(kata.finished());
  EXPECT_TRUE(hira.finished());
  // The kana trainers always have their whole tables.
  EXPECT_EQ(kata.new_range_end(), kata.item_count());
  EXPECT_EQ(hira.review_range_start(), 0);

  // Blocks 0..3 are the kana parts: 48 basic kana, then the voiced ones.
  for (int i = 0; i < 20; ++i) {
    // The split is at item 48 in both tables. Twenty picks without a new round are twenty
    // different questions, so the bound is tried on many items.
    EXPECT_LT(item_of(kata, rule.pick_item(0, 1, false)), 48);
    EXPECT_GE(item_of(kata, rule.pick_item(1, 1, false)), 48);
    EXPECT_LT(item_of(hira, rule.pick_item(2, 1, false)), 48);
    EXPECT_GE(item_of(hira, rule.pick_item(3, 1, false)), 48);
  }
  EXPECT_EQ(rule.zone_mastery(3), 0);
  // Zone 3 is block 2, the basic hiragana, so one test of items 0..47 masters it once. Zone 4, the
  // voiced ones, stays at 0.
  set_item_tests(hira, 0, 47, 1);
  EXPECT_EQ(rule.zone_mastery(3), 1);
  EXPECT_EQ(rule.zone_mastery(4), 0);
  // The trainer is shared with the other tests, and SetUp is not relied on to clear these counts.
  set_item_tests(hira, 0, 47, 0);
}

TEST_F(RuleCourse, the_katakana_rule_asks_the_parts_of_the_katakana_table) {
  KataromaTrainer& kata = *full_->kataroma;
  KatakanaRule rule(full_->course);
  struct Case {
    int32_t zone, kind, first, last;
  };
  // Both bounds are included. Zone 0 has the basic part, zone 1 everything from item 48 on, and
  // zone 5, like other zones past 1, the whole table.
  const Case cases[] = {{0, 1, 0, 47}, {1, 2, 48, kata.item_count() - 1}, {5, 6, 0, kata.item_count() - 1}};
  for (const Case& c : cases) {
    // Gives back the questions of the previous case, so the list is not cut short by items still
    // out.
    rule.prepare_encounter();
    EncounterList* list = rule.build_encounter(c.zone);
    ASSERT_GE(list->count(), 5);
    for (int32_t e = 0; e < list->count(); ++e) {
      const int32_t k = item_of(kata, list->at(e)->question());
      EXPECT_GE(k, c.first) << "zone " << c.zone;
      EXPECT_LE(k, c.last) << "zone " << c.zone;
      EXPECT_EQ(list->at(e)->kind(), c.kind);
    }
  }
}

TEST_F(RuleCourse, the_language_basics_blocks_are_the_lessons_of_the_starter_words) {
  SimphiraTrainer& words = *full_->simphira;
  RuleLanguageBasics rule(full_->course);
  // Lesson 2 holds the items 44..66.
  std::set<int32_t> asked;
  // No round is prepared, so an asked word does not return and the loop ends when the lesson has
  // none left. 66 - 44 + 1 = 23 different words show that the whole lesson was reached.
  while (const QuestionPresenter* q = rule.pick_item(2, 1, false)) {
    const int32_t k = item_of(words, q);
    EXPECT_GE(k, 44);
    EXPECT_LE(k, 66);
    asked.insert(k);
  }
  EXPECT_EQ(asked.size(), 23u);
  // Being asked does not count as being tested. The second argument is the number of tests wanted:
  // after one test each, 1 is met and 2 is not.
  EXPECT_FALSE(rule.block_mastered(2, 1, 0));
  set_item_tests(words, 44, 66, 1);
  EXPECT_TRUE(rule.block_mastered(2, 1, 0));
  EXPECT_FALSE(rule.block_mastered(2, 2, 0));
  EXPECT_EQ(rule.zone_mastery(3), 1);  // zone 3 is block 2
  set_item_tests(words, 44, 66, 0);
}

TEST_F(RuleCourse, a_spell_trial_asks_the_words_of_its_section_once_each) {
  NhspecrdTrainer& special = *full_->nhspecrd;
  RuleStandard rule(full_->course);
  for (int32_t spell = 1; spell <= 3; ++spell) {
    // Lets each trial start with all of its section's words available.
    rule.prepare_encounter();
    EncounterList* trial = rule.build_spell_trial(spell);
    // A section begins where the one before it ends, so spell n has the items from section_end(n -
    // 1) up to but not including section_end(n).
    const int32_t first = special.section_end(spell - 1), end = special.section_end(spell);
    ASSERT_GT(end, first);
    // A trial takes the whole section but stops at 100: a section of 130 words would give 100
    // enemies.
    EXPECT_EQ(trial->count(), std::min(end - first, 100)) << "spell " << spell;
    std::set<int32_t> asked;
    for (int32_t e = 0; e < trial->count(); ++e) {
      const int32_t k = item_of(special, trial->at(e)->question());
      EXPECT_GE(k, first);
      EXPECT_LT(k, end);
      asked.insert(k);
    }
    EXPECT_EQ(static_cast<int32_t>(asked.size()), trial->count());
  }
  // The special-word trainer's ranges follow the spells learned.
  special.owner = &rule;
  // With spell 1 learned the trainer moves on to the section of spell 2. The word needs no
  // restoring, as SetUp resets the player state before the next test.
  g_player_state[spell_word(1)] = 1;
  EXPECT_EQ(special.review_range_start(), special.section_end(1));
  EXPECT_EQ(special.review_range_end(), special.section_end(2));
}
