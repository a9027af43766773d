#pragma once
// Manifests map every picture entry of the two archives to an SVG source.
// One line an entry:
//   archive entry class width height frames source [key=value ...]
// e.g.  bzl 208 opaque 40 40 1 tiles/ground.svg base=#5a9a3c
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace art {

// The loader class that reads the entry in the game. `Shade` entries are shade
// streams; every other class is a sprite sheet.
enum class EntryClass { Alpha, Opaque, Raw, Enlarged, Mirrored, Shade };

const char* entry_class_name(EntryClass c);
bool parse_entry_class(const std::string& text, EntryClass& out);

struct ArtEntry {
  std::string archive;  // "mvh" or "bzl"
  uint32_t index = 0;
  EntryClass klass = EntryClass::Alpha;
  uint32_t width = 0;   // frame width in pixels (samples for shade entries)
  uint32_t height = 0;
  uint32_t frames = 0;
  std::string source;   // relative to the art root
  std::vector<std::pair<std::string, std::string>> params;
  std::string origin;   // "file:line", for messages
};

// Number of entries each archive holds; the first mvh entries are the fonts,
// which are not pictures and come from the font builder.
constexpr uint32_t MVH_ENTRY_COUNT = 35;
constexpr uint32_t MVH_FIRST_PICTURE = 4;
constexpr uint32_t BZL_ENTRY_COUNT = 393;
constexpr uint32_t SHADE_SIZE = 512;

// Parses one manifest's text; appends entries, or an error line per bad line.
void parse_manifest(const std::string& text, const std::string& name,
                    std::vector<ArtEntry>& entries, std::vector<std::string>& errors);

// Reads every *.manifest under `root` (sorted by path, so the order is stable),
// then checks that each picture entry of both archives is defined exactly once
// and that every source file exists. Entries come back sorted by archive and
// index. Returns false and fills `errors` when anything is wrong.
bool load_manifests(const std::string& root, std::vector<ArtEntry>& entries,
                    std::vector<std::string>& errors);

// The completeness check on its own: every index from `first` to `count - 1`
// of `archive` exactly once, no index outside that range.
void check_coverage(const std::vector<ArtEntry>& entries, const std::string& archive,
                    uint32_t first, uint32_t count, std::vector<std::string>& errors);

}  // namespace art
