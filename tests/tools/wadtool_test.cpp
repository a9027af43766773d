// wadtool: a folder packed, listed and extracted again gives the same bytes.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/codec/sprite_sheet_encoder.h"

namespace fs = std::filesystem;

namespace {

struct ToolRun {
  // The status from pclose, 0 when the tool succeeded, or -1 when popen failed.
  int status;
  std::string out;
};

ToolRun run(const std::string& args) {
  const std::string command = std::string("'") + WADTOOL_PATH + "' " + args + " 2>&1";
  ToolRun r{-1, ""};
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return r;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
  r.status = pclose(pipe);
  return r;
}

// The stream buffer iterator hands over each byte as it is, where a formatted read would skip
// whitespace.
std::vector<uint8_t> read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void write_all(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Keeps the shell from splitting a path at blanks. The path itself must not hold a single quote.
std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

}  // namespace

TEST(Wadtool, pack_list_and_extract_keep_every_byte) {
  const fs::path work = fs::temp_directory_path() / ("quelmoor_wadtool_" + std::to_string(getpid()));
  fs::remove_all(work);
  fs::create_directories(work / "in");

  std::vector<uint8_t> block_and_more(120000);
  // The values climb by 2, 2 and 3 in turn (0, 2, 4, 7, ...) and wrap at 256, so a shifted or lost
  // stretch of bytes would show.
  for (size_t i = 0; i < block_and_more.size(); ++i) block_and_more[i] = static_cast<uint8_t>(i * 7 / 3);
  const std::vector<uint32_t> pixels = {0xFF102030, 0xFF102030, 0x00000000};
  // The names differ in width and ending on purpose. Sorted as text, "02.dat" would come before
  // "1.empty"; the entries must follow the numbers, so that entry i is files[i].
  const std::vector<std::pair<std::string, std::vector<uint8_t>>> files = {
      {"0000.bin", {'f', 'i', 'r', 's', 't', 0, 1, 2}},
      {"1.empty", {}},
      {"02.dat", block_and_more},
      {"3.sheet", encode_sprite_sheet(3, 1, 1, pixels)},
  };
  for (const auto& [name, bytes] : files) write_all(work / "in" / name, bytes);
  write_all(work / "in" / "notes.txt", {'x'});  // no number: not an entry

  const fs::path archive = work / "test.wad";
  ToolRun r = run("pack " + quoted(work / "in") + " " + quoted(archive));
  ASSERT_EQ(r.status, 0) << r.out;

  r = run("list " + quoted(archive));
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("4 entries"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("120000 bytes"), std::string::npos) << r.out;
  // Two pixels share one colour and the third is zero, which leaves two palette entries.
  EXPECT_NE(r.out.find("sheet 3x1, 1 frame, palette of 2"), std::string::npos) << r.out;

  r = run("extract " + quoted(archive) + " " + quoted(work / "out"));
  ASSERT_EQ(r.status, 0) << r.out;
  for (size_t i = 0; i < files.size(); ++i) {
    char name[32];
    // Extracted files are named by entry number alone, in four digits: "02.dat" comes back as
    // "0002.bin".
    std::snprintf(name, sizeof name, "%04u.bin", static_cast<unsigned>(i));
    EXPECT_EQ(read_all(work / "out" / name), files[i].second) << files[i].first;
  }
  // Entry 4 would exist if notes.txt had been packed.
  EXPECT_FALSE(fs::exists(work / "out" / "0004.bin"));

  // Numbers with a gap are refused, and nothing is written.
  fs::create_directories(work / "gap");
  write_all(work / "gap" / "0.bin", {1});
  write_all(work / "gap" / "2.bin", {2});
  r = run("pack " + quoted(work / "gap") + " " + quoted(work / "gap.wad"));
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.out.find("no file for entry 1"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(work / "gap.wad"));

  fs::remove_all(work);
}
