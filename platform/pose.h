#pragma once
// Sprite poses of the shaded figures by facing (1 left, 2 down, 3 up,
// 4 right).

inline constexpr int SHADE_POSE_COUNT = 6;

// Facings 1, 2, 3, 4 give poses 0, 1, 2, 3; for the two-way poses 4 and 5,
// facings 1 and 2 give 4 and facings 3 and 4 give 5. Any other facing keeps
// the given pose.
int pose_for_facing(int pose, int facing);
