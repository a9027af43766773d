// Cost of choosing the next question in the largest material (6,071 pure
// readings) after a long learning history: every item introduced, with
// dozens of answers spread over a year.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "learning/material_provider.h"
#include "learning/record_line.h"
#include "learning/trainer.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace {

constexpr uint32_t START = 1600000000u;
constexpr uint32_t DAY = 86400;
uint32_t g_bench_now = START;
uint32_t bench_clock() { return g_bench_now; }

void set_clock(uint32_t t) {
  g_bench_now = t;
  set_wall_clock_source(bench_clock);
  g_clock_ahead = 0;
  g_clock_behind = 0;
  g_last_game_time = t;
}

class ReadingTrainer : public MaterialTrainer {
 public:
  ReadingTrainer() {
    provider_.load();
    add_items_of(provider_);
  }
  PurereadProvider& provider() override { return provider_; }

 private:
  PurereadProvider provider_;
};

// Introduces every item on one of the first 300 days and answers it about
// 40 times at widening intervals, right four times in five; returns the time
// of the last answer.
uint32_t replay_history(ReadingTrainer& trainer, int answers_per_item) {
  int32_t seed = 2024;
  uint32_t last = START;
  RecordLine line;
  std::strcpy(line.material_id, "pureread");
  for (uint32_t i = 0; i < trainer.provider().count(); ++i) {
    const char* key = trainer.provider().entry(i)->key();
    std::strncpy(line.key, key, RECORD_KEY_LIMIT);
    uint32_t t = START + (i % 300) * DAY + random_range(seed, 3600);
    line.time = t;
    line.mode = MODE_INT;
    line.result = 1;
    line.first = 1;
    trainer.items().apply_record(line);
    uint32_t gap = 60;
    for (int a = 0; a < answers_per_item; ++a) {
      line.time = t;
      line.mode = MODE_TRN;
      line.result = random_range(seed, 5) == 1 ? 9 : 1;
      line.first = 1;
      trainer.items().apply_record(line);
      t += gap;
      gap = gap < 30 * DAY ? gap * 2 : 30 * DAY;
    }
    if (t > last) last = t;
  }
  trainer.items().start_session();
  return last;
}

struct History {
  std::unique_ptr<ReadingTrainer> trainer;
  uint32_t last = 0;
};

History& history() {
  static History h = [] {
    reset_settings();
    clamp_trainer_settings();
    set_clock(START);
    g_random_seed = 7;
    History made;
    made.trainer = std::make_unique<ReadingTrainer>();
    made.last = replay_history(*made.trainer, 40);
    return made;
  }();
  return h;
}

// Chooses, then puts the chosen record back, so that every iteration chooses
// from the same state.
void choose_again_and_again(benchmark::State& state, uint32_t now) {
  ReadingTrainer& trainer = *history().trainer;
  set_clock(now);
  int64_t chosen = 0;
  for (auto _ : state) {
    QuestionPresenter* p = trainer.choose_next_item();
    if (p != nullptr) {
      ++chosen;
      trainer.items().find_by_entry(p->entry())->stop_asking();
      trainer.clear_pool();
    }
    benchmark::DoNotOptimize(p);
  }
  state.counters["chosen"] = benchmark::Counter(static_cast<double>(chosen) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations());
}

// A month after the history: many reviews are due.
void BM_ChooseNextItemWithReviewsDue(benchmark::State& state) {
  choose_again_and_again(state, history().last + 30 * DAY);
}

// Right after the history: nothing is due and nothing is new, so the choice
// runs through every step to a random item.
void BM_ChooseNextItemNothingDue(benchmark::State& state) {
  ReadingTrainer& trainer = *history().trainer;
  // Every item answered this session holds no rating above 0.
  for (uint32_t i = 1; i < trainer.items().count(); ++i) trainer.items().record(i)->session_rights = 1;
  choose_again_and_again(state, history().last + 60);
  for (uint32_t i = 1; i < trainer.items().count(); ++i) trainer.items().record(i)->session_rights = 0;
}

void BM_BestDuePriority(benchmark::State& state) {
  ReadingTrainer& trainer = *history().trainer;
  set_clock(history().last + 30 * DAY);
  for (auto _ : state) benchmark::DoNotOptimize(trainer.best_due_priority());
  state.SetItemsProcessed(state.iterations());
}

void BM_ResetQuestions(benchmark::State& state) {
  ReadingTrainer& trainer = *history().trainer;
  for (auto _ : state) trainer.reset_questions();
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_ChooseNextItemWithReviewsDue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChooseNextItemNothingDue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BestDuePriority)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResetQuestions)->Unit(benchmark::kMicrosecond);
