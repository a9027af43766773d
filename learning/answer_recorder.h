#pragma once
// What the entries need of the running course: somewhere to log each judged
// answer, and the trainers filed by material id. The record manager of the
// running game provides both and publishes itself in these two globals; both
// are null while no game runs.

#include <cstdint>

class MaterialEntry;
class MaterialTrainer;

class AnswerRecorder {
 public:
  virtual ~AnswerRecorder() = default;
  // first: 1 or 0, or -1 to take it from the asked record; mode: the record
  // line's mode index.
  virtual void log_answer(uint32_t time, MaterialEntry* entry, const char* typed, int32_t result,
                          int32_t first, int32_t mode) = 0;
};

class TrainerLookup {
 public:
  virtual ~TrainerLookup() = default;
  // The trainer filed under the material id, or null.
  virtual MaterialTrainer* find_trainer(const char* material_id) const = 0;
};

extern AnswerRecorder* g_answer_recorder;
extern TrainerLookup* g_trainer_lookup;
