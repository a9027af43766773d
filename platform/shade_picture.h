#pragma once
// The shaded figures: six shade pictures (one per pose) coloured in 13
// palettes under their companion overlays, each kept with a mirrored copy,
// and pose 2 also at half size.

#include "platform/archive.h"
#include "platform/image.h"
#include "platform/pose.h"
#include "platform/shade_stream.h"

// A 128 x 128 coloured shade picture with its mirrored copy; the rest of the
// program draws it through `proxy`. The bank builds it.
class ShadedSprite : public MirroredImage {};

// A half-size figure: target() is the picture (b), other() its mirror (a).
// Both keep the plain 32-bit ARGB form with per-pixel alpha.
class HalfSizeSprite : public DrawProxy {
 public:
  ImageHandle* target() const override;
  ImageHandle* other() const override;
  virtual void free();

  Image a;  // mirrored
  Image b;  // normal
};

class ShadeSpriteBank {
 public:
  virtual ~ShadeSpriteBank() = default;

  // Frees both pictures of all 78 sprites and of the 13 half-size sprites;
  // the bank stays usable.
  virtual void free_all();
  // Builds the 13 sprites of `pose` (0..5) from the shade entry the reader
  // holds and the pose's companion overlay (at least 128 x 128); pose 2
  // also makes the half-size sprites. A shade entry shorter than 6 bytes or
  // a smaller companion is reported and leaves the pose's sprites empty.
  virtual void decode_shade_pictures(int pose, ArchiveEntryReader& reader, Image& companion);
  // The proxy of the sprite in pose pose_for_facing(pose, facing) and colour
  // 0..12. A pose or colour out of range answers a proxy that draws nothing.
  virtual DrawProxy* sprite(int pose, int colour, int facing);
  // The half-size sprite of colour 0..12 (pose 2's), or one that draws
  // nothing for a colour out of range.
  virtual HalfSizeSprite* small_sprite(int colour);

  ShadedSprite sprites[SHADE_POSE_COUNT][SHADE_COLOUR_COUNT];
  HalfSizeSprite small[SHADE_COLOUR_COUNT];
};

extern ShadeSpriteBank g_shade_bank;

inline void decode_shade_pictures(ShadeSpriteBank& bank, int pose, ArchiveEntryReader& reader,
                                  Image& companion) {
  bank.decode_shade_pictures(pose, reader, companion);
}
