// mkassets: renders every picture of the art folder and writes the two
// archives into the run folder.
//
//   mkassets ART_DIR OUT_DIR
//
// bzl.wad holds entries 0-392, all pictures; mvh.wad holds the four fonts,
// then the interface pictures 4-34. The same sources give the same bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/art/art_manifest.h"
#include "tools/art/art_renderer.h"
#include "tools/codec/shade_encoder.h"
#include "tools/codec/sprite_sheet_encoder.h"
#include "tools/codec/wad_writer.h"
#ifdef QUELMOOR_HAVE_FONTS
#include "tools/fontbuild/font_builder.h"
#endif

namespace {

// Renders one manifest entry and encodes it into out, by the entry's class: shades from their
// samples, everything else as a sheet of frames. Failures are printed here, so the caller only
// needs the result.
bool encode(const art::ArtEntry& e, const std::string& root, std::vector<uint8_t>& out) {
  art::RenderedEntry r;
  std::string error;
  if (!art::render_entry(e, root, r, error)) {
    std::fprintf(stderr, "mkassets: %s\n", error.c_str());
    return false;
  }
  out = e.klass == art::EntryClass::Shade
            ? encode_shade_stream(r.samples)
            : encode_sprite_sheet(r.width, r.height, r.frames, r.pixels);
  // An empty result is how an encoder's failure is recognised.
  if (out.empty()) {
    std::fprintf(stderr, "mkassets: %s: cannot encode the picture\n", e.origin.c_str());
    return false;
  }
  return true;
}

// Writes through a temporary file, so a failed run never leaves a torn archive.
bool write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  // The temporary file sits beside its target, so the rename stays within one folder.
  const auto tmp = path.string() + ".tmp";
  {
    // The inner scope closes the stream before the file is renamed.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "mkassets: cannot write '%s'\n", tmp.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::fprintf(stderr, "mkassets: cannot write '%s': %s\n", path.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mkassets ART_DIR OUT_DIR\n");
    return 2;
  }
  const std::string root = argv[1];
  const std::filesystem::path out_dir = argv[2];
  std::vector<art::ArtEntry> entries;
  std::vector<std::string> errors;
  if (!art::load_manifests(root, entries, errors)) {
    for (const auto& e : errors) std::fprintf(stderr, "mkassets: %s\n", e.c_str());
    return 1;
  }
  // Entries are placed by index, so the manifest order does not matter; a slot that nothing fills
  // stays empty.
  std::vector<std::vector<uint8_t>> mvh(art::MVH_ENTRY_COUNT), bzl(art::BZL_ENTRY_COUNT);
  bool ok = true;
  for (const auto& e : entries) {
    auto& slot = e.archive == "mvh" ? mvh[e.index] : bzl[e.index];
    // encode stands on the left of && so that it runs even after a failure, and one run reports
    // every bad picture.
    ok = encode(e, root, slot) && ok;
  }
  // Stops before anything is written, so a bad picture leaves the existing archives as they were.
  if (!ok) return 1;
  std::filesystem::create_directories(out_dir);
  if (!write_file(out_dir / "bzl.wad", pack_archive(bzl))) return 1;
#ifdef QUELMOOR_HAVE_FONTS
  try {
    auto fonts = fontbuild::build_font_entries();
    // Fonts take the slots below the first picture; the second bound keeps them from overwriting
    // pictures already encoded.
    for (size_t i = 0; i < fonts.size() && i < art::MVH_FIRST_PICTURE; ++i) mvh[i] = std::move(fonts[i]);
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "mkassets: %s\n", ex.what());
    return 1;
  }
  // Written only in a build with fonts, although the pictures for this archive are rendered and
  // checked in every build.
  if (!write_file(out_dir / "mvh.wad", pack_archive(mvh))) return 1;
#endif
  return 0;
}
