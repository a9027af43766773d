#include "platform/canvas_scaler.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace {

// ---- Terms ------------------------------------------------------------------

// The bits of every channel that survive a shift right by k.
constexpr uint32_t lane_mask(int k) { return 0x01010101u * (0xffu >> k); }

// A term set: count[k] is how often [k] is added (2[k] counts twice, and
// [0] is the pixel itself).
struct Terms {
  uint8_t count[8];
};

constexpr Terms terms(std::initializer_list<int> shifts) {
  Terms t{};
  for (int k : shifts) ++t.count[k];
  return t;
}

template <Terms TS>
inline uint32_t apply(uint32_t p) {
  uint32_t sum = 0;
  [&]<int... K>(std::integer_sequence<int, K...>) {
    ((sum += TS.count[K] == 0 ? 0u : TS.count[K] * ((p >> K) & lane_mask(K))), ...);
  }(std::make_integer_sequence<int, 8>{});
  return sum;
}

// ---- Kernel tables ------------------------------------------------------------

// One source pixel P(i, j) of the block and its terms.
struct Source {
  uint8_t i, j;
  Terms terms;
};

// An output pixel: the sum of up to four source contributions.
struct Sum {
  int n;
  Source s[4];
};

template <int S, int W>
struct Kernel {
  Sum out[W][W];
};

// An output of the upper-left part of a block (y <= x) as the tables give it.
struct Entry {
  int y, x;
  Sum sum;
};

constexpr Terms SELF = terms({0});
constexpr Terms HALF = terms({1});
constexpr Terms QUARTER = terms({2});
constexpr Terms EIGHTH = terms({3});
constexpr Terms W59 = terms({2, 3, 4, 6, 7});
constexpr Terms W30 = terms({3, 4, 5, 6});
constexpr Terms W17 = terms({4, 5, 6, 6, 7});
constexpr Terms W44 = terms({2, 4, 5});
constexpr Terms W23 = terms({3, 5, 6, 7});
constexpr Terms W88 = terms({1, 3, 5, 6, 7, 7});

// The other outputs follow from the upper-left ones by mirroring left-right
// and top-bottom and by transposing.
template <int S, int W, std::size_t N>
constexpr Kernel<S, W> expand(const Entry (&entries)[N]) {
  Kernel<S, W> k{};
  for (int y = 0; y < W; ++y) {
    for (int x = 0; x < W; ++x) {
      const bool mirror_v = 2 * y > W - 1;
      const bool mirror_h = 2 * x > W - 1;
      const int a = mirror_v ? W - 1 - y : y;
      const int b = mirror_h ? W - 1 - x : x;
      const bool transposed = a > b;
      const int cy = transposed ? b : a;
      const int cx = transposed ? a : b;
      const Entry* found = nullptr;
      for (const Entry& e : entries) {
        if (e.y == cy && e.x == cx) found = &e;
      }
      if (found == nullptr) throw "missing kernel entry";
      Sum sum = found->sum;
      for (int c = 0; c < sum.n; ++c) {
        Source& s = sum.s[c];
        if (transposed) std::swap(s.i, s.j);
        if (mirror_h) s.j = static_cast<uint8_t>(S - 1 - s.j);
        if (mirror_v) s.i = static_cast<uint8_t>(S - 1 - s.i);
      }
      k.out[y][x] = sum;
    }
  }
  return k;
}

constexpr Entry MODE2_ENTRIES[] = {
    {0, 0, {4, {{0, 0, W59}, {0, 1, W30}, {1, 0, W30}, {1, 1, W17}}}},
};

constexpr Entry MODE3_ENTRIES[] = {
    {0, 0, {4, {{0, 0, W59}, {0, 1, W30}, {1, 0, W30}, {1, 1, W17}}}},
    {0, 1, {4, {{0, 1, W44}, {0, 2, W44}, {1, 1, W23}, {1, 2, W23}}}},
    {1, 1, {4, {{1, 1, QUARTER}, {1, 2, QUARTER}, {2, 1, QUARTER}, {2, 2, QUARTER}}}},
};

