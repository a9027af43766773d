// Judging over the game's own dictionary: every entry of every material
// takes its own answer and the forgivable slips of a learner who knows it,
// and refuses what a learner who does not would type.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "learning/material_provider.h"
#include "learning_test_support.h"
#include "platform/kana.h"

namespace {

// Every entry: found under its key (its own key, when keys are unique),
// right with its typed answer, no text for a field to show instead, wrong
// with a text no material has, and an error without a text.
template <typename Provider>
void expect_sound_material(Provider& provider, uint32_t expected_count, bool unique_keys = true) {
  provider.load();
  SCOPED_TRACE(provider.material_id());
  ASSERT_EQ(provider.count(), expected_count);
  EXPECT_EQ(provider.entry(expected_count), nullptr);
  for (uint32_t i = 0; i < provider.count(); ++i) {
    MaterialEntry* e = provider.entry(i);
    ASSERT_NE(e, nullptr);
    const char* key = e->key();
    ASSERT_NE(key, nullptr) << i;
    EXPECT_EQ(std::strchr(key, ' '), nullptr) << key;  // a blank would split a record line
    ASSERT_NE(provider.find(key), nullptr) << key;
    EXPECT_STREQ(provider.find(key)->key(), key);
    if (unique_keys) {
      EXPECT_EQ(provider.find(key), e) << key;
    }
    EXPECT_EQ(e->classify(e->typed_answer()), RESULT_PER) << key;
    EXPECT_EQ(e->canonical_text(e->typed_answer()), nullptr) << key;
    EXPECT_EQ(e->classify("zzqx"), RESULT_INC) << key;
    EXPECT_EQ(e->classify(nullptr), RESULT_ERR) << key;
  }
}

// One letter dropped from the middle, or two neighbours swapped: still right
// for every meaning.
template <typename Provider>
void expect_typos_forgiven(Provider& provider) {
  SCOPED_TRACE(provider.material_id());
  for (uint32_t i = 0; i < provider.count(); ++i) {
    MaterialEntry* e = provider.entry(i);
    const std::string answer = e->typed_answer();
    if (answer.size() < 4) continue;
    std::string dropped = answer;
    dropped.erase(answer.size() / 2, 1);
    std::string swapped = answer;
    std::swap(swapped[1], swapped[2]);
    EXPECT_TRUE(result_is_right(e->classify(dropped.c_str()))) << answer << " / " << dropped;
    EXPECT_TRUE(result_is_right(e->classify(swapped.c_str()))) << answer << " / " << swapped;
  }
}

}  // namespace

TEST(MaterialTables, every_material_judges_its_own_answers) {
  ReadingsProvider readings;
  expect_sound_material(readings, KANJI_COUNT);
  KanjikeyProvider kanjikey;
  expect_sound_material(kanjikey, KANJI_COUNT);
  SpecreadProvider specread;
  expect_sound_material(specread, SPECIAL_WORD_COUNT);
  NhspecrdProvider nhspecrd;
  expect_sound_material(nhspecrd, UNHINTED_SPECIAL_WORD_COUNT);
  CompreadProvider compread;
  expect_sound_material(compread, COMPOUND_WORD_COUNT);
  NhcomprdProvider nhcomprd;
  expect_sound_material(nhcomprd, UNHINTED_COMPOUND_WORD_COUNT);
  SpecmeanProvider specmean;
  expect_sound_material(specmean, SPECIAL_WORD_COUNT);
  CompmeanProvider compmean;
  expect_sound_material(compmean, COMPOUND_WORD_COUNT);
  PurereadProvider pureread;
  expect_sound_material(pureread, PURE_READING_COUNT);
  HirafillProvider hirafill;
  expect_sound_material(hirafill, KANA_WORD_COUNT);
  KatafillProvider katafill;
  expect_sound_material(katafill, LOAN_WORD_COUNT);
  LoanfillProvider loanfill;
  expect_sound_material(loanfill, LOAN_WORD_COUNT);
  SimphiraProvider simphira;
  expect_sound_material(simphira, KANA_WORD_COUNT);
  SimphiraWordProvider simphira_words;
  expect_sound_material(simphira_words, SIMPLE_HIRAGANA_COUNT);
  EasykataProvider easykata;
  expect_sound_material(easykata, EASY_KATAKANA_COUNT);
  GramformProvider gramform;
  expect_sound_material(gramform, GRAMMAR_FORM_COUNT);
  GramprmrProvider gramprmr;
  expect_sound_material(gramprmr, GRAMMAR_PRIMER_COUNT);
  VerbformProvider verbform;
  expect_sound_material(verbform, VERB_FORM_COUNT);
  // Sounds said alike share a key (ye written two ways, the particles read
  // as other kana); their answers all go to the one pronunciation text.
  KanaintrProvider kanaintr;
  expect_sound_material(kanaintr, KANA_SOUND_COUNT, false);
  TextfillProvider textfill;
  expect_sound_material(textfill, PRONUNCIATION_TEXT_COUNT);
  LogihiraProvider logihira;
  expect_sound_material(logihira, KANA_ROMAJI_COUNT);
  HiraromaProvider hiraroma;
  expect_sound_material(hiraroma, BASIC_KANA_COUNT + VOICED_HIRAGANA_COUNT);
  KataromaProvider kataroma;
  expect_sound_material(kataroma, BASIC_KANA_COUNT + VOICED_KATAKANA_COUNT);
  KanatypeProvider kanatype;
  expect_sound_material(kanatype, KANA_KEY_CODE_COUNT);
  WapuroProvider wapuro;
  wapuro.load();
  expect_sound_material(wapuro, wapuro.count());

  expect_typos_forgiven(kanjikey);
  expect_typos_forgiven(specmean);
  expect_typos_forgiven(compmean);
  expect_typos_forgiven(simphira);
  expect_typos_forgiven(simphira_words);
  expect_typos_forgiven(easykata);
}

