#pragma once
// Reading and repairing record files. A record file is read line by line:
// a line ends at "\n" or at the end of the file, a final "\r" is not part of
// it, and a line that reaches 2,047 characters without its "\n" is bad as a
// whole (up to its "\n").
//
// A repair never puts a line at risk: the good lines go to a new file that is
// written and checked in full and then renamed over the old one, so a crash
// or a full disk at any point leaves either the old file or the new one. The
// lines it drops are kept in a side file.

#include <cstddef>
#include <cstdint>
#include <string>

#include "learning/record_line.h"

// The companion that a repair leaves empty beside the file: path + "temp".
std::string record_temp_path(const char* path);
// Where a repair keeps the lines it dropped, appended: path + ".bad".
std::string record_side_path(const char* path);

// Reads a whole file in large blocks and hands out its lines.
class RecordFileReader {
 public:
  RecordFileReader() = default;
  ~RecordFileReader();
  RecordFileReader(const RecordFileReader&) = delete;
  RecordFileReader& operator=(const RecordFileReader&) = delete;

  // False when the file cannot be opened for reading; errno tells why.
  bool open(const char* path);
  void close();
  // The next line: its text (without "\n" and a final "\r") and length, and
  // whether it was cut at the line limit. `raw` and `raw_length` give the
  // line as it lies in the file, "\n" included when there is one. False at
  // the end of the file, and after a read error (read_failed() then holds).
  struct Line {
    const char* text;
    size_t length;
    bool too_long;
    const char* raw;
    size_t raw_length;
  };
  bool next(Line* line);
  bool read_failed() const { return read_failed_; }
  // Whether the last line read ended with "\n" (true for an empty file).
  bool ended_with_newline() const { return ended_with_newline_; }

 private:
  bool fill();

  int fd_ = -1;
  std::string buffer_;
  size_t start_ = 0;  // first byte not handed out
  bool eof_ = false;
  bool read_failed_ = false;
  bool ended_with_newline_ = true;
  std::string long_line_;  // a line too long for the block, put together
};

// Whether a line read by RecordFileReader is a good record line; fills out.
bool parse_file_line(const RecordFileReader::Line& line, RecordLine* out);

// Keeps only the good lines of the file, in order and as read. Returns
// false, leaving the file as it was, when it cannot be read or the new file
// or the side file cannot be written in full; a line goes to standard error
// then. `dropped` (when given) receives the number of lines dropped.
bool rewrite_record_file(const char* path, uint32_t* dropped = nullptr);
