// The answer fields: typing, conversion, suggestions and their odds,
// submitting, the correction fields and their strict mode, touch-typing,
// placement.

#include "battle/answer_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "battle/battle_test_support.h"
#include "platform/kana.h"

namespace {

using namespace battle_test;
using Log = std::vector<std::string>;

// No two-byte character is cut in half.
bool whole_characters(const char* text) {
  for (const char* p = text; *p != '\0'; ++p) {
    // A byte of 0x80 or more opens a two-byte character, so the loop steps over its second byte as
    // well. That second byte can also be 0x80 or more and must not be taken for a new opening
    // byte. The text fails when the terminator stands where a second byte belongs.
    if (static_cast<uint8_t>(*p) >= 0x80 && *++p == '\0') return false;
  }
  return true;
}

// "k" + ENTER style scripts: letters are typed, '\r' is ENTER, ' ' SPACE,
// '\b' BACKSPACE, '\t' TAB.
struct RomajiCase {
  const char* name;
  const char* answer;    // katakana
  const char* keys;
  // Backspace can respell this text, so it need not be a prefix of the keys: "kya" and BACKSPACE
  // leave "ki".
  const char* text;      // the typed text after the keys
  std::string display;   // what the field shows
  // Stays 1 after the second ENTER has submitted the empty answer, so it tells that a refusal
  // happened and not that the last ENTER was refused.
  uint32_t refused;
  Log logged;            // what the entry judged and logged
  Log reports;           // what the activity was told
};

// Shared by the romaji tests and the touch-typing tests further down, since the same field class
// serves both ways of input.
class RomajiFieldTest : public FieldTest {};

TEST_F(RomajiFieldTest, key_sequences_convert_submit_and_refuse) {
  const std::string hon = std::string(HO) + N_;
  const std::string ho_n = std::string(HO) + "n";  // shown: the n is pending until submitted
  const std::string kitte = std::string(KI) + TTE;
  // The n cannot be settled until the next letter shows whether it begins a syllable. Followed by
  // j it stays a letter, and what comes after it stays in letters too.
  const std::string kanji_start = std::string(KA) + "nji";
  const std::string konnichiha = "\xA5\xB3\xA5\xF3\xA5\xCB\xA5\xC1\xA5\xCF";  // コンニチハ
  const std::string kaki = std::string(KA) + KI;
  const std::string kixtu = std::string(KI) + "\xA5\xC3";                       // キッ
  const std::string kana_of_kannji = std::string(KA) + N_ + "\xA5\xB8";          // カンジ
  // Two rows need tracing. "honx" leaves "nx" over, so ENTER neither logs nor refuses it and the
  // text stays. "kitt" shows キッt; BACKSPACE takes the t, and the キッ that is left is spelled again
  // from its kana, which gives "kixtu" and not "kit".
  const RomajiCase cases[] = {
      {"a final n is the kana n", hon.c_str(), "hon\r", "hon", ho_n.c_str(), 0, {hon}, {"details", "strike"}},
      {"letters that form no kana are not submitted", hon.c_str(), "honx\r", "honx",
       std::string(HO) + "nx", 0, {}, {}},
      {"nothing converts: refused, then the empty answer", hon.c_str(), "qqq\r", "", "", 1, {}, {}},
      {"a second ENTER submits the empty answer", hon.c_str(), "qqq\r\r", "", "", 1, {""}, {"miss"}},
      {"a doubled consonant gives the small tsu", kitte.c_str(), "kitte\r", "kitte", kitte.c_str(), 0, {kitte},
       {"details", "strike"}},
      {"n before a consonant waits", kana_of_kannji.c_str(), "kanji\r", "kanji", kanji_start.c_str(), 0, {}, {}},
      {"nn is the kana n", kana_of_kannji.c_str(), "kannji\r", "kannji", kana_of_kannji.c_str(), 0,
       {kana_of_kannji}, {"details", "strike"}},
      {"n' is the kana n", konnichiha.c_str(), "kon'nichiha\r", "kon'nichiha", konnichiha.c_str(), 0,
       {konnichiha}, {"details", "strike"}},
      {"a skipped apostrophe leaves nothing pending", kaki.c_str(), "ka'ki\r", "ka'ki", kaki.c_str(), 0, {kaki},
       {"details", "strike"}},
      {"a wrong answer is a miss", hon.c_str(), "ka\r", "ka", KA, 0, {KA}, {"miss"}},
      {"upper case is typed lower case", hon.c_str(), "HON ", "hon", ho_n.c_str(), 0, {hon}, {"strike"}},
      {"backspace after whole kana drops the last kana", hon.c_str(), "kya\b", "ki", KI, 0, {}, {}},
      {"backspace on one pending letter drops it", hon.c_str(), "kat\b", "ka", KA, 0, {}, {}},
      {"backspace on two pending letters drops one", hon.c_str(), "kaxy\b", "kax", std::string(KA) + "x",
       0, {}, {}},
      {"the rest is written in the converter's romaji", hon.c_str(), "kitt\b", "kixtu", kixtu.c_str(), 0, {}, {}},
      {"backspace on an empty field", hon.c_str(), "\b\b", "", "", 0, {}, {}},
  };
  for (const RomajiCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new entry, activity and field for each row, because both logs only grow and are compared
    // whole.
    FakeEntry entry(c.answer);
    FakeActivity owner;
    RomajiAnswerEntryScreen field(&owner);
    // The first argument is the scene object the field is placed over. With nullptr the field
    // takes a fixed place, which is enough when the position does not matter.
    field.reset(nullptr, &entry);
    type(field, c.keys);
    EXPECT_STREQ(field.text, c.text);
    EXPECT_EQ(std::string(field.shown_text()), c.display);
    // The length counts the bytes of the typed text, not the kana shown: "kitte" is 5 although
    // three kana are on display.
    EXPECT_EQ(field.length, static_cast<int32_t>(std::strlen(c.text)));
    EXPECT_EQ(field.refused, c.refused);
    EXPECT_EQ(entry.logged, c.logged);
    EXPECT_EQ(owner.log, c.reports);
  }
}

TEST_F(RomajiFieldTest, enter_on_a_right_answer_locks_for_details_and_space_strikes) {
  FakeEntry entry(KA);
  FakeActivity owner;
  // With this set, the activity has details to show, so ENTER on a right answer reports "details"
  // and waits locked. Without it, as in the table above, "strike" follows "details" at once.
  owner.details = true;
  RomajiAnswerEntryScreen field(&owner);

  field.reset(nullptr, &entry);
  type(field, "ka\r");
  EXPECT_EQ(owner.log, (Log{"details"}));
  EXPECT_EQ(field.locked, 1u);
  type(field, "ko\t\b");  // typing and suggestions do nothing while locked
  EXPECT_STREQ(field.text, "ka");
  // SPACE is what leaves the lock, and the log gains one "strike" without a second "details".
  type(field, " ");
  EXPECT_EQ(owner.log, (Log{"details", "strike"}));

  owner.log.clear();
  // The reset has to clear the lock and the text of the first round. SPACE then strikes directly
  // although the activity still has details to offer.
  field.reset(nullptr, &entry);
  type(field, "ka ");
  EXPECT_EQ(owner.log, (Log{"strike"}));
  EXPECT_EQ(field.locked, 0u);
}

TEST_F(RomajiFieldTest, only_the_judged_keys_are_captured) {
  FakeEntry entry(KA);
  FakeActivity owner;
  RomajiAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  struct Key {
    int symbol;
    bool captured;
  };
  // One field takes the keys in turn, so the answer must follow the latest event: the false after
  // 27 shows that the true from 'k' is not carried over, and '\r' turns it true again.
  for (const Key k : {Key{'k', true}, Key{27, false}, Key{'\r', true}, Key{9, true}, Key{8, true}, Key{276, false}}) {
    SCOPED_TRACE(k.symbol);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = static_cast<SDLKey>(k.symbol);
    // Symbols from 128 up carry no character, so 276 arrives with a unicode value of 0 and cannot
    // pass for typed text.
    e.key.keysym.unicode = static_cast<uint16_t>(k.symbol < 128 ? k.symbol : 0);
    field.handle_event(e);
    EXPECT_EQ(field.captures_input(), k.captured);
  }
}

// --- suggestions ------------------------------------------------------------------

class SuggestionTest : public FieldTest {
 protected:
  // Fixes the next random draw: a small roll offers the right answer, when it may still be
  // offered, and a large one a wrong answer. Call it directly before the TAB it is meant for,
  // since a draw moves the seed on.
  void roll(bool small) { g_random_seed = seed_for_roll(small); }
};

TEST_F(SuggestionTest, three_suggestions_then_the_field_empties_with_a_refusal) {
  FakeEntry sibling(KI);
  FakeEntry entry(KA);
  // The sibling is where wrong suggestions come from. Without one the field falls back on a fixed
  // word, as a later test shows.
  entry.sibling = &sibling;
  FakeActivity owner;
  RomajiAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  for (int i = 1; i <= 3; ++i) {
    roll(false);
    type(field, "\t");
    EXPECT_STREQ(field.text, "ki");
    EXPECT_STREQ(field.shown_text(), KI);
    EXPECT_EQ(field.suggestion_count, static_cast<uint32_t>(i));
    EXPECT_EQ(field.suggestion_shown, 1u);
  }
  // The first of these two TABs empties the field and sets the refusal; the second must change
  // nothing more. The odds bear this out: they start at 30 and gain 1 for the second, third and
  // fourth TAB, but nothing for the fifth, which finds no suggestion on show to reject.
  for (int i = 0; i < 2; ++i) {
    type(field, "\t");
    EXPECT_STREQ(field.text, "");
    EXPECT_STREQ(field.shown_text(), "");
    EXPECT_EQ(field.refused, 1u);
    EXPECT_EQ(field.suggestion_shown, 0u);
    EXPECT_EQ(field.suggestion_count, 3u);
  }
  // Each further suggestion rejected a wrong one (+1 each), the fourth too.
  EXPECT_EQ(odds(), 33u);
}

TEST_F(SuggestionTest, the_right_answer_is_offered_at_most_once) {
  FakeEntry sibling(KI);
  FakeEntry entry(KA);
  entry.sibling = &sibling;
  FakeActivity owner;
  RomajiAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  odds() = 70;
  roll(true);
  type(field, "\t");
  EXPECT_STREQ(field.text, "ka");
  EXPECT_EQ(field.right_suggested, 1u);
  // The same small roll that brought up "ka" now has to give the sibling, because right_suggested
  // bars a second offer of the right answer.
  roll(true);
  type(field, "\t");
  EXPECT_STREQ(field.text, "ki");
  // The right one was rejected (-5): 70 -> 65.
  EXPECT_EQ(odds(), 65u);
}

TEST_F(SuggestionTest, fixed_words_when_the_material_has_no_other_entry) {
  FakeEntry entry(KA);
  FakeActivity owner;
  RomajiAnswerEntryScreen romaji(&owner);
  romaji.reset(nullptr, &entry);
  roll(false);
  // '+' asks for a suggestion just as TAB does.
  type(romaji, "+");
  EXPECT_STREQ(romaji.text, "jagaimo");
  EXPECT_STREQ(romaji.shown_text(), "\xA5\xB8\xA5\xE3\xA5\xAC\xA5\xA4\xA5\xE2");  // ジャガイモ

  FakeEntry word("fire");
  // The fallback word depends on the field: a romaji field offers "jagaimo" and shows it in kana,
  // a letter field offers "potato".
  LetterAnswerEntryScreen letters(&owner);
  letters.reset(nullptr, &word);
  roll(false);
  type(letters, "\t");
  EXPECT_STREQ(letters.text, "potato");
}

struct OddsCase {
  const char* name;
  bool first_roll_small;  // the first suggestion is the right answer
  const char* keys;       // after one TAB
  uint32_t odds;
  const char* text;
};

TEST_F(SuggestionTest, rejections_and_submits_move_the_odds) {
  // Starting from 30, rejecting the right suggestion costs 5 and rejecting a wrong one adds 1. A
  // right answer adds 5, so "\bka\r" gives 30 + 1 + 5 = 36. A wrong answer after a suggestion
  // lowers the odds no further than 10. The first key also replaces the whole suggestion: the text
  // becomes "k", not "kik", and BACKSPACE clears it in one press.
  const OddsCase cases[] = {
      {"typing over a right suggestion", true, "k", 25, "k"},
      {"typing over a wrong suggestion", false, "k", 31, "k"},
      {"backspace on a wrong suggestion", false, "\b", 31, ""},
      {"a right answer after a suggestion", false, "\bka\r", 36, "ka"},
      {"submitting the right suggestion", true, "\r", 35, "ka"},
      {"a wrong answer after a suggestion floors at 10", false, "\r", 10, "ki"},
  };
  for (const OddsCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeEntry sibling(KI);
    FakeEntry entry(KA);
    entry.sibling = &sibling;
    FakeActivity owner;
    RomajiAnswerEntryScreen field(&owner);
    field.reset(nullptr, &entry);
    // Set for each row, because the odds live outside the field and a reset of the field is not
    // relied on to restore them.
    odds() = 30;
    roll(c.first_roll_small);
    type(field, "\t");
    type(field, c.keys);
    EXPECT_EQ(odds(), c.odds);
    EXPECT_STREQ(field.text, c.text);
  }
}

TEST_F(SuggestionTest, answers_without_a_suggestion_leave_the_odds) {
  FakeEntry entry(KA);
  FakeActivity owner;
  RomajiAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  type(field, "ki\r");
  // The same activity is kept over the reset, so its log holds the miss of the first round and the
  // right answer of the second. Neither moves the odds from 30, since no suggestion was shown in
  // either.
  field.reset(nullptr, &entry);
  type(field, "ka\r");
  EXPECT_EQ(odds(), 30u);
  EXPECT_EQ(owner.log, (Log{"miss", "details", "strike"}));
}

TEST_F(SuggestionTest, a_locked_activity_gives_no_suggestion) {
  FakeEntry entry(KA);
  FakeActivity owner;
  // This locks the activity, not the field. The field's own lock follows a right answer, while
  // this one withholds suggestions from the start, and a refused TAB is not counted as one given.
  owner.lock();
  RomajiAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  type(field, "\t\t");
  EXPECT_STREQ(field.text, "");
  EXPECT_EQ(field.suggestion_count, 0u);
}

TEST_F(SuggestionTest, a_suggestion_after_a_refusal_is_shown) {
  FakeEntry entry(KA);
  FakeActivity owner;
  RomajiAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  roll(false);
  // The q converts to nothing, so ENTER refuses it and empties the field. The TAB must then clear
  // the refusal as well as fill in the text, or the suggestion would stand beside a stale refusal.
  type(field, "q\r\t");
  EXPECT_EQ(field.refused, 0u);
  EXPECT_STREQ(field.text, "jagaimo");
}

// --- touch-typing -------------------------------------------------------------------

TEST_F(RomajiFieldTest, touch_typed_kana_with_voicing_marks) {
  struct Case {
    const char* name;
    // A '^' gives shift to the key after it, so "^z" is a single kana.
    const char* keys;
    std::string display;
  };
  // The field holds sixteen touch-typed kana. The last row presses the same key seventeen times
  // and must still show this string.
  std::string sixteen;
  for (int i = 0; i < 16; ++i) sixteen += A_;
  // Here t is カ, 3 is ア and f is ハ. A mark is a key press of its own that changes the kana before
  // it instead of adding one: "f[" gives バ and "f]" gives パ. Where no voiced form exists, or no
  // kana stands before it, the mark is dropped.
  const Case cases[] = {
      {"the voicing mark voices ka", "t[", GA},
      {"the voicing mark after a changes nothing", "3[", A_},
      {"the semi-voicing mark after ha", "f]", PA},
      {"the voicing mark after ha", "f[", "\xA5\xD0"},  // バ
      {"the voicing mark on an empty field", "[", ""},
      {"shift gives the small kana", "^z^0^-", "\xA5\xC3\xA5\xF2\xA1\xBC"},  // ッヲー
      {"the seventeenth kana is ignored", "33333333333333333", sixteen},
  };
  // The setting is switched before the fields are made and reset, so that each of them works in
  // this mode from its first key.
  touch_typing();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeEntry entry(KA);
    FakeActivity owner;
    RomajiAnswerEntryScreen field(&owner);
    field.reset(nullptr, &entry);
    touch(field, c.keys);
    EXPECT_EQ(std::string(field.shown_text()), c.display);
  }
}

