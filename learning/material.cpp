/*
 * Judges a typed text against an entry's answer and its lists of accepted, alternative and known
 * wrong texts. The entry's basic tests compare exactly, while MeaningEntry adds tolerant ones that
 * forgive a single slip, hyphens and, where allowed, abbreviation. classify runs the tests in a
 * fixed order and the first to hold gives the result code, which judge_and_log also passes to the
 * recorder.
 */
#include "learning/material.h"

#include <cstring>

#include "learning/answer_recorder.h"
#include "learning/material_provider.h"
#include "learning/record_line.h"
#include "learning/trainer.h"
#include "platform/clock.h"
#include "platform/random.h"

// Skips the common beginning, then tries one edit at the first difference and requires the rest to
// be equal. "water" takes "wter" (missing byte), "watter" (extra byte) and "wtaer" (swap), but a
// replaced byte, as in "wader", fails.
bool near_match(const char* answer, const char* typed) {
  if (answer == nullptr || typed == nullptr) return false;
  size_t i = 0;
  while (answer[i] == typed[i]) {
    if (answer[i] == '\0') return true;
    ++i;
  }
  // answer[i] != typed[i]; at most one of them is the terminator.
  const size_t answer_length = i + std::strlen(answer + i);
  // One byte missing from typed.
  if (answer_length >= 2 && answer[i] != '\0' && std::strcmp(answer + i + 1, typed + i) == 0) {
    // The length condition above keeps an empty typed text from matching a one-byte answer.
    return true;
  }
  // One byte too many in typed.
  if (typed[i] != '\0' && std::strcmp(typed + i + 1, answer + i) == 0) return true;
  // Two neighbouring bytes swapped.
  if (answer[i] != '\0' && typed[i] != '\0' && answer[i + 1] != '\0' && typed[i + 1] != '\0' &&
      answer[i] == typed[i + 1] && answer[i + 1] == typed[i] &&
      std::strcmp(answer + i + 2, typed + i + 2) == 0) {
    return true;
  }
  return false;
}

// n is the least number of leading bytes that must agree. For "mountain" and n = 2, "mo" matches
// and "m" does not; "mon" matches with the "u" left out, and "muo" with its last two bytes
// swapped.
bool beginning_match(const char* answer, const char* typed, int32_t n) {
  if (answer == nullptr || typed == nullptr) return false;
  size_t i = 0;
  while (answer[i] == typed[i]) {
    if (answer[i] == '\0') return true;
    ++i;
  }
  const bool far_enough = static_cast<int64_t>(i) >= n;
  // typed is a proper beginning of the answer.
  if (typed[i] == '\0') return far_enough;
  // typed is longer than the answer: a matter for near_match.
  if (answer[i] == '\0') return false;
  // A beginning with the byte before its last one left out.
  if (typed[i + 1] == '\0') return far_enough && typed[i] == answer[i + 1];
  // A beginning whose last two bytes are swapped.
  if (typed[i + 2] == '\0') {
    // The swap itself uses up one of the n bytes, so one fewer has to agree before it: "muo"
    // differs at i = 1, which is enough for n = 2.
    return static_cast<int64_t>(i) >= static_cast<int64_t>(n) - 1 && typed[i] == answer[i + 1] &&
           typed[i + 1] == answer[i];
  }
  return false;
}

void copy_without_hyphens(const char* text, char* out, size_t capacity) {
  if (capacity == 0) return;
  size_t n = 0;
  if (text != nullptr) {
    // n counts the bytes written, not those read, so dropped hyphens take no room; the condition
    // keeps the last byte for the terminator, and longer text is cut off.
    for (const char* p = text; *p != '\0' && n + 1 < capacity; ++p) {
      if (*p != '-') out[n++] = *p;
    }
  }
  out[n] = '\0';
}

// --- MaterialEntry ---------------------------------------------------------

