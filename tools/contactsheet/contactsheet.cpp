// contactsheet: draws every picture entry of both archives onto PNG pages, with
// assembled previews where the game assembles pieces (window boxes, balloons,
// strips, tiles side by side, the coloured slime bank), so seams and sizes can
// be checked by eye.
//
//   contactsheet ART_DIR OUT_DIR [RUN_DIR]
//
// With RUN_DIR the pictures are read from the packed RUN_DIR/mvh.wad and
// RUN_DIR/bzl.wad through the game's decoders, so the sheet shows what the
// game will load; without it they are rendered from the sources.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/art/art_manifest.h"
#include "platform/archive.h"
#include "platform/sprite_sheet_decoder.h"
#include "tools/art/art_renderer.h"
#include "tools/codec/shade_encoder.h"
#include "tools/contactsheet/slime_preview.h"

namespace {

using art::ArtEntry;
using art::RenderedEntry;

constexpr int PAGE_WIDTH = 1600;
// A soft limit: a preview taller than this still gets a page, which grows to fit it.
constexpr int PAGE_MAX_HEIGHT = 1200;
constexpr int GAP = 10;
constexpr int LABEL = 14;

// Sole owner of a cairo surface. Copying is deleted because two copies would destroy the same
// surface twice.
struct Surface {
  cairo_surface_t* s = nullptr;
  Surface(int w, int h) : s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
  ~Surface() { cairo_surface_destroy(s); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
};

// Copies straight-alpha words into a premultiplied cairo surface.
std::unique_ptr<Surface> to_surface(const uint32_t* px, int w, int h, int stride_px) {
  auto out = std::make_unique<Surface>(w, h);
  cairo_surface_flush(out->s);
  unsigned char* data = cairo_image_surface_get_data(out->s);
  const int stride = cairo_image_surface_get_stride(out->s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      // The source stride counts pixels and the cairo stride counts bytes. A source stride wider
      // than w lets a crop be read out of a larger frame.
      const uint32_t p = px[size_t(y) * stride_px + x];
      const uint32_t a = p >> 24;
      // Rounds to nearest: c = 200 at a = 128 gives (25600 + 127) / 255 = 100. Full alpha leaves a
      // channel unchanged, and zero alpha clears it, as cairo's premultiplied format requires.
      auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
      row[x] = a << 24 | pm((p >> 16) & 255) << 16 | pm((p >> 8) & 255) << 8 | pm(p & 255);
    }
  }
  // cairo must be told of pixels written behind its back before the surface is used as a source.
  cairo_surface_mark_dirty(out->s);
  return out;
}

// One preview: a picture made of pieces placed at scale.
struct Piece {
  // Shared, so copying a Preview into a page or building a variant of it reuses the pixels instead
  // of duplicating them.
  std::shared_ptr<Surface> surface;
  int x, y;  // where in the preview, unscaled pixels
};
struct Preview {
  std::string label;
  int width = 0, height = 0;  // unscaled
  double scale = 1;
  // Painted in this order, so later pieces cover earlier ones.
  std::vector<Piece> pieces;
};

// Copies one frame, or a rectangle of it, into its own surface, which therefore outlives `r`. A
// negative w or h means the full frame size, not the rest after x or y, so a crop with an offset
// must give its size. The rectangle has to lie inside the frame; nothing checks it here.
std::shared_ptr<Surface> frame_surface(const RenderedEntry& r, uint32_t frame, int x = 0,
                                       int y = 0, int w = -1, int h = -1) {
  if (w < 0) w = int(r.width);
  if (h < 0) h = int(r.height);
  const uint32_t* base = r.pixels.data() + size_t(frame) * r.width * r.height +
                         size_t(y) * r.width + x;
  return std::shared_ptr<Surface>(to_surface(base, w, h, int(r.width)).release());
}

// Judges by the longer side of one frame: a 40-pixel tile is drawn at 80, a 128-pixel picture at
// its own size and a 400-pixel one at 200.
double scale_for(uint32_t w, uint32_t h) {
  const uint32_t m = std::max(w, h);
  if (m <= 48) return 2;
  if (m >= 300) return 0.5;
  return 1;
}

// Strip cuts (width, top, middle, bottom) of the vertical bar pictures.
struct StripCut {
  // Heights in rows: t is counted from the top edge, m starts right below it, and b is counted up
  // from the bottom edge.
  int t, m, b;
};
const std::map<uint32_t, StripCut> STRIP_CUTS = {
    {13, {24, 24, 24}}, {20, {24, 24, 24}}, {23, {24, 24, 24}}, {25, {24, 24, 24}},
    {26, {24, 24, 24}}, {27, {24, 12, 24}}, {33, {24, 12, 24}}, {34, {24, 12, 24}},
    {19, {36, 24, 36}}, {21, {36, 24, 36}}, {24, {36, 24, 36}}, {28, {37, 24, 37}},
    {22, {24, 24, 72}}, {32, {72, 24, 24}},
};

// Lays the frames in a row with two empty pixels between them. Three frames 16 wide sit at 0, 18
// and 36, for a width of 3 * 18 - 2 = 52.
void add_frames(Preview& p, const RenderedEntry& r) {
  p.scale = scale_for(r.width, r.height);
  for (uint32_t f = 0; f < r.frames; ++f) {
    p.pieces.push_back({frame_surface(r, f), int(f * (r.width + 2)), 0});
  }
  p.width = int(r.frames * (r.width + 2) - 2);
  p.height = int(r.height);
}

// An entry as the sheet shows it: sheet pixels, or a shade entry's bytes.
struct Loaded {
  // For a shade entry read from an archive this stays empty, so code that shows shade entries has
  // to work from the stream alone.
  RenderedEntry r;
  std::vector<uint8_t> shade_stream;
};

bool load_from_archive(const ArtEntry& e, WadArchive& wad, Loaded& out, std::string& error) {
  const uint8_t* data = wad.unpack_entry(e.index);
  const uint32_t size = wad.current_size();
  if (!data) {
    error = wad.name() + " entry " + std::to_string(e.index) + " does not unpack";
    return false;
  }
  if (e.klass == art::EntryClass::Shade) {
    // Copied out, so the result does not depend on the archive's own buffer.
    out.shade_stream.assign(data, data + size);
    return true;
  }
  // The size comes from the archive's header but the frame count from the manifest, so the check
  // must pass before the header is used to size the buffer.
  SheetHeader header;
  if (check_sheet_request(data, size, 0, e.frames, header) != SheetResult::ok) {
    error = wad.name() + " entry " + std::to_string(e.index) + " is not a sheet of " +
            std::to_string(e.frames) + " frames";
    return false;
  }
  out.r.width = header.width;
  out.r.height = header.height;
  out.r.frames = e.frames;
  // Sized once before the frame pointers are taken, since a later resize could move the buffer
  // from under them.
  out.r.pixels.assign(size_t(header.width) * header.height * e.frames, 0);
  std::vector<FramePixels> frames(e.frames);
  for (uint32_t f = 0; f < e.frames; ++f) {
    frames[f] = {out.r.pixels.data() + size_t(f) * header.width * header.height, header.width};
  }
  if (decode_sheet_frames(data, size, 0, e.frames, frames.data()) != SheetResult::ok) {
    error = wad.name() + " entry " + std::to_string(e.index) + " does not decode";
    return false;
  }
  return true;
}

bool load_from_source(const ArtEntry& e, const std::string& root, Loaded& out, std::string& error) {
  if (!art::render_entry(e, root, out.r, error)) return false;
  // Encoded again so that both loaders hand over the same form, and the preview code needs only
  // one path for shade pictures.
  if (e.klass == art::EntryClass::Shade) out.shade_stream = encode_shade_stream(out.r.samples);
  return true;
}

// Returns the plain picture first, then whatever assembled previews the entry's archive, index or
// class calls for. A shade entry gets its grey picture and nothing else.
std::vector<Preview> previews_for(const ArtEntry& e, const Loaded& loaded) {
  const RenderedEntry& r = loaded.r;
  std::vector<Preview> out;
  Preview p;
  p.label = e.archive + " " + std::to_string(e.index);
  if (e.klass == art::EntryClass::Shade) {
    const std::vector<uint32_t> grey = art::grey_shade(loaded.shade_stream);
    p.pieces.push_back({std::shared_ptr<Surface>(to_surface(grey.data(), 128, 128, 128).release()), 0, 0});
    p.width = p.height = 128;
    out.push_back(std::move(p));
    return out;
  }
  add_frames(p, r);
  // Copied rather than moved, because the previews below still build their labels from p.label.
  out.push_back(p);
  if (e.archive == "mvh" && e.index >= 7 && e.index <= 9) {
    // A 10 x 5 box of window tiles around a black inside.
    Preview box;
    box.label = p.label + " box";
    box.scale = 2;
    box.width = 160;
    box.height = 80;
    for (int ty = 0; ty < 5; ++ty) {
      for (int tx = 0; tx < 10; ++tx) {
        // Eight frames make the border: 0 to 2 across the top, 3 and 4 for the sides, 5 to 7 along
        // the bottom. Inner cells keep -1 and get no piece.
        int f = -1;
        if (ty == 0) f = tx == 0 ? 0 : tx == 9 ? 2 : 1;
        else if (ty == 4) f = tx == 0 ? 5 : tx == 9 ? 7 : 6;
        else if (tx == 0) f = 3;
        else if (tx == 9) f = 4;
        if (f >= 0) box.pieces.push_back({frame_surface(r, uint32_t(f)), tx * 16, ty * 16});
      }
    }
    out.push_back(std::move(box));
  }
  if (e.archive == "mvh" && (e.index == 10 || e.index == 12 || e.index == 31)) {
    Preview b;
    b.label = p.label + " balloon";
    // Widens a 96-pixel picture to 168: its left half, three copies of the 24 columns around its
    // centre (36 to 59) at 48, 72 and 96, then its right half at 120. A seam shows up if those
    // centre columns do not repeat cleanly.
    b.pieces.push_back({frame_surface(r, 0, 0, 0, 48, 96), 0, 0});
    for (int k = 0; k < 3; ++k) b.pieces.push_back({frame_surface(r, 0, 36, 0, 24, 96), 48 + 24 * k, 0});
    b.pieces.push_back({frame_surface(r, 0, 48, 0, 48, 96), 120, 0});
    b.width = 168;
    b.height = 96;
    out.push_back(std::move(b));
  }
  if (e.archive == "mvh") {
    auto it = STRIP_CUTS.find(e.index);
    if (it != STRIP_CUTS.end()) {
      const StripCut c = it->second;
      const int w = int(r.width), h = int(r.height);
      Preview s;
      s.label = p.label + " strip";
      // Stretches the bar by repeating its middle three times. For cuts of 37, 24 and 37 the
      // pieces start at 0, 37, 61, 85 and 109, and the strip is 146 high. The bottom piece is
      // taken from the frame's last rows, whatever its full height.
      s.pieces.push_back({frame_surface(r, 0, 0, 0, w, c.t), 0, 0});
      for (int k = 0; k < 3; ++k) s.pieces.push_back({frame_surface(r, 0, 0, c.t, w, c.m), 0, c.t + c.m * k});
      s.pieces.push_back({frame_surface(r, 0, 0, h - c.b, w, c.b), 0, c.t + 3 * c.m});
      s.width = w;
      s.height = c.t + 3 * c.m + c.b;
      out.push_back(std::move(s));
    }
  }
  if (e.klass == art::EntryClass::Opaque && r.width == 40) {
    Preview m;
    m.label = p.label + " x4";
    // k counts through a 2 x 2 square, so the tile meets itself along both a vertical and a
    // horizontal edge.
    for (int k = 0; k < 4; ++k) m.pieces.push_back({frame_surface(r, 0), 40 * (k % 2), 40 * (k / 2)});
    m.width = m.height = 80;
    out.push_back(std::move(m));
  }
  return out;
}

// Fills pages left to right in rows and writes a numbered PNG whenever the next preview would not
// fit. Previews are only queued by add; drawing waits for flush, when the page height is known.
class PageWriter {
 public:
  PageWriter(std::string dir, std::string name) : dir_(std::move(dir)), name_(std::move(name)) {}
  // Writes the last, partly filled page, so a writer must go out of scope for its output to be
  // complete.
  ~PageWriter() { flush(); }

