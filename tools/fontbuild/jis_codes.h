#pragma once
// The two-byte character set of the glyph fonts: every JIS X 0208 character
// in EUC-JP form, and the mapping of those characters to Unicode.
#include <cstdint>
#include <vector>

namespace fontbuild {

// Codes of every character of JIS X 0208 (rows 1-8 and 16-84, EUC-JP
// A1A1..F4A6) that EUC-JP maps to Unicode, as char_code(first, second), in
// EUC-JP order.
std::vector<uint16_t> jis_x0208_codes();

// The Unicode code point of a two-byte EUC-JP character, or 0 when the bytes
// name no character. Uses the C library's EUC-JP converter.
uint32_t euc_jp_to_unicode(uint8_t first, uint8_t second);

}  // namespace fontbuild
