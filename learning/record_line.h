#pragma once
// One parsed line of a learning-record file, as the item collections replay
// it.

#include <cstdint>

// Mode indexes of a record line.
inline constexpr int32_t MODE_UNK = 0;  // no mode; never valid in a file
inline constexpr int32_t MODE_INT = 1;  // an introduction answer
inline constexpr int32_t MODE_TRN = 2;  // a training answer
inline constexpr int32_t MODE_SMP = 3;
inline constexpr int32_t MODE_DMP = 4;
inline constexpr int32_t MODE_FIL = 5;
inline constexpr int32_t MODE_RVW = 6;
inline constexpr int32_t MODE_TST = 7;  // a test answer
inline constexpr int32_t MODE_COUNT = 8;

inline constexpr int RECORD_ID_LIMIT = 63;
inline constexpr int RECORD_KEY_LIMIT = 1023;
inline constexpr int RECORD_TYPED_LIMIT = 63;

struct RecordLine {
  uint32_t time = 0;
  int32_t mode = MODE_UNK;
  char material_id[RECORD_ID_LIMIT + 1] = {};
  char key[RECORD_KEY_LIMIT + 1] = {};
  char typed[RECORD_TYPED_LIMIT + 1] = {};  // empty for "-"
  int32_t result = 0;
  int32_t first = 0;  // 1 for the first answer of an asking
};
