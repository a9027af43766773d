/*
 * Turns byte streams into little-endian numbers and back, over files or memory. The base
 * multi-byte reads call the virtual read_byte, which the file reader serves from a refillable
 * buffer; the memory reader overrides them to check the whole width before taking anything. Writes
 * all funnel through write_byte into one buffer, and errors wait in failed_ until close() reports
 * them. A writer with a non-empty temp_path_ is making a replacement, which takes the final name
 * only through a successful close().
 */
#include "platform/byte_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

// --- ByteInput ----------------------------------------------------------------

uint16_t ByteInput::read_u16() {
  // Two statements fix the order: operands of a single | could be evaluated either way round,
  // swapping the bytes.
  const uint16_t lo = read_byte();
  const uint16_t hi = read_byte();
  return static_cast<uint16_t>(lo | (hi << 8));
}

uint32_t ByteInput::read_u32() {
  uint32_t v = 0;
  // Bytes 78 56 34 12 (hex) give 0x12345678. The cast comes before the shift so that a high byte
  // of 0x80 or more does not shift into the sign of an int.
  for (int shift = 0; shift < 32; shift += 8) v |= static_cast<uint32_t>(read_byte()) << shift;
  return v;
}

void ByteInput::read_bytes(void* dst, uint32_t n) {
  uint8_t* out = static_cast<uint8_t*>(dst);
  for (uint32_t i = 0; i < n; ++i) out[i] = read_byte();
}

void ByteInput::read_u32s(uint32_t* dst, uint32_t n) {
  for (uint32_t i = 0; i < n; ++i) dst[i] = read_u32();
}

// --- ByteReader ---------------------------------------------------------------

ByteReader::~ByteReader() { close(); }

bool ByteReader::open(const char* path) {
  close();
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return false;
  // The length is taken once; a file larger than a 32-bit size is not ours.
  if (std::fseek(f, 0, SEEK_END) != 0) {
    std::fclose(f);
    return false;
  }
  const long length = std::ftell(f);
  // The sign is tested first: where long has 32 bits, an ftell failure of -1 would cast to exactly
  // UINT32_MAX and pass the size test.
  if (length < 0 || static_cast<unsigned long>(length) > UINT32_MAX || std::fseek(f, 0, SEEK_SET) != 0) {
    std::fclose(f);
    return false;
  }
  file_ = f;
  size_ = static_cast<uint32_t>(length);
  // An empty file still gets a one-byte buffer.
  buffer_.reset(new uint8_t[std::max<uint32_t>(std::min(size_, STREAM_BUFFER_BYTES), 1)]);
  file_pos_ = 0;
  buffer_pos_ = 0;
  buffer_fill_ = 0;
  if (size_ > 0 && !fill_buffer()) close();
  return true;
}

bool ByteReader::fill_buffer() {
  // A 300000-byte file is filled with 262144 bytes, then 37856. Since file_pos_ counts the bytes
  // handed out, seeking to it also resumes correctly after a short read.
  const uint32_t want = std::min(size_ - file_pos_, STREAM_BUFFER_BYTES);
  if (std::fseek(file_, static_cast<long>(file_pos_), SEEK_SET) != 0) return false;
  const size_t got = std::fread(buffer_.get(), 1, want, file_);
  buffer_fill_ = static_cast<uint32_t>(got);
  buffer_pos_ = 0;
  return got > 0;
}

// size_ is kept, so size() still answers after the file has closed.
void ByteReader::close() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  buffer_.reset();
  buffer_fill_ = 0;
  buffer_pos_ = 0;
}

uint8_t ByteReader::read_byte() {
  if (file_ == nullptr) return 0;
  if (file_pos_ >= size_) {
    close();
    return 0;
  }
  // A file that shrank or failed under us ends here instead of handing out
  // what an earlier fill left in the buffer.
  if (buffer_pos_ >= buffer_fill_ && !fill_buffer()) {
    close();
    return 0;
  }
  ++file_pos_;
  return buffer_[buffer_pos_++];
}

// --- ByteWriter ---------------------------------------------------------------

ByteWriter::~ByteWriter() {
  if (file_ == nullptr) return;
  if (temp_path_.empty()) {
    close();
  } else {
    // Nobody asked for the replacement to be made: the old file stays.
    discard();
  }
}

bool ByteWriter::open(const char* path) {
  // Reopening drops the bytes still waiting in the buffer; call close() first to keep them.
  if (file_ != nullptr) discard();
  std::FILE* f = std::fopen(path, "wb");
  if (f == nullptr) return false;
  start_writing(f);
  final_path_.clear();
  temp_path_.clear();
  return true;
}

