/*
 * Keeps the study material in memory: constructors only remember which tables or arrays to use,
 * and load() builds the entry objects and then the indexes that point at them. TrainerFor calls
 * load() in its own constructor, before it adds the provider's items. The indexes store raw
 * pointers into the provider's entry storage, so that storage must be complete before anything is
 * filed and must not move afterwards. One template covers a table with one entry per record, a
 * second adds lookup by kanji, and a third joins two kana tables.
 */
#pragma once
// Material providers: each turns its dictionary table into entry objects, in
// table order, and finds an entry by its key text. Every provider reads the
// table it was built over; the default is the game's own dictionary table.

#include <array>
#include <cstdint>
#include <vector>

#include "learning/dictionary.h"
#include "learning/entry_filter.h"
#include "learning/material_entries.h"
#include "learning/name_index.h"

class MaterialProvider : public EntryFilter {
 public:
  // A copy would carry over an index whose pointers still lead to the source provider's entries,
  // so copying is deleted, and moving with it.
  MaterialProvider() = default;
  MaterialProvider(const MaterialProvider&) = delete;
  MaterialProvider& operator=(const MaterialProvider&) = delete;

  virtual uint32_t count() const = 0;
  // Entry i, or null at or past the count.
  virtual MaterialEntry* entry(uint32_t i) = 0;
  // The provider itself; null for the providers with lessons or forms that
  // their trainers reach in their own way.
  virtual MaterialProvider* self_if_plain() { return nullptr; }
  // Names the material, not the class: SimphiraProvider and SimphiraWordProvider return the same
  // id, so it cannot serve as a unique key for providers.
  virtual const char* material_id() const = 0;
  // The entry filed under the key text, or null.
  virtual MaterialEntry* find(const char* key) const { return index_.find(key, nullptr); }
  // Builds the entries and then the name index.
  virtual void load() = 0;

  // A provider refuses as a filter.
  bool accepts(MaterialEntry*) override { return false; }
  bool accepts_part(const char*) override { return false; }

  const NameIndex<MaterialEntry*>& index() const { return index_; }

 protected:
  // Files every entry that has a key under that key.
  void build_name_index();

 private:
  // Non-owning: the entries belong to the derived class. Rebuilding them leaves these pointers
  // stale, which is why load() has to finish with build_name_index().
  NameIndex<MaterialEntry*> index_;
};

// The providers that wrap one table with one entry per record.
template <typename Entry, typename Record>
class TableProvider : public MaterialProvider {
 public:
  // Stores the Table itself but not its records, which are held by pointer and so must outlive the
  // provider.
  explicit TableProvider(const Table<Record>& table) : table_(table) {}

  uint32_t count() const override { return static_cast<uint32_t>(entries_.size()); }
  // The narrower return type gives callers of a concrete provider its own entry class without a
  // cast. The pointer leads into the vector and dies with the next load().
  Entry* entry(uint32_t i) override { return i < entries_.size() ? &entries_[i] : nullptr; }
  MaterialProvider* self_if_plain() override { return this; }
  // KanjiProvider replaces this sequence rather than extending it, so a step added here must be
  // added there as well.
  void load() override {
    load_entries();
    build_name_index();
  }

 protected:
  // Clears first, so a second load replaces the entries instead of doubling them. The caller must
  // rebuild its indexes afterwards.
  void load_entries() {
    entries_.clear();
    // A null record pointer means an empty table whatever the count says: with count 40 and no
    // records, n is 0 and the loop is never entered.
    const uint32_t n = table_.records != nullptr ? table_.count : 0;
    entries_.reserve(n);
    for (uint32_t i = 0; i < n; ++i) entries_.emplace_back(&table_.records[i]);
  }

  Table<Record> table_;
  std::vector<Entry> entries_;
};

// Kanji providers also index their entries by the kanji.
template <typename Entry>
class KanjiProvider : public TableProvider<Entry, KanjiRecord> {
 public:
  explicit KanjiProvider(const Table<KanjiRecord>& table) : TableProvider<Entry, KanjiRecord>(table) {}

