// Cost of judging one submitted answer, over the game's own dictionary:
// every entry of a material in turn, with answers as a player types them.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "learning/material_provider.h"
#include "platform/kana.h"

namespace {

// Runs classify over every entry of the provider with the typed text that
// make_typed gives for it.
template <typename Provider, typename MakeTyped>
void judge_all(benchmark::State& state, Provider& provider, MakeTyped make_typed) {
  provider.load();
  std::vector<std::string> typed;
  for (uint32_t i = 0; i < provider.count(); ++i) typed.push_back(make_typed(*provider.entry(i)));
  uint32_t i = 0;
  int64_t right = 0;
  for (auto _ : state) {
    const int32_t code = provider.entry(i)->classify(typed[i].c_str());
    right += code >= 1 && code <= 6;
    benchmark::DoNotOptimize(code);
    if (++i == provider.count()) i = 0;
  }
  state.counters["right"] = benchmark::Counter(static_cast<double>(right) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations());
}

std::string exact(const MaterialEntry& e) { return e.typed_answer(); }
// One letter dropped from the middle: a typing error.
std::string typo(const MaterialEntry& e) {
  std::string s = e.typed_answer();
  if (s.size() > 2) s.erase(s.size() / 2, 1);
  return s;
}
std::string wrong(const MaterialEntry&) { return "zzqx"; }
// The kanji's main reading typed in romaji in place of its keyword.
std::string reading_in_romaji(const KanjikeyEntry& e) {
  char romaji[256];
  kana_to_romaji(e.record()->reading, romaji, sizeof romaji);
  return romaji;
}

void BM_JudgeKanjiKeywordExact(benchmark::State& state) {
  KanjikeyProvider p;
  judge_all(state, p, exact);
}
void BM_JudgeKanjiKeywordTypo(benchmark::State& state) {
  KanjikeyProvider p;
  judge_all(state, p, typo);
}
void BM_JudgeKanjiKeywordReading(benchmark::State& state) {
  KanjikeyProvider p;
  judge_all(state, p, reading_in_romaji);
}
void BM_JudgeKanjiKeywordWrong(benchmark::State& state) {
  KanjikeyProvider p;
  judge_all(state, p, wrong);
}
void BM_JudgeWordMeaningTypo(benchmark::State& state) {
  SpecmeanProvider p;
  judge_all(state, p, typo);
}
void BM_JudgeWordMeaningWrong(benchmark::State& state) {
  SpecmeanProvider p;
  judge_all(state, p, wrong);
}
void BM_JudgePureReadingExact(benchmark::State& state) {
  PurereadProvider p;
  judge_all(state, p, exact);
}
void BM_JudgePureReadingWrong(benchmark::State& state) {
  PurereadProvider p;
  judge_all(state, p, wrong);
}
// "shi" typed "si", "tsu" typed "tu": romaji that spells the same kana.
void BM_JudgeHiraganaShortRomaji(benchmark::State& state) {
  HiraromaProvider p;
  judge_all(state, p, typo);
}
void BM_JudgeStarterWordTypo(benchmark::State& state) {
  SimphiraProvider p;
  judge_all(state, p, typo);
}

}  // namespace

BENCHMARK(BM_JudgeKanjiKeywordExact);
BENCHMARK(BM_JudgeKanjiKeywordTypo);
BENCHMARK(BM_JudgeKanjiKeywordReading);
BENCHMARK(BM_JudgeKanjiKeywordWrong);
BENCHMARK(BM_JudgeWordMeaningTypo);
BENCHMARK(BM_JudgeWordMeaningWrong);
BENCHMARK(BM_JudgePureReadingExact);
BENCHMARK(BM_JudgePureReadingWrong);
BENCHMARK(BM_JudgeHiraganaShortRomaji);
BENCHMARK(BM_JudgeStarterWordTypo);
