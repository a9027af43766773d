#pragma once
// The hero's level is what the learner has learned: each course adds up
// terms over the learned counts of its trainers. c(X) is the count of items
// learned with a first-flag right not older than their introduction, d(X)
// is 1 when every item of X counts. A course without one of the trainers
// counts nothing for it.

#include <cstdint>

#include "learning/material_trainers.h"

int32_t learned_count(const MaterialTrainer* x);
int32_t every_item_counted(const MaterialTrainer* x);

// One trainer: steps at 1, 10, 20, 30 and 40 items, one for each 50, steps
// at 75, 125, 175, 225 and 275, and one for the whole material.
int32_t kanji_form_level(const MaterialTrainer* x);
// The kana first (six katakana and four hiragana steps), then the kanji.
int32_t kana_then_kanji_level(const KataromaTrainer* ka, const HiraromaTrainer* hi, const KanjikeyTrainer* kk);
// The kanji alone, from 5 learned on.
int32_t late_kanji_level(const KanjikeyTrainer* kk);
// What the readings, the special words and the compounds add.
int32_t readings_terms(const MaterialTrainer* rd, const MaterialTrainer* ns, const MaterialTrainer* nc);

// The status lines of the kana: "Katakana: %d", or "Katakana: %d + %d" once
// a voiced kana is learned; one leading blank when asked.
void katakana_line(char* line, const KataromaTrainer* ka, bool leading_blank);
void hiragana_line(char* line, const HiraromaTrainer* hi, bool leading_blank);