TEST_F(RomajiFieldTest, touch_typing_ignores_typed_letters_and_submits_what_is_shown) {
  touch_typing();
  const std::string quoted = std::string(KAGI) + KA;  // 「カ: the bracket has no romaji
  FakeEntry entry(quoted);
  FakeActivity owner;
  RomajiAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  // Letters sent as characters must leave the field empty here. Otherwise a key press that also
  // arrives as a character would enter something twice.
  type(field, "ka");
  EXPECT_STREQ(field.shown_text(), "");
  touch(field, "^[t");
  EXPECT_EQ(std::string(field.shown_text()), quoted);
  type(field, " ");
  // The logged answer must be the shown kana itself. Building it again from romaji would lose the
  // bracket, which has none.
  EXPECT_EQ(entry.logged, (Log{quoted}));
  EXPECT_EQ(owner.log, (Log{"strike"}));
}

TEST_F(RomajiFieldTest, touch_typing_deletes_and_refuses_an_empty_field) {
  touch_typing();
  FakeEntry entry(KA);
  FakeActivity owner;
  RomajiAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  touch(field, "t3");
  type(field, "\b");
  EXPECT_STREQ(field.shown_text(), KA);
  // The text follows the shown kana as romaji: after カア loses its last kana, "ka" is left.
  EXPECT_STREQ(field.text, "ka");
  // The second BACKSPACE takes the remaining kana, so ENTER meets an empty field and refuses it
  // without logging an answer.
  type(field, "\b\r");
  EXPECT_EQ(field.refused, 1u);
  EXPECT_TRUE(entry.logged.empty());
}

