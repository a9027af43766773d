#pragma once
// The course of a game: the record manager holding the game's learning
// record, one trainer per material (filed in g_course_trainers), the game
// type's rule where the course has one (g_game_rule), and the course plan
// through which battles find their questions (g_course_plan). At most one
// course exists at a time; its parts live in those globals from the build
// at the start of a game to free_course at its end.
//
// Every builder takes the saved-game slot whose learning record it replays
// (0..9999, or -1 for none: the all-games record alone) and answers 1 when
// the course is built, 0 when a part of it could not be made. A failed
// build leaves what it made in the globals, with g_course_plan null, for
// free_course to take away. Builders with a flag take 1 for the Hard Mode
// variant.

#include <cstdint>

class CourseTrainers;
class MaterialTrainer;
class PartFilter;
class RecordManager;
class ZoneRuleBase;
enum class TrainerKind : uint8_t;

// --- the two-trainer courses: one material drilled, with a second trainer --------

int32_t build_course_katakana(int32_t slot);
int32_t build_course_katakana_word_primer(int32_t slot);
int32_t build_course_hiragana(int32_t slot);
int32_t build_course_hiragana_word_primer(int32_t slot);
int32_t build_course_romaji_kana_entry(int32_t slot);
int32_t build_course_kana_touchtyping(int32_t slot);
int32_t build_course_text_entry_grammar(int32_t slot);
int32_t build_course_regular_words_keywords(int32_t slot);
int32_t build_course_special_vocabulary_keywords(int32_t slot);
int32_t build_course_regular_reading_words(int32_t slot);
int32_t build_course_special_readings_vocabulary(int32_t slot);
int32_t build_course_regular_readings(int32_t slot, int32_t flag);
int32_t build_course_special_readings(int32_t slot, int32_t flag);
int32_t build_course_starter_vocabulary(int32_t slot);
int32_t build_course_grammar_patterns(int32_t slot);
int32_t build_course_verb_forms(int32_t slot);
int32_t build_course_unhinted_word_readings(int32_t slot);

// --- the story courses: several trainers, a rule and a full course plan ----------

int32_t build_course_easy_kanji_first(int32_t slot);
int32_t build_course_easy_kana_first(int32_t slot);
int32_t build_course_easy_no_kana(int32_t slot);
int32_t build_course_kanji_recognition(int32_t slot, int32_t flag);
int32_t build_course_kana_before_kanji(int32_t slot);
int32_t build_course_normal_no_kana(int32_t slot);
int32_t build_course_characters_and_readings(int32_t slot);
int32_t build_course_kanji_and_readings(int32_t slot, int32_t flag);
int32_t build_course_best_guess_readings(int32_t slot, int32_t flag);
int32_t build_course_language_basics(int32_t slot);

// Destroys the current course (the record manager, then the trainers in a
// fixed order, then the rule) and clears every course global. Nothing
// happens when no course exists. The static course plans keep their stale
// trainer pointers until the next build empties them; nothing reads them
// while g_course_plan is null.
void free_course();

// How a course's parts are made. Each answers null when its part cannot be
// made, which fails the build; tests replace the members to see that
// happen at any part.
using RuleMaker = ZoneRuleBase* (*)(const CourseTrainers& trainers);
struct CourseParts {
  RecordManager* (*record_manager)();
  // kind's trainer; parts is the kanji-part acceptance for the trainers
  // that take it, or null.
  MaterialTrainer* (*trainer)(TrainerKind kind, PartFilter* parts);
  ZoneRuleBase* (*rule)(RuleMaker make, const CourseTrainers& trainers);
};
extern CourseParts g_course_parts;
// The members the program runs with.
CourseParts default_course_parts();
