#pragma once
// The list of saved games, kept in "playerdata/games.list": one 128-byte
// record per game ever created, in creation order, with no header. A record
// holds a recency rank, the game type's identifier, the slot number whose
// files the game uses and the label the player gave it. Rank 1..16 puts a
// game on the list (1: played or created last); 0 means removed; above 16,
// pushed off by newer games, to come back as soon as a place is free.
// Nothing ever deletes a record, so a removed game can be recovered.
//
// The file is read whole and written whole. Every holder loads it before it
// shows or changes anything and saves every change at once, so the file is
// the only state that lasts.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "game/game_type_registry.h"

inline constexpr int32_t GAMES_LIST_RECORD_BYTES = 128;
inline constexpr int32_t GAMES_LISTED = 16;
// A list holds at most one record per slot; the records a longer (damaged)
// file holds past this many are not read.
inline constexpr int32_t GAMES_LIST_MAX_RECORDS = 10000;
inline constexpr int32_t LAST_SLOT_NUMBER = 9999;
// Ranks stop here instead of wrapping to negative values, so a game pushed
// off long ago stays pushed off, and comes back.
inline constexpr int32_t RANK_CEILING = 127;

// What GamesList::add answers when it made no game.
inline constexpr int32_t ADD_NO_FREE_SLOT = -1;  // every slot up to 9999 is taken
inline constexpr int32_t ADD_NOT_SAVED = -2;     // the list file could not be written

class GamesListEntry {
 public:
  // Byte layout of a record.
  static constexpr int32_t RANK_BYTE = 0;
  static constexpr int32_t TYPE_FIRST = 1;    // identifier, NUL-terminated by byte 59
  static constexpr int32_t TYPE_END = 60;
  static constexpr int32_t SLOT_FIRST = 60;   // four ASCII digits, no terminator
  static constexpr int32_t SLOT_DIGITS = 4;
  static constexpr int32_t NAME_FIRST = 64;   // label, NUL-terminated by byte 127
  static constexpr int32_t NAME_END = 128;

  // All 128 bytes zero.
  GamesListEntry();
  virtual ~GamesListEntry() = default;

  // Clears the label field and copies the label in; a label too long for
  // the field is cut so that it still ends in a NUL.
  virtual void set_name(const char* label);
  // Stores n as four digits; false, and nothing stored, outside 0..9999.
  virtual bool set_slot(int32_t n);
  // Clears the identifier field and copies the identifier in, cut like a label.
  virtual void set_game_type(const char* identifier);
  virtual const char* game_type_id() const;
  virtual const char* name() const;
  // The slot number, or -1 when the four bytes are not all digits.
  virtual int32_t slot() const;
  // The rank byte, a signed value, read and written in place.
  virtual int8_t& rank();
  virtual int8_t rank() const;
  // The game type the identifier names in the registry; null when none has
  // it (a record of another edition, or a damaged one). Inline, so that the
  // readers of the list file need nothing of the game types.
  GameType* game_type(const GameTypeList& registry) const { return registry.find(game_type_id()); }

  // Ends both text fields in a NUL whatever the file held.
  void terminate_fields();
  // Listed: rank 1..16.
  bool listed() const;

  uint8_t bytes[GAMES_LIST_RECORD_BYTES];
};

class GamesList {
 public:
  GamesList();

  int32_t count() const { return static_cast<int32_t>(entries_.size()); }
  // Entry i in file order; null for an index outside the list.
  GamesListEntry* entry(int32_t i);
  const GamesListEntry* entry(int32_t i) const;
  // Makes the ranks 1..k unique and gapless, k being the smaller of 16 and
  // the number of games with a positive rank: the first of a shared rank
  // moves down one place, a free place takes the game with the smallest
  // rank above it. Removed games (rank 0) and negative ranks never move.
  void normalize_ranks();
  // Every positive rank one more, up to RANK_CEILING.
  void age_all();
  // Game i becomes rank 1, the others ageing behind it. Nothing for an
  // index outside the list.
  void make_most_recent(int32_t i);
  // make_most_recent, then entry i (null outside the list).
  GamesListEntry* select(int32_t i);
  // Game i is taken off the list (rank 0), the others close up. Nothing for
  // an index outside the list.
  void remove(int32_t i);
  int32_t count_listed() const;
  // The index of the first game of rank n + 1, the game shown in row n of
  // the rank-ordered list; -1 when no game has that rank or n is no row
  // (0..15).
  int32_t index_of_rank(int32_t n) const;
  // remove and select of the game shown in row n; a row that shows no game
  // changes nothing (and select answers null).
  void remove_listed(int32_t n);
  GamesListEntry* select_listed(int32_t n);
  // Replaces the file with every record in list order; the old file stays
  // whole until the new one is complete on the disk. 1 when written, else 0.
  int32_t save() const;
  // No entries; the capacity stays.
  void clear();
  // One line "rank slot [identifier] 'label'" per entry.
  void print(std::FILE* out = stdout) const;
  // Reads the file: 1 when it was read, 0 (and an empty list) when there is
  // none. A trailing partial record is ignored; so is everything past
  // GAMES_LIST_MAX_RECORDS records. The ranks are normalized.
  int32_t load();
  // Appends the records of a list file's bytes, as load reads them (the
  // ranks are left as they are).
  void read(const uint8_t* data, size_t size);
  // Appends a record as it is (file order; nothing normalized or saved).
  void append(const GamesListEntry& entry);
  // A new game of the type with the label: every other game ages, the new
  // one takes rank 1 and the next free slot (new_game_slot), and the list is
  // saved. The new entry's index; ADD_NO_FREE_SLOT when no slot is left
  // (nothing changes); ADD_NOT_SAVED when the file could not be written
  // (the list is as before).
  int32_t add(const char* identifier, const char* label);
  int32_t add(const GameType& type, const char* label) { return add(type.identifier(), label); }
  // The slot a new game takes: the number of records, unless a record
  // names a later slot (then one past the highest), skipping every slot
  // that has files on the disk, so that a list that was lost or cut short
  // never hands out the slot of an existing game. -1 when that passes 9999.
  int32_t new_game_slot() const;

 private:
  std::vector<GamesListEntry> entries_;
};
