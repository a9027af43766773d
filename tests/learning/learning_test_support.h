#pragma once
// Helpers of the learning tests: readable Japanese in fixtures (written in
// UTF-8 here, turned into the EUC-JP the tables hold), list fields, and a
// game clock the test sets.

#include <iconv.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "learning/dictionary.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace test_support {

inline std::deque<std::string>& text_arena() {
  static std::deque<std::string> arena;
  return arena;
}

inline std::deque<std::vector<const char*>>& list_arena() {
  static std::deque<std::vector<const char*>> arena;
  return arena;
}

inline uint32_t g_now = 0;
inline uint32_t wall_clock() { return g_now; }

}  // namespace test_support

// The EUC-JP form of a UTF-8 text, kept for the life of the test program.
inline const char* euc(const char* utf8) {
  iconv_t cd = iconv_open("EUC-JP", "UTF-8");
  std::string out(std::strlen(utf8) * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8);
  size_t in_left = std::strlen(utf8);
  char* o = out.data();
  size_t out_left = out.size();
  const size_t r = iconv(cd, &in, &in_left, &o, &out_left);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) return nullptr;
  out.resize(out.size() - out_left);
  test_support::text_arena().push_back(out);
  return test_support::text_arena().back().c_str();
}

// A list field; its texts are used as given.
inline TextList text_list(std::initializer_list<const char*> items) {
  if (items.size() == 0) return TextList{0, nullptr};
  test_support::list_arena().emplace_back(items);
  const auto& v = test_support::list_arena().back();
  return TextList{static_cast<uint32_t>(v.size()), v.data()};
}

// The game clock reads t from now on (no re-basing, nothing saved).
inline void set_game_time(uint32_t t) {
  test_support::g_now = t;
  set_wall_clock_source(test_support::wall_clock);
  g_clock_ahead = 0;
  g_clock_behind = 0;
  g_last_game_time = t;
}

// Settings defaults, a fixed seed and a fixed clock.
inline void reset_learning_world(uint32_t t = 1000000000u, int32_t seed = 12345) {
  reset_settings();
  clamp_trainer_settings();
  g_random_seed = seed;
  set_game_time(t);
}
