#include "game/player_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "game/games_list.h"
#include "game/state_file.h"
#include "learning/course_plans.h"
#include "learning/record_log.h"
#include "learning/record_manager.h"
#include "platform/byte_stream.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "shell/screen.h"
#include "shell/yes_no_box.h"
#include "world/player_state.h"
#include "world/rest.h"

int32_t g_game_slot = -1;
int32_t g_new_game = 0;
const char* g_player_files_notice = nullptr;

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File open_for_reading(const char* path) { return File(std::fopen(path, "rb")); }

// Replaces the file with the player state, whole or not at all.
bool write_state_file(const char* path) {
  ByteWriter writer;
  if (!writer.open_replacing(path)) return false;
  writer.write_u32s(g_player_state, PLAYER_STATE_WORDS);
  return writer.close();
}

// The file holds exactly the player state.
bool state_file_matches(const char* path) {
  File f = open_for_reading(path);
  if (!f) return false;
  uint8_t bytes[STATE_FILE_BYTES + 1];
  if (std::fread(bytes, 1, sizeof bytes, f.get()) != STATE_FILE_BYTES) return false;
  for (uint32_t i = 0; i < STATE_FILE_WORDS; ++i) {
    if (load_u32_le(bytes + 4 * i) != g_player_state[i]) return false;
  }
  return true;
}

// One copy of a slot's state, as its file gave it.
struct StateCopy {
  bool exists = false;
  uint32_t words_read = 0;
  uint32_t faults = 0;
  uint32_t words[STATE_FILE_WORDS] = {};

  bool whole() const { return exists && words_read == STATE_FILE_WORDS; }
  bool sound() const { return whole() && faults == 0; }
};

// Only the first 4,096 bytes of a state file mean anything.
void read_state_copy(const char* path, StateCopy& copy) {
  File f = open_for_reading(path);
  if (!f) return;
  copy.exists = true;
  uint8_t bytes[STATE_FILE_BYTES];
  const size_t got = std::fread(bytes, 1, sizeof bytes, f.get());
  copy.words_read = state_words_from_bytes(bytes, got, copy.words);
  copy.faults = state_faults(copy.words);
}

