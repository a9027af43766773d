/*
 * Turns dictionary records into entries that give an answer, list further answers, name their
 * material and supply the key they are filed under. The judging sits in MaterialEntry and
 * MeaningEntry; the classes here feed it through answer(), the accepted and alternative lists and,
 * where typed romaji counts, their own is_alternative_close. Keys arise in three ways: the written
 * form itself, key_text() of KeyedItem fed by small overrides such as answer_text(), or a
 * build_key() that composes the text on first use and keeps it. Answers from records are handed
 * out as pointers to the record's text, without a copy.
 */
#pragma once
// The entry classes of every material. Each wraps one dictionary record (not
// owned; the tables are static) and says where its answer and its answer
// lists come from, which tests differ from the defaults, and how its key is
// made.

#include <cstdint>
#include <memory>

#include "learning/dictionary.h"
#include "learning/item_key.h"
#include "learning/material.h"

// Material ids: the second field of every record line.
inline constexpr const char* MATERIAL_READINGS = "readings";
inline constexpr const char* MATERIAL_KANJIKEY = "kanjikey";
inline constexpr const char* MATERIAL_SPECREAD = "specread";
inline constexpr const char* MATERIAL_NHSPECRD = "nhspecrd";
inline constexpr const char* MATERIAL_COMPREAD = "compread";
inline constexpr const char* MATERIAL_NHCOMPRD = "nhcomprd";
inline constexpr const char* MATERIAL_SPECMEAN = "specmean";
inline constexpr const char* MATERIAL_COMPMEAN = "compmean";
inline constexpr const char* MATERIAL_PUREREAD = "pureread";
inline constexpr const char* MATERIAL_HIRAFILL = "hirafill";
inline constexpr const char* MATERIAL_KATAFILL = "katafill";
inline constexpr const char* MATERIAL_LOANFILL = "loanfill";
inline constexpr const char* MATERIAL_SIMPHIRA = "simphira";
inline constexpr const char* MATERIAL_EASYKATA = "easykata";
inline constexpr const char* MATERIAL_GRAMFORM = "gramform";
inline constexpr const char* MATERIAL_GRAMPRMR = "gramprmr";
inline constexpr const char* MATERIAL_VERBFORM = "verbform";
inline constexpr const char* MATERIAL_KANAINTR = "kanaintr";
inline constexpr const char* MATERIAL_TEXTFILL = "textfill";
inline constexpr const char* MATERIAL_LOGIHIRA = "logihira";
inline constexpr const char* MATERIAL_HIRAROMA = "hiraroma";
inline constexpr const char* MATERIAL_KATAROMA = "kataroma";
inline constexpr const char* MATERIAL_KANATYPE = "kanatype";
inline constexpr const char* MATERIAL_WAPURO = "wapuro";

// A dictionary list field, never followed through its pointer past its count.
inline int32_t list_count(const TextList& list) {
  // A null items pointer counts as an empty list whatever count says. The signed result lets
  // callers compare it with signed indexes, including the i - 1 that some accepted_at methods pass
  // on.
  return list.items == nullptr ? 0 : static_cast<int32_t>(list.count);
}
inline const char* list_at(const TextList& list, int32_t i) {
  // With two items, indexes 0 and 1 give texts while -1 and 2 give null. A null item inside the
  // range is passed on as it is, so a null result does not by itself mean the end of the list.
  return i >= 0 && i < list_count(list) ? list.items[i] : nullptr;
}

// --- simple family: the key is the written form -----------------------------

class ReadingsEntry final : public MaterialEntry, public WrittenForm {
 public:
  // The record must not be null and must outlive the entry, since the accessors here and in the
  // other record classes below follow the pointer without a test. A null field of the record is
  // handed on as null.
  explicit ReadingsEntry(const KanjiRecord* record) : record_(record) {}
  const char* answer() const override { return record_->reading; }
  const char* key() const override { return written_form(); }
  const char* material_id() const override { return MATERIAL_READINGS; }
  const char* written_form() const override { return record_->kanji; }
  const char* kanji() const { return record_->kanji; }
  const KanjiRecord* record() const { return record_; }

