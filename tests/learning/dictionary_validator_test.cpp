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
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary_check.h"
#include "learning/dictionary.h"
#include "learning/material_provider.h"
#include "learning_test_support.h"
#include "platform/kana.h"
#include "tools/dictionary/answer_clash.h"

namespace {

using namespace dictionary_check;

// Turns table text into UTF-8 for failure messages and for comparison with the literals in this
// source. Null becomes a visible word, so a message about a missing text can still be built.
std::string u8(const char* euc) { return euc ? to_utf8(euc) : std::string("(null)"); }

// Maps the EUC-JP bytes of a kanji to its row in the kanji table, the number that the word tables
// store as kanji_index. If a kanji stood twice, the later row would win; every_kanji_appears_once
// rules that out.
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
    // In EUC-JP the kanji start at lead byte 0xB0, above the rows for punctuation, letters and
    // kana. In 見る (B8 AB A4 EB) the first pair is collected and the second is skipped.
    if (*p >= 0xB0 && p[1]) {
      out.push_back(std::string(reinterpret_cast<const char*>(p), 2));
      p += 2;
    } else {
      // Other two-byte characters are skipped whole, because their second byte can look like a
      // kanji lead: る ends in 0xEB. A high byte with nothing after it moves on by one, so the walk
      // can't jump over the terminator.
      p += *p >= 0x80 && p[1] ? 2 : 1;
    }
  }
  return out;
}

// True for a non-empty text made of nothing but full-width katakana and the long mark ー. Null and
// empty text count as a failure, so the tests that use this also demand that the text is there.
bool is_katakana_text(const char* text) {
  if (!text || !*text) return false;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p += 2) {
    // A lone last byte has to be refused before the step of two, which would otherwise carry the
    // pointer past the terminator.
    if (!p[1]) return false;
    // 0xA5 is the katakana row; A1 to F6 runs from ァ to ヶ. The long mark lies in the punctuation
    // row as A1 BC and needs its own test.
    bool kata = p[0] == 0xA5 && p[1] >= 0xA1 && p[1] <= 0xF6;
    bool long_mark = p[0] == 0xA1 && p[1] == 0xBC;
    if (!kata && !long_mark) return false;
  }
  return true;
}

// The hiragana counterpart of is_katakana_text, with the same treatment of null, empty and
// odd-length text. The row is 0xA4, and A1 to F3 runs from ぁ to ん. The long mark is accepted here
// as well.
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

// Katakana ヅ (A5 C5) and ヂ (A5 C2) as ズ (A5 BA) and ジ (A5 B8).
std::string plain_spelling(const char* kana) {
  std::string out = kana ? kana : "";
  // Moves by whole characters so that a second byte is not read as a lead byte. Both replacements
  // keep the length, so the text is changed in place: ツヅキ (A5 C4 A5 C5 A5 AD) becomes ツズキ (A5 C4
  // A5 BA A5 AD). Text without ヅ or ヂ comes back unchanged, which callers use to tell whether
  // there is a second spelling.
  for (size_t i = 0; i + 1 < out.size(); i += static_cast<unsigned char>(out[i]) >= 0x80 ? 2 : 1) {
    if (static_cast<unsigned char>(out[i]) != 0xA5) continue;
    if (static_cast<unsigned char>(out[i + 1]) == 0xC5) out[i + 1] = static_cast<char>(0xBA);
    if (static_cast<unsigned char>(out[i + 1]) == 0xC2) out[i + 1] = static_cast<char>(0xB8);
  }
  return out;
}

// Walks the lessons with a pointer to where the next one has to begin. Since each lesson must
// start where the one before ended and the last must end at KANJI_COUNT, no kanji can be left out
// or belong to two lessons.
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
  // The pointer array must mirror the table row for row. With that, a position in a lesson also
  // gives the kanji's table index, and lesson order equals the order the words are checked
  // against.
  for (uint32_t i = 0; i < KANJI_COUNT; ++i) EXPECT_EQ(g_kanji_pointers[i], &g_kanji_table.records[i]);
}

// Pins the kanji and their order at both ends of the course. The slice test accepts any order of
// the table, so a reshuffled table would pass there and fail here.
TEST(DictionaryOrder, first_and_last_kanji_lessons_stand_as_fixed) {
  const char* const first[] = {"一二三五七八", "四西匹六穴", "九丸力万方刀刃", "十千土士干工上下",
                               "人入火小大丈", "木本末未天夭夫"};
  // Joins a lesson into one string, so a single comparison covers its size, its members and their
  // order.
  auto lesson_text = [](uint32_t g) {
    std::string s;
    const KanjiLesson& l = g_kanji_lesson_list.records[g];
    for (uint32_t i = 0; i < l.count; ++i) s += u8(l.first[i]->kanji);
    return s;
  };
  for (uint32_t g = 0; g < 6; ++g) EXPECT_EQ(lesson_text(g), first[g]);
  EXPECT_EQ(lesson_text(KANJI_LESSON_COUNT - 1), "染軌絞較校棟欄柱耗");
}

