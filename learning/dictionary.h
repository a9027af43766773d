#pragma once
// The learning dictionary: static tables of fixed-layout records whose text
// fields point at constant EUC-JP (Japanese) or ASCII (English) strings.
// Readings that the player types are stored in katakana. Every table is
// declared with its record count; the providers take both.

#include <cstdint>

// Two consecutive fields: a count, then that many string pointers (null when
// the count is 0).
struct TextList {
  uint32_t count;
  const char* const* items;
};

struct KanjiRecord {
  const char* kanji;
  const char* reading;          // main reading, katakana, never null
  TextList readings;            // further readings, katakana
  const char* keyword;          // English keyword
  TextList accepted;            // accepted alternative keywords
  TextList further;             // further alternative keywords
  TextList unused;              // empty in every record
  TextList stories;             // exactly one mnemonic story
  TextList meaning_notes;
  TextList remarks;
};

// Records of the special-reading and compound word tables (and their
// unhinted subsets, whose hint and hint_note are null).
struct WordRecord {
  const char* written;          // kanji with kana
  const char* kanji_hiragana;   // reading of the kanji part, hiragana
  const char* kanji_katakana;   // reading of the kanji part, katakana
  const char* reading;          // full reading, katakana
  const char* hint;             // English gloss shown as a hint
  const char* hint_note;        // "" or a note such as "(verb)"
  const char* meaning;
  const char* meaning_note;
  TextList readings;            // further readings
  const char* keyword;          // the gloss as one hyphen-joined keyword
  TextList accepted;            // accepted meanings
  int32_t kanji_index;          // row of KanjiTable the word belongs to
};

struct PureReadingRecord {
  const char* written;
  const char* partial_reading;  // katakana
  const char* reading;          // full reading, katakana
  TextList accepted;            // further accepted readings
  int32_t kanji_index;
};

struct KanaWordRecord {
  const char* hiragana;
  const char* katakana;
  const char* meaning;
};

struct StarterTopic {
  const char* part_of_speech;   // "Simple Things"
  const char* topic;            // "fairy tale"
};

struct StarterWordRecord {
  const StarterTopic* topic;
  const char* hiragana;
  const char* meaning;
  TextList accepted;
  TextList further;
  TextList homophones;          // meanings of other words the same kana spell
  int32_t repeats_kana;         // 1 when an earlier record spells the same kana
};

struct LoanWordRecord {
  const char* katakana;
  const char* katakana_again;   // identical to katakana in every record
  const char* meaning;
};

// EasyKatakanaTable and SimpleHiraganaTable.
struct KanaMeaningRecord {
  const char* kana;
  const char* meaning;
  TextList accepted;
  TextList further;
};

// GrammarFormTable and GrammarPrimerTable.
struct GrammarRecord {
  const char* description;      // X stands for the word the form attaches to
  const char* style_note;       // optional
  const char* form;             // katakana
  TextList accepted;
  int32_t placement;            // 0 alone, 1 follows X, 2 precedes X
};

struct VerbFormRecord {
  const char* model;            // "せよ"
  const char* model_form;       // the form of する
  const char* command_form;     // the drilled verb's command form
  const char* answer;           // the drilled verb in the asked form
  TextList accepted;
};

// A sound of the kana introduction. The two hints point into the
// PronunciationHintList and are set once at start-up.
struct KanaSoundRecord {
  const char* wide;             // "ｋａ", "ｎ′ｊｉ"
  const char* romaji;           // "ka", "n'ji"
  const char* hiragana;         // "か", "んじ"
  const char* katakana;         // null for the three particle records
  const char* consonant_hint;
  const char* vowel_hint;
  const char* typing;           // what romaji input turns into the kana; null for long vowels
  const char* note;             // optional
};

struct PronunciationTextRecord {
  const char* full_width;       // "ｔｓｕ"
  const char* romaji;           // "tsu"
  const char* text;
};

struct KanaRomajiRecord {
  const char* hiragana;         // one or two characters
  const char* romaji;
};

struct KanaRecord {
  const char* kana;
  const char* romaji;
  const char* unused[4];        // null in every record
};

// A lesson: a consecutive slice of a table's record-pointer array.
struct KanaLesson {
  uint32_t count;
  const KanaRecord* const* first;
};

template <typename Record>
struct Table {
  const Record* records;
  uint32_t count;
};

// A lesson of look-alike kanji: a consecutive slice of g_kanji_pointers.
struct KanjiLesson {
  uint32_t count;
  const KanjiRecord* const* first;
};

// A lesson of the starter vocabulary: item indexes first .. first + count - 1.
struct StarterLesson {
  uint32_t first;
  uint32_t count;
};

