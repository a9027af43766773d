#include "learning/record.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "learning/material.h"

namespace {

constexpr const char* MODE_CODES[MODE_COUNT] = {"unk", "int", "trn", "smp", "dmp", "fil", "rvw", "tst"};
constexpr const char* RESULT_CODES[RESULT_COUNT] = {"err", "per", "pfr", "unc", "acc", "alp",
                                                    "alt", "amb", "una", "inc", "wnp", "wng"};
constexpr uint32_t CODE_INDEX_SLOTS = 256;

bool is_control(unsigned char c) { return c < 0x20 || c == 0x7F; }

void fill_code_index(NameIndex<int32_t>& index, int32_t count, const char* (*text_of)(int32_t)) {
  if (index.filed() != 0) return;
  for (int32_t i = 0; i < count; ++i) index.file(text_of(i), i);
}

// Reads one field of at most `limit` bytes from *p (< end), stopping at a
// blank; *p is left on the byte after the field.
void read_field(const char*& p, const char* end, char* out, int limit) {
  int n = 0;
  while (p < end && *p != ' ' && n < limit) out[n++] = *p++;
  out[n] = '\0';
}

void skip_blanks(const char*& p, const char* end) {
  while (p < end && *p == ' ') ++p;
}

// The byte count of the EUC-JP character that starts at s, or 1 for a byte
// that starts none (an ASCII byte, a stray byte, or a lead byte whose
// following bytes are missing or are not trail bytes).
size_t character_length(const unsigned char* s) {
  size_t n = 1;
  if (s[0] == 0x8F) {
    n = 3;
  } else if (s[0] == 0x8E || (s[0] >= 0xA1 && s[0] <= 0xFE)) {
    n = 2;
  }
  for (size_t i = 1; i < n; ++i) {
    if (s[i] < 0xA1 || s[i] == 0xFF) return 1;
  }
  return n;
}

}  // namespace

NameIndex<int32_t> g_result_code_index(CODE_INDEX_SLOTS);
NameIndex<int32_t> g_mode_code_index(CODE_INDEX_SLOTS);

const char* mode_code_text(int32_t mode) { return mode >= 0 && mode < MODE_COUNT ? MODE_CODES[mode] : nullptr; }

// The codes themselves are the judging's (learning/material.h); their texts
// are the line format's.
const char* result_code_text(int32_t code) {
  return code >= 0 && code < RESULT_COUNT ? RESULT_CODES[code] : nullptr;
}

void build_record_code_indexes() {
  fill_code_index(g_result_code_index, RESULT_COUNT, result_code_text);
  fill_code_index(g_mode_code_index, MODE_COUNT, mode_code_text);
}

void release_record_code_indexes() {
  g_result_code_index.clear();
  g_mode_code_index.clear();
}

// A program that reads record lines without the start-up (a tool, a test)
// builds the indexes on its first look-up.
int32_t find_mode_code(const char* text) {
  build_record_code_indexes();
  return g_mode_code_index.find(text, -1);
}
int32_t find_result_code(const char* text) {
  build_record_code_indexes();
  return g_result_code_index.find(text, -1);
}

bool parse_record_line(const char* text, size_t length, RecordLine* out) {
  if (text == nullptr || out == nullptr) return false;
  if (length > 0 && text[length - 1] == '\n') --length;
  if (length > 0 && text[length - 1] == '\r') --length;
  const char* p = text;
  const char* end = text + length;
  for (const char* q = p; q < end; ++q) {
    if (is_control(static_cast<unsigned char>(*q))) return false;
  }

  // The time: a run of digits that fits the 32-bit clock, then a blank. A
  // line without a time cannot be placed in the history.
  if (p == end || *p < '0' || *p > '9') return false;
  uint64_t time = 0;
  int digits = 0;
  while (p < end && *p >= '0' && *p <= '9') {
    if (++digits > RECORD_TIME_DIGITS) return false;
    time = time * 10 + static_cast<uint64_t>(*p++ - '0');
  }
  if (time > UINT32_MAX) return false;
  if (p < end && *p != ' ') return false;
  skip_blanks(p, end);

  char mode[RECORD_CODE_LIMIT + 1];
  char first[2];
  char result[RECORD_CODE_LIMIT + 1];
  struct Field {
    char* out;
    int limit;
  };
  const Field fields[6] = {{out->material_id, RECORD_ID_LIMIT}, {out->key, RECORD_KEY_LIMIT},
                           {mode, RECORD_CODE_LIMIT},           {first, 1},
                           {out->typed, RECORD_TYPED_LIMIT},    {result, RECORD_CODE_LIMIT}};
  for (const Field& f : fields) {
    if (p == end) return false;
    read_field(p, end, f.out, f.limit);
    skip_blanks(p, end);
  }
  if (p != end) return false;

  out->time = static_cast<uint32_t>(time);
  out->mode = find_mode_code(mode);
  out->result = find_result_code(result);
  if (out->mode <= MODE_UNK || out->result <= RESULT_ERR) return false;
  if (std::strcmp(out->typed, "-") == 0) out->typed[0] = '\0';
  out->first = std::strcmp(first, "1") == 0 ? 1 : 0;
  return true;
}

bool parse_record_line(const char* text, RecordLine* out) {
  return text != nullptr && parse_record_line(text, std::strlen(text), out);
}

void typed_answer_field(const char* typed, char* out) {
  size_t n = 0;
  if (typed != nullptr) {
    const auto* s = reinterpret_cast<const unsigned char*>(typed);
    while (*s != 0) {
      const size_t len = character_length(s);
      if (n + len > static_cast<size_t>(RECORD_TYPED_LIMIT)) break;
      if (len == 1) {
        out[n++] = (*s == ' ' || is_control(*s)) ? '_' : static_cast<char>(*s);
      } else {
        std::memcpy(out + n, s, len);
        n += len;
      }
      s += len;
    }
  }
  if (n == 0) out[n++] = '-';
  out[n] = '\0';
}

bool record_field_fits(const char* text, size_t limit) {
  if (text == nullptr || text[0] == '\0') return false;
  size_t n = 0;
  for (const auto* s = reinterpret_cast<const unsigned char*>(text); *s != 0; ++s, ++n) {
    if (n >= limit || *s == ' ' || is_control(*s)) return false;
  }
  return true;
}

bool build_record_line(char* out, uint32_t time, const char* material_id, const char* key, int32_t mode,
                       bool first, const char* typed, int32_t result) {
  if (!record_field_fits(material_id, RECORD_ID_LIMIT) || !record_field_fits(key, RECORD_KEY_LIMIT)) return false;
  if (mode <= MODE_UNK || mode >= MODE_COUNT || result <= RESULT_ERR || result >= RESULT_COUNT) return false;
  char answer[RECORD_TYPED_LIMIT + 1];
  typed_answer_field(typed, answer);
  std::snprintf(out, RECORD_LINE_CAPACITY, "%" PRIu32 " %s %s %s %s %s %s", time, material_id, key,
                mode_code_text(mode), first ? "1" : "n", answer, result_code_text(result));
  return true;
}
