#pragma once
// The two record files a running game appends to: the all-games log and the
// log of the game's slot. Each line is handed to the system in one write as
// soon as it is logged, so a crash of the game loses no line that was logged
// before it. A line never joins a line that was left without its newline (a
// file cut short, a write that failed half way): a newline goes first.
//
// A log that cannot be opened, or a line that cannot be written, is told on
// standard error (once for each run of failures) and counted; the caller of
// open can show it to the player.

#include <cstdint>
#include <string>

class RecordLog {
 public:
  RecordLog() = default;
  ~RecordLog();
  RecordLog(const RecordLog&) = delete;
  RecordLog& operator=(const RecordLog&) = delete;

  // Opens the file for appending, creating it when missing. False, told on
  // standard error, when it cannot be opened.
  bool open(const char* path);
  void close();
  bool is_open() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }
  // Appends the line and its newline. False when the log is not open or the
  // write failed.
  bool write_line(const char* line);
  // Lines are handed to the system as they are written; nothing waits.
  bool flush() const { return is_open(); }
  // Opens the file again when this log is open on path, which a repair has
  // just replaced.
  void reopen_if_at(const char* path);
  // Lines that could not be written since the log was opened.
  uint32_t lost_lines() const { return lost_lines_; }

 private:
  // The bytes that reached the file.
  size_t write_all(const char* data, size_t n);

  int fd_ = -1;
  std::string path_;
  bool needs_newline_ = false;
  bool failing_ = false;
  uint32_t lost_lines_ = 0;
};

extern RecordLog g_record_all_log;  // playerdata/record_all.txt
extern RecordLog g_record_log;      // playerdata/record%04d.txt of the game's slot

// The learning record of every game, and of one slot.
inline constexpr const char* RECORD_ALL_PATH = "playerdata/record_all.txt";
inline constexpr int RECORD_LOG_PATH_CAPACITY = 32;
// Saved games have the slots 0 .. LAST_GAME_SLOT.
inline constexpr int32_t LAST_GAME_SLOT = 9999;

// Writes "playerdata/record%04d.txt" for a slot 0..9999 into the buffer
// (RECORD_LOG_PATH_CAPACITY bytes); false, and nothing written, for any
// other slot.
bool record_log_path(char* buffer, int32_t slot);
