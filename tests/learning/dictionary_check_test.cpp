// Helpers of the dictionary validator: item keys as the materials build
// them, EUC-JP decoding, and the typo-tolerant matching of English answers.

#include <iconv.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "learning/dictionary.h"
#include "dictionary_check.h"

namespace dictionary_check {


namespace {

std::string no_blanks(const char* s) {
  std::string out;
  for (; *s; ++s)
    if (*s != ' ') out += *s;
  return out;
}

std::string blanks_to_plus(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c == ' ') c = '+';
  return out;
}

// The general key of the keyed entries: written form without blanks, "^"
// and the reading, ">" and the topic, "=" and the answer.
std::string keyed(const char* written, const char* reading, const char* topic, const char* answer) {
  std::string key = no_blanks(written);
  if (reading) key += "^" + no_blanks(reading);
  if (topic && *topic) key += ">" + blanks_to_plus(topic);
  key += "=";
  key += answer;
  return key;
}

std::string grammar_key(const GrammarRecord& r) {
  std::string key = r.description;
  if (r.style_note) key += std::string("+") + r.style_note;
  return blanks_to_plus(key);
}

template <typename Record, typename Make>
MaterialKeys keys_of(const char* material, const Table<Record>& table, Make make, bool repeat = false) {
  MaterialKeys m{material, {}, repeat};
  for (uint32_t i = 0; i < table.count; ++i) m.keys.push_back(make(table.records[i]));
  return m;
}

std::string kana_text(uint32_t code) {
  std::string s;
  s += static_cast<char>(code & 0xFF);
  s += static_cast<char>((code >> 8) & 0xFF);
  return s;
}

}  // namespace

std::vector<MaterialKeys> all_material_keys() {
  std::vector<MaterialKeys> out;
  auto kanji = [](const KanjiRecord& r) { return std::string(r.kanji); };
  out.push_back(keys_of("readings", g_kanji_table, kanji));
  out.push_back(keys_of("kanjikey", g_kanji_table, kanji));
  auto reading_key = [](const WordRecord& r) { return keyed(r.written, nullptr, nullptr, r.kanji_katakana); };
  auto meaning_key = [](const WordRecord& r) {
    return keyed(r.written, r.kanji_hiragana, nullptr, r.keyword);
  };
  out.push_back(keys_of("specread", g_special_word_table, reading_key));
  out.push_back(keys_of("specmean", g_special_word_table, meaning_key));
  out.push_back(keys_of("nhspecrd", g_unhinted_special_word_table, reading_key));
  out.push_back(keys_of("compread", g_compound_word_table, reading_key));
  out.push_back(keys_of("compmean", g_compound_word_table, meaning_key));
  out.push_back(keys_of("nhcomprd", g_unhinted_compound_word_table, reading_key));
  out.push_back(keys_of("pureread", g_pure_reading_table, [](const PureReadingRecord& r) {
    return keyed(r.written, nullptr, nullptr, r.reading);
  }));
  out.push_back(keys_of("hirafill", g_kana_word_table, [](const KanaWordRecord& r) {
    return std::string(r.hiragana) + "=" + r.meaning;
  }));
  out.push_back(keys_of("simphira (starter vocabulary)", g_starter_vocabulary_table,
                        [](const StarterWordRecord& r) {
                          return keyed(r.hiragana, nullptr, r.topic->topic, r.meaning);
                        }));
  out.push_back(keys_of("simphira (simple hiragana)", g_simple_hiragana_table, [](const KanaMeaningRecord& r) {
    return keyed(r.kana, nullptr, nullptr, r.meaning);
  }));
  out.push_back(keys_of("easykata", g_easy_katakana_table, [](const KanaMeaningRecord& r) {
    return keyed(r.kana, nullptr, nullptr, r.meaning);
  }));
  out.push_back(keys_of("katafill", g_loan_word_table, [](const LoanWordRecord& r) { return std::string(r.katakana); }));
  out.push_back(keys_of("loanfill", g_loan_word_table, [](const LoanWordRecord& r) {
    return keyed(r.katakana, nullptr, nullptr, r.meaning);
  }));
  out.push_back(keys_of("gramform", g_grammar_form_table, grammar_key));
  out.push_back(keys_of("gramprmr", g_grammar_primer_table, grammar_key));
  out.push_back(keys_of("verbform", g_verb_form_table, [](const VerbFormRecord& r) {
    return std::string(r.model) + "+" + r.model_form + "+" + r.command_form;
  }));
  out.push_back(keys_of("textfill", g_pronunciation_text_table, [](const PronunciationTextRecord& r) {
    return keyed(r.full_width, nullptr, nullptr, r.romaji);
  }));
  out.push_back(keys_of("kanaintr", g_kana_sound_table, [](const KanaSoundRecord& r) {
    return keyed(r.wide, nullptr, nullptr, r.romaji);
  }, true));
  out.push_back(keys_of("logihira", g_kana_romaji_table, [](const KanaRomajiRecord& r) { return std::string(r.hiragana); }));
  MaterialKeys hira{"hiraroma", {}, false};
  for (const Table<KanaRecord>* t : {&g_basic_hiragana_table, &g_voiced_hiragana_table})
    for (uint32_t i = 0; i < t->count; ++i) hira.keys.push_back(t->records[i].kana);
  out.push_back(hira);
  MaterialKeys kata{"kataroma", {}, false};
  for (const Table<KanaRecord>* t : {&g_basic_katakana_table, &g_voiced_katakana_table})
    for (uint32_t i = 0; i < t->count; ++i) kata.keys.push_back(t->records[i].kana);
  out.push_back(kata);
  MaterialKeys type{"kanatype", {}, false};
  for (uint32_t code : g_kana_key_code_table) type.keys.push_back(kana_text(code));
  out.push_back(type);
  return out;
}

