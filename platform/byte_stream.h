#pragma once
// Binary files and archive entries are read and written through three small
// stream classes. Numbers are little-endian everywhere. Every multi-byte read
// of ByteInput is built on read_byte, so a file or memory source only supplies
// the bytes.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// Byte order of values in raw memory.
inline uint16_t load_u16_le(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t load_u32_le(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline void store_u16_le(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void store_u32_le(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

// Files move through buffers of this many bytes.
inline constexpr uint32_t STREAM_BUFFER_BYTES = 262144;

// The reading operations shared by the file and the memory reader.
class ByteInput {
 public:
  virtual ~ByteInput() = default;
  virtual void close() = 0;
  virtual bool at_end() const = 0;
  virtual uint8_t read_byte() = 0;
  virtual uint32_t word_count() const { return size() / 4; }
  virtual uint32_t size() const = 0;
  virtual uint8_t read_u8() { return read_byte(); }
  virtual uint16_t read_u16();
  virtual uint32_t read_u32();
  virtual void read_bytes(void* dst, uint32_t n);
  virtual void read_block(void* dst, uint32_t n) { read_bytes(dst, n); }
  virtual void read_u32s(uint32_t* dst, uint32_t n);
};

// Buffered input from a file. A read past the end returns 0 and closes the
// file; so does a read the system cuts short, so no stale byte is returned.
class ByteReader : public ByteInput {
 public:
  ByteReader() = default;
  ~ByteReader() override;
  ByteReader(const ByteReader&) = delete;
  ByteReader& operator=(const ByteReader&) = delete;

  // Opens the file for binary reading and fills the buffer with its first
  // bytes; false (and nothing open) when the file cannot be opened or sized.
  bool open(const char* path);

  void close() override;
  // True once the file is closed: after close, after a read found no byte
  // left, or when it was never opened. A reader that has consumed exactly all
  // bytes answers false until one more read.
  bool at_end() const override { return file_ == nullptr; }
  uint8_t read_byte() override;
  uint32_t size() const override { return size_; }

 private:
  bool fill_buffer();

  uint32_t size_ = 0;
  std::unique_ptr<uint8_t[]> buffer_;
  uint32_t buffer_fill_ = 0;  // bytes the buffer holds
  uint32_t buffer_pos_ = 0;
  uint32_t file_pos_ = 0;
  std::FILE* file_ = nullptr;
};

// Buffered output to a file. Every write error is remembered; close() says
// whether all bytes reached the file.
class ByteWriter {
 public:
  ByteWriter() = default;
  // A writer left open is closed; a replacing writer that was not closed
  // successfully leaves the old file untouched.
  virtual ~ByteWriter();
  ByteWriter(const ByteWriter&) = delete;
  ByteWriter& operator=(const ByteWriter&) = delete;

  // Opens the file for binary writing (created or truncated); false when it
  // cannot be opened.
  bool open(const char* path);
  // Writes into a temporary file beside `path`; a successful close() flushes
  // it to the disk and renames it over `path`, so readers only ever see the
  // old file or the complete new one. False when the temporary file cannot be
  // created.
  bool open_replacing(const char* path);

  // Writes the waiting bytes and closes the file; true when every byte was
  // written and the file closed (and, when replacing, was renamed) cleanly.
  // A writer that was never opened answers false.
  virtual bool close();
  virtual void write_byte(uint8_t b);
  virtual void write_u8(uint8_t b) { write_byte(b); }
  virtual void write_u16(uint16_t v);
  virtual void write_u32(uint32_t v);
  virtual void write_bytes(const void* src, uint32_t n);
  virtual void write_block(const void* src, uint32_t n) { write_bytes(src, n); }
  virtual void write_u32s(const uint32_t* src, uint32_t n);

  bool is_open() const { return file_ != nullptr; }
  // True once a write to the file has failed.
  bool failed() const { return failed_; }

 private:
  void start_writing(std::FILE* f);
  bool flush_buffer();
  void discard();

  std::unique_ptr<uint8_t[]> buffer_;
  uint32_t count_ = 0;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  std::string final_path_;  // set while writing a replacement
  std::string temp_path_;
};

// Reads a block of memory it does not own. A read at or past the end returns
// 0, does not move, and sets the sticky overrun flag that decoders check once
// they are done.
class MemoryReader : public ByteInput {
 public:
  MemoryReader() = default;
  MemoryReader(const uint8_t* data, uint32_t size) { init(data, size); }

  void close() override { pos_ = size_; }
  bool at_end() const override { return pos_ >= size_; }
  uint8_t read_byte() override;
  uint32_t size() const override { return size_; }
  // The wider reads are all-or-nothing: with too few bytes left they read
  // nothing, give zeros and set the overrun flag.
  uint16_t read_u16() override;
  uint32_t read_u32() override;
  void read_bytes(void* dst, uint32_t n) override;
  void read_u32s(uint32_t* dst, uint32_t n) override;
  // Points at the bytes, from the start; clears the overrun flag.
  virtual void init(const uint8_t* data, uint32_t size);

  uint32_t position() const { return pos_; }
  uint32_t remaining() const { return pos_ < size_ ? size_ - pos_ : 0; }
  const uint8_t* data() const { return data_; }
  bool overrun() const { return overrun_; }

 private:
  bool take(uint32_t n);

  const uint8_t* data_ = nullptr;
  uint32_t size_ = 0;
  uint32_t pos_ = 0;
  bool overrun_ = false;
};
