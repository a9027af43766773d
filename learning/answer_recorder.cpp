/*
 * Defines both globals, null until a running game sets them.
 */
#include "learning/answer_recorder.h"

AnswerRecorder* g_answer_recorder = nullptr;
TrainerLookup* g_trainer_lookup = nullptr;
