// Helpers of the dictionary validator: the item keys of every material's
// provider, EUC-JP decoding, and every text of every table.

#include <iconv.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dictionary_check.h"
#include "learning/dictionary.h"
#include "learning/material_provider.h"

namespace dictionary_check {

namespace {

// The keys as the material's provider files them: every entry of the loaded
// provider, in table order.
template <typename Provider>
MaterialKeys keys_of(const char* material, bool repeat = false) {
  // The provider lives only for this call. The keys are copied into strings, so the result doesn't
  // depend on it afterwards.
  auto provider = std::make_unique<Provider>();
  provider->load();
  MaterialKeys m{material, {}, repeat};
  for (uint32_t i = 0; i < provider->count(); ++i) {
    const MaterialEntry* e = provider->entry(i);
    const char* key = e != nullptr ? e->key() : nullptr;
    // A missing entry or key is filed as an empty string instead of being skipped, so keys[i]
    // still belongs to entry i of the provider.
    m.keys.push_back(key != nullptr ? key : "");
  }
  return m;
}

}  // namespace

// Loads a new provider for each line on every call, so callers should keep the result if they need
// it more than once. The two simphira providers share a material id and are told apart by the
// table named in brackets; kanaintr alone is marked as allowed to repeat keys.
std::vector<MaterialKeys> all_material_keys() {
  return {
      keys_of<ReadingsProvider>("readings"),
      keys_of<KanjikeyProvider>("kanjikey"),
      keys_of<SpecreadProvider>("specread"),
      keys_of<SpecmeanProvider>("specmean"),
      keys_of<NhspecrdProvider>("nhspecrd"),
      keys_of<CompreadProvider>("compread"),
      keys_of<CompmeanProvider>("compmean"),
      keys_of<NhcomprdProvider>("nhcomprd"),
      keys_of<PurereadProvider>("pureread"),
      keys_of<HirafillProvider>("hirafill"),
      keys_of<SimphiraProvider>("simphira (starter vocabulary)"),
      keys_of<SimphiraWordProvider>("simphira (simple hiragana)"),
      keys_of<EasykataProvider>("easykata"),
      keys_of<KatafillProvider>("katafill"),
      keys_of<LoanfillProvider>("loanfill"),
      keys_of<GramformProvider>("gramform"),
      keys_of<GramprmrProvider>("gramprmr"),
      keys_of<VerbformProvider>("verbform"),
      keys_of<TextfillProvider>("textfill"),
      keys_of<KanaintrProvider>("kanaintr", true),
      keys_of<LogihiraProvider>("logihira"),
      keys_of<HiraromaProvider>("hiraroma"),
      keys_of<KataromaProvider>("kataroma"),
      keys_of<KanatypeProvider>("kanatype"),
  };
}

// The result is also empty when the platform offers no EUC-JP converter, and for empty input, so a
// caller that takes empty as an error must know that its text was not empty.
std::string to_utf8(const std::string& euc) {
  iconv_t cd = iconv_open("UTF-8", "EUC-JP");
  if (cd == reinterpret_cast<iconv_t>(-1)) return "";
  // iconv wants a pointer to writable input, hence the copy.
  std::vector<char> in(euc.begin(), euc.end());
  // Three output bytes for each input byte are enough: a two-byte kana becomes three UTF-8 bytes,
  // for which this reserves 2 * 3 + 4 = 10. A buffer that is too small would make iconv fail and
  // look like bad input.
  std::vector<char> out(euc.size() * 3 + 4);
  char* ip = in.data();
  size_t il = in.size();
  char* op = out.data();
  size_t ol = out.size();
  // iconv moves ip and op forward as it converts. It returns -1 for an invalid or a cut-off
  // sequence, and the part already converted is then dropped.
  size_t rc = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1)) return "";
  // op now stands just past the last byte written, so it marks the end of the text; no terminator
  // is needed.
  return std::string(out.data(), op);
}

// The two bytes must belong to one character, because only the length of the UTF-8 text decides
// how it is unpacked.
uint32_t code_point(unsigned char lead, unsigned char trail) {
  std::string u = to_utf8(std::string{static_cast<char>(lead), static_cast<char>(trail)});
  // Two UTF-8 bytes carry 5 + 6 bits, as for Greek letters: CE B1 gives 0x0E << 6 = 0x380, plus
  // 0x31, which is U+03B1.
  if (u.size() == 2) return ((u[0] & 0x1F) << 6) | (u[1] & 0x3F);
  // A failed conversion has length 0 and ends here.
  if (u.size() != 3) return 0;
  // Three UTF-8 bytes carry 4 + 6 + 6 bits: E3 81 82 gives 0x3000 + 0x40 + 0x02 = U+3042, the
  // hiragana あ.
  return ((static_cast<unsigned char>(u[0]) & 0x0F) << 12) | ((static_cast<unsigned char>(u[1]) & 0x3F) << 6) |
         (static_cast<unsigned char>(u[2]) & 0x3F);
}

namespace {

// Null columns are left out, but an empty string is kept. Only the pointer is stored, so the text
// must outlive the list.
void add(std::vector<Text>& out, const std::string& where, const char* text) {
  if (text) out.push_back({where, text});
}

// Items share the label of their record, and null items are dropped by the overload above.
void add(std::vector<Text>& out, const std::string& where, const TextList& list) {
  for (uint32_t i = 0; i < list.count; ++i) add(out, where, list.items[i]);
}

}  // namespace

// Labels use the zero-based row, so "kanji 0" is records[0], and the texts of one record share one
// label. A text column added to a record type has to be added here by hand, or checks built on
// this list will not see it.
std::vector<Text> all_texts() {
  std::vector<Text> out;
  for (uint32_t i = 0; i < g_kanji_table.count; ++i) {
    const KanjiRecord& r = g_kanji_table.records[i];
    std::string w = "kanji " + std::to_string(i);
    for (const char* t : {r.kanji, r.reading, r.keyword}) add(out, w, t);
    for (const TextList* l : {&r.readings, &r.accepted, &r.further, &r.unused, &r.stories, &r.meaning_notes, &r.remarks})
      add(out, w, *l);
  }
  // These four tables share one record type, so a single loop serves them and the name alone tells
  // them apart in a label.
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
    // The topic is followed without a null check, so each starter word needs one. Its two texts
    // are listed again for each word that points to it.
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
    // The consonant and vowel hints of a row are not listed here; they point into the hint list,
    // which is added once at the end.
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
  // The hints carry no index in their label, so a report has to show the text itself to tell them
  // apart.
  for (const char* t : g_pronunciation_hint_list) add(out, "pronunciation hint", t);
  return out;
}

}  // namespace dictionary_check
