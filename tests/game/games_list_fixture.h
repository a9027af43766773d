#pragma once
// Records of playerdata/games.list written out by hand, for the tests that
// start from a list file.

#include <cstdint>
#include <string>

// One 128-byte record as the file holds it: the rank byte, the identifier
// from byte 1, the slot's four bytes at 60 and the label from byte 64.
inline std::string games_list_record(int rank, const std::string& identifier, const std::string& slot_bytes,
                                     const std::string& label) {
  std::string r(128, '\0');
  r[0] = static_cast<char>(static_cast<uint8_t>(rank));
  r.replace(1, identifier.size(), identifier);
  r.replace(60, 4, slot_bytes.substr(0, 4));
  r.replace(64, label.size(), label);
  return r;
}
