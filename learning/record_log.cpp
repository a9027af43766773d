/*
 * Appends record lines to a file through a bare descriptor, with no buffer of its own. Opening
 * looks at the last byte of the file and remembers whether a newline is owed; write_line pays that
 * debt in front of the next line and works it out anew after a write that stopped short. The
 * descriptor, the path and the failure state belong together and are set by open, so a log that
 * failed to open has no descriptor and refuses lines.
 */
#include "learning/record_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "learning/record.h"

RecordLog g_record_all_log;
RecordLog g_record_log;

bool record_log_path(char* buffer, int32_t slot) {
  if (buffer == nullptr || slot < 0 || slot > LAST_GAME_SLOT) return false;
  // Slot 7 gives "playerdata/record0007.txt", 25 characters and the terminator, which fits the 32
  // bytes the caller must supply.
  std::snprintf(buffer, RECORD_LOG_PATH_CAPACITY, "playerdata/record%04d.txt", static_cast<int>(slot));
  return true;
}

RecordLog::~RecordLog() { close(); }

bool RecordLog::open(const char* path) {
  close();
  const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    std::fprintf(stderr, "Can't open the learning record %s: %s\n", path, std::strerror(errno));
    return false;
  }
  fd_ = fd;
  path_ = path;
  failing_ = false;
  lost_lines_ = 0;
  // A last line left without its newline must not take the next line in.
  needs_newline_ = false;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    const int in = ::open(path, O_RDONLY | O_CLOEXEC);
    char last = '\n';
    if (in >= 0) {
      // A last byte that cannot be read counts as "no newline": an extra newline costs an empty
      // line, a missing one would join two records.
      if (::pread(in, &last, 1, st.st_size - 1) != 1) last = '\0';
      ::close(in);
    } else {
      last = '\0';
    }
    needs_newline_ = last != '\n';
  }
  return true;
}

void RecordLog::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  path_.clear();
}

void RecordLog::reopen_if_at(const char* path) {
  if (fd_ < 0 || path_ != path) return;
  // The copy is needed because open calls close, which clears path_ before the name is used.
  const std::string p = path_;
  open(p.c_str());
}

size_t RecordLog::write_all(const char* data, size_t n) {
  size_t done = 0;
  while (done < n) {
    const ssize_t w = ::write(fd_, data + done, n - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      break;
    }
    done += static_cast<size_t>(w);
  }
  return done;
}

bool RecordLog::write_line(const char* line) {
  if (fd_ < 0) return false;
  char out[RECORD_LINE_CAPACITY + 2];
  size_t n = 0;
  if (needs_newline_) out[n++] = '\n';
  const size_t len = std::strlen(line);
  // With this limit the owed newline, the text and its own newline fit into out.
  if (len > RECORD_LINE_CAPACITY - 1) return false;
  std::memcpy(out + n, line, len);
  n += len;
  out[n++] = '\n';
  // One write for the whole line, so that an appended line is never split
  // by the system.
  const size_t written = write_all(out, n);
  if (written < n) {
    // When part of the line reached the file, the next one starts anew.
    if (written > 0) needs_newline_ = out[written - 1] != '\n';
    ++lost_lines_;
    if (!failing_) {
      std::fprintf(stderr, "Can't write the learning record %s: %s\n", path_.c_str(), std::strerror(errno));
    }
    failing_ = true;
    return false;
  }
  needs_newline_ = false;
  failing_ = false;
  return true;
}
