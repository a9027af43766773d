#pragma once
// The state files the window programs write for the tests that drive them:
// a file is replaced whole (a temporary beside it, then a rename), so that
// a test polling it never reads half a line.

#include <cstdio>
#include <string>

inline void replace_state_file(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  FILE* f = std::fopen(temporary.c_str(), "w");
  if (f == nullptr) return;
  std::fputs(text.c_str(), f);
  std::fclose(f);
  std::rename(temporary.c_str(), path.c_str());
}
