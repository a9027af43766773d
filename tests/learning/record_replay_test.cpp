// Answers given live, through the entries and the record manager, and then
// the same course built again from the record files must hold the same
// review histories, item for item, in every trainer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/player_files.h"
#include "learning/material_trainers.h"
#include "learning/record_manager.h"
#include "learning_test_support.h"
#include "support/scratch_dir.h"

namespace {

constexpr uint32_t START = 1700000000u;
constexpr int32_t SLOT = 5;

using Course = std::vector<std::unique_ptr<MaterialTrainer>>;

// Every trainer class but the second "simphira" one, which never shares a
// course with the first; the keyword trainer first, as the builders do.
Course every_trainer() {
  Course c;
  auto kanji = std::make_unique<KanjikeyTrainer>();
  PartFilter* parts = kanji->part_acceptance();
  c.push_back(std::move(kanji));
  c.push_back(std::make_unique<ReadingsTrainer>(parts));
  c.push_back(std::make_unique<NhspecrdTrainer>(parts));
  c.push_back(std::make_unique<NhcomprdTrainer>(parts));
  c.push_back(std::make_unique<SpecreadTrainer>(parts));
  c.push_back(std::make_unique<CompreadTrainer>(parts));
  c.push_back(std::make_unique<SpecmeanTrainer>(parts));
  c.push_back(std::make_unique<CompmeanTrainer>(parts));
  c.push_back(std::make_unique<PurereadTrainer>());
  c.push_back(std::make_unique<HirafillTrainer>());
  c.push_back(std::make_unique<KatafillTrainer>());
  c.push_back(std::make_unique<LoanfillTrainer>());
  c.push_back(std::make_unique<KanaintrTrainer>());
  c.push_back(std::make_unique<TextfillTrainer>());
  c.push_back(std::make_unique<SimphiraTrainer>());
  c.push_back(std::make_unique<EasykataTrainer>());
  c.push_back(std::make_unique<GramformTrainer>());
  c.push_back(std::make_unique<VerbformTrainer>());
  c.push_back(std::make_unique<GramprmrTrainer>());
  c.push_back(std::make_unique<KataromaTrainer>());
  c.push_back(std::make_unique<HiraromaTrainer>());
  c.push_back(std::make_unique<WapuroTrainer>());
  c.push_back(std::make_unique<KanatypeTrainer>());
  c.push_back(std::make_unique<LogihiraTrainer>());
  return c;
}

Course starter_words() {
  Course c;
  c.push_back(std::make_unique<SimphiraWordTrainer>());
  c.push_back(std::make_unique<EasykataTrainer>());
  return c;
}

struct Game {
  Course trainers;
  RecordManager manager;
};

std::unique_ptr<Game> start_game(Course (*build)(), int32_t seed) {
  g_random_seed = seed;
  auto g = std::make_unique<Game>();
  g->trainers = build();
  g->manager.game_number = SLOT;
  for (auto& t : g->trainers) g->manager.add(t.get());
  g->manager.index_trainers();
  g->manager.make_current();
  return g;
}

// A few sessions of play: every trainer asked in turn, the learner right
// about two times in three, sometimes answering twice, sometimes in ways no
// field could hold (blanks, long texts, nothing at all).
void play(Game& g, int sessions) {
  uint32_t now = START;
  int32_t learner = 2024;
  for (int s = 0; s < sessions; ++s) {
    now += s % 3 == 2 ? 3 * 86400 : 7 * 3600;
    for (auto& t : g.trainers) {
      t->reset_questions();
      for (int q = 0; q < 12; ++q) {
        set_game_time(now += 4);
        MaterialEntry* e = nullptr;
        if (q % 5 == 4) {
          e = t->items().random_in_range(0, t->item_count() - 1, true, false);  // a test
        } else if (QuestionPresenter* p = t->choose_next_item()) {
          e = p->entry();
        }
        if (e == nullptr) continue;
        const uint32_t roll = random_range(learner, 12);
        std::string typed = e->typed_answer();
        if (roll <= 3) typed = "wrong answer";
        if (roll == 4) typed = std::string(90, 'x');
        if (roll == 5) typed = "";
        if (roll == 6) typed = t->provider().entry(random_range(learner, t->provider().count()) - 1)->answer();
        e->judge_and_log(typed.c_str());
        if (roll <= 4) e->judge_and_log(e->typed_answer());  // corrected in the same asking
        if (roll == 12) g.manager.record_answer(now, e, e->typed_answer(), 1);
      }
    }
  }
  set_game_time(now + 60);
}

void expect_same_histories(Game& live, Game& loaded) {
  ASSERT_EQ(live.trainers.size(), loaded.trainers.size());
  for (size_t k = 0; k < live.trainers.size(); ++k) {
    ItemCollection& a = live.trainers[k]->items();
    ItemCollection& b = loaded.trainers[k]->items();
    SCOPED_TRACE(live.trainers[k]->provider().material_id());
    ASSERT_EQ(a.count(), b.count());
    for (uint32_t i = 1; i < a.count(); ++i) {
      ReviewState x = *a.record(i);
      ReviewState y = *b.record(i);
      ASSERT_STREQ(x.entry->key(), y.entry->key());
      // The session part and the askings are not kept in the files.
      x.clear_session();
      y.clear_session();
      x.entry = y.entry = nullptr;
      ASSERT_EQ(x, y) << "record " << i;
    }
  }
}

uint32_t answers_in(MaterialTrainer& t) {
  uint32_t n = 0;
  for (uint32_t i = 1; i < t.items().count(); ++i) n += t.items().record(i)->answers;
  return n;
}

}  // namespace

TEST(RecordReplay, a_reload_gives_back_the_states_of_every_trainer) {
  for (Course (*build)() : {every_trainer, starter_words}) {
    ScratchDir dir;
    reset_learning_world(START);
    auto live = start_game(build, 31337);
    ASSERT_TRUE(open_record_logs(SLOT));
    testing::internal::CaptureStderr();  // the answers no line can carry are told
    play(*live, 6);
    testing::internal::GetCapturedStderr();
    close_record_logs();

    auto loaded = start_game(build, 31337);
    EXPECT_EQ(loaded->manager.last_load().bad_lines, 0u);
    expect_same_histories(*live, *loaded);
    for (auto& t : live->trainers) {
      // The kana sounds' answers go to the pronunciation texts.
      if (std::string(t->provider().material_id()) == "kanaintr") continue;
      EXPECT_GT(answers_in(*t), 0u) << t->provider().material_id();
    }
  }
}
