// WadArchive: the file of entries, unpacking into the scratch buffer, and
// what happens to missing, truncated and invalid archives and entries.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "platform/archive.h"
#include "platform/archive_fixtures.h"
#include "tools/codec/wad_writer.h"

namespace {

// Copies the entry out of the archive's scratch buffer, so the result survives the next unpack. A
// null pointer becomes an empty vector, which makes a rejected entry look the same as one of zero
// bytes; tests that must tell them apart call unpack_entry themselves.
std::vector<uint8_t> unpacked(WadArchive& archive, uint32_t index) {
  const uint8_t* p = archive.unpack_entry(index);
  if (p == nullptr) return {};
  return std::vector<uint8_t>(p, p + archive.current_size());
}

// The standard fixes the output sequence of mt19937, so a seed gives the same bytes on every run
// and platform. The alphabet must not be 0, since it is a divisor; 3 gives only the bytes 0, 1 and
// 2.
std::vector<uint8_t> random_bytes(size_t n, uint32_t seed, int alphabet = 256) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> out(n);
  for (auto& b : out) b = static_cast<uint8_t>(rng() % alphabet);
  return out;
}

// Picture-like bytes: rows of runs with a little noise, the kind of data the
// archives hold.
std::vector<uint8_t> picture_like_bytes(size_t n, uint32_t seed) {
  // Values stay in 0..15, because flipping the lowest bit for noise cannot leave that range. Runs
  // are 1 to 40 bytes long, and the inner loop also checks n, so the last run is cut to give
  // exactly n bytes.
  std::mt19937 rng(seed);
  std::vector<uint8_t> out;
  while (out.size() < n) {
    const uint8_t value = static_cast<uint8_t>(rng() % 16);
    const size_t run = 1 + rng() % 40;
    for (size_t k = 0; k < run && out.size() < n; ++k) out.push_back(rng() % 10 == 0 ? value ^ 1 : value);
  }
  return out;
}

std::filesystem::path temp_path(const char* name) {
  return std::filesystem::temp_directory_path() / (std::string("quelmoor_") + name + "_" +
                                                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
}

// A failed ASSERT here returns from this helper only; the calling test is marked as failed but
// runs on. Opening with "wb" already cuts the file to zero length, so empty input needs no fwrite,
// and data() of an empty vector may be null.
void write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  if (!bytes.empty()) {
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  }
  std::fclose(f);
}

}  // namespace

TEST(WadArchive, packed_entries_unpack_to_their_bytes) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // The sizes on either side of BLOCK_MAX_OUTPUT check where the packer has to start a second
  // block, and the last case mixes different kinds of data across several blocks.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"one byte", {0x5A}},
      {"long run", std::vector<uint8_t>(250000, 0xEE)},
      {"random", random_bytes(70000, 1)},
      {"few symbols", random_bytes(50000, 2, 3)},
      {"one byte short of a block", picture_like_bytes(BLOCK_MAX_OUTPUT - 1, 3)},
      {"exactly one block", picture_like_bytes(BLOCK_MAX_OUTPUT, 4)},
      {"one byte past a block", picture_like_bytes(BLOCK_MAX_OUTPUT + 1, 5)},
      {"several blocks", concat({picture_like_bytes(230000, 6), random_bytes(90000, 7),
                                 std::vector<uint8_t>(5000, 0), text_bytes("the end")})},
  };
  std::vector<std::vector<uint8_t>> entries;
  for (const Case& c : cases) entries.push_back(c.bytes);
  WadArchive archive;
  archive.load_bytes(pack_archive(entries), "roundtrip.wad");
  ASSERT_EQ(archive.count(), cases.size());
  for (uint32_t i = 0; i < cases.size(); ++i) {
    // unpacked() has to run before the size check below, because current_size() describes the
    // entry unpacked last.
    EXPECT_EQ(unpacked(archive, i), cases[i].bytes) << cases[i].name;
    EXPECT_EQ(archive.current_size(), cases[i].bytes.size()) << cases[i].name;
  }
  // Unpacking in another order gives the same bytes: entries share nothing.
  EXPECT_EQ(unpacked(archive, 1), cases[1].bytes);
  EXPECT_EQ(unpacked(archive, 4), cases[4].bytes);
}

// These are upper bounds, not exact sizes, so the packer may choose other codes without breaking
// the test. Coding the 16 roughly equally common picture values one at a time would take about 4
// bits each, half the input; getting below a third needs copies of earlier bytes too.
TEST(WadArchive, packing_shrinks_repetitive_data) {
  const std::vector<uint8_t> run(BLOCK_MAX_OUTPUT, 7);
  EXPECT_LT(pack_entry(run).size(), 2000u);
  const std::vector<uint8_t> picture = picture_like_bytes(BLOCK_MAX_OUTPUT, 8);
  EXPECT_LT(pack_entry(picture).size(), picture.size() / 3);
}

