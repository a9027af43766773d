#pragma once
// A material entry is one learnable item: one kanji, word, kana or grammar
// form. It knows the expected answer and the answers that are accepted,
// tolerated or known to be wrong, and judges a typed answer into one of
// twelve result codes. Typed answers are outside input of any length and
// content; every test here reads them only up to their terminator.

#include <cstddef>
#include <cstdint>

// Result codes of a judged answer; 1..6 are right, 8..11 wrong, 0 and 7
// neither.
inline constexpr int32_t RESULT_ERR = 0;  // no typed answer
inline constexpr int32_t RESULT_PER = 1;  // exact
inline constexpr int32_t RESULT_PFR = 2;  // close to the answer
inline constexpr int32_t RESULT_UNC = 3;  // an accepted answer
inline constexpr int32_t RESULT_ACC = 4;  // close to an accepted answer
inline constexpr int32_t RESULT_ALP = 5;  // an alternative
inline constexpr int32_t RESULT_ALT = 6;  // close to an alternative
inline constexpr int32_t RESULT_AMB = 7;  // ambiguous
inline constexpr int32_t RESULT_UNA = 8;  // unacceptable
inline constexpr int32_t RESULT_INC = 9;  // incorrect
inline constexpr int32_t RESULT_WNP = 10;  // a known wrong answer
inline constexpr int32_t RESULT_WNG = 11;  // close to a known wrong answer
inline constexpr int32_t RESULT_COUNT = 12;

// The three-letter text of a code ("per"), or null outside 0..11.
const char* result_code_text(int32_t code);
inline bool result_is_right(int32_t code) { return code >= RESULT_PER && code <= RESULT_ALT; }
inline bool result_is_wrong(int32_t code) { return code >= RESULT_UNA && code <= RESULT_WNG; }

// Byte-wise, case-sensitive matching. Null texts never match.
// One typing error: equal, or one byte missing, one byte extra, or two
// neighbouring bytes swapped. A changed byte is not a typing error.
bool near_match(const char* answer, const char* typed);
// A beginning of the answer at least n bytes long, possibly with the byte
// before its last one left out or its last two bytes swapped.
bool beginning_match(const char* answer, const char* typed, int32_t n);

// Working copies of dictionary texts without their hyphens are at most this
// long, terminator included.
inline constexpr size_t HYPHENLESS_CAPACITY = 256;
// Copies text without its '-' bytes into out (cut to capacity - 1 bytes).
void copy_without_hyphens(const char* text, char* out, size_t capacity);

class MaterialEntry {
 public:
  MaterialEntry() = default;
  MaterialEntry(const MaterialEntry&) = default;
  MaterialEntry& operator=(const MaterialEntry&) = default;
  virtual ~MaterialEntry() = default;

  virtual const char* answer() const = 0;
  virtual const char* display_answer() const { return nullptr; }
  virtual const char* typed_answer() const { return answer(); }
  // List A: accepted answers.
  virtual int32_t accepted_count() const { return 0; }
  virtual const char* accepted_at(int32_t) const { return nullptr; }
  // List B: alternative answers.
  virtual int32_t alternative_count() const { return 0; }
  virtual const char* alternative_at(int32_t) const { return nullptr; }
  // A random entry of the material named by material_id, drawn from the
  // running course's trainer of that material; null while none runs.
  virtual MaterialEntry* random_sibling() const;
  // List C: answers known to be wrong.
  virtual int32_t known_wrong_count() const { return 0; }
  virtual const char* known_wrong_at(int32_t) const { return nullptr; }

  virtual bool same_text(const char* a, const char* b) const;
  virtual bool is_exact(const char* typed) const;
  virtual bool is_close(const char* typed) const { return is_exact(typed); }
  // Whether a wrong answer marks the items whose answer it is.
  virtual bool marks_confusions() const { return false; }
  virtual bool accepts_answer(const char* typed) const { return is_close(typed); }
  virtual bool is_accepted(const char* typed) const;
  virtual bool is_accepted_close(const char* typed) const { return is_accepted(typed); }
  virtual bool is_alternative(const char* typed) const;
  virtual bool is_alternative_close(const char* typed) const { return is_alternative(typed); }
  virtual bool is_ambiguous(const char*) const { return false; }
  virtual bool is_unacceptable(const char*) const { return false; }
  virtual bool is_known_wrong(const char* typed) const;
  virtual bool is_known_wrong_close(const char* typed) const { return is_known_wrong(typed); }
  virtual bool is_right(const char* typed) const;
  virtual bool is_wrong(const char* typed) const;
  // May rewrite the buffer (capacity bytes) into a completed answer.
  virtual bool complete_abbreviation(char* buffer, size_t capacity) const;
  // What an answer field shows in place of the typed answer, or null.
  virtual const char* canonical_text(const char* typed) const;
  // The result code, without logging.
  virtual int32_t classify(const char* typed) const;
  // classify, then one training record line through g_answer_recorder when
  // a game runs.
  virtual int32_t judge_and_log(const char* typed);

  // The item key: it names the item in the record lines and indexes.
  virtual const char* key() const = 0;
  virtual const char* material_id() const = 0;
  // Parts offered to the provider filters; no entry has any.
  virtual int32_t part_count() const { return 0; }
  virtual const char* part_at(int32_t, char*, size_t) const { return nullptr; }

 protected:
  bool any_accepted(const char* typed, bool close) const;
};

// The entries whose answer is an English meaning or keyword: they tolerate
// one typing error, an answer without its hyphens, and (for the main answer)
// a beginning of two letters or more.
class MeaningEntry : public MaterialEntry {
 public:
  static constexpr size_t BUFFER_SIZE = 64;

  // The answer with "-" replaced by " ", or null when it has no hyphen.
  const char* display_answer() const override;
  // The answer with every "-" dropped.
  const char* typed_answer() const override;
  bool is_close(const char* typed) const override;
  bool is_accepted(const char* typed) const override { return is_exact(typed); }
  bool is_accepted_close(const char* typed) const override;
  bool is_alternative_close(const char* typed) const override;
  bool is_known_wrong_close(const char* typed) const override;
  bool complete_abbreviation(char* buffer, size_t capacity) const override;
  const char* canonical_text(const char* typed) const override;

  virtual bool has_hyphen(const char* text) const;
  virtual bool allows_abbreviation() const { return true; }
  virtual bool abbreviation_match(const char* answer, const char* typed, int32_t n) const;
  virtual bool close_answer_match(const char* answer, const char* typed) const;
  virtual bool close_item_match(const char* item, const char* typed) const;

 private:
  mutable char typed_buffer_[BUFFER_SIZE] = {};
  mutable char display_buffer_[BUFFER_SIZE] = {};
};