MaterialEntry* MaterialEntry::random_sibling() const {
  // The draw does not exclude this entry, so the sibling returned may be the entry itself.
  if (g_trainer_lookup == nullptr) return nullptr;
  MaterialTrainer* trainer = g_trainer_lookup->find_trainer(material_id());
  if (trainer == nullptr) return nullptr;
  MaterialProvider& provider = trainer->provider();
  const uint32_t n = provider.count();
  return provider.entry(random_range(g_random_seed, n) - 1);
}

// A null on either side is never a match, not even with another null.
bool MaterialEntry::same_text(const char* a, const char* b) const {
  return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

// Compares with the form to be typed, not the stored answer. For a MeaningEntry with answer
// "x-ray", "xray" is exact, while "x-ray" itself is only close.
bool MaterialEntry::is_exact(const char* typed) const { return same_text(typed, typed_answer()); }

bool MaterialEntry::is_accepted(const char* typed) const {
  for (int32_t i = 0; i < accepted_count(); ++i) {
    if (same_text(typed, accepted_at(i))) return true;
  }
  return false;
}

bool MaterialEntry::is_alternative(const char* typed) const {
  for (int32_t i = 0; i < alternative_count(); ++i) {
    if (same_text(typed, alternative_at(i))) return true;
  }
  return false;
}

bool MaterialEntry::is_known_wrong(const char* typed) const {
  for (int32_t i = 0; i < known_wrong_count(); ++i) {
    if (same_text(typed, known_wrong_at(i))) return true;
  }
  return false;
}

// Has no exact tests of its own; in MeaningEntry the close tests take equal texts as well.
bool MaterialEntry::is_right(const char* typed) const {
  return is_close(typed) || is_accepted_close(typed) || is_alternative_close(typed);
}

// An ambiguous text is neither right nor wrong, so this is not simply the opposite of is_right.
bool MaterialEntry::is_wrong(const char* typed) const {
  return !is_right(typed) && !is_ambiguous(typed);
}

bool MaterialEntry::complete_abbreviation(char*, size_t) const { return false; }

// Null means there is no other text to put in place of the typed one.
const char* MaterialEntry::canonical_text(const char* typed) const {
  if (is_exact(typed)) return nullptr;
  if (is_alternative_close(typed)) return answer();
  return nullptr;
}

int32_t MaterialEntry::classify(const char* typed) const {
  if (typed == nullptr) return RESULT_ERR;
  // An exact accepted answer wins over a merely close main answer.
  if (is_exact(typed)) return RESULT_PER;
  // The order from here on is part of the result. With answer "form" and known wrong text "from",
  // typing "from" gives RESULT_PFR in a MeaningEntry, because the swap is close to the answer and
  // that is tested before the known wrong texts.
  if (is_accepted(typed)) return RESULT_UNC;
  if (is_close(typed)) return RESULT_PFR;
  if (is_accepted_close(typed)) return RESULT_ACC;
  if (is_alternative(typed)) return RESULT_ALP;
  if (is_alternative_close(typed)) return RESULT_ALT;
  if (is_ambiguous(typed)) return RESULT_AMB;
  if (is_unacceptable(typed)) return RESULT_UNA;
  if (is_known_wrong(typed)) return RESULT_WNP;
  if (is_known_wrong_close(typed)) return RESULT_WNG;
  return RESULT_INC;
}

int32_t MaterialEntry::judge_and_log(const char* typed) {
  const int32_t code = classify(typed);
  // The code is returned whether or not a recorder is set.
  if (g_answer_recorder != nullptr) {
    g_answer_recorder->log_answer(game_time_now(), this, typed, code, -1, MODE_TRN);
  }
  return code;
}

// --- MeaningEntry ----------------------------------------------------------

const char* MeaningEntry::display_answer() const {
  // Null means there is no hyphen to replace. Otherwise the text lies in the entry's own buffer,
  // is cut to fit it, and is overwritten by the next call.
  const char* a = answer();
  if (!has_hyphen(a)) return nullptr;
  size_t n = 0;
  for (const char* p = a; *p != '\0' && n + 1 < BUFFER_SIZE; ++p) display_buffer_[n++] = *p == '-' ? ' ' : *p;
  display_buffer_[n] = '\0';
  return display_buffer_;
}

// The buffer is refilled on each call, so a pointer kept from an earlier call shows the newest
// text.
const char* MeaningEntry::typed_answer() const {
  copy_without_hyphens(answer(), typed_buffer_, BUFFER_SIZE);
  return typed_buffer_;
}

bool MeaningEntry::has_hyphen(const char* text) const {
  return text != nullptr && std::strchr(text, '-') != nullptr;
}

bool MeaningEntry::abbreviation_match(const char* answer, const char* typed, int32_t n) const {
  return allows_abbreviation() && beginning_match(answer, typed, n);
}

// Tries the answer as stored and without hyphens, since one slip is all near_match forgives: for
// "ice-cream", typing "icecraem" has both a missing hyphen and a swap, and matches only the plain
// form. Abbreviations need a beginning of two bytes.
bool MeaningEntry::close_answer_match(const char* answer, const char* typed) const {
  char plain[HYPHENLESS_CAPACITY];
  copy_without_hyphens(answer, plain, sizeof plain);
  return near_match(answer, typed) || near_match(plain, typed) || abbreviation_match(answer, typed, 2) ||
         abbreviation_match(plain, typed, 2);
}

// List items get no abbreviation test; only the main answer may be shortened.
bool MeaningEntry::close_item_match(const char* item, const char* typed) const {
  // Without this, a null item would become an empty plain text, and an empty typed text would
  // match it.
  if (item == nullptr) return false;
  char plain[HYPHENLESS_CAPACITY];
  copy_without_hyphens(item, plain, sizeof plain);
  return near_match(item, typed) || near_match(plain, typed);
}

bool MeaningEntry::is_close(const char* typed) const { return close_answer_match(answer(), typed); }

bool MeaningEntry::is_accepted_close(const char* typed) const {
  for (int32_t i = 0; i < accepted_count(); ++i) {
    if (close_item_match(accepted_at(i), typed)) return true;
  }
  return false;
}

bool MeaningEntry::is_alternative_close(const char* typed) const {
  for (int32_t i = 0; i < alternative_count(); ++i) {
    if (close_item_match(alternative_at(i), typed)) return true;
  }
  return false;
}

bool MeaningEntry::is_known_wrong_close(const char* typed) const {
  for (int32_t i = 0; i < known_wrong_count(); ++i) {
    if (close_item_match(known_wrong_at(i), typed)) return true;
  }
  return false;
}

bool MeaningEntry::complete_abbreviation(char* buffer, size_t capacity) const {
  if (buffer == nullptr || capacity == 0) return false;
  // is_close already takes every beginning the test below would complete,
  // so no text gets past this line; the completion is kept bounded anyway.
  if (is_close(buffer)) return false;
  const char* a = answer();
  char plain[HYPHENLESS_CAPACITY];
  copy_without_hyphens(a, plain, sizeof plain);
  if (!abbreviation_match(a, buffer, 2) && !abbreviation_match(plain, buffer, 2)) return false;
  size_t n = 0;
  for (const char* p = a; *p != '\0' && *p != '-' && n + 2 < capacity; ++p) buffer[n++] = *p;
  if (n + 1 < capacity) buffer[n++] = '-';
  buffer[n] = '\0';
  return true;
}

// An exact accepted text needs no replacement, while anything close to the answer, an accepted
// text or an alternative is replaced by the hyphenless answer. Those tests come before the known
// wrong ones, so a known wrong text that is also close to the answer still gives the answer.
const char* MeaningEntry::canonical_text(const char* typed) const {
  if (is_accepted(typed)) return nullptr;
  if (is_close(typed) || is_accepted_close(typed) || is_alternative_close(typed)) return typed_answer();
  if (is_known_wrong(typed)) return nullptr;
  // Goes through the list here because the matching item itself is wanted, which
  // is_known_wrong_close does not tell. The first close item in list order is returned, so a slip
  // in a known wrong text is put right to that text and not to the answer.
  for (int32_t i = 0; i < known_wrong_count(); ++i) {
    const char* item = known_wrong_at(i);
    if (close_item_match(item, typed)) return item;
  }
  return nullptr;
}
