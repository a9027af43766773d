// The clash rules of the kanji answers and the choice the dictionary import
// makes with them, on small hand-made kanji.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "learning/learning_test_support.h"
#include "tools/dictionary/answer_clash.h"
#include "tools/dictionary/kanji_answer_chooser.h"

namespace {

KanjiRecord kanji_record(const char* keyword, TextList accepted = {0, nullptr}, TextList further = {0, nullptr},
                         const char* reading = "タ") {
  KanjiRecord r{};
  r.kanji = euc("字");
  r.reading = euc(reading);
  r.keyword = keyword;
  r.accepted = accepted;
  r.further = further;
  return r;
}

TEST(DictionaryAnswers, a_keyword_takes_itself_its_typing_errors_and_its_beginnings) {
  struct Case {
    const char* keyword;
    const char* typed;
    bool taken;
  };
  const Case cases[] = {
      {"seven", "seven", true},     {"seven", "sevne", true},  {"seven", "sevn", true},
      {"seven", "see", true},       {"seven", "se", true},     {"seven", "s", false},
      {"seven", "sea", false},      {"seven", "eleven", false}, {"stand-up", "standup", true},
      {"stand-up", "stand-up", true}, {"stand-up", "stand", true}, {"stand-up", "upstand", false},
  };
  for (const Case& c : cases) {
    const KanjiRecord r = kanji_record(c.keyword);
    const KanjikeyEntry e(&r);
    EXPECT_EQ(answer_clash::keyword_takes(e, c.typed), c.taken) << c.keyword << " " << c.typed;
  }
}

TEST(DictionaryAnswers, keywords_clash_when_either_passes_for_the_other) {
  struct Case {
    const char* a;
    const char* b;
    bool clash;
  };
  const Case cases[] = {
      {"seven", "see", true},   // "see" is a beginning of "seven" with one byte left out
      {"look", "looks", true},  // one byte more
      {"tree", "three", true},  {"eat", "east", true},       {"ten", "tent", true},
      {"one", "two", false},    {"far", "distant", false},   {"right-hand", "righthand", true},
      {"town", "two", true},    // "two" is "tow", a beginning of "town", with its last two bytes swapped
  };
  for (const Case& c : cases) {
    const KanjiRecord ra = kanji_record(c.a), rb = kanji_record(c.b);
    const KanjikeyEntry a(&ra), b(&rb);
    EXPECT_EQ(answer_clash::keywords_clash(a, b), c.clash) << c.a << " " << c.b;
    EXPECT_EQ(answer_clash::keywords_clash(b, a), c.clash) << c.b << " " << c.a;
  }
}

TEST(DictionaryAnswers, only_a_kanjis_own_answers_are_taken_as_its_own) {
  // 種-like: keyword "seed", accepted "pip" and "rice-field", further "sown",
  // read タネ. The judging takes "see", "pips" and "tane" too, by its own
  // tolerance, but they are none of the kanji's answers.
  const KanjiRecord r = kanji_record("seed", text_list({"pip", "rice-field"}), text_list({"sown"}), "タネ");
  const KanjikeyEntry e(&r);
  struct Case {
    const char* text;
    bool own;
    bool right;  // the judging takes it
  };
  const Case cases[] = {
      {"seed", true, true},       {"pip", true, true},   {"ricefield", true, true}, {"rice-field", true, true},
      {"sown", true, true},       {"see", false, true},  {"pips", false, true},     {"tane", false, true},
      {"seeds", false, true},     {"grain", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(answer_clash::takes_as_own_answer(e, c.text), c.own) << c.text;
    EXPECT_EQ(result_is_right(e.classify(c.text)), c.right) << c.text;
  }
}

KanjiProposal proposal(const char* kanji, std::vector<std::string> keywords, bool by_hand,
                       std::vector<std::string> accepted, const char* reading = "タ") {
  KanjiProposal p;
  p.kanji = kanji;
  p.reading = euc(reading);
  p.keywords = std::move(keywords);
  p.keyword_by_hand = by_hand;
  p.accepted = std::move(accepted);
  return p;
}

TEST(DictionaryAnswers, the_chooser_keeps_meanings_apart_only_where_they_clash) {
  std::vector<KanjiProposal> proposals = {
      proposal("seven", {"seven"}, true, {"7"}),
      // "see" is free as an answer although "seven" takes it as a beginning.
      proposal("look", {"see", "look"}, false, {"see", "view"}),
      proposal("view", {"view", "look"}, false, {"see", "look"}),
      // "me" spells the reading メ of the next kanji: that is the judging's own
      // tolerance, so it costs nothing.
      proposal("i", {"i"}, true, {"me"}),
      proposal("eye", {"eye"}, false, {}, "メ"),
      proposal("stands", {"stands"}, true, {}),
      proposal("stand", {"stand"}, true, {}),
      proposal("x", {"sevens"}, false, {}),
      // Rounds: the second kanji's first meaning comes before the first
      // kanji's second.
      proposal("first", {"alpha"}, false, {"alphabet", "shared"}),
      proposal("second", {"beta"}, false, {"shared"}),
  };
  KanjiAnswerChooser chooser(proposals);
  const std::vector<KanjiChoice> c = chooser.choose();
  ASSERT_EQ(c.size(), proposals.size());
  using List = std::vector<std::string>;
  EXPECT_EQ(c[0].keyword, "seven");
  EXPECT_EQ(c[0].accepted, List{"7"});
  EXPECT_EQ(c[1].keyword, "look");  // "see" would pass for "seven"
  EXPECT_EQ(c[1].accepted, List{"see"});
  EXPECT_EQ(c[1].dropped, List{"view"});  // the next kanji's keyword
  EXPECT_EQ(c[2].keyword, "view");
  EXPECT_EQ(c[2].accepted, List{});
  EXPECT_EQ(c[2].dropped, (List{"see", "look"}));
  EXPECT_EQ(c[3].accepted, List{"me"});
  EXPECT_EQ(c[4].keyword, "eye");
  // Keywords by hand are kept, and their clash is reported.
  EXPECT_EQ(c[5].keyword, "stands");
  EXPECT_EQ(c[6].keyword, "stand");
  EXPECT_EQ(chooser.hand_clashes(), (std::vector<std::pair<size_t, size_t>>{{5, 6}}));
  // No free candidate: a stand-in with the kanji's bytes in hexadecimal.
  EXPECT_TRUE(c[7].keyword_unresolved);
  EXPECT_EQ(c[7].keyword, "sevens-78");
  EXPECT_FALSE(c[1].keyword_unresolved);
  EXPECT_EQ(c[8].accepted, List{"alphabet"});
  EXPECT_EQ(c[8].dropped, List{"shared"});
  EXPECT_EQ(c[9].accepted, List{"shared"});
}

TEST(DictionaryAnswers, an_answer_is_held_once_whatever_its_hyphens) {
  std::vector<KanjiProposal> proposals = {
      proposal("a", {"rice-field"}, true, {"paddy", "paddy-field", "ricefield"}),
      proposal("b", {"farmland"}, true, {"paddyfield", "field"}),
  };
  KanjiAnswerChooser chooser(proposals);
  const std::vector<KanjiChoice> c = chooser.choose();
  using List = std::vector<std::string>;
  // The second kanji's "paddyfield" comes first (its first meaning, the
  // other's second) and is "paddy-field" typed; "ricefield" is the first
  // kanji's own keyword typed, so it is neither kept again nor dropped.
  EXPECT_EQ(c[0].accepted, List{"paddy"});
  EXPECT_EQ(c[0].dropped, List{"paddy-field"});
  EXPECT_EQ(c[1].accepted, (List{"paddyfield", "field"}));
  EXPECT_EQ(c[1].dropped, List{});
}

}  // namespace
