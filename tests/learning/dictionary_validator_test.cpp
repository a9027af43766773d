// The validator of the built-in dictionary: orders, keys, keywords, glyphs
// and the rows other code relies on.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary_check.h"
#include "learning/dictionary.h"

namespace {

using namespace dictionary_check;

std::string u8(const char* euc) { return euc ? to_utf8(euc) : std::string("(null)"); }

std::map<std::string, int32_t> kanji_index() {
  std::map<std::string, int32_t> index;
  for (uint32_t i = 0; i < g_kanji_table.count; ++i) index[g_kanji_table.records[i].kanji] = static_cast<int32_t>(i);
  return index;
}

// The two-byte characters of an EUC-JP text that are neither kana nor
// punctuation: the kanji.
std::vector<std::string> kanji_of(const char* text) {
  std::vector<std::string> out;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p;) {
    if (*p >= 0xB0 && p[1]) {
      out.push_back(std::string(reinterpret_cast<const char*>(p), 2));
      p += 2;
    } else {
      p += *p >= 0x80 && p[1] ? 2 : 1;
    }
  }
  return out;
}

bool is_katakana_text(const char* text) {
  if (!text || !*text) return false;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p += 2) {
    if (!p[1]) return false;
    bool kata = p[0] == 0xA5 && p[1] >= 0xA1 && p[1] <= 0xF6;
    bool long_mark = p[0] == 0xA1 && p[1] == 0xBC;
    if (!kata && !long_mark) return false;
  }
  return true;
}

bool is_hiragana_text(const char* text) {
  if (!text || !*text) return false;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p += 2) {
    if (!p[1]) return false;
    bool hira = p[0] == 0xA4 && p[1] >= 0xA1 && p[1] <= 0xF3;
    bool long_mark = p[0] == 0xA1 && p[1] == 0xBC;
    if (!hira && !long_mark) return false;
  }
  return true;
}

TEST(DictionaryOrder, kanji_lessons_are_consecutive_slices_of_three_to_nine) {
  ASSERT_EQ(g_kanji_lesson_list.count, KANJI_LESSON_COUNT);
  const KanjiRecord* const* next = g_kanji_pointers;
  for (uint32_t g = 0; g < g_kanji_lesson_list.count; ++g) {
    const KanjiLesson& lesson = g_kanji_lesson_list.records[g];
    EXPECT_EQ(lesson.first, next) << "lesson " << g;
    EXPECT_GE(lesson.count, 3u) << "lesson " << g;
    EXPECT_LE(lesson.count, 9u) << "lesson " << g;
    next = lesson.first + lesson.count;
  }
  EXPECT_EQ(next, g_kanji_pointers + KANJI_COUNT);
  for (uint32_t i = 0; i < KANJI_COUNT; ++i) EXPECT_EQ(g_kanji_pointers[i], &g_kanji_table.records[i]);
}

TEST(DictionaryOrder, first_and_last_kanji_lessons_stand_as_fixed) {
  const char* const first[] = {"一二三五七八", "四西匹六穴", "九丸力万方刀刃", "十千土士干工上下",
                               "人入火小大丈", "木本末未天夭夫"};
  auto lesson_text = [](uint32_t g) {
    std::string s;
    const KanjiLesson& l = g_kanji_lesson_list.records[g];
    for (uint32_t i = 0; i < l.count; ++i) s += u8(l.first[i]->kanji);
    return s;
  };
  for (uint32_t g = 0; g < 6; ++g) EXPECT_EQ(lesson_text(g), first[g]);
  EXPECT_EQ(lesson_text(KANJI_LESSON_COUNT - 1), "染軌絞較校棟欄柱耗");
}

TEST(DictionaryOrder, every_kanji_appears_once) {
  std::set<std::string> seen;
  for (uint32_t i = 0; i < g_kanji_table.count; ++i) {
    const char* k = g_kanji_table.records[i].kanji;
    EXPECT_EQ(std::strlen(k), 2u) << i;
    EXPECT_TRUE(seen.insert(k).second) << "twice: " << u8(k);
  }
}