bool ByteWriter::open_replacing(const char* path) {
  if (file_ != nullptr) discard();
  std::string temp = std::string(path) + ".tmp";
  // A temporary file left by an interrupted run is stale. Creating it
  // exclusively never writes through a link planted in its place.
  if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return false;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  std::FILE* f = ::fdopen(fd, "wb");
  if (f == nullptr) {
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  start_writing(f);
  final_path_ = path;
  temp_path_ = std::move(temp);
  return true;
}

void ByteWriter::start_writing(std::FILE* f) {
  // The writer's own buffer is the only one, so a flush reaches the file.
  std::setvbuf(f, nullptr, _IONBF, 0);
  file_ = f;
  buffer_.reset(new uint8_t[STREAM_BUFFER_BYTES]);
  count_ = 0;
  failed_ = false;
}

// The count is reset even after a failure, so later writes still have room in the buffer; their
// bytes are dropped and failed_ stays set.
bool ByteWriter::flush_buffer() {
  if (count_ > 0 && !failed_) {
    if (std::fwrite(buffer_.get(), 1, count_, file_) != count_) failed_ = true;
  }
  count_ = 0;
  return !failed_;
}

// Needs an open file. Waiting bytes are not flushed, and a temporary file is deleted.
void ByteWriter::discard() {
  std::fclose(file_);
  file_ = nullptr;
  if (!temp_path_.empty()) ::unlink(temp_path_.c_str());
  temp_path_.clear();
  final_path_.clear();
  buffer_.reset();
  count_ = 0;
}

bool ByteWriter::close() {
  if (file_ == nullptr) return false;
  bool ok = flush_buffer();
  // Each call stands left of && so that it runs even when an earlier step failed; otherwise the
  // file could stay open.
  ok = std::fflush(file_) == 0 && ok;
  if (!temp_path_.empty()) {
    // The new file must be on the disk before it takes the old one's name.
    ok = ::fsync(::fileno(file_)) == 0 && ok;
  }
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  buffer_.reset();
  if (!temp_path_.empty()) {
    if (ok) ok = std::rename(temp_path_.c_str(), final_path_.c_str()) == 0;
    if (!ok) ::unlink(temp_path_.c_str());
    temp_path_.clear();
    final_path_.clear();
  }
  if (!ok) failed_ = true;
  return ok;
}

void ByteWriter::write_byte(uint8_t b) {
  if (file_ == nullptr) return;
  // A full buffer is flushed only when another byte arrives, which keeps the index below
  // STREAM_BUFFER_BYTES.
  if (count_ == STREAM_BUFFER_BYTES) flush_buffer();
  buffer_[count_++] = b;
}

void ByteWriter::write_u16(uint16_t v) {
  write_byte(static_cast<uint8_t>(v));
  write_byte(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::write_u32(uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) write_byte(static_cast<uint8_t>(v >> shift));
}

void ByteWriter::write_bytes(const void* src, uint32_t n) {
  const uint8_t* in = static_cast<const uint8_t*>(src);
  for (uint32_t i = 0; i < n; ++i) write_byte(in[i]);
}

void ByteWriter::write_u32s(const uint32_t* src, uint32_t n) {
  for (uint32_t i = 0; i < n; ++i) write_u32(src[i]);
}

// --- MemoryReader -------------------------------------------------------------

void MemoryReader::init(const uint8_t* data, uint32_t size) {
  data_ = data;
  // Null data counts as empty, so a later read overruns instead of dereferencing it.
  size_ = data == nullptr ? 0 : size;
  pos_ = 0;
  overrun_ = false;
}

bool MemoryReader::take(uint32_t n) {
  // Comparing with remaining() avoids pos_ + n, which could wrap for a large n. The caller
  // advances pos_.
  if (n > remaining()) {
    overrun_ = true;
    return false;
  }
  return true;
}

uint8_t MemoryReader::read_byte() {
  if (!take(1)) return 0;
  return data_[pos_++];
}

uint16_t MemoryReader::read_u16() {
  if (!take(2)) return 0;
  const uint16_t v = load_u16_le(data_ + pos_);
  pos_ += 2;
  return v;
}

uint32_t MemoryReader::read_u32() {
  // With three bytes left this gives 0 and leaves pos_ alone, so a following read_u16 still
  // succeeds, but the overrun flag stays set.
  if (!take(4)) return 0;
  const uint32_t v = load_u32_le(data_ + pos_);
  pos_ += 4;
  return v;
}

void MemoryReader::read_bytes(void* dst, uint32_t n) {
  if (n == 0) return;
  if (!take(n)) {
    std::memset(dst, 0, n);
    return;
  }
  std::memcpy(dst, data_ + pos_, n);
  pos_ += n;
}

void MemoryReader::read_u32s(uint32_t* dst, uint32_t n) {
  if (n == 0) return;
  // Dividing avoids a wrap in 4 * n: 0x40000001 words would come to 4 bytes. With 10 bytes left,
  // two words pass and three fail.
  if (n > remaining() / 4) {
    overrun_ = true;
    std::memset(dst, 0, static_cast<size_t>(n) * 4);
    return;
  }
  for (uint32_t i = 0; i < n; ++i) dst[i] = load_u32_le(data_ + pos_ + 4 * i);
  pos_ += 4 * n;
}
