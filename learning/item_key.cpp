/*
 * Each composer first measures its parts, then allocates once and fills the buffer through helpers
 * that return the next free position, so the measuring and the writing must agree byte for byte.
 * The character functions all rest on one scan, which either counts the characters of a kind or
 * finds the k-th one. KeyedItem feeds its virtual parts into both halves: it keeps the first key
 * it composes and hands the replaceable glyph test to the scan.
 */
#include "learning/item_key.h"

#include <cstring>

#include "platform/font.h"

bool font_has_glyph16(uint16_t code) { return g_glyph16[code] != nullptr; }

GlyphTest g_glyph16_test = font_has_glyph16;

namespace {

// compose_key does not pass its reading through here, because a null reading and an empty one give
// different keys.
const char* or_empty(const char* text) { return text != nullptr ? text : ""; }

// Sizes the buffer for append_without_blanks, so both must skip exactly the same bytes.
size_t non_blank_length(const char* text) {
  size_t n = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p != ' ') ++n;
  }
  return n;
}

// Like the other append helpers, writes no terminator; the composer adds it after the last part.
char* append_without_blanks(char* out, const char* text) {
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p != ' ') *out++ = *p;
  }
  return out;
}

// Replaces byte for byte, so strlen of the text is the room it needs.
char* append_blanks_as_plus(char* out, const char* text) {
  for (const char* p = text; *p != '\0'; ++p) *out++ = *p == ' ' ? '+' : *p;
  return out;
}

char* append(char* out, const char* text) {
  const size_t n = std::strlen(text);
  std::memcpy(out, text, n);
  return out + n;
}

bool is_kana_pair(unsigned char lead, unsigned char trail) {
  return (lead == 0xA4 && trail >= 0xA1 && trail <= 0xF3) || (lead == 0xA5 && trail >= 0xA1 && trail <= 0xF6);
}

enum class CharKind { KANA, OTHER };

// Walks the text as the written-form scan does and returns character k of
// the kind asked for (its first byte), or null; counts them when k < 0.
const char* scan(const char* text, CharKind kind, int32_t k, GlyphTest has_glyph, int32_t* count) {
  // Counts characters of the wanted kind only. A negative k never equals it, so the walk reaches
  // the end and the total is stored; a search that succeeds returns early and leaves count
  // unwritten.
  int32_t seen = 0;
  if (text != nullptr) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != '\0') {
      // The test of p[1] keeps a lone last byte from being taken as a pair, which would carry p
      // past the terminator. Kana are tested before glyphs, so a kana that has a glyph is not
      // counted as OTHER.
      if (p[1] != '\0' && is_kana_pair(p[0], p[1])) {
        if (kind == CharKind::KANA) {
          if (seen == k) return reinterpret_cast<const char*>(p);
          ++seen;
        }
        p += 2;
      } else if (p[1] != '\0' && has_glyph != nullptr &&
                 has_glyph(static_cast<uint16_t>(p[0] | (p[1] << 8)))) {
        if (kind == CharKind::OTHER) {
          if (seen == k) return reinterpret_cast<const char*>(p);
          ++seen;
        }
        p += 2;
      } else {
        // A pair without a glyph is left one byte at a time. For bytes B0 A4 A2, a test that
        // accepts code 0xA4B0 consumes the first two together; with a null test the scan steps to
        // A4 A2 and reports a kana.
        p += 1;
      }
    }
  }
  if (count != nullptr) *count = seen;
  return nullptr;
}

// Both bytes exist because scan returns only the start of a whole pair. The result points into the
// caller's buffer.
const char* copy_char(const char* at, char (&buffer)[3]) {
  if (at == nullptr) return nullptr;
  buffer[0] = at[0];
  buffer[1] = at[1];
  buffer[2] = '\0';
  return buffer;
}

}  // namespace

