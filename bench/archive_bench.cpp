// Unpacking speed of the archives beside zlib's inflate on the same bytes.
//
// Uses mvh.wad and bzl.wad from the run folder when they are there, else an
// archive of pictures and glyph bitmaps made here with the project's own
// encoders. Both benchmarks report the unpacked bytes per second.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/archive.h"
#include "tools/codec/sprite_sheet_encoder.h"
#include "tools/codec/wad_writer.h"

namespace {

// ---- Stand-in content, shaped like the game's -------------------------------

uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// A figure on a transparent ground: filled ellipse, outline, a few flat
// colours, as the sprites and icons are drawn.
std::vector<uint32_t> figure(uint32_t w, uint32_t h, uint32_t frames, std::mt19937& rng) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h * frames, 0);
  const uint32_t body = argb(255, 60 + rng() % 180, 60 + rng() % 180, 60 + rng() % 180);
  // Halves each channel of body: the shift is one bit more than the channel's place, and 0x7F
  // drops the bit that comes in from its neighbour. A red of 200 gives 100.
  const uint32_t shade = argb(255, (body >> 17) & 0x7F, (body >> 9) & 0x7F, (body >> 1) & 0x7F);
  for (uint32_t f = 0; f < frames; ++f) {
    const double cx = w / 2.0 + (f % 2 ? 1.5 : -1.5), cy = h * 0.55, rx = w * 0.35, ry = h * 0.4;
    for (uint32_t y = 0; y < h; ++y) {
      for (uint32_t x = 0; x < w; ++x) {
        // d is 1 on the ellipse's edge and grows outward: below 0.8 is fill, up to 1.0 the dark
        // outline, up to 1.1 a see-through rim, and beyond that the pixel keeps its transparent 0.
        const double d = std::pow((x - cx) / rx, 2) + std::pow((y - cy) / ry, 2);
        uint32_t& p = px[(static_cast<size_t>(f) * h + y) * w + x];
        if (d < 0.8) p = (x + y) % 7 == 0 ? shade : body;
        else if (d < 1.0) p = argb(255, 20, 16, 24);
        else if (d < 1.1) p = argb(96, 0, 0, 0);
      }
    }
  }
  return px;
}

// A map tile: a few colours in a noisy texture.
std::vector<uint32_t> tile(std::mt19937& rng) {
  std::vector<uint32_t> px(40 * 40);
  const uint32_t base = rng();
  // Red takes one of four values and green one of three while blue is fixed, so a tile has at most
  // 12 colours.
  for (auto& p : px) p = argb(255, (base >> 16 & 0xFF) ^ (rng() % 4) * 9, (base >> 8 & 0xFF) ^ (rng() % 3) * 7, base & 0xC0);
  return px;
}

// A painted picture: smooth gradients with grain, too many colours for a palette.
std::vector<uint32_t> backdrop(uint32_t w, uint32_t h, std::mt19937& rng) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (uint32_t y = 0; y < h; ++y) {
    for (uint32_t x = 0; x < w; ++x) {
      const uint32_t grain = rng() % 3;
      px[y * w + x] = argb(255, (x * 255 / w + grain) & 0xFF, (y * 200 / h + grain) & 0xFF, ((x + y) / 8) & 0xFF);
    }
  }
  return px;
}

// Glyph records: a 16-bit code and 48 rows of 48 bits of strokes.
std::vector<uint8_t> glyph_font(uint32_t count, std::mt19937& rng) {
  std::vector<uint8_t> out;
  for (uint32_t c = 0; c < count; ++c) {
    // Lead and trail bytes both start at 0xA1, with 94 trails to a lead: glyph 100 gets 0xA2 0xA7.
    out.push_back(static_cast<uint8_t>(0xA1 + c / 94));
    out.push_back(static_cast<uint8_t>(0xA1 + c % 94));
    uint8_t rows[48][6] = {};
    for (int s = 0; s < 6; ++s) {
      const bool across = rng() % 2;
      // The ranges keep the strokes inside the 48 by 48 cell: at + k reaches 44 at most and t 42,
      // so rows is not indexed past its end.
      const int at = 6 + rng() % 36, from = 4 + rng() % 10, to = 30 + rng() % 14;
      for (int t = from; t < to; ++t) {
        for (int k = 0; k < 4; ++k) {
          const int x = across ? t : at + k, y = across ? at + k : t;
          // The leftmost pixel is the byte's top bit: x = 10 sets 0x20 in byte 1.
          rows[y][x / 8] = static_cast<uint8_t>(rows[y][x / 8] | 0x80 >> (x % 8));
        }
      }
    }
    out.insert(out.end(), &rows[0][0], &rows[0][0] + sizeof rows);
  }
  return out;
}

