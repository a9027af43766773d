#pragma once
// Pictures: an Image owns one 32-bit SDL software surface (or none) and
// draws it onto the canvas or onto another image. Loadable images are filled
// by the decoders and then made ready for drawing by prepare(); proxies own
// no pixels and forward drawing to one of two images.

#include <SDL.h>

#include <cstdint>

class Image;

// 32-bit pixel layout of every surface the family creates: A<<24|R<<16|G<<8|B.
inline constexpr uint32_t RED_MASK = 0x00ff0000u;
inline constexpr uint32_t GREEN_MASK = 0x0000ff00u;
inline constexpr uint32_t BLUE_MASK = 0x000000ffu;
inline constexpr uint32_t ALPHA_MASK = 0xff000000u;

// The drawing interface of every picture. These versions draw nothing
// (returning -1, a failed blit) and report a size of 0 x 0.
class ImageHandle {
 public:
  virtual ~ImageHandle() = default;

  // Whole picture onto g_canvas with its top-left corner at (x, y).
  virtual int draw(int16_t x, int16_t y);
  // The source rectangle (sx, sy, w, h) onto g_canvas at (x, y).
  virtual int draw_part(int16_t x, int16_t y, int16_t sx, int16_t sy, uint16_t w, uint16_t h);
  virtual int draw_onto(Image& target, int16_t x, int16_t y);
  virtual int draw_part_onto(Image& target, int16_t x, int16_t y, int16_t sx, int16_t sy, uint16_t w,
                             uint16_t h);
  virtual int width() const;
  virtual int height() const;
};

class Image : public ImageHandle {
 public:
  Image() = default;  // empty: no surface
  // A w x h surface, all pixels 0; without alpha the alpha mask is 0 and
  // per-surface alpha blending is off.
  Image(int w, int h, bool alpha);
  // A copy of the rectangle (x, y, w, h) of source; see cut_frame.
  Image(Image& source, int16_t x, int16_t y, uint16_t w, uint16_t h, bool keep_alpha);
  ~Image() override;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  int draw(int16_t x, int16_t y) override;
  int draw_part(int16_t x, int16_t y, int16_t sx, int16_t sy, uint16_t w, uint16_t h) override;
  int draw_onto(Image& target, int16_t x, int16_t y) override;
  int draw_part_onto(Image& target, int16_t x, int16_t y, int16_t sx, int16_t sy, uint16_t w,
                     uint16_t h) override;
  int width() const override;
  int height() const override;
  // Frees the surface (every surface, in images that own several).
  virtual void free();

  // Fills this image with source turned 90 degrees clockwise: the source's
  // top row becomes the right-hand column. False, changing nothing, when
  // this image is not source's height wide and source's width high.
  bool copy_turned(const Image& source);

  SDL_Surface* surface() const { return surface_; }
  bool empty() const { return surface_ == nullptr; }
  // Takes ownership of a surface (may be null), freeing the one held.
  void set_surface(SDL_Surface* surface);
  // Frees the surface held and creates a new w x h 32-bit one, all pixels
  // 0. False (the image stays empty) when SDL cannot create it.
  bool allocate(int w, int h, bool alpha);
  // Direct pixel access for code that writes freshly created surfaces
  // (decoders); rows are row_length() pixels apart. Null when empty.
  uint32_t* pixels() const;
  int row_length() const;

  // Surfaces currently owned by images; tests use it to find leaks.
  static int live_surface_count();

 protected:
  SDL_Surface* surface_ = nullptr;
};

// An image a decoder fills; prepare() runs once after the pixels are written.
class LoadableImage : public Image {
 public:
  using Image::Image;
  virtual void prepare() {}
};

// Drawn blended by per-pixel alpha (opaque when SETTING_NO_ALPHA is set).
class AlphaImage : public LoadableImage {
 public:
  using LoadableImage::LoadableImage;
  void prepare() override;
  void free() override;

  // Draws the same as draw(), blitting only the smallest rectangle that
  // holds every pixel that is not fully transparent: a large picture that
  // covers little of itself (a layer of the hero) then costs little. The
  // rectangle is found on the first call after the picture was made ready.
  // A picture converted without alpha is drawn whole.
  int draw_drawn_part(int16_t x, int16_t y);

 private:
  SDL_Surface* bounds_of_ = nullptr;  // the surface `drawn_` was found on
  SDL_Rect drawn_{0, 0, 0, 0};
};

// Drawn opaque in the canvas format.
class OpaqueImage : public LoadableImage {
 public:
  using LoadableImage::LoadableImage;
  void prepare() override;
};

// Keeps the decoded pixels exactly as written.
class RawImage : public LoadableImage {
 public:
  using LoadableImage::LoadableImage;
  void prepare() override {}
};

// A picture plus smoothed copies at twice and four times its size; all three
// draw opaque after prepare().
class EnlargedImage : public LoadableImage {
 public:
  using LoadableImage::LoadableImage;
  void free() override;
  void prepare() override;

  Image x2;
  Image x4;
};

// An image that owns no pixels and forwards every drawing call to target().
// Drawing through a proxy without a target draws nothing.
class DrawProxy : public ImageHandle {
 public:
  int draw(int16_t x, int16_t y) override;
  int draw_part(int16_t x, int16_t y, int16_t sx, int16_t sy, uint16_t w, uint16_t h) override;
  int draw_onto(Image& target, int16_t x, int16_t y) override;
  int draw_part_onto(Image& target, int16_t x, int16_t y, int16_t sx, int16_t sy, uint16_t w,
                     uint16_t h) override;
  int width() const override;
  int height() const override;

  // Never null: a proxy without its image answers an empty handle.
  virtual ImageHandle* target() const = 0;
  virtual ImageHandle* other() const = 0;
};

// The proxy of a picture and its mirrored copy: target() is the normal
// picture, other() the mirrored one.
class MirrorProxy : public DrawProxy {
 public:
  ImageHandle* target() const override;
  ImageHandle* other() const override;
  void set_targets(Image* normal_image, Image* mirrored_image);

  Image* normal = nullptr;
  Image* mirrored = nullptr;
};

// A picture and its left-right mirrored copy. The rest of the program keeps
// pointers to the proxy, whose targets are set by prepare().
class MirroredImage : public LoadableImage {
 public:
  using LoadableImage::LoadableImage;
  void free() override;
  void prepare() override;

  Image mirrored;
  MirrorProxy proxy;
};

// An 800x600 picture without alpha: a snapshot of the canvas. It starts
// empty, so that one built before main touches nothing of SDL; create()
// makes its surface once the program is under way.
class CanvasImage : public Image {
 public:
  CanvasImage() = default;
  // True when the surface exists (made now, or already there).
  bool create();
};

// Replaces destination's surface by a smoothed copy of source at twice its
// size: even positions copy a source pixel, odd ones average it with its
// right, lower or diagonal neighbours (the edge pixel repeats at the last
// column and row). False, leaving destination empty, when source is empty or
// no surface can be made.
bool enlarge_2x(Image& destination, const Image& source);

// Fills image with a copy of the rectangle (x, y, w, h) of source, alpha
// channel included, then converts it for display: ARGB with alpha when
// keep_alpha is set and SETTING_NO_ALPHA is 0, else the canvas format.
// Source keeps its blending state.
void cut_frame(Image& image, Image& source, int16_t x, int16_t y, uint16_t w, uint16_t h,
               bool keep_alpha);
