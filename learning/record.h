#pragma once
// The learning record: every judged answer is one text line of seven fields
// ("time material key mode first typed result"), appended to the record
// files and replayed into the review records; at the start of a game the
// files are read back line by line. This header holds the line format: the
// code tables, the parser and the writer's line builder. The files
// themselves are in record_file.h and record_log.h, the replay in
// record_manager.h.
//
// The reader and the writer agree on one rule: a field never holds a blank
// or a control byte, and never exceeds its limit. The writer therefore maps
// or refuses whatever would break a field, so that every line it writes
// reads back as written.

#include <cstddef>
#include <cstdint>

#include "learning/name_index.h"
#include "learning/record_line.h"

inline constexpr int RECORD_CODE_LIMIT = 3;
// A line is read into at most this many characters; a line that reaches the
// limit without its newline is bad.
inline constexpr size_t RECORD_LINE_LIMIT = 2047;
// Room for the longest line the writer can build, terminator included.
inline constexpr size_t RECORD_LINE_CAPACITY = 2048;
// A time field holds at most ten digits (the 32-bit clock).
inline constexpr int RECORD_TIME_DIGITS = 10;

// The code text of a mode index ("int"), or null outside 0..7.
const char* mode_code_text(int32_t mode);
// The code index of a text, or -1 for a text that is no code. "unk" and
// "err" are found (0); they are refused as line contents by the parser.
int32_t find_mode_code(const char* text);
int32_t find_result_code(const char* text);

// The two code indexes of 256 slots each; filled by the start-up (or by the
// first look-up), and filling them again changes nothing. Releasing them
// frees every copied code; a later look-up fills them again.
extern NameIndex<int32_t> g_mode_code_index;
extern NameIndex<int32_t> g_result_code_index;
void build_record_code_indexes();
void release_record_code_indexes();

// Parses one line of `length` bytes (a final "\n", then a final "\r", are
// not part of it). False for a bad line: no time, a time of more than ten
// digits or past the 32-bit clock, fewer or more than six fields after it,
// an unknown or empty code ("unk", "err"), or a control byte anywhere.
// Fields longer than their limits are cut, and the rest of a cut field is
// read as the start of the next one.
bool parse_record_line(const char* text, size_t length, RecordLine* out);
// The same over a zero-terminated text.
bool parse_record_line(const char* text, RecordLine* out);

// The typed-answer field as the writer puts it: "-" for an empty or null
// answer, blanks and control bytes as "_", and at most 63 bytes, cut before
// a character that would not fit whole (EUC-JP characters of two or three
// bytes stay together). out holds RECORD_TYPED_LIMIT + 1 bytes.
void typed_answer_field(const char* typed, char* out);
// A material id or key that a line can carry: not empty, within its limit,
// and free of blanks and control bytes.
bool record_field_fits(const char* text, size_t limit);

// Builds the line without its newline into out (RECORD_LINE_CAPACITY bytes).
// False, and nothing built, when the material id or key cannot be carried
// or the mode or result is one the reader refuses ("unk", "err", or outside
// the tables).
bool build_record_line(char* out, uint32_t time, const char* material_id, const char* key, int32_t mode,
                       bool first, const char* typed, int32_t result);
