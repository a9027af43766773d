/*
 * Plays timed passages from one picture, A, to another, B, both rendered beforehand into
 * off-screen snapshots. start_cross_fade renders A if given one, then run renders B, resets
 * counter and makes the transition the top screen. Each update advances counter until duration()
 * is reached and the parent becomes the top. The draw methods turn counter into a weight, a
 * boundary or a pattern, and compose applies it pixel by pixel into a third snapshot before that
 * goes to the canvas. The snapshots are global, so a new transition overwrites the pictures of the
 * last.
 */
#include "shell/timed_screen.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "platform/ui_graphics.h"
#include "platform/video.h"
#include "shell/frame_driver.h"

CanvasImage g_snapshot_from;
CanvasImage g_snapshot_to;
CanvasImage g_snapshot_work;

namespace {

constexpr int32_t WIDTH = 800;
constexpr int32_t HEIGHT = 600;

uint32_t mix(uint32_t first, uint32_t second, int32_t second_weight) {
  // The weight must lie in 0..256, as blend_weight gives it; the two weights then sum to 256 and
  // the shift divides by that. Channels 100 and 200 at weight 128 give 38400 >> 8 = 150. The top
  // byte of the result stays 0.
  const uint32_t w2 = static_cast<uint32_t>(second_weight);
  const uint32_t w1 = 256 - w2;
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t c = (((first >> shift) & 0xFF) * w1 + ((second >> shift) & 0xFF) * w2) >> 8;
    out |= (c & 0xFF) << shift;
  }
  return out;
}

// Rows of the three pictures; all three are 800x600 32-bit pictures.
struct Rows {
  uint32_t* from;
  uint32_t* to;
  uint32_t* work;
  int from_pitch, to_pitch, work_pitch;
  bool ok;
};

Rows picture_rows() {
  create_snapshots();
  Rows r{g_snapshot_from.pixels(), g_snapshot_to.pixels(), g_snapshot_work.pixels(), g_snapshot_from.row_length(),
         g_snapshot_to.row_length(), g_snapshot_work.row_length(), false};
  // compose reads and writes the full 800x600 area without further checks, so one absent or
  // smaller picture cancels the whole drawing.
  r.ok = r.from != nullptr && r.to != nullptr && r.work != nullptr && g_snapshot_from.width() >= WIDTH &&
         g_snapshot_from.height() >= HEIGHT && g_snapshot_to.width() >= WIDTH && g_snapshot_to.height() >= HEIGHT &&
         g_snapshot_work.width() >= WIDTH && g_snapshot_work.height() >= HEIGHT;
  return r;
}

// Every pixel of the work picture from the pixel of A and B at its place.
template <typename Pixel>
void compose(Pixel pixel) {
  const Rows r = picture_rows();
  if (!r.ok) return;
  for (int32_t y = 0; y < HEIGHT; ++y) {
    // Row lengths are added to 32-bit pointers, so they count pixels, not bytes.
    const uint32_t* a = r.from + static_cast<std::ptrdiff_t>(y) * r.from_pitch;
    const uint32_t* b = r.to + static_cast<std::ptrdiff_t>(y) * r.to_pitch;
    uint32_t* out = r.work + static_cast<std::ptrdiff_t>(y) * r.work_pitch;
    for (int32_t x = 0; x < WIDTH; ++x) out[x] = pixel(x, y, a[x], b[x]);
  }
  g_snapshot_work.draw(0, 0);
}

}  // namespace

bool create_snapshots() {
  const bool from = g_snapshot_from.create();
  const bool to = g_snapshot_to.create();
  // Creation is tried on all three even when one fails: the first two results are already taken,
  // and the third call stands first in the test.
  return g_snapshot_work.create() && from && to;
}