constexpr Entry MODE5_ENTRIES[] = {
    {0, 0, {1, {{0, 0, SELF}}}},
    {0, 1, {2, {{0, 0, terms({3, 4, 6, 7, 7})}, {0, 1, terms({1, 2, 5, 5})}}}},
    {0, 2, {2, {{0, 1, terms({2, 3, 5, 7})}, {0, 2, terms({1, 4, 5, 6, 7})}}}},
    {1, 1, {4, {{0, 0, terms({5, 6})}, {0, 1, terms({3, 5, 6})}, {1, 0, terms({3, 5, 6})},
                {1, 1, terms({1, 3, 6, 7, 7})}}}},
    {1, 2, {4, {{0, 1, terms({4, 6, 7, 7})}, {0, 2, EIGHTH}, {1, 1, terms({2, 4, 6, 7})},
                {1, 2, terms({2, 3, 4, 5, 6, 6})}}}},
    {2, 2, {4, {{1, 1, terms({3, 5, 6})}, {1, 2, terms({3, 4, 4})}, {2, 1, terms({3, 4, 4})},
                {2, 2, terms({2, 4, 5, 5})}}}},
};

constexpr Entry MODE6_ENTRIES[] = {
    {0, 0, {1, {{0, 0, SELF}}}},
    {0, 1, {2, {{0, 0, QUARTER}, {0, 1, terms({1, 2, 7})}}}},
    {0, 2, {2, {{0, 1, HALF}, {0, 2, HALF}}}},
    {1, 1, {4, {{0, 0, terms({4})}, {0, 1, terms({3, 4, 7, 7})}, {1, 0, terms({3, 4, 7, 7})},
                {1, 1, terms({1, 4, 7})}}}},
    {1, 2, {4, {{0, 1, EIGHTH}, {0, 2, EIGHTH}, {1, 1, terms({2, 3, 7, 7})}, {1, 2, terms({2, 3, 7, 7})}}}},
    {2, 2, {4, {{1, 1, QUARTER}, {1, 2, QUARTER}, {2, 1, QUARTER}, {2, 2, QUARTER}}}},
};

// Modes 7 and 8 are built row by row: a row kernel scales one source row,
// a blend kernel makes an in-between row from two.
constexpr Kernel<2, 3> mode7_kernel() {
  Kernel<2, 3> k{};
  auto row = [&](int oy, uint8_t i) {
    k.out[oy][0] = {1, {{i, 0, SELF}}};
    k.out[oy][1] = {2, {{i, 0, HALF}, {i, 1, HALF}}};
    k.out[oy][2] = {1, {{i, 1, SELF}}};
  };
  row(0, 0);
  k.out[1][0] = {2, {{0, 0, HALF}, {1, 0, HALF}}};
  k.out[1][1] = {4, {{0, 0, QUARTER}, {0, 1, QUARTER}, {1, 0, QUARTER}, {1, 1, QUARTER}}};
  k.out[1][2] = {2, {{0, 1, HALF}, {1, 1, HALF}}};
  row(2, 1);
  return k;
}

constexpr Kernel<3, 5> mode8_kernel() {
  Kernel<3, 5> k{};
  auto row = [&](int oy, uint8_t i) {
    k.out[oy][0] = {1, {{i, 0, SELF}}};
    k.out[oy][1] = {2, {{i, 0, W88}, {i, 1, W44}}};
    k.out[oy][2] = {1, {{i, 1, SELF}}};
    k.out[oy][3] = {2, {{i, 1, W44}, {i, 2, W88}}};
    k.out[oy][4] = {1, {{i, 2, SELF}}};
  };
  auto blend = [&](int oy, uint8_t a) {
    const uint8_t b = static_cast<uint8_t>(a + 1);
    k.out[oy][0] = {2, {{a, 0, HALF}, {b, 0, HALF}}};
    k.out[oy][1] = {4, {{a, 0, W44}, {b, 0, W44}, {a, 1, W23}, {b, 1, W23}}};
    k.out[oy][2] = {2, {{a, 1, HALF}, {b, 1, HALF}}};
    k.out[oy][3] = {4, {{a, 1, W23}, {b, 1, W23}, {a, 2, W44}, {b, 2, W44}}};
    k.out[oy][4] = {2, {{a, 2, HALF}, {b, 2, HALF}}};
  };
  row(0, 0);
  blend(1, 0);
  row(2, 1);
  blend(3, 1);
  row(4, 2);
  return k;
}

