#pragma once
// The names of the player's files under playerdata/. A slot's files are
// named by its number printed as four digits; a slot outside 0..9999 names
// no file, so a damaged number never reaches a path.

#include <cstdint>

inline constexpr int PLAYER_PATH_CAPACITY = 40;
inline constexpr const char* GAMES_LIST_PATH = "playerdata/games.list";
// The single save and the learning record of the oldest editions, taken
// over once.
inline constexpr const char* LEGACY_SAVE_PATH = "playerdata/savestate.qv";
inline constexpr const char* LEGACY_RECORD_PATH = "playerdata/record.txt";

// True when the file can be opened for reading (it is closed again at once).
bool file_exists(const char* path);

// "playerdata/savestate%04d.qv", "playerdata/quicksave%04d.qv" and
// "playerdata/record%04d.txt" of a slot 0..9999 into the buffer
// (PLAYER_PATH_CAPACITY bytes); false, and nothing written, for any other
// slot.
bool save_state_path(char* buffer, int32_t slot);
bool quick_save_path(char* buffer, int32_t slot);
bool slot_record_path(char* buffer, int32_t slot);

// Some file of the slot is on the disk: its save state, its quick save or
// its learning record. A new game never takes such a slot.
bool slot_files_exist(int32_t slot);
