#pragma once
// Window frames and text cells: every box of the interface is a frame of
// 16x16 window tiles around a grid of 16x16 character cells, white on black.
// Two-byte characters come from the 16x16 glyph table, single bytes from the
// fixed 16-pixel ASCII font, whose backquote is the pointer used as cursor.

#include <cstddef>
#include <cstdint>

class Image;

// The eight tiles of a frame: top-left, top, top-right, left, right,
// bottom-left, bottom, bottom-right.
using WindowTiles = Image* const*;
// The tile set every framed box uses; chosen at start-up.
extern WindowTiles g_window_tiles;

inline constexpr char CURSOR_CHARACTER = '`';

// Characters in an EUC-JP text: a byte below 0x80 is one, a byte of 0x80 or
// more starts a two-byte character (a lead byte at the very end counts one).
int32_t character_count(const char* text);

// Copies at most size - 1 bytes of source and a terminating zero into
// destination, never splitting a two-byte character. Null source copies an
// empty text.
void copy_text(char* destination, size_t size, const char* source);

// A frame w tiles wide and h high (both at least 2) with its top-left
// corner at (x, y). The inside is left as it is.
void draw_window_frame(WindowTiles tiles, int32_t w, int32_t h, int32_t x, int32_t y);

// One row of exactly cols cells from (x, y): the text cut to cols cells and
// padded with blanks, so every cell of the row is painted. A two-byte
// character the glyph table lacks is drawn byte by byte, as blanks.
void draw_text_cells(const char* text, int32_t x, int32_t y, int32_t cols);

// A frame of (cols + 2) x (rows + 2) tiles at (x, y) holding rows text rows
// of cols cells; rows past line_count are blank.
void draw_framed_text_box(WindowTiles tiles, const char* const* lines, int32_t line_count, int32_t x, int32_t y,
                          int32_t cols, int32_t rows);

// A framed box of entries two text rows each: the first line in fixed cells
// after a cursor column (the pointer before entry `cursor`, a blank before
// the others), the second line in the proportional font. lines holds two
// texts per entry. The frame is (cols + 3) x (2 entries + 2) tiles; entry i
// takes the rows at y + 16 + 32i and y + 32 + 32i.
void draw_framed_box(WindowTiles tiles, int32_t cursor, const char* const* lines, int32_t x, int32_t y, int32_t cols,
                     int32_t entries);
