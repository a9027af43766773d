#pragma once
// The shade-picture entry format, decoded without pictures: a 512 x 512 grid
// of 2-bit shade indices (0 empty, 1 light, 2 mid, 3 dark) stored as a count
// Z of leading empty samples and K = (S - 6) / 2 big-endian run pairs
// (run length = word >> 2, index = word & 3); the entry's last two bytes are
// not part of the picture. Each 4 x 4 block of samples is one pixel of a
// 128 x 128 picture.

#include <cstdint>

inline constexpr uint32_t SHADE_GRID_SIZE = 512;
inline constexpr uint32_t SHADE_SAMPLE_COUNT = SHADE_GRID_SIZE * SHADE_GRID_SIZE;
inline constexpr uint32_t SHADE_PICTURE_SIZE = 128;
inline constexpr uint32_t SHADE_PIXEL_COUNT = SHADE_PICTURE_SIZE * SHADE_PICTURE_SIZE;
inline constexpr uint32_t SHADE_MIN_ENTRY_SIZE = 6;
inline constexpr int SHADE_COLOUR_COUNT = 13;

// How many of a pixel's 16 samples have each index.
struct ShadeCounts {
  uint8_t empty = 16;
  uint8_t light = 0;
  uint8_t mid = 0;
  uint8_t dark = 0;
};

// The three colours (light, mid, dark) of each of the 13 shade colourings,
// as 0xAARRGGBB; only R, G and B are used.
extern const uint32_t g_shade_colours[SHADE_COLOUR_COUNT][3];

// Counts the samples of every pixel (row-major, 128 x 128). Samples past the
// runs are empty and samples past the grid are ignored. False, with nothing
// counted, for an entry shorter than 6 bytes.
bool count_shade_samples(const uint8_t* data, uint32_t size, ShadeCounts counts[SHADE_PIXEL_COUNT]);

// The shade of one pixel in the colours (light, mid, dark), opaque, or 0 when
// all its samples are empty. The empty samples are added to the largest of
// the three counts; on ties mid beats light and dark, light beats dark.
uint32_t shade_pixel(ShadeCounts counts, const uint32_t colours[3]);

// A shade pixel (0 = none) under a companion pixel: an empty shade or an
// opaque companion gives the companion; otherwise the two mix by the
// companion's alpha and the result is opaque.
uint32_t compose_shade(uint32_t shade, uint32_t companion);
