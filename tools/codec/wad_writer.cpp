/*
 * Cuts each entry into blocks, compresses them through encode_block and puts the entry's header in
 * front. The archive gets no table or entry count, so the entries' order is their numbering.
 */
#include "tools/codec/wad_writer.h"

#include "tools/codec/block_encoder.h"

namespace {

void append_u32(std::vector<uint8_t>& out, uint32_t v) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

}  // namespace

std::vector<uint8_t> pack_entry(std::span<const uint8_t> bytes) {
  std::vector<uint8_t> blocks;
  uint32_t block_count = 0;
  // Copies never reach into another block, so each block is packed alone.
  for (size_t at = 0; at < bytes.size(); at += BLOCK_MAX_OUTPUT) {
    const size_t n = std::min<size_t>(BLOCK_MAX_OUTPUT, bytes.size() - at);
    const std::vector<uint8_t> block = encode_block(bytes.subspan(at, n));
    blocks.insert(blocks.end(), block.begin(), block.end());
    ++block_count;
  }
  std::vector<uint8_t> entry;
  entry.reserve(12 + blocks.size());
  // The packed length leaves out these 12 header bytes, so the next entry starts 12 + packed
  // length further on. For 250,000 input bytes the block count is 3, the last block holding
  // 45,200.
  append_u32(entry, static_cast<uint32_t>(blocks.size()));
  append_u32(entry, static_cast<uint32_t>(bytes.size()));
  append_u32(entry, block_count);
  entry.insert(entry.end(), blocks.begin(), blocks.end());
  return entry;
}

std::vector<uint8_t> pack_archive(const std::vector<std::vector<uint8_t>>& entries) {
  std::vector<uint8_t> file;
  for (const auto& bytes : entries) {
    const std::vector<uint8_t> entry = pack_entry(bytes);
    file.insert(file.end(), entry.begin(), entry.end());
  }
  return file;
}
