/*
 * Checks how a provider list combines its filters: an entry passes when each of its parts is
 * accepted by at least one filter in the list. A fixture entry makes up numbered parts and a
 * fixture filter accepts a single text, so the filters added decide the result. The test starts
 * with an empty list and adds filters step by step, so the order of its statements matters.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "learning/entry_filter.h"
#include "learning/material.h"

namespace {

class PartsEntry : public MaterialEntry {
 public:
  explicit PartsEntry(int32_t parts) : parts_(parts) {}
  const char* answer() const override { return "a"; }
  const char* key() const override { return "a"; }
  const char* material_id() const override { return "fixture"; }
  int32_t part_count() const override { return parts_; }
  // The text is written into the caller's buffer and that same pointer is returned, so it lasts
  // only as long as the buffer. Index 1 gives "p1".
  const char* part_at(int32_t i, char* buffer, size_t capacity) const override {
    std::snprintf(buffer, capacity, "p%d", i);
    return buffer;
  }

 private:
  int32_t parts_;
};

class AcceptOnly : public PartFilter {
 public:
  explicit AcceptOnly(std::string part) : part_(std::move(part)) {}
  // The null test must come first, because comparing a std::string with a null char pointer is
  // undefined.
  bool accepts_part(const char* part) override { return part != nullptr && part_ == part; }

 private:
  std::string part_;
};

}  // namespace

TEST(EntryFilter, a_word_passes_when_some_listed_filter_accepts_each_part) {
  MaterialProviderList list;
  PartsEntry no_parts(0), two_parts(2);
  // An empty list refuses every part but lets an entry without parts through.
  EXPECT_TRUE(list.accepts(&no_parts));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(list.accepts_part("p0"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "kanji provider count: 0\n");
  EXPECT_FALSE(list.accepts(&two_parts));

  AcceptOnly first("p0"), second("p1");
  list.append(&first);
  testing::internal::CaptureStderr();
  // "p0" is accepted but no filter takes "p1", and one refused part is enough to refuse the entry.
  EXPECT_FALSE(list.accepts(&two_parts));
  list.append(&second);
  EXPECT_TRUE(list.accepts(&two_parts));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(list.count(), 2u);
  // Together with the two filters above this makes 22 appends; the second filter must still be at
  // index 1 afterwards.
  for (int i = 0; i < 20; ++i) list.append(&first);
  EXPECT_EQ(list.capacity(), 32u);
  EXPECT_EQ(list.at(1), &second);
}
