#include "story/talk_table.h"

#include <cstring>
#include <iterator>

namespace {

constexpr TalkText TALK_TEXTS[] = {
#include "story/talk_texts.inc"
};
static_assert(std::size(TALK_TEXTS) == TALK_COUNT);

// The compiler checked the rows against these limits; they must be the
// talk screen's, or a row could be cut or a line dropped.
static_assert(TALK_CHECKED_ROW_BYTES == TalkPage::ROW_BYTES - 1);
static_assert(TALK_CHECKED_PAGE_ROWS == TalkPage::ROWS);
static_assert(TALK_CHECKED_MAX_PAGES == TALK_MAX_PAGES);

}  // namespace

const TalkText& talk_text(TalkId id) { return TALK_TEXTS[static_cast<size_t>(id)]; }

std::optional<TalkId> find_talk(const char* name) {
  if (name == nullptr) return std::nullopt;
  for (size_t i = 0; i < std::size(TALK_TEXTS); ++i) {
    if (std::strcmp(TALK_TEXTS[i].name, name) == 0) return static_cast<TalkId>(i);
  }
  return std::nullopt;
}

int32_t talk_count() { return TALK_COUNT; }