extern const Table<KanjiRecord> g_kanji_table;
extern const Table<WordRecord> g_special_word_table;
extern const Table<WordRecord> g_compound_word_table;
extern const Table<WordRecord> g_unhinted_special_word_table;
extern const Table<WordRecord> g_unhinted_compound_word_table;
extern const Table<PureReadingRecord> g_pure_reading_table;
extern const Table<KanaWordRecord> g_kana_word_table;
extern const Table<StarterWordRecord> g_starter_vocabulary_table;
extern const Table<StarterTopic> g_starter_topic_list;
extern const Table<StarterLesson> g_starter_vocabulary_lesson_list;
extern const Table<LoanWordRecord> g_loan_word_table;
extern const Table<KanaMeaningRecord> g_easy_katakana_table;
extern const Table<KanaMeaningRecord> g_simple_hiragana_table;
extern const Table<GrammarRecord> g_grammar_form_table;
extern const Table<GrammarRecord> g_grammar_primer_table;
extern const Table<VerbFormRecord> g_verb_form_table;
extern const Table<KanaSoundRecord> g_kana_sound_table;
extern const Table<PronunciationTextRecord> g_pronunciation_text_table;
extern const Table<KanaRomajiRecord> g_kana_romaji_table;
extern const Table<KanaRecord> g_basic_hiragana_table;
extern const Table<KanaRecord> g_voiced_hiragana_table;
extern const Table<KanaRecord> g_basic_katakana_table;
extern const Table<KanaRecord> g_voiced_katakana_table;
inline constexpr uint32_t BASIC_KANA_COUNT = 48;
// The 48 record pointers of each basic kana table, in record order, and the
// lessons cut from them.
extern const KanaRecord* const g_basic_hiragana_pointers[BASIC_KANA_COUNT];
extern const KanaRecord* const g_basic_katakana_pointers[BASIC_KANA_COUNT];
extern const Table<KanaLesson> g_hiragana_lesson_list;
extern const Table<KanaLesson> g_katakana_lesson_list;

inline constexpr int KANA_KEY_CODE_COUNT = 62;
// One EUC-JP character a word, first byte lowest.
extern const uint32_t g_kana_key_code_table[KANA_KEY_CODE_COUNT];

inline constexpr uint32_t KANJI_COUNT = 1972;
inline constexpr uint32_t KANJI_LESSON_COUNT = 300;
inline constexpr uint32_t STARTER_LESSON_COUNT = 45;
inline constexpr uint32_t HIRAGANA_LESSON_COUNT = 7;
inline constexpr uint32_t KATAKANA_LESSON_COUNT = 8;
inline constexpr uint32_t VOICED_HIRAGANA_COUNT = 25;
inline constexpr uint32_t VOICED_KATAKANA_COUNT = 26;
inline constexpr uint32_t PRONUNCIATION_HINT_COUNT = 26;
inline constexpr uint32_t SPECIAL_WORD_COUNT = 1414;
inline constexpr uint32_t COMPOUND_WORD_COUNT = 1401;
inline constexpr uint32_t UNHINTED_SPECIAL_WORD_COUNT = 1385;
inline constexpr uint32_t UNHINTED_COMPOUND_WORD_COUNT = 1399;
inline constexpr uint32_t PURE_READING_COUNT = 6071;
inline constexpr uint32_t KANA_WORD_COUNT = 1065;
inline constexpr uint32_t LOAN_WORD_COUNT = 355;
inline constexpr uint32_t EASY_KATAKANA_COUNT = 129;
inline constexpr uint32_t SIMPLE_HIRAGANA_COUNT = 103;
inline constexpr uint32_t GRAMMAR_FORM_COUNT = 455;
inline constexpr uint32_t GRAMMAR_PRIMER_COUNT = 168;
inline constexpr uint32_t VERB_FORM_COUNT = 507;
inline constexpr uint32_t KANA_SOUND_COUNT = 168;
inline constexpr uint32_t PRONUNCIATION_TEXT_COUNT = 37;
inline constexpr uint32_t KANA_ROMAJI_COUNT = 113;

// The KanjiTable records in table order, and the 300 lessons cut from them.
extern const KanjiRecord* const g_kanji_pointers[KANJI_COUNT];
extern const Table<KanjiLesson> g_kanji_lesson_list;

// The kana sound records themselves: writable, because the hints are filled
// at start-up.
extern KanaSoundRecord g_kana_sound_records[KANA_SOUND_COUNT];

// The consonant and vowel hints, each "letters: advice".
extern const char* const g_pronunciation_hint_list[PRONUNCIATION_HINT_COUNT];

// Sets the two hint fields of every record from its row: the rows fix which
// sound each record is. Runs during static initialisation; running it again
// changes nothing.
void fill_kana_sound_hints(KanaSoundRecord* records, uint32_t count);
void fill_kana_sound_hints();
