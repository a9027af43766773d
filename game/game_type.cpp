/*
 * Turns a constant table of game types into one concrete class per row at compile time, and makes
 * an object of any of them from its position. A row's family picks the base class, and with it how
 * the game is played; its other fields supply the answers of the virtual methods. Control runs
 * from make_game_type(i) through a table of maker functions to make_row<i>, which creates the
 * class bound to row i. Compile-time checks guard the row count and the agreement between fields,
 * so those mistakes stop the build. The base classes' fallback answers stand ahead of the table.
 */
#include "game/game_type.h"

#include <array>
#include <type_traits>
#include <utility>

#include "game/course_builder.h"

// The initial 0 is also the value of a storyless trainer, so 0 alone does not tell that no game is
// running.
int32_t g_game_mode = 0;

// Gives an empty string rather than null, so a caller can draw the result without a test.
const char* GameType::description_page(int32_t) const { return ""; }

// The entry is ignored here. start_new() is virtual, so a type that overrides it alone is still
// started by play; with neither overridden, nothing happens.
void GameType::play(const GamesListEntry&) { start_new(); }

// 0 is the answer for a course that was not built, so a caller testing the result sees a type
// without a course as a failed build, not as an empty course.
int32_t GameType::build_course(int32_t) { return 0; }

// Fallback text for a trainer that brings no pages. RowGameType overrides both this and the page
// count, so the trainers made from the table show their row's pages instead.
const char* StorylessGameType::description_page(int32_t i) const {
  // The array size, the bound in the return below and the 2 from
  // StorylessGameType::description_page_count() belong together. Raising the count alone would add
  // blank pages at the end.
  static constexpr const char* PAGES[2] = {
      "This is an Thornmere storyless trainer for simple self-directed drilling.  It may be of some use to the "
      "disciplined student of Japanese.",
      "The materials taught in this game type either are or will be taught in a more organized, effective, and fun "
      "way in another mode."};
  // The range is tested before the array is read, so i = -1 and i = 2 both give the empty string.
  return i >= 0 && i < 2 ? PAGES[i] : "";
}