void expect_kanji_order(const char* name, const char* written, int32_t kidx, int32_t& last,
                        const std::map<std::string, int32_t>& index, uint32_t row) {
  EXPECT_GE(kidx, last) << name << " " << row << " " << u8(written) << ": kanji index goes back";
  EXPECT_GE(kidx, 0);
  EXPECT_LT(kidx, static_cast<int32_t>(KANJI_COUNT));
  last = kidx;
  int32_t highest = -1;
  for (const std::string& k : kanji_of(written)) {
    auto it = index.find(k);
    ASSERT_NE(it, index.end()) << name << " " << row << " " << u8(written) << ": " << u8(k.c_str())
                               << " is not taught";
    EXPECT_LE(it->second, kidx) << name << " " << row << " " << u8(written) << " uses a kanji taught later";
    highest = std::max(highest, it->second);
  }
  EXPECT_EQ(highest, kidx) << name << " " << row << " " << u8(written) << " belongs to its last-taught kanji";
}

TEST(DictionaryOrder, words_follow_the_kanji_order_and_use_only_kanji_taught_by_then) {
  auto index = kanji_index();
  const std::pair<const char*, const Table<WordRecord>*> tables[] = {
      {"special", &g_special_word_table},
      {"compound", &g_compound_word_table},
      {"unhinted special", &g_unhinted_special_word_table},
      {"unhinted compound", &g_unhinted_compound_word_table}};
  for (const auto& [name, table] : tables) {
    int32_t last = 0;
    for (uint32_t i = 0; i < table->count; ++i)
      expect_kanji_order(name, table->records[i].written, table->records[i].kanji_index, last, index, i);
  }
  int32_t last = 0;
  for (uint32_t i = 0; i < g_pure_reading_table.count; ++i)
    expect_kanji_order("pure", g_pure_reading_table.records[i].written, g_pure_reading_table.records[i].kanji_index,
                       last, index, i);
}

TEST(DictionaryOrder, every_kanji_alone_leads_its_plain_readings) {
  // The plain readings hold each kanji alone, read as the kanji table reads
  // it, before the words that belong to it.
  uint32_t next = 0;
  for (uint32_t i = 0; i < g_pure_reading_table.count && next < KANJI_COUNT; ++i) {
    const PureReadingRecord& r = g_pure_reading_table.records[i];
    if (std::strcmp(r.written, g_kanji_table.records[next].kanji) != 0) continue;
    EXPECT_STREQ(r.reading, g_kanji_table.records[next].reading);
    EXPECT_STREQ(r.partial_reading, g_kanji_table.records[next].reading);
    EXPECT_EQ(r.kanji_index, static_cast<int32_t>(next));
    ++next;
  }
  EXPECT_EQ(next, KANJI_COUNT);
}

void expect_ordered_subset(const Table<WordRecord>& all, const Table<WordRecord>& some) {
  uint32_t j = 0;
  for (uint32_t i = 0; i < some.count; ++i) {
    const WordRecord& w = some.records[i];
    EXPECT_EQ(w.hint, nullptr) << i;
    EXPECT_EQ(w.hint_note, nullptr) << i;
    while (j < all.count && !(std::strcmp(all.records[j].written, w.written) == 0 &&
                              std::strcmp(all.records[j].kanji_katakana, w.kanji_katakana) == 0))
      ++j;
    ASSERT_LT(j, all.count) << "unhinted word " << i << " " << u8(w.written) << " is not in order in its table";
    const WordRecord& h = all.records[j];
    EXPECT_STREQ(h.meaning, w.meaning);
    EXPECT_STREQ(h.keyword, w.keyword);
    EXPECT_EQ(h.kanji_index, w.kanji_index);
    ++j;
  }
}