void render_into_snapshot(ScreenBase& screen, Image& picture) {
  if (&picture == &g_snapshot_from || &picture == &g_snapshot_to || &picture == &g_snapshot_work) create_snapshots();
  if (picture.surface() == nullptr) return;
  // Screens paint on g_canvas, so it is pointed at the picture for one drawing and put back
  // afterwards. Without the restore, later frames would go into the snapshot.
  SDL_Surface* const canvas = g_canvas;
  g_canvas = picture.surface();
  draw_screen_tree(screen);
  g_canvas = canvas;
}

int32_t blend_weight(int32_t t, int32_t d) {
  // A transition of no length jumps from all A at tick 0 to all B after it, and the division below
  // never sees zero. Otherwise tick 3 of 12 gives 64.
  if (d <= 0) return t > 0 ? 256 : 0;
  const double f = static_cast<double>(t) / static_cast<double>(d);
  if (f <= 0.0) return 0;
  if (f >= 1.0) return 256;
  return static_cast<int32_t>(256.0 * f);
}

// ---- BackgroundScreen ------------------------------------------------------------

BackgroundScreen::BackgroundScreen() { ScreenBase::enter(); }

void BackgroundScreen::draw() { clear_canvas(); }

// ---- TimedScreen -----------------------------------------------------------------

void TimedScreen::run(ScreenBase* new_parent, ScreenBase* target) {
  parent = new_parent;
  // B is the target, or the parent if there is none; with neither, the snapshot keeps its earlier
  // picture.
  if (target != nullptr) {
    render_into_snapshot(*target, g_snapshot_to);
  } else if (parent != nullptr) {
    render_into_snapshot(*parent, g_snapshot_to);
  }
  counter = 0;
  g_top_screen = this;
}

void TimedScreen::start_cross_fade(ScreenBase* from, ScreenBase* new_parent, ScreenBase* to) {
  from_screen = from;
  // A is rendered before run makes this transition the top screen.
  if (from != nullptr) render_from(*from);
  run(new_parent, to);
}

void TimedScreen::render_from(ScreenBase& screen) { render_into_snapshot(screen, g_snapshot_from); }

void TimedScreen::finish() { g_top_screen = parent; }

void TimedScreen::update() {
  // Counted before the test: with a duration of 12, step runs on ticks 1 to 11 and the twelfth
  // finishes instead.
  counter += 1;
  if (counter >= duration()) {
    finish();
  } else {
    step();
  }
}

// ---- The transitions -------------------------------------------------------------

void CrossFade::draw() {
  const int32_t w = blend_weight(counter, duration());
  compose([w](int32_t, int32_t, uint32_t a, uint32_t b) { return mix(a, b, w); });
}

void ColourFade::draw() {
  const uint32_t c = colour & 0xFFFFFF;
  // A goes to the plain colour, then the colour to B. With half at 10, tick 5 is an even mix of A
  // and the colour, tick 10 the colour alone, and tick 15 an even mix of the colour and B.
  if (counter <= half) {
    const int32_t w = blend_weight(counter, half);  // the colour's weight
    compose([w, c](int32_t, int32_t, uint32_t a, uint32_t) { return mix(a, c, w); });
  } else {
    const int32_t w = blend_weight(counter - half, half);  // B's weight
    compose([w, c](int32_t, int32_t, uint32_t, uint32_t b) { return mix(c, b, w); });
  }
}

void FadeIn::draw() {
  const int32_t w = blend_weight(counter, duration());
  const uint32_t c = colour & 0xFFFFFF;
  compose([w, c](int32_t, int32_t, uint32_t, uint32_t b) { return mix(c, b, w); });
}

void draw_split(int32_t boundary) {
  // A fills the rows above the boundary and B the rest; 600 shows only A, and 0 only B.
  compose([boundary](int32_t, int32_t y, uint32_t a, uint32_t b) { return (y < boundary ? a : b) & 0xFFFFFF; });
}

// The boundary climbs from the bottom edge: at k 5 of n 20 it is 15 * 600 / 20 = 450, so B holds
// the lowest 150 rows. A zero n shows B at once.
void draw_wipe(int32_t k, int32_t n) { draw_split(n != 0 ? (n - k) * HEIGHT / n : 0); }