TEST(WadArchive, entries_are_numbered_in_file_order) {
  // Entries carry no number, so an index is simply a position in the file. The middle entry is a
  // bare 12-byte header with packed length 0, and entry 2 begins directly after it.
  const std::vector<uint8_t> file = concat({entry_of(4, {abba_block().bytes()}), entry_of(0, {}),
                                            entry_of(6, {ababab_block().bytes()})});
  WadArchive archive;
  archive.load_bytes(file, "fixture.wad");
  ASSERT_EQ(archive.count(), 3u);
  // Entry 2 is read before entry 0 to show that access does not depend on going through the file
  // in order.
  EXPECT_EQ(unpacked(archive, 2), text_bytes("ababab"));
  EXPECT_EQ(unpacked(archive, 0), text_bytes("abba"));
  // An entry of zero blocks unpacks to nothing but is still an entry.
  EXPECT_NE(archive.unpack_entry(1), nullptr);
  EXPECT_EQ(archive.current_size(), 0u);
}

TEST(WadArchive, bytes_the_blocks_do_not_produce_read_as_zeros) {
  // Entry 1's size field says 8 but its block makes "abba": the reader must
  // not see what entry 0 left in the scratch buffer.
  const std::vector<uint8_t> file = concat({entry_of(6, {ababab_block().bytes()}),
                                            entry_of(8, {abba_block().bytes()})});
  WadArchive archive;
  archive.load_bytes(file, "short.wad");
  // This must come first: it leaves "ababab" in the scratch buffer, so bytes 4 and 5 would show
  // "ab" in entry 1 if they were not cleared.
  ASSERT_EQ(unpacked(archive, 0), text_bytes("ababab"));
  EXPECT_EQ(unpacked(archive, 1), concat({text_bytes("abba"), std::vector<uint8_t>(4, 0)}));
}

TEST(WadArchive, bad_entries_are_rejected_with_one_line_and_the_rest_still_unpack) {
  BlockFixture bad_code;
  // Three codes of length 1 claim 3 × 1/2 of the code space, more than the whole, so no prefix
  // code can have these lengths.
  bad_code.length('a', 1).length('b', 1).length('c', 1).with_bits("0");
  std::vector<uint8_t> cut_block = abba_block().bytes();
  // The four code bits take up a single byte, the last of the block. Removing it leaves a block
  // header that still promises 4 bits.
  cut_block.pop_back();
  struct Case {
    const char* name;
    std::vector<uint8_t> entry;
  };
  // The last two cases concern the most that the block count allows: one block cannot reach
  // BLOCK_MAX_OUTPUT + 1 bytes, and no blocks cannot reach 5. A size field that is merely larger
  // than the real output, such as 8 for "abba", is accepted and filled with zeros.
  const std::vector<Case> cases = {
      {"over-full code", entry_of(4, {bad_code.bytes()})},
      {"output larger than the size field", entry_of(3, {abba_block().bytes()})},
      {"block cut short inside the entry", entry_of(4, {cut_block})},
      {"more blocks than the bytes hold", [] {
         auto e = entry_of(4, {abba_block().bytes()});
         // Offset 8 is the low byte of the block count, after the packed length and the size
         // field. The packed length stays true, so only the count is wrong.
         e[8] = 2;
         return e;
       }()},
      {"size field beyond what the blocks can make", entry_of(BLOCK_MAX_OUTPUT + 1, {abba_block().bytes()})},
      {"size field with no block", entry_of(5, {})},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> file = concat({c.entry, entry_of(4, {abba_block().bytes()})});
    WadArchive archive;
    archive.load_bytes(file, "bad.wad");
    // Each bad entry still has a packed length matching its bytes, so the entry behind it is found
    // and both are counted.
    ASSERT_EQ(archive.count(), 2u) << c.name;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(archive.unpack_entry(0), nullptr) << c.name;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(archive.current_size(), 0u) << c.name;
    // Counting newlines holds the report to exactly one line, and the next check requires it to
    // name both the source and the entry.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.name << ": " << err;
    EXPECT_NE(err.find("'bad.wad' entry 0"), std::string::npos) << c.name << ": " << err;
    // The good entry is unpacked from the same archive object after the failure, so a rejection
    // must not leave behind state that spoils later calls.
    EXPECT_EQ(unpacked(archive, 1), text_bytes("abba")) << c.name;
  }
}

