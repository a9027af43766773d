/*
 * Builds one constant set of small tables and hands it out by reference, with helpers that fill in
 * long records and wrap a vector as a table. Some records point into other vectors of the same
 * set: starter words into the topics, lessons into the list of pointers, and those pointers into
 * the basic hiragana. The build order therefore matters, and a vector must not grow once an
 * address in it has been taken.
 */
#pragma once
// Small tables of the dictionary's record types, for the cases the real
// tables do not show (or before they exist). Built once, on first use.

#include <vector>

#include "learning/dictionary.h"
#include "learning_test_support.h"

// Don't copy this struct: the copied starter words and lessons would still point into the vectors
// of the source. Moving it is fine, since a moved vector keeps its storage and the addresses stay
// valid.
struct FixtureTables {
  std::vector<KanjiRecord> kanji;
  std::vector<WordRecord> special_words;
  std::vector<PureReadingRecord> pure_readings;
  std::vector<KanaWordRecord> kana_words;
  std::vector<StarterTopic> topics;
  std::vector<StarterWordRecord> starter_words;
  std::vector<LoanWordRecord> loan_words;
  std::vector<KanaMeaningRecord> kana_meanings;
  std::vector<GrammarRecord> grammar;
  std::vector<VerbFormRecord> verb_forms;
  std::vector<KanaSoundRecord> sounds;
  std::vector<PronunciationTextRecord> texts;
  std::vector<KanaRomajiRecord> kana_romaji;
  std::vector<KanaRecord> basic_hiragana;
  std::vector<KanaRecord> voiced_hiragana;
  std::vector<KanaRecord> basic_katakana;
  std::vector<KanaRecord> voiced_katakana;
  std::vector<const KanaRecord*> hiragana_pointers;
  std::vector<KanaLesson> hiragana_lessons;
};

// Passes on the address of the vector's own elements. Give it a vector that outlives the table and
// no longer changes, not a temporary.
template <typename Record>
Table<Record> table_of(const std::vector<Record>& records) {
  return Table<Record>{records.data(), static_cast<uint32_t>(records.size())};
}

// Converts only the kanji and its main reading with euc(). The texts inside the lists are passed
// through as they are, so the caller must convert Japanese ones first.
inline KanjiRecord kanji_record(const char* kanji, const char* reading, TextList readings, const char* keyword,
                                TextList accepted, TextList further) {
  return KanjiRecord{euc(kanji),           euc(reading),
                     readings,             keyword,
                     accepted,             further,
                     text_list({}),        text_list({"A story of the kanji."}),
                     text_list({}),        text_list({})};
}

// The arguments are mostly plain char pointers, so swapping two of them, such as hint and meaning,
// still compiles. The four Japanese forms are converted here, the English texts are not.
inline WordRecord word_record(const char* written, const char* hira, const char* kata, const char* reading,
                              const char* hint, const char* meaning, const char* keyword, TextList accepted,
                              int32_t kanji_index) {
  return WordRecord{euc(written), euc(hira), euc(kata),     euc(reading), hint,    "",         meaning,
                    "",           text_list({}), keyword,  accepted,     kanji_index};
}

