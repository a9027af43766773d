// Any bytes as a games list: the records are read, then the bytes past the
// list steer a run of list operations. Every text must end inside its
// field, every slot must be 0..9999 or none, and after every operation the
// listed ranks must be exactly 1..k, k being the smaller of 16 and the
// number of games with a positive rank.

#include <cstdint>
#include <cstring>

#include "fuzz_support.h"
#include "game/games_list.h"

namespace {

void check_ranks(const GamesList& list) {
  int positive = 0;
  int of_rank[GAMES_LISTED + 1] = {};
  for (int32_t i = 0; i < list.count(); ++i) {
    const int rank = list.entry(i)->rank();
    if (rank > 0) ++positive;
    if (rank >= 1 && rank <= GAMES_LISTED) ++of_rank[rank];
  }
  const int k = positive < GAMES_LISTED ? positive : GAMES_LISTED;
  for (int r = 1; r <= GAMES_LISTED; ++r) FUZZ_CHECK(of_rank[r] == (r <= k ? 1 : 0));
  FUZZ_CHECK(list.count_listed() == k);
  for (int n = 0; n < GAMES_LISTED; ++n) {
    const int32_t i = list.index_of_rank(n);
    FUZZ_CHECK(n < k ? i >= 0 && list.entry(i)->rank() == n + 1 : i == -1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GamesList list;
  list.read(data, size);
  const size_t records = size / GAMES_LIST_RECORD_BYTES;
  FUZZ_CHECK(list.count() == static_cast<int32_t>(records < GAMES_LIST_MAX_RECORDS ? records : GAMES_LIST_MAX_RECORDS));
  for (int32_t i = 0; i < list.count(); ++i) {
    const GamesListEntry* e = list.entry(i);
    FUZZ_CHECK(std::strlen(e->game_type_id()) < 59);
    FUZZ_CHECK(std::strlen(e->name()) < 64);
    FUZZ_CHECK(e->slot() >= -1 && e->slot() <= LAST_SLOT_NUMBER);
  }
  list.normalize_ranks();
  check_ranks(list);

  // The bytes after the whole records, two at a time: an operation and its
  // argument.
  const uint8_t* ops = data + records * GAMES_LIST_RECORD_BYTES;
  const size_t op_bytes = size - records * GAMES_LIST_RECORD_BYTES;
  for (size_t k = 0; k + 1 < op_bytes; k += 2) {
    const int32_t arg = static_cast<int8_t>(ops[k + 1]);
    switch (ops[k] % 5) {
      case 0: list.make_most_recent(arg); break;
      case 1: list.remove_listed(arg); break;
      case 2: list.select_listed(arg); break;
      case 3: list.remove(arg); break;
      default:
        list.age_all();
        list.normalize_ranks();
        break;
    }
    check_ranks(list);
  }
  return 0;
}
