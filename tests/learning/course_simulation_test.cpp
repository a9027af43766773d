// A seeded learner plays 300 battles in each course over the real
// dictionary: the encounter sets of the course plan fill the battles, every
// answer goes to the record files, and the game is restarted from the files
// now and then. Through it all: the reloaded course holds the same review
// histories as the live one, the hero's level never falls, lessons arrive
// in order and no battle list asks an item twice.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/player_files.h"
#include "learning/course_plans.h"
#include "learning/record_manager.h"
#include "learning_test_support.h"
#include "support/scratch_dir.h"

namespace {

using K = TrainerKind;

constexpr uint32_t START = 1710000000u;
constexpr int32_t SLOT = 7;
// Each build of a game draws from this seed, so the live game and the one loaded beside it are
// built alike.
constexpr int32_t BUILD_SEED = 4711;
constexpr int BATTLES = 300;
constexpr int RESTART_EVERY = 60;

// Registers the trainer under its own type before the pointer becomes a MaterialTrainer, since
// start_game looks one up by type. The registry gets a plain pointer; ownership goes on to the
// caller.
template <typename T>
std::unique_ptr<MaterialTrainer> filed(std::unique_ptr<T> t) {
  g_course_trainers.put(t.get());
  return t;
}

// The first seven kinds take the filter, the others ignore parts. A kind without a case gives
// nullptr, so a recipe that names a new kind needs a case here before start_game can build it.
std::unique_ptr<MaterialTrainer> make_trainer(K kind, PartFilter* parts) {
  switch (kind) {
    case K::READINGS: return filed(std::make_unique<ReadingsTrainer>(parts));
    case K::NHSPECRD: return filed(std::make_unique<NhspecrdTrainer>(parts));
    case K::NHCOMPRD: return filed(std::make_unique<NhcomprdTrainer>(parts));
    case K::SPECREAD: return filed(std::make_unique<SpecreadTrainer>(parts));
    case K::COMPREAD: return filed(std::make_unique<CompreadTrainer>(parts));
    case K::SPECMEAN: return filed(std::make_unique<SpecmeanTrainer>(parts));
    case K::COMPMEAN: return filed(std::make_unique<CompmeanTrainer>(parts));
    case K::KANJIKEY: return filed(std::make_unique<KanjikeyTrainer>());
    case K::HIRAFILL: return filed(std::make_unique<HirafillTrainer>());
    case K::KATAFILL: return filed(std::make_unique<KatafillTrainer>());
    case K::LOANFILL: return filed(std::make_unique<LoanfillTrainer>());
    case K::KANAINTR: return filed(std::make_unique<KanaintrTrainer>());
    case K::TEXTFILL: return filed(std::make_unique<TextfillTrainer>());
    case K::SIMPHIRA: return filed(std::make_unique<SimphiraTrainer>());
    case K::GRAMFORM: return filed(std::make_unique<GramformTrainer>());
    case K::VERBFORM: return filed(std::make_unique<VerbformTrainer>());
    case K::KATAROMA: return filed(std::make_unique<KataromaTrainer>());
    case K::HIRAROMA: return filed(std::make_unique<HiraromaTrainer>());
    default: return nullptr;
  }
}

// Every trainer a course's recipe names.
std::set<K> kinds_of(const CourseRecipe& r) {
  // A set drops kinds named twice and orders them by enum value, so every build of a course has
  // the same trainers in the same order.
  std::set<K> kinds;
  for (const SetRecipe& s : r.sets) kinds.insert(s.trainers.begin(), s.trainers.begin() + s.count);
  for (const DeckRecipe& d : r.decks) {
    for (uint8_t i = 0; i < d.count; ++i) kinds.insert(d.sources[i].kind);
  }
  for (uint8_t i = 0; i < r.line_count; ++i) kinds.insert(r.lines[i].trainer);
  kinds.insert(r.level_trainer);
  // The level may count trainers that no set, deck or line names, so each level form adds its own;
  // otherwise they would not be built or registered.
  if (r.level != LevelForm::KANJI) kinds.insert(K::KANJIKEY);
  if (r.level == LevelForm::KANA_THEN_KANJI || r.level == LevelForm::KANA_THEN_KANJI_AND_READINGS) {
    kinds.insert({K::KATAROMA, K::HIRAROMA});
  }
  if (r.level == LevelForm::KANA_THEN_KANJI_AND_READINGS || r.level == LevelForm::LATE_KANJI_AND_READINGS) {
    kinds.insert({K::READINGS, K::NHSPECRD, K::NHCOMPRD});
  }
  return kinds;
}

// One running game of the course: built as a course builder builds it, the
// keyword trainer first, and loaded from the record files.
struct Game {
  std::vector<std::unique_ptr<MaterialTrainer>> trainers;
  RecordManager manager;
};

// Builds under BUILD_SEED and puts the play seed back at the end, so the draws made while building
// do not shift those of the battles that follow. All trainers are added before index_trainers
// runs, and the course fills its sets last, from the registry that filed has filled. On a restart
// this replaces the registry's pointers while the old game still exists.
std::unique_ptr<Game> start_game(Course& course) {
  const int32_t play_seed = g_random_seed;
  g_random_seed = BUILD_SEED;
  g_course_trainers.clear();
  auto g = std::make_unique<Game>();
  const std::set<K> kinds = kinds_of(course.recipe());
  PartFilter* parts = nullptr;
  if (kinds.count(K::KANJIKEY) != 0) {
    g->trainers.push_back(make_trainer(K::KANJIKEY, nullptr));
    // The kinds that take a filter share the keyword trainer's own, which is why that trainer is
    // built first; without it parts stays null.
    parts = g_course_trainers.get<KanjikeyTrainer>()->part_acceptance();
  }
  for (K k : kinds) {
    if (k != K::KANJIKEY) g->trainers.push_back(make_trainer(k, parts));
  }
  g->manager.game_number = SLOT;
  for (auto& t : g->trainers) g->manager.add(t.get());
  g->manager.index_trainers();
  g->manager.make_current();
  course.fill_sets();
  g_course_plan = &course;
  g_random_seed = play_seed;
  return g;
}

// Compares trainers by position, which works because both games come from the same recipe. Records
// start at 1. Session state is cleared and the entry pointers nulled on copies, as each game has
// entries of its own. An ASSERT here leaves only this function, not the test that called it.
void expect_same_histories(Game& live, Game& loaded) {
  ASSERT_EQ(live.trainers.size(), loaded.trainers.size());
  for (size_t k = 0; k < live.trainers.size(); ++k) {
    ItemCollection& a = live.trainers[k]->items();
    ItemCollection& b = loaded.trainers[k]->items();
    ASSERT_EQ(a.count(), b.count());
    for (uint32_t i = 1; i < a.count(); ++i) {
      ReviewState x = *a.record(i);
      ReviewState y = *b.record(i);
      x.clear_session();
      y.clear_session();
      x.entry = y.entry = nullptr;
      ASSERT_EQ(x, y) << live.trainers[k]->provider().material_id() << " record " << i;
    }
  }
}

// The lesson of each member form, for the trainers that teach by lessons.
std::map<std::string, int> lesson_of_forms(MaterialTrainer* t) {
  std::map<std::string, int> lessons;
  if (dynamic_cast<KanjikeyTrainer*>(t) != nullptr || dynamic_cast<ReadingsTrainer*>(t) != nullptr) {
    for (uint32_t g = 0; g < g_kanji_lesson_list.count; ++g) {
      for (uint32_t k = 0; k < g_kanji_lesson_list.records[g].count; ++k) {
        lessons[g_kanji_lesson_list.records[g].first[k]->kanji] = static_cast<int>(g);
      }
    }
  }
  auto kana = [&](auto* kt) {
    // At most one of the two casts below succeeds, and a failed one arrives as null.
    if (kt == nullptr) return;
    for (uint32_t g = 0; g < kt->provider().lesson_count(); ++g) {
      const KanaLesson& l = kt->provider().lessons()[g];
      for (uint32_t k = 0; k < l.count; ++k) lessons[l.first[k]->kana] = static_cast<int>(g);
    }
  };
  kana(dynamic_cast<KataromaTrainer*>(t));
  kana(dynamic_cast<HiraromaTrainer*>(t));
  return lessons;
}

class Learner {
 public:
  explicit Learner(int32_t seed) : seed_(seed) {}
  // Right about four times in five; a wrong answer is corrected at once.
  void answer(MaterialEntry* e, uint32_t& now) {
    set_game_time(now += 5);
    ++answered;
    if (random_range(seed_, 5) == 1) {
      e->judge_and_log("zq");
      set_game_time(now += 5);
    }
    e->judge_and_log(e->typed_answer());
  }
  int answered = 0;

