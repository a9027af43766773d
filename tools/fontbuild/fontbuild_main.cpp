// fontbuild: writes the four font entries to files, or draws a preview sheet
// of them as a greyscale PGM picture for checking by eye.
//   fontbuild write DIR            DIR/font0.bin .. DIR/font3.bin
//   fontbuild preview OUT.pgm [SCALE]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "tools/fontbuild/font_builder.h"

namespace {

using fontbuild::GlyphBitmap;

// A greyscale canvas with one byte per pixel. It starts at 40 rather than 0, so the blank part of
// a glyph's cell (0) stands out from the background as clearly as the ink (255) does, and the
// width of each cell can be checked by eye.
class Sheet {
public:
    Sheet(int32_t w, int32_t h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, 40) {}
    // Paints the whole cell, blank pixels included, so a glyph covers whatever was drawn beneath
    // it.
    void blit(const GlyphBitmap& g, int32_t x0, int32_t y0) {
        for (int32_t y = 0; y < g.height(); ++y)
            for (int32_t x = 0; x < g.width(); ++x) put(x0 + x, y0 + y, g.at(x, y) ? 255 : 0);
    }
    // Drops pixels outside the sheet, which lets callers place glyphs across an edge without
    // clipping them first.
    void put(int32_t x, int32_t y, uint8_t v) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<size_t>(y) * w_ + x] = v;
    }
    // Enlarges by repetition: each pixel becomes scale by scale equal ones, so this 800 x 520
    // sheet at scale 2 is written as 1600 x 1040. A file that could not be opened leaves the
    // stream failed, and the result is then false.
    bool save(const std::string& path, int32_t scale) const {
        std::ofstream out(path, std::ios::binary);
        out << "P5\n" << w_ * scale << ' ' << h_ * scale << "\n255\n";
        std::vector<char> row(static_cast<size_t>(w_) * scale);
        for (int32_t y = 0; y < h_; ++y) {
            for (int32_t x = 0; x < w_; ++x)
                for (int32_t s = 0; s < scale; ++s)
                    row[static_cast<size_t>(x) * scale + s] = static_cast<char>(px_[static_cast<size_t>(y) * w_ + x]);
            // The widened row is built once and written scale times, which gives the vertical
            // enlargement.
            for (int32_t s = 0; s < scale; ++s) out.write(row.data(), static_cast<std::streamsize>(row.size()));
        }
        return static_cast<bool>(out);
    }

private:
    int32_t w_, h_;
    std::vector<uint8_t> px_;
};

// Searches from the front and returns a pointer into the vector, so the result is good only while
// that vector lives unchanged. Returns null when the code is absent.
const fontbuild::CodedGlyph* find(const std::vector<fontbuild::CodedGlyph>& glyphs, uint16_t code) {
    for (const auto& g : glyphs)
        if (g.code == code) return &g;
    return nullptr;
}

// Draws a text of ASCII and EUC-JP two-byte characters in one of the fonts.
int32_t draw_text(Sheet& sheet, const char* text, int32_t x, int32_t y, const std::vector<GlyphBitmap>& ascii,
                  const std::vector<fontbuild::CodedGlyph>& wide, int32_t wide_advance) {
    // The bytes are read as unsigned because plain char may be signed, and then the test against
    // 0x80 would fail for the two-byte characters.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p;) {
        // Looking at p[1] first keeps a lone high byte at the end of the text from carrying p past
        // the terminator; such a byte is skipped below without drawing or advancing.
        if (*p >= 0x80 && p[1]) {
            if (const auto* g = find(wide, fontbuild::char_code(p[0], p[1]))) sheet.blit(g->bitmap, x, y);
            // The pen moves even when the font lacks the character, so a missing glyph shows as a
            // gap.
            x += wide_advance;
            p += 2;
        } else {
            if (*p < 0x80) {
                sheet.blit(ascii[*p], x, y);
                x += ascii[*p].width();
            }
            ++p;
        }
    }
    return x;
}

