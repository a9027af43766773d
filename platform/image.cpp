/*
 * Holds SDL surfaces in Image objects and makes the copies derived from them: enlarged, mirrored,
 * turned and cut out. An Image owns its surface, and set_surface is the one place where it is
 * exchanged, freed and counted. The prepare methods finish a decoded picture: derived copies are
 * made from the decoded pixels first, and the conversion for drawing comes last. Code that touches
 * pixels goes through PixelLock, which must end before its surface is freed. Proxies pass drawing
 * on to their image, or to an empty handle that answers -1.
 */
#include "platform/image.h"

#include <algorithm>
#include <cstdio>

#include "platform/settings.h"
#include "platform/video.h"

namespace {

// Counts the surfaces held by Images; temporary copies that are freed where they are made do not
// enter it.
int g_live_surfaces = 0;

SDL_Surface* create_surface(int w, int h, bool alpha) {
  // The upper limit matches SDL_Rect, whose width and height have 16 bits.
  if (w <= 0 || h <= 0 || w > 0xffff || h > 0xffff) return nullptr;
  SDL_Surface* surface =
      SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, RED_MASK, GREEN_MASK, BLUE_MASK, alpha ? ALPHA_MASK : 0);
  if (surface == nullptr) {
    std::fprintf(stderr, "Cannot create %dx%d picture: %s\n", w, h, SDL_GetError());
    return nullptr;
  }
  // Turns blending off for the surface, so that drawing it copies its pixels as they are.
  if (!alpha) SDL_SetAlpha(surface, 0, SDL_ALPHA_OPAQUE);
  return surface;
}

// Pixel access that works on any 32-bit surface: locks when SDL needs it
// and steps rows by the real pitch.
class PixelLock {
 public:
  explicit PixelLock(SDL_Surface* surface) : surface_(surface) {
    // On a null surface or another pixel size pixels_ stays null, so callers must ask ok() before
    // they use row().
    if (surface_ == nullptr || surface_->format->BytesPerPixel != 4) return;
    if (SDL_MUSTLOCK(surface_)) {
      // A failed lock returns before locked_ is set, and the destructor then does not unlock what
      // was never locked.
      if (SDL_LockSurface(surface_) != 0) return;
      locked_ = true;
    }
    pixels_ = static_cast<uint32_t*>(surface_->pixels);
  }
  ~PixelLock() {
    if (locked_) SDL_UnlockSurface(surface_);
  }
  PixelLock(const PixelLock&) = delete;
  PixelLock& operator=(const PixelLock&) = delete;

  bool ok() const { return pixels_ != nullptr; }
  uint32_t* row(int y) const {
    // The pitch is in bytes and may include padding, hence the step through a byte pointer.
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels_) + static_cast<size_t>(y) * surface_->pitch);
  }

 private:
  SDL_Surface* surface_;
  uint32_t* pixels_ = nullptr;
  bool locked_ = false;
};

// The conversion step: keep the converted copy, or the old surface when
// the conversion fails.
bool convert_image(Image& image, const SDL_PixelFormat* format, uint32_t flags) {
  SDL_Surface* old = image.surface();
  if (old == nullptr) return false;
  SDL_Surface* converted = SDL_ConvertSurface(old, const_cast<SDL_PixelFormat*>(format), flags);
  if (converted == nullptr) return false;
  // This frees the old surface, so pointers from surface() or pixels() taken before a conversion
  // must not be used after it.
  image.set_surface(converted);
  return true;
}

bool convert_opaque(Image& image) { return convert_image(image, canvas_format(), 0); }

// A plain ARGB copy of a surface that pixel code may read directly.
SDL_Surface* argb_copy(SDL_Surface* source, const SDL_PixelFormat* format) {
  return SDL_ConvertSurface(source, const_cast<SDL_PixelFormat*>(format), 0);
}

const ImageHandle& empty_handle() {
  static const ImageHandle handle;
  return handle;
}

}  // namespace

// ---- ImageHandle --------------------------------------------------------

int ImageHandle::draw(int16_t, int16_t) { return -1; }
int ImageHandle::draw_part(int16_t, int16_t, int16_t, int16_t, uint16_t, uint16_t) { return -1; }
int ImageHandle::draw_onto(Image&, int16_t, int16_t) { return -1; }
int ImageHandle::draw_part_onto(Image&, int16_t, int16_t, int16_t, int16_t, uint16_t, uint16_t) { return -1; }
int ImageHandle::width() const { return 0; }
int ImageHandle::height() const { return 0; }

