#pragma once
// Sprite sheets: a header (width, height, frame count, palette size), the
// palette, and one run stream over every frame.

#include <cstdint>
#include <span>
#include <vector>

// Encodes `frames` frames of width x height pixels, frame after frame, each
// row by row from the top; a pixel is the word A<<24 | R<<16 | G<<8 | B. A
// palette is used when the pixels hold at most 256 distinct values. Returns
// an empty vector when `pixels` does not hold exactly that many pixels.
std::vector<uint8_t> encode_sprite_sheet(uint32_t width, uint32_t height, uint32_t frames,
                                         std::span<const uint32_t> pixels);