TEST(DictionaryOrder, unhinted_tables_are_ordered_subsets_without_hints) {
  expect_ordered_subset(g_special_word_table, g_unhinted_special_word_table);
  expect_ordered_subset(g_compound_word_table, g_unhinted_compound_word_table);
  for (const Table<WordRecord>* t : {&g_special_word_table, &g_compound_word_table})
    for (uint32_t i = 0; i < t->count; ++i) {
      EXPECT_NE(t->records[i].hint, nullptr) << i;
      EXPECT_NE(t->records[i].hint_note, nullptr) << i;
    }
}

TEST(DictionaryOrder, every_section_of_the_unhinted_special_words_holds_words) {
  // The special-word trainer cuts its words where the kanji index passes
  // 100, 250, ... 1000, one step per word: an empty stretch would shift
  // every later section.
  const int32_t thresholds[] = {0, 100, 250, 400, 550, 700, 850, 1000, 10000};
  for (int band = 0; band + 1 < 9; ++band) {
    bool found = false;
    for (uint32_t i = 0; i < g_unhinted_special_word_table.count; ++i) {
      int32_t k = g_unhinted_special_word_table.records[i].kanji_index;
      if (k > thresholds[band] && k <= thresholds[band + 1]) found = true;
    }
    EXPECT_TRUE(found) << "no word with a kanji index in (" << thresholds[band] << ", " << thresholds[band + 1]
                       << "]";
  }
}

TEST(DictionaryKeys, keys_are_unique_blank_free_and_short_enough) {
  for (const MaterialKeys& m : all_material_keys()) {
    EXPECT_LE(m.material.size(), 63u);
    std::set<std::string> seen;
    for (const std::string& k : m.keys) {
      EXPECT_FALSE(k.empty()) << m.material;
      EXPECT_LE(k.size(), 1023u) << m.material;
      for (unsigned char c : k) EXPECT_GT(c, 0x20) << m.material << ": blank or control byte in " << u8(k.c_str());
      if (!m.keys_may_repeat) {
        EXPECT_TRUE(seen.insert(k).second) << m.material << ": key twice: " << u8(k.c_str());
      }
    }
  }
}

TEST(DictionaryKeys, keys_match_the_committed_list) {
  // Saved learning records replay by key, so a changed key loses the
  // learner's history of that item: every change must be made on purpose,
  // by copying the list this test writes over the committed one.
  std::ostringstream actual;
  for (const MaterialKeys& m : all_material_keys())
    for (const std::string& k : m.keys) actual << m.material << '\t' << to_utf8(k) << '\n';
  std::string written = std::string(QUELMOOR_RUN_DIR) + "/../dictionary_keys.txt";
  std::ofstream(written, std::ios::binary) << actual.str();
  std::ifstream in(std::string(QUELMOOR_TEST_DATA) + "/dictionary_keys.txt", std::ios::binary);
  ASSERT_TRUE(in) << "missing the committed key list";
  std::stringstream committed;
  committed << in.rdbuf();
  std::istringstream a(actual.str()), c(committed.str());
  std::string la, lc;
  int line = 0;
  while (true) {
    bool ga = static_cast<bool>(std::getline(a, la));
    bool gc = static_cast<bool>(std::getline(c, lc));
    ++line;
    if (!ga && !gc) break;
    ASSERT_EQ(ga ? la : "(end)", gc ? lc : "(end)")
        << "key list line " << line << " differs; the keys now in the tables are in " << written;
  }
}

TEST(DictionaryKeywords, kanji_keywords_are_lowercase_unique_and_far_apart) {
  std::vector<std::string> keywords;
  for (uint32_t i = 0; i < g_kanji_table.count; ++i) {
    std::string kw = g_kanji_table.records[i].keyword;
    EXPECT_FALSE(kw.empty()) << i;
    EXPECT_LE(kw.size(), 63u) << kw;
    for (char c : kw)
      EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '\'') << kw;
    EXPECT_NE(kw.front(), '-') << kw;
    EXPECT_NE(kw.back(), '-') << kw;
    keywords.push_back(kw);
  }
  for (size_t i = 0; i < keywords.size(); ++i)
    for (size_t j = i + 1; j < keywords.size(); ++j)
      EXPECT_FALSE(keywords_clash(keywords[i], keywords[j]))
          << u8(g_kanji_table.records[i].kanji) << " " << keywords[i] << " and " << u8(g_kanji_table.records[j].kanji)
          << " " << keywords[j] << " would be taken for each other";
}

