/*
 * Turns frames of a sprite sheet into images ready for drawing, all or none. The request is
 * checked against the header first, then each image gets a new surface, the decoder writes
 * straight into those surfaces, and prepare() runs last. A failure after the frame count check
 * empties the whole set, so no caller is left with half of it.
 */
#include "platform/sprite_sheet.h"

#include <cstdio>
#include <vector>

#include "platform/sprite_sheet_decoder.h"

LoadableImage* g_frame_pointers[FRAME_POINTER_COUNT] = {};

int decode_sprite_sheet(LoadableImage* const images[], const ArchiveEntryReader& entry, uint32_t first,
                        uint32_t count) {
  if (entry.failed()) return 0;
  const uint8_t* data = entry.data();
  const uint32_t size = entry.size();
  auto free_all = [&] {
    for (uint32_t k = 0; k < count; ++k) images[k]->free();
  };
  SheetHeader header;
  switch (check_sheet_request(data, size, first, count, header)) {
    case SheetResult::not_enough_frames:
      std::fprintf(stderr, "Not enough frames.  first:%u requested count:%u actual count:%u\n", first, count,
                   header.frames);
      return 0;
    case SheetResult::malformed:
      free_all();
      report_bad_entry(entry, "malformed sprite sheet");
      return 0;
    case SheetResult::ok:
      break;
  }
  if (count == 0) return 1;
  std::vector<FramePixels> frames(count);
  for (uint32_t k = 0; k < count; ++k) {
    LoadableImage* image = images[k];
    // free() first: a MirroredImage or EnlargedImage also drops its copies.
    image->free();
    if (!image->allocate(static_cast<int>(header.width), static_cast<int>(header.height), true) ||
        image->pixels() == nullptr) {
      free_all();
      return 0;
    }
    // The decoder steps by the surface's own row length rather than by the frame width.
    frames[k] = {image->pixels(), static_cast<uint32_t>(image->row_length())};
  }
  if (decode_sheet_frames(data, size, first, count, frames.data()) != SheetResult::ok) {
    free_all();
    report_bad_entry(entry, "malformed sprite sheet");
    return 0;
  }
  // prepare() waits until the decoder has finished with the raw pixel pointers collected in
  // frames.
  for (uint32_t k = 0; k < count; ++k) images[k]->prepare();
  return 1;
}

int decode_sprite_frame(LoadableImage* image, const ArchiveEntryReader& entry, uint32_t first) {
  LoadableImage* const images[1] = {image};
  return decode_sprite_sheet(images, entry, first, 1);
}