  void add(const Preview& p) {
    // the label is about 7 pixels a letter; keep it clear of the next one
    const int w = std::max(int(std::ceil(p.width * p.scale)), int(p.label.size()) * 7);
    const int h = int(std::ceil(p.height * p.scale)) + LABEL;
    // The second condition stops a preview wider than the page from wrapping for ever narrower
    // rows: at the start of a row it is placed anyway and clipped on the right.
    if (x_ + w > PAGE_WIDTH && x_ > GAP) {
      x_ = GAP;
      y_ += row_h_ + GAP;
      row_h_ = 0;
    }
    if (y_ + h > PAGE_MAX_HEIGHT && !items_.empty()) {
      // Resets the cursor to the top left corner, which is why the position is read only after
      // this.
      flush();
    }
    items_.push_back({p, x_, y_});
    x_ += w + GAP;
    row_h_ = std::max(row_h_, h);
  }

  void flush() {
    // Nothing queued means no file and no page number used up.
    if (items_.empty()) return;
    int height = 0;
    for (const auto& it : items_) {
      height = std::max(height, it.y + int(std::ceil(it.p.height * it.p.scale)) + LABEL + GAP);
    }
    Surface page(PAGE_WIDTH, height);
    cairo_t* cr = cairo_create(page.s);
    // A checker shows transparency.
    for (int y = 0; y < height; y += 8)
      for (int x = 0; x < PAGE_WIDTH; x += 8) {
        const double v = ((x / 8 + y / 8) % 2) ? 0.42 : 0.36;
        cairo_set_source_rgb(cr, v, v, v + 0.04);
        cairo_rectangle(cr, x, y, 8, 8);
        cairo_fill(cr);
      }
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11);
    for (const auto& it : items_) {
      cairo_set_source_rgb(cr, 1, 1, 0.7);
      cairo_move_to(cr, it.x, it.y + 11);
      cairo_show_text(cr, it.p.label.c_str());
      for (const auto& piece : it.p.pieces) {
        cairo_save(cr);
        // Offsets inside the preview are multiplied by the scale here, because the translation
        // comes before cairo_scale. The label height stays in page pixels.
        cairo_translate(cr, it.x + piece.x * it.p.scale, it.y + LABEL + piece.y * it.p.scale);
        cairo_scale(cr, it.p.scale, it.p.scale);
        cairo_set_source_surface(cr, piece.surface->s, 0, 0);
        // The filter belongs to the current source pattern, so it is set after the source. Nearest
        // keeps the enlarged pixels sharp, where smoothing would hide seams.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
      }
    }
    cairo_destroy(cr);
    const std::string file = dir_ + "/" + name_ + "-" + std::to_string(++page_no_) + ".png";
    cairo_surface_write_to_png(page.s, file.c_str());
    std::printf("%s\n", file.c_str());
    items_.clear();
    x_ = GAP;
    y_ = GAP;
    row_h_ = 0;
  }

