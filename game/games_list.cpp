/*
 * Turns 128-byte records into a list of games ordered by recency, and back. load fetches the
 * bytes, read cuts them into entries and normalize_ranks settles their ranks; save writes the
 * entries out in the order they are held. The order shown to the player lives in the rank byte
 * alone, so selecting, removing or adding a game moves no entry and an index stays good through
 * it. Of the changing operations only add saves by itself; after select or remove the caller has
 * to call save for the change to last.
 */
#include "game/games_list.h"

#include <algorithm>
#include <cstring>

#include "game/player_paths.h"
#include "platform/byte_stream.h"

namespace {

// Copies text into a zeroed field of `size` bytes, keeping its last byte a NUL.
void put_text(uint8_t* field, int32_t size, const char* text) {
  // Clearing first leaves no tail of a longer earlier text in the record, and makes a null text an
  // empty field.
  std::memset(field, 0, static_cast<size_t>(size));
  if (text == nullptr) return;
  const size_t n = strnlen(text, static_cast<size_t>(size) - 1);
  std::memcpy(field, text, n);
}

}  // namespace

// --- GamesListEntry -------------------------------------------------------------

GamesListEntry::GamesListEntry() { std::memset(bytes, 0, sizeof bytes); }

void GamesListEntry::set_name(const char* label) { put_text(bytes + NAME_FIRST, NAME_END - NAME_FIRST, label); }

bool GamesListEntry::set_slot(int32_t n) {
  if (n < 0 || n > LAST_SLOT_NUMBER) return false;
  char digits[12];
  std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(n));
  // Only the four digits are copied (42 gives "0042"): the NUL that snprintf adds would land on
  // the first byte of the label.
  std::memcpy(bytes + SLOT_FIRST, digits, SLOT_DIGITS);
  return true;
}

void GamesListEntry::set_game_type(const char* identifier) {
  put_text(bytes + TYPE_FIRST, TYPE_END - TYPE_FIRST, identifier);
}

const char* GamesListEntry::game_type_id() const { return reinterpret_cast<const char*>(bytes + TYPE_FIRST); }

const char* GamesListEntry::name() const { return reinterpret_cast<const char*>(bytes + NAME_FIRST); }