inline const FixtureTables& fixture_tables() {
  // The lambda allows the set to be filled in several steps and still be const. As a static it
  // lives until the program ends, so references and pointers into it can be kept.
  static const FixtureTables tables = [] {
    FixtureTables t;
    // The order counts, because the special words name their kanji by position here. The first
    // record lists one reading, ヒト, twice.
    t.kanji = {
        kanji_record("一", "イチ", text_list({euc("イツ"), euc("ヒト"), euc("ヒトツ"), euc("ヒト")}), "one",
                     text_list({"1"}), text_list({})),
        kanji_record("二", "ニ", text_list({euc("フタ"), euc("フタツ")}), "two", text_list({"2"}), text_list({})),
        kanji_record("坂", "ハン", text_list({euc("サカ")}), "slope", text_list({}), text_list({"hill"})),
        kanji_record("穴", "ケツ", text_list({euc("アナ")}), "hole", text_list({"pit", "cave", "cavern"}),
                     text_list({})),
        kanji_record("耗", "モウ", text_list({euc("コウ")}), "decrease", text_list({}),
                     text_list({"dwindle", "decreased"})),
    };
    // The last number is the position in the kanji table above: 坂道 has 2, which is 坂. Inserting a
    // kanji before it means changing these numbers.
    t.special_words = {
        word_record("一つ", "ひと", "ヒト", "ヒトツ", "one thing", "one thing", "one-thing",
                    text_list({"single-thing"}), 0),
        word_record("二つ", "ふた", "フタ", "フタツ", "two things", "two things", "two-things", text_list({}), 1),
        word_record("坂道", "さかみち", "サカミチ", "サカミチ", "slope road", "hill road", "hill-road",
                    text_list({"slope"}), 2),
    };
    t.pure_readings = {
        {euc("一つ"), euc("ヒト"), euc("ヒトツ"), text_list({}), 0},
        {euc("七"), euc("シチ"), euc("シチ"), text_list({euc("ナナ")}), 0},
    };
    t.kana_words = {{euc("おう"), euc("オウ"), "king"}, {euc("しろ"), euc("シロ"), "castle"}};
    // The topics must be complete before the starter words, which store their addresses.
    t.topics = {{"Simple Things", "fairy tale"}, {"Simple Command", "fight"}};
    // しろ appears under both topics with different answers, "castle" and "do", so its text alone
    // does not identify a record.
    t.starter_words = {
        {&t.topics[0], euc("おう"), "king", text_list({"ruler"}), text_list({"monarch"}), text_list({}), 0},
        {&t.topics[0], euc("しろ"), "castle", text_list({}), text_list({}), text_list({"white"}), 0},
        {&t.topics[1], euc("しろ"), "do", text_list({}), text_list({}), text_list({"castle"}), 1},
    };
    t.loan_words = {{euc("アーケード"), euc("アーケード"), "arcade"}, {euc("バス"), euc("バス"), "bus"}};
    t.kana_meanings = {
        {euc("アイスクリーム"), "ice-cream", text_list({}), text_list({})},
        {euc("のろい"), "curse", text_list({"spell"}), text_list({"slow"})},
    };
    // The second field may be null, as in the first record.
    t.grammar = {
        {"this thing [by me]", nullptr, euc("コレ"), text_list({euc("コイツ")}), 0},
        {"X goes", "(plain style)", euc("イク"), text_list({euc("ユク"), euc("イキマス")}), 1},
    };
    // Both records begin with せよ and differ in the second field, so a lookup needs both.
    t.verb_forms = {
        {euc("せよ"), euc("し"), euc("ナゲロ"), euc("ナゲ"), text_list({})},
        {euc("せよ"), euc("して"), euc("ツガナクテ"), euc("ツガナクテ"), text_list({})},
    };
    t.sounds = {
        KanaSoundRecord{euc("ａ"), "a", euc("あ"), euc("ア"), nullptr, nullptr, "a", nullptr},
        KanaSoundRecord{euc("ｋａ"), "ka", euc("か"), euc("カ"), nullptr, nullptr, "ka", nullptr},
    };
    t.texts = {{euc("ａ"), "a", "This vowel is pronounced like ah."}, {euc("ｋ"), "k", "As in English."}};
    t.kana_romaji = {{euc("あ"), "a"}, {euc("ぴょ"), "pyo"}};
    t.basic_hiragana = {
        {euc("し"), "shi", {}}, {euc("つ"), "tsu", {}}, {euc("の"), "no", {}}, {euc("あ"), "a", {}}};
    t.voiced_hiragana = {{euc("が"), "ga", {}}, {euc("じ"), "ji", {}}};
    t.basic_katakana = {{euc("ツ"), "tsu", {}}, {euc("シ"), "shi", {}}, {euc("ン"), "n", {}}};
    t.voiced_katakana = {{euc("ヴ"), "vu", {}}};
    for (const KanaRecord& r : t.basic_hiragana) t.hiragana_pointers.push_back(&r);
    // Taken only after the loop, since push_back may move the pointers while the list grows. The
    // four are split two and two: し and つ, then の and あ.
    t.hiragana_lessons = {{2, &t.hiragana_pointers[0]}, {2, &t.hiragana_pointers[2]}};
    return t;
  }();
  return tables;
}