 private:
  const KanjiRecord* record_;
};

// Keeps the default tests and empty lists, so unlike KanaRomajiEntry it does not convert typed
// romaji: a spelling other than the table's, such as "si" for "shi", is not matched through its
// kana.
class LogihiraEntry final : public MaterialEntry, public WrittenForm {
 public:
  explicit LogihiraEntry(const KanaRomajiRecord* record) : record_(record) {}
  const char* answer() const override { return record_->romaji; }
  const char* key() const override { return written_form(); }
  const char* material_id() const override { return MATERIAL_LOGIHIRA; }
  const char* written_form() const override { return record_->hiragana; }
  const char* written() const { return record_->hiragana; }
  const char* note() const { return ""; }

 private:
  const KanaRomajiRecord* record_;
};

// A kana answered by its romaji. Romaji spelt otherwise than the table's
// ("si" for "shi") that converts to the same kana counts as an alternative.
class KanaRomajiEntry : public MaterialEntry, public WrittenForm {
 public:
  explicit KanaRomajiEntry(const KanaRecord* record) : record_(record) {}
  const char* answer() const override { return record_->romaji; }
  bool marks_confusions() const override { return true; }
  // alternative_count() stays 0, so this conversion is the one source of alternatives. The typed
  // romaji and a copy of the record's kana are both brought to katakana before they are compared,
  // so one test serves hiragana and katakana records. Typed text that converts only in part, or to
  // nothing, fails.
  bool is_alternative_close(const char* typed) const override;
  const char* key() const override { return written_form(); }
  const char* written_form() const override { return record_->kana; }
  const char* written() const { return record_->kana; }
  const KanaRecord* record() const { return record_; }

 private:
  const KanaRecord* record_;
};

class KataromaEntry final : public KanaRomajiEntry {
 public:
  using KanaRomajiEntry::KanaRomajiEntry;
  const char* material_id() const override { return MATERIAL_KATAROMA; }
};

// Differs from KataromaEntry in its id alone: whether the kana shown is hiragana or katakana
// depends on the records it is given, not on this class.
class HiraromaEntry final : public KanaRomajiEntry {
 public:
  using KanaRomajiEntry::KanaRomajiEntry;
  const char* material_id() const override { return MATERIAL_HIRAROMA; }
};

// Holds two bare pointers in place of a record, and both texts must outlive the entry. The kana is
// the key, so two entries for one kana would share a key; WapuroProvider::load makes one entry for
// each kana, answered by the first romaji listed for it.
class WapuroEntry final : public MaterialEntry, public WrittenForm {
 public:
  WapuroEntry(const char* romaji, const char* kana) : romaji_(romaji), kana_(kana) {}
  const char* answer() const override { return romaji_; }
  const char* key() const override { return kana_; }
  const char* material_id() const override { return MATERIAL_WAPURO; }
  const char* written_form() const override { return kana_; }
  const char* kana() const { return kana_; }
  const char* note() const { return ""; }

 private:
  const char* romaji_;
  const char* kana_;
};

// One character of the kana touch-typing drill; its answer is the character
// itself.
class KanatypeEntry final : public MaterialEntry, public WrittenForm {
 public:
  KanatypeEntry() = default;
  // Splits the code into text, low byte first: 0x4241 becomes the bytes 0x41 and 0x42, the text
  // "AB". Bits above the lowest 16 stay in code() but do not reach the text, and a low byte of 0
  // leaves the text empty.
  void set_code(uint32_t code);
  uint32_t code() const { return code_; }
  const char* answer() const override { return character_; }
  const char* key() const override { return character_; }
  const char* material_id() const override { return MATERIAL_KANATYPE; }
  const char* written_form() const override { return character_; }
  const char* character() const { return character_; }
  const char* note() const { return ""; }

 private:
  uint32_t code_ = 0;
  // Two bytes and a terminator. answer(), key() and written_form() return this one buffer, so
  // set_code changes the three together, and an index filled from key() has to be built after the
  // codes are set, as KanatypeProvider::load does.
  char character_[3] = {};
};

