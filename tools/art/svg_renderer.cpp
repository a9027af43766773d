/*
 * Fills the placeholders of an SVG template and rasterises the result at exactly one pixel per
 * viewBox unit. The two steps are separate calls, and substitution has to come first because the
 * renderer knows nothing of placeholders. Both report failure by returning false with a message in
 * `error`. The library handles are held by smart pointers, so every early return releases them.
 */
#include "tools/art/svg_renderer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace art {

bool substitute_params(const std::string& text, const Params& params, std::string& out,
                       std::string& error) {
  out.clear();
  out.reserve(text.size());
  size_t pos = 0;
  // For "a{{k}}b" the marks are found at 1 and 4, the key is the one character between them, and
  // the scan resumes at 6. Inserted values are not scanned again, so a value cannot hold a
  // placeholder of its own.
  while (true) {
    const size_t open = text.find("{{", pos);
    if (open == std::string::npos) {
      out.append(text, pos, std::string::npos);
      return true;
    }
    const size_t close = text.find("}}", open + 2);
    if (close == std::string::npos) {
      error = "unclosed '{{' in the source";
      return false;
    }
    out.append(text, pos, open - pos);
    const std::string key = text.substr(open + 2, close - open - 2);
    const std::pair<std::string, std::string>* found = nullptr;
    for (const auto& p : params) {
      // The loop runs on after a hit, so the last of several equal keys wins.
      if (p.first == key) found = &p;
    }
    if (!found) {
      error = "no value for '{{" + key + "}}'";
      return false;
    }
    out += found->second;
    pos = close + 2;
  }
}

namespace {

struct GObjectDeleter {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Frees `err`, so the caller must not use it afterwards; a null `err` leaves just the fixed text.
std::string take_error(GError* err, const char* what) {
  std::string text = what;
  if (err) {
    text += ": ";
    text += err->message;
    g_error_free(err);
  }
  return text;
}

}  // namespace

bool render_svg(const std::string& svg, uint32_t width, uint32_t height, Pixels& out,
                std::string& error) {
  GError* err = nullptr;
  std::unique_ptr<RsvgHandle, GObjectDeleter> handle(rsvg_handle_new_from_data(
      reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err));
  if (!handle) {
    error = take_error(err, "the SVG does not parse");
    return false;
  }
  gboolean has_w = FALSE, has_h = FALSE, has_vb = FALSE;
  RsvgLength lw{}, lh{};
  RsvgRectangle vb{};
  rsvg_handle_get_intrinsic_dimensions(handle.get(), &has_w, &lw, &has_h, &lh, &has_vb, &vb);
  // The origin must be exactly 0 0, while the size is compared after rounding, so a width of 639.6
  // passes for 640.
  if (!has_vb || vb.x != 0 || vb.y != 0 || std::lround(vb.width) != width ||
      std::lround(vb.height) != height) {
    error = "the SVG's viewBox must be 0 0 " + std::to_string(width) + " " +
            std::to_string(height);
    return false;
  }
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height)));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    error = "cannot create a " + std::to_string(width) + "x" + std::to_string(height) + " surface";
    return false;
  }
  {
    // The inner scope ends the drawing context before the pixels are read below.
    std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &err)) {
      error = take_error(err, "the SVG does not render");
      return false;
    }
  }
  cairo_surface_flush(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  out.width = width;
  out.height = height;
  out.argb.assign(size_t(width) * height, 0);
  for (uint32_t y = 0; y < height; ++y) {
    // The stride is in bytes and may exceed width * 4, so it is added before the cast to words.
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (uint32_t x = 0; x < width; ++x) {
      // cairo stores premultiplied native-endian words in the same A,R,G,B order.
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      if (a == 0) continue;
      // Undoes the premultiplication, rounding to nearest: a = 128 and c = 64 give (16320 + 64) /
      // 128 = 128. The skip above keeps a from being zero here.
      auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
      out.argb[size_t(y) * width + x] = a << 24 | un((p >> 16) & 255) << 16 |
                                        un((p >> 8) & 255) << 8 | un(p & 255);
    }
  }
  return true;
}

}  // namespace art
