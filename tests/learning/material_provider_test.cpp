/*
 * Checks how the material providers turn table rows into entries and find them again. A provider
 * is built over its tables, load() fills it, and then its entries are counted, reached by
 * position, or looked up by key or by form. Expected entries are compared by address, so a lookup
 * has to return the provider's own entry and not just an equal one. The tables are small fixtures
 * or local arrays, except for one pass over the converter's own romaji table.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "fixture_tables.h"
#include "learning/material_provider.h"
#include "learning_test_support.h"
#include "platform/kana.h"

TEST(MaterialProvider, entries_follow_the_table_and_are_found_by_key) {
  const FixtureTables& t = fixture_tables();
  SpecmeanProvider provider(table_of(t.special_words));
  provider.load();
  ASSERT_EQ(provider.count(), 3u);
  EXPECT_STREQ(provider.material_id(), "specmean");
  EXPECT_EQ(provider.entry(0)->record(), &t.special_words[0]);
  EXPECT_EQ(provider.entry(2)->record(), &t.special_words[2]);
  EXPECT_EQ(provider.entry(3), nullptr);
  // Positions are unsigned, so an index of -1 would arrive as 0xFFFFFFFF and must fail the range
  // check just as 3 does, the first position past the end.
  EXPECT_EQ(provider.entry(0xFFFFFFFFu), nullptr);
  // The key is the whole composed text with its ^ and = parts, which is why the meaning alone
  // finds nothing.
  EXPECT_EQ(provider.find(euc("二つ^ふた=two-things")), provider.entry(1));
  EXPECT_EQ(provider.find("two-things"), nullptr);
  EXPECT_EQ(provider.self_if_plain(), &provider);
  // A provider refuses as a filter.
  EXPECT_FALSE(provider.accepts(provider.entry(0)));
  EXPECT_FALSE(provider.accepts_part(euc("一")));
}

TEST(MaterialProvider, equal_keys_are_both_filed_and_the_first_is_found) {
  std::vector<KanaWordRecord> twice = {{euc("しろ"), euc("シロ"), "white"}, {euc("しろ"), euc("シロ"), "white"}};
  HirafillProvider provider(table_of(twice));
  provider.load();
  EXPECT_EQ(provider.index().filed(), 2u);
  EXPECT_EQ(provider.find(euc("しろ=white")), provider.entry(0));
}

TEST(MaterialProvider, kanji_and_kana_providers_also_find_entries_by_form) {
  const FixtureTables& t = fixture_tables();
  KanjikeyProvider keywords(table_of(t.kanji));
  keywords.load();
  EXPECT_EQ(keywords.find_form(euc("坂")), keywords.entry(2));
  EXPECT_EQ(keywords.find(euc("坂")), keywords.entry(2));
  EXPECT_EQ(keywords.self_if_plain(), nullptr);
  ReadingsProvider readings(table_of(t.kanji));
  readings.load();
  EXPECT_EQ(readings.self_if_plain(), &readings);
  EXPECT_EQ(readings.find_form(euc("二")), readings.entry(1));

  HiraromaProvider hiragana(table_of(t.basic_hiragana), table_of(t.voiced_hiragana), table_of(t.hiragana_lessons));
  hiragana.load();
  // Four basic and two voiced kana make the six entries; the two lessons are counted apart and
  // take no position.
  ASSERT_EQ(hiragana.count(), 6u);
  EXPECT_EQ(hiragana.basic_count(), 4u);
  EXPECT_EQ(hiragana.lesson_count(), 2u);
  EXPECT_EQ(hiragana.entry(4)->record(), &t.voiced_hiragana[0]);  // the voiced kana follow the basic ones
  EXPECT_EQ(hiragana.entry(6), nullptr);
  EXPECT_EQ(hiragana.find_form(euc("じ")), hiragana.entry(5));
  EXPECT_EQ(hiragana.find(euc("の")), hiragana.entry(2));
  EXPECT_EQ(hiragana.self_if_plain(), nullptr);
}

TEST(MaterialProvider, the_romaji_table_gives_one_entry_per_short_kana_with_its_first_romaji) {
  // ジ twice (ji, zi), フ twice (fu, hu), a three-character kana, and a null.
  const char* romaji[] = {"ji", "fu", "zi", "hu", "kkya", "a", "x"};
  const char* kana[] = {euc("ジ"), euc("フ"), euc("ジ"), euc("フ"), euc("ッキャ"), euc("ア"), nullptr};
  // Of the seven pairs, the second ジ and フ, the long ッキャ and the null drop out, which leaves ji,
  // fu and a at positions 0 to 2.
  WapuroProvider provider(romaji, kana, 7);
  provider.load();
  ASSERT_EQ(provider.count(), 3u);
  EXPECT_STREQ(provider.entry(0)->answer(), "ji");
  EXPECT_STREQ(provider.entry(1)->answer(), "fu");
  EXPECT_STREQ(provider.entry(2)->answer(), "a");
  EXPECT_EQ(provider.find(euc("ジ")), provider.entry(0));
  EXPECT_EQ(provider.find(euc("ッキャ")), nullptr);

  // Over the converter's own table every kana of at most two characters
  // appears once, answered by the first romaji listed for it.
  WapuroProvider real;
  real.load();
  std::set<std::string> expected;
  for (int i = 0; i < ROMAJI_KANA_PAIRS; ++i) {
    // EUC-JP stores each of these kana in two bytes, so four bytes are two characters.
    if (std::strlen(g_romaji_kana_table.kana[i]) <= 4) expected.insert(g_romaji_kana_table.kana[i]);
  }
  ASSERT_EQ(real.count(), expected.size());
  for (uint32_t i = 0; i < real.count(); ++i) {
    const WapuroEntry* e = real.entry(i);
    int first = -1;
    for (int p = 0; p < ROMAJI_KANA_PAIRS && first < 0; ++p) {
      if (std::strcmp(g_romaji_kana_table.kana[p], e->kana()) == 0) first = p;
    }
    EXPECT_STREQ(e->answer(), g_romaji_kana_table.romaji[first]);
  }
}

TEST(MaterialProvider, the_typing_drill_holds_its_sixty_two_characters) {
  uint32_t codes[KANA_KEY_CODE_COUNT];
  // The lead byte 0xA5 sits in the low byte of the code: i = 1 gives 0xA2A5, whose text is A5
  // followed by A2.
  for (int i = 0; i < KANA_KEY_CODE_COUNT; ++i) codes[i] = 0xA5u | ((0xA1u + i) << 8);
  KanatypeProvider provider(codes);
  provider.load();
  EXPECT_EQ(provider.count(), 62u);
  EXPECT_EQ(provider.entry(62), nullptr);
  EXPECT_EQ(provider.entry(61)->code(), codes[61]);
  const char second[] = {'\xA5', '\xA2', '\0'};
  EXPECT_STREQ(provider.entry(1)->answer(), second);
  EXPECT_EQ(provider.find(second), provider.entry(1));
}
