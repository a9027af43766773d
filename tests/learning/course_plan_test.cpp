/*
 * Checks which trainer and which three decks a course offers for each of its four places, and what
 * hero level and progress lines it derives from the learned counts. The first tests drive a bare
 * plan with trainers whose answers are set by hand; later ones put real trainers into
 * g_course_trainers, let a course fill its sets, and compare the result as text. The courses and
 * that registry are globals shared by the tests, so trainers must be installed before a course is
 * asked, and the registry is cleared before the trainers die.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fixture_trainer.h"
#include "learning/course_plans.h"
#include "learning/hero_level.h"
#include "learning/record_manager.h"
#include "learning_test_support.h"

namespace {

constexpr uint32_t NOW = 1000000000u;

// A trainer whose all-learned and finished answers a test sets.
class FlagTrainer : public FixtureTrainer {
 public:
  // Inside the initializer the moved name is the parameter, which hides the member. One item is
  // enough, because the two answers below don't look at the items.
  explicit FlagTrainer(std::string name) : FixtureTrainer(1), name(std::move(name)) {}
  bool all_learned() override { return learned; }
  bool finished() override { return done; }
  std::string name;
  bool learned = false;
  bool done = false;
};

// Covers items from up to but not including to, so calls can be chained: 0 to 48, then 48 to 74.
// Item k lives in record k + 1. Each item is introduced first and answered right ten seconds
// later, which makes it count as learned in the tests below.
void learn_items(MaterialTrainer& t, int32_t from, int32_t to) {
  for (int32_t k = from; k < to; ++k) {
    ReviewState& r = *t.items().record(static_cast<uint32_t>(k) + 1);
    r.set_introduced(NOW - 100);
    r.record_right(NOW - 90, true);
  }
}

// The trainers of every course, each kana trainer twice: untouched, and
// with every kana learned.
struct AllTrainers {
  std::unique_ptr<KanjikeyTrainer> kanjikey = std::make_unique<KanjikeyTrainer>();
  std::unique_ptr<KataromaTrainer> kataroma = std::make_unique<KataromaTrainer>();
  std::unique_ptr<KataromaTrainer> kataroma_done = std::make_unique<KataromaTrainer>();
  std::unique_ptr<HiraromaTrainer> hiraroma = std::make_unique<HiraromaTrainer>();
  std::unique_ptr<HiraromaTrainer> hiraroma_done = std::make_unique<HiraromaTrainer>();
  std::unique_ptr<ReadingsTrainer> readings = std::make_unique<ReadingsTrainer>();
  std::unique_ptr<NhspecrdTrainer> nhspecrd = std::make_unique<NhspecrdTrainer>();
  std::unique_ptr<NhcomprdTrainer> nhcomprd = std::make_unique<NhcomprdTrainer>();
  std::unique_ptr<SpecreadTrainer> specread = std::make_unique<SpecreadTrainer>();
  std::unique_ptr<CompreadTrainer> compread = std::make_unique<CompreadTrainer>();
  std::unique_ptr<SpecmeanTrainer> specmean = std::make_unique<SpecmeanTrainer>();
  std::unique_ptr<CompmeanTrainer> compmean = std::make_unique<CompmeanTrainer>();
  std::unique_ptr<SimphiraTrainer> simphira = std::make_unique<SimphiraTrainer>();
  std::unique_ptr<VerbformTrainer> verbform = std::make_unique<VerbformTrainer>();
  std::unique_ptr<GramformTrainer> gramform = std::make_unique<GramformTrainer>();
  std::unique_ptr<HirafillTrainer> hirafill = std::make_unique<HirafillTrainer>();
  std::unique_ptr<KatafillTrainer> katafill = std::make_unique<KatafillTrainer>();
  std::unique_ptr<LoanfillTrainer> loanfill = std::make_unique<LoanfillTrainer>();
  std::unique_ptr<KanaintrTrainer> kanaintr = std::make_unique<KanaintrTrainer>();
  std::unique_ptr<TextfillTrainer> textfill = std::make_unique<TextfillTrainer>();
  // Declared last and therefore destroyed first, while the trainers added to it still exist.
  RecordManager manager;

  AllTrainers() {
    // Only the _done pair is learned up front, over its whole item count; install then picks one
    // of each pair without touching a record, so one AllTrainers serves every row of a table.
    learn_items(*kataroma_done, 0, kataroma_done->item_count());
    learn_items(*hiraroma_done, 0, hiraroma_done->item_count());
    for (MaterialTrainer* t : std::initializer_list<MaterialTrainer*>{
             kanjikey.get(), kataroma.get(), kataroma_done.get(), hiraroma.get(), hiraroma_done.get(),
             readings.get(), nhspecrd.get(), nhcomprd.get(), specread.get(), compread.get(), specmean.get(),
             compmean.get(), simphira.get(), verbform.get(), gramform.get(), hirafill.get(), katafill.get(),
             loanfill.get(), kanaintr.get(), textfill.get()}) {
      manager.add(t);
    }
    manager.make_current();
  }
  // The course globals, with the kana trainers in the state asked.
  void install(bool kata_done, bool hira_done) {
    CourseTrainers& g = g_course_trainers;
    g.clear();
    g.put(kanjikey.get());
    g.put(kata_done ? kataroma_done.get() : kataroma.get());
    g.put(hira_done ? hiraroma_done.get() : hiraroma.get());
    g.put(readings.get());
    g.put(nhspecrd.get());
    g.put(nhcomprd.get());
    g.put(specread.get());
    g.put(compread.get());
    g.put(specmean.get());
    g.put(compmean.get());
    g.put(simphira.get());
    g.put(verbform.get());
    g.put(gramform.get());
    g.put(hirafill.get());
    g.put(katafill.get());
    g.put(loanfill.get());
    g.put(kanaintr.get());
    g.put(textfill.get());
  }
};

// Turns a source into text that a table row can hold: the material id of a trainer, the ids of a
// deck in order with one space between, "-" for an empty deck or a source of another kind, and
// "null" for no source. So a missing deck and an empty one stay apart.
std::string names(QuestionChooser* source) {
  if (source == nullptr) return "null";
  if (auto* t = dynamic_cast<MaterialTrainer*>(source)) return t->provider().material_id();
  auto* deck = dynamic_cast<DeckList*>(source);
  if (deck == nullptr || deck->count() == 0) return "-";
  std::string out;
  for (uint32_t i = 0; i < deck->count(); ++i) {
    if (i > 0) out += " ";
    out += deck->at(i)->provider().material_id();
  }
  return out;
}

// Gives trainer, first, second and third deck in that order, such as "kanjikey / kanjikey / - /
// katafill hirafill".
std::string set_of(MaterialTrainer* t, QuestionChooser* a, QuestionChooser* b, QuestionChooser* c) {
  return names(t) + " / " + names(a) + " / " + names(b) + " / " + names(c);
}

}  // namespace

// The rows fit three steps: the first trainer neither learned nor finished; if there is none, the
// last one not finished; if all are finished, the last of the list. With everything learned and
// only kanji finished, the second step gives hira; with everything finished and nothing learned,
// the third gives kanji.
TEST(CoursePlan, the_normal_trainer_is_the_first_still_to_learn) {
  FlagTrainer kata("kata"), hira("hira"), kanji("kanji");
  CoursePlan plan;
  EXPECT_EQ(plan.normal_trainer(), nullptr);
  plan.add_normal_trainer(&kata);
  plan.add_normal_trainer(&hira);
  plan.add_normal_trainer(&kanji);
  struct Case {
    bool kata_learned, hira_learned, kanji_learned, kata_done, hira_done, kanji_done;
    FlagTrainer* expected;
  };
  const Case cases[] = {
      {false, false, false, false, false, false, &kata}, {true, true, false, false, false, false, &kanji},
      {true, true, true, false, false, false, &kanji},   {true, true, true, false, false, true, &hira},
      {false, false, false, true, true, true, &kanji},   {false, true, false, true, false, false, &kanji},
      {false, false, false, true, false, true, &hira},
  };
  for (const Case& c : cases) {
    kata.learned = c.kata_learned;
    hira.learned = c.hira_learned;
    kanji.learned = c.kanji_learned;
    kata.done = c.kata_done;
    hira.done = c.hira_done;
    kanji.done = c.kanji_done;
    EXPECT_EQ(plan.normal_trainer(), c.expected) << static_cast<FlagTrainer*>(plan.normal_trainer())->name;
  }
}

TEST(CoursePlan, the_other_sets_ask_only_whether_all_is_learned) {
  FlagTrainer normal("normal"), a("a"), b("b");
  CoursePlan plan;
  plan.add_normal_trainer(&normal);
  EXPECT_EQ(plan.sea_trainer(), nullptr);
  plan.add_sea_trainer(&a);
  plan.add_sea_trainer(&b);
  // Being finished does not move the sea set on, as it would the normal set; only being learned
  // does, below.
  a.done = true;
  EXPECT_EQ(plan.sea_trainer(), &a);
  a.learned = true;
  EXPECT_EQ(plan.sea_trainer(), &b);
  b.learned = true;
  EXPECT_EQ(plan.sea_trainer(), &b);  // all learned: the last

  // An empty book or cave list is the normal set, operation by operation.
  EXPECT_EQ(plan.book_trainer(), &normal);
  // The same pointers, not just equal contents: the book set hands out the very decks of the
  // normal set.
  EXPECT_EQ(plan.book_first_deck(), plan.normal_first_deck());
  EXPECT_EQ(plan.book_second_deck(), plan.normal_second_deck());
  EXPECT_EQ(plan.book_third_deck(), plan.normal_third_deck());
  EXPECT_EQ(plan.cave_trainer(), &normal);
  EXPECT_EQ(plan.cave_third_deck(), plan.normal_third_deck());
  plan.add_cave_trainer(&a);
  EXPECT_EQ(plan.cave_trainer(), &a);
  EXPECT_NE(plan.cave_first_deck(), plan.normal_first_deck());
  EXPECT_EQ(names(plan.cave_first_deck()), "fixture");

  // clear_sets keeps the second decks.
  plan.add_sea_second(&b);
  plan.add_normal_third(&b);
  plan.clear_sets();
  EXPECT_EQ(plan.trainers(CoursePlan::Place::NORMAL).count(), 0u);
  EXPECT_EQ(plan.sea_trainer(), nullptr);
  EXPECT_EQ(names(plan.normal_first_deck()), "-");
  EXPECT_EQ(names(plan.normal_third_deck()), "-");
  EXPECT_EQ(names(plan.sea_second_deck()), "fixture");
}

// The normal and cave places share the main trainer and, as third deck, the side trainer; sea and
// book have nothing. The decks here are the trainers themselves, not lists around them, so the
// checks compare addresses.
TEST(CoursePlan, a_simple_plan_is_one_trainer_and_its_side_trainer) {
  reset_learning_world(NOW);
  FixtureTrainer main_trainer(2), side(2);
  RecordManager manager;
  manager.add(&main_trainer);
  manager.make_current();
  SimpleCoursePlan plan;
  plan.main_trainer = &main_trainer;
  plan.side_trainer = &side;
  EXPECT_EQ(plan.normal_trainer(), &main_trainer);
  EXPECT_EQ(plan.normal_first_deck(), &main_trainer);
  EXPECT_EQ(plan.normal_second_deck(), nullptr);
  EXPECT_EQ(plan.normal_third_deck(), &side);
  EXPECT_EQ(plan.sea_trainer(), nullptr);
  EXPECT_EQ(plan.sea_first_deck(), nullptr);
  EXPECT_EQ(plan.book_trainer(), nullptr);
  EXPECT_EQ(plan.book_third_deck(), nullptr);
  EXPECT_EQ(plan.cave_trainer(), &main_trainer);
  EXPECT_EQ(plan.cave_third_deck(), &side);
  EXPECT_EQ(plan.record_manager(), &manager);
  EXPECT_EQ(plan.hero_level(), 1);
  ProgressLines lines;
  std::strcpy(lines[0], "untouched");
  EXPECT_EQ(plan.progress_lines(lines), 0);
  EXPECT_STREQ(lines[0], "untouched");
  // One item is out before prepare_battle, so the zero after it is the work of that call.
  main_trainer.queue_random_item();
  plan.prepare_battle();
  EXPECT_EQ(main_trainer.items().count_being_asked(), 0);
}

// Each row picks which kana trainers are done, refills the course's sets and compares all four
// places in the form set_of writes. Being done shows in two ways: the next trainer takes over, and
// the third decks change.
TEST(CoursePlans, each_course_puts_its_trainers_and_decks_in_their_sets) {
  reset_learning_world(NOW);
  AllTrainers all;
  struct Case {
    Course* course;
    bool kata, hira;
    const char *normal, *sea, *book, *cave;
  };
  // In the easy kanji-first course with katakana done, the cave trainer moves from kataroma to
  // compmean while the cave deck still holds both, and katafill joins the normal third deck. The
  // standard course with kana replaces instead of adding: its normal third deck is kanaintr with
  // neither done, katafill or hirafill with one, and those two with both.
  const Case cases[] = {
      {&g_course_easy_no_kana, false, false, "kanjikey / kanjikey / - / katafill hirafill",
       "specmean / specmean / kanjikey / katafill", "kanjikey / kanjikey / - / katafill hirafill",
       "compmean / compmean / kanjikey / hirafill"},
      {&g_course_easy_kanji_first, false, false, "kanjikey / kanjikey / - / textfill kanaintr",
       "hiraroma / hiraroma specmean / kanjikey / textfill", "kanjikey / kanjikey / - / textfill kanaintr",
       "kataroma / kataroma compmean / kanjikey / textfill"},
      {&g_course_easy_kanji_first, true, false, "kanjikey / kanjikey / - / textfill kanaintr katafill",
       "hiraroma / hiraroma specmean / kanjikey / textfill katafill",
       "kanjikey / kanjikey / - / textfill kanaintr katafill", "compmean / kataroma compmean / kanjikey / textfill"},
      {&g_course_easy_kanji_first, true, true, "kanjikey / kanjikey / - / textfill kanaintr katafill hirafill",
       "specmean / hiraroma specmean / kanjikey / textfill katafill",
       "kanjikey / kanjikey / - / textfill kanaintr katafill hirafill",
       "compmean / kataroma compmean / kanjikey / textfill hirafill"},
      {&g_course_easy_kana_first, false, false, "kataroma / kataroma hiraroma kanjikey / - / textfill kanaintr",
       "specmean / specmean / kataroma hiraroma kanjikey / textfill",
       "kataroma / kataroma hiraroma kanjikey / - / textfill kanaintr",
       "compmean / compmean / kataroma hiraroma kanjikey / textfill"},
      {&g_course_easy_kana_first, true, true,
       "kanjikey / kataroma hiraroma kanjikey / - / textfill kanaintr katafill hirafill",
       "specmean / specmean / kataroma hiraroma kanjikey / textfill katafill",
       "kanjikey / kataroma hiraroma kanjikey / - / textfill kanaintr katafill hirafill",
       "compmean / compmean / kataroma hiraroma kanjikey / textfill hirafill"},
      {&g_course_normal_no_kana, true, true, "kanjikey / kanjikey / - / katafill hirafill",
       "specread / specread / kanjikey / katafill", "kanjikey / kanjikey / - / katafill hirafill",
       "compread / compread / kanjikey / hirafill"},
      {&g_course_normal_kanji_first, false, true, "kanjikey / kanjikey / - / textfill kanaintr hirafill",
       "specread / hiraroma specread / kanjikey / textfill", "kanjikey / kanjikey / - / textfill kanaintr hirafill",
       "kataroma / kataroma compread / kanjikey / textfill hirafill"},
      {&g_course_standard_with_kana, false, false, "kataroma / kataroma hiraroma kanjikey / - / kanaintr",
       "nhspecrd / nhspecrd / kataroma hiraroma kanjikey / kanaintr", "readings / readings / - / kanaintr",
       "nhcomprd / nhcomprd / kataroma hiraroma kanjikey / kanaintr"},
      {&g_course_standard_with_kana, true, false, "hiraroma / kataroma hiraroma kanjikey / - / katafill",
       "nhspecrd / nhspecrd / kataroma hiraroma kanjikey / katafill", "readings / readings / - / kanaintr",
       "nhcomprd / nhcomprd / kataroma hiraroma kanjikey / kanaintr"},
      {&g_course_standard_with_kana, false, true, "kataroma / kataroma hiraroma kanjikey / - / hirafill",
       "nhspecrd / nhspecrd / kataroma hiraroma kanjikey / kanaintr", "readings / readings / - / hirafill",
       "nhcomprd / nhcomprd / kataroma hiraroma kanjikey / hirafill"},
      {&g_course_standard_with_kana, true, true, "kanjikey / kataroma hiraroma kanjikey / - / katafill hirafill",
       "nhspecrd / nhspecrd / kataroma hiraroma kanjikey / katafill", "readings / readings / - / hirafill",
       "nhcomprd / nhcomprd / kataroma hiraroma kanjikey / hirafill"},
      {&g_course_standard_no_kana, false, false, "kanjikey / kanjikey / - / katafill hirafill",
       "nhspecrd / nhspecrd / kanjikey / katafill", "readings / readings / kanjikey / hirafill",
       "nhcomprd / nhcomprd / kanjikey / hirafill"},
      {&g_course_normal_kana_first, true, false,
       "hiraroma / kataroma hiraroma kanjikey / - / textfill kanaintr katafill",
       "specread / specread / kataroma hiraroma kanjikey / textfill katafill",
       "hiraroma / kataroma hiraroma kanjikey / - / textfill kanaintr katafill",
       "compread / compread / kataroma hiraroma kanjikey / textfill"},
      {&g_course_language_basics, true, true, "simphira / simphira / - / loanfill", "verbform / verbform / - / loanfill",
       "simphira / simphira / - / loanfill", "gramform / gramform / - / loanfill"},
      {&g_course_best_guess_readings, false, false, "readings / readings / - / hirafill katafill loanfill",
       "nhspecrd / nhspecrd / readings / hirafill katafill loanfill",
       "readings / readings / - / hirafill katafill loanfill",
       "nhcomprd / nhcomprd / readings / hirafill katafill loanfill"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.course->recipe().class_name) + (c.kata ? " kata done" : "") +
                 (c.hira ? " hira done" : ""));
    all.install(c.kata, c.hira);
    // A second deck an earlier game left behind is made anew or emptied.
    c.course->add_normal_second(all.loanfill.get());
    c.course->fill_sets();
    // The keyword trainer is in no set of the language and readings courses, yet its item must
    // come back there too, so prepare_battle has to reach beyond the course's own decks.
    all.kanjikey->queue_random_item();
    c.course->prepare_battle();
    EXPECT_EQ(all.kanjikey->items().count_being_asked(), 0);  // every asking ended
    Course& p = *c.course;
    // The language course leaves the second deck alone when it fills its sets: the loanfill put in
    // above is still there. It is cleared by hand so that the "-" of its row holds and the global
    // course keeps nothing for later.
    const bool keeps_second = std::string(p.recipe().class_name) == "LanguageBasicsCourse";
    if (keeps_second) {
      EXPECT_EQ(names(p.normal_second_deck()), "loanfill");
      p.clear_normal_second();
    }
    EXPECT_EQ(set_of(p.normal_trainer(), p.normal_first_deck(), p.normal_second_deck(), p.normal_third_deck()),
              c.normal);
    EXPECT_EQ(set_of(p.sea_trainer(), p.sea_first_deck(), p.sea_second_deck(), p.sea_third_deck()), c.sea);
    EXPECT_EQ(set_of(p.book_trainer(), p.book_first_deck(), p.book_second_deck(), p.book_third_deck()), c.book);
    EXPECT_EQ(set_of(p.cave_trainer(), p.cave_first_deck(), p.cave_second_deck(), p.cave_third_deck()), c.cave);
  }
  // The trainers in all end with this test, and the registry would keep pointing to them.
  g_course_trainers.clear();
}

// courses() has a fixed order, and both tables follow it: entry 0 is the easy course without kana
// with 3 lines, entry 9 the readings course with 1. A course added to COURSE_COUNT needs an entry
// in each table, or the loop runs past their end.
TEST(CoursePlans, the_static_plans_cover_ten_courses) {
  const char* classes[] = {"EasyNoKanaCourse",     "EasyKanjiFirstCourse",   "EasyKanaFirstCourse",
                           "NormalNoKanaCourse",   "NormalKanjiFirstCourse", "StandardKanaCourse",
                           "StandardCourse",       "NormalKanaFirstCourse",  "LanguageBasicsCourse",
                           "ReadingsCourse"};
  const int32_t line_counts[] = {3, 5, 5, 3, 5, 6, 4, 5, 3, 1};
  for (int i = 0; i < COURSE_COUNT; ++i) {
    EXPECT_STREQ(courses()[static_cast<size_t>(i)]->recipe().class_name, classes[i]);
    EXPECT_EQ(courses()[static_cast<size_t>(i)]->recipe().line_count, line_counts[i]);
  }
  EXPECT_EQ(g_storyless_course.main_trainer, nullptr);
  EXPECT_EQ(g_plain_course.hero_level(), 1);

  // The second simple plan ends with the drill of the input style.
  reset_learning_world(NOW);
  WapuroTrainer wapuro;
  KanatypeTrainer kanatype;
  g_course_trainers.put(&wapuro);
  g_course_trainers.put(&kanatype);
  EXPECT_EQ(g_kana_input_course.normal_third_deck(), &wapuro);
  // Nothing is refilled between the two checks, so the setting takes effect when the deck is asked
  // for.
  g_settings[SETTING_KANA_INPUT] = 1;
  EXPECT_EQ(g_kana_input_course.normal_third_deck(), &kanatype);
  g_course_trainers.clear();
}

// The tables put values on both sides of a step: 9 learned kanji give level 1 and 10 give 2, 49
// give 5 and 50 give 6, and the last of 1972 lifts 49 to 50. The late form starts slower, with
// level 1 at 5 kanji, and ends at 43.
TEST(HeroLevel, the_level_counts_what_is_learned) {
  reset_learning_world(NOW);
  struct Case {
    int32_t learned, level;
  };
  const Case kanji_form[] = {{0, 0}, {1, 1}, {9, 1}, {10, 2}, {40, 5}, {49, 5}, {50, 6}, {75, 7},
                             {100, 8}, {275, 15}, {1971, 49}, {1972, 50}};
  for (const Case& c : kanji_form) {
    // A new trainer for each row, as learned items would carry over into the next count.
    KanjikeyTrainer kanji;
    learn_items(kanji, 0, c.learned);
    EXPECT_EQ(kanji_form_level(&kanji), c.level) << c.learned;
  }
  EXPECT_EQ(kanji_form_level(nullptr), 0);

  const Case late[] = {{0, 0}, {4, 0}, {5, 1}, {30, 4}, {75, 6}, {1849, 41}, {1850, 41}, {1900, 42}, {1950, 42}, {1972, 43}};
  for (const Case& c : late) {
    KanjikeyTrainer kanji;
    learn_items(kanji, 0, c.learned);
    EXPECT_EQ(late_kanji_level(&kanji), c.level) << c.learned;
  }

  KataromaTrainer kata;
  HiraromaTrainer hira;
  KanjikeyTrainer kanji;
  EXPECT_EQ(kana_then_kanji_level(&kata, &hira, &kanji), 0);
  learn_items(kata, 0, 48);
  EXPECT_EQ(kana_then_kanji_level(&kata, &hira, &kanji), 5);  // 1, 10, 20, 25 and the basic kana
  learn_items(kata, 48, 74);
  learn_items(hira, 0, 73);
  learn_items(kanji, 0, 1972);
  EXPECT_EQ(kana_then_kanji_level(&kata, &hira, &kanji), 50);

  ReadingsTrainer readings;
  NhspecrdTrainer words;
  NhcomprdTrainer compounds;
  learn_items(readings, 0, 76);
  learn_items(words, 0, 26);
  learn_items(compounds, 0, 100);
  EXPECT_EQ(readings_terms(&readings, &words, &compounds), 3 + 1 + 2);
}

// First asks every course with nothing learned, then learns a different number of items in each of
// six trainers (12, 30, 3, 7, 2 and 9), so that a line reading the wrong trainer shows the wrong
// number. The courses find their trainers in the registry, which is why install comes first.
TEST(HeroLevel, every_course_starts_at_level_0_and_writes_its_lines) {
  reset_learning_world(NOW);
  AllTrainers all;
  all.install(false, false);
  for (Course* c : courses()) EXPECT_EQ(c->hero_level(), 0) << c->recipe().class_name;
  EXPECT_EQ(g_storyless_course.hero_level(), 1);

  learn_items(*all.kataroma, 0, 12);
  learn_items(*all.kanjikey, 0, 30);
  learn_items(*all.compmean, 0, 3);
  learn_items(*all.readings, 0, 7);
  learn_items(*all.nhcomprd, 0, 2);
  learn_items(*all.simphira, 0, 9);
  struct Case {
    Course* course;
    std::vector<std::string> lines;
  };
  // Short labels are padded on the left to line up, so the leading spaces are part of the text.
  // "Regular Reading Words" counts compmean in the easy courses, 3, and another trainer in the
  // normal ones, 0. In the readings course the "Kanji" line shows the 7 readings, not the 30
  // kanji.
  const Case cases[] = {
      {&g_course_easy_no_kana, {"   Kanji: 30", "Regular Reading Words: 3", "Special Reading Words: 0"}},
      {&g_course_easy_kanji_first,
       {"   Kanji: 30", "Katakana: 12", "Regular Reading Words: 3", "Hiragana: 0", "Special Reading Words: 0"}},
      {&g_course_easy_kana_first,
       {"Katakana: 12", "Hiragana: 0", "   Kanji: 30", "Regular Reading Words: 3", "Special Reading Words: 0"}},
      {&g_course_normal_no_kana, {"   Kanji: 30", "Regular Reading Words: 0", "Special Reading Words: 0"}},
      {&g_course_normal_kanji_first,
       {"   Kanji: 30", "Katakana: 12", "Regular Reading Words: 0", "Hiragana: 0", "Special Reading Words: 0"}},
      {&g_course_standard_with_kana,
       {" Katakana: 12", " Hiragana: 0", "    Kanji: 30", " Readings: 7", "    Words: 0", "Compounds: 2"}},
      {&g_course_standard_no_kana, {"    Kanji: 30", " Readings: 7", "    Words: 0", "Compounds: 2"}},
      {&g_course_normal_kana_first,
       {"Katakana: 12", "Hiragana: 0", "   Kanji: 30", "Regular Reading Words: 0", "Special Reading Words: 0"}},
      {&g_course_language_basics, {"        Words: 9", "   Verb Forms: 0", "Grammar Forms: 0"}},
      {&g_course_best_guess_readings, {"   Kanji: 7"}},
  };
  for (const Case& c : cases) {
    ProgressLines lines;
    // None of these courses writes more than six lines, so the eighth entry must keep its marker.
    std::strcpy(lines[7], "untouched");
    const int32_t n = c.course->progress_lines(lines);
    // An ASSERT, because the loop below reads n expected lines and would run past a shorter
    // vector.
    ASSERT_EQ(n, static_cast<int32_t>(c.lines.size())) << c.course->recipe().class_name;
    for (int32_t i = 0; i < n; ++i) EXPECT_EQ(lines[i], c.lines[static_cast<size_t>(i)]);
    EXPECT_STREQ(lines[7], "untouched");
  }
  // The kana lines take the voiced count once one is learned.
  learn_items(*all.kataroma, 12, 51);
  ProgressLines lines;
  g_course_easy_kana_first.progress_lines(lines);
  EXPECT_STREQ(lines[0], "Katakana: 48 + 3");
  g_course_standard_with_kana.progress_lines(lines);
  EXPECT_STREQ(lines[0], " Katakana: 48 + 3");
  EXPECT_EQ(g_course_standard_no_kana.hero_level(), 4 + 0);  // 5, 10, 20, 30; readings below 26
  // Seven readings give level 1; the 30 kanji would give more if they counted here.
  EXPECT_EQ(g_course_best_guess_readings.hero_level(), 1);
  g_course_trainers.clear();
}
