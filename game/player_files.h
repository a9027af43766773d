#pragma once
// The player's files under playerdata/ in the working directory.

#include <cstdint>

inline constexpr const char* SETTINGS_FILE_PATH = "playerdata/settings.qvs";
// The learning record of every game, and of one slot.
inline constexpr const char* RECORD_ALL_PATH = "playerdata/record_all.txt";
inline constexpr int RECORD_LOG_PATH_CAPACITY = 32;

// Resets and clamps the settings, then reads words 0..26 of the settings file
// when there is one (a short file gives 0 past its end), clamps again and
// hands words 20 and 21 to the game clock. 1 when the file was read, 0 when
// there is none.
int32_t load_settings();
// Writes all 1,024 settings words, little-endian, replacing the settings file
// only once the whole new file is on the disk. 1 on success; 0 when anything
// failed, the old file then being left as it was.
int32_t save_settings();

// save_settings, then the top screen becomes none and g_leave_game is set:
// the running game's frame loop ends and the title returns. The result of
// save_settings.
int32_t save_settings_and_leave_game();
// save_settings_and_leave_game, then g_quit is set: the program ends.
int32_t save_settings_and_quit();

// The slot of the running game, 0..9999; -1 (or anything above 9999) while
// no game with a slot runs, and nothing of a slot is touched then.
extern int32_t g_game_slot;
inline bool game_slot_valid(int32_t slot) { return slot >= 0 && slot <= 9999; }
// 1 when the running story game found no saved state for its slot and
// started afresh; 0 otherwise (the storyless start states clear it).
extern int32_t g_new_game;

// Removes the running slot's quick save, "playerdata/quicksave%04d.qv",
// when there is one. Nothing without a valid slot.
void delete_quick_save();

// Writes "playerdata/record%04d.txt" for a slot 0..9999 into the buffer
// (RECORD_LOG_PATH_CAPACITY bytes); false, and nothing written, for any
// other slot.
bool record_log_path(char* buffer, int32_t slot);
// Opens the all-games record log and, for a slot 0..9999, the slot's log,
// both for appending. True when the all-games log is open and the slot's
// log is open or not wanted; a log that cannot be opened is told on
// standard error, and the game goes on without it.
bool open_record_logs(int32_t slot);
// Every line is handed to the system as it is logged; true while the
// all-games log is open.
bool flush_record_logs();
void close_record_logs();
