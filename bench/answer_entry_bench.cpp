// Keystroke to judgement: the time from the ENTER that submits a typed
// answer to the field's report to its activity, for every material, over
// every entry of the game's own dictionary in turn, with the answer typed
// right and typed wrong. Also the cost of one typed letter, which redraws
// the kana display of the romaji fields. Goal: far below a logic tick
// (8 ms); aim: under 50 microseconds.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "battle/activity.h"
#include "battle/answer_entry.h"
#include "learning/material_provider.h"
#include "platform/kana.h"
#include "platform/settings.h"

namespace {

// An activity that only counts what it is told.
class CountingActivity : public Activity {
 public:
  bool show_details() override { return false; }
  void strike() override { ++strikes; }
  void miss() override { ++misses; }
  int64_t strikes = 0;
  int64_t misses = 0;
};

std::string romaji_of(const MaterialEntry& e) {
  char romaji[256];
  kana_to_romaji(e.answer(), romaji, sizeof romaji);
  return romaji;
}
std::string letters_of(const MaterialEntry& e) { return e.typed_answer(); }

// A wrong answer of the same shape: each vowel moved on by one, so that
// romaji still forms kana and every test of the judge runs to its end.
std::string wrong(std::string typed) {
  const std::string vowels = "aiueo";
  for (char& c : typed) {
    const size_t v = vowels.find(c);
    if (v != std::string::npos) c = vowels[(v + 1) % vowels.size()];
  }
  return typed;
}

template <typename Field, typename Provider>
void submit_all(benchmark::State& state, bool right, std::string (*typed_of)(const MaterialEntry&)) {
  g_settings[SETTING_KANA_INPUT] = 0;
  Provider provider;
  provider.load();
  std::vector<std::string> typed;
  for (uint32_t i = 0; i < provider.count(); ++i) {
    const std::string t = typed_of(*provider.entry(i));
    typed.push_back(right ? t : wrong(t));
  }
  CountingActivity owner;
  Field field(&owner);
  uint32_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    field.reset(nullptr, provider.entry(i));
    for (char c : typed[i]) field.on_key(static_cast<unsigned char>(c));
    state.ResumeTiming();
    field.on_key(KEY_ENTER);
    if (++i == provider.count()) i = 0;
  }
  state.counters["right"] =
      benchmark::Counter(static_cast<double>(owner.strikes) / static_cast<double>(state.iterations()));
}

template <typename Provider>
void romaji_right(benchmark::State& s) {
  submit_all<RomajiAnswerEntryScreen, Provider>(s, true, romaji_of);
}
template <typename Provider>
void romaji_wrong(benchmark::State& s) {
  submit_all<RomajiAnswerEntryScreen, Provider>(s, false, romaji_of);
}
template <typename Provider>
void letters_right(benchmark::State& s) {
  submit_all<LetterAnswerEntryScreen, Provider>(s, true, letters_of);
}
template <typename Provider>
void letters_wrong(benchmark::State& s) {
  submit_all<LetterAnswerEntryScreen, Provider>(s, false, letters_of);
}

#define KANA_MATERIAL(Provider)                                           \
  BENCHMARK_TEMPLATE(romaji_right, Provider)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_TEMPLATE(romaji_wrong, Provider)->Unit(benchmark::kMicrosecond)
#define LETTER_MATERIAL(Provider)                                          \
  BENCHMARK_TEMPLATE(letters_right, Provider)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_TEMPLATE(letters_wrong, Provider)->Unit(benchmark::kMicrosecond)

KANA_MATERIAL(ReadingsProvider);
KANA_MATERIAL(SpecreadProvider);
KANA_MATERIAL(NhspecrdProvider);
KANA_MATERIAL(CompreadProvider);
KANA_MATERIAL(NhcomprdProvider);
KANA_MATERIAL(PurereadProvider);
KANA_MATERIAL(HirafillProvider);
KANA_MATERIAL(KatafillProvider);
KANA_MATERIAL(GramformProvider);
KANA_MATERIAL(GramprmrProvider);
KANA_MATERIAL(VerbformProvider);
LETTER_MATERIAL(KanjikeyProvider);
LETTER_MATERIAL(SpecmeanProvider);
LETTER_MATERIAL(CompmeanProvider);
LETTER_MATERIAL(KataromaProvider);
LETTER_MATERIAL(HiraromaProvider);
LETTER_MATERIAL(WapuroProvider);
LETTER_MATERIAL(TextfillProvider);
LETTER_MATERIAL(LoanfillProvider);
LETTER_MATERIAL(KanaintrProvider);
LETTER_MATERIAL(SimphiraProvider);
LETTER_MATERIAL(SimphiraWordProvider);
LETTER_MATERIAL(EasykataProvider);

// One typed letter of the longest kana answer's romaji, at its end: the
// display is composed again from the whole text.
void BM_TypeLetterOfLongestReading(benchmark::State& state) {
  g_settings[SETTING_KANA_INPUT] = 0;
  SpecreadProvider provider;
  provider.load();
  MaterialEntry* longest = provider.entry(0);
  for (uint32_t i = 0; i < provider.count(); ++i) {
    if (romaji_of(*provider.entry(i)).size() > romaji_of(*longest).size()) longest = provider.entry(i);
  }
  const std::string typed = romaji_of(*longest);
  CountingActivity owner;
  RomajiAnswerEntryScreen field(&owner);
  for (auto _ : state) {
    state.PauseTiming();
    field.reset(nullptr, longest);
    for (size_t k = 0; k + 1 < typed.size(); ++k) field.on_key(static_cast<unsigned char>(typed[k]));
    state.ResumeTiming();
    field.on_key(static_cast<unsigned char>(typed.back()));
  }
  state.SetLabel(typed);
}
BENCHMARK(BM_TypeLetterOfLongestReading)->Unit(benchmark::kMicrosecond);

}  // namespace
