#pragma once
// The data archives: `mvh.wad` (fonts and interface pictures) and `bzl.wad`
// (game graphics). A file is a plain run of entries found by index: each a
// 12-byte little-endian header (packed length L, unpacked size, block count)
// and L bytes of blocks (platform/block_decoder.h).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/byte_stream.h"

inline constexpr uint32_t ENTRY_HEADER_SIZE = 12;

// One archive file held in memory. Entries are unpacked on demand into one
// scratch buffer as large as the largest entry; an unpacked entry stays
// valid until the next unpacking from the same archive.
class WadArchive {
 public:
  // Reads the whole file. When it cannot be opened, prints "Couldn't open
  // data file '<path>'" on standard error and leaves the archive as it was.
  bool load(const char* path);
  // Takes a file image already in memory; `name` names it in messages.
  void load_bytes(std::vector<uint8_t> bytes, std::string name);
  // Frees the file, the offsets and the scratch buffer; no entries remain.
  void free();

  uint32_t count() const { return static_cast<uint32_t>(offsets_.size()); }
  const std::string& name() const { return name_; }

  // Unpacks entry `index` into the scratch buffer and returns it. An entry
  // that is missing, truncated or invalid is rejected with one line on
  // standard error: the result is null and current_size() 0. Bytes that the
  // blocks do not produce, up to the entry's size field, read as zeros.
  uint8_t* unpack_entry(uint32_t index);
  // The unpacked size of the entry unpacked last (its size field).
  uint32_t current_size() const { return current_size_; }
  // The entry unpacked last, for messages.
  uint32_t current_index() const { return current_index_; }
  const uint8_t* scratch() const { return scratch_.data(); }

 private:
  std::vector<uint8_t> data_;
  std::vector<uint32_t> offsets_;
  std::vector<uint8_t> scratch_;
  uint32_t current_size_ = 0;
  uint32_t current_index_ = 0;
  std::string name_;
};

// Prints the one line that reports a rejected entry.
void report_bad_entry(const std::string& archive, uint32_t index, const char* why);

// A MemoryReader over the archive entry unpacked last. It also reads plain
// memory through init(); messages then name it "memory".
class ArchiveEntryReader : public MemoryReader {
 public:
  void init(const uint8_t* data, uint32_t size) override;
  // Reads the archive's scratch buffer: its entry unpacked last, at the
  // entry's size.
  virtual void attach(const WadArchive& archive);
  // Unpacks entry `index` of the archive, then attaches. False when the
  // entry was rejected (the archive has reported it); the reader then holds
  // no bytes.
  virtual bool open(WadArchive& archive, uint32_t index);

  // True when the last open() was rejected.
  bool failed() const { return failed_; }
  // The archive and entry being read, for messages.
  const std::string& source_name() const;
  uint32_t entry() const { return entry_; }

 private:
  const WadArchive* archive_ = nullptr;
  uint32_t entry_ = 0;
  bool failed_ = false;
};

// Reports a rejected entry of whatever the reader reads.
void report_bad_entry(const ArchiveEntryReader& reader, const char* why);

inline constexpr const char* UI_ARCHIVE_FILE = "mvh.wad";
inline constexpr const char* GAME_ARCHIVE_FILE = "bzl.wad";

extern WadArchive g_ui_archive;    // fonts and interface pictures
extern WadArchive g_game_archive;  // game graphics, loaded per game
extern ArchiveEntryReader g_ui_entry_reader;
extern ArchiveEntryReader g_game_entry_reader;

// Read mvh.wad, respectively bzl.wad, from the working directory.
bool load_ui_archive();
bool load_game_archive();
