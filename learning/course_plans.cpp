/*
 * Describes ten courses as constant recipes and turns each recipe into trainer lists, decks, a
 * hero level and status lines. The course builder puts its trainers into g_course_trainers,
 * fill_sets() loads the lists and first decks from them, and prepare_battle() remakes the second
 * and third decks that the recipe marks for it. hero_level() and progress_lines() read the same
 * shared table when called, so they follow what has been learned so far.
 */
#include "learning/course_plans.h"

#include <cstdio>

#include "learning/hero_level.h"
#include "platform/settings.h"

namespace {

using K = TrainerKind;
using C = DeckCondition;

// An empty set; for the book it makes CoursePlan's book methods fall back to the normal set.
constexpr SetRecipe none() { return SetRecipe{0, {}}; }
constexpr SetRecipe set_of(K a) { return SetRecipe{1, {a}}; }
constexpr SetRecipe set_of(K a, K b) { return SetRecipe{2, {a, b}}; }
constexpr SetRecipe set_of(K a, K b, K c) { return SetRecipe{3, {a, b, c}}; }

constexpr DeckSource src(K kind, C when = C::ALWAYS) { return DeckSource{kind, when}; }
// kept() and emptied() both name no sources; the flag alone tells prepare_battle() whether to
// leave the deck or clear it.
constexpr DeckRecipe kept() { return DeckRecipe{false, 0, {}}; }
constexpr DeckRecipe emptied() { return DeckRecipe{true, 0, {}}; }
// The count comes from the arguments, so it cannot drift from the list; a fifth source would not
// fit the array and fails to compile.
template <typename... S>
constexpr DeckRecipe deck(S... sources) {
  return DeckRecipe{true, static_cast<uint8_t>(sizeof...(sources)), {sources...}};
}

constexpr LineRecipe count_line(const char* format, K kind) { return LineRecipe{LineKind::COUNT, format, kind}; }
// The null format is not read: progress_lines() sends the kana kinds to their own line writers.
constexpr LineRecipe katakana() { return LineRecipe{LineKind::KATAKANA, nullptr, K::KATAROMA}; }
constexpr LineRecipe hiragana() { return LineRecipe{LineKind::HIRAGANA, nullptr, K::HIRAROMA}; }

// The third decks of the courses that introduce the kana sounds: the
// pronunciation texts always, the kana words once their kana are learned.
constexpr DeckRecipe SOUNDS_NORMAL_THIRD =
    deck(src(K::TEXTFILL), src(K::KANAINTR), src(K::KATAFILL, C::KATA_DONE), src(K::HIRAFILL, C::HIRA_DONE));
constexpr DeckRecipe SOUNDS_SEA_THIRD = deck(src(K::TEXTFILL), src(K::KATAFILL, C::KATA_DONE));
constexpr DeckRecipe SOUNDS_CAVE_THIRD = deck(src(K::TEXTFILL), src(K::HIRAFILL, C::HIRA_DONE));
// Serves as the sea and cave second deck in the courses whose normal list holds these same three
// trainers.
constexpr DeckRecipe KANA_AND_KANJI = deck(src(K::KATAROMA), src(K::HIRAROMA), src(K::KANJIKEY));

// Deck entries are positional: emptied() in fifth place clears the normal second deck. The fills
// join without a condition; with no KATAROMA or HIRAROMA trainer in the table, KATA_DONE and
// HIRA_DONE would keep them out for good. The line count must not exceed the lines given, because
// a zero-filled LineRecipe is a COUNT line with a null format.
constexpr CourseRecipe EASY_NO_KANA = {
    "EasyNoKanaCourse",
    {set_of(K::KANJIKEY), set_of(K::SPECMEAN), set_of(K::COMPMEAN), none()},
    {deck(src(K::KATAFILL), src(K::HIRAFILL)), deck(src(K::KATAFILL)), deck(src(K::HIRAFILL)), kept(), emptied(),
     deck(src(K::KANJIKEY)), deck(src(K::KANJIKEY)), kept()},
    LevelForm::KANJI,
    K::KANJIKEY,
    3,
    {count_line("   Kanji: %d", K::KANJIKEY), count_line("Regular Reading Words: %d", K::COMPMEAN),
     count_line("Special Reading Words: %d", K::SPECMEAN)},
    false};

// Here the kana belong to the side sets: sea_trainer() returns HIRAROMA until it is all learned,
// then SPECMEAN, and the cave does the same with KATAROMA and COMPMEAN. KANJIKEY is alone in the
// normal list, so it does not wait for them.
constexpr CourseRecipe EASY_KANJI_FIRST = {
    "EasyKanjiFirstCourse",
    {set_of(K::KANJIKEY), set_of(K::HIRAROMA, K::SPECMEAN), set_of(K::KATAROMA, K::COMPMEAN), none()},
    {SOUNDS_NORMAL_THIRD, SOUNDS_SEA_THIRD, SOUNDS_CAVE_THIRD, kept(), emptied(), deck(src(K::KANJIKEY)),
     deck(src(K::KANJIKEY)), kept()},
    LevelForm::KANJI,
    K::KANJIKEY,
    5,
    {count_line("   Kanji: %d", K::KANJIKEY), katakana(), count_line("Regular Reading Words: %d", K::COMPMEAN),
     hiragana(), count_line("Special Reading Words: %d", K::SPECMEAN)},
    false};

// The order in the normal set is the teaching order: normal_trainer() moves from KATAROMA to
// HIRAROMA to KANJIKEY as each is all learned or finished. This level form does not read
// level_trainer.
constexpr CourseRecipe EASY_KANA_FIRST = {
    "EasyKanaFirstCourse",
    {set_of(K::KATAROMA, K::HIRAROMA, K::KANJIKEY), set_of(K::SPECMEAN), set_of(K::COMPMEAN), none()},
    {SOUNDS_NORMAL_THIRD, SOUNDS_SEA_THIRD, SOUNDS_CAVE_THIRD, kept(), emptied(), KANA_AND_KANJI, KANA_AND_KANJI,
     kept()},
    LevelForm::KANA_THEN_KANJI,
    K::KANJIKEY,
    5,
    {katakana(), hiragana(), count_line("   Kanji: %d", K::KANJIKEY),
     count_line("Regular Reading Words: %d", K::COMPMEAN), count_line("Special Reading Words: %d", K::SPECMEAN)},
    false};

// Matches EASY_NO_KANA except that SPECREAD and COMPREAD take the places of SPECMEAN and COMPMEAN.
// The sets and the lines must name the same kinds, or a line counts a trainer that the course does
// not teach.
constexpr CourseRecipe NORMAL_NO_KANA = {
    "NormalNoKanaCourse",
    {set_of(K::KANJIKEY), set_of(K::SPECREAD), set_of(K::COMPREAD), none()},
    {deck(src(K::KATAFILL), src(K::HIRAFILL)), deck(src(K::KATAFILL)), deck(src(K::HIRAFILL)), kept(), emptied(),
     deck(src(K::KANJIKEY)), deck(src(K::KANJIKEY)), kept()},
    LevelForm::KANJI,
    K::KANJIKEY,
    3,
    {count_line("   Kanji: %d", K::KANJIKEY), count_line("Regular Reading Words: %d", K::COMPREAD),
     count_line("Special Reading Words: %d", K::SPECREAD)},
    false};

constexpr CourseRecipe NORMAL_KANJI_FIRST = {
    "NormalKanjiFirstCourse",
    {set_of(K::KANJIKEY), set_of(K::HIRAROMA, K::SPECREAD), set_of(K::KATAROMA, K::COMPREAD), none()},
    {SOUNDS_NORMAL_THIRD, SOUNDS_SEA_THIRD, SOUNDS_CAVE_THIRD, kept(), emptied(), deck(src(K::KANJIKEY)),
     deck(src(K::KANJIKEY)), kept()},
    LevelForm::KANJI,
    K::KANJIKEY,
    5,
    {count_line("   Kanji: %d", K::KANJIKEY), katakana(), count_line("Regular Reading Words: %d", K::COMPREAD),
     hiragana(), count_line("Special Reading Words: %d", K::SPECREAD)},
    false};

// The conditions complement each other, so every stage has a source for the third decks. In the
// normal set, neither kana done gives KANAINTR, only katakana done gives KATAFILL, and both done
// give KATAFILL then HIRAFILL. The book list is not empty here, so its own third deck is used.
constexpr CourseRecipe STANDARD_WITH_KANA = {
    "StandardKanaCourse",
    {set_of(K::KATAROMA, K::HIRAROMA, K::KANJIKEY), set_of(K::NHSPECRD), set_of(K::NHCOMPRD), set_of(K::READINGS)},
    {deck(src(K::KATAFILL, C::KATA_DONE), src(K::KANAINTR, C::NEITHER_DONE), src(K::HIRAFILL, C::HIRA_DONE)),
     deck(src(K::KATAFILL, C::KATA_DONE), src(K::KANAINTR, C::KATA_NOT_DONE)),
     deck(src(K::HIRAFILL, C::HIRA_DONE), src(K::KANAINTR, C::HIRA_NOT_DONE)),
     deck(src(K::HIRAFILL, C::HIRA_DONE), src(K::KANAINTR, C::HIRA_NOT_DONE)), emptied(), KANA_AND_KANJI,
     KANA_AND_KANJI, kept()},
    LevelForm::KANA_THEN_KANJI_AND_READINGS,
    K::KANJIKEY,
    6,
    {katakana(), hiragana(), count_line("    Kanji: %d", K::KANJIKEY), count_line(" Readings: %d", K::READINGS),
     count_line("    Words: %d", K::NHSPECRD), count_line("Compounds: %d", K::NHCOMPRD)},
    true};

// The book set has a trainer, so its decks are in use and are rebuilt like the others. The line
// labels are padded to nine characters, which lines up the colons.
constexpr CourseRecipe STANDARD_NO_KANA = {
    "StandardCourse",
    {set_of(K::KANJIKEY), set_of(K::NHSPECRD), set_of(K::NHCOMPRD), set_of(K::READINGS)},
    {deck(src(K::KATAFILL), src(K::HIRAFILL)), deck(src(K::KATAFILL)), deck(src(K::HIRAFILL)),
     deck(src(K::HIRAFILL)), emptied(), deck(src(K::KANJIKEY)), deck(src(K::KANJIKEY)), deck(src(K::KANJIKEY))},
    LevelForm::LATE_KANJI_AND_READINGS,
    K::KANJIKEY,
    4,
    {count_line("    Kanji: %d", K::KANJIKEY), count_line(" Readings: %d", K::READINGS),
     count_line("    Words: %d", K::NHSPECRD), count_line("Compounds: %d", K::NHCOMPRD)},
    false};

constexpr CourseRecipe NORMAL_KANA_FIRST = {
    "NormalKanaFirstCourse",
    {set_of(K::KATAROMA, K::HIRAROMA, K::KANJIKEY), set_of(K::SPECREAD), set_of(K::COMPREAD), none()},
    {SOUNDS_NORMAL_THIRD, SOUNDS_SEA_THIRD, SOUNDS_CAVE_THIRD, kept(), emptied(), KANA_AND_KANJI, KANA_AND_KANJI,
     kept()},
    LevelForm::KANA_THEN_KANJI,
    K::KANJIKEY,
    5,
    {katakana(), hiragana(), count_line("   Kanji: %d", K::KANJIKEY),
     count_line("Regular Reading Words: %d", K::COMPREAD), count_line("Special Reading Words: %d", K::SPECREAD)},
    false};

// Neither prepare_battle() nor fill_sets() touches the second decks of this course, so they hold
// just what other calls add. The KANJI level form works on the trainer named next to it, here
// SIMPHIRA.
constexpr CourseRecipe LANGUAGE_BASICS = {
    "LanguageBasicsCourse",
    {set_of(K::SIMPHIRA), set_of(K::VERBFORM), set_of(K::GRAMFORM), none()},
    {deck(src(K::LOANFILL)), deck(src(K::LOANFILL)), deck(src(K::LOANFILL)), kept(), kept(), kept(), kept(),
     kept()},
    LevelForm::KANJI,
    K::SIMPHIRA,
    3,
    {count_line("        Words: %d", K::SIMPHIRA), count_line("   Verb Forms: %d", K::VERBFORM),
     count_line("Grammar Forms: %d", K::GRAMFORM)},
    false};

constexpr DeckRecipe WORD_FILLS = deck(src(K::HIRAFILL), src(K::KATAFILL), src(K::LOANFILL));
constexpr CourseRecipe BEST_GUESS_READINGS = {
    "ReadingsCourse",
    {set_of(K::READINGS), set_of(K::NHSPECRD), set_of(K::NHCOMPRD), none()},
    {WORD_FILLS, WORD_FILLS, WORD_FILLS, kept(), emptied(), deck(src(K::READINGS)), deck(src(K::READINGS)), kept()},
    LevelForm::KANJI,
    K::READINGS,
    1,
    {count_line("   Kanji: %d", K::READINGS)},
    false};

}  // namespace

