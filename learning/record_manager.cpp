/*
 * Turns judged answers into record lines and feeds lines, fresh or read back from a file, into the
 * review records of the trainers. A live answer passes from record_answer or log_answer to
 * format_record, which builds the line, logs it and replays the parsed text; a loaded file goes
 * through the reader and the same replay, so memory and files follow one path. Replay finds a
 * trainer through trainer_index_, which index_trainers must fill before any file is loaded.
 */
#include "learning/record_manager.h"

#include <cstdio>

#include "learning/material.h"
#include "learning/material_provider.h"
#include "learning/record_file.h"
#include "learning/record_log.h"
#include "learning/trainer.h"
#include "platform/clock.h"

RecordManager* g_record_manager = nullptr;

RecordManager::RecordManager() : trainer_index_(NAME_INDEX_SLOTS) {}

RecordManager::~RecordManager() {
  // Each global is withdrawn only while it still points here, so a manager made current later
  // keeps its place.
  if (g_record_manager == this) g_record_manager = nullptr;
  if (g_answer_recorder == this) g_answer_recorder = nullptr;
  if (g_trainer_lookup == this) g_trainer_lookup = nullptr;
}

void RecordManager::make_current() {
  g_record_manager = this;
  g_answer_recorder = this;
  g_trainer_lookup = this;
}

MaterialTrainer* RecordManager::find_trainer(const char* material_id) const {
  return trainer_index_.find(material_id, nullptr);
}

// A line for a material that no trainer is filed under is dropped quietly and still counts as a
// good line when a file is loaded.
void RecordManager::replay(const RecordLine& line, bool mark_confusions) {
  MaterialTrainer* t = find_trainer(line.material_id);
  if (t != nullptr) t->items().apply_record(line, mark_confusions);
}

bool RecordManager::apply_line(const char* text) {
  RecordLine line;
  if (!parse_record_line(text, &line)) return false;
  replay(line);
  return true;
}

// Answers in the modes "int" and "tst" produce two lines: the line itself for the slot's log, then
// the same answer as "trn" for the all-games log. Both are replayed, in that order. An answer in
// another mode gives one line, for the all-games log.
void RecordManager::format_record(uint32_t time, MaterialEntry* entry, const char* typed, int32_t result,
                                  int32_t first, int32_t mode) {
  if (entry == nullptr) return;
  if (first == -1) {
    // The first answer of an asking is logged "1" and later ones "n", in the
    // mode the asking began with. A record that is not out as a question
    // (the askings were ended under it, or its entry answers for another
    // material) keeps the values given, like an answer without a record.
    MaterialTrainer* t = find_trainer(entry->material_id());
    ReviewState* r = t != nullptr ? t->items().find_by_entry(entry) : nullptr;
    if (r != nullptr && r->being_asked != 0 && (r->asking_mode == static_cast<uint32_t>(MODE_INT) ||
                                                r->asking_mode == static_cast<uint32_t>(MODE_TRN) ||
                                                r->asking_mode == static_cast<uint32_t>(MODE_TST))) {
      first = static_cast<int32_t>(r->first_answer_pending);
      // Reading the flag uses it up: start_asking set it to 1, so the first answer takes 1 and a
      // second answer to the same question takes 0.
      r->first_answer_pending = 0;
      mode = static_cast<int32_t>(r->asking_mode);
    }
  }
  // A first that is still -1 here counts as a first answer.
  const bool first_flag = first != 0;
  char line[RECORD_LINE_CAPACITY];
  if (!build_record_line(line, time, entry->material_id(), entry->key(), mode, first_flag, typed, result)) {
    std::fprintf(stderr, "Answer not recorded: %s %s, mode %d, result %d\n",
                 entry->material_id() != nullptr ? entry->material_id() : "(none)",
                 entry->key() != nullptr ? entry->key() : "(none)", static_cast<int>(mode), static_cast<int>(result));
    return;
  }
  if (mode == MODE_INT || mode == MODE_TST) {
    // The replay below does not depend on the log being open.
    if (g_record_log.is_open()) g_record_log.write_line(line);
    apply_line(line);
    build_record_line(line, time, entry->material_id(), entry->key(), MODE_TRN, first_flag, typed, result);
  }
  if (g_record_all_log.is_open()) g_record_all_log.write_line(line);
  apply_line(line);
}

void RecordManager::record_answer(uint32_t time, MaterialEntry* entry, const char* typed, int32_t first) {
  if (entry == nullptr) return;
  MaterialTrainer* t = find_trainer(entry->material_id());
  if (t == nullptr) return;
  ReviewState* r = t->items().find_by_entry(entry);
  if (r == nullptr) return;
  // The mode chosen here gives way to the asking's own mode when first is -1 and the record is out
  // as a question.
  format_record(time, entry, typed, entry->classify(typed), first, r->first_answers == 0 ? MODE_INT : MODE_TRN);
}

bool RecordManager::rewrite_record_file(const char* path) {
  // The leading :: picks the free function; without it the method would call itself. On failure
  // the old file is still in place, so the open logs can stay on it.
  if (!::rewrite_record_file(path)) return false;
  // A log open on the file would go on appending to the file it replaced.
  g_record_all_log.reopen_if_at(path);
  g_record_log.reopen_if_at(path);
  return true;
}

void RecordManager::load_record_file(const char* path, bool set_clock) {
  // Cleared before the open, so a missing file reports zeros and not the counts of the file loaded
  // before.
  last_load_ = LoadReport{};
  RecordFileReader reader;
  if (!reader.open(path)) return;
  const uint32_t now = game_time_now();
  // The clock follows the latest good time that can be the game clock's.
  uint64_t clock_limit = uint64_t{now} + RECORD_CLOCK_AHEAD_LIMIT;
  uint32_t latest = 0;
  bool bad = false;
  RecordFileReader::Line text{};
  RecordLine line;
  while (reader.next(&text)) {
    if (!parse_file_line(text, &line)) {
      bad = true;
      ++last_load_.bad_lines;
      continue;
    }
    ++last_load_.good_lines;
    // A line outside the two bounds is still replayed; it just has no say in the clock.
    if (line.time >= RECORD_CLOCK_FLOOR && line.time <= clock_limit && line.time > latest) latest = line.time;
    // The session that starts after the file has no marks to take over.
    replay(line, false);
  }
  if (reader.read_failed()) std::fprintf(stderr, "Can't read all of the learning record %s\n", path);
  reader.close();
  // The repair reads the file again by its path, so the reader is closed first. The lines replayed
  // above stay in memory whether or not the repair succeeds.
  if (bad) last_load_.repaired = rewrite_record_file(path);
  // Zero means that no line had a usable time, and the clock is left alone.
  if (set_clock && latest != 0) keep_game_time_near(latest);
  for (uint32_t i = 0; i < count(); ++i) {
    if (MaterialTrainer* t = at(i)) t->items().start_session();
  }
}

void RecordManager::load_records(int32_t game_number_to_load) {
  char path[64];
  // Just the all-games file may move the clock. A game_number of -1 skips the slot's file, and
  // after both loads last_load tells about the all-games file.
  if (game_number_to_load >= 0 && record_log_path(path, game_number_to_load)) load_record_file(path, false);
  load_record_file(RECORD_ALL_PATH, true);
}

void RecordManager::index_trainers() {
  for (uint32_t i = 0; i < count(); ++i) {
    MaterialTrainer* t = at(i);
    if (t == nullptr) continue;
    trainer_index_.file(t->provider().material_id(), t);
  }
  // Loading comes after the filing, since a line replayed before its trainer is in the index would
  // be lost.
  load_records(game_number);
}
