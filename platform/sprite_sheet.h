#pragma once
// Sprite sheets decoded into pictures of the Image family: one image per
// frame, each made ready for drawing by its prepare().

#include <cstdint>

#include "platform/archive.h"
#include "platform/image.h"

// Filled by the loaders with the images of a set of frames just before
// they decode the set.
inline constexpr int FRAME_POINTER_COUNT = 8;
extern LoadableImage* g_frame_pointers[FRAME_POINTER_COUNT];

// Decodes frames first .. first + count - 1 of the sheet the reader holds
// into images[0 .. count - 1], each given a new 32-bit surface with alpha
// (the surface it held is freed first), then calls prepare() on each in
// order. Returns 1, or 0 when:
//  - the sheet has too few frames: prints "Not enough frames.  first:%u
//    requested count:%u actual count:%u" and touches no image;
//  - the sheet is malformed: reports the entry, and the images end empty;
//  - the reader's entry was rejected when it was opened (already reported).
int decode_sprite_sheet(LoadableImage* const images[], const ArchiveEntryReader& entry, uint32_t first,
                        uint32_t count);

// The same for one image and one frame.
int decode_sprite_frame(LoadableImage* image, const ArchiveEntryReader& entry, uint32_t first);
