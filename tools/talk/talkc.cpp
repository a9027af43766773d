// The talk compiler: reads the fixed talk texts of data/talk/, checks them,
// and writes the generated TalkId header and the rows of the text table
// that story/talk_table.cpp compiles in.
//
//   quelmoor_talkc <data/talk folder> <talk_ids.h> <talk_texts.inc>
//
// Any fault stops the build with the file and line of each.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/talk/talk_text.h"

namespace {

// Leaves an unchanged file alone, so that nothing recompiles needlessly.
bool write_if_changed(const std::string& path, const std::string& text) {
  {
    std::ifstream old(path, std::ios::binary);
    if (old) {
      std::ostringstream previous;
      previous << old.rdbuf();
      if (previous.str() == text) return true;
    }
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  if (!file.flush()) {
    std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <talk folder> <talk_ids.h> <talk_texts.inc>\n", argv[0]);
    return 2;
  }
  std::vector<std::string> errors;
  const std::vector<TalkRegionSource> regions = read_talk_folder(argv[1], &errors);
  if (!errors.empty()) {
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    return 1;
  }
  if (!write_if_changed(argv[2], talk_ids_header(regions))) return 1;
  if (!write_if_changed(argv[3], talk_table_rows(regions))) return 1;
  return 0;
}
