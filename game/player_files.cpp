#include "game/player_files.h"

#include <cstdio>

#include "learning/record_log.h"
#include "platform/byte_stream.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "shell/yes_no_box.h"

int32_t g_game_slot = -1;
int32_t g_new_game = 0;

int32_t load_settings() {
  reset_settings();
  clamp_trainer_settings();
  ByteReader reader;
  if (!reader.open(SETTINGS_FILE_PATH)) return 0;
  read_settings_words(reader);
  reader.close();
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

void delete_quick_save() {
  if (!game_slot_valid(g_game_slot)) return;
  char path[40];
  std::snprintf(path, sizeof path, "playerdata/quicksave%04d.qv", static_cast<int>(g_game_slot));
  std::remove(path);
}

void install_player_files() {
  g_load_settings_hook = load_settings;
  g_save_settings_hook = save_settings;
  g_delete_quick_save_hook = [] {
    if (!game_slot_valid(g_game_slot)) return false;
    delete_quick_save();
    return true;
  };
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
