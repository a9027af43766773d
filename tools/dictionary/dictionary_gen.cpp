// Turns the readable dictionary sources (data/dictionary/*.tsv, UTF-8, one
// record a line) into C++ sources holding the static tables with EUC-JP
// strings. Run by the build; reads nothing but its two folders.
//
//   dictionary_gen <data folder> <output folder>
//
// A line that has the wrong number of fields, or a character that EUC-JP
// cannot hold, stops the build with the file and line.

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/dictionary/text_fields.h"

namespace {

struct Row {
  int line;
  std::vector<std::string> fields;
};

struct Source {
  std::string path;
  std::vector<Row> rows;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", where.c_str(), what.c_str());
  std::exit(1);
}

Source read_source(const std::string& dir, const std::string& name, size_t fields) {
  Source s;
  s.path = dir + "/" + name;
  std::ifstream in(s.path, std::ios::binary);
  if (!in) fail(s.path, "cannot open");
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') fail(s.path + ":" + std::to_string(n), "CR in line");
    if (line.empty() || line[0] == '#') continue;
    Row r{n, split_fields(line, '\t')};
    if (r.fields.size() != fields)
      fail(s.path + ":" + std::to_string(n),
           "expected " + std::to_string(fields) + " fields, found " + std::to_string(r.fields.size()));
    s.rows.push_back(std::move(r));
  }
  return s;
}

std::string where(const Source& s, const Row& r) { return s.path + ":" + std::to_string(r.line); }

// UTF-8 to EUC-JP through iconv; anything that does not convert is an error.
class Converter {
 public:
  Converter() : cd_(iconv_open("EUC-JP", "UTF-8")) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) fail("iconv", "no UTF-8 to EUC-JP conversion");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool convert(const std::string& in, std::string& out) {
    out.clear();
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::vector<char> src(in.begin(), in.end());
    std::vector<char> dst(in.size() * 2 + 8);
    char* ip = src.data();
    size_t il = src.size();
    char* op = dst.data();
    size_t ol = dst.size();
    if (iconv(cd_, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) return false;
    out.assign(dst.data(), op);
    // One-byte half-width katakana and the three-byte supplementary set are
    // not characters the game's fonts draw.
    for (size_t i = 0; i < out.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(out[i]);
      if (c == 0x8E || c == 0x8F) return false;
    }
    return true;
  }

 private:
  iconv_t cd_;
};

Converter* g_converter = nullptr;

// Decodes UTF-8 into code points; the sources are checked UTF-8 text.
std::vector<uint32_t> code_points(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += len;
  }
  return out;
}

std::string utf8(const std::vector<uint32_t>& cps) {
  std::string out;
  for (uint32_t cp : cps) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

// Hiragana to katakana: the two blocks lie 0x60 apart.
std::string to_katakana(const std::string& s) {
  std::vector<uint32_t> cps = code_points(s);
  for (uint32_t& cp : cps)
    if (cp >= 0x3041 && cp <= 0x3096) cp += 0x60;
  return utf8(cps);
}

const char* const NULL_FIELD = "\\N";

// A C++ string literal of the EUC-JP bytes. Octal escapes, because a hex
// escape would swallow a following hex digit.
std::string literal(const std::string& text, const std::string& at) {
  std::string euc;
  if (!g_converter->convert(text, euc)) fail(at, "not convertible to EUC-JP: " + text);
  std::string out = "\"";
  for (unsigned char c : euc) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    }
  }
  out += "\"";
  return out;
}

std::string text_or_null(const std::string& text, const std::string& at) {
  return text == NULL_FIELD ? "nullptr" : literal(text, at);
}

class Writer {
 public:
  explicit Writer(const std::string& path) : path_(path) {}

  // A list field: the items are joined by '|' in the sources.
  std::string list(const std::string& joined, const std::string& at) {
    if (joined.empty()) return "{0, nullptr}";
    std::vector<std::string> items = split_fields(joined, '|');
    for (const std::string& item : items)
      if (item.empty()) fail(at, "empty list item in: " + joined);
    return list_of(items, at);
  }

