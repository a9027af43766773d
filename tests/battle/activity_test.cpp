// The quiz activities: what a right answer, a miss and a correction tell
// the asking enemy in each family, which field takes the keys, the details
// (answer reveal, kanji groups), binding a question through its material's
// presenter, and the activity's extra drawing.

#include "battle/activity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_test_support.h"
#include "battle/question_element.h"
#include "battle/quiz_activities.h"
#include "learning/dictionary.h"
#include "learning/material_entries.h"
#include "learning/material_trainers.h"
#include "learning/question_presenter.h"
#include "shell/shell_fixture.h"

namespace {

using namespace battle_test;
using Log = std::vector<std::string>;

const Log RIGHT = {"pending 1", "tick"};    // the hero's strike
const Log WRONG = {"pending 3", "tick"};    // the enemy's counter
const Log CORRECTED = {"deactivate", "tick"};

// The two shapes differ in the family and the number beside it, and the same entry and keys are
// used with both, so the tests can compare how each family treats a miss.
constexpr ActivityShape FAMILY_A{ActivityFamily::A, 10, ElementKind::TEXT_BAR, 0, OverlayKind::NONE, InfoKind::NONE,
                                 false, false, nullptr};
constexpr ActivityShape FAMILY_B{ActivityFamily::B, 3, ElementKind::TEXT_BAR, 0, OverlayKind::NONE, InfoKind::NONE,
                                 false, false, nullptr};

// One target listens through a whole test. Binding a question does not empty its log, so a test
// either clears the log itself or compares it with everything told so far.
class ActivityTest : public FieldTest {
 protected:
  // Starts a new question on the activity. Tests call it again on the same activity to get back to
  // an open answer field after a strike or a miss.
  void bind(QuizActivity& activity, MaterialEntry& entry) {
    QuestionTexts texts;
    texts.first = "\xA4\xA2";
    activity.set_up(&target, nullptr, nullptr, &entry, texts);
  }
  FakeTarget target;
};

// Follows one question through its three stages: the miss moves the keys to the correction field,
// the copy moves them back to an emptied answer field, and the second try strikes and leaves no
// field. The log ends with six entries, two from each stage.
TEST_F(ActivityTest, family_a_wrong_answer_costs_a_counter_and_a_second_try) {
  FakeEntry entry(KA);
  RomajiActivity activity(FAMILY_A, false, false);
  bind(activity, entry);
  EXPECT_EQ(activity.current_field(), &activity.answer);

  type(activity.answer, "ki\r");
  EXPECT_EQ(target.log, WRONG);
  EXPECT_TRUE(activity.is_correcting());
  EXPECT_EQ(activity.current_field(), &activity.correction);

  type(activity.correction, "ka\r");
  // The log still holds the miss, so the expected log grows by one stage at a time. Comparing the
  // whole log also shows that nothing was told in between.
  Log expected = WRONG;
  expected.insert(expected.end(), CORRECTED.begin(), CORRECTED.end());
  EXPECT_EQ(target.log, expected);  // the hero has not struck
  EXPECT_FALSE(activity.is_correcting());
  EXPECT_EQ(activity.current_field(), &activity.answer);
  EXPECT_STREQ(activity.answer.text, "");

  type(activity.answer, "ka\r");
  expected.insert(expected.end(), RIGHT.begin(), RIGHT.end());
  EXPECT_EQ(target.log, expected);
  EXPECT_EQ(activity.current_field(), nullptr);
}

// Here the miss tells the target nothing, and the finished copy itself counts as the right answer:
// the log goes from empty straight to the strike, without a second try in the answer field.
TEST_F(ActivityTest, family_b_wrong_answer_costs_only_the_copying) {
  FakeEntry entry(KA);
  RomajiActivity activity(FAMILY_B, false, false);
  bind(activity, entry);
  type(activity.answer, "ki\r");
  EXPECT_TRUE(target.log.empty());
  EXPECT_EQ(activity.current_field(), &activity.correction);
  type(activity.correction, "ka\r");
  EXPECT_EQ(target.log, RIGHT);
  EXPECT_EQ(activity.current_field(), nullptr);
}

// The last constructor argument turns the reveal on. ENTER then holds the strike back and hands
// the keys to the reveal field, where the two keys sent together lead to a single strike.
TEST_F(ActivityTest, the_reveal_after_a_right_answer_with_enter) {
  FakeEntry entry(KA);
  RomajiActivity activity(FAMILY_A, false, true);
  bind(activity, entry);
  type(activity.answer, "ka\r");
  EXPECT_TRUE(target.log.empty());
  EXPECT_EQ(activity.current_field(), &activity.reveal);
  type(activity.reveal, "x ");
  EXPECT_EQ(target.log, RIGHT);

  // Cleared by hand so that the strike of the first question cannot pass for that of the second.
  target.log.clear();
  bind(activity, entry);
  type(activity.answer, "ka ");  // SPACE strikes at once
  EXPECT_EQ(target.log, RIGHT);
}

// The same keys as in the reveal test, but with the reveal turned off: show_details returns false,
// so ENTER has nothing to show and the strike comes in the same key press.
TEST_F(ActivityTest, no_details_field_means_enter_strikes_at_once) {
  FakeEntry entry(KA);
  RomajiActivity activity(FAMILY_A, false, false);
  bind(activity, entry);
  EXPECT_FALSE(activity.show_details());
  type(activity.answer, "ka\r");
  EXPECT_EQ(target.log, RIGHT);
}

// The entry has a sibling and the reveal is on, so both suggestions and details would have
// something to work with; the lock is what holds them back. Lock after binding, since binding a
// question clears the lock.
TEST_F(ActivityTest, a_locked_activity_gives_no_details_nor_suggestions_and_no_field_while_correcting) {
  FakeEntry sibling(KI);
  FakeEntry entry(KA);
  entry.sibling = &sibling;
  RomajiActivity activity(FAMILY_A, false, true);
  bind(activity, entry);
  activity.lock();
  type(activity.answer, "\t");
  EXPECT_EQ(activity.answer.suggestion_count, 0u);
  // The TAB before must have left the field's text alone, or these keys would not make a right
  // answer.
  type(activity.answer, "ka\r");  // no reveal: strikes
  EXPECT_EQ(target.log, RIGHT);

  target.log.clear();
  bind(activity, entry);
  activity.lock();
  type(activity.answer, "ki\r");
  EXPECT_EQ(target.log, WRONG);
  // An unlocked family A activity would offer the correction field here. Code that sends keys to
  // the current field must therefore expect null after a miss under the lock.
  EXPECT_EQ(activity.current_field(), nullptr);
  // Binding the next question clears the lock.
  bind(activity, entry);
  EXPECT_FALSE(activity.is_locked());
}

// Sends the keys of the whole family A course, a miss, its copy and the second try, with a null
// target. Without a log to compare, the closed field at the end shows that the question ran
// through.
TEST_F(ActivityTest, no_target_tells_nobody) {
  FakeEntry entry(KA);
  RomajiActivity activity(FAMILY_A, false, false);
  activity.set_up(nullptr, nullptr, nullptr, &entry, QuestionTexts{});
  type(activity.answer, "ki\r");
  type(activity.correction, "ka\r");
  type(activity.answer, "ka\r");
  EXPECT_EQ(activity.current_field(), nullptr);
}

// Every static activity, as its question kind asks: ENTER on a right answer
// strikes, or shows the answer (the unhinted word readings), or locks the
// field with the kanji's details (the kanji keywords); a wrong answer and
// its copy strike in family B only.
TEST_F(ActivityTest, every_static_activity_answers_as_its_kind) {
  enum class Enter { STRIKE, REVEAL, DETAILS };
  struct Expect {
    QuizActivity* activity;
    Enter enter;
    bool family_b;
  };
  // The rows must stand in the order of g_quiz_activities, because the loop compares the two by
  // index. A new activity needs its row at the same place, and the assertion below stops the build
  // when the counts differ.
  const Expect expected[] = {
      {&g_readings_activity, Enter::STRIKE, false},   {&g_nhspecrd_activity, Enter::REVEAL, false},
      {&g_nhcomprd_activity, Enter::REVEAL, false},   {&g_specread_activity, Enter::STRIKE, false},
      {&g_compread_activity, Enter::STRIKE, false},   {&g_pureread_activity, Enter::STRIKE, false},
      {&g_specmean_activity, Enter::STRIKE, false},   {&g_compmean_activity, Enter::STRIKE, false},
      {&g_kanjikey_activity, Enter::DETAILS, false},  {&g_kanjikey_pick_activity, Enter::DETAILS, false},
      {&g_kataroma_activity, Enter::STRIKE, false},   {&g_hiraroma_activity, Enter::STRIKE, false},
      {&g_wapuro_activity, Enter::STRIKE, false},     {&g_kanatype_activity, Enter::STRIKE, false},
      {&g_textfill_activity, Enter::STRIKE, true},    {&g_loanfill_activity, Enter::STRIKE, true},
      {&g_katafill_activity, Enter::STRIKE, true},    {&g_hirafill_activity, Enter::STRIKE, true},
      {&g_kanaintr_activity, Enter::STRIKE, true},    {&g_kana_word_activity, Enter::STRIKE, false},
      {&g_gramform_activity, Enter::STRIKE, false},   {&g_verbform_activity, Enter::STRIKE, false},
      {&g_simple_hiragana_activity, Enter::STRIKE, false}, {&g_easykata_activity, Enter::STRIKE, false},
      {&g_gramprmr_activity, Enter::STRIKE, false},   {&g_logical_romaji_activity, Enter::STRIKE, false},
  };
  static_assert(std::size(expected) == QUIZ_ACTIVITY_COUNT);
  for (size_t i = 0; i < std::size(expected); ++i) {
    const Expect& e = expected[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(g_quiz_activities[i], e.activity);
    QuizActivity& activity = *e.activity;
    // Three kinds of keys are needed. The kana key activity takes a single key without ENTER, the
    // romaji ones take the reading of the kana, and the others take the entry's text. The kana key
    // case is asked first in each choice below, so it wins whatever class that activity has.
    const bool kana_keys = &activity == &g_kanatype_activity;
    const bool romaji = dynamic_cast<RomajiActivity*>(&activity) != nullptr;
    FakeEntry entry(kana_keys ? "\xA5\xC4" : romaji ? KA : "fire");
    const std::string right = kana_keys ? "z" : romaji ? "ka\r" : "fire\r";
    const std::string wrong = kana_keys ? "x" : romaji ? "ki\r" : "fir\r";
    // A failed ASSERT returns from the lambda alone, not from the test, so the checks after the
    // call still run. The field is looked up anew for each call, because the current field changes
    // as the question goes on.
    const auto answer = [&](AnswerScreen* field, const std::string& keys) {
      ASSERT_NE(field, nullptr);
      if (kana_keys) {
        touch(*field, keys);
      } else {
        type(*field, keys);
      }
    };

    // The activities are globals that keep their state between tests, so each round starts with a
    // fresh binding and an empty log.
    target.log.clear();
    bind(activity, entry);
    answer(activity.current_field(), right);
    switch (e.enter) {
      case Enter::STRIKE:
        EXPECT_EQ(target.log, RIGHT);
        EXPECT_EQ(activity.current_field(), nullptr);
        break;
      // The right answer alone tells nobody. The keys have moved to the details field, and this
      // case stops there without striking.
      case Enter::REVEAL:
        EXPECT_TRUE(target.log.empty());
        EXPECT_EQ(activity.current_field(), activity.details_field());
        break;
      // Unlike the reveal, the keys stay with the main field, and a second ENTER with no further
      // text is what strikes.
      case Enter::DETAILS:
        EXPECT_TRUE(target.log.empty());
        EXPECT_EQ(activity.current_field(), activity.main_field());
        answer(activity.current_field(), "\r");
        EXPECT_EQ(target.log, RIGHT);
        break;
    }

    // Second round on the same activity: a miss followed by its copy, whatever ENTER did in the
    // first round.
    target.log.clear();
    bind(activity, entry);
    answer(activity.current_field(), wrong);
    EXPECT_TRUE(activity.is_correcting());
    // After the miss, current_field gives the correction field, so the right keys go there and not
    // into the answer.
    answer(activity.current_field(), kana_keys ? "z" : romaji ? "ka\r" : "fire\r");
    // In family B the copy strikes and the miss has left no trace in the log. In family A the log
    // holds the counter and then the deactivation, and the main field is open again for the second
    // try.
    if (e.family_b) {
      EXPECT_EQ(target.log, RIGHT);
    } else {
      Log expected_log = WRONG;
      expected_log.insert(expected_log.end(), CORRECTED.begin(), CORRECTED.end());
      EXPECT_EQ(target.log, expected_log);
      EXPECT_EQ(activity.current_field(), activity.main_field());
    }
  }
}

// --- kanji details ----------------------------------------------------------------

TEST(KanjiGroups, the_group_of_a_kanji_and_its_place) {
  // Stops the test on another count, because the loop below reads records by fixed index up to
  // 299, the last one.
  ASSERT_EQ(g_kanji_lesson_list.count, 300u);
  for (uint32_t g : {0u, 5u, 299u}) {
    const KanjiLesson& group = g_kanji_lesson_list.records[g];
    for (uint32_t k = 0; k < group.count; ++k) {
      // Starts at 99 so that a place that was not written shows up as a mismatch, even for the
      // first kanji, whose place is 0.
      uint32_t index = 99;
      EXPECT_EQ(find_kanji_group(group.first[k], &index), &group);
      EXPECT_EQ(index, k);
    }
  }
  // A record outside the groups and a null record both give null, and the index pointer may be
  // null in these calls.
  const KanjiRecord stranger{};
  EXPECT_EQ(find_kanji_group(&stranger, nullptr), nullptr);
  EXPECT_EQ(find_kanji_group(nullptr, nullptr), nullptr);
}

// Binds the second kanji of a group to the real keyword activity, under a screen that stands for
// the battle. The second one is taken so that the box's selection, 1, differs from a plain default
// of 0; the group must therefore have at least two kanji.
class KanjiDetailsTest : public shell_test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    install_activity_presenters();
    group = &g_kanji_lesson_list.records[7];
    entry = std::make_unique<KanjikeyEntry>(group->first[1]);
    presenter.set_entry(entry.get());
    presenter.set_presenter_class(trainer_presenter_class(TrainerKind::KANJIKEY));
    // When this fails, the test body is skipped but TearDown still runs.
    ASSERT_EQ(presenter.activity(), &g_kanjikey_activity);
    battle.run(nullptr);
    presenter.load_activity(&target, nullptr, nullptr);
    // Set after load_activity, since the current field belongs to the question just bound. The
    // details box passes its keys on to the field listed here.
    battle.children = {g_kanjikey_activity.current_field()};
  }
  void TearDown() override {
    // The activity is a global and outlives the fixture, so its box has to close before the
    // screens are torn down and the battle screen under it goes away.
    g_kanjikey_activity.dismiss();
    ScreenTest::TearDown();
  }
  KanjiKeywordActivity& activity() { return g_kanjikey_activity; }
  DetailChoiceBox& box() { return activity().details_box(); }