// Builds the glyph sets, lays them out at fixed positions on one sheet and returns the process
// exit code: 0 when the picture was saved, otherwise 1.
int preview(const std::string& path, int32_t scale) {
    const auto sources = fontbuild::debian_font_sources();
    const auto fixed = fontbuild::fixed_ascii_glyphs(sources);
    const auto prop = fontbuild::proportional_glyphs(sources);
    const auto small = fontbuild::glyphs16(sources);
    const auto big = fontbuild::glyphs48(sources);
    std::printf("fixed 128, proportional 128, 16x16 %zu, 48x48 %zu glyphs\n", small.size(), big.size());

    Sheet sheet(800, 520);
    // 32 glyphs to a row, 17 pixels apart so that 16-pixel cells keep a one-pixel gap. Code 33
    // lands in column 1 of row 1, at (25, 25).
    for (int32_t c = 0; c < 128; ++c) sheet.blit(fixed[c], 8 + (c % 32) * 17, 8 + (c / 32) * 17);
    int32_t x = 8;
    for (int32_t c = 32; c < 128; ++c) {
        sheet.blit(prop[c], x, 84);
        // Each glyph advances by its own width plus one background pixel, which makes the
        // proportional widths visible.
        x += prop[c].width() + 1;
    }
    // EUC-JP sample lines (katakana, hiragana, kanji, punctuation).
    const char* line1 = "\xa5\xaf\xa5\xa8\xa5\xb9\xa5\xc8\xa1\xbc\xa4\xcf\xa4\xb8\xa4\xe1\xa4\xde\xa4\xb7"
                        "\xa4\xc6\xa1\xa3\xc6\xfc\xcb\xdc\xb8\xec\xa1\xd6\xb4\xc1\xbb\xfa\xa1\xd7\xa1\xc1";
    draw_text(sheet, "Hello, world! `Yes  Gold: 120G", 8, 108, prop, small, 16);
    draw_text(sheet, line1, 8, 128, fixed, small, 16);
    draw_text(sheet, "Error:  Can't write files.", 8, 148, fixed, small, 16);
    const char* big_text = "\xa5\xb9\xa5\xe9\xa5\xa4\xa5\xe0\xa4\xcf\xc6\xfc\xcb\xdc\xb8\xec\xa1\xbc\xb3\xd8\xc0\xb8";
    // Steps through the string two bytes at a time and stops when the first byte of a pair is the
    // terminator, so the text must hold two-byte characters only.
    for (int32_t i = 0; big_text[2 * i]; ++i) {
        const auto code = fontbuild::char_code(static_cast<uint8_t>(big_text[2 * i]),
                                               static_cast<uint8_t>(big_text[2 * i + 1]));
        if (const auto* g = find(big, code)) sheet.blit(g->bitmap, 8 + 50 * i, 180);
    }
    // A stretch of the 16x16 and 48x48 tables in code order.
    for (int32_t i = 0; i < 45 * 8 && i < static_cast<int32_t>(small.size()); ++i)
        sheet.blit(small[i + 1400].bitmap, 8 + (i % 45) * 17, 240 + (i / 45) * 17);
    for (int32_t i = 0; i < 15 && 2000 + i < static_cast<int32_t>(big.size()); ++i)
        sheet.blit(big[2000 + i * 37].bitmap, 8 + 50 * i, 390);
    for (int32_t i = 0; i < 15 && 200 + i < static_cast<int32_t>(big.size()); ++i)
        sheet.blit(big[200 + i * 3].bitmap, 8 + 50 * i, 450);
    // The same big glyphs reduced the way the game reduces them, 2x2 and
    // 4x4 coverage mapped to its grey ramps.
    static const uint8_t grey5[5] = {0, 102, 178, 229, 255};
    static const uint8_t grey17[17] = {0, 25, 51, 76, 102, 121, 140, 159, 178, 191, 203, 216, 229, 235, 242, 248, 255};
    for (int32_t i = 0; big_text[2 * i]; ++i) {
        const auto code = fontbuild::char_code(static_cast<uint8_t>(big_text[2 * i]),
                                               static_cast<uint8_t>(big_text[2 * i + 1]));
        const auto* g = find(big, code);
        if (!g) continue;
        // Factor 2 reduces a 48-pixel glyph to 24 x 24, factor 4 to 12 x 12.
        for (int32_t f = 2; f <= 4; f += 2)
            for (int32_t y = 0; y < 48 / f; ++y)
                for (int32_t x = 0; x < 48 / f; ++x) {
                    // Counts the inked pixels of one f by f block, giving 0 to f * f, which is why
                    // the ramps have 5 and 17 entries. Half coverage gives 178 in both: n = 2 in
                    // grey5 and n = 8 in grey17.
                    int32_t n = 0;
                    for (int32_t dy = 0; dy < f; ++dy)
                        for (int32_t dx = 0; dx < f; ++dx) n += g->bitmap.at(f * x + dx, f * y + dy);
                    // Eight glyphs to a row, with two pixels between neighbours. At factor 2,
                    // glyph 9 is in column 1 of row 1, at (606, 156).
                    const int32_t ox = f == 2 ? 580 + 26 * (i % 8) : 580 + 14 * (i % 8);
                    const int32_t oy = f == 2 ? 130 + 26 * (i / 8) : 210 + 14 * (i / 8);
                    if (ox > 780) continue;
                    sheet.put(ox + x, oy + y, f == 2 ? grey5[n] : grey17[n]);
                }
    }
    return sheet.save(path, scale) ? 0 : 1;
}

// An entry's index in the list becomes the number in its file name, so the order of the list
// matters. The directory must already exist, since opening a stream does not create it. The first
// failure stops the run and leaves the earlier files in place.
int write_entries(const std::string& dir) {
    const auto entries = fontbuild::build_font_entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string path = dir + "/font" + std::to_string(i) + ".bin";
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(entries[i].data()), static_cast<std::streamsize>(entries[i].size()));
        // This also catches a failed open, because writing to a failed stream leaves it failed.
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %zu bytes\n", path.c_str(), entries[i].size());
    }
    return 0;
}

}  // namespace

// Exit codes: 0 for success, 1 when the work fails or throws, 2 for wrong usage. A known command
// with too few arguments falls through to the usage text.
int main(int argc, char** argv) {
    try {
        if (argc >= 3 && std::strcmp(argv[1], "write") == 0) return write_entries(argv[2]);
        // A scale that is zero, negative or not a number becomes 1.
        if (argc >= 3 && std::strcmp(argv[1], "preview") == 0)
            return preview(argv[2], argc >= 4 ? std::max(1, std::atoi(argv[3])) : 1);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fontbuild: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: fontbuild write DIR | fontbuild preview OUT.pgm [SCALE]\n");
    return 2;
}
