#pragma once
// Helpers of the dictionary validator: the item keys of every material's
// provider, EUC-JP decoding, and every text of every table.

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

// Every item key of every material, in table order, as EUC-JP bytes, as the
// material's own provider files it.
std::vector<MaterialKeys> all_material_keys();

// EUC-JP to UTF-8; empty when the text holds a byte sequence EUC-JP lacks.
std::string to_utf8(const std::string& euc);

// The code point of one two-byte EUC-JP character, or 0.
uint32_t code_point(unsigned char lead, unsigned char trail);

// Every text of every table, with a name that says where it is.
struct Text {
  std::string where;
  const char* text;
};
std::vector<Text> all_texts();

}  // namespace dictionary_check
