#pragma once
// What the programs that play a game in a test window write for the test
// that drives them: the top screen's class, the answer of the question on
// show, and files replaced whole.

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "battle/battle_screen.h"
#include "battle/quiz_activities.h"
#include "learning/material.h"
#include "shell/screen.h"

namespace play_probe {

inline std::string class_name(const ScreenBase* screen) {
  if (screen == nullptr) return "none";
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*screen).name(), nullptr, nullptr, &status),
                                               std::free);
  return status == 0 ? name.get() : typeid(*screen).name();
}

// Replaced whole, so that a reader never sees half a file.
inline void write_file(const char* name, const std::string& text) {
  const std::string temporary = std::string(name) + ".tmp";
  FILE* f = std::fopen(temporary.c_str(), "w");
  if (f == nullptr) return;
  std::fputs(text.c_str(), f);
  std::fclose(f);
  std::rename(temporary.c_str(), name);
}

// The typed answer of the question on show in a battle, or "-"; spaces
// become "_". With hex_for_kana, an answer that is not plain ASCII is "x"
// and its bytes in hex.
inline std::string asked(bool hex_for_kana = false) {
  if (g_battle_screen == nullptr || g_top_screen != g_battle_screen.get()) return "-";
  const auto* activity = dynamic_cast<const QuizActivity*>(g_battle_screen->active_activity());
  const MaterialEntry* entry = activity != nullptr ? activity->entry() : nullptr;
  const char* typed = entry != nullptr ? entry->typed_answer() : nullptr;
  if (typed == nullptr || *typed == '\0') return "-";
  std::string answer = typed;
  bool plain = true;
  for (char& c : answer) {
    if (static_cast<unsigned char>(c) >= 0x80) plain = false;
    if (c == ' ') c = '_';
  }
  if (plain || !hex_for_kana) return answer;
  std::string hex = "x";
  char byte[3];
  for (const char* p = typed; *p != '\0'; ++p) {
    std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(*p));
    hex += byte;
  }
  return hex;
}

}  // namespace play_probe