  const KanjiLesson* group = nullptr;
  // The presenter gets the bare pointer. Declared before the presenter, the entry is destroyed
  // after it.
  std::unique_ptr<KanjikeyEntry> entry;
  QuestionPresenter presenter;
  shell_test::SpyScreen battle;
  FakeTarget target;
};

// The first ENTER opens the box and locks the answer field, yet that field stays the current one.
// The second ENTER goes to the box, which passes it on, and this closes the box and strikes.
TEST_F(KanjiDetailsTest, enter_on_a_right_answer_shows_the_group_and_the_next_enter_strikes) {
  type(activity().answer, std::string(entry->typed_answer()) + "\r");
  ASSERT_EQ(g_top_screen, &box());
  EXPECT_EQ(box().parent, &battle);
  ASSERT_NE(box().choices, nullptr);
  ASSERT_EQ(box().choices->count(), group->count);
  for (uint32_t i = 0; i < group->count; ++i) EXPECT_STREQ(box().choices->kanji(i), group->first[i]->kanji) << i;
  EXPECT_EQ(box().selected, 1u);
  EXPECT_EQ(activity().answer.locked, 1u);
  EXPECT_EQ(activity().current_field(), &activity().answer);
  EXPECT_TRUE(target.log.empty());
  // Keys reach the field under the box.
  box().on_key('\r');
  EXPECT_EQ(g_top_screen, &battle);
  EXPECT_EQ(target.log, RIGHT);
}