// --- keyed family -------------------------------------------------------------

// A word read by the reading of its kanji part; the whole word's reading and
// the further readings are accepted.
class WordReadingEntry : public MaterialEntry, public KeyedItem {
 public:
  explicit WordReadingEntry(const WordRecord* record) : record_(record) {}
  const char* answer() const override { return record_->kanji_katakana; }
  // The 1 stands for the whole word's reading, which accepted_at gives at index 0; the list
  // follows one place later. With two further readings the count is 3 and accepted_at(2) is the
  // second of them. Count and accepted_at have to change together, or the last reading drops out
  // of reach.
  int32_t accepted_count() const override { return 1 + list_count(record_->readings); }
  const char* accepted_at(int32_t i) const override;
  const char* key() const override { return key_text(); }
  const char* written_form() const override { return record_->written; }
  const char* answer_text() const override { return answer(); }
  const char* written() const { return record_->written; }
  const char* full_reading() const { return record_->reading; }
  const char* hint() const { return record_->hint; }
  const char* hint_note() const { return record_->hint_note; }
  const char* meaning() const { return record_->meaning; }
  const char* meaning_note() const { return record_->meaning_note; }
  const WordRecord* record() const { return record_; }

 private:
  const WordRecord* record_;
};

// This class and the three after it differ only in their material id; they share the record type,
// the answer and the lists. The same word record in two of them gives the same key, so the id is
// needed beside the key to tell the items apart.
class SpecreadEntry final : public WordReadingEntry {
 public:
  using WordReadingEntry::WordReadingEntry;
  const char* material_id() const override { return MATERIAL_SPECREAD; }
};

class NhspecrdEntry final : public WordReadingEntry {
 public:
  using WordReadingEntry::WordReadingEntry;
  const char* material_id() const override { return MATERIAL_NHSPECRD; }
};

class CompreadEntry final : public WordReadingEntry {
 public:
  using WordReadingEntry::WordReadingEntry;
  const char* material_id() const override { return MATERIAL_COMPREAD; }
};

class NhcomprdEntry final : public WordReadingEntry {
 public:
  using WordReadingEntry::WordReadingEntry;
  const char* material_id() const override { return MATERIAL_NHCOMPRD; }
};

class PurereadEntry final : public MaterialEntry, public KeyedItem {
 public:
  explicit PurereadEntry(const PureReadingRecord* record) : record_(record) {}
  const char* answer() const override { return record_->reading; }
  // Index 0 is partial_reading, so the count is at least 1 even when the list is empty. With one
  // listed text the count is 2 and accepted_at(1) gives that text.
  int32_t accepted_count() const override { return 1 + list_count(record_->accepted); }
  const char* accepted_at(int32_t i) const override;
  const char* key() const override { return key_text(); }
  const char* material_id() const override { return MATERIAL_PUREREAD; }
  const char* written_form() const override { return record_->written; }
  const char* answer_text() const override { return answer(); }
  const char* written() const { return record_->written; }
  const PureReadingRecord* record() const { return record_; }

 private:
  const PureReadingRecord* record_;
};

class HirafillEntry final : public MaterialEntry, public KeyedItem {
 public:
  explicit HirafillEntry(const KanaWordRecord* record) : record_(record) {}
  const char* answer() const override { return record_->katakana; }
  // Goes past key_text() to its own composed key, which holds the meaning in place of the katakana
  // answer. The key is made on the first call and kept, so later calls return the same text.
  const char* key() const override { return build_key(); }
  const char* material_id() const override { return MATERIAL_HIRAFILL; }
  const char* written_form() const override { return record_->hiragana; }
  const char* answer_text() const override { return answer(); }
  const char* written() const { return record_->hiragana; }
  const char* meaning() const { return record_->meaning; }
  const char* note() const { return ""; }
  // The hiragana word, "=", its meaning unchanged.
  const char* build_key() const;

 private:
  const KanaWordRecord* record_;
};