  std::string list_of(const std::vector<std::string>& items, const std::string& at) {
    if (items.empty()) return "{0, nullptr}";
    std::string name = "s_list" + std::to_string(lists_++);
    pre_ << "static const char* const " << name << "[] = {";
    for (size_t i = 0; i < items.size(); ++i) pre_ << (i ? ", " : "") << literal(items[i], at);
    pre_ << "};\n";
    return "{" + std::to_string(items.size()) + ", " + name + "}";
  }

  std::ostringstream& pre() { return pre_; }
  std::ostringstream& body() { return body_; }

  void save() {
    std::ostringstream all;
    all << "// Generated by dictionary_gen from data/dictionary; do not edit.\n"
        << "#include \"learning/dictionary.h\"\n\n"
        << "namespace {\n" << pre_.str() << "}  // namespace\n\n" << body_.str();
    std::string text = all.str();
    // Leave an unchanged file alone, so nothing recompiles for nothing.
    std::ifstream old(path_, std::ios::binary);
    if (old) {
      std::stringstream have;
      have << old.rdbuf();
      if (have.str() == text) return;
    }
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) fail(path_, "cannot write");
  }

 private:
  std::string path_;
  std::ostringstream pre_;
  std::ostringstream body_;
  int lists_ = 0;
};

int32_t to_int(const std::string& s, const std::string& at) {
  if (s.empty()) fail(at, "empty number");
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || v < INT32_MIN || v > INT32_MAX) fail(at, "not a number: " + s);
  return static_cast<int32_t>(v);
}

void emit_kanji(const std::string& data, const std::string& out) {
  Source src = read_source(data, "kanji.tsv", 10);
  Writer w(out + "/dictionary_kanji.cpp");
  std::ostringstream& b = w.body();
  b << "static const KanjiRecord s_kanji[] = {\n";
  std::vector<uint32_t> lesson_sizes;
  for (const Row& r : src.rows) {
    const std::vector<std::string>& f = r.fields;
    std::string at = where(src, r);
    int32_t lesson = to_int(f[0], at);
    if (lesson == static_cast<int32_t>(lesson_sizes.size())) {
      lesson_sizes.push_back(0);
    } else if (lesson != static_cast<int32_t>(lesson_sizes.size()) - 1) {
      fail(at, "lessons must be numbered in table order");
    }
    ++lesson_sizes.back();
    b << "  {" << literal(f[1], at) << ", " << literal(f[2], at) << ", " << w.list(f[3], at) << ", "
      << literal(f[4], at) << ", " << w.list(f[5], at) << ", " << w.list(f[6], at)
      << ", {0, nullptr}, " << w.list_of({f[7]}, at) << ", " << w.list(f[8], at) << ", "
      << w.list(f[9], at) << "},\n";
  }
  size_t n = src.rows.size();
  b << "};\nstatic_assert(sizeof s_kanji / sizeof s_kanji[0] == KANJI_COUNT);\n\n";
  b << "const Table<KanjiRecord> g_kanji_table = {s_kanji, " << n << "};\n\n";
  b << "const KanjiRecord* const g_kanji_pointers[KANJI_COUNT] = {\n";
  for (size_t i = 0; i < n; ++i) b << "  &s_kanji[" << i << "],\n";
  b << "};\n\nstatic const KanjiLesson s_kanji_lessons[] = {\n";
  uint32_t first = 0;
  for (uint32_t size : lesson_sizes) {
    b << "  {" << size << ", &g_kanji_pointers[" << first << "]},\n";
    first += size;
  }
  b << "};\nstatic_assert(sizeof s_kanji_lessons / sizeof s_kanji_lessons[0] == KANJI_LESSON_COUNT);\n";
  b << "const Table<KanjiLesson> g_kanji_lesson_list = {s_kanji_lessons, " << lesson_sizes.size()
    << "};\n";
  w.save();
}