TEST(DictionaryKeywords, alternatives_never_stand_for_another_kanji) {
  // An accepted or further keyword one typing error away from another
  // kanji's keyword would take that kanji's answer as right, and typed for
  // that kanji it would pass as its beginning or a typo of it.
  std::vector<std::string> keywords;
  for (uint32_t i = 0; i < g_kanji_table.count; ++i) keywords.push_back(g_kanji_table.records[i].keyword);
  for (uint32_t i = 0; i < g_kanji_table.count; ++i) {
    const KanjiRecord& r = g_kanji_table.records[i];
    for (const TextList* list : {&r.accepted, &r.further}) {
      for (uint32_t a = 0; a < list->count; ++a) {
        std::string item = list->items[a];
        EXPECT_LE(item.size(), 63u);
        for (uint32_t j = 0; j < keywords.size(); ++j) {
          if (j == i) continue;
          EXPECT_FALSE(near_match(item, keywords[j]) || close_answer_match(keywords[j], item))
              << u8(r.kanji) << " accepts " << item << ", close to the keyword of "
              << u8(g_kanji_table.records[j].kanji) << " " << keywords[j];
        }
      }
    }
  }
}

void expect_answer(const std::string& where, const char* text) {
  ASSERT_NE(text, nullptr) << where;
  std::string s = text;
  EXPECT_FALSE(s.empty()) << where;
  EXPECT_LE(s.size(), 63u) << where << ": " << s;
  EXPECT_EQ(s.find(' '), std::string::npos) << where << ": " << s;
}

TEST(DictionaryKeywords, english_answers_are_blank_free_and_fit_the_answer_buffers) {
  for (uint32_t i = 0; i < g_kanji_table.count; ++i) {
    const KanjiRecord& r = g_kanji_table.records[i];
    EXPECT_EQ(r.stories.count, 1u) << u8(r.kanji);
    EXPECT_EQ(r.unused.count, 0u) << u8(r.kanji);
    for (uint32_t a = 0; a < r.accepted.count; ++a) expect_answer(u8(r.kanji), r.accepted.items[a]);
  }
  for (const Table<WordRecord>* t : {&g_special_word_table, &g_compound_word_table}) {
    for (uint32_t i = 0; i < t->count; ++i) {
      const WordRecord& w = t->records[i];
      expect_answer(u8(w.written), w.keyword);
      for (uint32_t a = 0; a < w.accepted.count; ++a) expect_answer(u8(w.written), w.accepted.items[a]);
      EXPECT_EQ(w.readings.count, 0u);
    }
  }
  for (uint32_t i = 0; i < g_starter_vocabulary_table.count; ++i) {
    const StarterWordRecord& r = g_starter_vocabulary_table.records[i];
    expect_answer(u8(r.hiragana), r.meaning);
    for (const TextList* l : {&r.accepted, &r.further})
      for (uint32_t a = 0; a < l->count; ++a) expect_answer(u8(r.hiragana), l->items[a]);
  }
  for (const Table<KanaMeaningRecord>* t : {&g_easy_katakana_table, &g_simple_hiragana_table})
    for (uint32_t i = 0; i < t->count; ++i) {
      expect_answer(u8(t->records[i].kana), t->records[i].meaning);
      for (const TextList* l : {&t->records[i].accepted, &t->records[i].further})
        for (uint32_t a = 0; a < l->count; ++a) expect_answer(u8(t->records[i].kana), l->items[a]);
    }
  for (uint32_t i = 0; i < g_loan_word_table.count; ++i) expect_answer(u8(g_loan_word_table.records[i].katakana), g_loan_word_table.records[i].meaning);
}