std::unique_ptr<char[]> compose_key(const char* written, const char* reading, const char* topic,
                                    const char* answer) {
  written = or_empty(written);
  answer = or_empty(answer);
  const bool with_topic = topic != nullptr && topic[0] != '\0';
  // The 2 is for "=" and the terminator. Written "a b", no reading, topic "x y" and answer "c d"
  // give 2 + 3 + 2 + 1 + 3 = 11 bytes, for the ten of "ab>x+y=c d" and the terminator.
  size_t length = non_blank_length(written) + std::strlen(answer) + 2;
  if (reading != nullptr) length += 1 + non_blank_length(reading);
  if (with_topic) length += 1 + std::strlen(topic);
  auto key = std::make_unique<char[]>(length);
  char* out = append_without_blanks(key.get(), written);
  // An empty reading still writes its "^"; only null leaves the mark out.
  if (reading != nullptr) {
    *out++ = '^';
    out = append_without_blanks(out, reading);
  }
  if (with_topic) {
    *out++ = '>';
    out = append_blanks_as_plus(out, topic);
  }
  *out++ = '=';
  out = append(out, answer);
  *out = '\0';
  return key;
}

std::unique_ptr<char[]> compose_pair_key(const char* first, const char* second) {
  first = or_empty(first);
  second = or_empty(second);
  auto key = std::make_unique<char[]>(std::strlen(first) + std::strlen(second) + 2);
  char* out = append(key.get(), first);
  *out++ = '=';
  out = append(out, second);
  *out = '\0';
  return key;
}

std::unique_ptr<char[]> compose_copy_key(const char* text) {
  text = or_empty(text);
  auto key = std::make_unique<char[]>(std::strlen(text) + 1);
  std::memcpy(key.get(), text, std::strlen(text) + 1);
  return key;
}

std::unique_ptr<char[]> compose_description_key(const char* description, const char* note) {
  description = or_empty(description);
  size_t length = std::strlen(description) + 1;
  if (note != nullptr) length += 1 + std::strlen(note);
  auto key = std::make_unique<char[]>(length);
  char* out = append_blanks_as_plus(key.get(), description);
  // An empty note still adds its "+", so it gives a different key from a null note.
  if (note != nullptr) {
    *out++ = '+';
    out = append_blanks_as_plus(out, note);
  }
  *out = '\0';
  return key;
}

std::unique_ptr<char[]> compose_three_part_key(const char* first, const char* second, const char* third) {
  first = or_empty(first);
  second = or_empty(second);
  third = or_empty(third);
  // The 3 covers two "+" marks and the terminator.
  auto key = std::make_unique<char[]>(std::strlen(first) + std::strlen(second) + std::strlen(third) + 3);
  char* out = append(key.get(), first);
  *out++ = '+';
  out = append(out, second);
  *out++ = '+';
  out = append(out, third);
  *out = '\0';
  return key;
}

int32_t count_kana(const char* text, GlyphTest has_glyph) {
  int32_t n = 0;
  scan(text, CharKind::KANA, -1, has_glyph, &n);
  return n;
}

const char* kana_at(const char* text, int32_t k, char (&buffer)[3], GlyphTest has_glyph) {
  // A negative k would put the scan in its counting mode, so it is turned away first.
  if (k < 0) return nullptr;
  return copy_char(scan(text, CharKind::KANA, k, has_glyph, nullptr), buffer);
}

int32_t count_kanji(const char* text, GlyphTest has_glyph) {
  int32_t n = 0;
  scan(text, CharKind::OTHER, -1, has_glyph, &n);
  return n;
}

const char* kanji_at(const char* text, int32_t k, char (&buffer)[3], GlyphTest has_glyph) {
  if (k < 0) return nullptr;
  return copy_char(scan(text, CharKind::OTHER, k, has_glyph, nullptr), buffer);
}

const char* KeyedItem::key_text() const {
  // Later changes to the parts do not reach a key already built. The item owns the returned text.
  if (!cached_key_) {
    // When has_reading is true, a null reading becomes an empty one, so the key keeps its "^".
    const char* r = has_reading() ? or_empty(reading()) : nullptr;
    cached_key_ = compose_key(written_form(), r, topic(), answer_text());
  }
  return cached_key_.get();
}

int32_t KeyedItem::kana_count() const { return count_kana(written_form(), g_glyph16_test); }

const char* KeyedItem::kana_at(int32_t k, char (&buffer)[3]) const {
  // The leading :: is needed because the member of the same name hides the free function.
  return ::kana_at(written_form(), k, buffer, g_glyph16_test);
}

int32_t KeyedItem::kanji_count() const { return count_kanji(written_form(), g_glyph16_test); }

const char* KeyedItem::kanji_at(int32_t k, char (&buffer)[3]) const {
  return ::kanji_at(written_form(), k, buffer, g_glyph16_test);
}
