#include <gtest/gtest.h>

#include "learning/item_key.h"
#include "learning_test_support.h"

namespace {

// The kanji rows of the character set stand in for the font's glyphs.
bool kanji_rows_have_glyphs(uint16_t code) { return (code & 0xFF) >= 0xB0 && (code & 0xFF) <= 0xF4; }

class KeyedFixture : public KeyedItem {
 public:
  KeyedFixture(const char* written, const char* reading, const char* topic, const char* answer)
      : written_(written), reading_(reading), topic_(topic), answer_(answer) {}
  const char* written_form() const override { return written_; }
  bool has_reading() const override { return reading_ != nullptr; }
  const char* reading() const override { return reading_; }
  const char* answer_text() const override { return answer_; }
  const char* topic() const override { return topic_; }

 private:
  const char *written_, *reading_, *topic_, *answer_;
};

}  // namespace

TEST(ItemKey, key_parts_drop_or_turn_their_blanks_and_the_answer_keeps_them) {
  struct Case {
    const char* written;
    const char* reading;
    const char* topic;
    const char* answer;
    const char* key;
  };
  const Case cases[] = {
      {"X doing the action", nullptr, nullptr, "a b", "Xdoingtheaction=a b"},
      {"w", "r e a d", "fairy tale", "ans", "w^read>fairy+tale=ans"},
      {"w", "", "", "ans", "w^=ans"},  // a reading is written even when empty; an empty topic is not
      {"", nullptr, nullptr, "", "="},
  };
  for (const Case& c : cases) {
    KeyedFixture item(c.written, c.reading, c.topic, c.answer);
    EXPECT_STREQ(item.key_text(), c.key) << c.key;
    EXPECT_EQ(item.key_text(), item.key_text());
  }
  EXPECT_STREQ(compose_description_key("X goes  far", "(polite style)").get(), "X+goes++far+(polite+style)");
  EXPECT_STREQ(compose_description_key("alone", nullptr).get(), "alone");
  EXPECT_STREQ(compose_three_part_key("a b", "c", "").get(), "a b+c+");
  EXPECT_STREQ(compose_pair_key("おう", "to be").get(), "おう=to be");
}

TEST(ItemKey, written_forms_give_their_kana_and_other_characters) {
  g_glyph16_test = kanji_rows_have_glyphs;
  char buffer[3];
  KeyedFixture word(euc("一つ"), nullptr, nullptr, "x");
  EXPECT_EQ(word.kana_count(), 1);
  EXPECT_STREQ(word.kana_at(0, buffer), euc("つ"));
  EXPECT_EQ(word.kana_at(1, buffer), nullptr);
  EXPECT_EQ(word.kanji_count(), 1);
  EXPECT_STREQ(word.kanji_at(0, buffer), euc("一"));
  EXPECT_EQ(word.kanji_at(1, buffer), nullptr);
  // A kanji whose second byte could lead a kana (B0 A5) is passed over
  // whole, so its trail byte never pairs with the kana that follows.
  KeyedFixture sorrow(euc("哀れ"), nullptr, nullptr, "x");
  EXPECT_EQ(sorrow.kana_count(), 1);
  EXPECT_STREQ(sorrow.kana_at(0, buffer), euc("れ"));
  EXPECT_EQ(sorrow.kanji_count(), 1);
  EXPECT_STREQ(kana_at(euc("哀あ"), 0, buffer, kanji_rows_have_glyphs), euc("あ"));

  // ASCII bytes are skipped one by one; marks without a glyph count as neither.
  const char* mixed = euc("abかcキd、坂");
  EXPECT_EQ(count_kana(mixed), 2);
  EXPECT_STREQ(kana_at(mixed, 1, buffer), euc("キ"));
  EXPECT_EQ(count_kanji(mixed, kanji_rows_have_glyphs), 1);
  EXPECT_STREQ(kanji_at(mixed, 0, buffer, kanji_rows_have_glyphs), euc("坂"));
  // Without a font nothing counts as a kanji.
  EXPECT_EQ(count_kanji(mixed, nullptr), 0);
  EXPECT_EQ(count_kana(nullptr), 0);
  EXPECT_EQ(kana_at(nullptr, 0, buffer), nullptr);
  EXPECT_EQ(kana_at(mixed, -1, buffer), nullptr);
  // A lead byte before the terminator is skipped alone, never read past.
  EXPECT_EQ(count_kana("\xA4"), 0);
  EXPECT_EQ(count_kanji("\xB0", kanji_rows_have_glyphs), 0);
  g_glyph16_test = font_has_glyph16;
}