void BottomUpWipe::draw() { draw_wipe(counter, duration()); }

Swoop::Frame Swoop::frame_at(int32_t t) {
  if (t < FIRST_PHASE) {
    const int32_t k = t, n = FIRST_PHASE;
    // The picture comes in from (-1000, -600), moving evenly across but speeding up downwards,
    // towards (-32, 200).
    return {k * 968 / n - 1000, k * k * 800 / (n * n) - 600, HEIGHT};
  }
  const int32_t k = t - FIRST_PHASE, n = SECOND_PHASE;
  // The second phase starts at v = 1000 - 800 = 200, where the first was heading, and slows on its
  // way up to -800. The boundary falls with it from 600 and reaches 0 at v = -400, uncovering B
  // from the bottom.
  const int32_t v = (n - k) * (n - k) * 1000 / (n * n) - 800;
  // The wipe of 200 - v rows of 600 leaves A above row 400 + v.
  return {-32, v, 200 - v < HEIGHT ? 400 + v : 0};
}

void Swoop::draw() {
  const Frame f = frame_at(counter);
  if (counter < FIRST_PHASE) {
    g_snapshot_from.draw(0, 0);
  } else if (f.boundary > 0) {
    draw_split(f.boundary);
  } else {
    g_snapshot_to.draw(0, 0);
  }
  g_swoop_picture.draw(static_cast<int16_t>(f.x), static_cast<int16_t>(f.y));
}

namespace {

// The triangle pattern of one tick, worked out once per draw.
struct TriangleGrid {
  // A size below 2 would make the row height c zero, and at takes remainders by c.
  TriangleGrid(int32_t t, int32_t d, int32_t size) : s(size < 2 ? 2 : size) {
    // big_t is the triangles' side, growing from 0 to three cells so that neighbours come to
    // overlap. With s 40 at tick 5 of 15 it is 40, h and c are both 34, and off is 3.
    big_t = d > 0 ? t * s * 3 / d : 3 * s;
    const double root = std::sqrt(3.0) / 2.0;
    h = static_cast<int32_t>(big_t * root);
    c = static_cast<int32_t>(s * root);
    off = (s - h) / 2;
  }
  bool at(int32_t x, int32_t y) const {
    // While the triangles are still less than a pixel high A shows everywhere, and the division by
    // h is avoided.
    if (h <= 0 || c <= 0) return false;
    const int32_t r = y % c - off;
    if (r < 0 || r >= h) return false;
    // Odd rows of cells move half a cell sideways, which staggers the triangles.
    const int32_t shift = (y / c) % 2 == 1 ? s / 2 : 0;
    // The second remainder brings negative values back into 0..s-1: x 5 with shift 20 and s 40
    // gives -15, then 25.
    const int32_t u = ((x - shift) % s + s) % s;
    // Half the triangle's width at row r, widening downwards from the tip. With the numbers above,
    // r 17 reaches 17 * 20 / 34 = 10, so u from 10 to 30 shows B.
    const int32_t reach = static_cast<int32_t>(static_cast<double>(r) * (big_t / 2) / h);
    return reach >= std::abs(u - s / 2);
  }
  int32_t s, big_t = 0, h = 0, c = 0, off = 0;
};

}  // namespace

bool GrowingTriangles::shows_second(int32_t x, int32_t y, int32_t t, int32_t d, int32_t s) {
  return TriangleGrid(t, d, s).at(x, y);
}

void GrowingTriangles::draw() {
  // Built once here, because compose asks it about 480,000 pixels; shows_second builds a grid for
  // a single point.
  const TriangleGrid grid(counter, duration(), cell);
  compose([&grid](int32_t x, int32_t y, uint32_t a, uint32_t b) { return (grid.at(x, y) ? b : a) & 0xFFFFFF; });
}
