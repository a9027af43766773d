// Every answer of the dictionary, typed into each field that can take it
// the way a learner would type it, is judged right; and every correction
// can be completed, with or without a mistake on the way. The counts per
// field kind are printed.
//
// The learner's romaji comes from the spelling rules below (Hepburn as the
// game's converter takes it: "nn" for ン before another kana, a doubled
// consonant for ッ where the converter doubles, "x" for a small kana
// otherwise), not from the converter itself; the touch-typed keys come
// from the layout of the kana keyboard.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "battle/answer_entry.h"
#include "battle/battle_test_support.h"
#include "battle/kana_key_input.h"
#include "battle/kana_keyboard.h"
#include "learning/material_provider.h"
#include "platform/kana.h"

namespace {

using namespace battle_test;

// --- the learner's romaji --------------------------------------------------------

struct Spelling {
  const char* kana;
  const char* romaji;
};

// Two-kana syllables first: a learner types キャ as kya, not ki + xya.
constexpr Spelling SYLLABLES[] = {
    {"キャ", "kya"}, {"キュ", "kyu"}, {"キョ", "kyo"}, {"ギャ", "gya"}, {"ギュ", "gyu"}, {"ギョ", "gyo"},
    {"シャ", "sha"}, {"シュ", "shu"}, {"ショ", "sho"}, {"シェ", "she"}, {"ジャ", "ja"},  {"ジュ", "ju"},
    {"ジョ", "jo"},  {"ジェ", "je"},  {"チャ", "cha"}, {"チュ", "chu"}, {"チョ", "cho"}, {"チェ", "che"},
    {"ヂャ", "dya"}, {"ヂュ", "dyu"}, {"ヂョ", "dyo"}, {"ニャ", "nya"}, {"ニュ", "nyu"}, {"ニョ", "nyo"},
    {"ヒャ", "hya"}, {"ヒュ", "hyu"}, {"ヒョ", "hyo"}, {"ビャ", "bya"}, {"ビュ", "byu"}, {"ビョ", "byo"},
    {"ピャ", "pya"}, {"ピュ", "pyu"}, {"ピョ", "pyo"}, {"ミャ", "mya"}, {"ミュ", "myu"}, {"ミョ", "myo"},
    {"リャ", "rya"}, {"リュ", "ryu"}, {"リョ", "ryo"}, {"ファ", "fa"},  {"フィ", "fi"},  {"フェ", "fe"},
    {"フォ", "fo"},  {"ヴァ", "va"},  {"ヴィ", "vi"},  {"ヴェ", "ve"},  {"ヴォ", "vo"},  {"ツァ", "tsa"},
    {"ツィ", "tsi"}, {"ツェ", "tse"}, {"ツォ", "tso"},
    {"ア", "a"},     {"イ", "i"},     {"ウ", "u"},     {"エ", "e"},     {"オ", "o"},     {"カ", "ka"},
    {"キ", "ki"},    {"ク", "ku"},    {"ケ", "ke"},    {"コ", "ko"},    {"ガ", "ga"},    {"ギ", "gi"},
    {"グ", "gu"},    {"ゲ", "ge"},    {"ゴ", "go"},    {"サ", "sa"},    {"シ", "shi"},   {"ス", "su"},
    {"セ", "se"},    {"ソ", "so"},    {"ザ", "za"},    {"ジ", "ji"},    {"ズ", "zu"},    {"ゼ", "ze"},
    {"ゾ", "zo"},    {"タ", "ta"},    {"チ", "chi"},   {"ツ", "tsu"},   {"テ", "te"},    {"ト", "to"},
    {"ダ", "da"},    {"ヂ", "di"},    {"ヅ", "du"},    {"デ", "de"},    {"ド", "do"},    {"ナ", "na"},
    {"ニ", "ni"},    {"ヌ", "nu"},    {"ネ", "ne"},    {"ノ", "no"},    {"ハ", "ha"},    {"ヒ", "hi"},
    {"フ", "fu"},    {"ヘ", "he"},    {"ホ", "ho"},    {"バ", "ba"},    {"ビ", "bi"},    {"ブ", "bu"},
    {"ベ", "be"},    {"ボ", "bo"},    {"パ", "pa"},    {"ピ", "pi"},    {"プ", "pu"},    {"ペ", "pe"},
    {"ポ", "po"},    {"マ", "ma"},    {"ミ", "mi"},    {"ム", "mu"},    {"メ", "me"},    {"モ", "mo"},
    {"ヤ", "ya"},    {"ユ", "yu"},    {"ヨ", "yo"},    {"ラ", "ra"},    {"リ", "ri"},    {"ル", "ru"},
    {"レ", "re"},    {"ロ", "ro"},    {"ワ", "wa"},    {"ヰ", "wi"},    {"ヱ", "we"},    {"ヲ", "wo"},
    {"ヴ", "vu"},    {"ー", "-"},     {"ァ", "xa"},    {"ィ", "xi"},    {"ゥ", "xu"},    {"ェ", "xe"},
    {"ォ", "xo"},    {"ャ", "xya"},   {"ュ", "xyu"},   {"ョ", "xyo"},   {"ヮ", "xwa"},
};

// The spellings above are UTF-8 for the reader; the answers are EUC-JP.
std::string euc(const char* utf8) {
  // Only katakana (U+30A1..U+30FA) and the long vowel mark (U+30FC) occur.
  std::string out;
  for (const auto* p = reinterpret_cast<const unsigned char*>(utf8); *p != 0;) {
    const uint32_t cp = ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
    p += 3;
    if (cp == 0x30FC) {
      out += "\xA1\xBC";
    } else {
      out += static_cast<char>(0xA5);
      out += static_cast<char>(0xA1 + (cp - 0x30A1));
    }
  }
  return out;
}

const std::vector<std::pair<std::string, std::string>>& spellings() {
  static const std::vector<std::pair<std::string, std::string>> table = [] {
    std::vector<std::pair<std::string, std::string>> t;
    for (const Spelling& s : SYLLABLES) t.emplace_back(euc(s.kana), s.romaji);
    return t;
  }();
  return table;
}

const std::string SMALL_TSU = "\xA5\xC3";
const std::string KANA_N = "\xA5\xF3";

// The syllable at text, longest first; empty when none is known.
std::pair<std::string, std::string> syllable_at(const std::string& text, size_t at) {
  for (const auto& [kana, romaji] : spellings()) {
    if (text.compare(at, kana.size(), kana) == 0) return {kana, romaji};
  }
  return {};
}

// How a learner types the katakana text in romaji; empty when some
// character has no spelling.
std::string learner_romaji(const std::string& kana) {
  std::string out;
  for (size_t at = 0; at < kana.size();) {
    if (kana.compare(at, 2, KANA_N) == 0) {
      out += at + 2 == kana.size() ? "n" : "nn";
      at += 2;
      continue;
    }
    if (kana.compare(at, 2, SMALL_TSU) == 0) {
      const auto next = syllable_at(kana, at + 2);
      const std::string& r = next.second;
      // The converter doubles k, s, t and p (and t before ch).
      if (r.rfind("ch", 0) == 0) {
        out += "t";
      } else if (!r.empty() && std::strchr("kstp", r[0]) != nullptr) {
        out += r[0];
      } else {
        out += "xtsu";
      }
      at += 2;
      continue;
    }
    const auto s = syllable_at(kana, at);
    if (s.first.empty()) return "";
    out += s.second;
    at += s.first.size();
  }
  return out;
}

// The keys that touch-type the text: each kana by its key (with shift where
// the shifted key types it), a voiced kana by its plain key and the mark.
struct TouchKey {
  int symbol;
  int shift;
};
bool touch_keys(const std::string& kana, std::vector<TouchKey>& keys) {
  keys.clear();
  for (size_t at = 0; at + 1 < kana.size(); at += 2) {
    const uint32_t code = euc_code(kana.c_str() + at);
    const uint32_t plain = plain_kana(code);
    const KeyLocation where = locate_kana_key(plain);
    if (where.row < 0) return false;
    keys.push_back({g_keyboard_rows[where.row].keys[where.key].symbol, where.shifted ? 1 : 0});
    if (plain != code) {
      const bool semi = semi_voiced_form(static_cast<uint8_t>(plain >> 8)) == static_cast<uint8_t>(code >> 8);
      keys.push_back({semi ? ']' : '[', 0});
    }
  }
  return true;
}

// --- the round trips ----------------------------------------------------------------

struct Counts {
  int answers = 0;
  int romaji = 0;            // romaji field, romaji style
  int touch = 0;             // romaji field, touch-typing style
  int corrected = 0;         // correction, learner's romaji
  int corrected_strict = 0;  // correction after a mistake
  int corrected_touch = 0;   // correction, touch-typing style
};

using Log = std::vector<std::string>;

class RoundTripTest : public FieldTest {
 protected:
  // Types the learner's romaji and submits.
  bool judged_right(MaterialEntry& entry, const std::string& romaji) {
    FakeActivity owner;
    RomajiAnswerEntryScreen field(&owner);
    field.reset(nullptr, &entry);
    type(field, romaji + " ");
    return owner.log == Log{"strike"};
  }

