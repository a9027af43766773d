// Cost of loading a learning record at the start of a game: an all-games
// record file of n answers over the materials of a story course, read,
// parsed and replayed into fresh trainers whose items the game's own file
// has introduced (the building of the trainers and that file are left out
// of the timing).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "learning/material_trainers.h"
#include "learning/record.h"
#include "learning/record_manager.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {

constexpr uint32_t START = 1600000000u;

struct Course {
  std::vector<std::unique_ptr<MaterialTrainer>> trainers;
  RecordManager manager;

  Course() {
    auto kanji = std::make_unique<KanjikeyTrainer>();
    PartFilter* parts = kanji->part_acceptance();
    trainers.push_back(std::move(kanji));
    trainers.push_back(std::make_unique<KataromaTrainer>());
    trainers.push_back(std::make_unique<HiraromaTrainer>());
    trainers.push_back(std::make_unique<ReadingsTrainer>(parts));
    trainers.push_back(std::make_unique<NhspecrdTrainer>(parts));
    trainers.push_back(std::make_unique<NhcomprdTrainer>(parts));
    for (auto& t : trainers) manager.add(t.get());
    manager.game_number = 10000;
    manager.index_trainers();
  }
  // The answers replayed into every record.
  uint64_t answers() {
    uint64_t n = 0;
    for (auto& t : trainers) {
      for (uint32_t i = 1; i < t->items().count(); ++i) n += t->items().record(i)->answers;
    }
    return n;
  }
};

// The record files of the benchmark, removed at exit.
struct Files {
  std::string dir;
  std::vector<std::string> paths;
  ~Files() {
    for (const std::string& p : paths) std::remove(p.c_str());
    if (!dir.empty()) ::rmdir(dir.c_str());
  }
  std::string add(const std::string& name) {
    if (dir.empty()) {
      char d[] = "/tmp/qmr-bench-XXXXXX";
      if (::mkdtemp(d) == nullptr) std::abort();
      dir = d;
    }
    paths.push_back(dir + "/" + name);
    return paths.back();
  }
};
Files g_files;

// Every item of the course introduced, as a game's own file holds it.
const std::string& introductions() {
  static const std::string path = [] {
    std::string p = g_files.add("record0000.txt");
    Course course;
    std::FILE* f = std::fopen(p.c_str(), "w");
    char line[RECORD_LINE_CAPACITY];
    for (auto& t : course.trainers) {
      MaterialProvider& provider = t->provider();
      for (uint32_t i = 0; i < provider.count(); ++i) {
        MaterialEntry* e = provider.entry(i);
        build_record_line(line, START, e->material_id(), e->key(), MODE_INT, true, e->answer(), RESULT_PER);
        std::fprintf(f, "%s\n", line);
      }
    }
    std::fclose(f);
    return p;
  }();
  return path;
}

// A record of n answers, spread over a year of play; written once per size.
const std::string& record_file(int64_t n) {
  static std::vector<std::pair<int64_t, std::string>> made;
  for (const auto& m : made) {
    if (m.first == n) return m.second;
  }
  std::string path = g_files.add("record_all" + std::to_string(n) + ".txt");
  Course course;
  int32_t seed = 4242;
  std::FILE* f = std::fopen(path.c_str(), "w");
  // Shares of the materials, in percent: kanji keywords most, then words.
  const int shares[] = {50, 10, 10, 5, 15, 10};
  char line[RECORD_LINE_CAPACITY];
  for (int64_t i = 0; i < n; ++i) {
    uint32_t pick = random_range(seed, 100);
    size_t k = 0;
    while (pick > static_cast<uint32_t>(shares[k])) pick -= static_cast<uint32_t>(shares[k++]);
    MaterialProvider& p = course.trainers[k]->provider();
    MaterialEntry* e = p.entry(random_range(seed, p.count()) - 1);
    const uint32_t roll = random_range(seed, 100);
    // Most answers right; a wrong one is often another item's answer.
    const int32_t result = roll <= 70 ? RESULT_PER : roll <= 75 ? RESULT_PFR : roll <= 95 ? RESULT_INC : RESULT_UNA;
    const char* typed = result == RESULT_INC ? p.entry(random_range(seed, p.count()) - 1)->answer() : e->answer();
    build_record_line(line, START + static_cast<uint32_t>(i * 30 + 60), e->material_id(), e->key(), MODE_TRN,
                      random_range(seed, 5) != 1, typed, result);
    std::fprintf(f, "%s\n", line);
  }
  std::fclose(f);
  made.emplace_back(n, path);
  return made.back().second;
}

void BM_LoadAndReplayRecord(benchmark::State& state) {
  const std::string& path = record_file(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    g_random_seed = 1;
    auto course = std::make_unique<Course>();
    course->manager.load_record_file(introductions().c_str(), false);
    state.ResumeTiming();
    course->manager.load_record_file(path.c_str(), false);
    benchmark::DoNotOptimize(course->manager.last_load().good_lines);
    state.PauseTiming();
    if (course->answers() != static_cast<uint64_t>(state.range(0))) state.SkipWithError("not every line replayed");
    course.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadAndReplayRecord)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
