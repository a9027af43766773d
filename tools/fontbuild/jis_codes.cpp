/*
 * Finds the usable two-byte codes by trying the cells of the character grid and keeping those the
 * converter accepts. All conversions go through one iconv descriptor, opened at the first in-range
 * request and kept until the program ends.
 */
#include "tools/fontbuild/jis_codes.h"

#include <iconv.h>

#include <stdexcept>

#include "tools/fontbuild/glyph_bitmap.h"

namespace fontbuild {

namespace {

class EucJpConverter {
public:
    EucJpConverter() : cd_(iconv_open("UTF-32LE", "EUC-JP")) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("the C library has no EUC-JP converter");
    }
    ~EucJpConverter() { iconv_close(cd_); }
    EucJpConverter(const EucJpConverter&) = delete;
    EucJpConverter& operator=(const EucJpConverter&) = delete;

    // Any failure comes back as 0, so callers need no separate error path.
    uint32_t convert(uint8_t first, uint8_t second) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // reset the shift state
        char in[2] = {static_cast<char>(first), static_cast<char>(second)};
        // Room for two code points, so that a pair decoding to two characters is caught by the
        // length check below.
        unsigned char out[8] = {};
        char* in_ptr = in;
        char* out_ptr = reinterpret_cast<char*>(out);
        size_t in_left = sizeof in;
        size_t out_left = sizeof out;
        if (iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<size_t>(-1)) return 0;
        // Exactly one character must come out of the two bytes.
        if (in_left != 0 || sizeof out - out_left != 4) return 0;
        return static_cast<uint32_t>(out[0]) | (static_cast<uint32_t>(out[1]) << 8) |
               (static_cast<uint32_t>(out[2]) << 16) | (static_cast<uint32_t>(out[3]) << 24);
    }

private:
    iconv_t cd_;
};

}  // namespace

uint32_t euc_jp_to_unicode(uint8_t first, uint8_t second) {
    if (first < 0xA1 || first > 0xFE || second < 0xA1 || second > 0xFE) return 0;
    // Calls share this object's conversion state, so they must not overlap. If opening it throws,
    // the next call tries again.
    static EucJpConverter converter;
    return converter.convert(first, second);
}

std::vector<uint16_t> jis_x0208_codes() {
    std::vector<uint16_t> codes;
    for (int32_t row = 1; row <= 84; ++row) {
        if (row > 8 && row < 16) continue;  // rows 9-15 are unassigned in JIS X 0208
        for (int32_t cell = 1; cell <= 94; ++cell) {
            // Row 16, cell 1 becomes the bytes B0 A1, stored as 0xA1B0 because the first byte is
            // the low one.
            const auto first = static_cast<uint8_t>(0xA0 + row);
            const auto second = static_cast<uint8_t>(0xA0 + cell);
            if (euc_jp_to_unicode(first, second) != 0) codes.push_back(char_code(first, second));
        }
    }
    return codes;
}

}  // namespace fontbuild