// Two bytes mean exactly one EUC-JP character. Uniqueness matters beyond this test: kanji_index()
// can give one row per kanji only if no kanji is repeated.
TEST(DictionaryOrder, every_kanji_appears_once) {
  std::set<std::string> seen;
  for (uint32_t i = 0; i < g_kanji_table.count; ++i) {
    const char* k = g_kanji_table.records[i].kanji;
    EXPECT_EQ(std::strlen(k), 2u) << i;
    EXPECT_TRUE(seen.insert(k).second) << "twice: " << u8(k);
  }
}

// Checks one row of a word table; the caller keeps last between rows so that the order can be
// followed. A word's kanji_index must be the highest table row among its kanji: with kanji at rows
// 4 and 10 it has to be 10. A smaller number would offer the word before its second kanji is
// taught, and a larger one would place it under a kanji it doesn't contain.
void expect_kanji_order(const char* name, const char* written, int32_t kidx, int32_t& last,
                        const std::map<std::string, int32_t>& index, uint32_t row) {
  EXPECT_GE(kidx, last) << name << " " << row << " " << u8(written) << ": kanji index goes back";
  EXPECT_GE(kidx, 0);
  EXPECT_LT(kidx, static_cast<int32_t>(KANJI_COUNT));
  // Set even when the check above failed, so the next row is compared with its direct neighbour.
  last = kidx;
  // Stays at -1 for a word without any kanji. Such a word then fails the last check, as kidx can't
  // be negative.
  int32_t highest = -1;
  for (const std::string& k : kanji_of(written)) {
    auto it = index.find(k);
    // An untaught kanji has no index to compare, so the helper returns here. That ends the check
    // of this row alone; the caller goes on with the next one.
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
    // Starts again for each table, because the order holds within a table and not from one table
    // to the next.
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
    // next names the kanji still waited for, and rows that don't match it are passed over as
    // words. It grows on a match alone, so a kanji that is missing or stands out of order stops
    // the count there, and the final comparison with KANJI_COUNT fails.
    if (std::strcmp(r.written, g_kanji_table.records[next].kanji) != 0) continue;
    EXPECT_STREQ(r.reading, g_kanji_table.records[next].reading);
    // A kanji standing alone has no remainder to read, so its partial reading and its full reading
    // are the same text.
    EXPECT_STREQ(r.partial_reading, g_kanji_table.records[next].reading);
    EXPECT_EQ(r.kanji_index, static_cast<int32_t>(next));
    ++next;
  }
  EXPECT_EQ(next, KANJI_COUNT);
}

// Walks both tables side by side, with j moving forward only. For rows A, C against A, B, C it
// matches A at 0, passes B, and matches C at 2. A row in the wrong order runs j to the end,
// because the row it looks for has already been passed.
void expect_ordered_subset(const Table<WordRecord>& all, const Table<WordRecord>& some) {
  uint32_t j = 0;
  for (uint32_t i = 0; i < some.count; ++i) {
    const WordRecord& w = some.records[i];
    EXPECT_EQ(w.hint, nullptr) << i;
    EXPECT_EQ(w.hint_note, nullptr) << i;
    // The written form alone may not single out a word, so the reading of its kanji has to agree
    // too.
    while (j < all.count && !(std::strcmp(all.records[j].written, w.written) == 0 &&
                              std::strcmp(all.records[j].kanji_katakana, w.kanji_katakana) == 0))
      ++j;
    // Must stop the helper, since the next line would otherwise read past the end of the table.
    ASSERT_LT(j, all.count) << "unhinted word " << i << " " << u8(w.written) << " is not in order in its table";
    const WordRecord& h = all.records[j];
    EXPECT_STREQ(h.meaning, w.meaning);
    EXPECT_STREQ(h.keyword, w.keyword);
    EXPECT_EQ(h.kanji_index, w.kanji_index);
    // Steps past the matched row, so two equal rows in the smaller table need two rows in the
    // larger one.
    ++j;
  }
}

TEST(DictionaryOrder, unhinted_tables_are_ordered_subsets_without_hints) {
  expect_ordered_subset(g_special_word_table, g_unhinted_special_word_table);
  expect_ordered_subset(g_compound_word_table, g_unhinted_compound_word_table);
  for (const Table<WordRecord>* t : {&g_special_word_table, &g_compound_word_table})
    for (uint32_t i = 0; i < t->count; ++i) {
      // Null means the row has no hint at all, which is reserved for the unhinted tables. An empty
      // string is still allowed here and is what nouns without a verb note carry.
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
      // The lower bound is excluded and the upper one included: index 100 falls in the first
      // stretch and 101 in the second. Index 0 falls in none. The last bound, 10000, lies far
      // above the largest kanji index and so takes in everything past 1000.
      if (k > thresholds[band] && k <= thresholds[band + 1]) found = true;
    }
    EXPECT_TRUE(found) << "no word with a kanji index in (" << thresholds[band] << ", " << thresholds[band + 1]
                       << "]";
  }
}