// The methods below look trainers up here at each call, so the table must be filled before a
// course is used and cleared when its trainers are freed. A missing kind reads as null.
CourseTrainers g_course_trainers;

SimpleCoursePlan g_storyless_course;
KanaInputCoursePlan g_kana_input_course;
CoursePlan g_plain_course;
// A Course keeps a reference to its recipe, which stays valid because the constexpr recipes have
// static storage.
Course g_course_easy_no_kana(EASY_NO_KANA);
Course g_course_easy_kanji_first(EASY_KANJI_FIRST);
Course g_course_easy_kana_first(EASY_KANA_FIRST);
Course g_course_normal_no_kana(NORMAL_NO_KANA);
Course g_course_normal_kanji_first(NORMAL_KANJI_FIRST);
Course g_course_standard_with_kana(STANDARD_WITH_KANA);
Course g_course_standard_no_kana(STANDARD_NO_KANA);
Course g_course_normal_kana_first(NORMAL_KANA_FIRST);
Course g_course_language_basics(LANGUAGE_BASICS);
Course g_course_best_guess_readings(BEST_GUESS_READINGS);

const std::array<Course*, COURSE_COUNT>& courses() {
  static const std::array<Course*, COURSE_COUNT> all = {
      &g_course_easy_no_kana,       &g_course_easy_kanji_first,   &g_course_easy_kana_first,
      &g_course_normal_no_kana,     &g_course_normal_kanji_first, &g_course_standard_with_kana,
      &g_course_standard_no_kana,   &g_course_normal_kana_first,  &g_course_language_basics,
      &g_course_best_guess_readings};
  return all;
}