// ---- Image ----------------------------------------------------------------

Image::Image(int w, int h, bool alpha) { allocate(w, h, alpha); }

Image::Image(Image& source, int16_t x, int16_t y, uint16_t w, uint16_t h, bool keep_alpha) {
  cut_frame(*this, source, x, y, w, h, keep_alpha);
}

// The derived part is already gone here; members such as x2 or mirrored release their surfaces in
// their own destructors.
Image::~Image() { Image::free(); }

int Image::draw(int16_t x, int16_t y) {
  if (surface_ == nullptr || g_canvas == nullptr) return -1;
  // SDL takes only the position from the target rectangle and writes the clipped area back into
  // it, so the size can be zero.
  SDL_Rect to{x, y, 0, 0};
  return SDL_BlitSurface(surface_, nullptr, g_canvas, &to);
}

int Image::draw_part(int16_t x, int16_t y, int16_t sx, int16_t sy, uint16_t w, uint16_t h) {
  if (surface_ == nullptr || g_canvas == nullptr) return -1;
  SDL_Rect from{sx, sy, w, h};
  SDL_Rect to{x, y, 0, 0};
  return SDL_BlitSurface(surface_, &from, g_canvas, &to);
}

int Image::draw_onto(Image& target, int16_t x, int16_t y) {
  if (surface_ == nullptr || target.surface_ == nullptr) return -1;
  SDL_Rect to{x, y, 0, 0};
  return SDL_BlitSurface(surface_, nullptr, target.surface_, &to);
}

int Image::draw_part_onto(Image& target, int16_t x, int16_t y, int16_t sx, int16_t sy, uint16_t w, uint16_t h) {
  if (surface_ == nullptr || target.surface_ == nullptr) return -1;
  SDL_Rect from{sx, sy, w, h};
  SDL_Rect to{x, y, 0, 0};
  return SDL_BlitSurface(surface_, &from, target.surface_, &to);
}

int Image::width() const { return surface_ ? surface_->w : 0; }
int Image::height() const { return surface_ ? surface_->h : 0; }

void Image::free() { set_surface(nullptr); }

void Image::set_surface(SDL_Surface* surface) {
  // Without this test, setting the surface already held would free it and then keep the dead
  // pointer.
  if (surface == surface_) return;
  if (surface_ != nullptr) {
    SDL_FreeSurface(surface_);
    --g_live_surfaces;
  }
  surface_ = surface;
  if (surface_ != nullptr) ++g_live_surfaces;
}

bool Image::allocate(int w, int h, bool alpha) {
  // The old surface goes even when the new one cannot be created; the image is then empty.
  set_surface(create_surface(w, h, alpha));
  return surface_ != nullptr;
}

uint32_t* Image::pixels() const {
  if (surface_ == nullptr || surface_->format->BytesPerPixel != 4) return nullptr;
  return static_cast<uint32_t*>(surface_->pixels);
}

int Image::row_length() const { return surface_ ? surface_->pitch / 4 : 0; }

int Image::live_surface_count() { return g_live_surfaces; }

bool Image::copy_turned(const Image& source) {
  if (surface_ == nullptr || source.surface_ == nullptr) return false;
  const int w = source.width();
  const int h = source.height();
  // A quarter turn swaps the sides: a source 3 wide and 2 high needs an image 2 wide and 3 high.
  // The pixel words are copied unconverted, so both surfaces must share one pixel layout.
  if (width() != h || height() != w) return false;
  PixelLock from(source.surface_);
  PixelLock to(surface_);
  if (!from.ok() || !to.ok()) return false;
  // Destination column j, row r comes from source column r, row h-1-j.
  for (int r = 0; r < w; ++r) {
    uint32_t* out = to.row(r);
    for (int j = 0; j < h; ++j) out[j] = from.row(h - 1 - j)[r];
  }
  return true;
}

// ---- Loadable images --------------------------------------------------------

void AlphaImage::prepare() {
  convert_for_display(*this, true);
  bounds_of_ = nullptr;
}

void AlphaImage::free() {
  Image::free();
  // The cache is keyed by the surface's address, and a later surface may get the address of a
  // freed one, so it has to be dropped here.
  bounds_of_ = nullptr;
}