void emit_word_table(Writer& w, const Source& src, const std::string& name, const std::string& count,
                     bool unhinted) {
  std::ostringstream& b = w.body();
  std::string records = "s_" + name;
  b << "static const WordRecord " << records << "[] = {\n";
  size_t n = 0;
  for (const Row& r : src.rows) {
    const std::vector<std::string>& f = r.fields;
    std::string at = where(src, r);
    if (f[11] != "0" && f[11] != "1") fail(at, "the last field says 1 or 0");
    if (unhinted && f[11] == "0") continue;
    b << "  {" << literal(f[0], at) << ", " << literal(f[1], at) << ", " << literal(to_katakana(f[1]), at)
      << ", " << literal(to_katakana(f[2]), at) << ", ";
    if (unhinted)
      b << "nullptr, nullptr, ";
    else
      b << literal(f[3], at) << ", " << literal(f[4], at) << ", ";
    b << literal(f[5], at) << ", " << literal(f[6], at) << ", " << w.list(f[10], at) << ", "
      << literal(f[7], at) << ", " << w.list(f[8], at) << ", " << to_int(f[9], at) << "},\n";
    ++n;
  }
  b << "};\nstatic_assert(sizeof " << records << " / sizeof " << records << "[0] == " << count << ");\n";
  b << "const Table<WordRecord> g_" << name << "_table = {" << records << ", " << n << "};\n\n";
}

void emit_words(const std::string& data, const std::string& out) {
  Writer w(out + "/dictionary_words.cpp");
  Source special = read_source(data, "special_words.tsv", 12);
  Source compound = read_source(data, "compound_words.tsv", 12);
  emit_word_table(w, special, "special_word", "SPECIAL_WORD_COUNT", false);
  emit_word_table(w, special, "unhinted_special_word", "UNHINTED_SPECIAL_WORD_COUNT", true);
  emit_word_table(w, compound, "compound_word", "COMPOUND_WORD_COUNT", false);
  emit_word_table(w, compound, "unhinted_compound_word", "UNHINTED_COMPOUND_WORD_COUNT", true);
  w.save();
}

void emit_pure(const std::string& data, const std::string& out) {
  Writer w(out + "/dictionary_pure.cpp");
  Source src = read_source(data, "pure_readings.tsv", 5);
  std::ostringstream& b = w.body();
  b << "static const PureReadingRecord s_pure[] = {\n";
  for (const Row& r : src.rows) {
    const std::vector<std::string>& f = r.fields;
    std::string at = where(src, r);
    b << "  {" << literal(f[0], at) << ", " << literal(f[1], at) << ", " << literal(f[2], at) << ", "
      << w.list(f[3], at) << ", " << to_int(f[4], at) << "},\n";
  }
  b << "};\nstatic_assert(sizeof s_pure / sizeof s_pure[0] == PURE_READING_COUNT);\n";
  b << "const Table<PureReadingRecord> g_pure_reading_table = {s_pure, " << src.rows.size() << "};\n";
  w.save();
}

void emit_meaning_table(Writer& w, const Source& src, const std::string& name, const std::string& count) {
  std::ostringstream& b = w.body();
  b << "static const KanaMeaningRecord s_" << name << "[] = {\n";
  for (const Row& r : src.rows) {
    const std::vector<std::string>& f = r.fields;
    std::string at = where(src, r);
    b << "  {" << literal(f[0], at) << ", " << literal(f[1], at) << ", " << w.list(f[2], at) << ", "
      << w.list(f[3], at) << "},\n";
  }
  b << "};\nstatic_assert(sizeof s_" << name << " / sizeof s_" << name << "[0] == " << count << ");\n";
  b << "const Table<KanaMeaningRecord> g_" << name << "_table = {s_" << name << ", " << src.rows.size()
    << "};\n\n";
}

