#pragma once
// Builds the four font entries of the interface archive from installed font
// files: 0 the fixed 16x16 ASCII font, 1 the proportional ASCII font, 2 the
// 16x16 and 3 the 48x48 two-byte glyphs of every JIS X 0208 character.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/fontbuild/glyph_bitmap.h"

namespace fontbuild {

struct FontSources {
    std::string fixed_ascii;   // outline font with 16-dot full-width Latin forms
    std::string proportional;  // outline font for the proportional ASCII font
    std::string glyph16;       // 16-dot font of the JIS X 0208 characters
    std::string glyph48;       // outline font for the 48x48 glyphs
};

// The files of the Debian packages the project installs (the build can
// point them elsewhere through its QUELMOOR_FONT_* cache variables).
FontSources debian_font_sources();
// Every file of the sources, for build dependencies.
std::vector<std::string> source_files(const FontSources& sources);

// The 128 glyphs of entry 0 (16x16 each). Byte 0x60 is the menu cursor mark.
std::vector<GlyphBitmap> fixed_ascii_glyphs(const FontSources& sources);
// The 128 glyphs of entry 1 (16 rows, each as wide as its advance).
std::vector<GlyphBitmap> proportional_glyphs(const FontSources& sources);
// The two-byte glyphs of entry 2 (16x16) and entry 3 (48x48), in EUC-JP
// order. Characters no source draws are left out.
std::vector<CodedGlyph> glyphs16(const FontSources& sources);
std::vector<CodedGlyph> glyphs48(const FontSources& sources);

// The cursor mark drawn in place of the backquote: a pointer to the right.
GlyphBitmap cursor_mark_glyph(int32_t height);

// Entries 0..3 in entry order, byte-exact in the archive's font formats.
// Deterministic: the same font files give the same bytes. Throws
// std::runtime_error naming the file when a source cannot be read.
std::vector<std::vector<uint8_t>> build_font_entries(const FontSources& sources = debian_font_sources());

}  // namespace fontbuild
