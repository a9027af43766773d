/*
 * Runs the material trainers over their real tables and checks their records, filters, random
 * draws and finishing rules. One table of cases holds a factory and the expected figures for each
 * trainer kind, and two of the tests loop over it; the others build the few trainers they need by
 * hand. The trainers share global state, namely the random seed and the settings, so the fixture
 * resets the learning world before each test. Entries count from 0 but their records from 1, a
 * shift that runs through the checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fixture_tables.h"
#include "fixture_trainer.h"
#include "learning/material_trainers.h"
#include "learning/record.h"
#include "learning_test_support.h"

namespace {

constexpr uint32_t NOW = 1000000000u;

// One row per trainer kind. make builds a fresh trainer around the given filter, items is the
// entry count its provider must have, and the two constants are what a presenter from that trainer
// must report.
struct TrainerCase {
  TrainerKind kind;
  std::function<std::unique_ptr<MaterialTrainer>(PartFilter*)> make;
  int32_t items;  // -1: as many as the provider has
  int32_t first_constant, second_constant;
};

template <typename T>
std::function<std::unique_ptr<MaterialTrainer>(PartFilter*)> with_source() {
  return [](PartFilter* source) { return std::make_unique<T>(source); };
}
template <typename T>
std::function<std::unique_ptr<MaterialTrainer>(PartFilter*)> plain() {
  // The filter is dropped here, so trainers built without one fit the same factory type as the
  // word trainers.
  return [](PartFilter*) { return std::make_unique<T>(); };
}

const std::vector<TrainerCase>& trainer_cases() {
  static const std::vector<TrainerCase> cases = {
      {TrainerKind::READINGS, with_source<ReadingsTrainer>(), 1972, 10, 2},
      {TrainerKind::NHSPECRD, with_source<NhspecrdTrainer>(), 1385, 8, 2},
      {TrainerKind::NHCOMPRD, with_source<NhcomprdTrainer>(), 1399, 12, 2},
      {TrainerKind::SPECREAD, with_source<SpecreadTrainer>(), 1414, 8, 2},
      {TrainerKind::COMPREAD, with_source<CompreadTrainer>(), 1401, 12, 2},
      {TrainerKind::SPECMEAN, with_source<SpecmeanTrainer>(), 1414, 8, 2},
      {TrainerKind::COMPMEAN, with_source<CompmeanTrainer>(), 1401, 12, 2},
      {TrainerKind::PUREREAD, plain<PurereadTrainer>(), 6071, 9, 2},
      {TrainerKind::KANJIKEY, plain<KanjikeyTrainer>(), 1972, 4, 2},
      {TrainerKind::HIRAFILL, plain<HirafillTrainer>(), 1065, 3, 5},
      {TrainerKind::KATAFILL, plain<KatafillTrainer>(), 355, 2, 5},
      {TrainerKind::LOANFILL, plain<LoanfillTrainer>(), 355, 2, 2},
      {TrainerKind::KANAINTR, plain<KanaintrTrainer>(), 168, 11, 5},
      {TrainerKind::TEXTFILL, plain<TextfillTrainer>(), 37, 11, 5},
      {TrainerKind::SIMPHIRA, plain<SimphiraTrainer>(), 1065, 8, 2},
      {TrainerKind::SIMPHIRA_WORD, plain<SimphiraWordTrainer>(), 103, 8, 2},
      {TrainerKind::EASYKATA, plain<EasykataTrainer>(), 129, 6, 2},
      {TrainerKind::GRAMFORM, plain<GramformTrainer>(), 455, 5, 2},
      {TrainerKind::VERBFORM, plain<VerbformTrainer>(), 507, 5, 2},
      {TrainerKind::GRAMPRMR, plain<GramprmrTrainer>(), 168, 5, 2},
      {TrainerKind::KATAROMA, plain<KataromaTrainer>(), 74, 2, 2},
      {TrainerKind::HIRAROMA, plain<HiraromaTrainer>(), 73, 3, 2},
      {TrainerKind::WAPURO, plain<WapuroTrainer>(), -1, 2, 5},
      {TrainerKind::KANATYPE, plain<KanatypeTrainer>(), 62, 11, 5},
      {TrainerKind::LOGIHIRA, plain<LogihiraTrainer>(), -1, 4, 2},
  };
  return cases;
}

class Trainers : public ::testing::Test {
 protected:
  void SetUp() override { reset_learning_world(NOW); }
};

}  // namespace

TEST_F(Trainers, every_class_holds_one_record_for_each_entry_of_its_table) {
  // A kind added without a row here fails at once; the loop below would pass over it silently.
  ASSERT_EQ(trainer_cases().size(), static_cast<size_t>(TRAINER_KIND_COUNT));
  for (const TrainerCase& c : trainer_cases()) {
    const TrainerTraits& traits = trainer_traits(c.kind);
    SCOPED_TRACE(traits.class_name);
    std::unique_ptr<MaterialTrainer> t = c.make(nullptr);
    MaterialProvider& provider = t->provider();
    EXPECT_STREQ(provider.material_id(), traits.material_id);
    const int32_t n = static_cast<int32_t>(provider.count());
    EXPECT_GT(n, 0);
    if (c.items >= 0) {
      EXPECT_EQ(n, c.items);
    }
    EXPECT_EQ(t->item_count(), n);
    // Entry i sits at record i + 1, so there is one record more than there are entries: the 62
    // entries of KANATYPE take records 1 to 62 and the count is 63.
    EXPECT_EQ(t->items().count(), static_cast<uint32_t>(n) + 1);
    EXPECT_EQ(t->items().filter_count(), 0u);
    EXPECT_EQ(t->owner, nullptr);
    EXPECT_EQ(t->partner(), nullptr);
    EXPECT_EQ(t->pool_used(), 0);

    // Every item can be written to the record and is found again by its key.
    int32_t unfit = 0, shared = 0;
    for (int32_t i = 0; i < n; ++i) {
      MaterialEntry* e = provider.entry(static_cast<uint32_t>(i));
      ASSERT_EQ(t->items().record(static_cast<uint32_t>(i) + 1)->entry, e);
      if (!record_field_fits(e->key(), RECORD_KEY_LIMIT)) {
        ADD_FAILURE() << "key " << i << " cannot be recorded: \"" << e->key() << "\"";
        if (++unfit > 5) break;
      }
      // A lookup by key gives back one record, so an item whose key leads to some other record
      // shares that key and is counted here.
      if (t->items().find_by_key(e->key()) != t->items().record(static_cast<uint32_t>(i) + 1)) ++shared;
    }
    // A kana sound spelt like an earlier one (the particles, the long vowels)
    // has its key; the sounds' answers are recorded under the pronunciation
    // texts, so the kana sound records themselves never replay a line.
    if (c.kind != TrainerKind::KANAINTR) {
      EXPECT_EQ(shared, 0) << "items whose key an earlier item has";
    }
    EXPECT_TRUE(record_field_fits(provider.material_id(), RECORD_ID_LIMIT));

    QuestionPresenter* p = t->list(0).add(provider.entry(0), PRESENT_NEW);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->first_constant(), c.first_constant);
    EXPECT_EQ(p->second_constant(), c.second_constant);
    QuestionPresenter* q = t->queue_question(provider.entry(0), 0);
    EXPECT_EQ(q->presenter_class(), p->presenter_class());
  }
}

TEST_F(Trainers, word_trainers_take_a_part_source_as_their_filter) {
  // Declared outside the loop because each trainer below gets a bare pointer to this one's filter,
  // so it has to outlive them all.
  KanjikeyTrainer kanji;
  for (const TrainerCase& c : trainer_cases()) {
    SCOPED_TRACE(trainer_traits(c.kind).class_name);
    std::unique_ptr<MaterialTrainer> t = c.make(kanji.part_acceptance());
    const bool takes = trainer_traits(c.kind).part_filters;
    EXPECT_EQ(t->items().filter_count(), takes ? 1u : 0u);
    if (!takes) continue;
    auto* list = static_cast<MaterialProviderList*>(t->items().filter_at(0));
    ASSERT_EQ(list->count(), 1u);
    EXPECT_EQ(list->at(0), kanji.part_acceptance());
    // No word has parts, so every word passes, known kanji or not.
    EXPECT_TRUE(t->items().accepts(1));
    EXPECT_NE(t->first_new_item(), nullptr);
  }
}

TEST_F(Trainers, the_same_seed_gives_the_same_tie_breaks) {
  auto build = [] {
    std::vector<std::unique_ptr<MaterialTrainer>> course;
    course.push_back(std::make_unique<KanjikeyTrainer>());
    course.push_back(std::make_unique<KataromaTrainer>());
    course.push_back(std::make_unique<SpecreadTrainer>());
    return course;
  };
  // Tie breaks are drawn from the global seed while the trainers are being built, so the seed is
  // set right before each build and nothing may draw in between.
  g_random_seed = 99;
  const auto a = build();
  g_random_seed = 99;
  const auto b = build();
  std::set<uint32_t> distinct;
  for (size_t k = 0; k < a.size(); ++k) {
    for (uint32_t i = 0; i < a[k]->items().count(); ++i) {
      ASSERT_EQ(a[k]->items().record(i)->tie_break, b[k]->items().record(i)->tie_break);
      distinct.insert(a[k]->items().record(i)->tie_break);
    }
  }
  // The three trainers hold 1973, 75 and 1415 records, 3463 in all; asking for over 1000 distinct
  // values leaves room for chance repeats but catches a constant draw.
  EXPECT_GT(distinct.size(), 1000u);
  // The build order fixes them: another order gives other draws.
  g_random_seed = 99;
  // Built straight after seeding, this trainer gets the draws that went to the keyword trainer in
  // the first course, where it came second.
  KataromaTrainer first;
  EXPECT_NE(first.items().record(1)->tie_break, a[1]->items().record(1)->tie_break);
}

TEST_F(Trainers, the_input_style_finishes_the_typing_drills) {
  WapuroTrainer wapuro;
  KanatypeTrainer kanatype;
  LogihiraTrainer logihira;
  HirafillTrainer fill;
  SpecmeanTrainer words;
  RuleDouble rule;
  struct Case {
    uint32_t kana_input;
    int32_t dedicated;
    bool owner_finished;
    bool wapuro, kanatype, logihira;
  };
  // With kana input 0 and no dedication the kana typing drill is finished; with input 1 the two
  // romaji drills are. Being dedicated lifts that rule, so rows with dedicated 1 depend on the
  // owner alone. A finished owner also finishes kanatype and logihira but not wapuro: in the row
  // {0, 0, true} wapuro stays open while the other two are done.
  const Case cases[] = {
      {0, 0, false, false, true, false}, {1, 0, false, true, false, true},  {0, 1, false, false, false, false},
      {1, 1, false, false, false, false}, {0, 0, true, false, true, true},   {1, 0, true, true, true, true},
      {0, 1, true, false, true, true},    {1, 1, true, false, true, true},
  };
  for (MaterialTrainer* t : std::initializer_list<MaterialTrainer*>{&wapuro, &kanatype, &logihira, &fill, &words}) {
    t->owner = &rule;
  }
  for (const Case& c : cases) {
    g_settings[SETTING_KANA_INPUT] = c.kana_input;
    wapuro.dedicated = kanatype.dedicated = logihira.dedicated = c.dedicated;
    rule.is_finished = c.owner_finished;
    SCOPED_TRACE(testing::Message() << "input " << c.kana_input << " dedicated " << c.dedicated << " owner "
                                    << c.owner_finished);
    EXPECT_EQ(wapuro.finished(), c.wapuro);
    EXPECT_EQ(kanatype.finished(), c.kanatype);
    EXPECT_EQ(logihira.finished(), c.logihira);
    EXPECT_TRUE(fill.finished());
    EXPECT_EQ(words.finished(), c.owner_finished);
  }
}

TEST_F(Trainers, fill_trainers_draw_any_item_at_random) {
  KatafillTrainer fill;
  std::set<const MaterialEntry*> drawn;
  for (int n = 0; n < 30; ++n) {
    QuestionPresenter* p = fill.choose_next_item();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mode(), PRESENT_OWN);
    drawn.insert(p->entry());
  }
  EXPECT_EQ(drawn.size(), 30u);  // every draw a different free item
  fill.reset_questions();
  // The new items come at random too, not from the first one.
  std::set<const MaterialEntry*> firsts;
  // Each round frees the items again before drawing, so the five draws are independent; a trainer
  // that began at a fixed item would leave a single element in the set.
  for (int n = 0; n < 5; ++n) {
    fill.reset_questions();
    firsts.insert(fill.first_new_item());
  }
  EXPECT_GT(firsts.size(), 1u);
  SpecmeanTrainer plain_words;
  // Successive calls move on through the table, so without a reset three calls give entries 0, 1
  // and 2.
  for (int n = 0; n < 3; ++n) EXPECT_EQ(plain_words.first_new_item(), plain_words.provider().entry(n));
}

TEST_F(Trainers, the_keyword_trainer_cuts_80_stages_of_25_kanji) {
  KanjikeyTrainer kanji;
  struct Case {
    int32_t i, n, boundary;
  };
  // With 80 stages a boundary is 25 * i, so 40 gives 1000 and -1 gives -25, with no lower limit.
  // Stage 79 would reach 1975 and stops at the 1972 kanji there are. Other counts divide the table
  // evenly, 1972 / 40 giving 49, and the last stage, 39 of 40, takes in everything that is left.
  const Case cases[] = {{79, 80, 1972}, {40, 80, 1000}, {-1, 80, -25}, {0, 80, 0},
                        {1, 80, 25},    {1, 40, 49},    {39, 40, 1972}, {100, 80, 1972}};
  for (const Case& c : cases) EXPECT_EQ(kanji.stage_boundary(c.i, c.n), c.boundary) << c.i << "/" << c.n;
}

TEST_F(Trainers, the_keyword_trainer_checks_any_kanji) {
  KanjikeyTrainer kanji;
  const char* one = g_kanji_table.records[0].kanji;
  EXPECT_EQ(kanji.form_position(one), 1);
  EXPECT_EQ(kanji.form_position(g_kanji_table.records[1971].kanji), 1972);
  // A text that is no kanji of the table has position 0 and counts as learned, yet it is neither
  // never missed nor accepted as a part. The cast gives the null the same type as the other
  // elements, which the braced list needs.
  for (const char* stranger : {"", "abc", static_cast<const char*>(nullptr), euc("あ")}) {
    EXPECT_EQ(kanji.form_position(stranger), 0);
    EXPECT_TRUE(kanji.form_learned(stranger));
    EXPECT_TRUE(kanji.kanji_learned(stranger));
    EXPECT_FALSE(kanji.form_never_missed(stranger));
    EXPECT_FALSE(kanji.accepts_part(stranger));
  }
  // Record 1 belongs to the first kanji, and through the reference its changes show up in the
  // trainer's answers below.
  ReviewState& r = *kanji.items().record(1);
  EXPECT_FALSE(kanji.form_learned(one));
  EXPECT_FALSE(kanji.form_never_missed(one));  // never answered
  r.set_introduced(NOW);
  r.record_right(NOW, true);
  EXPECT_TRUE(kanji.form_learned(one));
  EXPECT_TRUE(kanji.accepts_part(one));
  r.record_wrong(NOW + 10, true);
  r.record_right(NOW + 20, true);
  r.record_right(NOW + 30, true);
  EXPECT_FALSE(kanji.form_never_missed(one));  // one miss is for good
  EXPECT_TRUE(kanji.form_learned(one));
}

TEST_F(Trainers, unhinted_special_words_fall_into_sections_by_kanji_index) {
  // One threshold at a time, however far a kanji index jumps.
  std::vector<WordRecord> words;
  for (int32_t index : {0, 5, 50, 120, 130, 600, 601, 2000}) {
    words.push_back(word_record("一つ", "ひと", "ヒト", "ヒトツ", "h", "m", ("w" + std::to_string(index)).c_str(),
                                text_list({}), index));
  }
  NhspecrdTrainer t(nullptr, table_of(words));
  // Index 5 passes threshold 0, so section 0 ends after one word; 120 passes 100 and ends section
  // 1 at 3; 600 passes 250 and ends section 2 at 5. A word closes one section at most, so 601 and
  // 2000 close the next two at 6 and 7, and the remaining sections run to the full 8 words.
  const int32_t expected[] = {1, 3, 5, 6, 7, 8, 8, 8, 8};
  for (int32_t k = 0; k < 9; ++k) EXPECT_EQ(t.section_end(k), expected[k]) << k;
  EXPECT_EQ(t.section_end(-3), 1);
  EXPECT_EQ(t.section_end(9), 8);

  // Section numbers outside 0 to 8 take the nearest end's threshold.
  const int32_t thresholds[][2] = {{-1, 0}, {0, 0}, {1, 100}, {2, 250}, {7, 1000}, {8, 10000}, {20, 10000}};
  for (const auto& th : thresholds) EXPECT_EQ(t.section_threshold(th[0]), th[1]) << th[0];

  NhspecrdTrainer real;
  EXPECT_EQ(real.section_end(8), 1385);
  EXPECT_EQ(real.section_end(9), real.section_end(8));
  EXPECT_EQ(real.section_end(-3), real.section_end(0));
  for (int32_t k = 1; k < 9; ++k) EXPECT_GE(real.section_end(k), real.section_end(k - 1));
  EXPECT_LT(real.section_end(0), real.section_end(7));
}
