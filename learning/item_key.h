#pragma once
// Item keys. Every item is known by a key text in the learning-record files,
// the item collections and the provider indexes; records written by earlier
// runs are replayed by key, so the way a key is composed never changes.
// Also here: the kana and the other double-byte characters of a written form.

#include <cstdint>
#include <memory>

// The parts of a general key: written form, then "^" and the reading, then
// ">" and the topic, then "=" and the answer. Blanks are dropped from the
// written form and the reading, turned into "+" in the topic, and kept in
// the answer. A null reading or a null or empty topic is left out.
std::unique_ptr<char[]> compose_key(const char* written, const char* reading, const char* topic,
                                    const char* answer);
// "first=second", both unchanged.
std::unique_ptr<char[]> compose_pair_key(const char* first, const char* second);
// A copy of the text.
std::unique_ptr<char[]> compose_copy_key(const char* text);
// The description, then "+" and the note when there is one; every blank of
// the whole text becomes "+".
std::unique_ptr<char[]> compose_description_key(const char* description, const char* note);
// "first+second+third", unchanged.
std::unique_ptr<char[]> compose_three_part_key(const char* first, const char* second, const char* third);

// Characters of a written form. A kana is a hiragana (0xA4 0xA1..0xF3) or a
// katakana (0xA5 0xA1..0xF6); any other byte pair counts as one character
// when the 16-dot font has a glyph for its code (first byte low), and a byte
// that starts neither is skipped alone. The _at operations write character k
// of that kind (from 0) with a terminator into the 3-byte buffer, or return
// null when there are not more than k. The kana scan passes over the
// characters with a glyph too, so a kanji's trail byte never starts a kana.
using GlyphTest = bool (*)(uint16_t code);
int32_t count_kana(const char* text, GlyphTest has_glyph = nullptr);
const char* kana_at(const char* text, int32_t k, char (&buffer)[3], GlyphTest has_glyph = nullptr);
int32_t count_kanji(const char* text, GlyphTest has_glyph);
const char* kanji_at(const char* text, int32_t k, char (&buffer)[3], GlyphTest has_glyph);

// The second base of the simple entries and the kanji keyword entries: their
// key is their written form.
class WrittenForm {
 public:
  virtual ~WrittenForm() = default;
  virtual const char* written_form() const = 0;
};

// The second base of the entries whose key is composed from parts.
class KeyedItem {
 public:
  KeyedItem() = default;
  KeyedItem(KeyedItem&&) = default;
  KeyedItem& operator=(KeyedItem&&) = default;
  virtual ~KeyedItem() = default;

  virtual const char* written_form() const = 0;
  virtual bool has_reading() const { return false; }
  virtual const char* reading() const { return nullptr; }
  virtual const char* answer_text() const = 0;
  virtual const char* topic() const { return nullptr; }
  // The composed key (compose_key), built on the first call and kept.
  virtual const char* key_text() const;
  virtual int32_t kana_count() const;
  virtual const char* kana_at(int32_t k, char (&buffer)[3]) const;
  virtual int32_t kanji_count() const;
  virtual const char* kanji_at(int32_t k, char (&buffer)[3]) const;

 protected:
  // The key, kept from its first building; classes with a builder of their
  // own keep theirs here too.
  mutable std::unique_ptr<char[]> cached_key_;
};

// Whether the 16-dot font has a glyph for a two-byte code (the code holds the
// first byte low). Until the fonts are loaded nothing counts as a kanji.
bool font_has_glyph16(uint16_t code);
// The test the written-form scans use; tests may put their own in its place.
extern GlyphTest g_glyph16_test;