  bool touched_right(MaterialEntry& entry, const std::vector<TouchKey>& keys) {
    FakeActivity owner;
    RomajiAnswerEntryScreen field(&owner);
    field.reset(nullptr, &entry);
    for (const TouchKey& k : keys) field.on_key_down_raw(k.symbol, k.shift);
    type(field, " ");
    return owner.log == Log{"strike"};
  }

  static bool completes(FakeActivity& owner) { return owner.log == Log{"corrected"}; }

  bool copied(MaterialEntry& entry, const std::string& romaji) {
    FakeActivity owner;
    KanaAnswerEntryScreen field(&owner);
    field.reset(nullptr, &entry);
    type(field, romaji + "\r");
    return completes(owner);
  }

  // A wrong vowel halfway (or five stray letters for a word without one),
  // then whatever the field asks for: the converter's romaji of the answer
  // from where the field has got to.
  bool copied_after_a_mistake(MaterialEntry& entry, const std::string& romaji) {
    FakeActivity owner;
    KanaAnswerEntryScreen field(&owner);
    field.reset(nullptr, &entry);
    std::string typo = romaji;
    const size_t vowel = typo.find_first_of("aiueo", typo.size() / 2);
    if (vowel == std::string::npos) {
      typo = "qqqqq";
    } else {
      typo[vowel] = typo[vowel] == 'a' ? 'o' : 'a';
    }
    for (char c : typo) {
      if (field.strict != 0) break;
      field.on_key(static_cast<unsigned char>(c));
    }
    if (field.strict == 0) return false;
    char r[AnswerEntryScreen::TEXT_SIZE];
    kana_to_romaji(entry.answer(), r, sizeof r);
    type(field, std::string(r).substr(static_cast<size_t>(field.length)) + "\r");
    return completes(owner);
  }

