#include "learning/material_entries.h"

#include <cstring>

#include "platform/kana.h"

namespace {

// Typed romaji longer than this cannot spell any reading of the dictionary
// (every counted romaji byte yields kana), so it is not converted at all.
constexpr size_t ROMAJI_LIMIT = 255;
// Two bytes of katakana for every romaji byte, and a terminator.
constexpr size_t KANA_CAPACITY = 2 * ROMAJI_LIMIT + 1;

// Converts typed romaji to katakana; false unless every byte of it converts.
bool convert_whole_romaji(const char* typed, char (&out)[KANA_CAPACITY]) {
  if (typed == nullptr) return false;
  const size_t length = std::strlen(typed);
  if (length > ROMAJI_LIMIT) return false;
  const int converted = romaji_to_kana_final_n(typed, out, sizeof out);
  return converted >= 0 && static_cast<size_t>(converted) == length;
}

}  // namespace

bool KanaRomajiEntry::is_alternative_close(const char* typed) const {
  // The whole text must convert: a right spelling followed by letters that
  // spell nothing ("shix") is not the kana.
  char converted[KANA_CAPACITY];
  if (!convert_whole_romaji(typed, converted) || converted[0] == '\0') return false;
  char kana[16];
  const char* own = record_->kana != nullptr ? record_->kana : "";
  std::strncpy(kana, own, sizeof kana - 1);
  kana[sizeof kana - 1] = '\0';
  hiragana_to_katakana(kana);
  return std::strcmp(converted, kana) == 0;
}

void KanatypeEntry::set_code(uint32_t code) {
  code_ = code;
  character_[0] = static_cast<char>(code & 0xFF);
  character_[1] = static_cast<char>((code >> 8) & 0xFF);
  character_[2] = '\0';
}

const char* WordReadingEntry::accepted_at(int32_t i) const {
  if (i == 0) return record_->reading;
  return list_at(record_->readings, i - 1);
}

const char* PurereadEntry::accepted_at(int32_t i) const {
  if (i == 0) return record_->partial_reading;
  return list_at(record_->accepted, i - 1);
}

const char* HirafillEntry::build_key() const {
  if (!cached_key_) cached_key_ = compose_pair_key(record_->hiragana, record_->meaning);
  return cached_key_.get();
}

const char* KatafillEntry::build_key() const {
  if (!cached_key_) cached_key_ = compose_copy_key(record_->katakana);
  return cached_key_.get();
}

const char* GrammarEntry::build_key() const {
  if (!cached_key_) cached_key_ = compose_description_key(record_->description, record_->style_note);
  return cached_key_.get();
}

const char* VerbformEntry::build_key() const {
  if (!cached_key_) {
    cached_key_ = compose_three_part_key(record_->model, record_->model_form, record_->command_form);
  }
  return cached_key_.get();
}

bool KanjikeyEntry::is_alternative_close(const char* typed) const {
  if (MeaningEntry::is_alternative_close(typed)) return true;
  char converted[KANA_CAPACITY];
  if (!convert_whole_romaji(typed, converted)) return false;
  if (record_->reading != nullptr && std::strcmp(converted, record_->reading) == 0) return true;
  for (int32_t i = 0; i < list_count(record_->readings); ++i) {
    const char* reading = list_at(record_->readings, i);
    if (reading != nullptr && std::strcmp(converted, reading) == 0) return true;
  }
  return false;
}

const char* SimphiraEntry::topic() const {
  return record_->topic != nullptr ? record_->topic->topic : nullptr;
}

const char* SimphiraEntry::part_of_speech() const {
  return record_->topic != nullptr ? record_->topic->part_of_speech : nullptr;
}

const char* KanaintrEntry::answer() const { return record_->romaji; }

const char* KanaintrEntry::wide_form() const { return record_->wide; }
