#pragma once
// The rules every caption drawn in the outlined font shares: how wide a
// text counts, how it is centred over a point and kept left of the right
// edge of the play area, and where its row of 32-pixel cells stands.

#include <cstdint>

#include "shell/visual_element.h"

// The kana information panel may run a little further right.
inline constexpr int32_t KANA_PANEL_RIGHT_LIMIT = 792;
// Every character advances 16 pixels in the outlined font.
inline constexpr int32_t CAPTION_ADVANCE = 16;

inline constexpr uint32_t CAPTION_WHITE = 0xFFFFFFFF;
inline constexpr uint32_t CAPTION_RED = 0xFFFF0000;
inline constexpr uint32_t CAPTION_BLUE = 0xFF0000FF;

// Characters of a caption: a byte of 0x80 or more starts a two-byte
// character, and one followed by the terminator ends the text. Null counts 0.
int32_t caption_character_count(const char* text);
// 16 pixels per character.
int32_t caption_text_width(const char* text);
// The left end of a caption of `width` centred on centre_x, moved left when
// it would end right of right_limit.
int32_t caption_text_left(int32_t centre_x, int32_t width, int32_t right_limit = CAPTION_RIGHT_LIMIT);
// Draws text in the outlined font centred on centre_x (kept left of
// right_limit), its cell row with its top at row_top. Null draws nothing.
void draw_caption_text(int32_t centre_x, int32_t row_top, const char* text, uint32_t colour,
                       int32_t right_limit = CAPTION_RIGHT_LIMIT);
