#include "platform/archive.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/block_decoder.h"

WadArchive g_ui_archive;
WadArchive g_game_archive;
ArchiveEntryReader g_ui_entry_reader;
ArchiveEntryReader g_game_entry_reader;

namespace {

const std::string MEMORY_NAME = "memory";

struct EntryHeader {
  uint32_t packed = 0;
  uint32_t size = 0;
  uint32_t blocks = 0;
};

// Every block takes at least its 364-byte header and yields at most 102,400
// bytes, so a header that breaks either bound cannot describe real blocks;
// checking it before sizing the scratch buffer keeps a damaged size field
// from asking for an enormous buffer.
bool plausible(const EntryHeader& h) {
  return static_cast<uint64_t>(h.blocks) * BLOCK_HEADER_SIZE <= h.packed &&
         h.size <= static_cast<uint64_t>(h.blocks) * BLOCK_MAX_OUTPUT;
}

}  // namespace

void report_bad_entry(const std::string& archive, uint32_t index, const char* why) {
  std::fprintf(stderr, "Bad data in '%s' entry %u: %s\n", archive.c_str(), index, why);
}

bool WadArchive::load(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) {
    std::fprintf(stderr, "Couldn't open data file '%s'\n", path);
    return false;
  }
  std::vector<uint8_t> bytes;
  long length = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
  // Offsets are 32-bit words, so a larger file cannot be an archive.
  if (length < 0 || static_cast<uint64_t>(length) > UINT32_MAX || std::fseek(file, 0, SEEK_SET) != 0) {
    std::fclose(file);
    std::fprintf(stderr, "Couldn't open data file '%s'\n", path);
    return false;
  }
  bytes.resize(static_cast<size_t>(length));
  // A short read (the file shrank, or an I/O error) keeps what was read; the
  // entries past it are then truncated and rejected when unpacked.
  const size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file);
  bytes.resize(got);
  std::fclose(file);
  load_bytes(std::move(bytes), path);
  return true;
}

void WadArchive::load_bytes(std::vector<uint8_t> bytes, std::string name) {
  data_ = std::move(bytes);
  name_ = std::move(name);
  offsets_.clear();
  current_size_ = 0;
  current_index_ = 0;

  const uint64_t length = data_.size();
  uint64_t largest = 0;
  uint64_t offset = 0;
  while (offset < length) {
    offsets_.push_back(static_cast<uint32_t>(offset));
    // A header cut off by the end of the file still counts as an entry, so
    // the entries before it keep their numbers; it is rejected if unpacked.
    if (length - offset < ENTRY_HEADER_SIZE) break;
    const uint8_t* p = data_.data() + offset;
    const EntryHeader h{load_u32_le(p), load_u32_le(p + 4), load_u32_le(p + 8)};
    const uint64_t next = offset + ENTRY_HEADER_SIZE + h.packed;
    if (next <= length && plausible(h)) largest = std::max<uint64_t>(largest, h.size);
    offset = next;
  }
  // At least one byte, so that even an archive of empty entries hands out a
  // real pointer for them.
  scratch_.assign(std::max<uint64_t>(largest, 1), 0);
}

void WadArchive::free() {
  data_ = {};
  offsets_ = {};
  scratch_ = {};
  current_size_ = 0;
  current_index_ = 0;
}

uint8_t* WadArchive::unpack_entry(uint32_t index) {
  current_size_ = 0;
  current_index_ = index;
  if (index >= offsets_.size()) {
    report_bad_entry(name_, index, "no such entry");
    return nullptr;
  }
  const uint64_t offset = offsets_[index];
  if (data_.size() - offset < ENTRY_HEADER_SIZE) {
    report_bad_entry(name_, index, "truncated header");
    return nullptr;
  }
  const uint8_t* p = data_.data() + offset;
  const EntryHeader h{load_u32_le(p), load_u32_le(p + 4), load_u32_le(p + 8)};
  if (data_.size() - offset - ENTRY_HEADER_SIZE < h.packed) {
    report_bad_entry(name_, index, "truncated blocks");
    return nullptr;
  }
  if (!plausible(h) || h.size > scratch_.size()) {
    report_bad_entry(name_, index, "impossible header");
    return nullptr;
  }
  uint32_t produced = 0;
  if (!unpack_blocks(h.blocks, p + ENTRY_HEADER_SIZE, h.packed, scratch_.data(), h.size, produced)) {
    report_bad_entry(name_, index, "invalid block");
    return nullptr;
  }
  // Never let a reader see bytes left over from an earlier entry.
  std::memset(scratch_.data() + produced, 0, h.size - produced);
  current_size_ = h.size;
  return scratch_.data();
}

bool load_ui_archive() { return g_ui_archive.load(UI_ARCHIVE_FILE); }

bool load_game_archive() { return g_game_archive.load(GAME_ARCHIVE_FILE); }

void ArchiveEntryReader::init(const uint8_t* data, uint32_t size) {
  MemoryReader::init(data, size);
  archive_ = nullptr;
  entry_ = 0;
  failed_ = false;
}

void ArchiveEntryReader::attach(const WadArchive& archive) {
  MemoryReader::init(archive.scratch(), archive.current_size());
  archive_ = &archive;
  entry_ = archive.current_index();
  failed_ = false;
}

bool ArchiveEntryReader::open(WadArchive& archive, uint32_t index) {
  const bool ok = archive.unpack_entry(index) != nullptr;
  attach(archive);
  failed_ = !ok;
  return ok;
}

const std::string& ArchiveEntryReader::source_name() const {
  return archive_ != nullptr ? archive_->name() : MEMORY_NAME;
}

void report_bad_entry(const ArchiveEntryReader& reader, const char* why) {
  report_bad_entry(reader.source_name(), reader.entry(), why);
}