constexpr Kernel<3, 2> MODE2 = expand<3, 2>(MODE2_ENTRIES);
constexpr Kernel<4, 3> MODE3 = expand<4, 3>(MODE3_ENTRIES);
constexpr Kernel<5, 6> MODE5 = expand<5, 6>(MODE5_ENTRIES);
constexpr Kernel<4, 5> MODE6 = expand<4, 5>(MODE6_ENTRIES);
constexpr Kernel<2, 3> MODE7 = mode7_kernel();
constexpr Kernel<3, 5> MODE8 = mode8_kernel();

// ---- Block runners ------------------------------------------------------------

// One straight-line kernel per block shape: every output is a sum of
// constant shift-and-mask terms, rows in HALVE are halved for scanlines.
template <int S, int W, const Kernel<S, W>& K, uint32_t HALVE, int Y, int X>
inline void store_output(const uint32_t (&p)[S][S], uint32_t* dst, int32_t dst_pitch) {
  uint32_t v = [&]<int... C>(std::integer_sequence<int, C...>) {
    return (0u + ... + apply<K.out[Y][X].s[C].terms>(p[K.out[Y][X].s[C].i][K.out[Y][X].s[C].j]));
  }(std::make_integer_sequence<int, K.out[Y][X].n>{});
  if constexpr (((HALVE >> Y) & 1u) != 0) v = (v >> 1) & lane_mask(1);
  dst[Y * dst_pitch + X] = v;
}

template <int S, int W, const Kernel<S, W>& K, uint32_t HALVE>
void run_block_row(const uint32_t* src, int32_t src_pitch, uint32_t* dst_row, int32_t dst_pitch, int32_t x0,
                   int32_t first, int32_t end) {
  for (int32_t c = first; c < end; ++c) {
    const uint32_t* in = src + c * S;
    uint32_t p[S][S];
    for (int i = 0; i < S; ++i) {
      for (int j = 0; j < S; ++j) p[i][j] = in[i * src_pitch + j];
    }
    uint32_t* out = dst_row + (x0 + c * W);
    [&]<int... N>(std::integer_sequence<int, N...>) {
      (store_output<S, W, K, HALVE, N / W, N % W>(p, out, dst_pitch), ...);
    }(std::make_integer_sequence<int, W * W>{});
  }
}

// Mode 1 halves before adding: ((a0/2 + a1/2)/2) + ((b0/2 + b1/2)/2).
void run_mode1_row(const uint32_t* src, int32_t src_pitch, uint32_t* dst_row, int32_t, int32_t x0, int32_t first,
                   int32_t end) {
  constexpr uint32_t m = lane_mask(1);
  for (int32_t c = first; c < end; ++c) {
    const uint32_t* a = src + 2 * c;
    const uint32_t* b = a + src_pitch;
    const uint32_t upper = (((a[0] >> 1) & m) + ((a[1] >> 1) & m)) >> 1 & m;
    const uint32_t lower = (((b[0] >> 1) & m) + ((b[1] >> 1) & m)) >> 1 & m;
    dst_row[x0 + c] = upper + lower;
  }
}

using RowRunner = void (*)(const uint32_t*, int32_t, uint32_t*, int32_t, int32_t, int32_t, int32_t);

struct ModeFilter {
  int32_t source_block;
  int32_t output_block;
  // Runner of block row r is phases[r % phase_count]; the scanline form
  // has its own phases.
  int phase_count;
  RowRunner plain;
  RowRunner scanline[3];
};