TEST_F(KanjiDetailsTest, a_miss_shows_the_group_until_the_correction_is_done) {
  type(activity().answer, "zzzz\r");
  ASSERT_EQ(g_top_screen, &box());
  // The miss has made the correction field current. The list must be renewed, or the box would go
  // on passing keys to the answer field.
  battle.children = {activity().current_field()};
  // The copy is typed through the box, not into the field, because the box is the top screen until
  // the correction is done.
  for (const char* p = entry->typed_answer(); *p != '\0'; ++p) box().on_key(*p);
  box().on_key('\r');
  EXPECT_EQ(g_top_screen, &battle);
  EXPECT_EQ(target.log.back(), "tick");
  EXPECT_FALSE(activity().is_correcting());
}

// The first half leaves a correction unfinished, so dismiss has to close an open box. The second
// half binds again, locks the activity and makes the same miss, and the battle stays the top
// screen.
TEST_F(KanjiDetailsTest, the_battle_end_closes_the_group_and_a_rule_battle_shows_none) {
  type(activity().answer, "zzzz\r");
  ASSERT_EQ(g_top_screen, &box());
  activity().dismiss();
  EXPECT_EQ(g_top_screen, &battle);

  presenter.load_activity(&target, nullptr, nullptr);
  activity().lock();
  type(activity().answer, "zzzz\r");
  EXPECT_EQ(g_top_screen, &battle);
}