void emit_kana_words(const std::string& data, const std::string& out) {
  Writer w(out + "/dictionary_kana_words.cpp");
  std::ostringstream& b = w.body();
  Source starter = read_source(data, "starter_words.tsv", 8);
  // Consecutive records with the same part of speech and topic share a pair.
  std::vector<std::pair<std::string, std::string>> topics;
  std::vector<size_t> topic_of;
  std::vector<uint32_t> lesson_sizes;
  for (const Row& r : starter.rows) {
    const std::vector<std::string>& f = r.fields;
    std::string at = where(starter, r);
    if (f[2].empty() || f[1].empty()) fail(at, "a starter word needs a part of speech and a topic");
    if (topics.empty() || topics.back().first != f[1] || topics.back().second != f[2])
      topics.emplace_back(f[1], f[2]);
    topic_of.push_back(topics.size() - 1);
    int32_t lesson = to_int(f[0], at);
    if (lesson == static_cast<int32_t>(lesson_sizes.size()))
      lesson_sizes.push_back(0);
    else if (lesson != static_cast<int32_t>(lesson_sizes.size()) - 1)
      fail(at, "lessons must be numbered in table order");
    ++lesson_sizes.back();
  }
  b << "static const StarterTopic s_topics[] = {\n";
  for (const auto& t : topics)
    b << "  {" << literal(t.first, starter.path) << ", " << literal(t.second, starter.path) << "},\n";
  b << "};\nconst Table<StarterTopic> g_starter_topic_list = {s_topics, " << topics.size() << "};\n\n";

  b << "static const KanaWordRecord s_kana_words[] = {\n";
  for (const Row& r : starter.rows) {
    std::string at = where(starter, r);
    b << "  {" << literal(r.fields[3], at) << ", " << literal(to_katakana(r.fields[3]), at) << ", "
      << literal(r.fields[4], at) << "},\n";
  }
  b << "};\nstatic_assert(sizeof s_kana_words / sizeof s_kana_words[0] == KANA_WORD_COUNT);\n";
  b << "const Table<KanaWordRecord> g_kana_word_table = {s_kana_words, " << starter.rows.size() << "};\n\n";

  b << "static const StarterWordRecord s_starter[] = {\n";
  std::map<std::string, int> seen;
  for (size_t i = 0; i < starter.rows.size(); ++i) {
    const Row& r = starter.rows[i];
    const std::vector<std::string>& f = r.fields;
    std::string at = where(starter, r);
    int repeats = seen.count(f[3]) ? 1 : 0;
    seen[f[3]] = 1;
    b << "  {&s_topics[" << topic_of[i] << "], " << literal(f[3], at) << ", " << literal(f[4], at) << ", "
      << w.list(f[5], at) << ", " << w.list(f[6], at) << ", " << w.list(f[7], at) << ", " << repeats
      << "},\n";
  }
  b << "};\nstatic_assert(sizeof s_starter / sizeof s_starter[0] == KANA_WORD_COUNT);\n";
  b << "const Table<StarterWordRecord> g_starter_vocabulary_table = {s_starter, " << starter.rows.size()
    << "};\n\n";

  b << "static const StarterLesson s_starter_lessons[] = {\n";
  uint32_t first = 0;
  for (uint32_t size : lesson_sizes) {
    b << "  {" << first << ", " << size << "},\n";
    first += size;
  }
  b << "};\nstatic_assert(sizeof s_starter_lessons / sizeof s_starter_lessons[0] == STARTER_LESSON_COUNT);\n";
  b << "const Table<StarterLesson> g_starter_vocabulary_lesson_list = {s_starter_lessons, "
    << lesson_sizes.size() << "};\n\n";

  Source loans = read_source(data, "loan_words.tsv", 2);
  b << "static const LoanWordRecord s_loans[] = {\n";
  for (const Row& r : loans.rows) {
    std::string at = where(loans, r);
    std::string k = literal(r.fields[0], at);
    b << "  {" << k << ", " << k << ", " << literal(r.fields[1], at) << "},\n";
  }
  b << "};\nstatic_assert(sizeof s_loans / sizeof s_loans[0] == LOAN_WORD_COUNT);\n";
  b << "const Table<LoanWordRecord> g_loan_word_table = {s_loans, " << loans.rows.size() << "};\n\n";

  emit_meaning_table(w, read_source(data, "easy_katakana.tsv", 4), "easy_katakana", "EASY_KATAKANA_COUNT");
  emit_meaning_table(w, read_source(data, "simple_hiragana.tsv", 4), "simple_hiragana",
                     "SIMPLE_HIRAGANA_COUNT");
  w.save();
}

