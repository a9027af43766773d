/*
 * Reads a record file line by line through a buffer and rewrites it without the lines that do not
 * parse. Good lines go to a temporary file and bad ones are appended to a side file; both are
 * synced before the temporary file is renamed over the original, so a failure before the rename
 * leaves the original as it was. The reader's lines point into its buffer, which the next read may
 * move.
 */
#include "learning/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "learning/record.h"

namespace {

constexpr size_t READ_BLOCK = 1 << 20;

// Writes all n bytes, going on after short writes and interruptions.
bool write_all(int fd, const char* data, size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, data, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// The directory part of a path, for making a rename durable.
std::string directory_of(const char* path) {
  // "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".".
  const char* slash = std::strrchr(path, '/');
  if (slash == nullptr) return ".";
  if (slash == path) return "/";
  return std::string(path, static_cast<size_t>(slash - path));
}

// Failures are ignored, as the rename has already taken place by then.
void sync_directory(const char* path) {
  const int fd = ::open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A file written whole through a buffer; every write, the sync and the close
// are checked.
class CheckedFile {
 public:
  ~CheckedFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool open(const std::string& path, int flags, mode_t mode) {
    fd_ = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    return fd_ >= 0;
  }
  bool put(const char* data, size_t n) {
    // After one failed write nothing more is accepted, so a caller may keep putting lines and
    // learn the outcome from finish.
    if (!ok_) return false;
    buffer_.append(data, n);
    if (buffer_.size() >= READ_BLOCK) flush();
    return ok_;
  }
  bool finish() {
    flush();
    if (ok_ && ::fsync(fd_) != 0) ok_ = false;
    if (::close(fd_) != 0) ok_ = false;
    // Keeps the destructor from closing the descriptor a second time.
    fd_ = -1;
    return ok_;
  }

 private:
  void flush() {
    if (ok_ && !buffer_.empty() && !write_all(fd_, buffer_.data(), buffer_.size())) ok_ = false;
    buffer_.clear();
  }

  int fd_ = -1;
  bool ok_ = true;
  std::string buffer_;
};

}  // namespace

// The suffix keeps the temporary file in the original's directory, so the rename stays within one
// directory.
std::string record_temp_path(const char* path) { return std::string(path) + "temp"; }
std::string record_side_path(const char* path) { return std::string(path) + ".bad"; }

RecordFileReader::~RecordFileReader() { close(); }

bool RecordFileReader::open(const char* path) {
  close();
  fd_ = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return false;
  buffer_.clear();
  start_ = 0;
  eof_ = false;
  read_failed_ = false;
  // An empty file thus counts as ending with a newline.
  ended_with_newline_ = true;
  return true;
}

void RecordFileReader::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// Moves the unread tail to the front and reads one more block behind it, so a line split between
// blocks becomes whole. Pointers from earlier lines are invalid afterwards.
bool RecordFileReader::fill() {
  buffer_.erase(0, start_);
  start_ = 0;
  const size_t had = buffer_.size();
  buffer_.resize(had + READ_BLOCK);
  for (;;) {
    const ssize_t r = ::read(fd_, buffer_.data() + had, READ_BLOCK);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      buffer_.resize(had);
      read_failed_ = true;
      return false;
    }
    buffer_.resize(had + static_cast<size_t>(r));
    if (r == 0) eof_ = true;
    return true;
  }
}

// The line's pointers hold only until the next call. Without a newline in the buffer it reads on
// and searches again; at the end of the file the remaining bytes form a last line.
bool RecordFileReader::next(Line* line) {
  if (fd_ < 0 || read_failed_) return false;
  for (;;) {
    const char* base = buffer_.data() + start_;
    const size_t avail = buffer_.size() - start_;
    const void* nl = avail > 0 ? std::memchr(base, '\n', avail) : nullptr;
    size_t length = 0;
    size_t raw_length = 0;
    if (nl != nullptr) {
      length = static_cast<size_t>(static_cast<const char*>(nl) - base);
      raw_length = length + 1;
      ended_with_newline_ = true;
    } else if (eof_) {
      if (avail == 0) return false;
      length = avail;
      raw_length = avail;
      ended_with_newline_ = false;
    } else {
      if (!fill()) return false;
      continue;
    }
    start_ += raw_length;
    line->raw = base;
    line->raw_length = raw_length;
    // Measured before the carriage return is taken off: 2046 characters and a "\r" make 2047,
    // which is too long.
    line->too_long = length >= RECORD_LINE_LIMIT;
    if (length > 0 && base[length - 1] == '\r') --length;
    line->text = base;
    line->length = length;
    return true;
  }
}

bool parse_file_line(const RecordFileReader::Line& line, RecordLine* out) {
  return !line.too_long && parse_record_line(line.text, line.length, out);
}

bool rewrite_record_file(const char* path, uint32_t* dropped) {
  if (dropped != nullptr) *dropped = 0;
  RecordFileReader reader;
  if (!reader.open(path)) return false;
  struct stat st {};
  const mode_t mode = ::stat(path, &st) == 0 ? (st.st_mode & 07777) : 0644;

  const std::string temp = record_temp_path(path);
  CheckedFile out;
  if (!out.open(temp, O_WRONLY | O_CREAT | O_TRUNC, mode)) {
    std::fprintf(stderr, "Can't repair the learning record %s: %s\n", path, std::strerror(errno));
    return false;
  }
  std::string bad;
  uint32_t bad_count = 0;
  RecordFileReader::Line line{};
  RecordLine parsed;
  bool ok = true;
  while (reader.next(&line)) {
    if (parse_file_line(line, &parsed)) {
      // Line ends are made uniform: a "\r\n" becomes "\n", and a last line without a newline gains
      // one.
      ok = out.put(line.text, line.length) && out.put("\n", 1) && ok;
    } else {
      // Bad lines are kept byte for byte, with a newline added where missing so that the next one
      // appended starts on its own line.
      bad.append(line.raw, line.raw_length);
      if (line.raw_length == 0 || line.raw[line.raw_length - 1] != '\n') bad.push_back('\n');
      ++bad_count;
    }
  }
  // A read error ends the loop just as the end of the file does; without this check a partial copy
  // would replace the whole record.
  ok = !reader.read_failed() && out.finish() && ok;
  reader.close();

  // The dropped lines are on the disk before the file loses them.
  if (ok && bad_count > 0) {
    CheckedFile side;
    ok = side.open(record_side_path(path), O_WRONLY | O_CREAT | O_APPEND, 0644) && side.put(bad.data(), bad.size()) &&
         side.finish();
  }
  if (ok && ::rename(temp.c_str(), path) != 0) ok = false;
  if (!ok) {
    std::fprintf(stderr, "Can't repair the learning record %s: %s\n", path, std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  }
  sync_directory(path);
  // The empty companion that a repair has always left.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) ::close(fd);
  // Set only on success, so after a failure the caller's count is 0.
  if (dropped != nullptr) *dropped = bad_count;
  return true;
}
