// Rows that other code and the record files rely on, and the hints of the
// kana sounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dictionary_check.h"
#include "learning/dictionary.h"

namespace {

using dictionary_check::to_utf8;

// The tables hold EUC-JP and the expected values are UTF-8. Null becomes "(null)", which keeps a
// missing text distinct from one that decodes to an empty string.
std::string u8(const char* euc) { return euc ? to_utf8(euc) : std::string("(null)"); }

std::vector<std::string> items(const TextList& list) {
  std::vector<std::string> out;
  for (uint32_t i = 0; i < list.count; ++i) out.push_back(u8(list.items[i]));
  return out;
}

// The text is given in UTF-8 and compared with the decoded items; plain ASCII such as "1" is the
// same in both encodings.
bool holds(const TextList& list, const std::string& text) {
  for (const std::string& s : items(list))
    if (s == text) return true;
  return false;
}

// Returns the first matching row as a pointer into the table, or null. Later rows that match too
// are never looked at, so a predicate must be narrow enough to name the wanted row.
template <typename Record, typename Match>
const Record* find(const Table<Record>& table, Match match) {
  for (uint32_t i = 0; i < table.count; ++i)
    if (match(table.records[i])) return &table.records[i];
  return nullptr;
}

TEST(DictionaryRows, kanji_one_reads_ichi_with_its_further_readings) {
  // Taken by position, not searched for: the row itself is part of what is checked.
  const KanjiRecord& one = g_kanji_table.records[0];
  EXPECT_EQ(u8(one.kanji), "一");
  EXPECT_EQ(u8(one.reading), "イチ");
  // The vectors are compared whole, so order and repeats count; ヒト stands in the list twice.
  EXPECT_EQ(items(one.readings), (std::vector<std::string>{"イツ", "ヒト", "ヒトツ", "ヒト"}));
  EXPECT_STREQ(one.keyword, "one");
  EXPECT_TRUE(holds(one.accepted, "1"));
}

TEST(DictionaryRows, example_words_stand_in_their_tables) {
  const WordRecord* hitotsu = find(g_special_word_table, [](const WordRecord& w) { return u8(w.written) == "一つ"; });
  // ASSERT leaves the test here, where EXPECT would go on and dereference null.
  ASSERT_NE(hitotsu, nullptr);
  EXPECT_EQ(u8(hitotsu->kanji_hiragana), "ひと");
  EXPECT_EQ(u8(hitotsu->kanji_katakana), "ヒト");
  EXPECT_EQ(u8(hitotsu->reading), "ヒトツ");
  EXPECT_STREQ(hitotsu->hint, "one thing");
  EXPECT_STREQ(hitotsu->keyword, "one-thing");
  // Row 0 of the kanji table is 一, as the test above checks, and that is the kanji 一つ is written
  // with.
  EXPECT_EQ(hitotsu->kanji_index, 0);

  const WordRecord* manichi = find(g_compound_word_table, [](const WordRecord& w) { return u8(w.written) == "万一"; });
  ASSERT_NE(manichi, nullptr);
  EXPECT_STREQ(manichi->keyword, "just-in-case");

  const PureReadingRecord* seven =
      find(g_pure_reading_table, [](const PureReadingRecord& r) { return u8(r.written) == "七"; });
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(u8(seven->partial_reading), "シチ");
  EXPECT_EQ(u8(seven->reading), "シチ");
  // The row's own reading is シチ; ナナ is held only as an accepted alternative.
  EXPECT_TRUE(holds(seven->accepted, "ナナ"));
}

TEST(DictionaryRows, kana_word_lists_open_and_hold_their_examples) {
  EXPECT_EQ(u8(g_kana_word_table.records[0].hiragana), "おう");
  EXPECT_EQ(u8(g_kana_word_table.records[0].katakana), "オウ");
  EXPECT_STREQ(g_kana_word_table.records[0].meaning, "king");
  const StarterTopic* topic = g_starter_vocabulary_table.records[0].topic;
  EXPECT_STREQ(topic->part_of_speech, "Simple Things");
  EXPECT_STREQ(topic->topic, "fairy tale");
  EXPECT_EQ(u8(g_loan_word_table.records[0].katakana), "アーケード");
  EXPECT_STREQ(g_loan_word_table.records[0].meaning, "arcade");
  // Kana and meaning must match in the same row, but the row may stand anywhere in the table,
  // unlike the opening rows checked above.
  EXPECT_NE(find(g_easy_katakana_table,
                 [](const KanaMeaningRecord& r) {
                   return u8(r.kana) == "アイスクリーム" && std::strcmp(r.meaning, "ice-cream") == 0;
                 }),
            nullptr);
  const KanaMeaningRecord* curse = find(g_simple_hiragana_table, [](const KanaMeaningRecord& r) {
    return u8(r.kana) == "のろい" && std::strcmp(r.meaning, "curse") == 0;
  });
  ASSERT_NE(curse, nullptr);
  EXPECT_TRUE(holds(curse->accepted, "spell"));
}

TEST(DictionaryRows, grammar_and_verb_examples_have_their_forms) {
  struct Case {
    const char* description;
    const char* form;
    int32_t placement;
  };
  // The two rows described with an X have placement 1, the others 0.
  const Case cases[] = {
      {"this thing [by me]", "コレ", 0},
      {"X doing the action", "ガ", 1},
      {"throw it at X!", "ニナゲロ", 1},
      {"goes", "イク", 0},
  };
  for (const Case& c : cases) {
    // Rows are looked up by their English description, and the first row with that text must carry
    // the expected form and placement.
    const GrammarRecord* r =
        find(g_grammar_form_table, [&](const GrammarRecord& g) { return std::strcmp(g.description, c.description) == 0; });
    ASSERT_NE(r, nullptr) << c.description;
    EXPECT_EQ(u8(r->form), c.form) << c.description;
    EXPECT_EQ(r->placement, c.placement) << c.description;
  }
  const GrammarRecord* goes =
      find(g_grammar_form_table, [](const GrammarRecord& g) { return std::strcmp(g.description, "goes") == 0; });
  ASSERT_NE(goes, nullptr);
  EXPECT_TRUE(holds(goes->accepted, "ユク"));
  EXPECT_TRUE(holds(goes->accepted, "イキマス"));

  struct Verb {
    const char* model_form;
    const char* command;
    const char* answer;
  };
  // Each line is an analogy: as the model せよ becomes し, the command ナゲロ becomes ナゲ.
  const Verb verbs[] = {
      {"し", "ナゲロ", "ナゲ"},       {"しなくて", "ツゲ", "ツガナクテ"}, {"して", "イケ", "イッテ"},
      {"した", "コイ", "キタ"},       {"しない", "コイ", "コナイ"},       {"させる", "シロ", "サセル"},
      {"しました", "ヨメ", "ヨミマシタ"}, {"すれば", "タベロ", "タベレバ"},   {"して", "シネ", "シンデ"},
      {"される", "カエ", "カワレル"},   {"しよう", "マテ", "マトウ"},       {"した", "オヨゲ", "オヨイダ"},
  };
  for (const Verb& v : verbs) {
    // The form and the command are needed together. して occurs with both イケ and シネ, and コイ with
    // both した and しない, so either one alone could find the wrong verb.
    const VerbFormRecord* r = find(g_verb_form_table, [&](const VerbFormRecord& f) {
      return u8(f.model_form) == v.model_form && u8(f.command_form) == v.command;
    });
    ASSERT_NE(r, nullptr) << v.model_form << " " << v.command;
    EXPECT_EQ(u8(r->model), "せよ");
    EXPECT_EQ(u8(r->answer), v.answer) << v.model_form << " " << v.command;
  }
}

TEST(DictionaryRows, kana_sound_rows_keep_their_places) {
  struct Case {
    uint32_t row;
    const char* wide;
    const char* romaji;
    const char* hiragana;
    const char* typing;  // "" for none
  };
  // Romaji follows the sound and typing follows the kana: は is "ha" in row 25 and "wa" in row 53,
  // yet typed "ha" in both. Rows 38 and 39 share the romaji "ye" and differ only in kana and
  // typing.
  const Case cases[] = {
      {0, "ａ", "a", "あ", "a"},           {5, "ｋａ", "ka", "か", "ka"},          {11, "ｓｈｉ", "shi", "し", "si"},
      {17, "ｔｓｕ", "tsu", "つ", "tu"},    {25, "ｈａ", "ha", "は", "ha"},         {38, "ｙｅ", "ye", "ゑ", "wye"},
      {39, "ｙｅ", "ye", "え", "ye"},       {47, "ｗｉ", "wi", "ゐ", "wyi"},        {53, "ｗａ", "wa", "は", "ha"},
      {55, "ｎ′ｊｉ", "n'ji", "んじ", "nnji"}, {68, "ａａ", "aa", "ああ", ""},         {167, "ｉｃｈ′", "ich'", "いち", "iti"},
  };
  for (const Case& c : cases) {
    const KanaSoundRecord& r = g_kana_sound_table.records[c.row];
    EXPECT_EQ(u8(r.wide), c.wide) << c.row;
    EXPECT_STREQ(r.romaji, c.romaji) << c.row;
    EXPECT_EQ(u8(r.hiragana), c.hiragana) << c.row;
    // An empty string in the case stands for a null column in the table, which EXPECT_STREQ would
    // not treat as equal.
    if (*c.typing) {
      EXPECT_STREQ(r.typing, c.typing) << c.row;
    } else {
      EXPECT_EQ(r.typing, nullptr) << c.row;
    }
  }
  // These rows have no katakana at all; row 53, the は read "wa", is one of them.
  for (uint32_t row = 52; row <= 54; ++row) EXPECT_EQ(g_kana_sound_table.records[row].katakana, nullptr) << row;
  for (uint32_t row = 68; row <= 74; ++row) EXPECT_EQ(g_kana_sound_table.records[row].typing, nullptr) << row;
}

// The letters before the colon of a hint, or "" for none.
std::string letters(const char* hint) {
  // A hint that isn't null must contain a colon, because its position gives the length: "ts: ..."
  // has it at index 2 and yields "ts".
  if (!hint) return "";
  return std::string(hint, std::strchr(hint, ':') - hint);
}

TEST(DictionaryHints, sound_rows_get_their_consonant_and_vowel_hints) {
  struct Case {
    uint32_t row;
    const char* consonant;
    const char* vowel;
  };
  // Row 11, "shi", splits into "sh" and "i". In a row of two vowels the first takes the consonant
  // place, so row 75 has "a" and "i", while the doubled "aa" of row 68 has only the first. Row 55,
  // "n'ji", gets no hint.
  const Case cases[] = {
      {0, "", "a"},     {4, "", "o"},      {5, "k", "a"},    {11, "sh", "i"},  {16, "ch", "i"},  {17, "ts", "u"},
      {25, "h", "a"},   {27, "f", "u"},    {36, "y", "i"},   {38, "y", "e"},   {39, "y", "e"},   {48, "w", "u"},
      {50, "", "o"},    {51, "", ""},      {52, "", "o"},    {53, "w", "a"},   {54, "", "e"},    {55, "", ""},
      {67, "", ""},     {68, "a", ""},     {72, "e", ""},    {74, "o", ""},    {75, "a", "i"},   {94, "o", "e"},
      {95, "", ""},     {138, "", ""},     {139, "g", "a"},  {145, "j", "i"},  {150, "dj", "i"}, {151, "dz", "u"},
      {163, "p", "o"},  {164, "", ""},     {167, "", ""},
  };
  for (const Case& c : cases) {
    const KanaSoundRecord& r = g_kana_sound_table.records[c.row];
    EXPECT_EQ(letters(r.consonant_hint), c.consonant) << "row " << c.row;
    EXPECT_EQ(letters(r.vowel_hint), c.vowel) << "row " << c.row;
  }
  // letters() turns null into "", so the table above can't show that a hint is really absent;
  // these rows are checked for null itself.
  for (uint32_t row : {51u, 55u, 60u, 67u, 95u, 114u, 115u, 138u, 164u, 167u}) {
    EXPECT_EQ(g_kana_sound_table.records[row].consonant_hint, nullptr) << row;
    EXPECT_EQ(g_kana_sound_table.records[row].vowel_hint, nullptr) << row;
  }
}

TEST(DictionaryHints, hints_point_into_the_hint_list_and_filling_twice_changes_nothing) {
  // Works on a copy, so the shared table stays as it was for other tests. The hints are cleared
  // first, so what is compared below can only come from the filling.
  std::vector<KanaSoundRecord> copy(g_kana_sound_records, g_kana_sound_records + KANA_SOUND_COUNT);
  for (KanaSoundRecord& r : copy) r.consonant_hint = r.vowel_hint = nullptr;
  fill_kana_sound_hints(copy.data(), static_cast<uint32_t>(copy.size()));
  // The second run meets rows that already have hints and must leave the same result.
  fill_kana_sound_hints(copy.data(), static_cast<uint32_t>(copy.size()));
  const char* const* first = g_pronunciation_hint_list;
  const char* const* last = g_pronunciation_hint_list + PRONUNCIATION_HINT_COUNT;
  for (uint32_t row = 0; row < KANA_SOUND_COUNT; ++row) {
    // On const char* EXPECT_EQ compares addresses, so the copy must point to the same list entry,
    // not just to equal text.
    EXPECT_EQ(copy[row].consonant_hint, g_kana_sound_records[row].consonant_hint) << row;
    EXPECT_EQ(copy[row].vowel_hint, g_kana_sound_records[row].vowel_hint) << row;
    for (const char* h : {copy[row].consonant_hint, copy[row].vowel_hint})
      if (h) {
        // std::find compares addresses as well; a hint from outside the list fails even if its
        // wording matches.
        EXPECT_NE(std::find(first, last, h), last) << row;
      }
  }
  // Three fixed positions pin the order of the list, so inserting or moving a hint before them
  // shows up here.
  EXPECT_STREQ(g_pronunciation_hint_list[0], "a: ah as in \"fAther\"");
  EXPECT_STREQ(g_pronunciation_hint_list[10], "ts: \"hot soup\" hoTSoup");
  EXPECT_STREQ(g_pronunciation_hint_list[25], "p: as in English");
}

TEST(DictionaryRows, pronunciation_and_kana_romaji_examples) {
  EXPECT_EQ(u8(g_pronunciation_text_table.records[0].full_width), "ａ");
  EXPECT_STREQ(g_pronunciation_text_table.records[0].text, "This vowel is pronounced like ah as in \"all\".");
  // Both columns must match in one row; the position in the table is left open, here and in the
  // two searches below.
  EXPECT_NE(find(g_pronunciation_text_table, [](const PronunciationTextRecord& r) {
              return u8(r.full_width) == "ｎｎ" && std::strcmp(r.romaji, "nn") == 0;
            }),
            nullptr);
  EXPECT_NE(find(g_kana_romaji_table,
                 [](const KanaRomajiRecord& r) { return u8(r.hiragana) == "ぴょ" && std::strcmp(r.romaji, "pyo") == 0; }),
            nullptr);
  EXPECT_NE(find(g_voiced_katakana_table,
                 [](const KanaRecord& r) { return u8(r.kana) == "ヴ" && std::strcmp(r.romaji, "vu") == 0; }),
            nullptr);
}

}  // namespace