class KatafillEntry final : public MaterialEntry, public KeyedItem {
 public:
  explicit KatafillEntry(const LoanWordRecord* record) : record_(record) {}
  const char* answer() const override { return record_->katakana_again; }
  const char* key() const override { return build_key(); }
  const char* material_id() const override { return MATERIAL_KATAFILL; }
  const char* written_form() const override { return record_->katakana; }
  const char* answer_text() const override { return answer(); }
  const char* written() const { return record_->katakana; }
  const char* meaning() const { return record_->meaning; }
  const char* note() const { return ""; }
  // The katakana word alone.
  const char* build_key() const;

 private:
  const LoanWordRecord* record_;
};

// Loan words answered by their English meaning, exactly.
class LoanfillEntry final : public MaterialEntry, public KeyedItem {
 public:
  explicit LoanfillEntry(const LoanWordRecord* record) : record_(record) {}
  const char* answer() const override { return record_->meaning; }
  // KatafillEntry uses the same record type but keys it by the katakana alone, while this key
  // comes from key_text(). One record need not have the same key in both classes, so a key from
  // one should not be looked up among the other's.
  const char* key() const override { return key_text(); }
  const char* material_id() const override { return MATERIAL_LOANFILL; }
  const char* written_form() const override { return record_->katakana; }
  const char* answer_text() const override { return answer(); }
  const char* written() const { return record_->katakana; }
  const char* detail() const { return nullptr; }
  const char* note() const { return ""; }

 private:
  const LoanWordRecord* record_;
};

class TextfillEntry final : public MaterialEntry, public KeyedItem {
 public:
  explicit TextfillEntry(const PronunciationTextRecord* record) : record_(record) {}
  const char* answer() const override { return record_->romaji; }
  const char* key() const override { return key_text(); }
  const char* material_id() const override { return MATERIAL_TEXTFILL; }
  const char* written_form() const override { return record_->full_width; }
  const char* answer_text() const override { return answer(); }
  const char* written() const { return record_->full_width; }
  const char* detail() const { return record_->text; }
  const char* note() const { return ""; }

 private:
  const PronunciationTextRecord* record_;
};

// A kana sound. Its answers are recorded to, and replayed into, the
// pronunciation-text material, whose items share the keys of the shared
// sounds; so its material id is that material's.
class KanaintrEntry final : public MaterialEntry, public KeyedItem {
 public:
  explicit KanaintrEntry(const KanaSoundRecord* record) : record_(record) {}
  const char* answer() const override;
  const char* key() const override { return key_text(); }
  const char* material_id() const override { return MATERIAL_TEXTFILL; }
  // For a sound to share its key with a TextfillEntry, wide here must equal full_width there and
  // the two romaji fields must be equal, since these are what the classes give as written form and
  // answer text.
  const char* written_form() const override { return wide_form(); }
  const char* answer_text() const override { return answer(); }
  const char* wide_form() const;
  const char* note() const { return ""; }
  const KanaSoundRecord* record() const { return record_; }

 private:
  const KanaSoundRecord* record_;
};

// --- grammar family -------------------------------------------------------------

class GrammarEntry : public MaterialEntry {
 public:
  explicit GrammarEntry(const GrammarRecord* record) : record_(record) {}
  const char* answer() const override { return record_->form; }
  int32_t accepted_count() const override { return list_count(record_->accepted); }
  const char* accepted_at(int32_t i) const override { return list_at(record_->accepted, i); }
  // With the description "plain past" and the style note "casual" the key is "plain+past+casual".
  // Blanks and the join both become "+", so a key cannot be split back into description and note.
  const char* key() const override { return build_key(); }
  // The description, "+" and the style note when there is one, every blank
  // turned into "+".
  const char* build_key() const;
  const char* description() const { return record_->description; }
  const char* style_note() const { return record_->style_note; }
  int32_t placement() const { return record_->placement; }

 private:
  const GrammarRecord* record_;
  // Null until the first build_key(), and mutable because key() is const. Owning the text makes
  // the entry movable but not copyable; a move hands the text over without changing its address.
  mutable std::unique_ptr<char[]> cached_key_;
};

