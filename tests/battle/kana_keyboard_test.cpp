// Kana touch-typing: the keyboard rows and their kana, the voicing marks,
// the on-screen keyboard and its hint, and the one-key fields of the drill.

#include "battle/kana_keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_test_support.h"
#include "battle/kana_key_input.h"
#include "platform/kana.h"
#include "shell/shell_fixture.h"

namespace {

using namespace battle_test;
using Log = std::vector<std::string>;

// The tests write a kana as its two EUC-JP bytes, while the keyboard functions work on the packed
// code.
uint32_t code(const char* kana) { return euc_code(kana); }

// k is not checked here, so callers keep it below the row's count.
const KeyboardKey& key_at(int row, int k) { return g_keyboard_rows[row].keys[k]; }

TEST(KanaKeyboard, rows_hold_the_keys_of_the_kana_layout) {
  struct RowShape {
    int count;
    int offset;
    char first;
    char last;
  };
  // Count, offset, first and last label of each row. The last label is looked up through the
  // count, so a key too many or too few also shows up as a wrong label.
  const RowShape rows[KEYBOARD_ROWS] = {{13, 0, '`', '='}, {13, 75, 'Q', '\\'}, {11, 85, 'A', '\''}, {10, 110, 'Z', '/'}};
  for (int r = 0; r < KEYBOARD_ROWS; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(g_keyboard_rows[r].count, rows[r].count);
    EXPECT_EQ(g_keyboard_rows[r].offset, rows[r].offset);
    EXPECT_EQ(key_at(r, 0).label, rows[r].first);
    EXPECT_EQ(key_at(r, rows[r].count - 1).label, rows[r].last);
  }

  // The kana of the keys whose shifted kana differ or that are easily
  // mistaken, by row and place: plain, shifted.
  struct KeyKana {
    int row;
    int key;
    const char* plain;
    const char* shifted;
  };
  // Two of these keys, ロ and ム, give the same kana with and without shift.
  const KeyKana keys[] = {
      {0, 0, "\xA5\xED", "\xA5\xED"},     // ` ロ ロ
      {0, 10, "\xA5\xEF", "\xA5\xF2"},    // 0 ワ ヲ
      {0, 11, "\xA5\xDB", "\xA1\xBC"},    // - ホ ー
      {1, 10, "\xA1\xAB", "\xA1\xD6"},    // [ ゛ 「
      {1, 11, "\xA1\xAC", "\xA1\xD7"},    // ] ゜ 」
      {1, 12, "\xA5\xE0", "\xA5\xE0"},    // \ ム ム
      {3, 0, "\xA5\xC4", "\xA5\xC3"},     // z ツ ッ
      {3, 7, "\xA5\xCD", "\xA1\xA2"},     // , ネ 、
      {3, 8, "\xA5\xEB", "\xA1\xA3"},     // . ル 。
      {3, 9, "\xA5\xE1", "\xA1\xA6"},     // / メ ・
  };
  for (const KeyKana& k : keys) {
    SCOPED_TRACE(key_at(k.row, k.key).label);
    EXPECT_EQ(key_plain_kana(key_at(k.row, k.key)), code(k.plain));
    EXPECT_EQ(key_shifted_kana(key_at(k.row, k.key)), code(k.shifted));
  }
}

TEST(KanaKeyboard, voicing_tables_and_their_reverse) {
  int voiced = 0;
  int semi = 0;
  // Goes through each possible second byte; the tables answer 0 where a kana has no such form. A
  // form that exists must lead back to the byte it came from.
  for (int b = 0; b < 256; ++b) {
    const auto second = static_cast<uint8_t>(b);
    // In the katakana block a voiced kana follows its plain one and a
    // semi-voiced kana comes next; only ウ and ヴ stand apart.
    if (const uint8_t v = voiced_form(second)) {
      ++voiced;
      EXPECT_EQ(plain_of_voiced(v), second);
      if (second != 0xA6) {
        EXPECT_EQ(v, second + 1);
      }
    }
    if (const uint8_t s = semi_voiced_form(second)) {
      ++semi;
      EXPECT_EQ(plain_of_semi_voiced(s), second);
      EXPECT_EQ(s, second + 2);
    }
  }
  // The K, S, T and H rows give five voiced kana each, and ウ makes 21; only the H row has
  // semi-voiced ones. The counts also catch empty tables, with which the loop would check nothing.
  EXPECT_EQ(voiced, 21);
  EXPECT_EQ(semi, 5);
  EXPECT_EQ(voiced_form(0xA6), 0xF4);  // ウ ヴ
  EXPECT_EQ(voiced_form(0xC4), 0xC5);  // ツ ヅ
  EXPECT_EQ(voiced_form(0xC3), 0);     // the small tsu has none

  // Takes off either mark; a code without one comes back unchanged.
  EXPECT_EQ(plain_kana(code(GA)), code(KA));
  EXPECT_EQ(plain_kana(code(PA)), code(HA));
  EXPECT_EQ(plain_kana(code(A_)), code(A_));
  EXPECT_EQ(plain_kana(code(KAGI)), code(KAGI));
}

TEST(KanaKeyboard, the_key_of_a_kana) {
  struct Case {
    const char* name;
    uint32_t kana;
    KeyLocation at;
  };
  // An empty location stands for no key. A voiced kana has none because it is typed as its plain
  // kana and then the mark. ロ is on its key both plain and shifted, and the unshifted way is the
  // one reported.
  const Case cases[] = {
      {"ka is the t key", code(KA), {1, 4, false}},
      {"wo is the shifted 0 key", code(WO), {0, 10, true}},
      {"ro is the backquote key unshifted", code("\xA5\xED"), {0, 0, false}},
      {"the long vowel mark is the shifted minus", code("\xA1\xBC"), {0, 11, true}},
      {"mu is the wide last key of row 1", code("\xA5\xE0"), {1, 12, false}},
      {"no key types ga", code(GA), {}},
      {"no key types a hiragana", code("\xA4\xA2"), {}},
      {"nothing for no kana", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const KeyLocation at = locate_kana_key(c.kana);
    EXPECT_EQ(at.row, c.at.row);
    EXPECT_EQ(at.key, c.at.key);
    EXPECT_EQ(at.shifted, c.at.shifted);
  }
}

// Owns a keyboard picture and frees it before the screen it was made for is torn down.
class KeyboardPictureTest : public shell_test::ScreenTest {
 protected:
  void TearDown() override {
    keyboard.free();
    ScreenTest::TearDown();
  }
  uint32_t picture_pixel(int x, int y) const {
    // row_length() is used as a count of pixels, not bytes, and need not equal the picture's
    // width.
    return keyboard.picture.pixels()[y * keyboard.picture.row_length() + x];
  }
  static constexpr uint32_t FACE = 0xF0C850;
  KeyboardPicture keyboard;
};

TEST_F(KeyboardPictureTest, key_frames_one_pixel_wide) {
  ASSERT_TRUE(keyboard.build());
  EXPECT_EQ(keyboard.picture.width(), 765);
  EXPECT_EQ(keyboard.picture.height(), 255);
  struct Probe {
    int x;
    int y;
    bool frame;
  };
  // Several probes are direct neighbours, so an edge that is off by one pixel fails: 661 is empty
  // and 662 is frame. The 255 pixels of height are five rows of 51; the fifth, probed at x 380,
  // has its frame at 204 and 253 and is empty at 230.
  const Probe probes[] = {
      {0, 0, true},     {25, 25, false},  {49, 25, true},   {50, 25, true},    {100, 25, false},
      {661, 25, false}, {662, 25, true},  {761, 25, true},  {74, 76, true},    {75, 76, true},
      {203, 230, true}, {380, 230, false}, {380, 204, true}, {380, 253, true},  {620, 200, true},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(picture_pixel(p.x, p.y), p.frame ? 0xFFFFFFFFu : 0u);
  }
}

TEST_F(KeyboardPictureTest, the_hint_picks_out_the_key_to_press) {
  struct Case {
    const char* name;
    uint32_t kana;
    int face_x;  // where the key's face stands, or -1
    int face_y;
    bool shifts;
  };
  // On the screen the keyboard starts at (18, 321) and keys stand 51 apart. The t key is number 4
  // of row 1, which is offset by 75, so its face is at x = 75 + 204 + 18 = 297 and y = 321 + 51 =
  // 372.
  const Case cases[] = {
      {"ka: the t key", code(KA), 75 + 51 * 4 + 18, 321 + 51, false},
      {"wo: the 0 key and both shift keys", code(WO), 0 + 51 * 10 + 18, 321, true},
      {"a hiragana: no key", code("\xA4\xA2"), -1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The hint is drawn over what is there, so a face left from the case before would be taken for
    // a new one.
    SDL_FillRect(canvas_, nullptr, 0);
    keyboard.draw_hint(c.kana, false);
    if (c.face_x >= 0) {
      EXPECT_EQ(pixel(c.face_x + 40, c.face_y + 40), FACE);
    }
    // Compared with the flag rather than just expected, so the shift faces must also be absent
    // when the kana needs no shift.
    EXPECT_EQ(pixel(18 + 60, 474 + 40) == FACE, c.shifts);
    EXPECT_EQ(pixel(638 + 100, 474 + 40) == FACE, c.shifts);
    // Another key keeps its label (the fixture font's cell of its byte).
    EXPECT_EQ(pixel(75 + 22 + 8, 372 + 4 + 8), shell_test::CELL_TAG | 'Q');
  }
  // The wide last key of row 1 also shows its right half.
  SDL_FillRect(canvas_, nullptr, 0);
  // This key's face begins at x = 75 + 51 * 12 + 18 = 705. The probe at 760 lies 55 pixels in,
  // beyond the 51 of an ordinary key.
  keyboard.draw_hint(code("\xA5\xE0"), false);
  EXPECT_EQ(pixel(730 + 30, 372 + 30), FACE);
}

// --- the drill's fields -------------------------------------------------------------

class KanaKeyInputTest : public FieldTest {};

TEST_F(KanaKeyInputTest, each_key_is_judged_at_once) {
  struct Case {
    const char* name;
    int symbol;
    int shift;
    Log logged;
    Log reports;
  };
  // The expected answer is ツ, the plain kana of the z key. A key that has a kana, and SPACE, are
  // both logged and reported; ignored keys do neither. A voicing mark is judged by itself and does
  // not wait for a kana to join.
  const Case cases[] = {
      {"the right kana strikes", 'z', 0, {"\xA5\xC4"}, {"strike"}},
      {"a wrong kana misses", 'z', 1, {"\xA5\xC3"}, {"miss"}},
      {"the voicing mark alone is a kana", '[', 0, {"\xA1\xAB"}, {"miss"}},
      {"SPACE is an empty answer, always a miss", ' ', 0, {""}, {"miss"}},
      {"a key without a kana is ignored", 13, 0, {}, {}},
      {"keys above 127 are ignored", 200, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The entry and the owner are declared before the field, which works on them through pointers,
    // so they outlive it.
    FakeEntry entry("\xA5\xC4");  // ツ
    FakeActivity owner;
    KanaKeyAnswerInput field(&owner);
    field.reset(nullptr, &entry);
    field.on_key('z');  // the translated slot types nothing
    field.on_key_down_raw(c.symbol, c.shift);
    EXPECT_EQ(entry.logged, c.logged);
    EXPECT_EQ(owner.log, c.reports);
  }
}

TEST_F(KanaKeyInputTest, practice_waits_for_the_right_key) {
  FakeEntry entry("\xA5\xF2");  // ヲ
  FakeActivity owner;
  KanaKeyPracticeInput field(&owner);
  field.reset(nullptr, &entry);
  EXPECT_EQ(field.expected_kana(), code(WO));
  // The unshifted 0 key types ワ, which is wrong here, and SPACE is no answer in practice. Neither
  // is reported, so the field simply goes on waiting.
  field.on_key_down_raw('0', 0);
  field.on_key_down_raw(' ', 0);
  EXPECT_TRUE(owner.log.empty());
  field.on_key_down_raw('0', 1);
  EXPECT_EQ(owner.log, (Log{"corrected"}));
  // Unlike the answer field, practice logs nothing, not even the right key.
  EXPECT_TRUE(entry.logged.empty());
  EXPECT_EQ(field.width(), 0);
  EXPECT_EQ(field.height(), 0);
}

}  // namespace