TEST(DictionaryKeys, keys_are_unique_blank_free_and_short_enough) {
  for (const MaterialKeys& m : all_material_keys()) {
    EXPECT_LE(m.material.size(), 63u);
    // Made anew for each material, so the same key may appear in two materials but not twice in
    // one, unless that material allows repeats.
    std::set<std::string> seen;
    for (const std::string& k : m.keys) {
      EXPECT_FALSE(k.empty()) << m.material;
      EXPECT_LE(k.size(), 1023u) << m.material;
      // The unsigned type matters: EUC-JP bytes are 0x80 and above, and as signed chars they would
      // be negative and fail the comparison.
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
  // The unnamed stream is closed at the end of this statement, so the list is complete on disk
  // before anything is compared. It is written before the committed list is opened, and is there
  // to copy even if that one is missing. Binary mode keeps the line ends the same on every
  // platform.
  std::ofstream(written, std::ios::binary) << actual.str();
  std::ifstream in(std::string(QUELMOOR_TEST_DATA) + "/dictionary_keys.txt", std::ios::binary);
  ASSERT_TRUE(in) << "missing the committed key list";
  std::stringstream committed;
  committed << in.rdbuf();
  std::istringstream a(actual.str()), c(committed.str());
  std::string la, lc;
  int line = 0;
  while (true) {
    // Both reads happen in every round, outside any short-circuit, so the two lists stay in step.
    bool ga = static_cast<bool>(std::getline(a, la));
    bool gc = static_cast<bool>(std::getline(c, lc));
    ++line;
    if (!ga && !gc) break;
    // A list that ends early is shown as (end). With three committed lines and four actual ones,
    // the fourth round compares the new key with (end). The test stops at the first difference,
    // because one inserted line would make all later lines differ as well.
    ASSERT_EQ(ga ? la : "(end)", gc ? lc : "(end)")
        << "key list line " << line << " differs; the keys now in the tables are in " << written;
  }
}

// The kanji-keyword entries as the game judges them.
std::unique_ptr<KanjikeyProvider> kanji_keys() {
  // Entries exist after load(), so it has to run before count() or find_form(). The caller holds
  // the provider for as long as it uses pointers to its entries.
  auto provider = std::make_unique<KanjikeyProvider>();
  provider->load();
  return provider;
}

TEST(DictionaryKeywords, kanji_keywords_are_lowercase_unique_and_far_apart) {
  auto keys = kanji_keys();
  const uint32_t n = keys->count();
  // The keyword checks go through the loaded provider, not the raw table. An equal count shows
  // that loading dropped no kanji, so the loops below cover them all.
  ASSERT_EQ(n, KANJI_COUNT);
  for (uint32_t i = 0; i < n; ++i) {
    std::string kw = keys->entry(i)->answer();
    EXPECT_FALSE(kw.empty()) << i;
    EXPECT_LE(kw.size(), 63u) << kw;
    // A hyphen may join the parts of a keyword but not begin or end it. Capitals and blanks are
    // shut out, which leaves one way to write each keyword.
    for (char c : kw)
      EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '\'') << kw;
    EXPECT_NE(kw.front(), '-') << kw;
    EXPECT_NE(kw.back(), '-') << kw;
  }
  // Typed for the other kanji, with or without its hyphens, neither keyword
  // may pass as right by that kanji's keyword, typing errors and beginnings
  // included.
  for (uint32_t i = 0; i < n; ++i)
    for (uint32_t j = i + 1; j < n; ++j)
      EXPECT_FALSE(answer_clash::keywords_clash(*keys->entry(i), *keys->entry(j)))
          << u8(keys->entry(i)->kanji()) << " " << keys->entry(i)->answer() << " and "
          << u8(keys->entry(j)->kanji()) << " " << keys->entry(j)->answer() << " would be taken for each other";
}

TEST(DictionaryKeywords, no_kanji_takes_another_kanjis_answer_as_its_own) {
  // An answer a kanji accepts may pass for another kanji only by the
  // judging's own tolerance (a typing error, a beginning of its keyword, its
  // reading in romaji), never because it is that kanji's keyword or one of
  // its listed answers.
  auto keys = kanji_keys();
  // For each answer listed by kanji i, all other kanji are asked whether they hold it as their
  // own. This goes from i to j for every ordered pair, as the lists of the two kanji differ and
  // one direction says nothing about the other.
  const uint32_t n = keys->count();
  uint32_t answers = 0;
  for (uint32_t i = 0; i < n; ++i) {
    const KanjikeyEntry& k = *keys->entry(i);
    for (const TextList* list : {&k.record()->accepted, &k.record()->further}) {
      for (uint32_t a = 0; a < list->count; ++a) {
        const std::string item = list->items[a];
        EXPECT_LE(item.size(), 63u);
        // A listed answer must also work when typed: it goes through the same classify() that
        // judges a learner, so an entry that the judging can't reach fails here.
        EXPECT_TRUE(result_is_right(k.classify(item.c_str()))) << u8(k.kanji()) << " " << item;
        ++answers;
        for (uint32_t j = 0; j < n; ++j)
          if (j != i) {
            EXPECT_FALSE(answer_clash::takes_as_own_answer(*keys->entry(j), item))
                << u8(k.kanji()) << " accepts " << item << ", an answer of " << u8(keys->entry(j)->kanji()) << " "
                << keys->entry(j)->answer();
          }
      }
    }
  }
  // Keeps the loops from passing on nearly empty lists. For 1972 kanji the bound is 3 * 1972 / 2 =
  // 2958, so at least 2959 answers are needed, about one and a half per kanji on top of its
  // keyword.
  EXPECT_GT(answers, 3u * n / 2) << "the kanji accept too few meanings";
}

TEST(DictionaryKeywords, everyday_meanings_are_judged_right) {
  // What a learner types for common kanji, worked out by hand: each must be
  // right for its kanji under the game's judging.
  struct Case {
    const char* kanji;
    const char* typed;
  };
  // A kanji may stand here more than once: 私 has to accept both me and i. Meanings of several
  // words are typed without blanks, as in ricefield or elder-brother, and numbers as digits.
  const Case cases[] = {
      {"見", "see"},     {"言", "say"},      {"読", "read"},      {"食", "eat"},     {"大", "big"},
      {"小", "small"},   {"木", "tree"},     {"日", "sun"},       {"車", "car"},     {"海", "sea"},
      {"古", "old"},     {"遠", "far"},      {"猫", "cat"},       {"私", "me"},      {"私", "i"},
      {"犬", "dog"},     {"水", "water"},    {"火", "fire"},      {"山", "mountain"}, {"川", "river"},
      {"田", "ricefield"}, {"人", "person"}, {"女", "woman"},     {"男", "man"},     {"目", "eye"},
      {"口", "mouth"},   {"手", "hand"},     {"足", "foot"},      {"耳", "ear"},     {"上", "up"},
      {"下", "down"},    {"月", "moon"},     {"年", "year"},      {"白", "white"},   {"赤", "red"},
      {"青", "blue"},    {"黒", "black"},    {"新", "new"},       {"高", "expensive"}, {"安", "cheap"},
      {"長", "long"},    {"早", "early"},    {"近", "near"},      {"多", "many"},    {"少", "few"},
      {"行", "go"},      {"来", "come"},     {"書", "write"},     {"聞", "hear"},    {"話", "speak"},
      {"買", "buy"},     {"売", "sell"},     {"休", "rest"},      {"入", "enter"},   {"立", "stand"},
      {"会", "meet"},    {"雨", "rain"},     {"雪", "snow"},      {"空", "sky"},     {"花", "flower"},
      {"魚", "fish"},    {"鳥", "bird"},     {"馬", "horse"},     {"牛", "cow"},     {"肉", "meat"},
      {"米", "rice"},    {"茶", "tea"},      {"家", "house"},     {"店", "shop"},    {"国", "country"},
      {"道", "road"},    {"村", "village"},  {"学", "study"},     {"東", "east"},    {"西", "west"},
      {"南", "south"},   {"北", "north"},    {"左", "left"},      {"右", "right"},   {"名", "name"},
      {"前", "front"},   {"後", "after"},    {"分", "minute"},    {"半", "half"},    {"今", "now"},
      {"何", "what"},    {"金", "money"},    {"母", "mother"},    {"父", "father"},  {"友", "friend"},
      {"歩", "walk"},    {"走", "run"},      {"飲", "drink"},     {"眠", "sleep"},   {"死", "die"},
      {"紙", "paper"},   {"歌", "song"},     {"悪", "bad"},       {"強", "strong"},  {"弱", "weak"},
      {"重", "heavy"},   {"明", "bright"},   {"暗", "dark"},      {"暑", "hot"},     {"寒", "cold"},
      {"春", "spring"},  {"夏", "summer"},   {"秋", "autumn"},    {"冬", "winter"},  {"朝", "morning"},
      {"夜", "night"},   {"石", "stone"},    {"王", "king"},      {"虫", "insect"},  {"音", "sound"},
      {"草", "grass"},   {"森", "forest"},   {"十", "10"},        {"千", "1000"},    {"兄", "elder-brother"},
  };
  auto keys = kanji_keys();
  for (const Case& c : cases) {
    // The literals here are UTF-8 while the dictionary holds EUC-JP, so the kanji is converted
    // before the lookup.
    const KanjikeyEntry* e = keys->find_form(euc(c.kanji));
    ASSERT_NE(e, nullptr) << c.kanji;
    EXPECT_TRUE(result_is_right(e->classify(c.typed))) << c.kanji << " (" << e->answer() << ") " << c.typed;
  }
}

// Checks one English answer. The null test must come first, because building a std::string from
// null is undefined; it leaves this helper but not the calling test. At most 63 bytes leave room
// for the terminator in a 64-byte buffer.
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
    // Each kanji must have exactly one story, and its unused list must stay empty.
    EXPECT_EQ(r.stories.count, 1u) << u8(r.kanji);
    EXPECT_EQ(r.unused.count, 0u) << u8(r.kanji);
    for (uint32_t a = 0; a < r.accepted.count; ++a) expect_answer(u8(r.kanji), r.accepted.items[a]);
  }
  // The unhinted tables are not walked here, because expect_ordered_subset already holds their
  // keywords equal to the ones in these two tables.
  for (const Table<WordRecord>* t : {&g_special_word_table, &g_compound_word_table}) {
    for (uint32_t i = 0; i < t->count; ++i) {
      const WordRecord& w = t->records[i];
      expect_answer(u8(w.written), w.keyword);
      for (uint32_t a = 0; a < w.accepted.count; ++a) expect_answer(u8(w.written), w.accepted.items[a]);
      // The further readings only spell the word's readings the common way.
      for (uint32_t a = 0; a < w.readings.count; ++a) {
        const std::string r = w.readings.items[a];
        // For the reading ツヅキ the list may hold ツズキ. If a reading has neither ヅ nor ヂ,
        // plain_spelling returns it unchanged, so a truly different reading in this list fails.
        EXPECT_TRUE(r == plain_spelling(w.kanji_katakana) || r == plain_spelling(w.reading))
            << u8(w.written) << ": " << u8(r.c_str());
      }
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
    // Null and empty text fail as well, and u8 makes the null visible in the message. So every
    // reading passed in here is required, not optional.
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
      // The same part of the word is stored in both scripts. The katakana column is held to the
      // typed form above, and this one has to be hiragana throughout.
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
    // Both columns must hold the same text, so a correction to one has to be made in the other
    // too.
    EXPECT_STREQ(g_loan_word_table.records[i].katakana, g_loan_word_table.records[i].katakana_again);
  }
}

