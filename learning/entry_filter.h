#pragma once
// Filters through which a word trainer may hold back words whose parts
// another trainer has not accepted yet.

#include <cstdint>

#include "platform/pointer_list.h"

class MaterialEntry;

// Anything that can say whether it accepts a part (a kanji) of a word.
class PartFilter {
 public:
  virtual ~PartFilter() = default;
  virtual bool accepts_part(const char* part) = 0;
};

class EntryFilter : public PartFilter {
 public:
  virtual bool accepts(MaterialEntry* entry) = 0;
};

// A list of part filters, not owned. An entry passes when each of its parts
// is accepted by some listed filter; an entry without parts always passes.
class MaterialProviderList : public EntryFilter {
 public:
  MaterialProviderList() = default;

  bool accepts(MaterialEntry* entry) override;
  bool accepts_part(const char* part) override;

  void append(PartFilter* filter) { filters_.append(filter); }
  uint32_t count() const { return filters_.count(); }
  uint32_t capacity() const { return filters_.capacity(); }
  PartFilter* at(uint32_t i) const { return filters_.at(i); }

 private:
  PointerList<PartFilter> filters_;
};
