/*
 * Checks how a typed answer becomes a result code, starting with the byte matchers near_match and
 * beginning_match and going on to classify, canonical_text and judge_and_log. The fixture entries
 * hold their answer and lists in plain strings, so each test decides what an entry takes as right,
 * alternative or wrong. Answers that are logged pass through the global g_answer_recorder to a
 * double that stores them for the checks. The last test ties the numeric codes to their texts and
 * to the right and wrong groups.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "learning/answer_recorder.h"
#include "learning/material.h"
#include "learning/record_line.h"
#include "learning_test_support.h"

namespace {

// Entries with lists A, B and C of their own, judged by the base rules or
// by the meaning rules.
template <typename Base>
class ListEntry : public Base {
 public:
  ListEntry(std::string answer, std::vector<std::string> a, std::vector<std::string> b = {},
            std::vector<std::string> c = {})
      : answer_(std::move(answer)), a_(std::move(a)), b_(std::move(b)), c_(std::move(c)) {}
  const char* answer() const override { return answer_.c_str(); }
  int32_t accepted_count() const override { return static_cast<int32_t>(a_.size()); }
  // There is no range check here or in the two lists below, so i must lie between 0 and the
  // matching count less one.
  const char* accepted_at(int32_t i) const override { return a_[i].c_str(); }
  int32_t alternative_count() const override { return static_cast<int32_t>(b_.size()); }
  const char* alternative_at(int32_t i) const override { return b_[i].c_str(); }
  int32_t known_wrong_count() const override { return static_cast<int32_t>(c_.size()); }
  const char* known_wrong_at(int32_t i) const override { return c_[i].c_str(); }
  const char* key() const override { return answer_.c_str(); }
  const char* material_id() const override { return "fixture"; }

 private:
  // The accessors hand out pointers into these strings, so a returned text is good only while the
  // entry itself lives.
  std::string answer_;
  std::vector<std::string> a_, b_, c_;
};

using PlainEntry = ListEntry<MaterialEntry>;
using WordEntry = ListEntry<MeaningEntry>;

// Base rules with a tolerant main-answer test and two texts it calls
// ambiguous and unacceptable, to show the order of the tests.
class OrderEntry : public PlainEntry {
 public:
  // The texts overlap on purpose. "abd" is in the accepted list and also one byte short of "abcd";
  // "amb" passes the ambiguous and the unacceptable test and is listed as wrong; "una" is
  // unacceptable and listed as wrong. The code that comes out therefore shows which test ran
  // first.
  OrderEntry() : PlainEntry("abcd", {"abd"}, {"alt"}, {"amb", "una", "bad"}) {}
  bool is_close(const char* typed) const override { return near_match(answer(), typed); }
  bool is_ambiguous(const char* typed) const override { return same_text(typed, "amb"); }
  bool is_unacceptable(const char* typed) const override {
    return same_text(typed, "amb") || same_text(typed, "una");
  }
};

struct TextCase {
  const char* answer;
  const char* typed;
  bool expected;
};

}  // namespace

TEST(Judging, near_match_takes_one_missing_extra_or_swapped_byte) {
  // "acbd" swaps two neighbouring bytes and passes, but "adcb" swaps bytes that are apart and
  // "abce" changes one, so both fail. Empty texts are not symmetric: a typed "x" counts as one
  // extra byte for the answer "", while a typed "" never matches the answer "a".
  const TextCase cases[] = {
      {"abcd", "abcd", true},  {"abcd", "abd", true},   {"abcd", "abxcd", true}, {"abcd", "acbd", true},
      {"abcd", "bacd", true},  {"abcd", "bcd", true},   {"abcd", "xabcd", true}, {"abcd", "abdc", true},
      {"abcd", "abc", true},   {"abcd", "abcde", true}, {"abcd", "abce", false}, {"abcd", "adcb", false},
      {"abcd", "ab", false},   {"abcd", "ABCD", false}, {"abcd", "", false},     {"a", "", false},
      {"a", "b", false},       {"a", "ab", true},       {"a", "ba", true},       {"", "", true},
      {"", "x", true},         {"", "xy", false},       {"ab", "ba", true},      {"ab", "", false},
  };
  for (const TextCase& c : cases) EXPECT_EQ(near_match(c.answer, c.typed), c.expected) << c.answer << " / " << c.typed;
  EXPECT_FALSE(near_match("abcd", nullptr));
  EXPECT_FALSE(near_match(nullptr, "abcd"));
}

TEST(Judging, beginning_match_takes_beginnings_of_at_least_n_bytes) {
  // A beginning may hold a slip: "acb" passes as "abc" with two bytes swapped. Even so, "ba" fails
  // for "ab", and "abcde" fails because it is longer than the answer.
  const TextCase cases[] = {
      {"abcd", "ab", true},  {"abcd", "abc", true},  {"abcd", "abd", true}, {"abcd", "abdc", true},
      {"abcd", "abcd", true}, {"abcd", "acb", true},  {"abcd", "a", false},  {"abcd", "", false},
      {"abcd", "abcde", false}, {"abcd", "ba", false}, {"abcd", "abx", false}, {"abcd", "axcd", false},
      {"co", "c", false},    {"communicate", "co", true},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(beginning_match(c.answer, c.typed, 2), c.expected) << c.answer << " / " << c.typed;
  }
  // The last argument is the least typed length: one byte is enough at 1, and two bytes are too
  // few at 3.
  EXPECT_TRUE(beginning_match("abcd", "a", 1));
  EXPECT_FALSE(beginning_match("abcd", "ab", 3));
}

TEST(Judging, meaning_answers_forgive_hyphens_typos_and_beginnings) {
  // With all lists empty, a text that misses the main answer has nothing else to match and ends as
  // RESULT_INC.
  WordEntry entry("one-thing", {});
  struct Case {
    const char* typed;
    int32_t code;
  };
  const Case cases[] = {
      {"onething", RESULT_PER},  // the typed form drops the hyphen
      {"one-thing", RESULT_PFR},  // the hyphenated text is only close
      {"one thing", RESULT_PFR},  // a blank for the hyphen is one extra byte
      {"on", RESULT_PFR},         // a beginning of two letters
      {"onethign", RESULT_PFR},   // swapped
      {"onthing", RESULT_PFR},    // one letter missing
      {"onethings", RESULT_PFR},  // one letter extra
      {"o", RESULT_INC},
      {"onethimg", RESULT_INC},  // a changed letter is not a typing error
      {"ONETHING", RESULT_INC},
      {"two", RESULT_INC},
      {"", RESULT_INC},
  };
  for (const Case& c : cases) EXPECT_EQ(entry.classify(c.typed), c.code) << c.typed;
  // Null gives the error code, unlike the empty text above, which is judged and comes out as
  // wrong.
  EXPECT_EQ(entry.classify(nullptr), RESULT_ERR);
  EXPECT_STREQ(entry.typed_answer(), "onething");
  EXPECT_STREQ(entry.display_answer(), "one thing");
  // An answer without a hyphen has no separate display form, so callers must be ready for null.
  EXPECT_EQ(WordEntry("one", {}).display_answer(), nullptr);
}

TEST(Judging, classify_tests_in_order_and_names_the_first_that_holds) {
  OrderEntry entry;
  struct Case {
    const char* typed;
    int32_t code;
  };
  const Case cases[] = {
      {"abcd", RESULT_PER}, {"abd", RESULT_UNC},  // accepted exactly wins over close
      {"abxcd", RESULT_PFR}, {"alt", RESULT_ALP},  {"amb", RESULT_AMB}, {"una", RESULT_UNA},
      {"bad", RESULT_WNP},  {"nothing", RESULT_INC},
  };
  for (const Case& c : cases) EXPECT_EQ(entry.classify(c.typed), c.code) << c.typed;

  // A slip costs nothing in the accepted list, where "acepted" still gives RESULT_ACC. In the
  // other two lists it changes the code: "alternativ" drops from ALP to ALT, and "wrongwrod" from
  // WNP to WNG.
  WordEntry word("answer-word", {"accepted"}, {"alternative"}, {"wrongword"});
  const Case word_cases[] = {
      {"answerword", RESULT_PER}, {"an", RESULT_PFR},         {"accepted", RESULT_ACC},
      {"acepted", RESULT_ACC},    {"ac", RESULT_INC},          // list items get no beginnings
      {"alternative", RESULT_ALP}, {"alternativ", RESULT_ALT}, {"wrongword", RESULT_WNP},
      {"wrongwrod", RESULT_WNG},  {"elsewhere", RESULT_INC},
  };
  for (const Case& c : word_cases) EXPECT_EQ(word.classify(c.typed), c.code) << c.typed;
}

TEST(Judging, an_entry_without_lists_gives_only_err_per_and_inc) {
  PlainEntry entry("カ", {});
  EXPECT_EQ(entry.classify("カ"), RESULT_PER);
  EXPECT_EQ(entry.classify("ガ"), RESULT_INC);
  EXPECT_EQ(entry.classify(nullptr), RESULT_ERR);
  EXPECT_TRUE(entry.is_right("カ"));
  EXPECT_TRUE(entry.is_wrong("ガ"));
  EXPECT_FALSE(entry.is_wrong("カ"));
}

TEST(Judging, canonical_text_names_what_the_field_shows_instead) {
  // Null means that the typed text may stay as it is. That holds for the answer, for an accepted
  // text and for a text that matches nothing, so null alone does not say that the answer was
  // right.
  PlainEntry plain("main", {"acc"}, {"alt"});
  EXPECT_EQ(plain.canonical_text("main"), nullptr);
  EXPECT_STREQ(plain.canonical_text("alt"), "main");
  EXPECT_EQ(plain.canonical_text("acc"), nullptr);
  EXPECT_EQ(plain.canonical_text("other"), nullptr);

  // Here a text that was merely close is replaced as well. A misspelt known wrong text turns into
  // the list's own spelling, "wrongword", and not into the answer, so the correction does not give
  // the answer away.
  WordEntry word("answer-word", {"accepted"}, {"alternative"}, {"wrongword"});
  EXPECT_EQ(word.canonical_text("answerword"), nullptr);
  EXPECT_STREQ(word.canonical_text("answer-word"), "answerword");
  EXPECT_STREQ(word.canonical_text("acepted"), "answerword");
  EXPECT_STREQ(word.canonical_text("alternativ"), "answerword");
  EXPECT_EQ(word.canonical_text("wrongword"), nullptr);
  EXPECT_STREQ(word.canonical_text("wrongwrod"), "wrongword");
  EXPECT_EQ(word.canonical_text("elsewhere"), nullptr);
}

TEST(Judging, completing_an_abbreviation_never_rewrites) {
  WordEntry word("one-thing", {});
  for (const char* typed : {"on", "onet", "xyz", ""}) {
    char buffer[64];
    // The call takes a writable buffer, so the text is copied out of the literal first and
    // compared afterwards. "on" is a beginning that classify accepts, and even that is left
    // unchanged.
    std::strcpy(buffer, typed);
    EXPECT_FALSE(word.complete_abbreviation(buffer, sizeof buffer)) << typed;
    EXPECT_STREQ(buffer, typed);
  }
}

TEST(Judging, any_typed_text_is_judged_within_its_bounds) {
  WordEntry word("one-thing", {"single"}, {"item"}, {"two"});
  PlainEntry plain("ヒト", {"ヒトツ"});
  // Blanks in front are not trimmed: " on" must be RESULT_INC although "on" alone is a valid
  // beginning. A text added here must match nothing in either entry, since the loop below expects
  // the same code for both.
  std::vector<std::string> texts = {
      std::string(100000, 'a'), "one-thing" + std::string(5000, 'x'), std::string(300, '-'), "   ", " on",
      std::string("\x80\xff\xa4", 3), std::string("\xa4", 1), std::string(1, '\x01'),
  };
  int32_t seed = 99;
  for (int n = 0; n < 50; ++n) {
    std::string noise;
    // A zero byte in the noise ends the text early, because the entries receive it through
    // c_str().
    for (uint32_t k = random_range(seed, 200); k > 0; --k) noise.push_back(static_cast<char>(random_range(seed, 255)));
    texts.push_back(noise);
  }
  for (const std::string& t : texts) {
    EXPECT_EQ(word.classify(t.c_str()), RESULT_INC);
    EXPECT_EQ(plain.classify(t.c_str()), RESULT_INC);
    EXPECT_EQ(word.canonical_text(t.c_str()), nullptr);
  }
}

namespace {

struct LoggedAnswer {
  uint32_t time;
  MaterialEntry* entry;
  std::string typed;
  int32_t result, first, mode;
};

class RecorderDouble : public AnswerRecorder {
 public:
  void log_answer(uint32_t time, MaterialEntry* entry, const char* typed, int32_t result, int32_t first,
                  int32_t mode) override {
    // A std::string cannot be built from a null pointer, so a null text is stored as a visible
    // marker.
    logged.push_back({time, entry, typed != nullptr ? typed : "(null)", result, first, mode});
  }
  std::vector<LoggedAnswer> logged;
};

}  // namespace

TEST(Judging, judge_and_log_logs_a_training_answer_only_while_a_game_runs) {
  reset_learning_world(1700000000u);
  WordEntry word("one-thing", {});
  // Without a recorder the answer is still judged and its code returned. The count of two further
  // down shows that this first answer is not logged later.
  g_answer_recorder = nullptr;
  EXPECT_EQ(word.judge_and_log("onething"), RESULT_PER);

  RecorderDouble recorder;
  g_answer_recorder = &recorder;
  EXPECT_EQ(word.judge_and_log("on"), RESULT_PFR);
  EXPECT_EQ(word.judge_and_log("zzz"), RESULT_INC);
  // The global points at a local object, so it is cleared before the assertion below, which leaves
  // the test at once when it fails.
  g_answer_recorder = nullptr;
  ASSERT_EQ(recorder.logged.size(), 2u);
  EXPECT_EQ(recorder.logged[0].time, 1700000000u);
  EXPECT_EQ(recorder.logged[0].entry, &word);
  EXPECT_EQ(recorder.logged[0].typed, "on");
  EXPECT_EQ(recorder.logged[0].result, RESULT_PFR);
  EXPECT_EQ(recorder.logged[0].first, -1);
  EXPECT_EQ(recorder.logged[0].mode, MODE_TRN);
  EXPECT_EQ(recorder.logged[1].result, RESULT_INC);
}

TEST(Judging, result_codes_have_their_record_texts) {
  const char* texts[] = {"err", "per", "pfr", "unc", "acc", "alp", "alt", "amb", "una", "inc", "wnp", "wng"};
  // The array is indexed by the code itself, so it must follow the order of the codes and grow
  // along with RESULT_COUNT, or this loop reads past its end.
  for (int32_t c = 0; c < RESULT_COUNT; ++c) EXPECT_STREQ(result_code_text(c), texts[c]);
  EXPECT_EQ(result_code_text(12), nullptr);
  EXPECT_EQ(result_code_text(-1), nullptr);
  for (int32_t c = 0; c < RESULT_COUNT; ++c) {
    // Codes 1 to 6, per to alt, are right and 8 to 11, una to wng, are wrong. The two left over, 0
    // (err) and 7 (amb), belong to neither group.
    EXPECT_EQ(result_is_right(c), c >= 1 && c <= 6) << c;
    EXPECT_EQ(result_is_wrong(c), c >= 8) << c;
  }
}