// Both tables are read with the same index, so a row inserted into one has to be inserted at the
// same place in the other.
TEST(DictionaryStarter, starter_vocabulary_holds_the_kana_words_in_their_order) {
  std::set<std::string> earlier;
  for (uint32_t i = 0; i < KANA_WORD_COUNT; ++i) {
    const StarterWordRecord& s = g_starter_vocabulary_table.records[i];
    const KanaWordRecord& k = g_kana_word_table.records[i];
    EXPECT_STREQ(s.hiragana, k.hiragana) << i;
    EXPECT_STREQ(s.meaning, k.meaning) << i;
    // Looked up before the insert below, as a word would otherwise count as its own repeat. かぎ is
    // listed once as key and once as lock: the first of them must carry 0 and the next one 1.
    EXPECT_EQ(s.repeats_kana, earlier.count(s.hiragana) ? 1 : 0) << u8(s.hiragana);
    earlier.insert(s.hiragana);
    // The topic must point into the topic list itself. A stray or null pointer ends the test here,
    // before it is followed below.
    ASSERT_GE(s.topic, g_starter_topic_list.records);
    ASSERT_LT(s.topic, g_starter_topic_list.records + g_starter_topic_list.count);
    EXPECT_GT(std::strlen(s.topic->topic), 0u);
  }
  // Runs of records share a topic pair: a pair, once left, never returns.
  std::set<const StarterTopic*> done;
  const StarterTopic* current = nullptr;
  for (uint32_t i = 0; i < KANA_WORD_COUNT; ++i) {
    const StarterTopic* t = g_starter_vocabulary_table.records[i].topic;
    // Topics are compared by address, not by text. For topics A, A, B, A the set takes in A and B,
    // and the fourth record fails because A was already entered. Starting from null makes the
    // first record open a run.
    if (t != current) {
      EXPECT_TRUE(done.insert(t).second) << "topic pair used again at " << i;
      current = t;
    }
  }
}

