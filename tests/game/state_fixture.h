#pragma once
// Player states and their files, for the tests of the save states.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/byte_stream.h"
#include "world/player_state.h"

// The bytes of a state file holding these words.
inline std::string state_file_bytes(const uint32_t* words, int count = PLAYER_STATE_WORDS) {
  std::string bytes(static_cast<size_t>(count) * 4, '\0');
  for (int i = 0; i < count; ++i) store_u32_le(reinterpret_cast<uint8_t*>(bytes.data()) + 4 * i, words[i]);
  return bytes;
}

// A state a game could have reached: every value in its range, and marked
// by `mark` all through the words a load keeps, so that two marks never
// give the same file.
inline std::vector<uint32_t> marked_state(uint32_t mark) {
  std::vector<uint32_t> w(PLAYER_STATE_WORDS, 0);
  w[PS_HP] = 80;
  w[PS_MAX_HP] = 120;
  w[PS_GOLD] = mark;
  w[PS_EXPERIENCE] = mark * 3 + 1;
  w[PS_GOLD_CAP] = 99999;
  w[PS_SLEEP_MAP] = 14;
  w[PS_SLEEP_X] = 11;
  w[PS_SLEEP_Y] = 8;
  w[PS_REST_TYPE] = 1;
  w[PS_CHECKIN_TIME] = 1700000000 + mark;
  w[PS_ERRAND_STAGE] = mark % 8;
  w[PS_CARRIED] = 1 + mark % 82;
  w[PS_CARRIED + 1] = 6;
  w[PS_WEAPON] = mark % 4;
  w[PS_OUTFIT] = mark % 3;
  w[PS_SUGGESTION_ODDS] = 10 + mark % 61;
  for (int i = PS_CLEARED_END; i < PLAYER_STATE_WORDS; ++i) w[i] = mark ^ static_cast<uint32_t>(i);
  return w;
}

// The player state is exactly these words.
inline bool player_state_is(const std::vector<uint32_t>& w) {
  for (int i = 0; i < PLAYER_STATE_WORDS; ++i) {
    if (g_player_state[i] != w[i]) return false;
  }
  return true;
}

inline void set_player_state(const std::vector<uint32_t>& w) {
  for (int i = 0; i < PLAYER_STATE_WORDS; ++i) g_player_state[i] = w[i];
}