  // Files the kanji between the two base steps: an address is taken only once the vector is full,
  // since a reallocation would leave earlier pointers dangling.
  void load() override {
    this->load_entries();
    // The old form pointers went stale when load_entries() cleared the vector, so they are dropped
    // before the new ones are filed.
    form_index_.clear();
    for (Entry& e : this->entries_) form_index_.file(e.record()->kanji, &e);
    this->build_name_index();
  }
  // The entry of the kanji, or null.
  Entry* find_form(const char* kanji) const { return form_index_.find(kanji, nullptr); }

 private:
  // Lets FormLessonTrainer turn a lesson's written form into an entry, whose key then finds the
  // review record.
  NameIndex<Entry*> form_index_;
};

class ReadingsProvider final : public KanjiProvider<ReadingsEntry> {
 public:
  // With its default argument this is also the default constructor, the one TrainerFor ends up
  // calling when it is given no provider arguments.
  explicit ReadingsProvider(const Table<KanjiRecord>& table = g_kanji_table) : KanjiProvider(table) {}
  const char* material_id() const override { return MATERIAL_READINGS; }
};

class KanjikeyProvider final : public KanjiProvider<KanjikeyEntry> {
 public:
  explicit KanjikeyProvider(const Table<KanjiRecord>& table = g_kanji_table) : KanjiProvider(table) {}
  // Undoes the override inherited from TableProvider, so this provider does not present itself as
  // plain, although ReadingsProvider over the same default table does.
  MaterialProvider* self_if_plain() override { return nullptr; }
  const char* material_id() const override { return MATERIAL_KANJIKEY; }
};

// Shares its default table with SpecmeanProvider, as CompreadProvider does with CompmeanProvider;
// only the entry class and the material id differ, so a changed record affects both.
class SpecreadProvider final : public TableProvider<SpecreadEntry, WordRecord> {
 public:
  explicit SpecreadProvider(const Table<WordRecord>& table = g_special_word_table) : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_SPECREAD; }
};

class NhspecrdProvider final : public TableProvider<NhspecrdEntry, WordRecord> {
 public:
  explicit NhspecrdProvider(const Table<WordRecord>& table = g_unhinted_special_word_table)
      : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_NHSPECRD; }
};

class CompreadProvider final : public TableProvider<CompreadEntry, WordRecord> {
 public:
  explicit CompreadProvider(const Table<WordRecord>& table = g_compound_word_table) : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_COMPREAD; }
};

class NhcomprdProvider final : public TableProvider<NhcomprdEntry, WordRecord> {
 public:
  explicit NhcomprdProvider(const Table<WordRecord>& table = g_unhinted_compound_word_table)
      : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_NHCOMPRD; }
};

class SpecmeanProvider final : public TableProvider<SpecmeanEntry, WordRecord> {
 public:
  explicit SpecmeanProvider(const Table<WordRecord>& table = g_special_word_table) : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_SPECMEAN; }
};

class CompmeanProvider final : public TableProvider<CompmeanEntry, WordRecord> {
 public:
  explicit CompmeanProvider(const Table<WordRecord>& table = g_compound_word_table) : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_COMPMEAN; }
};

class PurereadProvider final : public TableProvider<PurereadEntry, PureReadingRecord> {
 public:
  explicit PurereadProvider(const Table<PureReadingRecord>& table = g_pure_reading_table)
      : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_PUREREAD; }
};

class HirafillProvider final : public TableProvider<HirafillEntry, KanaWordRecord> {
 public:
  explicit HirafillProvider(const Table<KanaWordRecord>& table = g_kana_word_table) : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_HIRAFILL; }
};

class KatafillProvider final : public TableProvider<KatafillEntry, LoanWordRecord> {
 public:
  explicit KatafillProvider(const Table<LoanWordRecord>& table = g_loan_word_table) : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_KATAFILL; }
};

// Shares the loan word table with KatafillProvider, so entry i of both comes from the same record
// when both use the default.
class LoanfillProvider final : public TableProvider<LoanfillEntry, LoanWordRecord> {
 public:
  explicit LoanfillProvider(const Table<LoanWordRecord>& table = g_loan_word_table) : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_LOANFILL; }
};