// Draws only the rectangle around the pixels with non-zero alpha, which is searched once per
// surface and then remembered. With such pixels in columns 3..10 and rows 2..5, drawn_ is {3, 2,
// 8, 4}, and drawing at (100, 50) puts that part at (103, 52).
int AlphaImage::draw_drawn_part(int16_t x, int16_t y) {
  if (surface_ == nullptr || surface_->format->Amask == 0) return draw(x, y);
  if (bounds_of_ != surface_) {
    PixelLock lock(surface_);
    if (!lock.ok()) return draw(x, y);
    const uint32_t amask = surface_->format->Amask;
    // The bounds start inverted, so the first pixel found sets them, and right stays -1 when there
    // is none.
    int left = surface_->w, right = -1, top = surface_->h, bottom = -1;
    for (int row = 0; row < surface_->h; ++row) {
      const uint32_t* p = lock.row(row);
      int first = 0;
      while (first < surface_->w && (p[first] & amask) == 0) ++first;
      if (first == surface_->w) continue;
      // The scan from the right needs no limit, since it stops at first at the latest.
      int last = surface_->w - 1;
      while ((p[last] & amask) == 0) --last;
      left = std::min(left, first);
      right = std::max(right, last);
      top = std::min(top, row);
      bottom = row;
    }
    drawn_ = right < 0 ? SDL_Rect{0, 0, 0, 0}
                       : SDL_Rect{static_cast<int16_t>(left), static_cast<int16_t>(top),
                                  static_cast<uint16_t>(right - left + 1), static_cast<uint16_t>(bottom - top + 1)};
    bounds_of_ = surface_;
  }
  // A fully transparent picture counts as drawn without a blit.
  if (drawn_.w == 0) return 0;
  return draw_part(static_cast<int16_t>(x + drawn_.x), static_cast<int16_t>(y + drawn_.y), drawn_.x, drawn_.y,
                   drawn_.w, drawn_.h);
}

void OpaqueImage::prepare() { convert_opaque(*this); }

void EnlargedImage::free() {
  Image::free();
  x2.free();
  x4.free();
}

void EnlargedImage::prepare() {
  // Both enlargements come before any conversion, because x4 is computed from x2 and both should
  // start from the pixels as decoded.
  enlarge_2x(x2, *this);
  enlarge_2x(x4, x2);
  convert_opaque(*this);
  convert_opaque(x2);
  convert_opaque(x4);
}

void MirroredImage::free() {
  Image::free();
  mirrored.free();
}

void MirroredImage::prepare() {
  // Emptied first, so that a picture without a surface does not keep the mirror of an earlier one.
  mirrored.free();
  if (surface_ != nullptr && mirrored.allocate(width(), height(), true)) {
    // The copy has the pixel format of the mirrored surface, so whole words can be moved without
    // unpacking channels.
    SDL_Surface* copy = argb_copy(surface_, mirrored.surface()->format);
    if (copy != nullptr) {
      {
        // The inner block ends both locks before the copy is freed and the surfaces are converted.
        PixelLock from(copy);
        PixelLock to(mirrored.surface());
        const int w = width();
        if (from.ok() && to.ok()) {
          for (int y = 0; y < height(); ++y) {
            const uint32_t* in = from.row(y);
            uint32_t* out = to.row(y);
            // In a row of 4 pixels, column 0 takes column 3 and column 1 takes column 2.
            for (int x = 0; x < w; ++x) out[x] = in[w - 1 - x];
          }
        }
      }
      SDL_FreeSurface(copy);
    }
  }
  convert_for_display(*this, true);
  convert_for_display(mirrored, true);
  // The proxy keeps the addresses of the Image objects, not of their surfaces, so later
  // conversions do not disturb it, but the picture itself must not move in memory.
  proxy.set_targets(this, &mirrored);
}

// ---- Proxies ------------------------------------------------------------------

int DrawProxy::draw(int16_t x, int16_t y) { return target()->draw(x, y); }
int DrawProxy::draw_part(int16_t x, int16_t y, int16_t sx, int16_t sy, uint16_t w, uint16_t h) {
  return target()->draw_part(x, y, sx, sy, w, h);
}
int DrawProxy::draw_onto(Image& to, int16_t x, int16_t y) { return target()->draw_onto(to, x, y); }
int DrawProxy::draw_part_onto(Image& to, int16_t x, int16_t y, int16_t sx, int16_t sy, uint16_t w, uint16_t h) {
  return target()->draw_part_onto(to, x, y, sx, sy, w, h);
}
int DrawProxy::width() const { return target()->width(); }
int DrawProxy::height() const { return target()->height(); }

ImageHandle* MirrorProxy::target() const {
  // Dropping const is harmless here: the shared empty handle has no state that its methods change.
  return normal ? static_cast<ImageHandle*>(normal) : const_cast<ImageHandle*>(&empty_handle());
}

