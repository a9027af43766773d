#pragma once
// The player's files under playerdata/ in the working directory.

#include <cstdint>

// The record logs' paths and the leave and quit operations are kept by the
// folders below, which need them too; they are part of this header's offer.
#include "learning/record_log.h"
#include "shell/screen.h"

inline constexpr const char* SETTINGS_FILE_PATH = "playerdata/settings.qvs";

// Resets and clamps the settings, then reads words 0..26 of the settings file
// when there is one (a short file gives 0 past its end), clamps again and
// hands words 20 and 21 to the game clock. 1 when the file was read, 0 when
// there is none.
int32_t load_settings();
// Writes all 1,024 settings words, little-endian, replacing the settings file
// only once the whole new file is on the disk. 1 on success; 0 when anything
// failed, the old file then being left as it was.
int32_t save_settings();

// The slot of the running game, 0..9999; -1 (or anything above 9999) while
// no game with a slot runs, and nothing of a slot is touched then.
extern int32_t g_game_slot;
inline bool game_slot_valid(int32_t slot) { return slot >= 0 && slot <= LAST_GAME_SLOT; }
// 1 when the running story game found no saved state for its slot and
// started afresh; 0 otherwise (the storyless start states clear it).
extern int32_t g_new_game;

// Removes the running slot's quick save, "playerdata/quicksave%04d.qv",
// when there is one. Nothing without a valid slot.
void delete_quick_save();

// Hands the settings file and the quick save to the folders below, which
// reach them through hooks (platform/settings.h, shell/yes_no_box.h). Called
// once at start-up, before anything loads the settings.
void install_player_files();

// Opens the all-games record log and, for a slot 0..9999, the slot's log,
// both for appending. True when the all-games log is open and the slot's
// log is open or not wanted; a log that cannot be opened is told on
// standard error, and the game goes on without it.
bool open_record_logs(int32_t slot);
// Every line is handed to the system as it is logged; true while the
// all-games log is open.
bool flush_record_logs();
void close_record_logs();