QuestionChooser* KanaInputCoursePlan::normal_third_deck() {
  // The setting is read at every call, so a change takes effect the next time the deck is asked
  // for. The trainer itself serves as the deck, null if the table lacks it.
  if (setting_kana_input() != 0) return g_course_trainers.get<KanatypeTrainer>();
  return g_course_trainers.get<WapuroTrainer>();
}

void Course::fill_sets(const CourseTrainers& trainers) {
  // Clearing first keeps a second filling from listing the same trainers twice.
  clear_sets();
  const Place places[] = {Place::NORMAL, Place::SEA, Place::CAVE, Place::BOOK};
  for (int p = 0; p < PLACES; ++p) {
    const SetRecipe& set = recipe_.sets[static_cast<size_t>(p)];
    for (uint8_t k = 0; k < set.count; ++k) {
      MaterialTrainer* t = trainers[set.trainers[k]];
      // A missing kind is passed over and the rest close up: without KATAROMA, the set {KATAROMA,
      // HIRAROMA, KANJIKEY} starts with HIRAROMA.
      if (t == nullptr) continue;
      switch (places[p]) {
        case Place::NORMAL:
          add_normal_trainer(t);
          break;
        case Place::SEA:
          add_sea_trainer(t);
          break;
        case Place::CAVE:
          add_cave_trainer(t);
          break;
        case Place::BOOK:
          add_book_trainer(t);
          break;
      }
    }
  }
}