  bool copied_by_touch(MaterialEntry& entry, const std::vector<TouchKey>& keys) {
    FakeActivity owner;
    KanaAnswerEntryScreen field(&owner);
    field.reset(nullptr, &entry);
    field.on_key_down_raw('q', 1);  // a wrong key first: it is not taken
    for (const TouchKey& k : keys) field.on_key_down_raw(k.symbol, k.shift);
    type(field, "\r");
    return completes(owner);
  }

  template <typename Provider>
  void kana_answers(const char* material, Counts& total) {
    Provider provider;
    provider.load();
    Counts c;
    std::vector<TouchKey> keys;
    for (uint32_t i = 0; i < provider.count(); ++i) {
      MaterialEntry& entry = *provider.entry(i);
      const std::string answer = entry.answer();
      SCOPED_TRACE(std::string(material) + " " + entry.key());
      ++c.answers;
      const std::string romaji = learner_romaji(answer);
      ASSERT_FALSE(romaji.empty());
      g_settings[SETTING_KANA_INPUT] = 0;
      const bool right = judged_right(entry, romaji);
      const bool copy = copied(entry, romaji);
      const bool copy_after_mistake = copied_after_a_mistake(entry, romaji);
      EXPECT_TRUE(right) << romaji;
      EXPECT_TRUE(copy) << romaji;
      EXPECT_TRUE(copy_after_mistake) << romaji;
      c.romaji += right;
      c.corrected += copy;
      c.corrected_strict += copy_after_mistake;
      g_settings[SETTING_KANA_INPUT] = 1;
      if (touch_keys(answer, keys)) {
        const bool touched = touched_right(entry, keys);
        const bool copy_by_touch = copied_by_touch(entry, keys);
        EXPECT_TRUE(touched);
        EXPECT_TRUE(copy_by_touch);
        c.touch += touched;
        c.corrected_touch += copy_by_touch;
      }
    }
    g_settings[SETTING_KANA_INPUT] = 0;
    std::printf("%-9s %5d answers: romaji %5d, touch %5d, copied %5d, copied after a mistake %5d, copied by touch %5d\n",
                material, c.answers, c.romaji, c.touch, c.corrected, c.corrected_strict, c.corrected_touch);
    total.answers += c.answers;
    total.romaji += c.romaji;
    total.touch += c.touch;
    total.corrected += c.corrected;
    total.corrected_strict += c.corrected_strict;
    total.corrected_touch += c.corrected_touch;
  }
};

TEST_F(RoundTripTest, every_kana_answer_is_typed_right_and_every_correction_completes) {
  Counts total;
  kana_answers<ReadingsProvider>("readings", total);
  kana_answers<SpecreadProvider>("specread", total);
  kana_answers<NhspecrdProvider>("nhspecrd", total);
  kana_answers<CompreadProvider>("compread", total);
  kana_answers<NhcomprdProvider>("nhcomprd", total);
  kana_answers<PurereadProvider>("pureread", total);
  kana_answers<HirafillProvider>("hirafill", total);
  kana_answers<KatafillProvider>("katafill", total);
  kana_answers<GramformProvider>("gramform", total);
  kana_answers<GramprmrProvider>("gramprmr", total);
  kana_answers<VerbformProvider>("verbform", total);
  std::printf("all       %5d answers: romaji %5d, touch %5d, copied %5d, copied after a mistake %5d, copied by touch %5d\n",
              total.answers, total.romaji, total.touch, total.corrected, total.corrected_strict,
              total.corrected_touch);
  EXPECT_EQ(total.romaji, total.answers);
  EXPECT_EQ(total.corrected, total.answers);
  EXPECT_EQ(total.corrected_strict, total.answers);
  EXPECT_EQ(total.touch, total.corrected_touch);
}

// The letter answers: typed as the answer stands, judged right, and copied
// letter by letter in the practice field.
TEST_F(RoundTripTest, every_letter_answer_is_typed_right_and_copied) {
  int answers = 0;
  int right = 0;
  int copied_letters = 0;
  const auto check = [&](MaterialProvider& provider) {
    provider.load();
    for (uint32_t i = 0; i < provider.count(); ++i) {
      MaterialEntry& entry = *provider.entry(i);
      SCOPED_TRACE(std::string(provider.material_id()) + " " + entry.key());
      const std::string typed = entry.typed_answer();
      ++answers;
      FakeActivity owner;
      LetterAnswerEntryScreen field(&owner);
      field.reset(nullptr, &entry);
      type(field, typed + " ");
      // An answer longer than the field holds is taken by its beginning,
      // shown whole, and struck by one more SPACE.
      if (field.locked != 0) type(field, " ");
      EXPECT_EQ(owner.log, Log{"strike"});
      right += owner.log == Log{"strike"};
      FakeActivity practice_owner;
      LetterPracticeEntryScreen practice(&practice_owner);
      practice.reset(nullptr, &entry);
      type(practice, typed + "\r");
      EXPECT_EQ(practice_owner.log, Log{"corrected"});
      copied_letters += practice_owner.log == Log{"corrected"};
    }
  };
  KanjikeyProvider kanjikey;
  SpecmeanProvider specmean;
  CompmeanProvider compmean;
  KataromaProvider kataroma;
  HiraromaProvider hiraroma;
  WapuroProvider wapuro;
  TextfillProvider textfill;
  LoanfillProvider loanfill;
  KanaintrProvider kanaintr;
  SimphiraProvider simphira;
  SimphiraWordProvider simphira_words;
  EasykataProvider easykata;
  for (MaterialProvider* p : std::initializer_list<MaterialProvider*>{
           &kanjikey, &specmean, &compmean, &kataroma, &hiraroma, &wapuro, &textfill, &loanfill, &kanaintr,
           &simphira, &simphira_words, &easykata}) {
    check(*p);
  }
  std::printf("letters   %5d answers: typed right %5d, copied %5d\n", answers, right, copied_letters);
  EXPECT_EQ(right, answers);
  EXPECT_EQ(copied_letters, answers);
}

// The characters of the touch-typing drill, each by its key.
TEST_F(RoundTripTest, every_drill_character_has_its_key) {
  KanatypeProvider provider;
  provider.load();
  int keyed = 0;
  for (uint32_t i = 0; i < provider.count(); ++i) {
    MaterialEntry& entry = *provider.entry(i);
    SCOPED_TRACE(entry.key());
    const KeyLocation where = locate_kana_key(euc_code(entry.answer()));
    ASSERT_GE(where.row, 0);
    const int symbol = g_keyboard_rows[where.row].keys[where.key].symbol;
    FakeActivity owner;
    KanaKeyAnswerInput answer(&owner);
    answer.reset(nullptr, &entry);
    answer.on_key_down_raw(symbol, where.shifted ? 1 : 0);
    KanaKeyPracticeInput practice(&owner);
    practice.reset(nullptr, &entry);
    practice.on_key_down_raw(symbol, where.shifted ? 1 : 0);
    EXPECT_EQ(owner.log, (Log{"strike", "corrected"}));
    keyed += owner.log == Log{"strike", "corrected"};
  }
  std::printf("kanatype  %5u characters, each typed by its key %d\n", provider.count(), keyed);
  EXPECT_EQ(keyed, KANA_KEY_CODE_COUNT);
}

}  // namespace