void emit_grammar_table(Writer& w, const Source& src, const std::string& name, const std::string& count) {
  std::ostringstream& b = w.body();
  b << "static const GrammarRecord s_" << name << "[] = {\n";
  for (const Row& r : src.rows) {
    const std::vector<std::string>& f = r.fields;
    std::string at = where(src, r);
    int32_t placement = to_int(f[4], at);
    if (placement < 0 || placement > 2) fail(at, "placement is 0, 1 or 2");
    b << "  {" << literal(f[0], at) << ", " << text_or_null(f[1], at) << ", " << literal(f[2], at) << ", "
      << w.list(f[3], at) << ", " << placement << "},\n";
  }
  b << "};\nstatic_assert(sizeof s_" << name << " / sizeof s_" << name << "[0] == " << count << ");\n";
  b << "const Table<GrammarRecord> g_" << name << "_table = {s_" << name << ", " << src.rows.size()
    << "};\n\n";
}

void emit_forms(const std::string& data, const std::string& out) {
  Writer w(out + "/dictionary_forms.cpp");
  emit_grammar_table(w, read_source(data, "grammar_forms.tsv", 5), "grammar_form", "GRAMMAR_FORM_COUNT");
  emit_grammar_table(w, read_source(data, "grammar_primer.tsv", 5), "grammar_primer",
                     "GRAMMAR_PRIMER_COUNT");
  Source verbs = read_source(data, "verb_forms.tsv", 4);
  std::ostringstream& b = w.body();
  b << "static const VerbFormRecord s_verb_forms[] = {\n";
  std::string model = literal("せよ", verbs.path);
  for (const Row& r : verbs.rows) {
    const std::vector<std::string>& f = r.fields;
    std::string at = where(verbs, r);
    b << "  {" << model << ", " << literal(f[0], at) << ", " << literal(f[1], at) << ", " << literal(f[2], at)
      << ", " << w.list(f[3], at) << "},\n";
  }
  b << "};\nstatic_assert(sizeof s_verb_forms / sizeof s_verb_forms[0] == VERB_FORM_COUNT);\n";
  b << "const Table<VerbFormRecord> g_verb_form_table = {s_verb_forms, " << verbs.rows.size() << "};\n";
  w.save();
}