TEST(MaterialTables, a_kanji_reading_typed_in_romaji_is_an_alternative_keyword) {
  KanjikeyProvider kanjikey;
  kanjikey.load();
  for (uint32_t i = 0; i < kanjikey.count(); ++i) {
    KanjikeyEntry* e = kanjikey.entry(i);
    char romaji[64];
    ASSERT_EQ(kana_to_romaji(e->record()->reading, romaji, sizeof romaji), 1) << e->kanji();
    EXPECT_TRUE(result_is_right(e->classify(romaji))) << e->answer() << " / " << romaji;
  }
}

TEST(MaterialTables, the_kana_take_every_romaji_that_spells_them) {
  HiraromaProvider hiragana;
  hiragana.load();
  KataromaProvider katakana;
  katakana.load();
  for (MaterialProvider* p : {static_cast<MaterialProvider*>(&hiragana), static_cast<MaterialProvider*>(&katakana)}) {
    for (uint32_t i = 0; i < p->count(); ++i) {
      MaterialEntry* e = p->entry(i);
      // The converter's own romaji for the kana is right, whatever the table lists.
      char kana[8];
      std::strncpy(kana, e->key(), sizeof kana - 1);
      kana[sizeof kana - 1] = '\0';
      hiragana_to_katakana(kana);
      char romaji[16];
      if (kana_to_romaji(kana, romaji, sizeof romaji) != 1) continue;
      EXPECT_TRUE(result_is_right(e->classify(romaji))) << e->answer() << " / " << romaji;
    }
  }
}

TEST(MaterialTables, the_quoted_rows_judge_as_a_learner_expects) {
  ReadingsProvider readings;
  readings.load();
  KanjikeyProvider kanjikey;
  kanjikey.load();
  PurereadProvider pureread;
  pureread.load();
  const MaterialEntry* one_reading = readings.find(euc("一"));
  const MaterialEntry* one = kanjikey.find(euc("一"));
  const MaterialEntry* one_thing = pureread.find(euc("一つ=ヒトツ"));
  const MaterialEntry* seven = pureread.find(euc("七=シチ"));
  ASSERT_NE(one_reading, nullptr);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(one_thing, nullptr);
  ASSERT_NE(seven, nullptr);
  struct Case {
    const MaterialEntry* entry;
    const char* typed;
    int32_t code;
  };
  const Case cases[] = {
      {one_reading, "イチ", RESULT_PER}, {one_reading, "イツ", RESULT_INC}, {one_reading, "ヒト", RESULT_INC},
      {one, "one", RESULT_PER},          {one, "oen", RESULT_PFR},          {one, "ichi", RESULT_ALT},
      {one, "hitotsu", RESULT_ALT},      {one, "ichy", RESULT_INC},         {one_thing, "ヒトツ", RESULT_PER},
      {one_thing, "ヒト", RESULT_UNC},   {one_thing, "イチ", RESULT_INC},   {seven, "シチ", RESULT_PER},
      {seven, "ナナ", RESULT_UNC},       {seven, "ハチ", RESULT_INC},
  };
  for (const Case& c : cases) EXPECT_EQ(c.entry->classify(euc(c.typed)), c.code) << c.typed;
}
