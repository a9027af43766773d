#pragma once
// The slime bank for the contact sheet: the 6 x 13 coloured poses and the
// small sprites, as the game builds them.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

constexpr int SHADE_PALETTE_COUNT = 13;

// One coloured 128 x 128 pose from a shade entry's bytes, coloured with
// palette `colour`, then laid under the 128 x 128 companion. Empty when the
// entry does not decode.
std::vector<uint32_t> colour_shade(const std::vector<uint8_t>& stream,
                                   const std::vector<uint32_t>& companion, int colour);

// The pose in the three drawing greys, each pixel showing its commonest level.
std::vector<uint32_t> grey_shade(const std::vector<uint8_t>& stream);

// The 64 x 64 half-size copy: the mean of each 2 x 2 block, all four channels.
std::vector<uint32_t> half_size(const std::vector<uint32_t>& picture);

}  // namespace art
