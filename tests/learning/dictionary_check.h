#pragma once
// Helpers of the dictionary validator: item keys as the materials build
// them, EUC-JP decoding, and the typo-tolerant matching of English answers.

#include <cstdint>
#include <string>
#include <vector>

#include "learning/dictionary.h"

namespace dictionary_check {

struct MaterialKeys {
  std::string material;  // material id, with the table when two share one
  std::vector<std::string> keys;
  bool keys_may_repeat;  // "kanaintr" logs under "textfill" and never replays
};

// Every item key of every material, in table order, as EUC-JP bytes.
std::vector<MaterialKeys> all_material_keys();

// EUC-JP to UTF-8; empty when the text holds a byte sequence EUC-JP lacks.
std::string to_utf8(const std::string& euc);

// The code point of one two-byte EUC-JP character, or 0.
uint32_t code_point(unsigned char lead, unsigned char trail);

// One typing error apart, and the close match of a main answer (a typing
// error, or a beginning of at least two letters), as answers are judged.
bool near_match(const std::string& answer, const std::string& typed);
bool close_answer_match(const std::string& answer, const std::string& typed);
// Typing one keyword, with or without its hyphens, is judged right for the
// other.
bool keywords_clash(const std::string& a, const std::string& b);

// Every text of every table, with a name that says where it is.
struct Text {
  std::string where;
  const char* text;
};
std::vector<Text> all_texts();

}  // namespace dictionary_check