TEST(DictionaryStarter, starter_lessons_cover_every_word_with_the_fixed_rows) {
  // Unlike the kanji lessons, these give their start as a row number, not as a pointer. The
  // running sum must meet each start and end at the number of words.
  uint32_t next = 0;
  for (uint32_t g = 0; g < g_starter_vocabulary_lesson_list.count; ++g) {
    EXPECT_EQ(g_starter_vocabulary_lesson_list.records[g].first, next);
    EXPECT_GT(g_starter_vocabulary_lesson_list.records[g].count, 0u);
    next += g_starter_vocabulary_lesson_list.records[g].count;
  }
  EXPECT_EQ(next, KANA_WORD_COUNT);
  // The pairs are first row and count, and they chain: 0 + 24 = 24, 24 + 20 = 44, 44 + 23 = 67, 67
  // + 20 = 87. The last lesson is pinned too, and its 1042 + 23 gives 1065, the full table.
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
    // Sizes of the lessons in order. Each script's sizes add up to 48, for example 5 + 6 + 7 + 6 +
    // 6 + 8 + 5 + 5, so a kana moved between lessons changes two of them.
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
  // Returns the whole text of the lesson that holds the kana, or an empty string if none does.
  // This checks that kana which look alike, such as ツ and シ or ソ and ン, are taught together and in
  // the given order.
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

// A code packs one EUC-JP character with its first byte in the low eight bits: ハ, bytes A5 CF, is
// stored as 0xCFA5. The row is therefore read with & 0xFF, and the upper sixteen bits must be
// zero.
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
    // Puts the first byte in front again, which is the order to_utf8 needs.
    first += to_utf8(std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)});
  }
  EXPECT_EQ(first, "ハチシトキリ");
  std::string marks;
  for (uint32_t c : g_kana_key_code_table)
    if ((c & 0xFF) == 0xA1) marks += to_utf8(std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)});
  // Each of the eight marks takes three bytes in UTF-8, 24 in all. Together with the search below,
  // this shows that the table holds these eight marks and no other character of the punctuation
  // row.
  EXPECT_EQ(marks.size(), 8u * 3);
  for (const char* m : {"゛", "゜", "ー", "・", "、", "。", "「", "」"}) EXPECT_NE(marks.find(m), std::string::npos) << m;
}