TEST(DictionaryReadings, typed_answers_are_katakana) {
  // Romaji is turned into katakana before it is compared, so every reading
  // and form a player types is stored in katakana.
  auto expect_kata = [](const std::string& where, const char* text) {
    EXPECT_TRUE(is_katakana_text(text)) << where << ": " << u8(text);
  };
  for (uint32_t i = 0; i < g_kanji_table.count; ++i) {
    const KanjiRecord& r = g_kanji_table.records[i];
    expect_kata(u8(r.kanji), r.reading);
    for (uint32_t a = 0; a < r.readings.count; ++a) expect_kata(u8(r.kanji), r.readings.items[a]);
  }
  for (const Table<WordRecord>* t : {&g_special_word_table, &g_compound_word_table}) {
    for (uint32_t i = 0; i < t->count; ++i) {
      const WordRecord& w = t->records[i];
      expect_kata(u8(w.written), w.kanji_katakana);
      expect_kata(u8(w.written), w.reading);
      EXPECT_TRUE(is_hiragana_text(w.kanji_hiragana)) << u8(w.written);
    }
  }
  for (uint32_t i = 0; i < g_pure_reading_table.count; ++i) {
    const PureReadingRecord& r = g_pure_reading_table.records[i];
    expect_kata(u8(r.written), r.partial_reading);
    expect_kata(u8(r.written), r.reading);
    for (uint32_t a = 0; a < r.accepted.count; ++a) expect_kata(u8(r.written), r.accepted.items[a]);
  }
  for (const Table<GrammarRecord>* t : {&g_grammar_form_table, &g_grammar_primer_table}) {
    for (uint32_t i = 0; i < t->count; ++i) {
      expect_kata(t->records[i].description, t->records[i].form);
      for (uint32_t a = 0; a < t->records[i].accepted.count; ++a)
        expect_kata(t->records[i].description, t->records[i].accepted.items[a]);
      EXPECT_GE(t->records[i].placement, 0);
      EXPECT_LE(t->records[i].placement, 2);
    }
  }
  for (uint32_t i = 0; i < g_verb_form_table.count; ++i) {
    expect_kata("verb form", g_verb_form_table.records[i].command_form);
    expect_kata("verb form", g_verb_form_table.records[i].answer);
  }
  for (uint32_t i = 0; i < g_kana_word_table.count; ++i) {
    EXPECT_TRUE(is_hiragana_text(g_kana_word_table.records[i].hiragana));
    expect_kata("kana word", g_kana_word_table.records[i].katakana);
  }
  for (uint32_t i = 0; i < g_loan_word_table.count; ++i) {
    expect_kata("loan word", g_loan_word_table.records[i].katakana);
    EXPECT_STREQ(g_loan_word_table.records[i].katakana, g_loan_word_table.records[i].katakana_again);
  }
}

TEST(DictionaryStarter, starter_vocabulary_holds_the_kana_words_in_their_order) {
  std::set<std::string> earlier;
  for (uint32_t i = 0; i < KANA_WORD_COUNT; ++i) {
    const StarterWordRecord& s = g_starter_vocabulary_table.records[i];
    const KanaWordRecord& k = g_kana_word_table.records[i];
    EXPECT_STREQ(s.hiragana, k.hiragana) << i;
    EXPECT_STREQ(s.meaning, k.meaning) << i;
    EXPECT_EQ(s.repeats_kana, earlier.count(s.hiragana) ? 1 : 0) << u8(s.hiragana);
    earlier.insert(s.hiragana);
    ASSERT_GE(s.topic, g_starter_topic_list.records);
    ASSERT_LT(s.topic, g_starter_topic_list.records + g_starter_topic_list.count);
    EXPECT_GT(std::strlen(s.topic->topic), 0u);
  }
  // Runs of records share a topic pair: a pair, once left, never returns.
  std::set<const StarterTopic*> done;
  const StarterTopic* current = nullptr;
  for (uint32_t i = 0; i < KANA_WORD_COUNT; ++i) {
    const StarterTopic* t = g_starter_vocabulary_table.records[i].topic;
    if (t != current) {
      EXPECT_TRUE(done.insert(t).second) << "topic pair used again at " << i;
      current = t;
    }
  }
}

