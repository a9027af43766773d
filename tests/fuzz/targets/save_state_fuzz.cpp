// Any bytes as a save state or quick save: the words are taken, checked and
// mended. A mended state must pass every check, mending must change nothing
// in a sound state or a mended one, and no word outside the checked ones
// may change.

#include <cstdint>
#include <cstring>

#include "fuzz_support.h"
#include "game/state_file.h"
#include "platform/byte_stream.h"
#include "world/areas.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace {

bool checked_word(int i) {
  return (i >= PS_SLEEP_MAP && i <= PS_SLEEP_Y) || i == PS_ERRAND_STAGE ||
         (i >= PS_SHIP_MAP && i <= PS_SHIP_FACING) || (i >= PS_HELD_TOOL && i < PS_CARRIED + CARRIED_SLOTS) ||
         i == PS_WEAPON || i == PS_OUTFIT || (i >= PS_TOOLBAG && i < PS_TOOLBAG + TOOLBAG_SLOTS);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint32_t words[STATE_FILE_WORDS];
  // A short file leaves the words past its end as they were.
  std::memset(words, 0xA5, sizeof words);
  const uint32_t whole = state_words_from_bytes(data, size, words);
  FUZZ_CHECK(whole == (size / 4 < STATE_FILE_WORDS ? size / 4 : STATE_FILE_WORDS));
  for (uint32_t i = 0; i < STATE_FILE_WORDS; ++i) {
    FUZZ_CHECK(words[i] == (i < whole ? load_u32_le(data + 4 * i) : 0xA5A5A5A5u));
  }

  const uint32_t faults = state_faults(words);
  uint32_t mended[STATE_FILE_WORDS];
  std::memcpy(mended, words, sizeof words);
  mend_state(mended);
  FUZZ_CHECK(state_faults(mended) == 0);
  if (faults == 0) FUZZ_CHECK(std::memcmp(mended, words, sizeof words) == 0);
  for (int i = 0; i < static_cast<int>(STATE_FILE_WORDS); ++i) {
    if (!checked_word(i)) FUZZ_CHECK(mended[i] == words[i]);
  }
  uint32_t again[STATE_FILE_WORDS];
  std::memcpy(again, mended, sizeof mended);
  mend_state(again);
  FUZZ_CHECK(std::memcmp(again, mended, sizeof mended) == 0);

  // What the world indexes with these words is there.
  FUZZ_CHECK(find_area(static_cast<int32_t>(mended[PS_SLEEP_MAP])) != nullptr);
  FUZZ_CHECK(find_area(static_cast<int32_t>(mended[PS_SHIP_MAP])) != nullptr);
  FUZZ_CHECK(mended[PS_HELD_TOOL] < static_cast<uint32_t>(ITEM_COUNT));
  return 0;
}
