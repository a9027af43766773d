/*
 * Reads the text manifests that list the art entries of two archives, and checks them as a whole.
 * load_manifests finds the files under a root folder and hands each text to parse_manifest, which
 * turns every good line into an ArtEntry and every bad one into an error message. Once all files
 * are in, check_coverage compares the entries with the number range of each archive, so an entry
 * may stand in any file. Problems are collected in one shared list instead of stopping at the
 * first, and an empty list at the end means success.
 */
#include "tools/art/art_manifest.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace art {

namespace {

// One table serves both directions, so a class added here can be both parsed and printed.
struct ClassName {
  EntryClass klass;
  const char* name;
};

constexpr ClassName CLASS_NAMES[] = {
    {EntryClass::Alpha, "alpha"},       {EntryClass::Opaque, "opaque"},
    {EntryClass::Raw, "raw"},           {EntryClass::Enlarged, "enlarged"},
    {EntryClass::Mirrored, "mirrored"}, {EntryClass::Shade, "shade"},
};

// The whole text must be decimal digits that fit 32 bits: "12" passes, while "12x", "-1", "+1" and
// 4294967296 fail. On failure out may still have changed, since "12x" stores 12 before the end
// check refuses it.
bool parse_u32(const std::string& text, uint32_t& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool valid_key(const std::string& key) {
  if (key.empty()) return false;
  return std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// A source path stays inside the art root: relative, no "..".
bool valid_source(const std::string& path) {
  if (path.empty() || path[0] == '/') return false;
  // Compares whole path components, so "a/../b.svg" is refused but "a..b.svg" passes.
  for (const auto& part : fs::path(path)) {
    if (part == "..") return false;
  }
  // The length must exceed 4, so a bare ".svg" is refused; it also keeps the subtraction from
  // wrapping below zero.
  return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

// Any name other than "mvh" gets the bzl count, so the caller must have checked the name first.
uint32_t archive_count(const std::string& archive) {
  return archive == "mvh" ? MVH_ENTRY_COUNT : BZL_ENTRY_COUNT;
}

}  // namespace

const char* entry_class_name(EntryClass c) {
  for (const auto& n : CLASS_NAMES) {
    if (n.klass == c) return n.name;
  }
  return "?";
}

bool parse_entry_class(const std::string& text, EntryClass& out) {
  for (const auto& n : CLASS_NAMES) {
    if (text == n.name) {
      out = n.klass;
      return true;
    }
  }
  return false;
}

// Appends to both lists and clears neither, so results build up over several files. A bad line
// adds no entry, and its number then also shows up as not defined in check_coverage unless another
// line supplies it.
void parse_manifest(const std::string& text, const std::string& name,
                    std::vector<ArtEntry>& entries, std::vector<std::string>& errors) {
  std::istringstream in(text);
  std::string line;
  uint32_t line_no = 0;
  while (std::getline(in, line)) {
    ++line_no;
    const std::string origin = name + ":" + std::to_string(line_no);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    // Only a '#' that starts the first word makes a comment; after the seven fields it is read as
    // a parameter and refused for lacking '='.
    if (w.empty() || w[0][0] == '#') continue;
    auto fail = [&](const std::string& why) { errors.push_back(origin + ": " + why); };
    if (w.size() < 7) {
      fail("expected: archive entry class width height frames source [key=value ...]");
      continue;
    }
    ArtEntry e;
    e.origin = origin;
    e.archive = w[0];
    if (e.archive != "mvh" && e.archive != "bzl") {
      fail("unknown archive '" + w[0] + "'");
      continue;
    }
    if (!parse_u32(w[1], e.index) || e.index >= archive_count(e.archive)) {
      fail("bad entry number '" + w[1] + "'");
      continue;
    }
    if (e.archive == "mvh" && e.index < MVH_FIRST_PICTURE) {
      fail("mvh entries 0-3 are the fonts, not pictures");
      continue;
    }
    if (!parse_entry_class(w[2], e.klass)) {
      fail("unknown class '" + w[2] + "'");
      continue;
    }
    if (!parse_u32(w[3], e.width) || !parse_u32(w[4], e.height) || !parse_u32(w[5], e.frames) ||
        e.width == 0 || e.height == 0 || e.frames == 0 || e.width > 4096 || e.height > 4096 ||
        e.frames > 64) {
      fail("bad size or frame count");
      continue;
    }
    if (e.klass == EntryClass::Shade &&
        (e.width != SHADE_SIZE || e.height != SHADE_SIZE || e.frames != 1)) {
      fail("a shade entry is one 512x512 frame");
      continue;
    }
    if (!valid_source(w[6])) {
      fail("source must be a relative .svg path inside the art folder");
      continue;
    }
    e.source = w[6];
    bool ok = true;
    for (size_t i = 7; i < w.size(); ++i) {
      // The first '=' splits the word: "a=b=c" gives key "a" and value "b=c", and "a=" gives an
      // empty value.
      const auto eq = w[i].find('=');
      const std::string key = w[i].substr(0, eq);
      if (eq == std::string::npos || !valid_key(key)) {
        fail("bad parameter '" + w[i] + "'");
        ok = false;
        break;
      }
      for (const auto& p : e.params) {
        if (p.first == key) {
          fail("parameter '" + key + "' given twice");
          // The scan goes on after a repeated key, so later faults on the line are reported too;
          // ok keeps the entry out.
          ok = false;
        }
      }
      e.params.emplace_back(key, w[i].substr(eq + 1));
    }
    if (ok) entries.push_back(std::move(e));
  }
}

// The range runs from first up to but not including count, which is an end and not a length: 4 and
// 10 check entries 4 to 9.
void check_coverage(const std::vector<ArtEntry>& entries, const std::string& archive,
                    uint32_t first, uint32_t count, std::vector<std::string>& errors) {
  // Holds pointers into entries, which must not grow or be reordered while this runs.
  std::map<uint32_t, std::vector<const ArtEntry*>> seen;
  for (const auto& e : entries) {
    if (e.archive == archive) seen[e.index].push_back(&e);
  }
  for (uint32_t i = first; i < count; ++i) {
    auto it = seen.find(i);
    if (it == seen.end()) {
      errors.push_back(archive + " entry " + std::to_string(i) + " is not defined");
    } else if (it->second.size() > 1) {
      std::string where;
      for (const auto* e : it->second) where += " " + e->origin;
      errors.push_back(archive + " entry " + std::to_string(i) + " is defined more than once:" +
                       where);
    }
  }
  for (const auto& [index, list] : seen) {
    if (index < first || index >= count) {
      errors.push_back(list.front()->origin + ": " + archive + " entry " + std::to_string(index) +
                       " is outside the archive's pictures");
    }
  }
}

bool load_manifests(const std::string& root, std::vector<ArtEntry>& entries,
                    std::vector<std::string>& errors) {
  std::vector<fs::path> files;
  std::error_code ec;
  // The error code is tested before each step, since a failed open or increment also yields the
  // end iterator and would otherwise look like a finished walk.
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".manifest") files.push_back(it->path());
  }
  if (ec) {
    errors.push_back("cannot read the art folder '" + root + "': " + ec.message());
    return false;
  }
  // Directory order is unspecified; sorting makes the order of messages and of duplicate entries
  // repeatable.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    parse_manifest(text.str(), fs::relative(f, root).string(), entries, errors);
  }
  check_coverage(entries, "mvh", MVH_FIRST_PICTURE, MVH_ENTRY_COUNT, errors);
  check_coverage(entries, "bzl", 0, BZL_ENTRY_COUNT, errors);
  for (const auto& e : entries) {
    if (!fs::is_regular_file(fs::path(root) / e.source)) {
      errors.push_back(e.origin + ": source '" + e.source + "' not found");
    }
  }
  // Descending archive name puts "mvh" before "bzl", then numbers ascend. Being stable, it leaves
  // duplicates in reading order.
  std::stable_sort(entries.begin(), entries.end(), [](const ArtEntry& a, const ArtEntry& b) {
    return a.archive != b.archive ? a.archive > b.archive : a.index < b.index;
  });
  // Errors already in the list when the caller passes it in also give false. The entries that
  // parsed stay in the output either way.
  return errors.empty();
}

}  // namespace art