TEST(DictionaryStarter, starter_lessons_cover_every_word_with_the_fixed_rows) {
  uint32_t next = 0;
  for (uint32_t g = 0; g < g_starter_vocabulary_lesson_list.count; ++g) {
    EXPECT_EQ(g_starter_vocabulary_lesson_list.records[g].first, next);
    EXPECT_GT(g_starter_vocabulary_lesson_list.records[g].count, 0u);
    next += g_starter_vocabulary_lesson_list.records[g].count;
  }
  EXPECT_EQ(next, KANA_WORD_COUNT);
  const std::pair<uint32_t, uint32_t> fixed[] = {{0, 24}, {24, 20}, {44, 23}, {67, 20}, {87, 27}};
  for (uint32_t g = 0; g < 5; ++g) {
    EXPECT_EQ(g_starter_vocabulary_lesson_list.records[g].first, fixed[g].first);
    EXPECT_EQ(g_starter_vocabulary_lesson_list.records[g].count, fixed[g].second);
  }
  EXPECT_EQ(g_starter_vocabulary_lesson_list.records[44].first, 1042u);
  EXPECT_EQ(g_starter_vocabulary_lesson_list.records[44].count, 23u);
}

TEST(DictionaryKana, kana_lessons_have_their_sizes_and_cover_the_basic_kana) {
  struct Case {
    const Table<KanaLesson>* lessons;
    const KanaRecord* const* pointers;
    const Table<KanaRecord>* basic;
    std::vector<uint32_t> sizes;
  };
  const Case cases[] = {
      {&g_hiragana_lesson_list, g_basic_hiragana_pointers, &g_basic_hiragana_table, {7, 7, 6, 6, 8, 7, 7}},
      {&g_katakana_lesson_list, g_basic_katakana_pointers, &g_basic_katakana_table, {5, 6, 7, 6, 6, 8, 5, 5}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.lessons->count, c.sizes.size());
    const KanaRecord* const* next = c.pointers;
    for (uint32_t g = 0; g < c.lessons->count; ++g) {
      EXPECT_EQ(c.lessons->records[g].count, c.sizes[g]);
      EXPECT_EQ(c.lessons->records[g].first, next);
      next += c.lessons->records[g].count;
    }
    EXPECT_EQ(next, c.pointers + BASIC_KANA_COUNT);
    for (uint32_t i = 0; i < BASIC_KANA_COUNT; ++i) {
      EXPECT_EQ(c.pointers[i], &c.basic->records[i]);
      for (const char* u : c.basic->records[i].unused) EXPECT_EQ(u, nullptr);
    }
  }
  auto lesson_with = [](const Table<KanaLesson>& lessons, const char* kana) {
    std::string s;
    for (uint32_t g = 0; g < lessons.count; ++g) {
      std::string t;
      for (uint32_t i = 0; i < lessons.records[g].count; ++i) t += u8(lessons.records[g].first[i]->kana);
      if (t.find(kana) != std::string::npos) s = t;
    }
    return s;
  };
  EXPECT_EQ(lesson_with(g_hiragana_lesson_list, "ゆ"), "のつりうひふゆ");
  EXPECT_EQ(lesson_with(g_katakana_lesson_list, "ツ"), "ノソンツシ");
}

TEST(DictionaryKana, key_codes_are_the_kana_keyboard_characters) {
  int katakana = 0;
  std::set<uint32_t> seen;
  for (uint32_t code : g_kana_key_code_table) {
    EXPECT_EQ(code >> 16, 0u);
    EXPECT_TRUE(seen.insert(code).second);
    if ((code & 0xFF) == 0xA5) ++katakana;
  }
  EXPECT_EQ(katakana, 54);
  std::string first;
  for (int i = 0; i < 6; ++i) {
    uint32_t c = g_kana_key_code_table[i];
    first += to_utf8(std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)});
  }
  EXPECT_EQ(first, "ハチシトキリ");
  std::string marks;
  for (uint32_t c : g_kana_key_code_table)
    if ((c & 0xFF) == 0xA1) marks += to_utf8(std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)});
  EXPECT_EQ(marks.size(), 8u * 3);
  for (const char* m : {"゛", "゜", "ー", "・", "、", "。", "「", "」"}) EXPECT_NE(marks.find(m), std::string::npos) << m;
}

