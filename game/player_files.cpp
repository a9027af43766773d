#include "game/player_files.h"

#include <algorithm>
#include <cstdio>

#include "learning/record_log.h"
#include "platform/byte_stream.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "shell/screen.h"

int32_t g_game_slot = -1;
int32_t g_new_game = 0;

int32_t load_settings() {
  reset_settings();
  clamp_trainer_settings();
  ByteReader reader;
  if (!reader.open(SETTINGS_FILE_PATH)) return 0;
  // Only the words that mean something are taken back. Words a short file
  // does not hold in full, or that a failed read cut off, keep their
  // defaults; the clamps mend the rest.
  const uint32_t words = std::min<uint32_t>(reader.word_count(), SETTINGS_WORDS_READ_BACK);
  for (uint32_t i = 0; i < words; ++i) {
    const uint32_t value = reader.read_u32();
    if (reader.at_end()) break;
    g_settings[i] = value;
  }
  reader.close();
  clamp_trainer_settings();
  clamp_choice_settings();
  g_clock_ahead = g_settings[SETTING_CLOCK_AHEAD];
  g_clock_behind = g_settings[SETTING_CLOCK_BEHIND];
  return 1;
}

int32_t save_settings() {
  ByteWriter writer;
  if (!writer.open_replacing(SETTINGS_FILE_PATH)) return 0;
  writer.write_u32s(g_settings, SETTINGS_WORDS);
  return writer.close() ? 1 : 0;
}

int32_t save_settings_and_leave_game() {
  const int32_t saved = save_settings();
  g_top_screen = nullptr;
  g_leave_game = 1;
  return saved;
}

int32_t save_settings_and_quit() {
  const int32_t saved = save_settings_and_leave_game();
  g_quit = 1;
  return saved;
}

void delete_quick_save() {
  if (!game_slot_valid(g_game_slot)) return;
  char path[40];
  std::snprintf(path, sizeof path, "playerdata/quicksave%04d.qv", static_cast<int>(g_game_slot));
  std::remove(path);
}

bool record_log_path(char* buffer, int32_t slot) {
  if (buffer == nullptr || !game_slot_valid(slot)) return false;
  std::snprintf(buffer, RECORD_LOG_PATH_CAPACITY, "playerdata/record%04d.txt", static_cast<int>(slot));
  return true;
}

bool open_record_logs(int32_t slot) {
  const bool all = g_record_all_log.open(RECORD_ALL_PATH);
  char path[RECORD_LOG_PATH_CAPACITY];
  if (!record_log_path(path, slot)) {
    g_record_log.close();
    return all;
  }
  const bool own = g_record_log.open(path);
  return all && own;
}

bool flush_record_logs() {
  g_record_log.flush();
  return g_record_all_log.flush();
}

void close_record_logs() {
  g_record_all_log.close();
  g_record_log.close();
}