void emit_kana(const std::string& data, const std::string& out) {
  Writer w(out + "/dictionary_kana.cpp");
  std::ostringstream& b = w.body();

  Source sounds = read_source(data, "kana_sounds.tsv", 6);
  // The hint fields start empty; fill_kana_sound_hints sets them during
  // static initialisation.
  b << "KanaSoundRecord g_kana_sound_records[KANA_SOUND_COUNT] = {\n";
  for (const Row& r : sounds.rows) {
    const std::vector<std::string>& f = r.fields;
    std::string at = where(sounds, r);
    b << "  {" << literal(f[0], at) << ", " << literal(f[1], at) << ", " << literal(f[2], at) << ", "
      << text_or_null(f[3], at) << ", nullptr, nullptr, " << text_or_null(f[4], at) << ", "
      << text_or_null(f[5], at) << "},\n";
  }
  if (sounds.rows.size() != 168) fail(sounds.path, "168 sounds expected");
  b << "};\nconst Table<KanaSoundRecord> g_kana_sound_table = {g_kana_sound_records, " << sounds.rows.size()
    << "};\n";
  b << "static const bool s_hints_filled = (fill_kana_sound_hints(), true);\n\n";

  Source texts = read_source(data, "pronunciation_texts.tsv", 3);
  b << "static const PronunciationTextRecord s_texts[] = {\n";
  for (const Row& r : texts.rows) {
    std::string at = where(texts, r);
    b << "  {" << literal(r.fields[0], at) << ", " << literal(r.fields[1], at) << ", "
      << literal(r.fields[2], at) << "},\n";
  }
  b << "};\nstatic_assert(sizeof s_texts / sizeof s_texts[0] == PRONUNCIATION_TEXT_COUNT);\n";
  b << "const Table<PronunciationTextRecord> g_pronunciation_text_table = {s_texts, " << texts.rows.size()
    << "};\n\n";

  Source pairs = read_source(data, "kana_romaji.tsv", 2);
  b << "static const KanaRomajiRecord s_kana_romaji[] = {\n";
  for (const Row& r : pairs.rows) {
    std::string at = where(pairs, r);
    b << "  {" << literal(r.fields[0], at) << ", " << literal(r.fields[1], at) << "},\n";
  }
  b << "};\nstatic_assert(sizeof s_kana_romaji / sizeof s_kana_romaji[0] == KANA_ROMAJI_COUNT);\n";
  b << "const Table<KanaRomajiRecord> g_kana_romaji_table = {s_kana_romaji, " << pairs.rows.size() << "};\n\n";

  Source kana = read_source(data, "kana.tsv", 4);
  const char* const names[] = {"basic_hiragana", "voiced_hiragana", "basic_katakana", "voiced_katakana"};
  for (const char* name : names) {
    std::vector<const Row*> rows;
    for (const Row& r : kana.rows)
      if (r.fields[0] == name) rows.push_back(&r);
    bool basic = std::string(name).rfind("basic", 0) == 0;
    b << "static const KanaRecord s_" << name << "[] = {\n";
    std::vector<uint32_t> lesson_sizes;
    for (const Row* r : rows) {
      std::string at = where(kana, *r);
      b << "  {" << literal(r->fields[2], at) << ", " << literal(r->fields[3], at)
        << ", {nullptr, nullptr, nullptr, nullptr}},\n";
      if (basic) {
        int32_t lesson = to_int(r->fields[1], at);
        if (lesson == static_cast<int32_t>(lesson_sizes.size()))
          lesson_sizes.push_back(0);
        else if (lesson != static_cast<int32_t>(lesson_sizes.size()) - 1)
          fail(at, "basic kana are listed lesson by lesson");
        ++lesson_sizes.back();
      }
    }
    b << "};\nconst Table<KanaRecord> g_" << name << "_table = {s_" << name << ", " << rows.size() << "};\n";
    if (basic) {
      std::string script = std::string(name).substr(6);
      if (rows.size() != 48) fail(kana.path, std::string(name) + ": 48 kana expected");
      b << "const KanaRecord* const g_" << name << "_pointers[BASIC_KANA_COUNT] = {\n";
      for (size_t i = 0; i < rows.size(); ++i) b << "  &s_" << name << "[" << i << "],\n";
      b << "};\nstatic const KanaLesson s_" << script << "_lessons[] = {\n";
      uint32_t first = 0;
      for (uint32_t size : lesson_sizes) {
        b << "  {" << size << ", &g_" << name << "_pointers[" << first << "]},\n";
        first += size;
      }
      b << "};\nconst Table<KanaLesson> g_" << script << "_lesson_list = {s_" << script << "_lessons, "
        << lesson_sizes.size() << "};\n";
    }
    b << "\n";
  }

  Source codes = read_source(data, "kana_key_codes.tsv", 1);
  b << "const uint32_t g_kana_key_code_table[KANA_KEY_CODE_COUNT] = {\n";
  for (const Row& r : codes.rows) {
    std::string at = where(codes, r);
    std::string euc;
    if (!g_converter->convert(r.fields[0], euc) || euc.size() != 2) fail(at, "one two-byte character expected");
    uint32_t word = static_cast<unsigned char>(euc[0]) | (static_cast<uint32_t>(static_cast<unsigned char>(euc[1])) << 8);
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04X", word);
    b << "  " << buf << ",  // " << r.fields[0] << "\n";
  }
  if (codes.rows.size() != 62) fail(codes.path, "62 key codes expected");
  b << "};\n";
  w.save();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <output folder>\n", argv[0]);
    return 2;
  }
  Converter converter;
  g_converter = &converter;
  std::string data = argv[1];
  std::string out = argv[2];
  emit_kanji(data, out);
  emit_words(data, out);
  emit_pure(data, out);
  emit_kana_words(data, out);
  emit_forms(data, out);
  emit_kana(data, out);
  return 0;
}