// --- binding through the presenters ---------------------------------------------------

TEST(ActivityPresenters, every_material_binds_to_its_activity) {
  install_activity_presenters();
  struct Wire {
    TrainerKind kind;
    Activity* activity;
  };
  const Wire wires[] = {
      {TrainerKind::READINGS, &g_readings_activity},       {TrainerKind::NHSPECRD, &g_nhspecrd_activity},
      {TrainerKind::NHCOMPRD, &g_nhcomprd_activity},       {TrainerKind::SPECREAD, &g_specread_activity},
      {TrainerKind::COMPREAD, &g_compread_activity},       {TrainerKind::PUREREAD, &g_pureread_activity},
      {TrainerKind::SPECMEAN, &g_specmean_activity},       {TrainerKind::COMPMEAN, &g_compmean_activity},
      {TrainerKind::KANJIKEY, &g_kanjikey_activity},       {TrainerKind::KATAROMA, &g_kataroma_activity},
      {TrainerKind::HIRAROMA, &g_hiraroma_activity},       {TrainerKind::WAPURO, &g_wapuro_activity},
      {TrainerKind::KANATYPE, &g_kanatype_activity},       {TrainerKind::TEXTFILL, &g_textfill_activity},
      {TrainerKind::LOANFILL, &g_loanfill_activity},       {TrainerKind::KATAFILL, &g_katafill_activity},
      {TrainerKind::HIRAFILL, &g_hirafill_activity},       {TrainerKind::KANAINTR, &g_kanaintr_activity},
      {TrainerKind::SIMPHIRA, &g_kana_word_activity},      {TrainerKind::GRAMFORM, &g_gramform_activity},
      {TrainerKind::VERBFORM, &g_verbform_activity},       {TrainerKind::SIMPHIRA_WORD, &g_simple_hiragana_activity},
      {TrainerKind::EASYKATA, &g_easykata_activity},       {TrainerKind::GRAMPRMR, &g_gramprmr_activity},
  };
  for (const Wire& w : wires) {
    SCOPED_TRACE(trainer_traits(w.kind).class_name);
    EXPECT_EQ(trainer_presenter_class(w.kind)->activity(), w.activity);
  }
  // The second argument picks another activity for the same material, so callers cannot tell the
  // activity from the kind alone.
  EXPECT_EQ(trainer_presenter_class(TrainerKind::KANJIKEY, true)->activity(), &g_kanjikey_pick_activity);
  // This material has a presenter class but no quiz activity, so code that asks for the activity
  // must expect null.
  EXPECT_EQ(trainer_presenter_class(TrainerKind::LOGIHIRA)->activity(), nullptr);
  // The material's presentation numbers stay.
  EXPECT_EQ(trainer_presenter_class(TrainerKind::READINGS)->first_constant(), 10);
  EXPECT_EQ(trainer_presenter_class(TrainerKind::KANAINTR)->second_constant(), 5);
}

