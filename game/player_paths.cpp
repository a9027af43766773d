/*
 * Builds the names of a slot's files in a caller's buffer and probes the disk for them. The three
 * name builders share one range check, so the probe can run them in turn through one function
 * pointer.
 */
#include "game/player_paths.h"

#include <cstdio>
#include <initializer_list>

namespace {

bool slot_path(char* buffer, const char* format, int32_t slot) {
  if (buffer == nullptr || slot < 0 || slot > 9999) return false;
  // The longest name, "playerdata/quicksave0007.qv", takes 27 characters and its end mark, within
  // the 40 bytes.
  std::snprintf(buffer, PLAYER_PATH_CAPACITY, format, static_cast<int>(slot));
  return true;
}

}  // namespace

bool file_exists(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

bool save_state_path(char* buffer, int32_t slot) { return slot_path(buffer, "playerdata/savestate%04d.qv", slot); }
bool quick_save_path(char* buffer, int32_t slot) { return slot_path(buffer, "playerdata/quicksave%04d.qv", slot); }
bool slot_record_path(char* buffer, int32_t slot) { return slot_path(buffer, "playerdata/record%04d.txt", slot); }

bool slot_files_exist(int32_t slot) {
  char path[PLAYER_PATH_CAPACITY];
  for (bool (*name)(char*, int32_t) : {save_state_path, quick_save_path, slot_record_path}) {
    if (name(path, slot) && file_exists(path)) return true;
  }
  return false;
}