std::string to_utf8(const std::string& euc) {
  iconv_t cd = iconv_open("UTF-8", "EUC-JP");
  if (cd == reinterpret_cast<iconv_t>(-1)) return "";
  std::vector<char> in(euc.begin(), euc.end());
  std::vector<char> out(euc.size() * 3 + 4);
  char* ip = in.data();
  size_t il = in.size();
  char* op = out.data();
  size_t ol = out.size();
  size_t rc = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1)) return "";
  return std::string(out.data(), op);
}

uint32_t code_point(unsigned char lead, unsigned char trail) {
  std::string u = to_utf8(std::string{static_cast<char>(lead), static_cast<char>(trail)});
  if (u.size() == 2) return ((u[0] & 0x1F) << 6) | (u[1] & 0x3F);
  if (u.size() != 3) return 0;
  return ((static_cast<unsigned char>(u[0]) & 0x0F) << 12) | ((static_cast<unsigned char>(u[1]) & 0x3F) << 6) |
         (static_cast<unsigned char>(u[2]) & 0x3F);
}

bool near_match(const std::string& a, const std::string& t) {
  if (a == t) return true;
  size_t i = 0;
  while (i < a.size() && i < t.size() && a[i] == t[i]) ++i;
  if (a.size() >= 2 && i < a.size() && a.substr(0, i) + a.substr(i + 1) == t) return true;
  if (i < t.size() && t.substr(0, i) + t.substr(i + 1) == a) return true;
  if (i + 1 < a.size() && i + 1 < t.size() && a[i] == t[i + 1] && a[i + 1] == t[i] &&
      a.substr(i + 2) == t.substr(i + 2))
    return true;
  return false;
}

namespace {

bool abbreviation_match(const std::string& a, const std::string& t, size_t n) {
  if (a == t) return true;
  size_t i = 0;
  while (i < a.size() && i < t.size() && a[i] == t[i]) ++i;
  if (i == t.size() && i >= n) return true;
  if (t.size() == i + 1 && i >= n && i + 1 < a.size() && t[i] == a[i + 1]) return true;
  if (t.size() == i + 2 && i + 1 >= n && i + 1 < a.size() && t[i] == a[i + 1] && t[i + 1] == a[i]) return true;
  return false;
}

std::string no_hyphens(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != '-') out += c;
  return out;
}

}  // namespace

bool close_answer_match(const std::string& answer, const std::string& typed) {
  std::string bare = no_hyphens(answer);
  return near_match(answer, typed) || near_match(bare, typed) || abbreviation_match(answer, typed, 2) ||
         abbreviation_match(bare, typed, 2);
}

bool keywords_clash(const std::string& a, const std::string& b) {
  // Every rule needs the texts to agree in their first letters, give or
  // take one byte; most pairs fail that at once.
  if (a.empty() || b.empty()) return a == b;
  if (a[0] != b[0] && (b.size() < 2 || a[0] != b[1]) && (a.size() < 2 || a[1] != b[0])) return false;
  for (int k = 0; k < 2; ++k) {
    const std::string& x = k ? b : a;
    const std::string& y = k ? a : b;
    if (close_answer_match(x, y) || close_answer_match(x, no_hyphens(y))) return true;
  }
  return false;
}

namespace {

void add(std::vector<Text>& out, const std::string& where, const char* text) {
  if (text) out.push_back({where, text});
}

void add(std::vector<Text>& out, const std::string& where, const TextList& list) {
  for (uint32_t i = 0; i < list.count; ++i) add(out, where, list.items[i]);
}

}  // namespace