// The presenter ends with this call, but the returned activity is a global and stays valid. The
// entry and the enemy belong to the caller and should live as long as the activity is read. The
// kind must have a quiz activity: LOGIHIRA gives null, which the last line would dereference.
QuizActivity& load(TrainerKind kind, MaterialEntry& entry, const SceneObject* enemy = nullptr) {
  install_activity_presenters();
  QuestionPresenter presenter(trainer_presenter_class(kind));
  presenter.set_entry(&entry);
  presenter.load_activity(nullptr, nullptr, enemy);
  return *static_cast<QuizActivity*>(presenter.activity());
}

TEST(ActivityPresenters, questions_show_their_entry_texts) {
  // せよ -> し, as ナゲロ -> ?
  VerbformEntry verb(&g_verb_form_table.records[0]);
  QuizActivity& verbs = load(TrainerKind::VERBFORM, verb);
  // The cast checks which element class the material chose, and it must succeed before the second
  // text can be read.
  auto* pair = dynamic_cast<VerbFormElement*>(verbs.element());
  ASSERT_NE(pair, nullptr);
  EXPECT_STREQ(pair->text, "\xA4\xBB\xA4\xE8");
  EXPECT_STREQ(pair->second, "\xA4\xB7");
  EXPECT_STREQ(verbs.question().captions[0], "\xA5\xCA\xA5\xB2\xA5\xED");

  // A word with its reading beside it; a word reading shows the word alone.
  SpecmeanEntry meaning(&g_special_word_table.records[0]);
  QuizActivity& meanings = load(TrainerKind::SPECMEAN, meaning);
  auto* word = dynamic_cast<TwoTextElement*>(meanings.element());
  ASSERT_NE(word, nullptr);
  EXPECT_STREQ(word->text, g_special_word_table.records[0].written);
  EXPECT_STREQ(word->second, g_special_word_table.records[0].kanji_hiragana);
  SpecreadEntry reading(&g_special_word_table.records[0]);
  QuizActivity& readings = load(TrainerKind::SPECREAD, reading);
  ASSERT_NE(dynamic_cast<TextBarElement*>(readings.element()), nullptr);
  EXPECT_STREQ(readings.question().hints[0], "one thing");

  // The pronunciation tip: its title names the answer.
  TextfillEntry tip(&g_pronunciation_text_table.records[0]);
  QuizActivity& tips = load(TrainerKind::TEXTFILL, tip);
  // Checked as an ASSERT because the next check reads a line of the box.
  ASSERT_GE(tips.tip_box().line_count(), 2u);
  EXPECT_STREQ(tips.tip_box().line(0), "Pronunciation Tip - a -");

  // The grammar fields' marker follows the placement of the form.
  for (uint32_t i = 0; i < g_grammar_form_table.count; ++i) {
    const GrammarRecord& record = g_grammar_form_table.records[i];
    // Looks for a record with placement 1 and checks the first one found; the break ends the
    // search there.
    if (record.placement != 1) continue;
    GramformEntry form(&record);
    load(TrainerKind::GRAMFORM, form);
    // Read from the global itself, whose answer field has the bracket members; it is the activity
    // that load has just bound.
    EXPECT_EQ(g_gramform_activity.answer.bracket_state, 1u);
    EXPECT_NE(g_gramform_activity.answer.brackets(), nullptr);
    EXPECT_EQ(g_gramform_activity.answer.brackets()->left_width(), 24);
    break;
  }

  // The element stands over the enemy.
  FakeSceneObject enemy(ScenePoint{200, 300, 0}, 128);
  ReadingsEntry kanji(&g_kanji_table.records[0]);
  QuizActivity& kanji_readings = load(TrainerKind::READINGS, kanji, &enemy);
  // The element takes the enemy's x of 200 as it is, while its y comes to 382 for an enemy at 300.
  EXPECT_EQ(kanji_readings.element()->x(), 200);
  EXPECT_EQ(kanji_readings.element()->y(), 232 + 150);
}

}  // namespace