ImageHandle* MirrorProxy::other() const {
  return mirrored ? static_cast<ImageHandle*>(mirrored) : const_cast<ImageHandle*>(&empty_handle());
}

void MirrorProxy::set_targets(Image* normal_image, Image* mirrored_image) {
  normal = normal_image;
  mirrored = mirrored_image;
}

// ---- Canvas snapshots ---------------------------------------------------------

bool CanvasImage::create() { return !empty() || allocate(CANVAS_WIDTH, CANVAS_HEIGHT, false); }

// ---- Derived copies -----------------------------------------------------------

bool enlarge_2x(Image& destination, const Image& source) {
  // The destination must be another image than the source, whose pixels would otherwise be gone
  // before they are read.
  destination.free();
  const int w = source.width();
  const int h = source.height();
  if (w == 0 || h == 0 || !destination.allocate(2 * w, 2 * h, true)) return false;
  SDL_Surface* copy = argb_copy(source.surface(), destination.surface()->format);
  if (copy == nullptr) {
    destination.free();
    return false;
  }
  {
    PixelLock from(copy);
    PixelLock to(destination.surface());
    if (from.ok() && to.ok()) {
      // Channel means without unpacking: each channel's floor((a+b+c+d)/4)
      // from the quarter of each byte plus the carried low two bits.
      const auto mean4 = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        // No byte can carry into the next: the quarters add up to at most 4 * 63 = 252 and the low
        // bits add at most 3. For 255, 255, 0 and 0 this gives 126 + 1 = 127.
        const uint32_t hi = ((a >> 2) & 0x3f3f3f3fu) + ((b >> 2) & 0x3f3f3f3fu) + ((c >> 2) & 0x3f3f3f3fu) +
                            ((d >> 2) & 0x3f3f3f3fu);
        const uint32_t lo = (a & 0x03030303u) + (b & 0x03030303u) + (c & 0x03030303u) + (d & 0x03030303u);
        return hi + ((lo >> 2) & 0x03030303u);
      };
      for (int oy = 0; oy < 2 * h; ++oy) {
        const int sy = oy >> 1;
        // Odd output rows blend with the source row below; the last row has none and is paired
        // with itself.
        const int sy2 = ((oy & 1) && sy < h - 1) ? sy + 1 : sy;
        const uint32_t* upper = from.row(sy);
        const uint32_t* lower = from.row(sy2);
        uint32_t* out = to.row(oy);
        for (int sx = 0; sx < w; ++sx) {
          const int sx2 = sx < w - 1 ? sx + 1 : sx;
          // On even rows upper and lower are the same row, so this pixel is the source pixel
          // unchanged. Across, values 0 and 100 become 0, 50, 100, 100.
          out[2 * sx] = mean4(upper[sx], upper[sx], lower[sx], lower[sx]);
          out[2 * sx + 1] = mean4(upper[sx], upper[sx2], lower[sx2], lower[sx]);
        }
      }
    }
  }
  SDL_FreeSurface(copy);
  return true;
}

void cut_frame(Image& image, Image& source, int16_t x, int16_t y, uint16_t w, uint16_t h, bool keep_alpha) {
  if (source.surface() == nullptr) {
    image.free();
    return;
  }
  // The image must not be the source itself, since this replaces its surface with a blank one.
  if (!image.allocate(w, h, true)) return;
  SDL_Surface* from = source.surface();
  // Blending off, so the blit copies the alpha channel unchanged; the
  // source's own blending is put back afterwards.
  const uint32_t blending = from->flags & (SDL_SRCALPHA | SDL_RLEACCELOK);
  const uint8_t surface_alpha = from->format->alpha;
  SDL_SetAlpha(from, 0, surface_alpha);
  SDL_Rect rect{x, y, w, h};
  SDL_Rect to{0, 0, 0, 0};
  SDL_BlitSurface(from, &rect, image.surface(), &to);
  // A surface records the run-length request as SDL_RLEACCELOK, while SDL_SetAlpha expects
  // SDL_RLEACCEL, so the flag is translated.
  SDL_SetAlpha(from, (blending & SDL_SRCALPHA) | ((blending & SDL_RLEACCELOK) ? SDL_RLEACCEL : 0), surface_alpha);
  // A non-zero setting overrides keep_alpha, and the frame is then converted as an opaque one.
  if (keep_alpha && g_settings[SETTING_NO_ALPHA] == 0) {
    convert_for_display(image, true);
  } else {
    convert_opaque(image);
  }
}