// The renames into the folder are on the disk.
bool sync_player_folder() {
  const int fd = ::open("playerdata", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

bool remove_quick_save_of(int32_t slot) {
  char path[PLAYER_PATH_CAPACITY];
  if (!quick_save_path(path, slot)) return false;
  std::remove(path);
  return !file_exists(path);
}

}  // namespace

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

void delete_quick_save() { remove_quick_save_of(g_game_slot); }

bool quick_save_exists() {
  char path[PLAYER_PATH_CAPACITY];
  return quick_save_path(path, g_game_slot) && file_exists(path);
}

bool games_list_exists() { return file_exists(GAMES_LIST_PATH); }

int32_t load_game_state(int32_t slot) {
  g_game_slot = slot;
  g_player_files_notice = nullptr;
  char quick_path[PLAYER_PATH_CAPACITY];
  char save_path[PLAYER_PATH_CAPACITY];
  if (!quick_save_path(quick_path, slot) || !save_state_path(save_path, slot)) return 0;
  // In the order they are preferred: the quick save is the newer while it exists.
  auto copies = std::make_unique<StateCopy[]>(2);
  read_state_copy(quick_path, copies[0]);
  read_state_copy(save_path, copies[1]);
  const StateCopy* chosen = nullptr;
  for (bool (StateCopy::*good)() const : {&StateCopy::sound, &StateCopy::whole}) {
    for (int k = 0; k < 2 && chosen == nullptr; ++k) {
      if ((copies[k].*good)()) chosen = &copies[k];
    }
  }
  // Of two short copies the one that holds more.
  for (int k = 0; k < 2 && chosen == nullptr; ++k) {
    const StateCopy& other = copies[1 - k];
    if (copies[k].exists && (!other.exists || copies[k].words_read >= other.words_read)) chosen = &copies[k];
  }
  if (chosen == nullptr) return 0;

  if (!chosen->whole()) reset_player_state();
  std::copy_n(chosen->words, chosen->words_read, g_player_state);
  normalize_loaded_player_state();
  if (!chosen->sound()) {
    mend_state(g_player_state);
    // A copy cut off before the sleeping place wakes the hero at home.
    if (chosen->words_read <= static_cast<uint32_t>(PS_SLEEP_Y)) sleep_at_home(g_player_state);
    g_player_files_notice = NOTICE_SAVE_MENDED;
  } else if (chosen != &copies[0] && copies[0].exists) {
    g_player_files_notice = NOTICE_QUICK_SAVE_DAMAGED;
  }
  return 1;
}

int32_t load_game_state_or_reset(int32_t slot) {
  const int32_t loaded = load_game_state(slot);
  if (loaded == 0) reset_player_state();
  g_new_game = loaded == 0 ? 1 : 0;
  return loaded;
}

int32_t save_game_state() {
  char path[PLAYER_PATH_CAPACITY];
  if (!save_state_path(path, g_game_slot)) return 0;
  // The quick save is the newer copy until this save is known to be good,
  // and on the disk under its name.
  if (!write_state_file(path) || !state_file_matches(path) || !sync_player_folder()) return 0;
  return remove_quick_save_of(g_game_slot) ? 1 : 0;
}

int32_t quick_save() {
  char path[PLAYER_PATH_CAPACITY];
  if (!quick_save_path(path, g_game_slot)) return 0;
  record_rest(REST_QUICK_SAVE);
  return write_state_file(path) ? 1 : 0;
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

namespace {

constexpr size_t COPY_CHUNK = 65536;

// Copies the whole file byte for byte; the target is replaced only once the
// copy is complete on the disk.
bool copy_file(const char* from, const char* to) {
  File in = open_for_reading(from);
  if (!in) return false;
  ByteWriter writer;
  if (!writer.open_replacing(to)) return false;
  auto chunk = std::make_unique<uint8_t[]>(COPY_CHUNK);
  size_t got;
  while ((got = std::fread(chunk.get(), 1, COPY_CHUNK, in.get())) > 0) {
    writer.write_bytes(chunk.get(), static_cast<uint32_t>(got));
  }
  if (std::ferror(in.get())) return false;  // the writer, closed unasked, leaves no file
  return writer.close();
}

bool same_contents(const char* a, const char* b) {
  File fa = open_for_reading(a);
  File fb = open_for_reading(b);
  if (!fa || !fb) return false;
  auto ca = std::make_unique<uint8_t[]>(COPY_CHUNK);
  auto cb = std::make_unique<uint8_t[]>(COPY_CHUNK);
  for (;;) {
    const size_t na = std::fread(ca.get(), 1, COPY_CHUNK, fa.get());
    const size_t nb = std::fread(cb.get(), 1, COPY_CHUNK, fb.get());
    if (na != nb || std::memcmp(ca.get(), cb.get(), na) != 0) return false;
    if (na < COPY_CHUNK) return !std::ferror(fa.get()) && !std::ferror(fb.get());
  }
}

}  // namespace

int32_t migrate_legacy_save() {
  if (games_list_exists() || !file_exists(LEGACY_SAVE_PATH)) return 0;
  char target[PLAYER_PATH_CAPACITY];
  save_state_path(target, 0);
  if (file_exists(target)) {
    // Slot 0 already has a save: either this migration copied it before and
    // could not write the list, or it is a live game whose list was lost,
    // which the old save must not overwrite.
    if (!same_contents(LEGACY_SAVE_PATH, target)) return 0;
  } else if (!copy_file(LEGACY_SAVE_PATH, target)) {
    return 0;
  }
  GamesListEntry entry;
  entry.rank() = 1;
  entry.set_name(LEGACY_GAME_LABEL);
  entry.set_game_type(LEGACY_GAME_TYPE_ID);
  entry.set_slot(0);
  GamesList list;
  list.append(entry);
  return list.save();
}

bool legacy_record_import_due(int32_t slot) { return slot == 0 && !file_exists(RECORD_ALL_PATH); }

namespace {

// The old record's lines are at most this long; a longer one is damage and
// is skipped whole.
constexpr size_t LEGACY_LINE_LIMIT = 1023;
// The most digits a 32-bit time can have.
constexpr int TIME_DIGITS_LIMIT = 10;

struct LegacyCode {
  const char* code;
  int32_t first;
};
constexpr LegacyCode LEGACY_CODES[] = {{"eK", 1}, {"hK", 0}, {"iK", 0}, {"CM", 0}, {"CR", 0}, {"ek", 0}, {"hk", 0}};
static_assert(sizeof LEGACY_CODES / sizeof LEGACY_CODES[0] == 7);

struct LegacyAnswer {
  uint32_t time = 0;
  int32_t first = 0;
  char key[RECORD_KEY_LIMIT + 1] = {};
  char typed[RECORD_TYPED_LIMIT + 1] = {};
};

// The next field of at most `limit` bytes after the spaces at *p, into out;
// false when it is longer.
bool take_field(const char*& p, char* out, size_t limit) {
  while (*p == ' ') ++p;
  const char* start = p;
  while (*p != '\0' && *p != ' ') ++p;
  const size_t n = static_cast<size_t>(p - start);
  if (n > limit) return false;
  std::memcpy(out, start, n);
  out[n] = '\0';
  return true;
}

// "<time> <code> <key> <typed>", the time left out on a line that starts
// with a space.
bool parse_legacy_line(const char* line, LegacyAnswer& a) {
  const char* p = line;
  if (std::isdigit(static_cast<unsigned char>(*p))) {
    uint64_t time = 0;
    int digits = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
      if (++digits > TIME_DIGITS_LIMIT) return false;
      time = time * 10 + static_cast<uint64_t>(*p - '0');
    }
    if (time > UINT32_MAX || *p != ' ') return false;
    a.time = static_cast<uint32_t>(time);
  } else if (*p != ' ') {
    return false;
  }
  char code[3];
  if (!take_field(p, code, 2)) return false;
  const LegacyCode* known = nullptr;
  for (const LegacyCode& c : LEGACY_CODES) {
    if (std::strcmp(code, c.code) == 0) known = &c;
  }
  if (known == nullptr) return false;
  a.first = known->first;
  if (!take_field(p, a.key, RECORD_KEY_LIMIT) || a.key[0] == '\0') return false;
  return take_field(p, a.typed, RECORD_TYPED_LIMIT);
}

// The next line without its line feed and final carriage return; false at
// the end of the file. *too_long is set for a line past the limit, whose
// bytes are passed over.
bool next_line(std::FILE* f, char (&line)[LEGACY_LINE_LIMIT + 1], bool* too_long) {
  size_t n = 0;
  *too_long = false;
  int c;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (n < LEGACY_LINE_LIMIT) {
      line[n++] = static_cast<char>(c);
    } else {
      *too_long = true;
    }
  }
  if (n > 0 && line[n - 1] == '\r') --n;
  line[n] = '\0';
  return any;
}

MaterialEntry* legacy_entry(const char* key) {
  // The old record names kana by their EUC-JP bytes: 0xA4 leads a
  // hiragana, 0xA5 a katakana; every other key is a kanji.
  const uint8_t lead = static_cast<uint8_t>(key[0]);
  const TrainerKind kind = lead == 0xA4 ? TrainerKind::HIRAROMA
                           : lead == 0xA5 ? TrainerKind::KATAROMA
                                          : TrainerKind::KANJIKEY;
  MaterialTrainer* trainer = g_course_trainers[kind];
  return trainer != nullptr ? trainer->provider().find(key) : nullptr;
}

}  // namespace

int32_t import_legacy_record() {
  if (g_record_manager == nullptr) return 0;
  File f = open_for_reading(LEGACY_RECORD_PATH);
  if (!f) return 0;
  int32_t taken = 0;
  char line[LEGACY_LINE_LIMIT + 1];
  bool too_long = false;
  while (next_line(f.get(), line, &too_long)) {
    LegacyAnswer a;
    if (too_long || !parse_legacy_line(line, a)) continue;
    MaterialEntry* entry = legacy_entry(a.key);
    if (entry == nullptr) continue;
    g_record_manager->record_answer(a.time, entry, a.typed, a.first);
    ++taken;
  }
  return taken;
}
