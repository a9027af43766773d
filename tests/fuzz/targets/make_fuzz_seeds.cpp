// make_fuzz_seeds <folder>: writes the starting inputs of every fuzz target,
// made with the encoders, into <folder>/<target>/.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tools/codec/shade_encoder.h"
#include "tools/codec/sprite_sheet_encoder.h"
#include "tools/codec/wad_writer.h"

namespace fs = std::filesystem;

namespace {

// Returns true only if the whole file reached the disk. An empty vector skips fwrite, since its
// data() may be null. fclose stands before ok in the last test, so the file is closed after a
// short write too, and an error that shows only when the buffer is flushed still counts.
bool write(const fs::path& folder, int n, const std::vector<uint8_t>& bytes) {
  fs::create_directories(folder);
  const fs::path path = folder / ("seed" + std::to_string(n));
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

// Makes runs for the encoder to find: after the first pixel, three in four copy the one before,
// and the rest draw one of the given number of colours. The factor is odd, so different draws give
// different 32-bit values, and draw 0 gives pixel 0.
std::vector<uint32_t> picture(uint32_t w, uint32_t h, uint32_t frames, uint32_t colours, std::mt19937& rng) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h * frames);
  for (size_t i = 0; i < px.size(); ++i) {
    px[i] = i > 0 && rng() % 4 != 0 ? px[i - 1] : (rng() % colours) * 0x01F3A7B5u;
  }
  return px;
}

std::vector<uint8_t> with_request(uint8_t first, uint8_t count, const std::vector<uint8_t>& sheet) {
  std::vector<uint8_t> out{first, count};
  out.insert(out.end(), sheet.begin(), sheet.end());
  return out;
}

// Kind 0 is a disc of radius 180 in three rings, kind 1 a band over rows 201 to 239, kind 2 a
// one-sample diagonal. In the band x / 171 steps the value along the row: x = 170 gives 1, x = 171
// gives 2, x = 342 gives 3.
std::vector<uint8_t> shade_shape(int kind) {
  std::vector<uint8_t> grid(SHADE_SAMPLE_COUNT, 0);
  for (uint32_t y = 0; y < SHADE_GRID_SIZE; ++y) {
    for (uint32_t x = 0; x < SHADE_GRID_SIZE; ++x) {
      const double dx = x - 256.0, dy = y - 300.0;
      const double r = std::sqrt(dx * dx + dy * dy);
      uint8_t v = 0;
      if (kind == 0 && r < 180) v = r < 60 ? 1 : r < 140 ? 2 : 3;
      if (kind == 1 && y > 200 && y < 240) v = static_cast<uint8_t>(1 + x / 171);
      if (kind == 2 && x == y) v = 3;
      grid[y * SHADE_GRID_SIZE + x] = v;
    }
  }
  return encode_shade_stream(grid);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds <folder>\n");
    return 2;
  }
  const fs::path root = argv[1];
  // A fixed seed, so each run draws the same noise and pictures. Every draw shares this one
  // generator, so a new draw changes all the later ones.
  std::mt19937 rng(99);
  bool ok = true;

  std::vector<std::vector<uint8_t>> samples;
  samples.push_back({});
  samples.push_back({'a', 'b', 'b', 'a'});
  samples.push_back(std::vector<uint8_t>(3000, 0x41));
  std::vector<uint8_t> text;
  for (int k = 0; k < 40; ++k) {
    for (char c : std::string("the quick brown fox jumps over the lazy dog ")) text.push_back(static_cast<uint8_t>(c));
  }
  samples.push_back(text);
  std::vector<uint8_t> noise(1500);
  for (auto& b : noise) b = static_cast<uint8_t>(rng());
  samples.push_back(noise);
  samples.push_back(encode_sprite_sheet(8, 8, 2, picture(8, 8, 2, 5, rng)));

  int n = 0;
  // The &= evaluates its right side even when ok is already false, so one failed write does not
  // stop the others.
  for (const auto& s : samples) ok &= write(root / "archive", n++, pack_archive({s}));
  ok &= write(root / "archive", n++, pack_archive(samples));
  n = 0;
  for (const auto& s : samples) ok &= write(root / "round_trip", n++, s);

  n = 0;
  ok &= write(root / "sprite_sheet", n++, with_request(0, 1, encode_sprite_sheet(4, 4, 1, picture(4, 4, 1, 3, rng))));
  ok &= write(root / "sprite_sheet", n++, with_request(1, 2, encode_sprite_sheet(5, 3, 3, picture(5, 3, 3, 40, rng))));
  // 0x21 asks for first frame 1 with 2 extra words of row stride; with a count of 1 that is the
  // last of the two frames.
  ok &= write(root / "sprite_sheet", n++,
              with_request(0x21, 1, encode_sprite_sheet(6, 6, 2, picture(6, 6, 2, 1000, rng))));
  ok &= write(root / "sprite_sheet", n++, with_request(0, 4, encode_sprite_sheet(40, 40, 8, picture(40, 40, 8, 12, rng))));

  n = 0;
  for (int kind = 0; kind < 3; ++kind) ok &= write(root / "shade_stream", n++, shade_shape(kind));
  ok &= write(root / "shade_stream", n++, {0, 0, 0, 0, 0, 0});

  if (!ok) {
    std::fprintf(stderr, "make_fuzz_seeds: cannot write the starting inputs under %s\n", root.c_str());
    return 1;
  }
  return 0;
}
