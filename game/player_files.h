#pragma once
// The player's files under playerdata/ in the working directory.

#include <cstdint>

#include "game/player_paths.h"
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

// --- Saved games ---------------------------------------------------------------
// The running slot has a quick save; false without a valid slot.
bool quick_save_exists();
bool games_list_exists();

// Loads the slot's saved state into the player state; g_game_slot becomes
// the slot. The quick save is taken when it is whole and sound, else the
// save state. A copy is whole when it holds all 4,096 bytes, and sound when
// every area, item and counter value in it lies in its range. When neither
// copy is both, the better one is taken and mended (a whole copy before a
// short one, of two short ones the longer; the words a short copy misses
// take the start values, and one cut off before its sleeping place wakes
// the hero at home), so that a damaged file still gives back what it holds. Then words 123..511 are cleared and
// the suggestion odds clamped. 1 when a file was loaded; 0, with the player
// state untouched, when the slot has no state file (or is no slot).
// g_player_files_notice tells the player what had to be passed over.
int32_t load_game_state(int32_t slot);
// load_game_state; with nothing found, the start state and g_new_game = 1,
// else g_new_game = 0. The result of load_game_state.
int32_t load_game_state_or_reset(int32_t slot);
// Set by load_game_state for the player to read once the game is shown:
// the quick save was damaged and the save state was taken, or the only
// copies were damaged and mended. Null when the load had nothing to tell.
extern const char* g_player_files_notice;
inline constexpr char NOTICE_QUICK_SAVE_DAMAGED[] = "Quick save damaged; back to your last rest.";
inline constexpr char NOTICE_SAVE_MENDED[] = "This saved game was damaged and was mended.";

// Writes the player state to the running slot's save state, replacing the
// old file only once the new one is complete on the disk; once it reads
// back the same and its name is on the disk too, the slot's quick save is
// removed, so that the next load finds this save. 1 when saved and the
// quick save is gone; 0 when nothing could be saved (no slot, a failed
// write: the old files stay as they were) or the quick save could not be
// removed.
int32_t save_game_state();
// Records a quick-save rest (the check-in time, the current area and the
// hero's tile) and writes the player state to the slot's quick save, as
// safely as save_game_state writes. 1 when written; 0 without a slot or
// when the write failed (the old quick save stays).
int32_t quick_save();

// --- The oldest editions' files ---------------------------------------------------
// The game type a migrated single save is played as, and its label.
inline constexpr const char* LEGACY_GAME_TYPE_ID = "QMR R000 Katakana Hiragana Kanji";
inline constexpr const char* LEGACY_GAME_LABEL = "First Game";
// Run each time the title is shown: with no games list and an old single
// save, the save becomes slot 0's save state (a live save of slot 0 is
// never overwritten) and, once that copy is on the disk, a games list is
// written with that one game. 1 when the list was written, else 0.
int32_t migrate_legacy_save();
// The old learning record is taken over when slot 0 starts before any game
// wrote the all-games record; asked before the record logs are opened.
bool legacy_record_import_due(int32_t slot);
// Replays every good line of the old learning record,
// "playerdata/record.txt", into the running course (its hiragana, katakana
// and kanji-keyword trainers) as answers written to the open logs. The old
// file stays as it is. The number of answers taken over.
int32_t import_legacy_record();

// Opens the all-games record log and, for a slot 0..9999, the slot's log,
// both for appending. True when the all-games log is open and the slot's
// log is open or not wanted; a log that cannot be opened is told on
// standard error, and the game goes on without it.
bool open_record_logs(int32_t slot);
// Every line is handed to the system as it is logged; true while the
// all-games log is open.
bool flush_record_logs();
void close_record_logs();