std::vector<std::vector<uint8_t>> stand_in_entries() {
  // The fixed seed repeats the same content on each run. One generator runs through all the calls
  // below, so adding or reordering an entry changes the random content of those after it.
  std::mt19937 rng(1234);
  std::vector<std::vector<uint8_t>> entries;
  entries.push_back(glyph_font(6879, rng));
  entries.push_back(encode_sprite_sheet(800, 600, 1, backdrop(800, 600, rng)));
  for (int k = 0; k < 9; ++k) entries.push_back(encode_sprite_sheet(200, 150, 1, backdrop(200, 150, rng)));
  for (int k = 0; k < 118; ++k) entries.push_back(encode_sprite_sheet(128, 128, 1, figure(128, 128, 1, rng)));
  for (int k = 0; k < 100; ++k) entries.push_back(encode_sprite_sheet(40, 40, 1, tile(rng)));
  for (int k = 0; k < 69; ++k) entries.push_back(encode_sprite_sheet(40, 40, 8, figure(40, 40, 8, rng)));
  return entries;
}

// ---- The data both benchmarks work on -----------------------------------------

struct Corpus {
  std::vector<WadArchive> archives;
  std::vector<std::vector<uint8_t>> unpacked;  // every entry, in order
  std::vector<std::vector<uint8_t>> deflated;  // the same bytes through zlib
  size_t total = 0;
  size_t packed = 0;      // zlib's bytes
  size_t wad_bytes = 0;   // the archive files' bytes
  std::string source;
};

const Corpus& corpus() {
  // Runs once, on the first call; both benchmarks call corpus() before their timed loops, so
  // loading and compressing are not measured.
  static Corpus c = [] {
    Corpus k;
    for (const char* name : {"mvh.wad", "bzl.wad"}) {
      const std::string path = std::string(QUELMOOR_RUN_DIR) + "/" + name;
      std::FILE* f = std::fopen(path.c_str(), "rb");
      if (f == nullptr) continue;
      std::fseek(f, 0, SEEK_END);
      k.wad_bytes += static_cast<size_t>(std::ftell(f));
      std::fclose(f);
      k.archives.emplace_back();
      k.archives.back().load(path.c_str());
      k.source += (k.source.empty() ? "" : " + ") + std::string(name);
    }
    if (k.archives.empty()) {
      k.archives.emplace_back();
      std::vector<uint8_t> file = pack_archive(stand_in_entries());
      k.wad_bytes = file.size();
      k.archives.back().load_bytes(std::move(file), "stand-in.wad");
      k.source = "stand-in archive";
    }
    for (WadArchive& a : k.archives) {
      for (uint32_t i = 0; i < a.count(); ++i) {
        // current_size() is read after unpack_entry(i), whose entry it describes. A null result is
        // stored as an empty entry.
        const uint8_t* p = a.unpack_entry(i);
        k.unpacked.emplace_back(p, p + (p ? a.current_size() : 0));
        k.total += a.current_size();
      }
    }
    for (const auto& bytes : k.unpacked) {
      // n goes in as the room in z, the worst case for this input, and comes back as the bytes
      // written; the resize and the packed total rely on that second value.
      uLongf n = compressBound(static_cast<uLong>(bytes.size()));
      std::vector<uint8_t> z(n);
      compress2(z.data(), &n, bytes.data(), static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION);
      z.resize(n);
      k.packed += n;
      k.deflated.push_back(std::move(z));
    }
    return k;
  }();
  return c;
}

void BM_unpack_archive_entries(benchmark::State& state) {
  const Corpus& c = corpus();
  // The loop below calls unpack_entry on non-const archives. The cast is valid because the static
  // object in corpus() is itself not const.
  std::vector<WadArchive>& archives = const_cast<Corpus&>(c).archives;
  for (auto _ : state) {
    for (WadArchive& a : archives) {
      for (uint32_t i = 0; i < a.count(); ++i) benchmark::DoNotOptimize(a.unpack_entry(i));
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.total));
  char label[128];
  std::snprintf(label, sizeof label, "%s, %.1f%% of unpacked size", c.source.c_str(), 100.0 * c.wad_bytes / c.total);
  state.SetLabel(label);
}

void BM_zlib_inflate_same_bytes(benchmark::State& state) {
  const Corpus& c = corpus();
  std::vector<uint8_t> out;
  // Sized before timing to the largest entry, so allocation is not counted; the extra byte keeps
  // the buffer non-empty even if the entries are empty.
  for (const auto& bytes : c.unpacked) out.resize(std::max(out.size(), bytes.size() + 1));
  for (auto _ : state) {
    for (size_t i = 0; i < c.deflated.size(); ++i) {
      // uncompress overwrites n with the entry's size, so the full room is set again each time;
      // otherwise a larger entry after a small one would not fit.
      uLongf n = static_cast<uLongf>(out.size());
      uncompress(out.data(), &n, c.deflated[i].data(), static_cast<uLong>(c.deflated[i].size()));
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.total));
  // Z_DEFAULT_COMPRESSION stands for level 6, which the label spells out; a change of level in
  // corpus() has to be repeated here.
  char label[96];
  std::snprintf(label, sizeof label, "zlib level 6, %.1f%% of unpacked size", 100.0 * c.packed / c.total);
  state.SetLabel(label);
}

BENCHMARK(BM_unpack_archive_entries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_zlib_inflate_same_bytes)->Unit(benchmark::kMillisecond);

}  // namespace