int32_t GamesListEntry::slot() const {
  int32_t v = 0;
  for (int32_t i = 0; i < SLOT_DIGITS; ++i) {
    const uint8_t c = bytes[SLOT_FIRST + i];
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

int8_t& GamesListEntry::rank() { return reinterpret_cast<int8_t&>(bytes[RANK_BYTE]); }

int8_t GamesListEntry::rank() const { return static_cast<int8_t>(bytes[RANK_BYTE]); }

void GamesListEntry::terminate_fields() {
  // name and game_type_id hand out bare pointers into the record, so a field without a NUL would
  // be read past its end.
  bytes[TYPE_END - 1] = 0;
  bytes[NAME_END - 1] = 0;
}

bool GamesListEntry::listed() const { return rank() >= 1 && rank() <= GAMES_LISTED; }

// --- GamesList --------------------------------------------------------------------

GamesList::GamesList() { entries_.reserve(GAMES_LISTED); }

GamesListEntry* GamesList::entry(int32_t i) { return i >= 0 && i < count() ? &entries_[i] : nullptr; }

const GamesListEntry* GamesList::entry(int32_t i) const { return i >= 0 && i < count() ? &entries_[i] : nullptr; }

void GamesList::normalize_ranks() {
  // Indexed by rank, 0..17; ranks above 16 are not counted at the start.
  int32_t counts[GAMES_LISTED + 2] = {};
  for (const GamesListEntry& e : entries_) {
    if (e.listed()) ++counts[e.rank()];
  }
  for (int32_t r = 1; r <= GAMES_LISTED; ++r) {
    // Extra holders of a rank are pushed down one at a time, and the next round of r settles any
    // tie this makes. Ranks 1, 1, 4 in file order become 2, 1, 4 here, and then the gap at 3 turns
    // the 4 into 3.
    while (counts[r] > 1) {
      for (GamesListEntry& e : entries_) {
        if (e.rank() == r) {
          e.rank() = static_cast<int8_t>(r + 1);
          break;
        }
      }
      --counts[r];
      ++counts[r + 1];  // a move to 17 lands in the unused last counter
    }
    if (counts[r] == 0) {
      GamesListEntry* lowest = nullptr;
      for (GamesListEntry& e : entries_) {
        // Ranks above 16 are searched too, which is how a pushed-off game comes back; on a tie the
        // first in file order wins.
        if (e.rank() > r && (lowest == nullptr || e.rank() < lowest->rank())) lowest = &e;
      }
      if (lowest != nullptr) {
        // A rank past 16 may lie outside counts, so it must not be used as an index.
        if (lowest->rank() <= GAMES_LISTED) --counts[lowest->rank()];
        lowest->rank() = static_cast<int8_t>(r);
        ++counts[r];
      }
    }
  }
}

void GamesList::age_all() {
  for (GamesListEntry& e : entries_) {
    if (e.rank() > 0 && e.rank() < RANK_CEILING) ++e.rank();
  }
}

void GamesList::make_most_recent(int32_t i) {
  GamesListEntry* chosen = entry(i);
  if (chosen == nullptr) return;
  if (chosen->listed()) {
    const int8_t q = chosen->rank();
    // Only the games ahead of the chosen one age, filling the place it leaves: with ranks 1, 2, 3,
    // choosing the third gives 2, 3, 1.
    for (GamesListEntry& e : entries_) {
      if (&e != chosen && e.rank() >= 1 && e.rank() < q) ++e.rank();
    }
  } else {
    age_all();
  }
  chosen->rank() = 1;
  normalize_ranks();
}

// The pointer goes into the vector, so it is good only until entries are added or cleared.
GamesListEntry* GamesList::select(int32_t i) {
  make_most_recent(i);
  return entry(i);
}

void GamesList::remove(int32_t i) {
  GamesListEntry* e = entry(i);
  if (e == nullptr) return;
  e->rank() = 0;
  normalize_ranks();
}

int32_t GamesList::count_listed() const {
  return static_cast<int32_t>(std::count_if(entries_.begin(), entries_.end(), [](const GamesListEntry& e) {
    return e.listed();
  }));
}

int32_t GamesList::index_of_rank(int32_t n) const {
  // Only rows 0..15 show a game.
  if (n < 0 || n >= GAMES_LISTED) return -1;
  for (int32_t i = 0; i < count(); ++i) {
    if (entries_[i].rank() == n + 1) return i;
  }
  return -1;
}

void GamesList::remove_listed(int32_t n) {
  const int32_t i = index_of_rank(n);
  if (i >= 0) remove(i);
}

GamesListEntry* GamesList::select_listed(int32_t n) {
  const int32_t i = index_of_rank(n);
  return i >= 0 ? select(i) : nullptr;
}

int32_t GamesList::save() const {
  ByteWriter writer;
  if (!writer.open_replacing(GAMES_LIST_PATH)) return 0;
  for (const GamesListEntry& e : entries_) writer.write_bytes(e.bytes, GAMES_LIST_RECORD_BYTES);
  return writer.close() ? 1 : 0;
}

void GamesList::clear() { entries_.clear(); }

void GamesList::print(std::FILE* out) const {
  for (const GamesListEntry& e : entries_) {
    std::fprintf(out, "%d %d [%s] '%s'\n", static_cast<int>(e.rank()), static_cast<int>(e.slot()), e.game_type_id(),
                 e.name());
  }
}

void GamesList::read(const uint8_t* data, size_t size) {
  // The division drops a partial record at the end: 300 bytes give two records.
  const size_t records = std::min<size_t>(size / GAMES_LIST_RECORD_BYTES, GAMES_LIST_MAX_RECORDS);
  for (size_t k = 0; k < records; ++k) {
    GamesListEntry e;
    std::memcpy(e.bytes, data + k * GAMES_LIST_RECORD_BYTES, GAMES_LIST_RECORD_BYTES);
    e.terminate_fields();
    entries_.push_back(e);
  }
}

int32_t GamesList::load() {
  clear();
  std::FILE* f = std::fopen(GAMES_LIST_PATH, "rb");
  if (f == nullptr) return 0;
  // At most as much as the longest list can be is read, so a huge file
  // costs no more than that; a read cut short keeps the whole records it gave.
  size_t want = static_cast<size_t>(GAMES_LIST_MAX_RECORDS) * GAMES_LIST_RECORD_BYTES;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    const long length = std::ftell(f);
    if (length >= 0) want = std::min(want, static_cast<size_t>(length));
  }
  // Measuring the length left the position at the end of the file.
  std::rewind(f);
  std::vector<uint8_t> bytes(want);
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  read(bytes.data(), got);
  normalize_ranks();
  return 1;
}

void GamesList::append(const GamesListEntry& e) { entries_.push_back(e); }

int32_t GamesList::new_game_slot() const {
  int32_t slot = count();
  // An unreadable slot number is -1 and so counts as 0 here, raising nothing. Three records with
  // slots 0, 1 and 7 give 8.
  for (const GamesListEntry& e : entries_) slot = std::max(slot, e.slot() + 1);
  while (slot <= LAST_SLOT_NUMBER && slot_files_exist(slot)) ++slot;
  return slot <= LAST_SLOT_NUMBER ? slot : -1;
}

int32_t GamesList::add(const char* identifier, const char* label) {
  const int32_t slot = new_game_slot();
  if (slot < 0) return ADD_NO_FREE_SLOT;
  // Ageing can change many ranks and cannot simply be undone at the ceiling, so a failed save
  // restores this copy.
  const std::vector<GamesListEntry> before = entries_;
  age_all();
  GamesListEntry e;
  e.rank() = 1;
  e.set_name(label);
  e.set_game_type(identifier);
  e.set_slot(slot);
  entries_.push_back(e);
  const int32_t index = count() - 1;
  // Ageing has moved the other listed games to rank 2 or beyond, so the new entry is alone at rank
  // 1 and keeps it.
  normalize_ranks();
  if (save() == 0) {
    entries_ = before;
    return ADD_NOT_SAVED;
  }
  return index;
}
