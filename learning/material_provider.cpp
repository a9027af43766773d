/*
 * Fills the kana typing and romaji materials with entries and then files each entry that has a key
 * in a name index, which is given pointers to the entries and so must be rebuilt after a load.
 */
#include "learning/material_provider.h"

#include <cstring>

#include "platform/kana.h"

void MaterialProvider::build_name_index() {
  index_.clear();
  const uint32_t n = count();
  for (uint32_t i = 0; i < n; ++i) {
    MaterialEntry* e = entry(i);
    if (e == nullptr) continue;
    const char* k = e->key();
    if (k == nullptr) continue;
    index_.file(k, e);
  }
}

void KanatypeProvider::load() {
  for (uint32_t i = 0; i < KANA_KEY_CODE_COUNT; ++i) entries_[i].set_code(codes_ != nullptr ? codes_[i] : 0);
  build_name_index();
}

WapuroProvider::WapuroProvider()
    : romaji_(g_romaji_kana_table.romaji), kana_(g_romaji_kana_table.kana), pairs_(ROMAJI_KANA_PAIRS) {}

void WapuroProvider::load() {
  entries_.clear();
  if (romaji_ == nullptr || kana_ == nullptr) {
    // The index was filled with pointers to the entries just cleared, so it is rebuilt here too.
    build_name_index();
    return;
  }
  // The first pair listed for each kana, by pair index.
  NameIndex<int32_t> first_pair;
  uint32_t distinct = 0;
  for (uint32_t i = 0; i < pairs_; ++i) {
    const char* kana = kana_[i];
    if (kana == nullptr || std::strlen(kana) > 4) continue;
    if (first_pair.slot_of(kana) >= 0) continue;
    first_pair.file(kana, static_cast<int32_t>(i));
    ++distinct;
  }
  entries_.reserve(distinct);
  for (uint32_t i = 0; i < pairs_; ++i) {
    const char* kana = kana_[i];
    if (kana == nullptr || std::strlen(kana) > 4) continue;
    // Only a kana's first pair passes: when pairs 0 and 1 share a kana, find gives 0 for both, so
    // pair 1 adds no second entry.
    if (first_pair.find(kana, -1) == static_cast<int32_t>(i)) entries_.emplace_back(romaji_[i], kana);
  }
  build_name_index();
}
