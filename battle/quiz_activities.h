#pragma once
// The static quiz activities, one per kind of question, and the presenter
// classes that bind each material's questions to its activity.

#include "battle/activity.h"

inline constexpr int QUIZ_ACTIVITY_COUNT = 26;

extern RomajiActivity g_readings_activity;
extern RomajiActivity g_nhspecrd_activity;
extern RomajiActivity g_nhcomprd_activity;
extern RomajiActivity g_specread_activity;
extern RomajiActivity g_compread_activity;
extern RomajiActivity g_pureread_activity;
extern LetterActivity g_specmean_activity;
extern LetterActivity g_compmean_activity;
extern KanjiKeywordActivity g_kanjikey_activity;
extern KanjiKeywordActivity g_kanjikey_pick_activity;  // the kanji trainer's pick list
extern LetterActivity g_kataroma_activity;
extern LetterActivity g_hiraroma_activity;
extern LetterActivity g_wapuro_activity;
extern KanaTypingActivity g_kanatype_activity;
extern LetterActivity g_textfill_activity;
extern LetterActivity g_loanfill_activity;
extern RomajiActivity g_katafill_activity;
extern RomajiActivity g_hirafill_activity;
extern LetterActivity g_kanaintr_activity;
extern LetterActivity g_kana_word_activity;        // "simphira": the starter vocabulary
extern RomajiActivity g_gramform_activity;
extern RomajiActivity g_verbform_activity;
extern LetterActivity g_simple_hiragana_activity;  // "simphira": the simple hiragana words
extern LetterActivity g_easykata_activity;
extern RomajiActivity g_gramprmr_activity;
// Built like the others; no material asks its questions.
extern LetterActivity g_logical_romaji_activity;

// Every activity above, in that order.
extern QuizActivity* const g_quiz_activities[QUIZ_ACTIVITY_COUNT];

// Installs each material's presenter classes into the trainers' table, so
// that every trainer built afterwards presents its questions through its
// activity. Run it before the first course is built; running it again
// changes nothing.
void install_activity_presenters();