class GramformEntry final : public GrammarEntry {
 public:
  using GrammarEntry::GrammarEntry;
  const char* material_id() const override { return MATERIAL_GRAMFORM; }
};

class GramprmrEntry final : public GrammarEntry {
 public:
  using GrammarEntry::GrammarEntry;
  const char* material_id() const override { return MATERIAL_GRAMPRMR; }
};

class VerbformEntry final : public MaterialEntry {
 public:
  explicit VerbformEntry(const VerbFormRecord* record) : record_(record) {}
  const char* answer() const override { return record_->answer; }
  int32_t accepted_count() const override { return list_count(record_->accepted); }
  const char* accepted_at(int32_t i) const override { return list_at(record_->accepted, i); }
  // The parts "a", "b" and "c" give "a+b+c". The answer is not part of the key, so two records
  // that agree in these three parts would share a key even if their answers differ.
  const char* key() const override { return build_key(); }
  const char* material_id() const override { return MATERIAL_VERBFORM; }
  // Model, model form and command form joined by "+".
  const char* build_key() const;
  const char* model_form() const { return record_->model_form; }
  const char* model() const { return record_->model; }
  const char* command_form() const { return record_->command_form; }

 private:
  const VerbFormRecord* record_;
  mutable std::unique_ptr<char[]> cached_key_;
};

// --- meaning family -------------------------------------------------------------

class KanjikeyEntry final : public MeaningEntry, public WrittenForm {
 public:
  explicit KanjikeyEntry(const KanjiRecord* record) : record_(record) {}
  const char* answer() const override { return record_->keyword; }
  // MeaningEntry::is_accepted asks only is_exact and does not walk this list, so a listed keyword
  // is left to is_accepted_close even when it is typed exactly.
  int32_t accepted_count() const override { return list_count(record_->accepted); }
  const char* accepted_at(int32_t i) const override { return list_at(record_->accepted, i); }
  int32_t alternative_count() const override { return list_count(record_->further); }
  const char* alternative_at(int32_t i) const override { return list_at(record_->further, i); }
  bool marks_confusions() const override { return true; }
  // A further keyword with one typing error, or one of the kanji's readings
  // typed in romaji.
  bool is_alternative_close(const char* typed) const override;
  const char* key() const override { return written_form(); }
  const char* material_id() const override { return MATERIAL_KANJIKEY; }
  const char* written_form() const override { return record_->kanji; }
  const char* kanji() const { return record_->kanji; }
  int32_t story_count() const { return list_count(record_->stories); }
  const char* story_at(int32_t i) const { return list_at(record_->stories, i); }
  int32_t meaning_note_count() const { return list_count(record_->meaning_notes); }
  const char* meaning_note_at(int32_t i) const { return list_at(record_->meaning_notes, i); }
  int32_t remark_count() const { return list_count(record_->remarks); }
  const char* remark_at(int32_t i) const { return list_at(record_->remarks, i); }
  const KanjiRecord* record() const { return record_; }

 private:
  const KanjiRecord* record_;
};

class SimphiraEntry final : public MeaningEntry, public KeyedItem {
 public:
  explicit SimphiraEntry(const StarterWordRecord* record) : record_(record) {}
  const char* answer() const override { return record_->meaning; }
  int32_t accepted_count() const override { return list_count(record_->accepted); }
  const char* accepted_at(int32_t i) const override { return list_at(record_->accepted, i); }
  int32_t alternative_count() const override { return list_count(record_->further); }
  const char* alternative_at(int32_t i) const override { return list_at(record_->further, i); }
  const char* key() const override { return key_text(); }
  const char* material_id() const override { return MATERIAL_SIMPHIRA; }
  const char* written_form() const override { return kana(); }
  const char* answer_text() const override { return answer(); }
  bool has_reading() const override { return false; }
  // Null when the record has no topic, as with part_of_speech(), so callers have to allow for
  // null. Being an override, it also reaches KeyedItem and with it the key, which part_of_speech()
  // does not.
  const char* topic() const override;
  const char* kana() const { return record_->hiragana; }
  const char* part_of_speech() const;
  const char* key_topic() const { return topic(); }
  const StarterWordRecord* record() const { return record_; }

