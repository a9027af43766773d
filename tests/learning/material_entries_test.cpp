/*
 * Checks how entries built over single table records judge typed text, compose their keys and give
 * their side texts. Several classes can stand on the same record, one asking for its reading and
 * another for its meaning, so the tests show which field each class takes as its answer. Cases are
 * written in UTF-8 and converted to EUC-JP before they reach classify or are compared with a key.
 * The last test runs overlong and malformed texts through a selection of the classes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixture_tables.h"
#include "learning/material_entries.h"
#include "learning_test_support.h"

namespace {

struct JudgeCase {
  // Points at an entry local to the test, which must outlive the call to expect_codes.
  const MaterialEntry* entry;
  const char* typed;  // UTF-8; turned into EUC-JP
  int32_t code;
};

void expect_codes(const std::vector<JudgeCase>& cases) {
  for (const JudgeCase& c : cases) {
    // ASCII is unchanged by the conversion, so English and romaji cases arrive just as written. A
    // text that cannot be converted would arrive as null and be judged as an error.
    const char* typed = euc(c.typed);
    EXPECT_EQ(c.entry->classify(typed), c.code) << c.entry->material_id() << " " << c.typed;
  }
}

}  // namespace

TEST(MaterialEntries, kanji_entries_judge_readings_and_keywords) {
  const FixtureTables& t = fixture_tables();
  ReadingsEntry one_reading(&t.kanji[0]);
  // "one" stands on the same record as one_reading above, but takes the English keyword as its
  // answer where the other takes イチ.
  KanjikeyEntry one(&t.kanji[0]), slope(&t.kanji[2]), hole(&t.kanji[3]), decrease(&t.kanji[4]);
  // "hitotsu" and "hitotu" are two spellings of the same kana, so both are recognised as a
  // reading. RESULT_ALT also covers a misspelt alternative, as "hil" for "hill" shows, so the code
  // alone does not tell which of the two was typed.
  expect_codes({
      {&one_reading, "イチ", RESULT_PER},
      {&one_reading, "イツ", RESULT_INC},  // only the main reading counts
      {&one_reading, "ヒトツ", RESULT_INC},
      {&one, "one", RESULT_PER},
      {&one, "oen", RESULT_PFR},
      {&one, "on", RESULT_PFR},
      {&one, "1", RESULT_ACC},
      {&one, "ichi", RESULT_ALT},  // a reading in romaji instead of the keyword
      {&one, "hitotsu", RESULT_ALT},
      {&one, "hitotu", RESULT_ALT},
      {&one, "itsu", RESULT_ALT},
      {&one, "ichix", RESULT_INC},  // the romaji must convert as a whole
      {&one, "ni", RESULT_INC},
      {&one, "two", RESULT_INC},
      {&one, "", RESULT_INC},
      {&slope, "hill", RESULT_ALP},
      {&slope, "hil", RESULT_ALT},
      {&slope, "saka", RESULT_ALT},
      {&slope, "slop", RESULT_PFR},
      {&hole, "cavern", RESULT_ACC},
      {&hole, "caverns", RESULT_ACC},
      {&hole, "ca", RESULT_INC},  // accepted items get no beginnings
      {&decrease, "dwindle", RESULT_ALP},
      {&decrease, "dwindled", RESULT_ALT},
      {&decrease, "decreased", RESULT_PFR},  // one letter from the keyword itself
  });
  EXPECT_TRUE(one.marks_confusions());
  EXPECT_FALSE(one_reading.marks_confusions());
  // A reading typed in romaji counts as right, but the keyword is what replaces it.
  EXPECT_STREQ(one.canonical_text("ichi"), "one");
  EXPECT_EQ(one.story_count(), 1);
  EXPECT_STREQ(one.story_at(0), "A story of the kanji.");
  // An index equal to the count gives null, and so does index 0 where the count is 0.
  EXPECT_EQ(one.story_at(1), nullptr);
  EXPECT_EQ(one.remark_count(), 0);
  EXPECT_EQ(one.remark_at(0), nullptr);
}

TEST(MaterialEntries, word_entries_judge_part_and_whole_readings_and_meanings) {
  const FixtureTables& t = fixture_tables();
  // For the same word 一つ the two reading classes mirror each other: this one takes ヒト as the
  // answer and ヒトツ as merely accepted, while one_thing below has them the other way round.
  SpecreadEntry read(&t.special_words[0]);
  NhcomprdEntry unhinted(&t.special_words[2]);
  PurereadEntry seven(&t.pure_readings[1]), one_thing(&t.pure_readings[0]);
  // Built on the same record as "read", this entry asks for the meaning. Its answer is
  // "one-thing", so the form without the hyphen is the exact one and the hyphenated text counts as
  // one extra byte.
  SpecmeanEntry mean(&t.special_words[0]);
  CompmeanEntry road(&t.special_words[2]);
  expect_codes({
      {&read, "ヒト", RESULT_PER},
      {&read, "ヒトツ", RESULT_UNC},  // the whole word's reading
      {&read, "ヒトッ", RESULT_INC},
      {&read, "イチ", RESULT_INC},
      {&unhinted, "サカミチ", RESULT_PER},
      {&seven, "シチ", RESULT_PER},
      {&seven, "ナナ", RESULT_UNC},
      {&seven, "ヒチ", RESULT_INC},
      {&one_thing, "ヒトツ", RESULT_PER},
      {&one_thing, "ヒト", RESULT_UNC},  // the partial reading
      {&mean, "onething", RESULT_PER},
      {&mean, "one-thing", RESULT_PFR},
      {&mean, "one thing", RESULT_PFR},
      {&mean, "onethin", RESULT_PFR},
      {&mean, "single thing", RESULT_ACC},
      {&mean, "singlething", RESULT_ACC},
      {&mean, "single", RESULT_INC},
      {&road, "hillroad", RESULT_PER},
      {&road, "slope", RESULT_ACC},
      {&road, "road", RESULT_INC},
  });
  EXPECT_STREQ(read.full_reading(), euc("ヒトツ"));
  EXPECT_STREQ(read.hint(), "one thing");
}

TEST(MaterialEntries, kana_word_entries_judge_kana_and_meanings) {
  const FixtureTables& t = fixture_tables();
  // The word itself is written in hiragana, but its answer is kept in katakana. The two are not
  // treated as equal, so typing おう is wrong.
  HirafillEntry king(&t.kana_words[0]);
  // This entry and the next share one loan word: here the kana are the answer, there the English
  // meaning is.
  KatafillEntry arcade_kana(&t.loan_words[0]);
  LoanfillEntry arcade(&t.loan_words[0]);
  // "rular" changes one letter of the accepted "ruler" and is wrong, while "monarhc" swaps two
  // letters of the alternative "monarch" and is still taken.
  SimphiraEntry starter_king(&t.starter_words[0]);
  SimphiraWordEntry curse(&t.kana_meanings[1]);
  EasykataEntry ice(&t.kana_meanings[0]);
  expect_codes({
      {&king, "オウ", RESULT_PER},
      {&king, "おう", RESULT_INC},
      {&king, "king", RESULT_INC},
      {&arcade_kana, "アーケード", RESULT_PER},
      {&arcade_kana, "アケード", RESULT_INC},
      {&arcade, "arcade", RESULT_PER},
      {&arcade, "arcad", RESULT_INC},  // loan-word meanings are judged exactly
      {&starter_king, "king", RESULT_PER},
      {&starter_king, "kin", RESULT_PFR},
      {&starter_king, "ruler", RESULT_ACC},
      {&starter_king, "rular", RESULT_INC},
      {&starter_king, "monarch", RESULT_ALP},
      {&starter_king, "monarhc", RESULT_ALT},
      {&starter_king, "queen", RESULT_INC},
      {&curse, "curse", RESULT_PER},
      {&curse, "spell", RESULT_ACC},
      {&curse, "slow", RESULT_ALP},
      {&ice, "icecream", RESULT_PER},
      {&ice, "ice cream", RESULT_PFR},
      {&ice, "ice", RESULT_PFR},
  });
}

TEST(MaterialEntries, form_and_sound_entries_judge_exactly) {
  const FixtureTables& t = fixture_tables();
  // コイツ here and イキマス for the next entry are accepted without being the main answer, hence
  // RESULT_UNC and not RESULT_PER.
  GramformEntry this_thing(&t.grammar[0]);
  GramprmrEntry goes(&t.grammar[1]);
  VerbformEntry throw_form(&t.verb_forms[0]);
  // Upper and lower case differ here: "A" is wrong for the answer "a".
  TextfillEntry vowel(&t.texts[0]);
  KanaintrEntry ka(&t.sounds[1]);
  LogihiraEntry pyo(&t.kana_romaji[1]);
  expect_codes({
      {&this_thing, "コレ", RESULT_PER},
      {&this_thing, "コイツ", RESULT_UNC},
      {&this_thing, "ソレ", RESULT_INC},
      {&goes, "イキマス", RESULT_UNC},
      {&throw_form, "ナゲ", RESULT_PER},
      {&throw_form, "ナゲル", RESULT_INC},
      {&vowel, "a", RESULT_PER},
      {&vowel, "A", RESULT_INC},
      {&ka, "ka", RESULT_PER},
      {&ka, "ca", RESULT_INC},
      {&pyo, "pyo", RESULT_PER},
      {&pyo, "pio", RESULT_INC},
  });
  // Kana-sound answers go to the pronunciation-text material.
  EXPECT_STREQ(ka.material_id(), MATERIAL_TEXTFILL);
  EXPECT_STREQ(ka.wide_form(), euc("ｋａ"));
  EXPECT_STREQ(vowel.detail(), "This vowel is pronounced like ah.");
  EXPECT_EQ(goes.placement(), 1);
}

TEST(MaterialEntries, kana_entries_take_other_romaji_of_the_same_kana) {
  const FixtureTables& t = fixture_tables();
  // What is typed is turned into kana and compared with the entry's own. "si" gives し just as
  // "shi" does, so it is an alternative, while the spelling kept in the table is the exact answer.
  HiraromaEntry shi(&t.basic_hiragana[0]), tsu(&t.basic_hiragana[1]);
  KataromaEntry katakana_shi(&t.basic_katakana[1]), n(&t.basic_katakana[2]);
  // Slips are not forgiven: "sh" is one letter short of "shi" and "tsuu" one letter longer than
  // "tsu", and both are wrong.
  expect_codes({
      {&shi, "shi", RESULT_PER},
      {&shi, "si", RESULT_ALT},
      {&shi, "su", RESULT_INC},
      {&shi, "sh", RESULT_INC},
      {&shi, "shix", RESULT_INC},  // the romaji must convert as a whole
      {&shi, "sip", RESULT_INC},
      {&shi, "", RESULT_INC},
      {&tsu, "tu", RESULT_ALT},
      {&tsu, "tsu", RESULT_PER},
      {&tsu, "tsuu", RESULT_INC},
      {&katakana_shi, "si", RESULT_ALT},
      {&n, "n", RESULT_PER},
      {&n, "nn", RESULT_ALT},
  });
  EXPECT_TRUE(shi.marks_confusions());
  EXPECT_STREQ(shi.canonical_text("si"), "shi");
  EXPECT_EQ(shi.canonical_text("shi"), nullptr);
}

TEST(MaterialEntries, typing_entries_answer_with_their_kana) {
  WapuroEntry ka("ka", euc("カ"));
  // Starts without a character, so set_code must come before it is judged or asked for its key.
  KanatypeEntry ha;
  const char* katakana_ha = euc("ハ");
  // The two EUC-JP bytes are packed with the first one lowest: ハ is A5 CF, which makes the code
  // 0xCFA5. The casts to uint8_t matter because a plain char may be signed, and a negative byte
  // would spread ones over the upper bits.
  ha.set_code(static_cast<uint8_t>(katakana_ha[0]) | (static_cast<uint8_t>(katakana_ha[1]) << 8));
  expect_codes({
      {&ka, "ka", RESULT_PER},
      {&ka, "カ", RESULT_INC},
      {&ha, "ハ", RESULT_PER},
      {&ha, "は", RESULT_INC},
      {&ha, "バ", RESULT_INC},
  });
  EXPECT_STREQ(ha.character(), katakana_ha);
  EXPECT_STREQ(ha.key(), katakana_ha);
  EXPECT_STREQ(ka.key(), euc("カ"));
}

TEST(MaterialEntries, keys_are_composed_from_the_record_fields) {
  const FixtureTables& t = fixture_tables();
  KanjikeyEntry one(&t.kanji[0]);
  // Both classes on this record give the key 一, so a key by itself does not say which material it
  // belongs to.
  ReadingsEntry one_reading(&t.kanji[0]);
  SpecreadEntry read(&t.special_words[0]);
  SpecmeanEntry mean(&t.special_words[0]);
  PurereadEntry pure(&t.pure_readings[0]);
  HirafillEntry hirafill(&t.kana_words[0]);
  KatafillEntry katafill(&t.loan_words[0]);
  LoanfillEntry loanfill(&t.loan_words[0]);
  SimphiraEntry starter(&t.starter_words[0]);
  SimphiraEntry castle(&t.starter_words[1]), do_word(&t.starter_words[2]);
  SimphiraWordEntry curse(&t.kana_meanings[1]);
  EasykataEntry ice(&t.kana_meanings[0]);
  GramformEntry this_thing(&t.grammar[0]), goes(&t.grammar[1]);
  VerbformEntry verb(&t.verb_forms[0]);
  TextfillEntry vowel(&t.texts[0]);
  KanaintrEntry sound(&t.sounds[0]);
  LogihiraEntry logihira(&t.kana_romaji[1]);
  HiraromaEntry shi(&t.basic_hiragana[0]);
  struct KeyCase {
    const MaterialEntry* entry;
    const char* key;  // UTF-8
  };
  // Where the parts are present they come in a fixed order: written form, ^ and reading, > and
  // topic, = and answer. Blanks in a topic become plus signs, so "fairy tale" reads fairy+tale.
  // The grammar and verb keys instead join their parts with plus signs.
  const KeyCase cases[] = {
      {&one, "一"},
      {&one_reading, "一"},
      {&read, "一つ=ヒト"},
      {&mean, "一つ^ひと=one-thing"},
      {&pure, "一つ=ヒトツ"},
      {&hirafill, "おう=king"},
      {&katafill, "アーケード"},
      {&loanfill, "アーケード=arcade"},
      {&starter, "おう>fairy+tale=king"},
      {&castle, "しろ>fairy+tale=castle"},
      {&do_word, "しろ>fight=do"},  // the same kana, told apart by the meaning
      {&curse, "のろい=curse"},
      {&ice, "アイスクリーム=ice-cream"},
      {&this_thing, "this+thing+[by+me]"},
      {&goes, "X+goes+(plain+style)"},
      {&verb, "せよ+し+ナゲロ"},
      {&vowel, "ａ=a"},
      {&sound, "ａ=a"},  // shared with the pronunciation text of the same sound
      {&logihira, "ぴょ"},
      {&shi, "し"},
  };
  for (const KeyCase& c : cases) EXPECT_STREQ(c.entry->key(), euc(c.key)) << c.key;
  // A key is built once and kept.
  EXPECT_EQ(mean.key(), mean.key());
  // Comparing two const char* values compares addresses, so this fails if the second call builds
  // the text anew, even with the same characters.
  EXPECT_EQ(verb.key(), verb.key());
}

TEST(MaterialEntries, a_set_topic_enters_the_key_with_blanks_as_plus) {
  const FixtureTables& t = fixture_tables();
  SpecmeanEntry mean(&t.special_words[0]);
  // The topic is set before key() is first called, because a key once built is kept.
  mean.set_topic("numbers and counting");
  EXPECT_STREQ(mean.key(), euc("一つ^ひと>numbers+and+counting=one-thing"));
  EasykataEntry ice(&t.kana_meanings[0]);
  // An empty topic counts as none: the > mark is left out along with the text.
  ice.set_topic("");
  EXPECT_STREQ(ice.key(), euc("アイスクリーム=ice-cream"));
}

TEST(MaterialEntries, every_class_judges_any_typed_text_within_its_bounds) {
  const FixtureTables& t = fixture_tables();
  ReadingsEntry readings(&t.kanji[0]);
  KanjikeyEntry kanjikey(&t.kanji[0]);
  SpecreadEntry specread(&t.special_words[0]);
  SpecmeanEntry specmean(&t.special_words[0]);
  PurereadEntry pureread(&t.pure_readings[1]);
  HirafillEntry hirafill(&t.kana_words[0]);
  LoanfillEntry loanfill(&t.loan_words[0]);
  SimphiraEntry simphira(&t.starter_words[0]);
  EasykataEntry easykata(&t.kana_meanings[1]);
  GramformEntry gramform(&t.grammar[1]);
  VerbformEntry verbform(&t.verb_forms[0]);
  KanaintrEntry kanaintr(&t.sounds[1]);
  HiraromaEntry hiraroma(&t.basic_hiragana[0]);
  WapuroEntry wapuro("ka", euc("カ"));
  // Each entry meets each text, so a new entry or text must not form a right answer, or even a
  // known wrong one, with anything already listed.
  const MaterialEntry* entries[] = {&readings, &kanjikey, &specread, &specmean, &pureread, &hirafill, &loanfill,
                                    &simphira, &easykata, &gramform, &verbform, &kanaintr, &hiraroma, &wapuro};
  // Romaji runs longer than any working text, kana, spaces, bytes that are
  // no EUC-JP at all, a lead byte cut off by the terminator.
  std::vector<std::string> texts = {
      std::string(100000, 'a'), std::string(300, 'n'), std::string(256, 'k') + "a", "ichi" + std::string(600, 'i'),
      std::string(5000, '\''),  "   ",                 " ichi",                     std::string("\xA4", 1),
      std::string("\xA5\xA2\xFF\x80", 4),              "shi" + std::string(2000, 'x'),
  };
  int32_t seed = 4711;
  for (int n = 0; n < 40; ++n) {
    std::string noise;
    // A zero byte among the noise cuts the text short, since it is passed on through c_str().
    for (uint32_t k = random_range(seed, 700); k > 0; --k) noise.push_back(static_cast<char>(random_range(seed, 255)));
    texts.push_back(noise);
  }
  for (const MaterialEntry* e : entries) {
    for (const std::string& text : texts) {
      // With 14 entries and 50 texts this line runs 700 times, so the message names the material
      // and just the first 20 bytes of the text.
      EXPECT_EQ(e->classify(text.c_str()), RESULT_INC) << e->material_id() << " " << text.substr(0, 20);
      EXPECT_FALSE(e->is_right(text.c_str()));
      // The result is dropped on purpose: the call is here to run the replacement rules over the
      // same overlong and broken texts.
      e->canonical_text(text.c_str());
    }
  }
}
