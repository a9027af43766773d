// Chooses the kanji keywords and accepted answers for the dictionary import
// with the game's own judging. Reads the proposals, one kanji a line in
// teaching order, EUC-JP, tab-separated, "|" between list items:
//
//   kanji  reading  readings  by-hand(0|1)  keywords  accepted  further
//
// and writes one line a kanji, in the same order:
//
//   kanji  index  keyword  unresolved(0|1)  accepted  further  dropped
//
// then a line "clash  earlier  later" for each pair of hand-chosen keywords
// that the judging would take for each other.
//
//   choose_kanji_answers <proposals file>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/dictionary/kanji_answer_chooser.h"
#include "tools/dictionary/text_fields.h"

namespace {

std::vector<std::string> items(const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& s : split_fields(text, '|'))
    if (!s.empty()) out.push_back(s);
  return out;
}

std::string join(const std::vector<std::string>& list) {
  std::string out;
  for (const std::string& s : list) out += (out.empty() ? "" : "|") + s;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: choose_kanji_answers <proposals file>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot open\n", argv[1]);
    return 1;
  }
  std::vector<KanjiProposal> proposals;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    std::vector<std::string> f = split_fields(line, '\t');
    if (f.size() != 7 || (f[3] != "0" && f[3] != "1")) {
      std::fprintf(stderr, "%s:%d: expected 7 fields with a 0 or 1 in the fourth\n", argv[1], n);
      return 1;
    }
    proposals.push_back({f[0], f[1], items(f[2]), items(f[4]), f[3] == "1", items(f[5]), items(f[6])});
  }
  KanjiAnswerChooser chooser(proposals);
  const std::vector<KanjiChoice> choices = chooser.choose();
  for (size_t i = 0; i < choices.size(); ++i) {
    const KanjiChoice& c = choices[i];
    std::cout << proposals[i].kanji << '\t' << i << '\t' << c.keyword << '\t' << (c.keyword_unresolved ? 1 : 0)
              << '\t' << join(c.accepted) << '\t' << join(c.further) << '\t' << join(c.dropped) << '\n';
  }
  for (const auto& [earlier, later] : chooser.hand_clashes())
    std::cout << "clash\t" << earlier << '\t' << later << '\n';
  return std::cout.good() ? 0 : 1;
}
