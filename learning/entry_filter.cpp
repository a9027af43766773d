/*
 * Judges an entry by walking its parts, each of which needs one willing filter; a null entry
 * passes.
 */
#include "learning/entry_filter.h"

#include <cstdio>

#include "learning/material.h"

bool MaterialProviderList::accepts(MaterialEntry* entry) {
  if (entry == nullptr) return true;
  const int32_t n = entry->part_count();
  for (int32_t i = 0; i < n; ++i) {
    char part[16] = {};
    // The first refused part decides, so an empty filter list refuses an entry that has parts.
    if (!accepts_part(entry->part_at(i, part, sizeof part))) return false;
  }
  return true;
}

bool MaterialProviderList::accepts_part(const char* part) {
  std::fprintf(stderr, "kanji provider count: %d\n", static_cast<int>(filters_.count()));
  for (PartFilter* filter : filters_) {
    if (filter != nullptr && filter->accepts_part(part)) return true;
  }
  return false;
}
