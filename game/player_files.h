#pragma once
// The player's files under playerdata/ in the working directory.

#include <cstdint>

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
