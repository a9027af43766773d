#include "tools/talk/talk_text.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/eucjp/euc_jp.h"

namespace {

std::string at(const std::string& file, int32_t line) { return file + ":" + std::to_string(line) + ": "; }

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string trim_end(const std::string& s) {
  size_t n = s.size();
  while (n > 0 && is_blank(s[n - 1])) --n;
  return s.substr(0, n);
}

bool is_talk_name(const std::string& s) {
  if (s.size() < 5 || s.compare(0, 4, "Talk") != 0) return false;
  if (!std::isupper(static_cast<unsigned char>(s[4])) && !std::isdigit(static_cast<unsigned char>(s[4])))
    return false;
  for (char c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool is_latin_alnum(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Checks one finished talk and appends it; `end_line` is where it ended.
void finish_talk(TalkSource&& talk, const std::string& file, int32_t end_line,
                 std::vector<TalkSource>* out, std::vector<std::string>* errors) {
  if (talk.pages.empty() || talk.pages[0].empty()) {
    errors->push_back(at(file, talk.line) + talk.name + " has no text");
  } else if (talk.pages.back().empty()) {
    errors->push_back(at(file, end_line) + talk.name + " ends with a page break");
  } else if (is_talk_name(talk.name)) {  // a bad name is reported where it stands
    std::string why;
    if (!follows_naming_rule(talk.name, talk.pages, &why))
      errors->push_back(at(file, talk.line) + talk.name + " does not follow the naming rule: " + why);
  }
  out->push_back(std::move(talk));
}

std::string read_file(const std::string& path, bool* ok) {
  std::ifstream in(path, std::ios::binary);
  *ok = static_cast<bool>(in);
  std::ostringstream text;
  if (*ok) text << in.rdbuf();
  return text.str();
}

bool is_ascii(const std::string& s) {
  for (unsigned char c : s) {
    if (c >= 0x80) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> talk_name_words(const std::vector<std::vector<std::string>>& pages) {
  std::vector<std::string> words;
  std::string word;
  auto end_word = [&] {
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (const auto& page : pages) {
    for (const std::string& row : page) {
      for (char c : row) {
        if (is_latin_alnum(c)) {
          word += word.empty() ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        } else if (c != '\'') {
          end_word();
        }
      }
      end_word();
    }
  }
  return words;
}

bool follows_naming_rule(const std::string& name,
                         const std::vector<std::vector<std::string>>& pages, std::string* why) {
  if (!is_talk_name(name)) {
    *why = "a name is Talk followed by letters and digits";
    return false;
  }
  const std::string stem = name.substr(4);
  std::string stripped = stem;
  while (!stripped.empty() && std::isdigit(static_cast<unsigned char>(stripped.back()))) stripped.pop_back();

  const std::vector<std::string> words = talk_name_words(pages);
  if (words.empty()) {
    bool dots_only = true;
    bool has_dot = false;
    for (const auto& page : pages) {
      for (const std::string& row : page) {
        for (char c : row) {
          if (c == '.') has_dot = true;
          else if (c != ' ') dots_only = false;
        }
      }
    }
    if (!(dots_only && has_dot)) return true;  // a cry in kana: its name is its reading
    if (stripped == "Silence" && stripped.size() < stem.size()) return true;
    *why = "a silence is named TalkSilence and a number";
    return false;
  }

  std::string whole;
  for (const std::string& w : words) whole += w;
  std::string too_short;
  // The trailing digits are a repeat's number, or the text's own last word.
  const std::string candidates[] = {stripped, stem};
  for (const std::string& candidate : candidates) {
    if (candidate.empty()) continue;
    std::string joined;
    for (size_t k = 0; k < words.size() && joined.size() < candidate.size(); ++k) {
      joined += words[k];
      if (joined == candidate) {
        if (k + 1 >= 4 || k + 1 == words.size()) return true;
        too_short = "it takes " + std::to_string(k + 1) + " of the text's " + std::to_string(words.size()) +
                    " words; a name takes four, or all of a shorter text";
      }
    }
    // A name holding the whole text may add one word to tell it apart.
    if (candidate.size() > whole.size() && candidate.compare(0, whole.size(), whole) == 0) {
      const std::string tag = candidate.substr(whole.size());
      bool word_like = std::isupper(static_cast<unsigned char>(tag[0]));
      for (size_t i = 1; i < tag.size(); ++i) word_like = word_like && std::islower(static_cast<unsigned char>(tag[i]));
      if (word_like) return true;
    }
  }
  if (!too_short.empty()) {
    *why = too_short;
    return false;
  }
  std::string first;
  for (size_t k = 0; k < words.size() && k < 4; ++k) first += words[k];
  *why = "its text begins with the words " + first;
  return false;
}

std::vector<TalkSource> parse_talk_text(const std::string& text, const std::string& file,
                                        std::vector<std::string>* errors) {
  EucJpConverter converter;
  if (!converter.ok()) {
    errors->push_back(file + ": iconv has no UTF-8 to EUC-JP conversion");
    return {};
  }
  std::vector<TalkSource> talks;
  bool open = false;
  TalkSource talk;
  int32_t line_number = 0;
  std::istringstream in(text);
  std::string raw;
  while (std::getline(in, raw)) {
    ++line_number;
    if (!raw.empty() && raw.back() == '\r') {
      errors->push_back(at(file, line_number) + "carriage return in line");
      raw.pop_back();
    }
    const std::string line = trim_end(raw);
    size_t indent = 0;
    while (indent < line.size() && is_blank(line[indent])) ++indent;
    if (indent == line.size() || line[indent] == '#') continue;

    if (indent == 0) {
      if (open) finish_talk(std::move(talk), file, line_number, &talks, errors);
      talk = TalkSource{};
      open = true;
      talk.name = line;
      talk.line = line_number;
      if (!is_talk_name(line)) errors->push_back(at(file, line_number) + "not a talk name: " + line);
      continue;
    }
    if (!open) {
      errors->push_back(at(file, line_number) + "a row before the first talk name");
      continue;
    }
    const std::string body = line.substr(indent);
    if (talk.pages.empty()) {
      talk.pages.emplace_back();
      talk.euc.emplace_back();
    }
    if (body == "--") {
      if (static_cast<int32_t>(talk.pages.back().size()) < TALK_TEXT_PAGE_ROWS) {
        errors->push_back(at(file, line_number) + talk.name +
                          ": a page break follows a full page of " +
                          std::to_string(TALK_TEXT_PAGE_ROWS) + " rows");
      }
      if (static_cast<int32_t>(talk.pages.size()) >= TALK_TEXT_MAX_PAGES) {
        errors->push_back(at(file, line_number) + talk.name + ": more than " +
                          std::to_string(TALK_TEXT_MAX_PAGES) + " pages");
      }
      // The rows that follow count on a page of their own either way.
      talk.pages.emplace_back();
      talk.euc.emplace_back();
      continue;
    }
    if (body.size() < 2 || body.front() != '"' || body.back() != '"') {
      errors->push_back(at(file, line_number) + "a row stands between double quotes: " + body);
      continue;
    }
    const std::string row = body.substr(1, body.size() - 2);
    std::string euc;
    if (!converter.convert(row, &euc)) {
      errors->push_back(at(file, line_number) + "not convertible to EUC-JP: " + row);
    } else if (row.find_first_not_of(' ') == std::string::npos) {
      errors->push_back(at(file, line_number) + talk.name + ": empty row");
    } else if (static_cast<int32_t>(euc.size()) > TALK_TEXT_ROW_BYTES) {
      errors->push_back(at(file, line_number) + talk.name + ": row of " + std::to_string(euc.size()) +
                        " bytes, at most " + std::to_string(TALK_TEXT_ROW_BYTES) + ": \"" + row + "\"");
    }
    for (unsigned char c : row) {
      if (c < 0x20 || c == 0x7F) {
        errors->push_back(at(file, line_number) + talk.name + ": control character in row");
        break;
      }
    }
    if (static_cast<int32_t>(talk.pages.back().size()) == TALK_TEXT_PAGE_ROWS) {
      errors->push_back(at(file, line_number) + talk.name + ": more than " +
                        std::to_string(TALK_TEXT_PAGE_ROWS) + " rows on a page");
    }
    talk.pages.back().push_back(row);
    talk.euc.back().push_back(euc);
  }
  if (open) finish_talk(std::move(talk), file, line_number, &talks, errors);
  return talks;
}

std::vector<TalkRegionSource> read_talk_folder(const std::string& folder,
                                               std::vector<std::string>* errors) {
  std::vector<TalkRegionSource> regions;
  std::set<std::string> known;
  for (int32_t r = 0; r < TALK_REGION_FILE_COUNT; ++r) {
    TalkRegionSource region;
    region.region = r;
    region.path = folder + "/" + TALK_REGION_FILES[r].stem + ".talk";
    known.insert(std::string(TALK_REGION_FILES[r].stem) + ".talk");
    bool ok = false;
    const std::string text = read_file(region.path, &ok);
    if (!ok) {
      errors->push_back(region.path + ": cannot be read");
    } else {
      region.talks = parse_talk_text(text, region.path, errors);
    }
    regions.push_back(std::move(region));
  }
  // A file of another name would be left out of the table without a word.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string leaf = entry.path().filename().string();
    if (entry.path().extension() == ".talk" && known.count(leaf) == 0)
      errors->push_back(entry.path().string() + ": not a region of the talk table");
  }

  std::set<std::string> names;
  for (const TalkRegionSource& region : regions) {
    for (const TalkSource& talk : region.talks) {
      if (!names.insert(talk.name).second)
        errors->push_back(at(region.path, talk.line) + talk.name + " is defined twice");
    }
  }
  return regions;
}

std::string talk_ids_header(const std::vector<TalkRegionSource>& regions) {
  std::ostringstream out;
  int32_t count = 0;
  out << "// Generated by quelmoor_talkc from data/talk/; do not edit.\n"
      << "#pragma once\n\n#include <cstdint>\n\n"
      << "// The limits the texts were checked against.\n"
      << "inline constexpr int32_t TALK_CHECKED_ROW_BYTES = " << TALK_TEXT_ROW_BYTES << ";\n"
      << "inline constexpr int32_t TALK_CHECKED_PAGE_ROWS = " << TALK_TEXT_PAGE_ROWS << ";\n"
      << "inline constexpr int32_t TALK_CHECKED_MAX_PAGES = " << TALK_TEXT_MAX_PAGES << ";\n\n"
      << "enum class TalkRegion : uint8_t {\n";
  for (const TalkRegionFile& file : TALK_REGION_FILES) out << "  " << file.enumerator << ",\n";
  out << "};\ninline constexpr int32_t TALK_REGION_COUNT = " << TALK_REGION_FILE_COUNT << ";\n\n"
      << "enum class TalkId : uint16_t {\n";
  for (const TalkRegionSource& region : regions) {
    out << "  // " << TALK_REGION_FILES[region.region].stem << "\n";
    for (const TalkSource& talk : region.talks) {
      out << "  " << talk.name << ",\n";
      ++count;
    }
  }
  out << "};\ninline constexpr int32_t TALK_COUNT = " << count << ";\n";
  return out.str();
}

std::string talk_table_rows(const std::vector<TalkRegionSource>& regions) {
  std::ostringstream out;
  out << "// Generated by quelmoor_talkc from data/talk/; do not edit.\n"
      << "// {name, region, page count, {{row count, {rows}}, ...}}, in TalkId order.\n";
  for (const TalkRegionSource& region : regions) {
    const TalkRegionFile& file = TALK_REGION_FILES[region.region];
    for (const TalkSource& talk : region.talks) {
      for (size_t p = 0; p < talk.pages.size(); ++p) {
        for (size_t r = 0; r < talk.pages[p].size(); ++r) {
          if (!is_ascii(talk.pages[p][r])) out << "// " << talk.name << ": " << talk.pages[p][r] << "\n";
        }
      }
      out << "{\"" << talk.name << "\", TalkRegion::" << file.enumerator << ", " << talk.euc.size() << ", {";
      for (size_t p = 0; p < talk.euc.size(); ++p) {
        out << (p ? ", " : "") << "{" << talk.euc[p].size() << ", {";
        for (size_t r = 0; r < talk.euc[p].size(); ++r)
          out << (r ? ", " : "") << cpp_string_literal(talk.euc[p][r]);
        out << "}}";
      }
      out << "}},\n";
    }
  }
  return out.str();
}