 private:
  struct Item {
    Preview p;
    int x, y;
  };
  std::string dir_, name_;
  std::vector<Item> items_;
  int x_ = GAP, y_ = GAP, row_h_ = 0, page_no_ = 0;
};

}  // namespace

// Kept apart from main so that all surfaces and page writers are destroyed before main resets
// cairo's static data, which needs every cairo object gone. Returns 2 for wrong usage and 1 if an
// archive, a manifest or any entry failed.
static int run(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: contactsheet ART_DIR OUT_DIR [RUN_DIR]\n");
    return 2;
  }
  const std::string root = argv[1], out_dir = argv[2];
  std::map<std::string, WadArchive> wads;
  if (argc == 4) {
    for (const char* name : {"mvh", "bzl"}) {
      const std::string path = std::string(argv[3]) + "/" + name + ".wad";
      if (!std::filesystem::exists(path)) {
        // mvh.wad needs the fonts; its pictures can still be shown
        std::fprintf(stderr, "%s is not there: its pictures come from the sources\n", path.c_str());
        continue;
      }
      // The map gets an element only for a file that exists, and a missing element later selects
      // the sources. A file that exists but does not load ends the run instead of falling back.
      if (!wads[name].load(path.c_str())) return 1;
    }
  }
  std::filesystem::create_directories(out_dir);
  std::vector<ArtEntry> entries;
  std::vector<std::string> errors;
  if (!art::load_manifests(root, entries, errors)) {
    // Still show what is there: a sheet is most useful while work is going on.
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  }
  std::map<std::string, Loaded> by_key;
  int failures = 0;
  {
    std::map<std::string, std::unique_ptr<PageWriter>> writers;
    for (const auto& e : entries) {
      Loaded r;
      std::string error;
      auto wad = wads.find(e.archive);
      // Decided for each archive separately, so one run can mix packed and freshly rendered
      // pictures.
      const bool ok = wad == wads.end() ? load_from_source(e, root, r, error)
                                        : load_from_archive(e, wad->second, r, error);
      if (!ok) {
        std::fprintf(stderr, "%s\n", error.c_str());
        ++failures;
        continue;
      }
      // Pages by group, so each sheet shows pictures that belong together.
      std::string group = e.archive;
      if (e.archive == "bzl") {
        // The first bound that holds wins: index 208 fails "< 208" but passes "< 308", so it lands
        // on the tiles pages.
        group += e.index < 25 ? "-battle" : e.index < 143 ? "-figures" : e.index < 208 ? "-hero"
                 : e.index < 308 ? "-tiles" : "-sprites";
      }
      auto& w = writers[group];
      if (!w) w = std::make_unique<PageWriter>(out_dir, group);
      for (const auto& p : previews_for(e, r)) w->add(p);
      // Keeps just the pictures the combined pages below need. The key is the bare index, which is
      // unambiguous because only bzl entries are stored. The move comes last, after the previews
      // have copied their pixels.
      if (e.archive == "bzl" && ((e.index >= 13 && e.index <= 24) || (e.index >= 137 && e.index <= 191)))
        by_key[std::to_string(e.index)] = std::move(r);
    }
  }
  // The coloured bank: 6 poses x 13 palettes, then the 13 half-size sprites.
  PageWriter bank(out_dir, "bzl-slimebank");
  // Pose n pairs shade entry 19 + n with the picture at 13 + n, so pose 2 uses 21 and 15. A pose
  // lacking either one is left out.
  for (int pose = 0; pose < 6; ++pose) {
    auto shade = by_key.find(std::to_string(19 + pose));
    auto comp = by_key.find(std::to_string(13 + pose));
    if (shade == by_key.end() || comp == by_key.end() || comp->second.r.width < 128 ||
        comp->second.r.height < 128) {
      continue;
    }
    const RenderedEntry& cr = comp->second.r;
    std::vector<uint32_t> companion(128 * 128);
    // Takes the top left 128 x 128 pixels, stepping by the picture's own width so that a wider
    // picture still lines up.
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) companion[size_t(y) * 128 + x] = cr.pixels[size_t(y) * cr.width + x];
    for (int c = 0; c < art::SHADE_PALETTE_COUNT; ++c) {
      const auto pic = art::colour_shade(shade->second.shade_stream, companion, c);
      if (pic.empty()) continue;
      Preview p;
      p.label = "pose " + std::to_string(pose) + " colour " + std::to_string(c);
      p.width = p.height = 128;
      p.scale = 0.75;
      p.pieces.push_back({std::shared_ptr<Surface>(to_surface(pic.data(), 128, 128, 128).release()), 0, 0});
      bank.add(p);
      if (c == 4) {
        // the set's costume over the pose, as the battle would lay it
        auto costume = by_key.find(std::to_string(137 + pose));
        if (costume != by_key.end() && costume->second.r.width == 128) {
          // The copy shares the coloured surface and adds the costume above it; the preview
          // already queued stays bare.
          Preview cp = p;
          cp.label = "pose " + std::to_string(pose) + " + costume";
          cp.pieces.push_back({frame_surface(costume->second.r, 0), 0, 0});
          bank.add(cp);
        }
      }
      if (pose == 2) {
        const auto small = art::half_size(pic);
        Preview s;
        s.label = "small " + std::to_string(c);
        s.width = s.height = 64;
        s.pieces.push_back({std::shared_ptr<Surface>(to_surface(small.data(), 64, 64, 64).release()), 0, 0});
        bank.add(s);
      }
    }
  }
  // The hero's poses as the battle stacks them: body, weapon, second outfit
  // layer, then the pose pieces; one row per outfit, weapon = outfit.
  PageWriter hero(out_dir, "bzl-hero-poses");
  struct Set {
    // Entry numbers in bzl, subscripted by outfit.
    int body[3], second[3], weapon[4];
  };
  const Set S{{184, 187, 180}, {183, 183, 181}, {186, 182, 185, 188}};
  const Set F{{163, 166, 159}, {162, 162, 160}, {165, 161, 164, 167}};
  const Set T{{174, 177, 170}, {173, 173, 171}, {176, 172, 175, 178}};
  struct Pose {
    const char* name;
    const Set* set;
    std::vector<int> pieces;  // -1 front piece, -2 back piece
  };
  const Pose poses[] = {{"0 rest", &S, {191}},     {"1 swing", &F, {-1, 156}}, {"2 follow", &T, {190}},
                        {"3 hit", &F, {-1, 169}},  {"5 face", &S, {189}},      {"6 victory", &F, {150, -2}},
                        {"7 correct", &S, {153}},  {"9 dead", &S, {154}}};
  const int front[3] = {157, 158, 155}, back[3] = {151, 152, 149};
  for (int outfit = 0; outfit < 3; ++outfit) {
    for (const auto& pose : poses) {
      std::vector<int> layers = {pose.set->body[outfit], pose.set->weapon[outfit], pose.set->second[outfit]};
      // Negative numbers stand for the piece that belongs to the current outfit. For outfit 1 in
      // "6 victory" the layers are 166, 161, 162, 150 and 152, painted in that order.
      for (int k : pose.pieces) layers.push_back(k == -1 ? front[outfit] : k == -2 ? back[outfit] : k);
      Preview p;
      p.label = std::string("outfit ") + std::to_string(outfit) + " pose " + pose.name;
      p.width = p.height = 400;
      p.scale = 0.4;
      for (int k : layers) {
        auto it = by_key.find(std::to_string(k));
        // A layer that is missing or not 400 wide is skipped, so the pose is still shown with the
        // layers that remain.
        if (it != by_key.end() && it->second.r.width == 400) p.pieces.push_back({frame_surface(it->second.r, 0), 0, 0});
      }
      hero.add(p);
    }
  }
  return failures == 0 && errors.empty() ? 0 : 1;
}

int main(int argc, char** argv) {
  const int status = run(argc, argv);
  // Every page is written and freed by now: drop cairo's and fontconfig's
  // caches of the label font, so a leak checker sees only real losses.
  cairo_debug_reset_static_data();
  FcFini();
  return status;
}