// A kana trainer missing from the table counts as not done, so KATA_DONE fails and KATA_NOT_DONE
// holds.
bool Course::holds(DeckCondition when) const {
  // Asked at every battle: a kana trainer's items become learned in play.
  auto done = [](MaterialTrainer* t) { return t != nullptr && t->all_learned(); };
  const bool kata = done(g_course_trainers[TrainerKind::KATAROMA]);
  const bool hira = done(g_course_trainers[TrainerKind::HIRAROMA]);
  switch (when) {
    case DeckCondition::ALWAYS:
      return true;
    case DeckCondition::KATA_DONE:
      return kata;
    case DeckCondition::HIRA_DONE:
      return hira;
    case DeckCondition::KATA_NOT_DONE:
      return !kata;
    case DeckCondition::HIRA_NOT_DONE:
      return !hira;
    case DeckCondition::NEITHER_DONE:
      return !kata && !hira;
  }
  return false;
}

void Course::prepare_battle() {
  CoursePlan::prepare_battle();
  const Place places[] = {Place::NORMAL, Place::SEA, Place::CAVE, Place::BOOK};
  for (size_t d = 0; d < recipe_.decks.size(); ++d) {
    const DeckRecipe& r = recipe_.decks[d];
    if (!r.rebuilt) continue;
    // The index gives both place and deck: d = 5 leaves 5 % 4 = 1, the sea, and as 5 is not below
    // PLACES, its second deck.
    const Place place = places[d % PLACES];
    DeckList& target = d < PLACES ? third_deck(place) : second_deck(place);
    // Without this, each battle would append the same sources again.
    target.clear();
    for (uint8_t k = 0; k < r.count; ++k) {
      const DeckSource& s = r.sources[k];
      MaterialTrainer* t = g_course_trainers[s.kind];
      // Conditions are tested anew here, so a KATA_DONE source enters at the first battle prepared
      // after KATAROMA is all learned.
      if (t != nullptr && holds(s.when)) target.add(t);
    }
  }
}