TEST(WadArchive, a_truncated_file_keeps_the_entries_before_the_cut) {
  const std::vector<uint8_t> good = entry_of(4, {abba_block().bytes()});
  struct Case {
    const char* name;
    std::vector<uint8_t> tail;
  };
  std::vector<uint8_t> huge_length = entry_of(4, {abba_block().bytes()});
  // In 32 bits 12 + 0xFFFFFFFF is 11, so a wrapped sum would put the end of this entry just 11
  // bytes past its start, apparently inside the file.
  huge_length[0] = huge_length[1] = huge_length[2] = huge_length[3] = 0xFF;  // offset + 12 + L wraps in 32 bits
  const std::vector<Case> cases = {
      {"header cut short", {1, 0, 0, 0, 5}},
      {"blocks cut short", [&] {
         // The header keeps its old packed length, which now reaches 10 bytes past the end of the
         // file.
         auto e = entry_of(4, {abba_block().bytes()});
         e.erase(e.end() - 10, e.end());
         return e;
       }()},
      {"packed length past the end", huge_length},
  };
  for (const Case& c : cases) {
    WadArchive archive;
    archive.load_bytes(concat({good, c.tail}), "cut.wad");
    // The damaged tail still counts as an entry, so asking for it gives a message with its number.
    ASSERT_EQ(archive.count(), 2u) << c.name;
    EXPECT_EQ(unpacked(archive, 0), text_bytes("abba")) << c.name;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(archive.unpack_entry(1), nullptr) << c.name;
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("'cut.wad' entry 1"), std::string::npos) << c.name;
  }
  // Index 1 of an intact one-entry archive is equal to the count, and is refused in the same way
  // as a damaged entry.
  WadArchive archive;
  archive.load_bytes(good, "one.wad");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(archive.unpack_entry(1), nullptr);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("'one.wad' entry 1"), std::string::npos);
}

TEST(WadArchive, files_load_whole_and_a_missing_file_is_reported) {
  const auto path = temp_path("load.wad");
  write_file(path, pack_archive({text_bytes("first"), text_bytes("second")}));
  WadArchive archive;
  ASSERT_TRUE(archive.load(path.c_str()));
  EXPECT_EQ(archive.count(), 2u);
  EXPECT_EQ(unpacked(archive, 1), text_bytes("second"));

  // A failed load leaves the archive as it was.
  const auto missing = temp_path("missing.wad");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(archive.load(missing.c_str()));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Couldn't open data file '" + missing.string() + "'\n");
  // The old entries must stay usable as well as counted, so entry 0 is unpacked again after the
  // failed load.
  EXPECT_EQ(archive.count(), 2u);
  EXPECT_EQ(unpacked(archive, 0), text_bytes("first"));

  // An empty file is an archive of no entries, without a message.
  write_file(path, {});
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(archive.load(path.c_str()));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(archive.count(), 0u);
  std::filesystem::remove(path);

  archive.free();
  EXPECT_EQ(archive.count(), 0u);
}

TEST(ArchiveEntryReader, reads_the_entry_unpacked_last) {
  std::vector<uint8_t> numbers;
  append_u32(numbers, 0x12345678);
  numbers.push_back(0x34);
  numbers.push_back(0x12);
  WadArchive archive;
  // An archive is just entries end to end, so a hand-built one can follow the packed ones. It
  // becomes entry 2 and is rejected, as it claims 9 bytes without having a block.
  archive.load_bytes(concat({pack_archive({numbers, text_bytes("xyz")}), entry_of(9, {})}), "reader.wad");
  ArchiveEntryReader reader;
  ASSERT_TRUE(reader.open(archive, 0));
  EXPECT_EQ(reader.size(), 6u);
  EXPECT_EQ(reader.read_u32(), 0x12345678u);
  // The six bytes are 78 56 34 12 34 12, lowest byte first, so the u32 and the u16 use up the
  // entry exactly and no overrun is flagged.
  EXPECT_EQ(reader.read_u16(), 0x1234);
  EXPECT_TRUE(reader.at_end());
  EXPECT_FALSE(reader.overrun());

  // The scratch buffer is shared: unpacking another entry and attaching
  // again shows that entry, from its start.
  archive.unpack_entry(1);
  reader.attach(archive);
  EXPECT_EQ(reader.size(), 3u);
  EXPECT_EQ(reader.read_u8(), 'x');
  EXPECT_EQ(reader.entry(), 1u);
  EXPECT_EQ(reader.source_name(), "reader.wad");

  // A rejected entry leaves the reader empty and says so.
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(reader.open(archive, 2));
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(reader.failed());
  EXPECT_EQ(reader.size(), 0u);
  // With the reader empty, the read gives 0 and sets the overrun flag, which is separate from
  // failed().
  EXPECT_EQ(reader.read_u32(), 0u);
  EXPECT_TRUE(reader.overrun());

  // Plain memory: no archive, no failure.
  reader.init(numbers.data(), 4);
  EXPECT_FALSE(reader.failed());
  EXPECT_EQ(reader.source_name(), "memory");
  EXPECT_EQ(reader.read_u32(), 0x12345678u);
}
