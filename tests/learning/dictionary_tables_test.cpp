/*
 * Holds the row counts of the built-in dictionary's tables and lesson lists to numbers written
 * down here, so a row added or lost by accident shows up as a failed test. The pairs of actual and
 * expected count sit in one array that a single loop compares.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "learning/dictionary.h"

namespace {

TEST(DictionaryTables, every_table_has_its_fixed_count) {
  struct Case {
    const char* name;
    uint32_t count;
    uint32_t expected;
  };
  // A deliberate change to a table has to change its number here too. Kana words and starter
  // vocabulary must stay equal at 1065, because other tests compare the two row by row.
  const Case cases[] = {
      {"kanji", g_kanji_table.count, 1972},
      {"special words", g_special_word_table.count, 1414},
      {"compound words", g_compound_word_table.count, 1401},
      {"unhinted special words", g_unhinted_special_word_table.count, 1385},
      {"unhinted compound words", g_unhinted_compound_word_table.count, 1399},
      {"pure readings", g_pure_reading_table.count, 6071},
      {"kana words", g_kana_word_table.count, 1065},
      {"starter vocabulary", g_starter_vocabulary_table.count, 1065},
      {"loan words", g_loan_word_table.count, 355},
      {"easy katakana", g_easy_katakana_table.count, 129},
      {"simple hiragana", g_simple_hiragana_table.count, 103},
      {"grammar forms", g_grammar_form_table.count, 455},
      {"grammar primer", g_grammar_primer_table.count, 168},
      {"verb forms", g_verb_form_table.count, 507},
      {"kana sounds", g_kana_sound_table.count, 168},
      {"pronunciation texts", g_pronunciation_text_table.count, 37},
      {"kana romaji", g_kana_romaji_table.count, 113},
      {"basic hiragana", g_basic_hiragana_table.count, 48},
      {"voiced hiragana", g_voiced_hiragana_table.count, 25},
      {"basic katakana", g_basic_katakana_table.count, 48},
      {"voiced katakana", g_voiced_katakana_table.count, 26},
      {"kanji lessons", g_kanji_lesson_list.count, 300},
      {"starter lessons", g_starter_vocabulary_lesson_list.count, 45},
      {"hiragana lessons", g_hiragana_lesson_list.count, 7},
      {"katakana lessons", g_katakana_lesson_list.count, 8},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run names every table that is off.
  for (const Case& c : cases) EXPECT_EQ(c.count, c.expected) << c.name;
}

}  // namespace
