/*
 * Checks the little-endian helpers, the buffered file reader and writer, and the reader over plain
 * memory. The file tests create a ScratchDir first and then use relative names in it, usually
 * comparing a file with the bytes of counting_bytes. Both readers give zeros past the end, but
 * they differ in at_end(): on an opened file it turns true only after a read has found no byte, in
 * memory as soon as the last byte is taken. The writer holds bytes back in its buffer, so its
 * errors are final only at close(), and a replacement reaches its real name only through a
 * successful close().
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/byte_stream.h"
#include "support/scratch_dir.h"

namespace {

std::string counting_bytes(uint32_t n) {
  std::string bytes(n, '\0');
  // As 7 is odd, the 256 bytes of a row all differ, and i / 256 shifts each row by one from the
  // row before. Byte 0 is 0 while byte 256 is 1792 + 1, masked to 1, so data moved by one row is
  // noticed.
  for (uint32_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
  return bytes;
}

// Makes every write past `limit` bytes of a file fail, as a full disk would.
class FileSizeLimit {
 public:
  // The limit applies to the whole process, so objects of this class belong in a small scope.
  // SIGXFSZ is ignored before the limit drops, because its default action ends the process; once
  // ignored, the write returns an error instead. Only the soft limit is lowered, since an
  // unprivileged process could not raise the hard one again.
  explicit FileSizeLimit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = old_;
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // The limit goes back before the handler, so the default action is never in force while the low
  // limit still is.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

}  // namespace

TEST(ByteOrder, little_endian_both_ways) {
  const uint8_t bytes[] = {0x34, 0x12, 0x78, 0x56};
  EXPECT_EQ(load_u16_le(bytes), 0x1234u);
  EXPECT_EQ(load_u32_le(bytes), 0x56781234u);
  uint8_t out[4] = {};
  store_u32_le(out, 0xA1B2C3D4u);
  EXPECT_EQ(out[0], 0xD4);
  EXPECT_EQ(out[3], 0xA1);
  // Reuses the array, and only its first two bytes are replaced.
  store_u16_le(out, 0xBEEF);
  EXPECT_EQ(out[0], 0xEF);
  EXPECT_EQ(out[1], 0xBE);
}

TEST(ByteReader, words_past_the_end_of_a_short_file_read_as_zero) {
  ScratchDir dir;
  std::string bytes = counting_bytes(100);
  scratch::write_file("short.bin", bytes);
  ByteReader reader;
  ASSERT_TRUE(reader.open("short.bin"));
  EXPECT_EQ(reader.size(), 100u);
  EXPECT_EQ(reader.word_count(), 25u);
  // The words start as all ones, so the zeros expected in the last two must have been written by
  // the read. The file's 100 bytes fill 25 of the 27.
  std::vector<uint32_t> words(27, 0xFFFFFFFFu);
  reader.read_u32s(words.data(), 27);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(words[i], load_u32_le(reinterpret_cast<const uint8_t*>(bytes.data()) + 4 * i)) << i;
  EXPECT_EQ(words[25], 0u);
  EXPECT_EQ(words[26], 0u);
  EXPECT_TRUE(reader.at_end());
  EXPECT_EQ(reader.read_byte(), 0);
}

TEST(ByteReader, reports_the_end_only_after_a_read_finds_no_byte) {
  ScratchDir dir;
  scratch::write_file("two.bin", std::string("\x34\x12", 2));
  ByteReader reader;
  ASSERT_TRUE(reader.open("two.bin"));
  EXPECT_EQ(reader.read_u16(), 0x1234u);
  // Both bytes are used up, but no read has yet failed to find one, so the end is not reported.
  EXPECT_FALSE(reader.at_end());
  EXPECT_EQ(reader.read_u8(), 0);
  EXPECT_TRUE(reader.at_end());
}

TEST(ByteReader, large_file_reads_back_exactly_across_refills) {
  ScratchDir dir;
  // Two whole buffers and 1001 bytes more make the single read below cross two refills, the last
  // of them partial.
  const std::string bytes = counting_bytes(2 * STREAM_BUFFER_BYTES + 1001);
  scratch::write_file("big.bin", bytes);
  ByteReader reader;
  ASSERT_TRUE(reader.open("big.bin"));
  std::string back(bytes.size(), '\0');
  reader.read_bytes(back.data(), static_cast<uint32_t>(back.size()));
  // Comparing inside EXPECT_TRUE keeps a failure from printing both large strings.
  EXPECT_TRUE(back == bytes);
  EXPECT_FALSE(reader.at_end());
  reader.read_byte();
  EXPECT_TRUE(reader.at_end());
}

TEST(ByteReader, unopened_missing_and_empty_files_read_nothing) {
  ScratchDir dir;
  ByteReader never_opened;
  // Without an open file the end is reported at once, before any read.
  EXPECT_TRUE(never_opened.at_end());
  EXPECT_EQ(never_opened.read_u32(), 0u);

  ByteReader missing;
  EXPECT_FALSE(missing.open("no-such-file"));
  EXPECT_TRUE(missing.at_end());
  EXPECT_EQ(missing.read_byte(), 0);

  scratch::write_file("empty.bin", "");
  ByteReader empty;
  ASSERT_TRUE(empty.open("empty.bin"));
  EXPECT_EQ(empty.size(), 0u);
  EXPECT_EQ(empty.read_u32(), 0u);
  EXPECT_TRUE(empty.at_end());
}

TEST(ByteWriter, writes_a_full_buffer_when_the_next_byte_arrives_and_the_rest_at_close) {
  ScratchDir dir;
  const std::string bytes = counting_bytes(300000);
  ByteWriter writer;
  ASSERT_TRUE(writer.open("out.bin"));
  // Exactly fills the buffer. Nothing reaches the file yet, since a full buffer is written out
  // only when another byte needs room.
  writer.write_bytes(bytes.data(), STREAM_BUFFER_BYTES);
  EXPECT_EQ(scratch::read_file("out.bin").size(), 0u);
  writer.write_byte(static_cast<uint8_t>(bytes[STREAM_BUFFER_BYTES]));
  EXPECT_EQ(scratch::read_file("out.bin").size(), STREAM_BUFFER_BYTES);
  // The three writes add up to 300000 bytes. This count needs STREAM_BUFFER_BYTES to be below
  // 300000, or the unsigned subtraction would wrap.
  writer.write_bytes(bytes.data() + STREAM_BUFFER_BYTES + 1, 300000 - STREAM_BUFFER_BYTES - 1);
  EXPECT_TRUE(writer.close());
  EXPECT_TRUE(scratch::read_file("out.bin") == bytes);
}

TEST(ByteWriter, numbers_are_written_lowest_byte_first) {
  ScratchDir dir;
  ByteWriter writer;
  ASSERT_TRUE(writer.open("n.bin"));
  // The values are chosen so that the file must hold the bytes 1 to 11 in rising order: 1 + 2 + 4
  // + 4 bytes. Any swapped byte breaks the sequence.
  writer.write_u8(0x01);
  writer.write_u16(0x0302);
  writer.write_u32(0x07060504u);
  const uint32_t words[] = {0x0B0A0908u};
  writer.write_u32s(words, 1);
  ASSERT_TRUE(writer.close());
  EXPECT_EQ(scratch::read_file("n.bin"), std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B", 11));
}

TEST(ByteWriter, a_failed_write_is_reported_by_close) {
  ScratchDir dir;
  ByteWriter writer;
  ASSERT_TRUE(writer.open("full.bin"));
  const std::string bytes = counting_bytes(5000);
  {
    FileSizeLimit limit(1000);
    writer.write_bytes(bytes.data(), 5000);
    // close() has to run while the limit is in force, because bytes still in the buffer are
    // written only then.
    EXPECT_FALSE(writer.close());
  }
  EXPECT_TRUE(writer.failed());
  EXPECT_FALSE(writer.close());  // nothing left open
}

TEST(ByteWriter, a_file_that_cannot_be_opened_is_reported) {
  ScratchDir dir;
  ByteWriter writer;
  EXPECT_FALSE(writer.open("no-such-dir/out.bin"));
  EXPECT_FALSE(writer.open_replacing("no-such-dir/out.bin"));
  writer.write_u32(1);  // ignored, not a crash
  // A caller that overlooked the failed open still learns of it here.
  EXPECT_FALSE(writer.close());
}

TEST(ByteWriter, replacement_appears_whole_only_after_a_good_close) {
  ScratchDir dir;
  scratch::write_file("save.bin", "old contents");
  ByteWriter writer;
  ASSERT_TRUE(writer.open_replacing("save.bin"));
  writer.write_bytes("new", 3);
  // Until close() the new bytes are kept away from the real name, so anyone reading it sees the
  // complete old contents.
  EXPECT_EQ(scratch::read_file("save.bin"), "old contents");
  ASSERT_TRUE(writer.close());
  EXPECT_EQ(scratch::read_file("save.bin"), "new");
  EXPECT_FALSE(scratch::path_exists("save.bin.tmp"));
}

TEST(ByteWriter, failed_or_abandoned_replacement_keeps_the_old_file) {
  ScratchDir dir;
  scratch::write_file("save.bin", "old contents");
  const std::string bytes = counting_bytes(5000);
  {
    ByteWriter writer;
    ASSERT_TRUE(writer.open_replacing("save.bin"));
    // Declared after the writer, so it is destroyed first and the writer's own cleanup runs under
    // the normal limit.
    FileSizeLimit limit(1000);
    writer.write_bytes(bytes.data(), 5000);
    EXPECT_FALSE(writer.close());
  }
  EXPECT_EQ(scratch::read_file("save.bin"), "old contents");
  EXPECT_FALSE(scratch::path_exists("save.bin.tmp"));
  {
    ByteWriter abandoned;
    ASSERT_TRUE(abandoned.open_replacing("save.bin"));
    // The scope ends without close(), so the destructor has to drop the unfinished replacement and
    // remove its temporary file.
    abandoned.write_bytes("half", 4);
  }
  EXPECT_EQ(scratch::read_file("save.bin"), "old contents");
  EXPECT_FALSE(scratch::path_exists("save.bin.tmp"));
}

TEST(ByteWriter, replacement_clears_a_stale_temporary_file) {
  ScratchDir dir;
  // The stale text is longer than the new contents: written over without being cut, it would leave
  // "okft by a crash".
  scratch::write_file("save.bin.tmp", "left by a crash");
  ByteWriter writer;
  ASSERT_TRUE(writer.open_replacing("save.bin"));
  writer.write_bytes("ok", 2);
  ASSERT_TRUE(writer.close());
  EXPECT_EQ(scratch::read_file("save.bin"), "ok");
}

TEST(MemoryReader, at_end_after_reading_all_its_bytes) {
  const uint8_t bytes[8] = {1, 0, 0, 0, 2, 0, 0, 0};
  MemoryReader reader(bytes, 8);
  EXPECT_EQ(reader.word_count(), 2u);
  EXPECT_EQ(reader.read_u32(), 1u);
  EXPECT_FALSE(reader.at_end());
  EXPECT_EQ(reader.read_u32(), 2u);
  // True straight after the last byte, without a failing read first, and the overrun flag stays
  // clear.
  EXPECT_TRUE(reader.at_end());
  EXPECT_FALSE(reader.overrun());
}

TEST(MemoryReader, reads_past_the_end_give_zero_stay_put_and_flag_the_overrun) {
  const uint8_t bytes[5] = {0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
  // Each read wants more than is left after `skip` bytes; its result is
  // folded into one word, which must be 0.
  struct Case {
    const char* name;
    uint32_t skip;
    uint32_t (*read)(MemoryReader&);
  };
  const Case cases[] = {
      {"u8 at the end", 5, [](MemoryReader& r) -> uint32_t { return r.read_u8(); }},
      {"u16 with one byte left", 4, [](MemoryReader& r) -> uint32_t { return r.read_u16(); }},
      {"u32 with three bytes left", 2, [](MemoryReader& r) { return r.read_u32(); }},
      {"block of 4 with two left", 3,
       [](MemoryReader& r) {
         // The filler shows that a refused read sets the whole block to zero, including the two
         // bytes it could have supplied.
         uint8_t block[4] = {9, 9, 9, 9};
         r.read_block(block, 4);
         return load_u32_le(block);
       }},
      {"two words of five bytes", 0,
       [](MemoryReader& r) {
         // Eight bytes are wanted and five exist, so the whole request is refused. The first word
         // would fit, as 0xDDCCBBAA, yet it must be 0 too; the OR is 0 only if both are.
         uint32_t words[2] = {9, 9};
         r.read_u32s(words, 2);
         return words[0] | words[1];
       }},
  };
  for (const Case& c : cases) {
    MemoryReader reader(bytes, 5);
    uint8_t skipped[5];
    // Skipping all 5 bytes reaches the end exactly, which must not count as an overrun.
    reader.read_bytes(skipped, c.skip);
    ASSERT_FALSE(reader.overrun()) << c.name;
    EXPECT_EQ(c.read(reader), 0u) << c.name;
    // A refused read does not use up the bytes that were left, so a smaller read can still have
    // them.
    EXPECT_EQ(reader.position(), c.skip) << c.name;
    EXPECT_TRUE(reader.overrun()) << c.name;
    // The flag stays set through later good reads; init starts afresh.
    if (c.skip < 5) reader.read_u8();
    EXPECT_TRUE(reader.overrun()) << c.name;
    reader.init(bytes, 5);
    EXPECT_FALSE(reader.overrun()) << c.name;
    EXPECT_EQ(reader.read_u8(), 0xAA) << c.name;
  }
}

TEST(MemoryReader, close_moves_to_the_end_and_null_data_is_empty) {
  const uint8_t bytes[3] = {1, 2, 3};
  MemoryReader reader(bytes, 3);
  reader.close();
  EXPECT_TRUE(reader.at_end());
  EXPECT_EQ(reader.read_u8(), 0);
  // The stated size of 100 is ignored when the data is null, so no read ever follows the pointer.
  MemoryReader none(nullptr, 100);
  EXPECT_EQ(none.size(), 0u);
  EXPECT_TRUE(none.at_end());
  EXPECT_EQ(none.read_u32(), 0u);
  EXPECT_TRUE(none.overrun());
}

TEST(ByteReader, a_file_cut_short_under_the_reader_ends_where_its_bytes_end) {
  ScratchDir dir;
  const std::string bytes = counting_bytes(STREAM_BUFFER_BYTES + 5000);
  scratch::write_file("shrinking.bin", bytes);
  ByteReader reader;
  ASSERT_TRUE(reader.open("shrinking.bin"));
  // Shortens the file behind the open reader, whose position after one buffer then lies past the
  // new end. The reader has to go by what the refill returns, not by the size it saw at open.
  std::filesystem::resize_file("shrinking.bin", 1000);
  // The first buffer was filled at open; the refill finds nothing and must
  // not hand out the old buffer again.
  std::string first(STREAM_BUFFER_BYTES, '\0');
  reader.read_bytes(first.data(), STREAM_BUFFER_BYTES);
  EXPECT_TRUE(first == bytes.substr(0, STREAM_BUFFER_BYTES));
  EXPECT_FALSE(reader.at_end());
  // The old buffer begins 0, 7, 14, 21, so handing it out again would give 0x150E0700 instead of
  // 0.
  EXPECT_EQ(reader.read_u32(), 0u);
  EXPECT_TRUE(reader.at_end());
}