TEST(DictionaryKana, shared_sounds_use_the_same_key_in_both_sound_tables) {
  // Answers to the kana sounds are recorded as pronunciation-text answers,
  // so a sound both tables hold must be written the same way in both.
  std::set<std::string> sounds;
  for (uint32_t i = 0; i < g_kana_sound_table.count; ++i)
    sounds.insert(std::string(g_kana_sound_table.records[i].wide) + "=" + g_kana_sound_table.records[i].romaji);
  // The loop below looks at every text with this romaji, not just the first, and each must have
  // the same wide form as the sound table. A romaji that the text table lacks is caught by found.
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
  // In the hex file the code point stands in hexadecimal before the colon, so a line beginning
  // with 3042: adds あ. If the file can't be opened, the loop doesn't run and the set stays empty,
  // which ready() reports.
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
  // The face has to go first: FT_Done_FreeType also destroys the faces that belong to the library,
  // and releasing one after that would touch freed memory.
  ~GlyphSources() {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }
  // The object owns both FreeType handles, so a copy would release them a second time.
  GlyphSources(const GlyphSources&) = delete;
  GlyphSources& operator=(const GlyphSources&) = delete;
  bool ready() const { return !unifont_.empty() && face_ != nullptr; }
  bool in_16(uint32_t cp) const { return unifont_.count(cp) != 0; }
  // FreeType returns index 0 for a character the font doesn't have. The call needs a loaded face,
  // so ready() has to be checked first.
  bool in_48(uint32_t cp) const { return FT_Get_Char_Index(face_, cp) != 0; }

 private:
  std::set<uint32_t> unifont_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

TEST(DictionaryGlyphs, every_character_is_jis_x0208_with_a_glyph_in_both_fonts) {
  GlyphSources fonts;
  ASSERT_TRUE(fonts.ready()) << "the font packages unifont and fonts-ipafont-gothic are needed";
  // Shared by all texts, so each character is looked up in the fonts once, and a missing glyph is
  // reported with the first text that uses it.
  std::set<uint32_t> checked;
  for (const Text& t : all_texts()) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(t.text); *p;) {
      if (*p < 0x80) {
        EXPECT_TRUE(*p >= 0x20 && *p < 0x7F) << t.where << ": control byte";
        ++p;
        continue;
      }
      unsigned char lead = p[0], trail = p[1];
      // Both bytes lie between 0xA1 and 0xFE, and the last row, 0xF4, ends at A6. If the text
      // breaks off after a lead byte, the trail is the terminator and fails this test, so the step
      // of two below can't leave the text.
      bool jis = lead >= 0xA1 && lead <= 0xF4 && trail >= 0xA1 && trail <= 0xFE &&
                 (lead < 0xF4 || trail <= 0xA6);
      ASSERT_TRUE(jis) << t.where << ": not a JIS X 0208 character in " << u8(t.text);
      uint32_t key = lead << 8 | trail;
      if (checked.insert(key).second) {
        // The range test lets through cells to which the standard assigns no character; code_point
        // gives 0 for those.
        uint32_t cp = code_point(lead, trail);
        EXPECT_NE(cp, 0u) << t.where << ": unassigned code " << std::hex << key;
        EXPECT_TRUE(fonts.in_16(cp)) << t.where << ": no 16-dot glyph for U+" << std::hex << cp;
        EXPECT_TRUE(fonts.in_48(cp)) << t.where << ": no 48-dot glyph for U+" << std::hex << cp;
      }
      p += 2;
    }
  }
}

// The answers of the entry: its answer and its accepted answers.
std::vector<const char*> answers_of(const MaterialEntry& e) {
  // The main answer comes first and may be null, so callers have to test for it.
  std::vector<const char*> out{e.answer()};
  for (int32_t i = 0; i < e.accepted_count(); ++i) out.push_back(e.accepted_at(i));
  return out;
}

// Judges the common spelling of every answer that has one: where ハナヂ is stored, ハナジ must be right
// too. Answers that plain_spelling leaves alone are skipped and not counted. found is passed by
// reference and adds up over all the providers.
template <typename Provider>
void expect_plain_spellings_right(const char* material, uint32_t& found) {
  auto provider = std::make_unique<Provider>();
  provider->load();
  for (uint32_t i = 0; i < provider->count(); ++i) {
    const MaterialEntry& e = *provider->entry(i);
    for (const char* a : answers_of(e)) {
      if (a == nullptr || plain_spelling(a) == a) continue;
      ++found;
      EXPECT_TRUE(result_is_right(e.classify(plain_spelling(a).c_str())))
          << material << " " << u8(e.key()) << ": " << u8(plain_spelling(a).c_str()) << " is judged wrong";
    }
  }
}

