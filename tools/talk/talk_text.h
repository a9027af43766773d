#pragma once
// Reading and checking the townsfolk's fixed talk texts, as kept in
// data/talk/<region>.talk (UTF-8):
//
//   # a comment line
//   TalkIThinkTheresSomething       a talk's name, alone, at column 0
//     "I think there's something "  one row per line, between double quotes,
//     "seriously wrong with my "    so that trailing blanks show
//     "partner."
//     --                            a page break (after a full first page)
//
// Rows are taken verbatim between the first and the last quote of the line.
// The rows are held in EUC-JP, converted through iconv, because the limits
// of a talk screen's page count EUC-JP bytes.

#include <cstdint>
#include <string>
#include <vector>

// The talk screen's page: five rows of 29 bytes of text (the row buffer's
// thirtieth byte holds the end), one page or two.
inline constexpr int32_t TALK_TEXT_ROW_BYTES = 29;
inline constexpr int32_t TALK_TEXT_PAGE_ROWS = 5;
inline constexpr int32_t TALK_TEXT_MAX_PAGES = 2;

struct TalkRegionFile {
  const char* stem;        // data/talk/<stem>.talk
  const char* enumerator;  // its TalkRegion enumerator
};

// The regions in their fixed order: the order of the generated ids.
inline constexpr TalkRegionFile TALK_REGION_FILES[] = {
    {"home_island", "HomeIsland"},
    {"castle", "Castle"},
    {"slime_cave", "SlimeCave"},
    {"nameless_island", "NamelessIsland"},
    {"smith_and_tinker", "SmithAndTinker"},
    {"kabu", "Kabu"},
    {"ninjinia", "Ninjinia"},
    {"woods_isle", "WoodsIsle"},
};
inline constexpr int32_t TALK_REGION_FILE_COUNT = 8;
static_assert(sizeof(TALK_REGION_FILES) / sizeof(TALK_REGION_FILES[0]) == TALK_REGION_FILE_COUNT);

struct TalkSource {
  std::string name;
  int32_t line = 0;                            // the line of its name
  std::vector<std::vector<std::string>> pages;  // rows as written (UTF-8)
  std::vector<std::vector<std::string>> euc;    // the same rows in EUC-JP
};

struct TalkRegionSource {
  int32_t region = 0;  // index into TALK_REGION_FILES
  std::string path;
  std::vector<TalkSource> talks;
};

// Parses one region file's text and checks every talk in it: the layout
// limits, no empty row, and the naming rule. Each fault is appended to
// errors as "<file name>:<line>: <what is wrong>"; the talks that parsed are
// returned either way.
std::vector<TalkSource> parse_talk_text(const std::string& text, const std::string& file_name,
                                        std::vector<std::string>* errors);

// The naming rule: a talk is named Talk and the first words of its text,
// each capitalised, apostrophes dropped, then an optional number for a
// repeated text. The name takes four words, or the whole of a shorter text;
// a name may take more words to tell two texts apart, and a name that
// holds a whole text may end in one capitalised word that does the same.
// A text of dots alone is a silence, named TalkSilence and a number. A text
// with no Latin letter or digit (a katakana cry) carries its reading in the
// name and is not checked here. On failure `why` says what is wrong.
bool follows_naming_rule(const std::string& name,
                         const std::vector<std::vector<std::string>>& pages, std::string* why);

// The words of a text as the naming rule reads them: runs of Latin letters
// and digits, apostrophes dropped, the first letter of each capitalised;
// a row end also ends a word.
std::vector<std::string> talk_name_words(const std::vector<std::vector<std::string>>& pages);

// Reads data/talk/ in region order and checks the whole set: every region
// file present, no other .talk file, no name defined twice. Faults are
// appended to errors.
std::vector<TalkRegionSource> read_talk_folder(const std::string& folder,
                                               std::vector<std::string>* errors);

// The generated sources: the header with the TalkRegion and TalkId
// enumerations, and the initialiser list of the text table.
std::string talk_ids_header(const std::vector<TalkRegionSource>& regions);
std::string talk_table_rows(const std::vector<TalkRegionSource>& regions);