const ModeFilter* filter_of(int mode) {
  static const ModeFilter MODE1_FILTER{2, 1, 1, run_mode1_row, {run_mode1_row}};
  static const ModeFilter MODE2_FILTER{3, 2, 1, run_block_row<3, 2, MODE2, 0>, {run_block_row<3, 2, MODE2, 0>}};
  static const ModeFilter MODE3_FILTER{4, 3, 1, run_block_row<4, 3, MODE3, 0>, {run_block_row<4, 3, MODE3, 0>}};
  static const ModeFilter MODE5_FILTER{5, 6, 1, run_block_row<5, 6, MODE5, 0>, {run_block_row<5, 6, MODE5, 0x12>}};
  static const ModeFilter MODE6_FILTER{4, 5, 3, run_block_row<4, 5, MODE6, 0>,
                                       {run_block_row<4, 5, MODE6, 0x12>, run_block_row<4, 5, MODE6, 0x04>,
                                        run_block_row<4, 5, MODE6, 0x09>}};
  static const ModeFilter MODE7_FILTER{2, 3, 1, run_block_row<2, 3, MODE7, 0>, {run_block_row<2, 3, MODE7, 0x02>}};
  static const ModeFilter MODE8_FILTER{3, 5, 1, run_block_row<3, 5, MODE8, 0>, {run_block_row<3, 5, MODE8, 0x0a>}};
  switch (mode) {
    case 1: return &MODE1_FILTER;
    case 2: return &MODE2_FILTER;
    case 3: return &MODE3_FILTER;
    case 5: return &MODE5_FILTER;
    case 6: return &MODE6_FILTER;
    case 7: return &MODE7_FILTER;
    case 8: return &MODE8_FILTER;
    default: return nullptr;
  }
}

int32_t floor_div(int32_t a, int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

bool mode_has_filter(int mode) { return filter_of(mode) != nullptr; }

ScaleLayout scale_layout(int mode, int32_t source_width, int32_t source_height, int32_t target_width,
                         int32_t target_height) {
  ScaleLayout layout{0, 1, source_width, source_height, 0, 0};
  if (const ModeFilter* f = filter_of(mode)) {
    layout.source_block = f->source_block;
    layout.output_block = f->output_block;
    layout.width = source_width / f->source_block * f->output_block;
    layout.height = source_height / f->source_block * f->output_block;
  }
  layout.x0 = floor_div(target_width - layout.width, 2);
  layout.y0 = floor_div(target_height - layout.height, 2);
  return layout;
}

bool scale_pixels(int mode, bool scanlines, const uint32_t* src, int32_t src_width, int32_t src_height,
                  int32_t src_pitch, uint32_t* dst, int32_t dst_width, int32_t dst_height, int32_t dst_pitch) {
  const ModeFilter* f = filter_of(mode);
  if (f == nullptr) return false;
  const ScaleLayout layout = scale_layout(mode, src_width, src_height, dst_width, dst_height);
  const int32_t s = f->source_block;
  const int32_t w = f->output_block;
  // Only blocks wholly inside the target are drawn, so a target smaller
  // than the output keeps the centre and nothing is written outside it.
  auto range = [w](int32_t origin, int32_t blocks, int32_t extent, int32_t& first, int32_t& end) {
    first = std::max<int32_t>(0, floor_div(-origin + w - 1, w));
    end = std::min<int32_t>(blocks, floor_div(extent - origin, w));
  };
  int32_t col_first, col_end, row_first, row_end;
  range(layout.x0, src_width / s, dst_width, col_first, col_end);
  range(layout.y0, src_height / s, dst_height, row_first, row_end);
  const bool halved = scanlines && mode >= 5;
  for (int32_t r = row_first; r < row_end; ++r) {
    const RowRunner run = halved ? f->scanline[r % f->phase_count] : f->plain;
    const uint32_t* in = src + static_cast<std::ptrdiff_t>(r) * s * src_pitch;
    uint32_t* out_row = dst + static_cast<std::ptrdiff_t>(layout.y0 + r * w) * dst_pitch;
    run(in, src_pitch, out_row, dst_pitch, layout.x0, col_first, col_end);
  }
  return true;
}