namespace {

// Decides the base class of a row, and so whether play runs the story or a trainer. It is separate
// from the category: "QMR R000 Language Basics" has category 5, like many trainers, yet is STORY
// and plays as a story game.
enum class Family : uint8_t { STORY, HARD_MODE, STORYLESS };

// Capacity of a row's page array. A row listing more strings than this does not compile, and
// rows_agree() refuses a larger page_count.
inline constexpr int MAX_PAGES = 5;

// One game type as plain constant data. It has to stay usable in constant expressions, because the
// family is read while classes are being chosen. Rows are filled by position, so a change in field
// order must be made in every row too; identifier and name have the same type, and swapping those
// two would still compile.
struct GameTypeRow {
  // Must differ from row to row, since a saved game has only this text to find its type again. The
  // display name can be reworded freely; this cannot.
  const char* identifier;
  const char* name;
  // Which category the chooser counts the type under. HARD rows are held to category 1 by
  // rows_agree(); for the other families it is a free choice, and STORY rows here use 0, 2 and 5.
  int32_t category;
  // Read at compile time by StoryBase, make_row and rows_agree(); no object carries it at run
  // time.
  Family family;
  // STORY rows have 1 and the HARD rows 2 to 5, one value each. The 0 of a trainer is never asked
  // for, as StorylessGameType has no story_mode().
  int32_t story_mode;  // 0 for the storyless trainers
  // A plain function pointer, so that the table can be constant. Builders taking a second argument
  // are wrapped in a lambda that fixes it; such a lambda must capture nothing, or it would not
  // convert to this pointer. Rows may share a builder: build_course_best_guess_readings gets 1
  // from its Hard Mode row and 0 from "QMR R000 Best-Guess Readings" and "Thornmere readings".
  int32_t (*build)(int32_t slot);
  // Kept by hand to equal the number of strings in pages. Neighbouring literals without a comma
  // between them join into one page, so count the commas, not the source lines. A count that is
  // too high is caught by rows_agree(); one that is too low compiles and leaves the last pages
  // unshown.
  int32_t page_count;
  // Entries past the strings given are null: a row with two pages has null in pages[2] to
  // pages[4]. Readers must therefore stop at page_count, not at MAX_PAGES.
  std::array<const char*, MAX_PAGES> pages;
};

// Short names for the scoped enum's values, to keep the rows and the tests on them readable.
constexpr Family STORY = Family::STORY;
constexpr Family HARD = Family::HARD_MODE;
constexpr Family STORYLESS = Family::STORYLESS;

// Registry order. Each page is one paragraph; the chooser shows all of a
// type's pages at once, one empty line between them, in a window 20
// columns wide below y 32, so a type's pages together stay short.
constexpr GameTypeRow ROWS[] = {
    {"QMR R000 Easy sidekana", "Easy (kanji first)", 2, STORY, 1, build_course_easy_kanji_first, 2,
     {"Recommended for players who want a gentle start with kanji and have no wish to type readings yet.  Every "
      "answer is a sound in romaji or an English word, so Brannock can be played knowing no Japanese at all.",
      "Kanji come first, each learned through an English keyword.  Hiragana is taught on the ocean and katakana "
      "in the caves.  The Special Reading Words of the ocean and the Regular Reading Words of the caves, open "
      "once the testing slimes are beaten, are asked for their meanings."}},
    {"QMR R000 Easy kana first", "Easy (kana before kanji)", 2, STORY, 1, build_course_easy_kana_first, 4,
     {"Recommended for complete beginners who cannot read kana yet and want an easy pace.  Words are answered "
      "with their English meaning, never with their reading.",
      "The first slimes of Brannock teach katakana, then hiragana: each kana is asked for its sound, typed in "
      "romaji.  Notes on pronunciation and simple kana words are mixed in.",
      "Once the kana are learned the kanji follow, each through an English keyword.  Testing slimes block the "
      "way onward until enough of them are known.",
      "On the ocean the slimes ask the meanings of Special Reading Words; in the caves, once the testing slimes "
      "are beaten, the meanings of Regular Reading Words."}},
    {"QMR R000 Easy no kana", "Easy (no kana intro)", 2, STORY, 1, build_course_easy_no_kana, 3,
     {"Recommended for players who already read katakana and hiragana and want an easy road into kanji.  Words "
      "are answered with their English meaning, so no readings are typed.",
      "There are no kana lessons: the slimes of Brannock teach kanji from the first battle, each through an "
      "English keyword.  Kana words turn up now and then to keep your reading fresh.",
      "Special Reading Words are taught on the ocean and Regular Reading Words in the caves, once the testing "
      "slimes are beaten; both are asked for their English meaning."}},
    {"QMR R000 Characters and Readings", "Standard (with kana)", 0, STORY, 1, build_course_characters_and_readings,
     2,
     {"Recommended for anyone starting Japanese from the beginning.  Brannock teaches katakana and hiragana "
      "first, then the kanji, and then the readings of real words, so that the end of the story finds you "
      "reading a good deal of written Japanese.",
      "Kana are answered with their sounds and kanji with English keywords.  Special Word Readings are taught on "
      "the ocean and Regular Reading Words in the caves, once the testing slimes are beaten: type each word's "
      "reading in romaji.  The dark caves ask kanji readings."}},
    {"QMR R000 Kanji and Readings", "Standard (no kana)", 0, STORY, 1,
     [](int32_t slot) { return build_course_kanji_and_readings(slot, 0); }, 2,
     {"Recommended for players who already read katakana and hiragana.  Brannock teaches kanji from the first "
      "battle and goes on to the readings of real words.",
      "Each kanji is learned through an English keyword.  Special Word Readings are taught on the ocean and "
      "Regular Reading Words in the caves, once the testing slimes are beaten: type each word's reading in "
      "romaji.  The dark caves ask kanji readings."}},
    {"QMR R000 Hard Kanji Recognition", "Hard Mode - Kanji Recognition", 1, HARD, 2,
     [](int32_t slot) { return build_course_kanji_and_readings(slot, 1); }, 3,
     {"Hard Mode: Brannock is spent on kanji recognition.  Nearly 2,000 kanji are taught through English "
      "keywords, and the story moves on only as fast as you learn them.",
      "Word readings are taught on the ocean and in the caves.  A kanji has \"on\" readings, which came from "
      "Chinese with the character, and \"kun\" readings, the native Japanese words it is used to write.",
      "Best kept as a further challenge for players who have played through the Standard game."}},
    {"QMR R000 Hard Kanji Readings", "Hard Mode - Best-Guess Kanji Readings", 1, HARD, 3,
     [](int32_t slot) { return build_course_best_guess_readings(slot, 1); }, 5,
     {"Hard Mode: the slimes of Brannock show a kanji and ask for a reading of it.  Nearly 2,000 kanji are taught "
      "this way, with no keywords to lean on.",
      "The \"on\" readings came from Chinese with the characters and are used mostly in compounds; the \"kun\" "
      "readings are native Japanese words, used mostly when a kanji stands alone.",
      "Many kanji have several readings, and any common one is taken: give your best guess, typed in romaji.",
      "Special Word Readings are taught on the ocean, Regular Reading Words in the caves once the testing slimes "
      "are beaten.",
      "Recommended for an additional challenge after playing through the Standard game."}},
    {"QMR R000 Hard Special Word Readings", "Hard Mode - Special Word Readings", 1, HARD, 4,
     [](int32_t slot) { return build_course_special_readings(slot, 1); }, 4,
     {"Hard Mode: Brannock is spent on Special Word Readings, about 1,400 words of a single kanji, each with a "
      "reading of its own.",
      "Most of them are read with the \"kun\" reading, the native Japanese word, rather than the \"on\" reading "
      "that came from Chinese.  No hints are given: type the reading in romaji.",
      "Simple kana words come between the harder battles to keep your kana reading quick.",
      "Recommended for an additional challenge after playing through the Standard game."}},
    {"QMR R000 Hard Regular Reading Words", "Hard Mode - Regular Reading Words", 1, HARD, 5,
     [](int32_t slot) { return build_course_regular_readings(slot, 1); }, 5,
     {"Hard Mode: Brannock is spent on Regular Reading Words, about 1,400 compounds of two or more kanji, each "
      "read by joining the readings of its kanji.",
      "Compounds mostly take the \"on\" readings, which came from Chinese with the characters; the \"kun\" "
      "readings, the native words, are used mostly when a kanji stands alone.",
      "No hints are given: type the whole reading in romaji.",
      "Katakana loan words come between the harder battles to keep your kana reading quick.",
      "Recommended for an additional challenge after playing through the Standard game."}},
    {"QMR R000 Kanji Recognition", "Normal (kanji first)", 2, STORY, 1,
     [](int32_t slot) { return build_course_kanji_recognition(slot, 0); }, 4,
     {"Recommended for players who want to start on kanji at once and pick up the kana along the way.",
      "The slimes of Brannock teach kanji from the first battle, each through an English keyword.  Hiragana is "
      "taught on the ocean and katakana in the caves.",
      "Words are answered with their reading, typed in romaji, with a hint to help.  Special Word Readings are "
      "taught on the ocean.",
      "Regular Reading Words are taught in the caves, once the testing slimes are beaten.  Notes on "
      "pronunciation and kana words are mixed in."}},
    {"QMR R000 Katakana Hiragana Kanji", "Normal (kana before kanji)", 2, STORY, 1, build_course_kana_before_kanji,
     4,
     {"Recommended for beginners who cannot read kana yet.  Brannock starts with katakana and hiragana and comes "
      "to kanji once the kana are learned.",
      "Each kana is asked for its sound, typed in romaji.  Notes on pronunciation and simple kana words are "
      "mixed in as you go.",
      "The kanji are learned through English keywords.  Testing slimes block the way onward until enough of "
      "them are known.",
      "Words are answered with their reading, with a hint to help: Special Word Readings on the ocean, Regular "
      "Reading Words in the caves once the testing slimes are beaten."}},
    {"QMR R000 Normal no kana", "Normal (no kana intro)", 2, STORY, 1, build_course_normal_no_kana, 3,
     {"Recommended for players who already read katakana and hiragana and want to start on kanji at once.",
      "The slimes of Brannock teach kanji from the first battle, each through an English keyword.  Kana words "
      "turn up now and then to keep your reading fresh.",
      "Words are answered with their reading, typed in romaji, with a hint to help: Special Word Readings on "
      "the ocean, Regular Reading Words in the caves once the testing slimes are beaten."}},
    {"QMR R000 Best-Guess Readings", "Hard (kanji best-guess readings)", 2, STORY, 1,
     [](int32_t slot) { return build_course_best_guess_readings(slot, 0); }, 4,
     {"Recommended for players who know the kanji by sight and want to learn how they are read.",
      "The slimes of Brannock show a kanji and ask for a reading of it.  Any common reading is taken: give your "
      "best guess, typed in romaji.",
      "Word readings follow without hints: Special Word Readings on the ocean, Regular Reading Words in the "
      "caves once the testing slimes are beaten.",
      "Kana words and katakana loan words come between the harder battles."}},
    {"Thornmere kataroma", "Storyless: Katakana", 4, STORYLESS, 0, build_course_katakana, 4,
     {"A Thornmere storyless trainer for katakana.  Slimes show katakana and you type their sounds in romaji, in "
      "a forest with no end and no story to follow.",
      "Katakana is the angular kana, used mostly for words taken from other languages, for foreign names and for "
      "sounds.",
      "The plain katakana come first, then the voiced and the combined ones.  Short notes on pronunciation are "
      "mixed in.",
      "Katakana is also taught, with hiragana and kanji, in the story game \"Standard (with kana)\"."}},
    {"Thornmere kataprmr", "Storyless: Katakana Word Primer", 4, STORYLESS, 0, build_course_katakana_word_primer,
     3,
     {"A Thornmere storyless trainer for first words in katakana.  Slimes show an easy katakana word and you type "
      "its English meaning.",
      "Many are words that English speakers already know, such as ice cream: a good first step once the "
      "katakana themselves are learned.",
      "Katakana loan words of every kind come up between the primer's words."}},
    {"Thornmere hiraroma", "Storyless: Hiragana", 4, STORYLESS, 0, build_course_hiragana, 4,
     {"A Thornmere storyless trainer for hiragana.  Slimes show hiragana and you type their sounds in romaji, in "
      "a forest with no end and no story to follow.",
      "Hiragana is the rounded kana.  It writes word endings and little grammar words, and any word whose kanji "
      "a reader may not know.",
      "The plain hiragana come first, then the voiced and the combined ones.  Short notes on pronunciation are "
      "mixed in.",
      "Hiragana is also taught, with katakana and kanji, in the story game \"Standard (with kana)\"."}},
    {"Thornmere hiraprmr", "Storyless: Hiragana Word Primer", 4, STORYLESS, 0, build_course_hiragana_word_primer,
     2,
     {"A Thornmere storyless trainer for first words in hiragana.  Slimes show a short, simple hiragana word and "
      "you type its English meaning.",
      "A good first step once the hiragana are learned.  Other kana words come up between the primer's words."}},
    {"Thornmere wapuro", "Storyless: Romaji-Kana Entry", 4, STORYLESS, 0, build_course_romaji_kana_entry, 2,
     {"A Thornmere storyless trainer for typing Japanese in romaji.  Slimes show a kana and you type the romaji "
      "that a Japanese keyboard turns into it.",
      "It drills the spellings a computer expects, small kana and long sounds included.  Katakana loan words come "
      "up in between."}},
    {"Thornmere kanatype", "Storyless: Kana Touchtyping", 4, STORYLESS, 0, build_course_kana_touchtyping, 2,
     {"A Thornmere storyless trainer for kana touch-typing.  Slimes show a kana and you press its key on a "
      "Japanese kana keyboard, with a picture of the keyboard to help.",
      "Each key gives one kana, with Shift for the small ones.  Short notes on pronunciation come up in "
      "between."}},
    {"Thornmere gramprmr", "Storyless: Text Entry Grammar", 4, STORYLESS, 0, build_course_text_entry_grammar, 1,
     {"A Thornmere storyless trainer for the first grammar words.  Slimes describe a little grammar word or short "
      "form in English, and you type the Japanese in romaji.  Kana words come up in between."}},
    {"Thornmere kanjikey", "Storyless: Kanji Recognition", 5, STORYLESS, 0,
     [](int32_t slot) { return build_course_kanji_recognition(slot, 0); }, 4,
     {"A Thornmere storyless trainer for kanji recognition: slimes show a kanji and you type its English keyword.",
      "The keywords are short names for the meanings.  Once a kanji is known by sight, learning its readings "
      "comes much more easily.",
      "The kanji come in the same order and stages as in the story games, a few look-alikes at a time.",
      "For kanji along a story, with the readings of words to follow, play one of the Standard games."}},
    {"Thornmere compmean", "Regular Reading Words (Keywords)", 5, STORYLESS, 0, build_course_regular_words_keywords,
     4,
     {"A Thornmere storyless trainer for the meanings of Regular Reading Words: slimes show a word of two or more "
      "kanji and you type its English keyword.",
      "These compounds are read by joining the readings of their kanji.  Here only the meaning is asked.",
      "Katakana loan words come up between the compounds.",
      "The list of English synonyms accepted for each keyword is still meagre: when a right meaning is refused, "
      "learn the keyword given."}},
    {"Thornmere specmean", "Special Reading Vocabulary (Keywords)", 5, STORYLESS, 0,
     build_course_special_vocabulary_keywords, 4,
     {"A Thornmere storyless trainer for the meanings of Special Reading Words: slimes show a word and you type "
      "its English keyword.",
      "These words are read with readings of their own, mostly the native Japanese ones.  Here only the meaning "
      "is asked.",
      "Simple kana words come up between them.",
      "The list of English synonyms accepted for each keyword is still meagre: when a right meaning is refused, "
      "learn the keyword given."}},
    {"Thornmere compread", "Storyless: Regular Reading Words", 5, STORYLESS, 0, build_course_regular_reading_words,
     4,
     {"A Thornmere storyless trainer for the readings of Regular Reading Words: slimes show a word of two or more "
      "kanji and you type its reading in romaji.",
      "These compounds are read by joining the readings of their kanji, mostly the \"on\" readings that came from "
      "Chinese.",
      "A hint shown beside the word helps; katakana loan words come up in between.",
      "The Standard games teach the same words without hints, in the caves."}},
    {"Thornmere specread", "Storyless: Special Readings Vocabulary", 5, STORYLESS, 0,
     build_course_special_readings_vocabulary, 4,
     {"A Thornmere storyless trainer for the readings of Special Reading Words: slimes show a word and you type "
      "its reading in romaji.",
      "These words are read with readings of their own, mostly the \"kun\" readings, the native Japanese words.",
      "A hint shown beside the word helps; simple kana words come up in between.",
      "The Standard games teach the same words without hints, on the ocean."}},
    {"Thornmere readings", "Storyless: Best-Guess Kanji Readings", 5, STORYLESS, 0,
     [](int32_t slot) { return build_course_best_guess_readings(slot, 0); }, 3,
     {"A Thornmere storyless trainer for kanji readings: slimes show a kanji and you type a reading of it in "
      "romaji.  Any common reading is taken.",
      "A kanji has \"on\" readings, which came from Chinese, and \"kun\" readings, the native Japanese words; "
      "guess the likeliest.",
      "The same readings are taught along the story in \"Hard Mode - Best-Guess Kanji Readings\"."}},
    {"Thornmere nhcomprd", "Storyless: Unhinted Regular Readings", 5, STORYLESS, 0,
     [](int32_t slot) { return build_course_regular_readings(slot, 0); }, 1,
     {"A Thornmere storyless trainer for the readings of Regular Reading Words without hints: slimes show a word "
      "of two or more kanji and you type its whole reading in romaji.  Katakana loan words come up in between."}},
    {"Thornmere nhspecrd", "Storyless: Unhinted Special Readings", 5, STORYLESS, 0,
     [](int32_t slot) { return build_course_special_readings(slot, 0); }, 1,
     {"A Thornmere storyless trainer for the readings of Special Reading Words without hints: slimes show a word "
      "and you type its reading in romaji.  Simple kana words come up in between."}},
    {"Thornmere simphira", "Storyless: Starter Vocabulary", 5, STORYLESS, 0, build_course_starter_vocabulary, 2,
     {"A Thornmere storyless trainer for a first vocabulary: slimes show a simple word in hiragana and you type "
      "its English meaning.",
      "The words come in small lessons by topic: things, commands, describing words and grammar words.  "
      "Katakana loan words come up in between."}},
    {"Thornmere gramform", "Storyless: Grammar Patterns", 5, STORYLESS, 0, build_course_grammar_patterns, 2,
     {"A Thornmere storyless trainer for grammar patterns: slimes describe a grammar word or form in English and "
      "you type the Japanese in romaji.",
      "X stands for the word a pattern attaches to.  Some patterns have a plain and a polite style; the slime "
      "says which one it wants."}},
    {"Thornmere verbform", "Storyless: Verb Forms", 5, STORYLESS, 0, build_course_verb_forms, 2,
     {"A Thornmere storyless trainer for verb forms: a slime shows a verb and a form of the model verb suru, and "
      "you type the verb in that same form, in romaji.",
      "Polite, negative, past, causative and many more forms are drilled.  Kana words come up in between."}},
    {"Thornmere pureread", "Storyless: Unhinted Word Readings", 5, STORYLESS, 0,
     build_course_unhinted_word_readings, 3,
     {"A Thornmere storyless trainer for reading words and kanji aloud: slimes show one and you type its reading "
      "in romaji, with no hints.",
      "Over 6,000 kanji and words are drilled, in the order their kanji are taught.",
      "Simple kana words come up between them."}},
    {"QMR R000 Language Basics", "Original Easy Mode", 5, STORY, 1, build_course_language_basics, 3,
     {"This game type was set aside in favour of the Easy and Normal games, and is kept for old saved games.",
      "It is no longer maintained: it may have rough edges that the other game types do not.",
      "It teaches mostly basic vocabulary, written in hiragana rather than kanji, with some verb forms and "
      "grammar."}},
};
// MAKERS is sized by GAME_TYPE_COUNT, so a row added without raising the constant would never get
// a maker. The check sees only the number of rows, not their order: DEFAULT_GAME_TYPE is position
// 10, now "QMR R000 Katakana Hiragana Kanji", and a row inserted above it would silently make the
// default a different type. Adding at the end avoids that.
static_assert(std::size(ROWS) == GAME_TYPE_COUNT);

// What every concrete class answers from its row.
template <typename Base, int N>
class RowGameType : public Base {
 protected:
  // A reference into the static table, bound at compile time. Nothing is copied and the object
  // gains no data member, so all objects of one class answer alike.
  static constexpr const GameTypeRow& ROW = ROWS[N];

