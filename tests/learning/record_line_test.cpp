/*
 * Pins down the text form of one answer: seven fields parted by spaces, from the time and the
 * material id to the typed answer and the result. The tests drive the reader and the writer apart
 * and then against each other, so that what the writer builds is read back with the same values.
 * Only the typed answer is altered on its way into a line; an id, key, mode or result that doesn't
 * fit makes the writer refuse the line instead.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "learning/material.h"
#include "learning/record.h"
#include "learning_test_support.h"

namespace {

// Hands over the length with the text, so a line with a zero byte inside reaches the reader whole.
// The parsed line is copied out even after a refusal, so its fields mean something only when this
// returns true.
bool parses(const std::string& text, RecordLine* out = nullptr) {
  RecordLine line;
  const bool good = parse_record_line(text.data(), text.size(), &line);
  if (out != nullptr) *out = line;
  return good;
}

}  // namespace

TEST(RecordLine, code_tables_map_both_ways) {
  const char* modes[] = {"unk", "int", "trn", "smp", "dmp", "fil", "rvw", "tst"};
  for (int32_t i = 0; i < MODE_COUNT; ++i) {
    EXPECT_STREQ(mode_code_text(i), modes[i]);
    EXPECT_EQ(find_mode_code(modes[i]), i);
  }
  for (int32_t i = 0; i < RESULT_COUNT; ++i) EXPECT_EQ(find_result_code(result_code_text(i)), i);
  // The two code tables are separate: a result code must not be found among the modes, nor a mode
  // code among the results.
  EXPECT_EQ(find_mode_code("per"), -1);
  EXPECT_EQ(find_result_code("trn"), -1);
  EXPECT_EQ(mode_code_text(8), nullptr);
  build_record_code_indexes();  // a second build files nothing twice
  EXPECT_EQ(g_mode_code_index.filed(), 8u);
  EXPECT_EQ(g_result_code_index.filed(), 12u);
}

TEST(RecordLine, reader_takes_the_seven_fields) {
  RecordLine l;
  ASSERT_TRUE(parses("1000 kanjikey key trn 1 one per", &l));
  EXPECT_EQ(l.time, 1000u);
  EXPECT_STREQ(l.material_id, "kanjikey");
  EXPECT_STREQ(l.key, "key");
  EXPECT_EQ(l.mode, MODE_TRN);
  EXPECT_EQ(l.first, 1);
  EXPECT_STREQ(l.typed, "one");
  EXPECT_EQ(l.result, RESULT_PER);

  // A run of spaces parts two fields like a single one, and spaces at the end add no field. A lone
  // - as typed answer reads as empty, while the -- further down stays as it is.
  ASSERT_TRUE(parses("7  hiraroma   x  int n -   inc  ", &l));
  EXPECT_EQ(l.mode, MODE_INT);
  EXPECT_EQ(l.first, 0);
  EXPECT_STREQ(l.typed, "");
  EXPECT_EQ(l.result, RESULT_INC);

  // The time is the largest that 32 bits hold. A first flag of x reads as 0, and one carriage
  // return before the newline is accepted; a second one makes a line bad in the next test.
  ASSERT_TRUE(parses("4294967295 a b tst x a wng\r\n", &l));
  EXPECT_EQ(l.time, 4294967295u);
  EXPECT_EQ(l.first, 0);
  EXPECT_STREQ(l.typed, "a");
  ASSERT_TRUE(parses("5 a b smp 1 -- amb", &l));
  EXPECT_STREQ(l.typed, "--");

  // A field cut at its limit goes on as the next field.
  ASSERT_TRUE(parses("5 a b trn1 x per", &l));
  // A mode takes three letters, so trn1 gives trn and then 1, and the six words of this line fill
  // all seven fields.
  EXPECT_EQ(l.mode, MODE_TRN);
  EXPECT_EQ(l.first, 1);
  EXPECT_STREQ(l.typed, "x");
  // The id stops after 63 of the 70 letters and the other 7 become the key.
  ASSERT_TRUE(parses("5 " + std::string(70, 'm') + " trn 1 x per", &l));
  EXPECT_EQ(std::strlen(l.material_id), 63u);
  EXPECT_STREQ(l.key, "mmmmmmm");
}

TEST(RecordLine, reader_refuses_bad_lines) {
  // The text with a zero byte states its length of 31, since a plain literal would end at that
  // byte and be refused for having six fields, which is another rule.
  const std::string bad[] = {
      "",
      "1000",
      "1000 kanjikey key trn 1 per",              // six fields
      "1000 kanjikey key trn 1 one per extra",    // eight
      "10a0 kanjikey key trn 1 one per",          // a letter in the time
      "x1000 kanjikey key trn 1 one per",
      " kanjikey key trn 1 one per",              // no time
      "4294967296 kanjikey key trn 1 one per",    // past the 32-bit clock
      "00000000001 kanjikey key trn 1 one per",   // eleven digits
      "1000 kanjikey key unk 1 one per",
      "1000 kanjikey key trn 1 one err",
      "1000 kanjikey key xyz 1 one per",
      "1000 kanjikey key trn 1 one pe",
      "1000 kanjikey\tkey trn 1 one per",         // a control byte
      "1000 kanjikey key trn 1 one per\r\r",
      std::string("1000 kanjikey key trn 1 o\0e per", 31),
      "1000 " + std::string(64, 'm') + " key trn 1 one per",  // the cut makes eight fields
  };
  for (const std::string& text : bad) EXPECT_FALSE(parses(text)) << text;
}

TEST(RecordLine, typed_answer_field_keeps_whole_characters) {
  struct Case {
    std::string typed;
    std::string field;
  };
  // These 35 characters of two bytes take 70 bytes, and a field holds 63. Byte 63 would be the
  // first half of a character, so the cut falls at 62, after 31 whole characters.
  const std::string kana = euc("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめも");
  const std::string three = "\x8F\xB0\xA1";  // one character of three bytes
  const Case cases[] = {
      {"", "-"},
      {"-", "-"},
      {"big dog", "big_dog"},
      {"tab\there\n", "tab_here_"},
      {std::string(70, 'a'), std::string(63, 'a')},
      {kana, kana.substr(0, 62)},
      {"a" + three + std::string(59, 'b') + three, "a" + three + std::string(59, 'b')},
      {"ok\xA4", "ok\xA4"},  // a lead byte without its trail byte stays a byte
      {"\x7F", "_"},
  };
  for (const Case& c : cases) {
    char out[RECORD_TYPED_LIMIT + 1];
    typed_answer_field(c.typed.c_str(), out);
    EXPECT_EQ(std::string(out), c.field) << c.typed;
  }
  char out[RECORD_TYPED_LIMIT + 1];
  typed_answer_field(nullptr, out);
  EXPECT_STREQ(out, "-");
}

TEST(RecordLine, every_line_the_writer_builds_reads_back) {
  const std::string kana = euc("ひらがなとカタカナの長い答えをここに書いておきます、それでも読めるはず");
  const char* typed[] = {"", "-", "a", "big dog", "tab\tbed", kana.c_str(), "\x8F\xB0\xA1x"};
  // Key and id at their limits, together with the largest time, make the lines long, which also
  // tests that RECORD_LINE_CAPACITY has room for them.
  const std::string long_key(RECORD_KEY_LIMIT, 'k');
  const std::string long_id(RECORD_ID_LIMIT, 'i');
  for (const char* t : typed) {
    for (int32_t mode : {MODE_INT, MODE_TRN, MODE_SMP, MODE_TST}) {
      for (int32_t result = RESULT_PER; result < RESULT_COUNT; ++result) {
        char line[RECORD_LINE_CAPACITY];
        ASSERT_TRUE(build_record_line(line, 4294967295u, long_id.c_str(), long_key.c_str(), mode, result % 2 == 0, t,
                                      result));
        RecordLine l;
        ASSERT_TRUE(parse_record_line(line, &l)) << line;
        char field[RECORD_TYPED_LIMIT + 1];
        typed_answer_field(t, field);
        // An empty answer and a typed - are both written as -, so the reader can't tell them apart
        // and gives back an empty text for either.
        EXPECT_STREQ(l.typed, std::strcmp(field, "-") == 0 ? "" : field);
        EXPECT_EQ(l.mode, mode);
        EXPECT_EQ(l.result, result);
        EXPECT_EQ(l.first, result % 2 == 0 ? 1 : 0);
        EXPECT_EQ(long_key, l.key);
        EXPECT_EQ(long_id, l.material_id);
      }
    }
  }
  char line[RECORD_LINE_CAPACITY];
  ASSERT_TRUE(build_record_line(line, 12, "kanjikey", "k", MODE_INT, true, "", RESULT_INC));
  EXPECT_STREQ(line, "12 kanjikey k int 1 - inc");
}

TEST(RecordLine, writer_refuses_what_the_reader_would_drop) {
  char line[RECORD_LINE_CAPACITY];
  // Filled once before the cases and compared after the last, so a refused call that had written
  // even part of a line would show.
  std::strcpy(line, "untouched");
  struct Case {
    const char* id;
    std::string key;
    int32_t mode, result;
  };
  // A space in the key would make eight fields and an empty key would leave six. The mode and
  // result cases try the unusable code as well as the first number past each table.
  const Case cases[] = {
      {"kanjikey", "a key", MODE_TRN, RESULT_PER},
      {"kanjikey", "", MODE_TRN, RESULT_PER},
      {"kanjikey", "k\n", MODE_TRN, RESULT_PER},
      {"kanjikey", std::string(RECORD_KEY_LIMIT + 1, 'k'), MODE_TRN, RESULT_PER},
      {"toolongtoolongtoolongtoolongtoolongtoolongtoolongtoolongtoolong!", "k", MODE_TRN, RESULT_PER},
      {nullptr, "k", MODE_TRN, RESULT_PER},
      {"kanjikey", "k", MODE_UNK, RESULT_PER},
      {"kanjikey", "k", MODE_COUNT, RESULT_PER},
      {"kanjikey", "k", MODE_TRN, RESULT_ERR},
      {"kanjikey", "k", MODE_TRN, RESULT_COUNT},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(build_record_line(line, 1, c.id, c.key.c_str(), c.mode, true, "a", c.result)) << c.key;
  }
  EXPECT_STREQ(line, "untouched");
}
