#pragma once
// The townsfolk's fixed talk texts: one entry per talk, keyed by TalkId,
// whose enumerators are the talks' names. The texts come from data/talk/,
// one file per region, compiled at build time; the rows are EUC-JP, ready
// for TalkScreen::add_line, and each fits a talk screen's row.

#include <cstdint>
#include <optional>

#include "shell/talk_screen.h"
#include "story/talk_ids.h"  // generated: TalkRegion, TalkId, TALK_COUNT

inline constexpr int32_t TALK_MAX_PAGES = 2;

struct TalkPageText {
  int32_t row_count;
  const char* rows[TalkPage::ROWS];
};

struct TalkText {
  const char* name;  // the TalkId enumerator's name
  TalkRegion region;
  int32_t page_count;  // 1, or 2 for a two-page talk
  TalkPageText pages[TALK_MAX_PAGES];
};

// The text of a talk; `id` is one of the TalkId enumerators.
const TalkText& talk_text(TalkId id);

// The talk of that name, or nothing when no talk has it.
std::optional<TalkId> find_talk(const char* name);

int32_t talk_count();
