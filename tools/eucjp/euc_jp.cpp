/*
 * Converts text through one iconv descriptor, held for the converter's lifetime, and spells bytes
 * as C++ literals. Each conversion first resets the descriptor, so a failed one leaves no state to
 * the next.
 */
#include "tools/eucjp/euc_jp.h"

#include <cstdio>

EucJpConverter::EucJpConverter() : cd_(iconv_open("EUC-JP", "UTF-8")) {}

EucJpConverter::~EucJpConverter() {
  if (ok()) iconv_close(cd_);
}

bool EucJpConverter::ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

bool EucJpConverter::convert(const std::string& utf8, std::string* euc) {
  euc->clear();
  if (!ok()) return false;
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // reset the shift state
  std::string src = utf8;
  std::string dst(utf8.size() * 2 + 8, '\0');
  char* ip = src.data();
  size_t il = src.size();
  char* op = dst.data();
  size_t ol = dst.size();
  if (iconv(cd_, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) return false;
  euc->assign(dst.data(), op);
  // These two lead bytes mark the refused sets. On this failure euc keeps the converted bytes, so
  // callers must go by the result.
  for (unsigned char c : *euc) {
    if (c == 0x8E || c == 0x8F) return false;
  }
  return true;
}

std::string cpp_string_literal(const std::string& bytes) {
  std::string out = "\"";
  for (unsigned char c : bytes) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      // Three digits end the escape: B0 before "1" gives \2601, still two characters.
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    }
  }
  return out + "\"";
}
