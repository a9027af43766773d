#pragma once
// The fields of one line of the dictionary's tab-separated sources, shared by
// the table generator and the import's helper program.

#include <string>
#include <vector>

// The pieces of text between the separators; an empty piece stays a field.
inline std::vector<std::string> split_fields(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}