class SimphiraProvider final : public TableProvider<SimphiraEntry, StarterWordRecord> {
 public:
  explicit SimphiraProvider(const Table<StarterWordRecord>& table = g_starter_vocabulary_table)
      : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_SIMPHIRA; }
};

// Returns SimphiraProvider's material id although its record type and default table are different;
// code that goes by the id alone cannot tell the two apart.
class SimphiraWordProvider final : public TableProvider<SimphiraWordEntry, KanaMeaningRecord> {
 public:
  explicit SimphiraWordProvider(const Table<KanaMeaningRecord>& table = g_simple_hiragana_table)
      : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_SIMPHIRA; }
};

// Takes the same record type as SimphiraWordProvider, so the compiler accepts either table here;
// only the default argument picks the katakana one.
class EasykataProvider final : public TableProvider<EasykataEntry, KanaMeaningRecord> {
 public:
  explicit EasykataProvider(const Table<KanaMeaningRecord>& table = g_easy_katakana_table)
      : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_EASYKATA; }
};

class GramformProvider final : public TableProvider<GramformEntry, GrammarRecord> {
 public:
  explicit GramformProvider(const Table<GrammarRecord>& table = g_grammar_form_table) : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_GRAMFORM; }
};

class GramprmrProvider final : public TableProvider<GramprmrEntry, GrammarRecord> {
 public:
  explicit GramprmrProvider(const Table<GrammarRecord>& table = g_grammar_primer_table)
      : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_GRAMPRMR; }
};

class VerbformProvider final : public TableProvider<VerbformEntry, VerbFormRecord> {
 public:
  explicit VerbformProvider(const Table<VerbFormRecord>& table = g_verb_form_table) : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_VERBFORM; }
};

class KanaintrProvider final : public TableProvider<KanaintrEntry, KanaSoundRecord> {
 public:
  explicit KanaintrProvider(const Table<KanaSoundRecord>& table = g_kana_sound_table) : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_KANAINTR; }
};

class TextfillProvider final : public TableProvider<TextfillEntry, PronunciationTextRecord> {
 public:
  explicit TextfillProvider(const Table<PronunciationTextRecord>& table = g_pronunciation_text_table)
      : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_TEXTFILL; }
};

class LogihiraProvider final : public TableProvider<LogihiraEntry, KanaRomajiRecord> {
 public:
  explicit LogihiraProvider(const Table<KanaRomajiRecord>& table = g_kana_romaji_table)
      : TableProvider(table) {}
  const char* material_id() const override { return MATERIAL_LOGIHIRA; }
};

// The kana-and-romaji materials: a basic table and a voiced one as one list,
// the basic kana first, with the lessons cut from the basic ones. The
// entries are also found by their kana.
template <typename Entry>
class KanaRomajiProvider : public MaterialProvider {
 public:
  KanaRomajiProvider(const Table<KanaRecord>& basic, const Table<KanaRecord>& voiced,
                     const Table<KanaLesson>& lessons)
      : basic_(basic), voiced_(voiced), lesson_table_(lessons) {}

  uint32_t count() const override { return static_cast<uint32_t>(entries_.size()); }
  Entry* entry(uint32_t i) override { return i < entries_.size() ? &entries_[i] : nullptr; }
  void load() override {
    load_two_tables(basic_.records, basic_.count, voiced_.records, voiced_.count);
    lessons_ = lesson_table_.records;
    // Without lesson records the count becomes 0, and the bounds check in
    // KanaTrainer::lesson_size() then keeps the null lesson pointer from being read.
    lesson_count_ = lesson_table_.records != nullptr ? lesson_table_.count : 0;
  }
  // Joins both tables into one vector. With 3 basic and 2 voiced kana, entries 0 to 2 are basic, 3
  // and 4 are voiced, and basic_count_ is 3. The lesson fields are left alone; load() sets those.
  void load_two_tables(const KanaRecord* first, uint32_t first_count, const KanaRecord* second,
                       uint32_t second_count) {
    // A missing table counts as empty, so the other one still loads.
    if (first == nullptr) first_count = 0;
    if (second == nullptr) second_count = 0;
    entries_.clear();
    form_index_.clear();
    entries_.reserve(first_count + second_count);
    for (uint32_t i = 0; i < first_count; ++i) entries_.emplace_back(&first[i]);
    for (uint32_t i = 0; i < second_count; ++i) entries_.emplace_back(&second[i]);
    for (Entry& e : entries_) form_index_.file(e.record()->kana, &e);
    // Also the index of the first voiced item; KanaTrainer splits its learned counts and tests at
    // this point.
    basic_count_ = first_count;
    build_name_index();
  }
  Entry* find_form(const char* kana) const { return form_index_.find(kana, nullptr); }