int32_t Course::hero_level() {
  const CourseTrainers& t = g_course_trainers;
  switch (recipe_.level) {
    case LevelForm::KANJI:
      return kanji_form_level(t[recipe_.level_trainer]);
    case LevelForm::KANA_THEN_KANJI:
      return kana_then_kanji_level(t.get<KataromaTrainer>(), t.get<HiraromaTrainer>(), t.get<KanjikeyTrainer>());
    case LevelForm::KANA_THEN_KANJI_AND_READINGS:
      return kana_then_kanji_level(t.get<KataromaTrainer>(), t.get<HiraromaTrainer>(), t.get<KanjikeyTrainer>()) +
             readings_terms(t[TrainerKind::READINGS], t[TrainerKind::NHSPECRD], t[TrainerKind::NHCOMPRD]);
    case LevelForm::LATE_KANJI_AND_READINGS:
      return late_kanji_level(t.get<KanjikeyTrainer>()) +
             readings_terms(t[TrainerKind::READINGS], t[TrainerKind::NHSPECRD], t[TrainerKind::NHCOMPRD]);
  }
  return 0;
}

int32_t Course::progress_lines(ProgressLines& lines) {
  const CourseTrainers& t = g_course_trainers;
  // The recipes have at most six lines, within the PROGRESS_LINES buffers. Buffers past the
  // returned count are left untouched.
  for (uint8_t i = 0; i < recipe_.line_count; ++i) {
    const LineRecipe& l = recipe_.lines[i];
    switch (l.kind) {
      case LineKind::KATAKANA:
        katakana_line(lines[i], t.get<KataromaTrainer>(), recipe_.kana_lines_with_blank);
        break;
      case LineKind::HIRAGANA:
        hiragana_line(lines[i], t.get<HiraromaTrainer>(), recipe_.kana_lines_with_blank);
        break;
      case LineKind::COUNT:
        // snprintf cuts an overlong line to 63 characters plus the closing zero; the cast makes
        // the argument match %d.
        std::snprintf(lines[i], PROGRESS_LINE_SIZE, l.format, static_cast<int>(learned_count(t[l.trainer])));
        break;
    }
  }
  return recipe_.line_count;
}