 public:
  // Points at a string literal, so the text outlives the object. As each row has an identifier,
  // has_identifier() is true for all the table's types.
  const char* identifier() const override { return ROW.identifier; }
  const char* display_name() const override { return ROW.name; }
  // Replaces the base's number, including the 2 of StorylessGameType, and has to be overridden
  // together with description_page() below.
  int32_t description_page_count() const override { return ROW.page_count; }
  const char* description_page(int32_t i) const override {
    // The bound is the row's own count because later entries are null: for a row with one page, i
    // = 1 gives the empty string and not the null in pages[1]. The sign is tested before the cast,
    // which would turn -1 into a huge index.
    return i >= 0 && i < ROW.page_count ? ROW.pages[static_cast<size_t>(i)] : "";
  }
  // The row wins over the family's default. "Thornmere kanjikey" answers 5 although
  // StorylessGameType alone would say 4; for HARD rows the two are equal by rows_agree().
  int32_t category() const override { return ROW.category; }
  // Fulfils the pure virtual build_course() of the story and storyless bases, without which the
  // row classes could not be created. The slot and the result pass through unchanged.
  int32_t build_course(int32_t slot) override { return ROW.build(slot); }
};

// Anything that is not HARD gives StoryGameType, a STORYLESS row included, so the alias is
// meaningful only for story rows. make_row keeps to that by testing for STORYLESS first.
template <int N>
using StoryBase = std::conditional_t<ROWS[N].family == HARD, HardModeGameType, StoryGameType>;

// Story rows need a class of their own because story_mode() exists only below StoryGameType; an
// override in RowGameType would not compile over the storyless base. Running the story is
// inherited from StoryGameType.
template <int N>
class StoryGameTypeOf final : public RowGameType<StoryBase<N>, N> {
 public:
  // Lets each Hard Mode row report its own mode: row 6 answers 3, where HardModeGameType by itself
  // says 2. ROWS[N] is named directly because ROW sits in a base that depends on N, where an
  // unqualified name is not looked up.
  int32_t story_mode() const override { return ROWS[N].story_mode; }
};

// Needs nothing beyond the row's answers: play() and start_new() come from StorylessGameType.
template <int N>
class StorylessGameTypeOf final : public RowGameType<StorylessGameType, N> {};

// One function per row, all with the same signature, so that their addresses fit in a single
// array. The result is held as the base type, and deleting it that way relies on GameType's
// virtual destructor.
template <int N>
std::unique_ptr<GameType> make_row() {
  // Settled at compile time, and the branch not taken is not instantiated, so each row yields
  // exactly one concrete class. N = 13, "Thornmere kataroma", takes this branch.
  if constexpr (ROWS[N].family == STORYLESS) {
    return std::make_unique<StorylessGameTypeOf<N>>();
  } else {
    // Both STORY and HARD rows come here, and StoryBase tells them apart: N = 5 is built over
    // HardModeGameType, N = 3 over StoryGameType.
    return std::make_unique<StoryGameTypeOf<N>>();
  }
}

// Rows must agree with their family: a Hard Mode class keeps category 1
// and a story mode of 2..5, the storyless ones have none.
constexpr bool rows_agree() {
  for (const GameTypeRow& r : ROWS) {
    // Row 8, with category 1 and mode 5, passes; mode 6, or category 2 on a HARD row, fails the
    // build.
    if (r.family == HARD && (r.category != CATEGORY_HARD_MODE || r.story_mode < 2 || r.story_mode > 5)) return false;
    // The category is left out on purpose of the rule: a story game may be on a tab or on none.
    if (r.family == STORY && r.story_mode != 1) return false;
    if (r.family == STORYLESS && r.story_mode != 0) return false;
    // Has to come before the loop, which uses page_count as its limit into an array of MAX_PAGES
    // entries. It also demands at least one page, so no type is without a description.
    if (r.page_count < 1 || r.page_count > MAX_PAGES) return false;
    for (int i = 0; i < r.page_count; ++i) {
      // Catches a count higher than the strings given: with page_count 3 and two strings, pages[2]
      // is null and the row is refused. Null entries beyond the count are normal and not looked
      // at.
      if (r.pages[static_cast<size_t>(i)] == nullptr) return false;
    }
  }
  return true;
}
// A failure here names no row. Look first at the row last changed: its family against category and
// story mode, then its page count.
static_assert(rows_agree());

template <size_t... I>
constexpr std::array<std::unique_ptr<GameType> (*)(), sizeof...(I)> makers(std::index_sequence<I...>) {
  // Expands to &make_row<0>, &make_row<1> and so on in rising order, which is what makes entry i
  // the maker of row i.
  return {&make_row<static_cast<int>(I)>...};
}
// A compile-time constant, so it is ready before any constructor of a global object runs, and such
// a constructor may already call make_game_type().
constexpr auto MAKERS = makers(std::make_index_sequence<GAME_TYPE_COUNT>());

}  // namespace

// Each call creates a new object that the caller owns; nothing is cached, so two calls with the
// same i give two separate objects of the same class.
std::unique_ptr<GameType> make_game_type(int32_t i) {
  // Both ends are tested while i is still signed: -1 and 33 give null, 0 and 32 are the first and
  // last rows.
  if (i < 0 || i >= GAME_TYPE_COUNT) return nullptr;
  return MAKERS[static_cast<size_t>(i)]();
}