std::vector<Text> all_texts() {
  std::vector<Text> out;
  for (uint32_t i = 0; i < g_kanji_table.count; ++i) {
    const KanjiRecord& r = g_kanji_table.records[i];
    std::string w = "kanji " + std::to_string(i);
    for (const char* t : {r.kanji, r.reading, r.keyword}) add(out, w, t);
    for (const TextList* l : {&r.readings, &r.accepted, &r.further, &r.unused, &r.stories, &r.meaning_notes, &r.remarks})
      add(out, w, *l);
  }
  const std::pair<const char*, const Table<WordRecord>*> words[] = {
      {"special word", &g_special_word_table},
      {"compound word", &g_compound_word_table},
      {"unhinted special word", &g_unhinted_special_word_table},
      {"unhinted compound word", &g_unhinted_compound_word_table}};
  for (const auto& [name, table] : words) {
    for (uint32_t i = 0; i < table->count; ++i) {
      const WordRecord& r = table->records[i];
      std::string w = std::string(name) + " " + std::to_string(i);
      for (const char* t : {r.written, r.kanji_hiragana, r.kanji_katakana, r.reading, r.hint, r.hint_note, r.meaning,
                            r.meaning_note, r.keyword})
        add(out, w, t);
      add(out, w, r.readings);
      add(out, w, r.accepted);
    }
  }
  for (uint32_t i = 0; i < g_pure_reading_table.count; ++i) {
    const PureReadingRecord& r = g_pure_reading_table.records[i];
    std::string w = "pure reading " + std::to_string(i);
    for (const char* t : {r.written, r.partial_reading, r.reading}) add(out, w, t);
    add(out, w, r.accepted);
  }
  for (uint32_t i = 0; i < g_kana_word_table.count; ++i) {
    const KanaWordRecord& r = g_kana_word_table.records[i];
    std::string w = "kana word " + std::to_string(i);
    for (const char* t : {r.hiragana, r.katakana, r.meaning}) add(out, w, t);
  }
  for (uint32_t i = 0; i < g_starter_vocabulary_table.count; ++i) {
    const StarterWordRecord& r = g_starter_vocabulary_table.records[i];
    std::string w = "starter word " + std::to_string(i);
    for (const char* t : {r.topic->part_of_speech, r.topic->topic, r.hiragana, r.meaning}) add(out, w, t);
    for (const TextList* l : {&r.accepted, &r.further, &r.homophones}) add(out, w, *l);
  }
  for (uint32_t i = 0; i < g_loan_word_table.count; ++i) {
    const LoanWordRecord& r = g_loan_word_table.records[i];
    std::string w = "loan word " + std::to_string(i);
    for (const char* t : {r.katakana, r.katakana_again, r.meaning}) add(out, w, t);
  }
  const std::pair<const char*, const Table<KanaMeaningRecord>*> kana_words[] = {
      {"easy katakana", &g_easy_katakana_table}, {"simple hiragana", &g_simple_hiragana_table}};
  for (const auto& [name, table] : kana_words) {
    for (uint32_t i = 0; i < table->count; ++i) {
      const KanaMeaningRecord& r = table->records[i];
      std::string w = std::string(name) + " " + std::to_string(i);
      add(out, w, r.kana);
      add(out, w, r.meaning);
      add(out, w, r.accepted);
      add(out, w, r.further);
    }
  }
  const std::pair<const char*, const Table<GrammarRecord>*> grammar[] = {
      {"grammar form", &g_grammar_form_table}, {"grammar primer", &g_grammar_primer_table}};
  for (const auto& [name, table] : grammar) {
    for (uint32_t i = 0; i < table->count; ++i) {
      const GrammarRecord& r = table->records[i];
      std::string w = std::string(name) + " " + std::to_string(i);
      for (const char* t : {r.description, r.style_note, r.form}) add(out, w, t);
      add(out, w, r.accepted);
    }
  }
  for (uint32_t i = 0; i < g_verb_form_table.count; ++i) {
    const VerbFormRecord& r = g_verb_form_table.records[i];
    std::string w = "verb form " + std::to_string(i);
    for (const char* t : {r.model, r.model_form, r.command_form, r.answer}) add(out, w, t);
    add(out, w, r.accepted);
  }
  for (uint32_t i = 0; i < g_kana_sound_table.count; ++i) {
    const KanaSoundRecord& r = g_kana_sound_table.records[i];
    std::string w = "kana sound " + std::to_string(i);
    for (const char* t : {r.wide, r.romaji, r.hiragana, r.katakana, r.typing, r.note}) add(out, w, t);
  }
  for (uint32_t i = 0; i < g_pronunciation_text_table.count; ++i) {
    const PronunciationTextRecord& r = g_pronunciation_text_table.records[i];
    std::string w = "pronunciation text " + std::to_string(i);
    for (const char* t : {r.full_width, r.romaji, r.text}) add(out, w, t);
  }
  for (uint32_t i = 0; i < g_kana_romaji_table.count; ++i) {
    add(out, "kana romaji " + std::to_string(i), g_kana_romaji_table.records[i].hiragana);
    add(out, "kana romaji " + std::to_string(i), g_kana_romaji_table.records[i].romaji);
  }
  const std::pair<const char*, const Table<KanaRecord>*> kana[] = {
      {"basic hiragana", &g_basic_hiragana_table},
      {"voiced hiragana", &g_voiced_hiragana_table},
      {"basic katakana", &g_basic_katakana_table},
      {"voiced katakana", &g_voiced_katakana_table}};
  for (const auto& [name, table] : kana) {
    for (uint32_t i = 0; i < table->count; ++i) {
      add(out, std::string(name) + " " + std::to_string(i), table->records[i].kana);
      add(out, std::string(name) + " " + std::to_string(i), table->records[i].romaji);
    }
  }
  for (const char* t : g_pronunciation_hint_list) add(out, "pronunciation hint", t);
  return out;
}

}  // namespace dictionary_check
