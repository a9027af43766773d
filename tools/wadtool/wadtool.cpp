// wadtool pack <folder> <archive>     entries from files named by number
// wadtool list <archive>              one line per entry
// wadtool extract <archive> <folder>  entries to <folder>/NNNN.bin
//
// In a folder to pack, every file whose name starts with digits is entry
// number <digits> (so "0007.bin" and "7.sheet" are both entry 7); the
// numbers must run from 0 without a gap. Other files are ignored.

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/archive.h"
#include "platform/sprite_sheet_decoder.h"
#include "tools/codec/wad_writer.h"

namespace fs = std::filesystem;

namespace {

// Returns 2, which sets a wrong command line apart from the 1 that a failed command gives.
int usage() {
  std::fprintf(stderr,
               "usage: wadtool pack <folder> <archive>\n"
               "       wadtool list <archive>\n"
               "       wadtool extract <archive> <folder>\n");
  return 2;
}

// Replaces what bytes held and appends the file in blocks of up to 65536 bytes; an empty file
// gives an empty vector and true.
bool read_file(const fs::path& path, std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  bytes.clear();
  uint8_t buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  // fread returns 0 both at the end of the file and on an error, so ferror must tell them apart
  // before the file is closed.
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

bool write_file(const fs::path& path, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
  // fclose stands first so that the file is closed even after a short write; its result counts
  // because buffered bytes may fail only then.
  return std::fclose(f) == 0 && written;
}

int pack(const fs::path& folder, const fs::path& archive) {
  // Sorted by number, since a folder is walked in no set order and the gap check below relies on
  // rising indexes.
  std::map<uint32_t, fs::path> files;
  std::error_code ec;
  for (const auto& item : fs::directory_iterator(folder, ec)) {
    if (!item.is_regular_file()) continue;
    const std::string name = item.path().filename().string();
    size_t digits = 0;
    while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))) ++digits;
    // Names with more than nine digits are skipped too: 999999999 still fits 32 bits, so stoul and
    // the cast cannot overflow.
    if (digits == 0 || digits > 9) continue;
    const uint32_t index = static_cast<uint32_t>(std::stoul(name.substr(0, digits)));
    // emplace keeps the first file when the number is taken, so "0007.bin" beside "7.sheet" ends
    // the run with both names shown.
    if (!files.emplace(index, item.path()).second) {
      std::fprintf(stderr, "wadtool: two files for entry %u: %s and %s\n", index, files[index].c_str(),
                   item.path().c_str());
      return 1;
    }
  }
  // A folder that cannot be opened gives an end iterator, so the loop above does nothing and the
  // error shows up here.
  if (ec) {
    std::fprintf(stderr, "wadtool: cannot read folder %s: %s\n", folder.c_str(), ec.message().c_str());
    return 1;
  }
  std::vector<std::vector<uint8_t>> entries;
  for (const auto& [index, path] : files) {
    // entries.size() is the next number due: with files 0, 1 and 3 it is 2 when index 3 comes, and
    // entry 2 is reported.
    if (index != entries.size()) {
      std::fprintf(stderr, "wadtool: no file for entry %zu\n", entries.size());
      return 1;
    }
    entries.emplace_back();
    if (!read_file(path, entries.back())) {
      std::fprintf(stderr, "wadtool: cannot read %s\n", path.c_str());
      return 1;
    }
  }
  const std::vector<uint8_t> file = pack_archive(entries);
  if (!write_file(archive, file.data(), file.size())) {
    std::fprintf(stderr, "wadtool: cannot write %s\n", archive.c_str());
    return 1;
  }
  std::printf("%zu entries, %zu bytes\n", entries.size(), file.size());
  return 0;
}

// What an entry looks like, when it reads as a whole sprite sheet.
std::string describe(const uint8_t* data, uint32_t size) {
  SheetHeader h;
  // Asks for no frames, so that h is filled before any pixels are allocated. The cast keeps the
  // product in 64 bits; 67108864 pixels in all still pass.
  if (check_sheet_request(data, size, 0, 0, h) != SheetResult::ok || h.frames == 0 ||
      h.width == 0 || h.height == 0 || h.width > SHEET_MAX_SIDE || h.height > SHEET_MAX_SIDE ||
      static_cast<uint64_t>(h.width) * h.height * h.frames > (1u << 26)) {
    return "";
  }
  std::vector<uint32_t> pixels(static_cast<size_t>(h.width) * h.height * h.frames);
  std::vector<FramePixels> frames(h.frames);
  for (uint32_t k = 0; k < h.frames; ++k) {
    // Frames lie one after another in pixels: in a 16 by 8 sheet, frame 2 starts at 2 * 16 * 8 =
    // 256.
    frames[k] = {pixels.data() + static_cast<size_t>(k) * h.width * h.height, h.width};
  }
  // Decodes every frame just to prove the data sound; the pixels are dropped.
  if (decode_sheet_frames(data, size, 0, h.frames, frames.data()) != SheetResult::ok) return "";
  char text[96];
  std::snprintf(text, sizeof text, "  sheet %ux%u, %u frame%s, %s", h.width, h.height, h.frames,
                h.frames == 1 ? "" : "s", h.palette_size ? "palette" : "raw colours");
  std::string out = text;
  if (h.palette_size) out += " of " + std::to_string(h.palette_size);
  return out;
}

// Goes on past unreadable entries so the whole archive is listed, then returns 1 if there were
// any.
int list(const fs::path& path) {
  WadArchive archive;
  if (!archive.load(path.c_str())) return 1;
  int bad = 0;
  for (uint32_t i = 0; i < archive.count(); ++i) {
    const uint8_t* data = archive.unpack_entry(i);
    if (data == nullptr) {
      std::printf("%4u  unreadable\n", i);
      ++bad;
      continue;
    }
    std::printf("%4u  %9u bytes%s\n", i, archive.current_size(),
                describe(data, archive.current_size()).c_str());
  }
  std::printf("%u entries\n", archive.count());
  return bad == 0 ? 0 : 1;
}

int extract(const fs::path& path, const fs::path& folder) {
  WadArchive archive;
  if (!archive.load(path.c_str())) return 1;
  std::error_code ec;
  // ec is not looked at: a folder that could not be made shows as a failed write below.
  fs::create_directories(folder, ec);
  int bad = 0;
  for (uint32_t i = 0; i < archive.count(); ++i) {
    const uint8_t* data = archive.unpack_entry(i);
    if (data == nullptr) {
      // The number is skipped, not reused, so later files keep their own entry numbers; pack
      // refuses a folder with such a gap.
      ++bad;
      continue;
    }
    char name[16];
    // Entry 7 becomes 0007.bin, which pack reads back as 7. Ten digits, the suffix and the end
    // mark take 15 of the 16 bytes.
    std::snprintf(name, sizeof name, "%04u.bin", i);
    if (!write_file(folder / name, data, archive.current_size())) {
      std::fprintf(stderr, "wadtool: cannot write %s\n", (folder / name).c_str());
      return 1;
    }
  }
  return bad == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  if (command == "pack" && argc == 4) return pack(argv[2], argv[3]);
  if (command == "list" && argc == 3) return list(argv[2]);
  if (command == "extract" && argc == 4) return extract(argv[2], argv[3]);
  return usage();
}