 private:
  const StarterWordRecord* record_;
};

// Meaning entries that other parts of the program may tie to a link object
// and a topic; nothing here sets either, so their keys carry no topic.
template <typename Record>
class LinkedMeaningEntry : public MeaningEntry, public KeyedItem {
 public:
  explicit LinkedMeaningEntry(const Record* record) : record_(record) {}
  const char* key() const override { return key_text(); }
  const char* answer_text() const override { return answer(); }
  const char* topic() const override { return topic_text_; }
  void set_link(const void* link) { link_ = link; }
  // Keeps the pointer and not a copy, so the text must outlive the entry. topic() changes at once,
  // but an index already built is not told of it; a topic meant for the key has to be set before
  // the entry is filed.
  void set_topic(const char* topic) { topic_text_ = topic; }
  const char* topic_text() const { return topic_text_; }
  const void* link() const { return link_; }
  const Record* record() const { return record_; }

 protected:
  // Protected because this template knows nothing of Record's fields: the derived classes read
  // them to supply answer() and written_form(), which are left open here.
  const Record* record_;

 private:
  const void* link_ = nullptr;
  const char* topic_text_ = nullptr;
};

// A word answered by its keyword; the key also holds its hiragana reading.
class WordMeaningEntry : public LinkedMeaningEntry<WordRecord> {
 public:
  using LinkedMeaningEntry::LinkedMeaningEntry;
  const char* answer() const override { return record_->keyword; }
  int32_t accepted_count() const override { return list_count(record_->accepted); }
  const char* accepted_at(int32_t i) const override { return list_at(record_->accepted, i); }
  const char* written_form() const override { return record_->written; }
  // Together with reading() this puts kanji_hiragana into the key, so two words written alike and
  // with the same keyword, but read differently, get different keys.
  bool has_reading() const override { return true; }
  const char* reading() const override { return record_->kanji_hiragana; }
  const char* written() const { return record_->written; }
};

class SpecmeanEntry final : public WordMeaningEntry {
 public:
  using WordMeaningEntry::WordMeaningEntry;
  const char* material_id() const override { return MATERIAL_SPECMEAN; }
};

class CompmeanEntry final : public WordMeaningEntry {
 public:
  using WordMeaningEntry::WordMeaningEntry;
  const char* material_id() const override { return MATERIAL_COMPMEAN; }
};

// A kana word answered by its English meaning.
class KanaMeaningEntry : public LinkedMeaningEntry<KanaMeaningRecord> {
 public:
  using LinkedMeaningEntry::LinkedMeaningEntry;
  const char* answer() const override { return record_->meaning; }
  int32_t accepted_count() const override { return list_count(record_->accepted); }
  const char* accepted_at(int32_t i) const override { return list_at(record_->accepted, i); }
  int32_t alternative_count() const override { return list_count(record_->further); }
  const char* alternative_at(int32_t i) const override { return list_at(record_->further, i); }
  const char* written_form() const override { return record_->kana; }
  bool has_reading() const override { return false; }
  const char* written() const { return record_->kana; }
};

// Shares its id with SimphiraEntry but takes no topic from its record, so topic() is null unless
// set_topic was called. The same word can therefore have different keys in the two classes.
class SimphiraWordEntry final : public KanaMeaningEntry {
 public:
  using KanaMeaningEntry::KanaMeaningEntry;
  const char* material_id() const override { return MATERIAL_SIMPHIRA; }
};

// Takes its tests, lists and key from KanaMeaningEntry, so a change to them there alters this
// material and SimphiraWordEntry together.
class EasykataEntry final : public KanaMeaningEntry {
 public:
  using KanaMeaningEntry::KanaMeaningEntry;
  const char* material_id() const override { return MATERIAL_EASYKATA; }
};
