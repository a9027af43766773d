#pragma once
// When one kanji's answers would be taken for another's, decided by the
// game's own judging (the kanji-keyword entries of learning/), so the import
// and the dictionary checks never disagree with what a player meets.
//
// Two kinds of overlap are told apart:
// - the tolerance the judging grants by its own rules: a typing error in a
//   keyword or an accepted answer, a beginning of a keyword, a reading typed
//   in romaji ("see" is a beginning of "seven", "me" spells the reading of
//   目). Nothing in the dictionary can take it away, so it never costs a
//   kanji a meaning;
// - a text that the judging takes as right because it is another kanji's
//   keyword or one of its listed answers, in the form a player types it.
//   That is a real clash: whichever kanji took the text first keeps it.
// Keywords are held apart more strictly: no keyword may be taken as right
// for another kanji by that kanji's keyword, tolerance included.

#include <string>
#include <vector>

#include "learning/material_entries.h"

namespace answer_clash {

// The ways a player types a text: as written and, when it has hyphens,
// without them (the form the keyword is compared with).
std::vector<std::string> typed_forms(const std::string& text);

// The keyword alone takes the text as right: exactly, with one typing
// error, or as a beginning of two letters or more.
bool keyword_takes(const KanjikeyEntry& entry, const std::string& text);

// Two keywords would be taken for each other.
bool keywords_clash(const KanjikeyEntry& a, const KanjikeyEntry& b);

// The text is the entry's keyword or one of its accepted or further
// answers, compared as the judging compares them (byte for byte, hyphens
// aside): the judging takes it as that kanji's own answer.
bool takes_as_own_answer(const KanjikeyEntry& entry, const std::string& text);

}  // namespace answer_clash