TEST(DictionaryReadings, readings_with_small_tsu_marks_accept_their_common_spelling) {
  // Most learners type つづき as tsuzuki and はなぢ as hanaji: wherever a
  // reading is recalled, the spelling with ズ or ジ is right too. (The kana
  // copying drills show the kana, so there ヅ is the answer.)
  uint32_t found = 0;
  expect_plain_spellings_right<ReadingsProvider>("readings", found);
  expect_plain_spellings_right<SpecreadProvider>("specread", found);
  expect_plain_spellings_right<NhspecrdProvider>("nhspecrd", found);
  expect_plain_spellings_right<CompreadProvider>("compread", found);
  expect_plain_spellings_right<NhcomprdProvider>("nhcomprd", found);
  expect_plain_spellings_right<PurereadProvider>("pureread", found);
  expect_plain_spellings_right<GramformProvider>("gramform", found);
  expect_plain_spellings_right<GramprmrProvider>("gramprmr", found);
  expect_plain_spellings_right<VerbformProvider>("verbform", found);
  // Without this bound the test would pass even if no stored reading contained ヅ or ヂ. The keyword
  // readings below are not part of the count.
  EXPECT_GE(found, 30u) << "the tables hold fewer such readings than expected";
  // A kanji's readings typed in romaji for its keyword.
  auto keys = kanji_keys();
  for (uint32_t i = 0; i < keys->count(); ++i) {
    const KanjikeyEntry& k = *keys->entry(i);
    // Readings can also be typed for a keyword, but in romaji, so both the main reading and the
    // further ones are converted before they are judged.
    std::vector<const char*> readings{k.record()->reading};
    for (uint32_t r = 0; r < k.record()->readings.count; ++r) readings.push_back(k.record()->readings.items[r]);
    for (const char* r : readings) {
      if (plain_spelling(r) == r) continue;
      char romaji[64];
      // A failed conversion would leave no usable text in the buffer, so the test stops before
      // judging it.
      ASSERT_EQ(kana_to_romaji(plain_spelling(r).c_str(), romaji, sizeof romaji), 1) << u8(r);
      EXPECT_TRUE(result_is_right(k.classify(romaji))) << u8(k.kanji()) << ": " << romaji;
    }
  }
}

TEST(DictionaryLoanWords, loan_words_spread_over_the_kana_rows_and_lengths) {
  // Rows by the second byte of the first katakana: ア カ サ タ ナ ハ マ ヤ ラ ワ
  // (small kana and voiced ones with their row, ヴ with ア).
  const unsigned char row_start[] = {0xA1, 0xAB, 0xB5, 0xBF, 0xCA, 0xCF, 0xDE, 0xE3, 0xE9, 0xEE, 0xF4};
  // Searches from the last row down and takes the first start that isn't above the byte: ガ is
  // 0xAC, which is below 0xB5 and not below 0xAB, so it gets row 1. ヴ (0xF4) would land in the ワ
  // row by its code and is handled first.
  auto row_of = [&](const char* word) {
    const unsigned char b = static_cast<unsigned char>(word[1]);
    if (b == 0xF4) return 0;
    for (int r = 9; r >= 0; --r)
      if (b >= row_start[r]) return r;
    return -1;
  };
  LoanfillProvider loans;
  loans.load();
  ASSERT_EQ(loans.count(), LOAN_WORD_COUNT);
  int rows[10] = {};
  std::map<uint32_t, uint32_t> lengths;
  for (uint32_t i = 0; i < loans.count(); ++i) {
    const LoanfillEntry& e = *static_cast<LoanfillEntry*>(loans.entry(i));
    // row_of looks at the second byte alone, so the first must be known to be the katakana row.
    // The check on r then keeps -1 from being used as an index.
    ASSERT_EQ(static_cast<unsigned char>(e.written()[0]), 0xA5) << u8(e.written());
    const int r = row_of(e.written());
    ASSERT_GE(r, 0) << u8(e.written());
    ++rows[r];
    ++lengths[euc_char_count(e.written())];
    // Judged exactly, so one plain lowercase word.
    for (const char* p = e.answer(); *p; ++p) EXPECT_TRUE(*p >= 'a' && *p <= 'z') << e.answer();
  }
  for (int r = 0; r < 10; ++r) {
    // With 355 words, no row may hold fewer than 5 or more than 355 / 4 = 88. In the same way, no
    // single length may take more than 355 / 2 = 177 words, and at least six lengths must occur.
    EXPECT_GE(rows[r], 5) << "kana row " << r;
    EXPECT_LE(rows[r], static_cast<int>(LOAN_WORD_COUNT) / 4) << "kana row " << r;
  }
  EXPECT_GE(lengths.size(), 6u);
  for (const auto& [length, count] : lengths) EXPECT_LE(count, LOAN_WORD_COUNT / 2) << length << " kana";
}

TEST(DictionaryLoanWords, loan_words_are_real_with_their_english_source) {
  struct Case {
    const char* katakana;
    const char* meaning;  // null: the word must not be in the table
  };
  // The words with a null meaning are plain Japanese words that are often written in katakana.
  // Finding one of them in the table is the failure, so these cases end before the meaning is
  // compared.
  const Case cases[] = {
      {"アーケード", "arcade"}, {"テスト", "test"},  {"サイン", "sign"},   {"ニュース", "news"},
      {"ヨット", "yacht"},      {"ワイン", "wine"},  {"ロボット", "robot"}, {"ハンバーガー", "hamburger"},
      {"スゴイ", nullptr},      {"キレイ", nullptr}, {"タヌキ", nullptr},  {"ツバメ", nullptr},
      {"チラシ", nullptr},
  };
  KatafillProvider loans;
  loans.load();
  for (const Case& c : cases) {
    const MaterialEntry* e = loans.find(euc(c.katakana));
    if (c.meaning == nullptr) {
      EXPECT_EQ(e, nullptr) << c.katakana << " is no loan word";
      continue;
    }
    ASSERT_NE(e, nullptr) << c.katakana;
    EXPECT_STREQ(static_cast<const KatafillEntry*>(e)->meaning(), c.meaning) << c.katakana;
  }
}

