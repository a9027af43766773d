/*
 * Settles keywords and answers greedily, testing each candidate against live records that hold
 * what has been chosen so far. The constructor builds one record per proposal; choose() then sets
 * every keyword before trying an answer, so that answers are tested against final keywords. Live
 * records and results share the proposal's index and grow together. Nothing resets them, so a
 * second choose() would start from the first one's state.
 */
#include "tools/dictionary/kanji_answer_chooser.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "tools/dictionary/answer_clash.h"

std::string stand_in_keyword(const KanjiProposal& proposal) {
  std::string out = proposal.keywords.empty() ? "kanji" : proposal.keywords.front();
  out += '-';
  // Bytes B0 A1 after the candidate "sub" give "sub-b0a1". The unsigned type keeps each byte to
  // two digits, which with the terminator fill hex.
  for (unsigned char c : proposal.kanji) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", c);
    out += hex;
  }
  return out;
}

KanjiAnswerChooser::KanjiAnswerChooser(std::vector<KanjiProposal> proposals)
    : proposals_(std::move(proposals)), choices_(proposals_.size()) {
  for (const KanjiProposal& p : proposals_) {
    // On the heap, so that the entry's pointer to the record holds while live_ grows.
    auto live = std::make_unique<Live>();
    live->record.kanji = live->texts.emplace_back(p.kanji).c_str();
    live->record.reading = live->texts.emplace_back(p.reading).c_str();
    for (const std::string& r : p.readings) live->readings.push_back(live->texts.emplace_back(r).c_str());
    live->record.keyword = "";
    refresh(*live);
    live->entry = std::make_unique<KanjikeyEntry>(&live->record);
    live_.push_back(std::move(live));
  }
}

// The record holds bare pointers into the vectors, and a push_back may move their storage, so this
// must follow every growth.
void KanjiAnswerChooser::refresh(Live& live) {
  live.record.readings = {static_cast<uint32_t>(live.readings.size()), live.readings.data()};
  live.record.accepted = {static_cast<uint32_t>(live.accepted.size()), live.accepted.data()};
  live.record.further = {static_cast<uint32_t>(live.further.size()), live.further.data()};
}

void KanjiAnswerChooser::set_keyword(size_t i, const std::string& keyword) {
  choices_[i].keyword = keyword;
  live_[i]->record.keyword = live_[i]->texts.emplace_back(keyword).c_str();
  taken_.push_back(i);
}

// Tests a copy of the record, leaving the live one unchanged whatever the outcome.
size_t KanjiAnswerChooser::first_clash(size_t i, const std::string& keyword) const {
  KanjiRecord trial = live_[i]->record;
  trial.keyword = keyword.c_str();
  const KanjikeyEntry entry(&trial);
  for (size_t j : taken_)
    if (j != i && answer_clash::keywords_clash(entry, *live_[j]->entry)) return j;
  return NONE;
}

void KanjiAnswerChooser::try_answer(size_t i, const std::string& text, bool further) {
  // A kanji's own keyword or answer again, perhaps with other hyphens.
  if (text.empty() || answer_clash::takes_as_own_answer(*live_[i]->entry, text)) return;
  KanjiChoice& choice = choices_[i];
  // Every other kanji counts here, including those later in the table, with the answers they have
  // gained so far.
  for (size_t j = 0; j < live_.size(); ++j) {
    if (j != i && answer_clash::takes_as_own_answer(*live_[j]->entry, text)) {
      choice.dropped.push_back(text);
      return;
    }
  }
  Live& live = *live_[i];
  (further ? live.further : live.accepted).push_back(live.texts.emplace_back(text).c_str());
  refresh(live);
  (further ? choice.further : choice.accepted).push_back(text);
}

std::vector<KanjiChoice> KanjiAnswerChooser::choose() {
  for (size_t i = 0; i < proposals_.size(); ++i) {
    const KanjiProposal& p = proposals_[i];
    if (!p.keyword_by_hand || p.keywords.empty()) continue;
    const size_t j = first_clash(i, p.keywords.front());
    // A clash is only noted: the keyword chosen by hand is still set.
    if (j != NONE) hand_clashes_.emplace_back(j, i);
    set_keyword(i, p.keywords.front());
  }
  for (size_t i = 0; i < proposals_.size(); ++i) {
    const KanjiProposal& p = proposals_[i];
    if (p.keyword_by_hand && !p.keywords.empty()) continue;
    bool found = false;
    for (const std::string& k : p.keywords) {
      if (first_clash(i, k) == NONE) {
        set_keyword(i, k);
        found = true;
        break;
      }
    }
    if (!found) {
      choices_[i].keyword_unresolved = true;
      set_keyword(i, stand_in_keyword(p));
    }
  }
  for (bool further : {false, true}) {
    size_t rounds = 0;
    // The longest list sets the rounds: with lists of 3 and 1, the second kanji takes part in
    // round 0 only.
    for (const KanjiProposal& p : proposals_) rounds = std::max(rounds, (further ? p.further : p.accepted).size());
    for (size_t r = 0; r < rounds; ++r)
      for (size_t i = 0; i < proposals_.size(); ++i) {
        const std::vector<std::string>& list = further ? proposals_[i].further : proposals_[i].accepted;
        if (r < list.size()) try_answer(i, list[r], further);
      }
  }
  return choices_;
}