  const KanaLesson* lessons() const { return lessons_; }
  uint32_t lesson_count() const { return lesson_count_; }
  uint32_t basic_count() const { return basic_count_; }

 private:
  Table<KanaRecord> basic_;
  Table<KanaRecord> voiced_;
  Table<KanaLesson> lesson_table_;
  std::vector<Entry> entries_;
  NameIndex<Entry*> form_index_;
  const KanaLesson* lessons_ = nullptr;
  uint32_t lesson_count_ = 0;
  uint32_t basic_count_ = 0;
};

class KataromaProvider final : public KanaRomajiProvider<KataromaEntry> {
 public:
  KataromaProvider(const Table<KanaRecord>& basic = g_basic_katakana_table,
                   const Table<KanaRecord>& voiced = g_voiced_katakana_table,
                   const Table<KanaLesson>& lessons = g_katakana_lesson_list)
      : KanaRomajiProvider(basic, voiced, lessons) {}
  const char* material_id() const override { return MATERIAL_KATAROMA; }
};

// Differs from KataromaProvider in tables, entry class and id. Both constructors take basic before
// voiced, two parameters of the same type that the compiler cannot tell apart.
class HiraromaProvider final : public KanaRomajiProvider<HiraromaEntry> {
 public:
  HiraromaProvider(const Table<KanaRecord>& basic = g_basic_hiragana_table,
                   const Table<KanaRecord>& voiced = g_voiced_hiragana_table,
                   const Table<KanaLesson>& lessons = g_hiragana_lesson_list)
      : KanaRomajiProvider(basic, voiced, lessons) {}
  const char* material_id() const override { return MATERIAL_HIRAROMA; }
};

// The 62 characters of the kana touch-typing drill, held in the provider.
class KanatypeProvider final : public MaterialProvider {
 public:
  // Keeps the pointer, not the codes, so the array has to outlive its use here.
  explicit KanatypeProvider(const uint32_t* codes = g_kana_key_code_table) : codes_(codes) {}

  // A fixed count, unlike in the vector-backed providers: it is the same before load(), when
  // entry() already returns default-constructed entries.
  uint32_t count() const override { return KANA_KEY_CODE_COUNT; }
  KanatypeEntry* entry(uint32_t i) override { return i < KANA_KEY_CODE_COUNT ? &entries_[i] : nullptr; }
  MaterialProvider* self_if_plain() override { return this; }
  const char* material_id() const override { return MATERIAL_KANATYPE; }
  void load() override;

 private:
  const uint32_t* codes_;
  // A fixed array, so entry addresses stay the same for the provider's whole life, even across
  // repeated loads.
  std::array<KanatypeEntry, KANA_KEY_CODE_COUNT> entries_{};
};

// One entry for each distinct kana of one or two characters of a romaji
// table, answered by the first romaji the table lists for it.
class WapuroProvider final : public MaterialProvider {
 public:
  // romaji[i] and kana[i] form pair i; the default is the converter's table.
  WapuroProvider();
  WapuroProvider(const char* const* romaji, const char* const* kana, uint32_t pairs)
      : romaji_(romaji), kana_(kana), pairs_(pairs) {}

  // Can be lower than pairs_, since pairs that repeat a kana or have one of more than two
  // characters add no entry.
  uint32_t count() const override { return static_cast<uint32_t>(entries_.size()); }
  WapuroEntry* entry(uint32_t i) override { return i < entries_.size() ? &entries_[i] : nullptr; }
  MaterialProvider* self_if_plain() override { return this; }
  const char* material_id() const override { return MATERIAL_WAPURO; }
  void load() override;

 private:
  const char* const* romaji_;
  const char* const* kana_;
  uint32_t pairs_;
  std::vector<WapuroEntry> entries_;
};
