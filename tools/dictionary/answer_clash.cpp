/*
 * Tests whether a text would count as an answer to a kanji entry, in a tolerant and a strict way.
 * The tolerant way tries each typed form on the keyword alone, close matches included. The strict
 * way strips hyphens from both sides and compares with the keyword and both answer lists.
 */
#include "tools/dictionary/answer_clash.h"

#include "learning/material.h"

namespace answer_clash {

namespace {

std::string without_hyphens(const char* text) {
  char plain[HYPHENLESS_CAPACITY];
  copy_without_hyphens(text, plain, sizeof plain);
  return plain;
}

// The text without hyphens is this answer of the entry without hyphens.
// Runs for every pair of kanji in the checks, so it works on the stack.
bool same_answer(const KanjikeyEntry& entry, const char* plain, const char* answer) {
  if (answer == nullptr) return false;
  char other[HYPHENLESS_CAPACITY];
  copy_without_hyphens(answer, other, sizeof other);
  return entry.same_text(plain, other);
}

}  // namespace

std::vector<std::string> typed_forms(const std::string& text) {
  std::vector<std::string> out{text};
  std::string plain = without_hyphens(text.c_str());
  // A text without hyphens yields one form, so it is not judged twice.
  if (plain != text) out.push_back(plain);
  return out;
}

bool keyword_takes(const KanjikeyEntry& entry, const std::string& text) {
  for (const std::string& f : typed_forms(text))
    if (entry.is_exact(f.c_str()) || entry.is_close(f.c_str())) return true;
  return false;
}

bool keywords_clash(const KanjikeyEntry& a, const KanjikeyEntry& b) {
  // Asked both ways because a beginning matches in one direction only: "seven" may take "see", but
  // "see" is no longer word's beginning.
  return keyword_takes(a, b.answer()) || keyword_takes(b, a.answer());
}

bool takes_as_own_answer(const KanjikeyEntry& entry, const std::string& text) {
  char plain[HYPHENLESS_CAPACITY];
  copy_without_hyphens(text.c_str(), plain, sizeof plain);
  bool own = same_answer(entry, plain, entry.answer());
  // The keyword is tried first, and !own ends both loops at the first match.
  for (int32_t i = 0; !own && i < entry.accepted_count(); ++i) own = same_answer(entry, plain, entry.accepted_at(i));
  for (int32_t i = 0; !own && i < entry.alternative_count(); ++i)
    own = same_answer(entry, plain, entry.alternative_at(i));
  return own;
}

}  // namespace answer_clash
