#pragma once
// Shade pictures: a 512 x 512 grid of shade indices (0 empty, 1 light, 2 mid,
// 3 dark) as a count of leading empty samples and big-endian run pairs.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/shade_stream.h"  // SHADE_GRID_SIZE, SHADE_SAMPLE_COUNT

// Encodes the grid (row-major, 262,144 indices). Returns an empty vector when
// the grid has the wrong size or an index above 3.
std::vector<uint8_t> encode_shade_stream(std::span<const uint8_t> samples);
