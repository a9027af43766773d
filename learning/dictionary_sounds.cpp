#include <cstring>
#include <string>

#include "learning/dictionary.h"

const char* const g_pronunciation_hint_list[PRONUNCIATION_HINT_COUNT] = {
    "a: ah as in \"fAther\"",
    "i: ee as in \"elIte\"",
    "u: oo as in \"sUit\"",
    "e: eh as in \"wEt\"",
    "o: oh as in \"pOst\"",
    "k: as in English",
    "s: as in English",
    "sh: as in English",
    "t: as in English",
    "ch: as in English",
    "ts: \"hot soup\" hoTSoup",
    "n: as in English",
    "h: relax the lips",
    "f: between F and H",
    "m: as in English",
    "y: as in \"Yes\"",
    "r: between L and D",
    "w: as in English",
    "g: \"Got\" or \"sinGing\"",
    "z: as in English",
    "j: as in English",
    "d: as in English",
    "dj: pronounce as J",
    "dz: pronounce as Z",
    "b: as in English",
    "p: as in English",
};

namespace {

// The hint whose letters, before the colon, are exactly these.
const char* hint_for(const std::string& letters) {
  if (letters.empty()) return nullptr;
  for (const char* text : g_pronunciation_hint_list) {
    const char* colon = std::strchr(text, ':');
    if (colon && static_cast<size_t>(colon - text) == letters.size() &&
        std::strncmp(text, letters.c_str(), letters.size()) == 0)
      return text;
  }
  return nullptr;
}

void set(KanaSoundRecord& r, const std::string& consonant, const std::string& vowel) {
  r.consonant_hint = hint_for(consonant);
  r.vowel_hint = hint_for(vowel);
}

}  // namespace

void fill_kana_sound_hints(KanaSoundRecord* records, uint32_t count) {
  for (uint32_t row = 0; row < count; ++row) {
    KanaSoundRecord& r = records[row];
    std::string romaji = r.romaji ? r.romaji : "";
    std::string last = romaji.empty() ? "" : romaji.substr(romaji.size() - 1);
    std::string head = romaji.empty() ? "" : romaji.substr(0, romaji.size() - 1);
    if (row <= 4) {
      set(r, "", last);
    } else if (row <= 49 || (row >= 139 && row <= 163)) {
      // A plain syllable: consonant letters, then its vowel.
      set(r, head, last);
    } else if (row == 50) {
      // を is said as a plain o.
      set(r, "", last);
    } else if (row >= 52 && row <= 54) {
      // The particles: は read "wa" keeps its w, を and へ are bare vowels.
      set(r, head, last);
    } else if (row >= 68 && row <= 74) {
      // A long vowel carries the hint of its vowel in the consonant field.
      set(r, romaji.substr(0, 1), "");
    } else if (row >= 75 && row <= 94) {
      set(r, romaji.substr(0, 1), romaji.substr(1, 1));
    } else {
      set(r, "", "");
    }
  }
}

void fill_kana_sound_hints() { fill_kana_sound_hints(g_kana_sound_records, KANA_SOUND_COUNT); }