TEST_F(RomajiFieldTest, a_touch_typed_kana_rejects_a_shown_suggestion) {
  touch_typing();
  FakeEntry sibling(KI);
  FakeEntry entry(KA);
  entry.sibling = &sibling;
  FakeActivity owner;
  RomajiAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  g_random_seed = seed_for_roll(false);
  type(field, "\t");
  EXPECT_STREQ(field.shown_text(), KI);
  // One kana replaces the whole suggestion and counts as rejecting a wrong one, 30 + 1 = 31, the
  // same as typing a letter over it in romaji.
  touch(field, "t");
  EXPECT_STREQ(field.shown_text(), KA);
  EXPECT_EQ(field.suggestion_shown, 0u);
  EXPECT_EQ(odds(), 31u);
}

// --- letters ----------------------------------------------------------------------------

class LetterFieldTest : public FieldTest {};

TEST_F(LetterFieldTest, key_sequences) {
  struct Case {
    const char* name;
    const char* keys;
    const char* text;
    uint32_t refused;
    // Set when an alternative was given. It remains 1 after the strike, until the field is reset.
    uint32_t locked;
    Log logged;
    Log reports;
  };
  // "flame" is accepted for "fire": the log keeps what was typed while the field changes to the
  // entry's own answer and locks, so that the player sees it before the strike. Unlike a plain
  // right answer, ENTER therefore reports "details" with no "strike" after it, and in "flame\rx "
  // the x and the SPACE bring one strike between them.
  const Case cases[] = {
      {"a right answer strikes", "fire\r", "fire", 0, 0, {"fire"}, {"details", "strike"}},
      {"a wrong answer misses", "fir ", "fir", 0, 0, {"fir"}, {"miss"}},
      {"an empty answer is refused once", "\r", "", 1, 0, {}, {}},
      {"then submitted", "\r\r", "", 1, 0, {""}, {"miss"}},
      {"any other key clears the refusal", "\r\t", "potato", 0, 0, {}, {}},
      {"an alternative is shown as the answer and locks", "flame\r", "fire", 0, 1, {"flame"}, {"details"}},
      {"the next key strikes", "flame\rx ", "fire", 0, 1, {"flame"}, {"details", "strike"}},
      {"SPACE on an alternative asks for no details", "flame ", "fire", 0, 1, {"flame"}, {}},
      {"marks and digits are letters", "a-b,c'd_e.9", "a-b,c'd_e.9", 0, 0, {}, {}},
      {"other characters are not", "a!b?c", "abc", 0, 0, {}, {}},
      {"upper case is typed lower case", "FIRE ", "fire", 0, 0, {"fire"}, {"strike"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeEntry entry("fire");
    entry.alternatives = {"flame"};
    FakeActivity owner;
    LetterAnswerEntryScreen field(&owner);
    field.reset(nullptr, &entry);
    // Needed by the row with a TAB: a large roll keeps the suggestion from being the right answer,
    // and without a sibling the field falls back on "potato".
    g_random_seed = seed_for_roll(false);
    type(field, c.keys);
    EXPECT_STREQ(field.text, c.text);
    EXPECT_EQ(field.refused, c.refused);
    EXPECT_EQ(field.locked, c.locked);
    EXPECT_EQ(entry.logged, c.logged);
    EXPECT_EQ(owner.log, c.reports);
  }
}

TEST_F(LetterFieldTest, at_most_32_characters) {
  FakeEntry entry("fire");
  FakeActivity owner;
  LetterAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  // Letters 33 to 40 are dropped and the first 32 stay as they were.
  type(field, std::string(40, 'a'));
  EXPECT_EQ(field.length, 32);
  EXPECT_EQ(std::string(field.text), std::string(32, 'a'));
}

TEST_F(LetterFieldTest, a_held_backspace_repeats_only_while_unlocked) {
  FakeEntry entry("fire");
  entry.alternatives = {"flame"};
  FakeActivity owner;
  LetterAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  type(field, "abc");
  field.on_key_repeat('\b');
  // A held letter adds nothing; of the two repeats, BACKSPACE alone has an effect, taking "abc" to
  // "ab".
  field.on_key_repeat('x');
  EXPECT_STREQ(field.text, "ab");
  field.reset(nullptr, &entry);
  // The alternative locks the field with "fire" on show. A BACKSPACE still held down must not eat
  // into that answer.
  type(field, "flame ");
  field.on_key_repeat('\b');
  EXPECT_STREQ(field.text, "fire");
}

// A wrong answer that the entry relates to another text is a miss: it
// never locks the field into striking.
class NamesWrongAnswers : public FakeEntry {
 public:
  using FakeEntry::FakeEntry;
  // For "fir" this names a text that is neither what was typed nor the entry's answer. A field
  // that locked whenever the two texts differ would wrongly treat it as an accepted alternative.
  const char* canonical_text(const char* typed_text) const override {
    return std::strcmp(typed_text, "fir") == 0 ? "fur" : FakeEntry::canonical_text(typed_text);
  }
};

TEST_F(LetterFieldTest, a_wrong_answer_with_a_corrected_form_is_a_miss) {
  NamesWrongAnswers entry("fire");
  FakeActivity owner;
  LetterAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  type(field, "fir\r");
  EXPECT_EQ(owner.log, (Log{"miss"}));
  EXPECT_EQ(field.locked, 0u);
}

TEST_F(LetterFieldTest, practice_takes_only_the_next_letter_of_the_answer) {
  FakeEntry entry("one-thing");
  // The entry has three forms here: the answer with a hyphen, the letters to copy without it, and
  // the form shown with a space. Practice follows the typed form.
  entry.typed = "onething";
  entry.display = "one thing";
  FakeActivity owner;
  LetterPracticeEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  // After "on" the next letter wanted is e, so the x is dropped and the text does not grow.
  type(field, "onx");
  EXPECT_STREQ(field.text, "on");
  type(field, "\r");
  EXPECT_TRUE(owner.log.empty());
  // Upper case is taken as lower case, and the hyphen is dropped because the typed form has none.
  // ENTER then finds a complete copy and reports it; on the unfinished "on" above it did nothing.
  type(field, "E-THING\r");
  EXPECT_STREQ(field.text, "onething");
  EXPECT_EQ(owner.log, (Log{"corrected"}));
  // Copying is practice and not an answer, so the entry must not log it.
  EXPECT_TRUE(entry.logged.empty());
  // The wider of the typed form and the shown form, 16 pixels a character.
  EXPECT_EQ(field.width(), 16 * 9);
}

TEST_F(LetterFieldTest, practice_copies_answers_longer_than_32_letters) {
  const std::string long_answer = "stonemonumentbearinganinscription";
  // Guards the point of the test: the answer has 33 letters, one more than an ordinary letter
  // field accepts. A shorter one would pass without showing anything.
  ASSERT_GT(long_answer.size(), 32u);
  FakeEntry entry(long_answer);
  FakeActivity owner;
  LetterPracticeEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  // The final x comes after the copy is complete, when no next letter is left to match, and must
  // not be appended.
  type(field, long_answer + "x\r");
  EXPECT_EQ(std::string(field.text), long_answer);
  EXPECT_EQ(owner.log, (Log{"corrected"}));
}

// --- the kana correction --------------------------------------------------------------

class KanaCorrectionTest : public FieldTest {};

TEST_F(KanaCorrectionTest, copying_in_romaji) {
  const std::string kitte = std::string(KI) + TTE;
  const std::string kyaku = "\xA5\xAD\xA5\xE3\xA5\xAF";  // キャク
  struct Case {
    const char* name;
    std::string answer;
    const char* keys;
    const char* text;
    std::string display;
    uint32_t strict;
    Log reports;
  };
  // In "kita" the ki is right but タ stands where ッ belongs, so the copy is cut to "ki" and turns
  // strict. From there "xtte" loses its x and completes "kitte". In "kiyu" the キ matches the start
  // of キャク, but it is only half of the syllable kya; keeping "ki" would block the strict spelling
  // "kyaku", so the cut goes back to the empty text.
  const Case cases[] = {
      {"any romaji that gives the answer", kitte, "kitte\r", "kitte", kitte, 0, {"corrected"}},
      {"an unfinished copy does nothing", kitte, "kit\r", "kit", std::string(KI) + "t", 0, {}},
      {"a wrong kana cuts back and turns strict", kitte, "kita", "ki", KI, 1, {}},
      {"strict takes only the next letter of the answer's romaji", kitte, "kitaxtte\r", "kitte", kitte, 1,
       {"corrected"}},
      {"five pending letters turn strict", kitte, "kiqqqqq", "ki", KI, 1, {}},
      {"a cut inside a syllable goes back to its start", kyaku, "kiyu", "", "", 1, {}},
      {"and the syllable can then be copied", kyaku, "kiyukyaku\r", "kyaku", kyaku, 1, {"corrected"}},
      {"strict backspace removes one letter", kyaku, "kiyuky\b", "k", "k", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeEntry entry(c.answer);
    FakeActivity owner;
    KanaAnswerEntryScreen field(&owner);
    field.reset(nullptr, &entry);
    type(field, c.keys);
    EXPECT_STREQ(field.text, c.text);
    EXPECT_EQ(std::string(field.shown_text()), c.display);
    EXPECT_EQ(field.strict, c.strict);
    EXPECT_EQ(owner.log, c.reports);
    // A correction is reported to the activity but is not logged with the entry as another answer.
    EXPECT_TRUE(entry.logged.empty());
  }
}

TEST_F(KanaCorrectionTest, the_strict_guide_shows_what_is_left_to_type) {
  const std::string kitte = std::string(KI) + TTE;
  FakeEntry entry(kitte);
  FakeActivity owner;
  KanaAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  type(field, "kita");
  // The guide is made of the kana already copied and the romaji still to come.
  EXPECT_EQ(std::string(field.strict_display), std::string(KI) + "tte");
  type(field, "t");
  // A lone t makes no kana yet, so the guide does not move on until the syllable is complete.
  EXPECT_EQ(std::string(field.strict_display), std::string(KI) + "tte");
  // The width follows the guide, one kana and three letters at 16 pixels each, and not the
  // narrower answer of three kana. The guide also makes the field taller than the 16 pixels it has
  // without one.
  EXPECT_EQ(field.width(), 16 * 4);
  EXPECT_EQ(field.height(), 36);
}

TEST_F(KanaCorrectionTest, touch_typing_takes_the_plain_kana_then_the_mark) {
  touch_typing();
  const std::string gaka = std::string(GA) + KA;
  FakeEntry entry(gaka);
  FakeActivity owner;
  KanaAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  // ガ takes two key presses, so the field first expects the plain カ and then the mark.
  EXPECT_EQ(field.next_expected_kana(), static_cast<uint32_t>(euc_code(KA)));
  touch(field, "q");  // タ: wrong
  EXPECT_EQ(field.wrong_key, 1u);
  // A wrong key is marked and adds nothing, so there is nothing to delete before going on; the
  // next right key clears the mark.
  EXPECT_STREQ(field.shown_text(), "");
  touch(field, "t");
  EXPECT_EQ(field.wrong_key, 0u);
  EXPECT_EQ(field.next_expected_kana(), 0xABA1u);  // the voicing mark
  // カ does occur later in the answer, but it is wrong here because the mark for ガ is still due.
  touch(field, "t");
  EXPECT_EQ(field.wrong_key, 1u);
  touch(field, "[t");
  EXPECT_EQ(std::string(field.shown_text()), gaka);
  // Zero means that nothing is left to press.
  EXPECT_EQ(field.next_expected_kana(), 0u);
  type(field, "\r");
  EXPECT_EQ(owner.log, (Log{"corrected"}));
  EXPECT_EQ(field.height(), 16);
  EXPECT_EQ(field.width(), 32);
}

TEST_F(KanaCorrectionTest, touch_typing_copies_kana_that_have_no_romaji) {
  touch_typing();
  const std::string quoted = std::string(KAGI) + KA;
  FakeEntry entry(quoted);
  FakeActivity owner;
  KanaAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  // The bracket has no romaji, so the copy has to be compared in kana. The ENTER sent here and the
  // one sent by type() give a single report between them.
  touch(field, "^[t\r");
  type(field, "\r");
  EXPECT_EQ(owner.log, (Log{"corrected"}));
}

// --- the reveal, placement and the shown text ----------------------------------------

TEST_F(FieldTest, the_reveal_shows_the_answer_and_goes_on_with_enter_or_space) {
  FakeEntry entry(KA);
  FakeActivity owner;
  AnswerRevealScreen field(&owner);
  field.reset(nullptr, &entry);
  type(field, "abc");
  touch(field, "t");
  EXPECT_TRUE(owner.log.empty());
  EXPECT_STREQ(field.shown_text(), KA);
  EXPECT_EQ(field.width(), 16);
  // ENTER and SPACE both go on, and a second press is reported again: the field does not lock
  // after the first.
  type(field, "\r ");
  EXPECT_EQ(owner.log, (Log{"strike", "strike"}));
}

TEST_F(FieldTest, placement_over_the_scene_object) {
  FakeEntry entry("abcd");
  FakeActivity owner;
  LetterAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  // Without a scene object the field uses this fixed place.
  EXPECT_EQ(field.centre_x(), 664);
  EXPECT_EQ(field.baseline_y(), 240);

  // 440 + depth / 2 - height - elevation.
  FakeSceneObject hero(ScenePoint{678, 500, 10}, 300);
  field.reset(&hero, &entry);
  // Depth 500 counts half: 440 + 250 - 300 - 10 = 380.
  EXPECT_EQ(field.baseline_y(), 440 + 250 - 300 - 10);
  type(field, "abcd");  // 64 pixels wide
  EXPECT_EQ(field.centre_x(), 678);
  hero.point.x = 780;
  // Centred on 780, the 64 pixels would reach 812. The right edge is held at 784, so the centre
  // moves to 752. The object is moved without a reset, so the position must be worked out anew at
  // each call.
  EXPECT_EQ(field.centre_x(), 784 - 32);
  hero.point.depth = -51;  // the half rounds toward zero
  // -51 / 2 is -25, which gives 105. A shift to the right would round down to -26 and give 104.
  EXPECT_EQ(field.baseline_y(), 440 - 25 - 300 - 10);
}

TEST_F(FieldTest, displays_stay_in_their_buffers_on_character_boundaries) {
  // A suggested answer far longer than a field holds.
  std::string long_kana;
  // Sixty two-byte kana make 120 bytes, and as many letters in romaji.
  for (int i = 0; i < 60; ++i) long_kana += KA;
  FakeEntry sibling(long_kana);
  FakeEntry entry(KI);
  entry.sibling = &sibling;
  FakeActivity owner;
  // The two input styles fill the display by different routes, so the limit is checked for both.
  for (bool touch_style : {false, true}) {
    SCOPED_TRACE(touch_style);
    g_settings[SETTING_KANA_INPUT] = touch_style ? 1 : 0;
    RomajiAnswerEntryScreen field(&owner);
    field.reset(nullptr, &entry);
    g_random_seed = seed_for_roll(false);
    type(field, "\t");
    EXPECT_LT(std::strlen(field.shown_text()), KanaEntryScreen::DISPLAY_SIZE);
    EXPECT_TRUE(whole_characters(field.shown_text()));
    // The first 70 bytes, 35 whole kana, must be intact, so an empty or badly shortened display
    // cannot pass the size check.
    EXPECT_EQ(std::string(field.shown_text()).substr(0, 70), long_kana.substr(0, 70));
    EXPECT_LT(std::strlen(field.text), AnswerEntryScreen::TEXT_SIZE);
  }
  g_settings[SETTING_KANA_INPUT] = 0;
  FakeEntry long_entry(long_kana);
  KanaAnswerEntryScreen correction(&owner);
  correction.reset(nullptr, &long_entry);
  // コ is wrong at the very first kana, which turns the field strict at once and makes the guide
  // spell out the whole long answer.
  type(correction, "ko");
  EXPECT_EQ(correction.strict, 1u);
  EXPECT_LT(std::strlen(correction.strict_display), KanaEntryScreen::DISPLAY_SIZE);
  EXPECT_TRUE(whole_characters(correction.strict_display));
}

}  // namespace
