#pragma once
// Chooses every kanji's keyword and accepted answers from the candidates the
// import proposes, best first, so that no two keywords are taken for each
// other and no kanji accepts another kanji's keyword or listed answer
// (answer_clash.h). Texts are EUC-JP bytes.

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "learning/dictionary.h"
#include "learning/material_entries.h"

struct KanjiProposal {
  std::string kanji;
  std::string reading;                  // main reading, katakana
  std::vector<std::string> readings;    // further readings, katakana
  std::vector<std::string> keywords;    // keyword candidates, best first
  bool keyword_by_hand = false;         // the first keyword is chosen by hand and taken first
  std::vector<std::string> accepted;    // accepted-answer candidates, best first
  std::vector<std::string> further;     // further-answer candidates, best first
};

struct KanjiChoice {
  std::string keyword;
  bool keyword_unresolved = false;      // no candidate was free: a stand-in was made
  std::vector<std::string> accepted;
  std::vector<std::string> further;
  std::vector<std::string> dropped;     // candidates given up for a clash
};

// The keyword of a kanji that has no free candidate: its first candidate and
// the kanji's code, which no other keyword can be near.
std::string stand_in_keyword(const KanjiProposal& proposal);

class KanjiAnswerChooser {
 public:
  explicit KanjiAnswerChooser(std::vector<KanjiProposal> proposals);
  KanjiAnswerChooser(const KanjiAnswerChooser&) = delete;
  KanjiAnswerChooser& operator=(const KanjiAnswerChooser&) = delete;

  // Keywords by hand first, in table order, then each other kanji takes its
  // first candidate that clashes with no keyword taken; then the accepted
  // candidates, then the further ones, in rounds (every kanji's first, then
  // every kanji's second ...), so a common kanji's main meanings come before
  // another's rare ones.
  std::vector<KanjiChoice> choose();
  // Pairs of kanji (earlier, later) whose keywords by hand clash.
  const std::vector<std::pair<size_t, size_t>>& hand_clashes() const { return hand_clashes_; }

 private:
  // One kanji as the judging sees it while its lists grow. The record and
  // the entry point into the strings, which a deque keeps in place.
  struct Live {
    std::deque<std::string> texts;
    std::vector<const char*> readings, accepted, further;
    KanjiRecord record{};
    std::unique_ptr<KanjikeyEntry> entry;
  };

  static constexpr size_t NONE = static_cast<size_t>(-1);

  void set_keyword(size_t i, const std::string& keyword);
  // The first kanji with a keyword whose keyword clashes with this one, or NONE.
  size_t first_clash(size_t i, const std::string& keyword) const;
  void try_answer(size_t i, const std::string& text, bool further);
  void refresh(Live& live);

  std::vector<KanjiProposal> proposals_;
  std::vector<std::unique_ptr<Live>> live_;
  std::vector<KanjiChoice> choices_;
  std::vector<size_t> taken_;  // kanji with a keyword, in the order they got it
  std::vector<std::pair<size_t, size_t>> hand_clashes_;
};
