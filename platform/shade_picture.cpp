#include "platform/shade_picture.h"

#include <memory>
#include <vector>

ShadeSpriteBank g_shade_bank;

namespace {

constexpr int HALF_SIZE_POSE = 2;

// Shaded and half-size sprites that are never filled, answered for poses
// and colours out of range.
ShadedSprite g_no_sprite;
HalfSizeSprite g_no_small_sprite;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A copy of the picture in `format`, pixel values and alpha channel as they
// are: the source's per-surface blending is switched off for the copy and
// then restored, so the source draws as before.
SurfacePtr argb_copy(SDL_Surface* source, int w, int h) {
  SurfacePtr copy(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, RED_MASK, GREEN_MASK, BLUE_MASK, ALPHA_MASK));
  if (!copy) return copy;
  const uint32_t flags = source->flags & (SDL_SRCALPHA | SDL_RLEACCELOK);
  const uint8_t alpha = source->format->alpha;
  SDL_SetAlpha(source, 0, SDL_ALPHA_OPAQUE);
  SDL_Rect area{0, 0, static_cast<uint16_t>(w), static_cast<uint16_t>(h)};
  const int blitted = SDL_BlitSurface(source, &area, copy.get(), nullptr);
  SDL_SetAlpha(source, flags, alpha);
  if (blitted != 0) copy.reset();
  return copy;
}

// Row y of a 32-bit software surface that needs no lock.
inline uint32_t* row(SDL_Surface* s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}

uint32_t mean4(uint32_t p, uint32_t q, uint32_t r, uint32_t s) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t sum = ((p >> shift) & 0xFF) + ((q >> shift) & 0xFF) + ((r >> shift) & 0xFF) + ((s >> shift) & 0xFF);
    out |= (sum / 4) << shift;
  }
  return out;
}

// Small sprite b: the 2 x 2 means of the picture; a: b mirrored.
void make_half_size(const Image& picture, HalfSizeSprite& small) {
  small.free();
  if (picture.empty()) return;
  const int w = picture.width() / 2;
  const int h = picture.height() / 2;
  if (!small.b.allocate(w, h, true) || !small.a.allocate(w, h, true)) {
    small.free();
    return;
  }
  SurfacePtr copy(SDL_ConvertSurface(picture.surface(), small.b.surface()->format, 0));
  if (!copy || SDL_LockSurface(copy.get()) != 0) {
    small.free();
    return;
  }
  uint32_t* b = small.b.pixels();
  uint32_t* a = small.a.pixels();
  const int b_row = small.b.row_length();
  const int a_row = small.a.row_length();
  for (int y = 0; y < h; ++y) {
    const uint32_t* top = row(copy.get(), 2 * y);
    const uint32_t* bottom = row(copy.get(), 2 * y + 1);
    for (int x = 0; x < w; ++x) {
      const uint32_t m = mean4(top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]);
      b[y * b_row + x] = m;
      a[y * a_row + (w - 1 - x)] = m;
    }
  }
  SDL_UnlockSurface(copy.get());
}

}  // namespace

ImageHandle* HalfSizeSprite::target() const { return const_cast<Image*>(&b); }
ImageHandle* HalfSizeSprite::other() const { return const_cast<Image*>(&a); }

void HalfSizeSprite::free() {
  a.free();
  b.free();
}

void ShadeSpriteBank::free_all() {
  for (auto& pose : sprites) {
    for (auto& sprite : pose) sprite.free();
  }
  for (auto& s : small) s.free();
}

void ShadeSpriteBank::decode_shade_pictures(int pose, ArchiveEntryReader& reader, Image& companion) {
  if (pose < 0 || pose >= SHADE_POSE_COUNT) return;
  for (auto& sprite : sprites[pose]) sprite.free();
  if (pose == HALF_SIZE_POSE) {
    for (auto& s : small) s.free();
  }
  if (reader.failed()) return;  // the archive has reported the entry
  if (reader.size() < SHADE_MIN_ENTRY_SIZE) {
    report_bad_entry(reader, "shade picture shorter than 6 bytes");
    return;
  }
  const int size = static_cast<int>(SHADE_PICTURE_SIZE);
  if (companion.width() < size || companion.height() < size) {
    report_bad_entry(reader, "companion picture smaller than 128x128");
    return;
  }

  // The counts of every pixel's samples do not depend on the colour, so the
  // stream is read once for all thirteen colourings.
  std::vector<ShadeCounts> counts(SHADE_PIXEL_COUNT);
  count_shade_samples(reader.data(), reader.size(), counts.data());
  SurfacePtr overlay = argb_copy(companion.surface(), companion.width(), companion.height());
  if (!overlay || SDL_LockSurface(overlay.get()) != 0) return;

  for (int c = 0; c < SHADE_COLOUR_COUNT; ++c) {
    ShadedSprite& sprite = sprites[pose][c];
    if (!sprite.allocate(size, size, true)) continue;
    uint32_t* out = sprite.pixels();
    const int stride = sprite.row_length();
    for (int y = 0; y < size; ++y) {
      const uint32_t* k = row(overlay.get(), y);
      for (int x = 0; x < size; ++x) {
        const uint32_t shade = shade_pixel(counts[y * size + x], g_shade_colours[c]);
        out[y * stride + x] = compose_shade(shade, k[x]);
      }
    }
    // The mirrored copy, the display conversion and the proxy's targets.
    sprite.prepare();
  }
  SDL_UnlockSurface(overlay.get());

  if (pose == HALF_SIZE_POSE) {
    for (int c = 0; c < SHADE_COLOUR_COUNT; ++c) make_half_size(sprites[pose][c], small[c]);
  }
}

DrawProxy* ShadeSpriteBank::sprite(int pose, int colour, int facing) {
  const int p = pose_for_facing(pose, facing);
  if (p < 0 || p >= SHADE_POSE_COUNT || colour < 0 || colour >= SHADE_COLOUR_COUNT) return &g_no_sprite.proxy;
  return &sprites[p][colour].proxy;
}

HalfSizeSprite* ShadeSpriteBank::small_sprite(int colour) {
  if (colour < 0 || colour >= SHADE_COLOUR_COUNT) return &g_no_small_sprite;
  return &small[colour];
}
