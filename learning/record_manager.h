#pragma once
// The learning record of a running game: the deck of all the course's
// trainers, filed by material id, together with the record files. Every
// judged answer is written as a record line and replayed at once into the
// trainer's review records; at the start of a game both record files are
// read back and replayed (the per-game file first, then the all-games file),
// a file holding bad lines is repaired, and the game clock is kept near the
// time of the record's history.
//
// Introductions ("int") and tests ("tst") are kept per game, in the slot's
// file; every answer also goes to the all-games file as a training answer
// ("trn"), so the answer history of an item is shared by every game.

#include <cstdint>

#include "learning/answer_recorder.h"
#include "learning/deck_list.h"
#include "learning/name_index.h"
#include "learning/record.h"

class MaterialEntry;
class MaterialTrainer;

class RecordManager : public DeckList, public AnswerRecorder, public TrainerLookup {
 public:
  RecordManager();
  ~RecordManager() override;
  RecordManager(const RecordManager&) = delete;
  RecordManager& operator=(const RecordManager&) = delete;

  // Parses one line and replays it; a bad line, or one for a material that
  // no trainer has, changes nothing. False for a bad line.
  bool apply_line(const char* text);
  // Replays a parsed line into the trainer of its material; confusions are
  // marked only when asked (they last for the session alone).
  void replay(const RecordLine& line, bool mark_confusions = true);
  // Writes and replays one answer. first: 1 or 0, or -1 to take it (and the
  // mode) from the record that is being asked. An answer that no line can
  // carry (no entry, a judgement of "err", a mode of "unk", a key the line
  // format cannot hold) is told on standard error and neither written nor
  // replayed, so that what is kept in memory is what the files give back.
  void format_record(uint32_t time, MaterialEntry* entry, const char* typed, int32_t result, int32_t first,
                     int32_t mode);
  // Judges the answer and logs it as an introduction while the item has no
  // first answer yet, else as training. Nothing for an entry whose trainer
  // or record the course lacks.
  void record_answer(uint32_t time, MaterialEntry* entry, const char* typed, int32_t first);
  bool rewrite_record_file(const char* path);
  // Replays a file. Nothing happens when it cannot be opened. After the
  // replay a file that held bad lines is repaired, the game clock is kept
  // near the latest time of a good line when set_clock is on (times that
  // cannot be the game clock's are left out), and every trainer starts a new
  // learning session.
  void load_record_file(const char* path, bool set_clock);
  // The slot's file (for a slot 0..9999), then the all-games file.
  void load_records(int32_t game_number);
  // Files every trainer under its material id, then loads the records.
  void index_trainers();

  void log_answer(uint32_t time, MaterialEntry* entry, const char* typed, int32_t result, int32_t first,
                  int32_t mode) override {
    format_record(time, entry, typed, result, first, mode);
  }
  MaterialTrainer* find_trainer(const char* material_id) const override;

  // Makes this the running game's manager: g_record_manager and the
  // answer-recorder and trainer-lookup globals. The destructor withdraws it.
  void make_current();

  int32_t game_number = -1;

  // What the last load_record_file saw, for the caller and the tests.
  struct LoadReport {
    uint32_t good_lines = 0;
    uint32_t bad_lines = 0;
    bool repaired = false;
  };
  const LoadReport& last_load() const { return last_load_; }

 private:
  NameIndex<MaterialTrainer*> trainer_index_;
  LoadReport last_load_;
};

extern RecordManager* g_record_manager;

// The earliest time a record line can hold for the game clock: a good line
// that says otherwise is history that was written by hand or damaged.
inline constexpr uint32_t RECORD_CLOCK_FLOOR = 946684800;  // 2000-01-01
// How far past the game clock a line's time may lie and still move it.
inline constexpr uint32_t RECORD_CLOCK_AHEAD_LIMIT = 366 * 86400;
