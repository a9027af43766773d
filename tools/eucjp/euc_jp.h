#pragma once
// Text for the game's tables, as the tools that compile it in write it:
// UTF-8 sources turned into EUC-JP, and bytes written as C++ literals.

#include <iconv.h>

#include <string>

// UTF-8 to EUC-JP through iconv. A character EUC-JP cannot hold fails, and
// so does one the game's fonts do not draw: the one-byte katakana and the
// three-byte supplementary set.
class EucJpConverter {
 public:
  EucJpConverter();
  ~EucJpConverter();
  EucJpConverter(const EucJpConverter&) = delete;
  EucJpConverter& operator=(const EucJpConverter&) = delete;

  // False when iconv has no such conversion; every convert then fails.
  bool ok() const;
  bool convert(const std::string& utf8, std::string* euc);

 private:
  iconv_t cd_;
};

// A C++ string literal of the bytes: printable ASCII as it is, quotes and
// backslashes escaped, every other byte in octal (a hex escape would
// swallow a following hex digit).
std::string cpp_string_literal(const std::string& bytes);