TEST(DictionaryStarter, a_kana_word_accepts_all_its_meanings) {
  // With the kana alone as the prompt, the records that share their kana
  // accept each other's meanings, and a word's other meanings are its own
  // answers, not homophones.
  struct Case {
    const char* kana;
    const char* meaning;
    const char* typed;
  };
  const Case cases[] = {
      {"かぎ", "key", "lock"},          {"かぎ", "lock", "key"},           {"はし", "bridge", "chopsticks"},
      {"はし", "chopsticks", "bridge"}, {"ほぼ", "nearly", "almost"},      {"ふなたび", "voyage", "tripbyboat"},
      {"はんが", "woodblock-print", "woodcut"},
  };
  SimphiraProvider words;
  words.load();
  for (const Case& c : cases) {
    const SimphiraEntry* found = nullptr;
    for (uint32_t i = 0; i < words.count(); ++i) {
      const auto* e = static_cast<const SimphiraEntry*>(words.entry(i));
      // Kana and meaning are compared together, as the kana alone would fit several records: はし is
      // both bridge and chopsticks.
      if (std::strcmp(e->kana(), euc(c.kana)) == 0 && std::strcmp(e->answer(), c.meaning) == 0) found = e;
    }
    ASSERT_NE(found, nullptr) << c.kana << " " << c.meaning;
    EXPECT_TRUE(result_is_right(found->classify(c.typed))) << c.kana << " " << c.meaning << ": " << c.typed;
  }
  for (uint32_t i = 0; i < g_starter_vocabulary_table.count; ++i) {
    const StarterWordRecord& r = g_starter_vocabulary_table.records[i];
    // Gathers all that the record itself counts as an answer. A meaning in this set must not be
    // listed as a homophone as well, or one typed word would be both the word's own answer and
    // that of another word.
    std::set<std::string> own{r.meaning};
    for (const TextList* l : {&r.accepted, &r.further})
      for (uint32_t a = 0; a < l->count; ++a) own.insert(l->items[a]);
    for (uint32_t h = 0; h < r.homophones.count; ++h)
      EXPECT_EQ(own.count(r.homophones.items[h]), 0u) << u8(r.hiragana) << ": " << r.homophones.items[h];
  }
}

TEST(DictionaryWords, word_glosses_and_readings_a_learner_meets) {
  CompmeanProvider compounds;
  compounds.load();
  const MaterialEntry* search = nullptr;
  // Searched by the written form, which is converted to EUC-JP to match the table's bytes.
  for (uint32_t i = 0; i < compounds.count(); ++i)
    if (std::strcmp(static_cast<CompmeanEntry*>(compounds.entry(i))->written(), euc("検索")) == 0)
      search = compounds.entry(i);
  ASSERT_NE(search, nullptr);
  EXPECT_TRUE(result_is_right(search->classify("search")));
  // Nouns glossed as nouns carry no verb note.
  for (const Table<WordRecord>* t : {&g_special_word_table, &g_compound_word_table})
    for (uint32_t i = 0; i < t->count; ++i) {
      const WordRecord& w = t->records[i];
      // The note has to be an empty string here, not null, because the hinted tables must have a
      // note in every row.
      for (const char* noun : {"検索", "印象", "引算", "連れ"})
        if (std::strcmp(w.written, euc(noun)) == 0) EXPECT_STREQ(w.hint_note, "") << noun;
    }
  // One record for each written form of the plain readings; its other
  // readings are accepted there.
  std::set<std::string> written;
  for (uint32_t i = 0; i < g_pure_reading_table.count; ++i)
    EXPECT_TRUE(written.insert(g_pure_reading_table.records[i].written).second)
        << u8(g_pure_reading_table.records[i].written) << " twice";
  // A slur is never taught as a reading, and the kanji says why.
  const std::string slur = euc("めくら");
  for (const Table<WordRecord>* t : {&g_special_word_table, &g_compound_word_table})
    for (uint32_t i = 0; i < t->count; ++i) EXPECT_NE(t->records[i].kanji_hiragana, slur) << i;
  auto keys = kanji_keys();
  const KanjikeyEntry* blind = keys->find_form(euc("盲"));
  ASSERT_NE(blind, nullptr);
  for (uint32_t r = 0; r < blind->record()->readings.count; ++r)
    EXPECT_NE(std::string(blind->record()->readings.items[r]), euc("メクラ"));
  // Exactly one note must be attached to this kanji, so neither dropping it nor adding a second
  // goes unnoticed.
  EXPECT_EQ(blind->meaning_note_count(), 1);
}

}  // namespace
