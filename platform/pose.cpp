/*
 * Picks a sprite pose from a facing, keeping two-way poses two-way.
 */
#include "platform/pose.h"

int pose_for_facing(int pose, int facing) {
  if (facing < 1 || facing > 4) return pose;
  if (pose == 4 || pose == 5) return facing <= 2 ? 4 : 5;
  return facing - 1;
}