 private:
  int32_t seed_;
};

class CourseSimulation : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(CourseSimulation, three_hundred_battles_replay_from_the_record) {
  Course& course = *courses()[static_cast<size_t>(GetParam())];
  SCOPED_TRACE(course.recipe().class_name);
  ScratchDir dir;
  reset_learning_world(START, 99 + GetParam());
  uint32_t now = START;
  std::unique_ptr<Game> game = start_game(course);
  // Opened only after start_game and closed before each restart, so the files are not being
  // written while a game is built from them.
  ASSERT_TRUE(open_record_logs(SLOT));
  Learner learner(1000 + GetParam());
  int32_t level = course.hero_level();
  EXPECT_EQ(level, 0);
  std::map<MaterialTrainer*, int> last_lesson;
  int lists = 0, restarts = 0;

  for (int b = 0; b < BATTLES; ++b) {
    // The place of the battle: mostly the fields, then sea, cave and book.
    const int place = b % 10;
    MaterialTrainer* t = nullptr;
    QuestionChooser *first = nullptr, *second = nullptr, *third = nullptr;
    if (place == 6 && course.sea_trainer() != nullptr) {
      t = course.sea_trainer();
      first = course.sea_first_deck(), second = course.sea_second_deck(), third = course.sea_third_deck();
    } else if (place == 8) {
      t = course.cave_trainer();
      first = course.cave_first_deck(), second = course.cave_second_deck(), third = course.cave_third_deck();
    } else if (place == 9) {
      t = course.book_trainer();
      first = course.book_first_deck(), second = course.book_second_deck(), third = course.book_third_deck();
    } else {
      t = course.normal_trainer();
      first = course.normal_first_deck(), second = course.normal_second_deck(), third = course.normal_third_deck();
    }
    ASSERT_NE(t, nullptr);
    course.prepare_battle();
    QuestionQueue* list = t->set_partner(first);
    if (list != nullptr) {
      ++lists;
      EXPECT_LE(list->order_count(), 9);  // a whole lesson may hold 9
      std::set<const MaterialEntry*> asked;
      const std::map<std::string, int> lessons = lesson_of_forms(t);
      int lesson = -1;
      for (int32_t k = 0; k < list->order_count(); ++k) {
        QuestionPresenter* p = list->at(k);
        ASSERT_NE(p->entry(), nullptr);
        EXPECT_TRUE(asked.insert(p->entry()).second) << "asked twice in battle " << b << ": " << p->entry()->key();
        if (p->mode() == PRESENT_NEW) {
          auto found = lessons.find(p->entry()->key());
          if (found != lessons.end()) {
            if (lesson >= 0) {
              EXPECT_EQ(found->second, lesson) << "one lesson per battle list";
            }
            lesson = found->second;
          }
        }
      }
      if (lesson >= 0) {
        // The first lookup for a trainer gives 0, so any lesson may start. Equal is allowed,
        // because a lesson can take several battles.
        EXPECT_GE(lesson, last_lesson[t]) << "lesson out of order in battle " << b;
        last_lesson[t] = lesson;
      }
      for (int32_t k = 0; k < list->order_count(); ++k) learner.answer(list->at(k)->entry(), now);
    }
    // The other enemy groups ask the decks.
    if (second != nullptr) {
      if (QuestionPresenter* p = second->ask_random_learned()) learner.answer(p->entry(), now);
    }
    if (third != nullptr) {
      if (QuestionPresenter* p = third->choose_next_item()) learner.answer(p->entry(), now);
    }
    const int32_t after = course.hero_level();
    EXPECT_GE(after, level) << "battle " << b;
    level = after;
    // Battles follow each other by 90 seconds, but every 25th is followed by 20 hours, which gives
    // learned items time to fall due.
    now += b % 25 == 24 ? 20 * 3600 : 90;

    if (b % RESTART_EVERY == RESTART_EVERY - 1) {
      // The game is left and started again from its files.
      close_record_logs();
      set_game_time(now += 600);
      // The old game is kept alive next to the new one for the comparison. The registry and the
      // course already point to the new trainers, so the level checked below comes from the loaded
      // records.
      std::unique_ptr<Game> again = start_game(course);
      EXPECT_EQ(again->manager.last_load().bad_lines, 0u);
      expect_same_histories(*game, *again);
      EXPECT_EQ(course.hero_level(), level);
      game = std::move(again);
      ASSERT_TRUE(open_record_logs(SLOT));
      ++restarts;
    }
  }
  close_record_logs();
  EXPECT_EQ(restarts, BATTLES / RESTART_EVERY);
  EXPECT_GT(lists, BATTLES * 9 / 10);
  EXPECT_GT(level, 0);

  ProgressLines lines;
  const int32_t n = course.progress_lines(lines);
  std::printf("%s after %d battles (%d answers): level %d\n", course.recipe().class_name, BATTLES, learner.answered,
              static_cast<int>(level));
  for (int32_t i = 0; i < n; ++i) std::printf("  %s\n", lines[i]);
  g_course_plan = nullptr;
  // The registry holds pointers into game, which ends with this test.
  g_course_trainers.clear();
}

// Range leaves out its end, so the parameters are 0 to COURSE_COUNT - 1. gtest needs test names
// that are unique and free of blanks and punctuation, which the class names give.
INSTANTIATE_TEST_SUITE_P(EveryCourse, CourseSimulation, ::testing::Range(0, COURSE_COUNT),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(courses()[static_cast<size_t>(info.param)]->recipe().class_name);
                         });