TEST(DictionaryKana, shared_sounds_use_the_same_key_in_both_sound_tables) {
  // Answers to the kana sounds are recorded as pronunciation-text answers,
  // so a sound both tables hold must be written the same way in both.
  std::set<std::string> sounds;
  for (uint32_t i = 0; i < g_kana_sound_table.count; ++i)
    sounds.insert(std::string(g_kana_sound_table.records[i].wide) + "=" + g_kana_sound_table.records[i].romaji);
  for (const char* r : {"a", "i", "u", "e", "o", "shi", "chi", "tsu", "fu", "ji", "nn", "wo"}) {
    bool found = false;
    for (uint32_t i = 0; i < g_pronunciation_text_table.count; ++i) {
      const PronunciationTextRecord& t = g_pronunciation_text_table.records[i];
      if (std::strcmp(t.romaji, r) == 0) {
        found = true;
        EXPECT_TRUE(sounds.count(std::string(t.full_width) + "=" + t.romaji)) << r;
      }
    }
    EXPECT_TRUE(found) << r;
  }
}

// The 16-dot font comes from unifont's hex file, the 48-dot font from IPA
// Gothic: every character of every table must exist in both.
class GlyphSources {
 public:
  GlyphSources() {
    std::ifstream hex("/usr/share/unifont/unifont_jp.hex");
    std::string line;
    while (std::getline(hex, line)) {
      size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      unifont_.insert(static_cast<uint32_t>(std::stoul(line.substr(0, colon), nullptr, 16)));
    }
    if (FT_Init_FreeType(&library_) == 0)
      FT_New_Face(library_, "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", 0, &face_);
  }
  ~GlyphSources() {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }
  GlyphSources(const GlyphSources&) = delete;
  GlyphSources& operator=(const GlyphSources&) = delete;
  bool ready() const { return !unifont_.empty() && face_ != nullptr; }
  bool in_16(uint32_t cp) const { return unifont_.count(cp) != 0; }
  bool in_48(uint32_t cp) const { return FT_Get_Char_Index(face_, cp) != 0; }

 private:
  std::set<uint32_t> unifont_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

TEST(DictionaryGlyphs, every_character_is_jis_x0208_with_a_glyph_in_both_fonts) {
  GlyphSources fonts;
  ASSERT_TRUE(fonts.ready()) << "the font packages unifont and fonts-ipafont-gothic are needed";
  std::set<uint32_t> checked;
  for (const Text& t : all_texts()) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(t.text); *p;) {
      if (*p < 0x80) {
        EXPECT_TRUE(*p >= 0x20 && *p < 0x7F) << t.where << ": control byte";
        ++p;
        continue;
      }
      unsigned char lead = p[0], trail = p[1];
      bool jis = lead >= 0xA1 && lead <= 0xF4 && trail >= 0xA1 && trail <= 0xFE &&
                 (lead < 0xF4 || trail <= 0xA6);
      ASSERT_TRUE(jis) << t.where << ": not a JIS X 0208 character in " << u8(t.text);
      uint32_t key = lead << 8 | trail;
      if (checked.insert(key).second) {
        uint32_t cp = code_point(lead, trail);
        EXPECT_NE(cp, 0u) << t.where << ": unassigned code " << std::hex << key;
        EXPECT_TRUE(fonts.in_16(cp)) << t.where << ": no 16-dot glyph for U+" << std::hex << cp;
        EXPECT_TRUE(fonts.in_48(cp)) << t.where << ": no 48-dot glyph for U+" << std::hex << cp;
      }
      p += 2;
    }
  }
}

}  // namespace
