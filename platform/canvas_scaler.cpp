#include "platform/canvas_scaler.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <utility>

bool g_scaler_wide_vectors = true;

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
[[gnu::always_inline]] inline uint32_t apply(uint32_t p) {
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

// ---- Mode 8 with 256-bit vectors ---------------------------------------------

#if defined(__x86_64__) || defined(__i386__)

// Mode 8 turns 3x3 source pixels into 5x5. Its row kernel gives, per block
// of three pixels p0 p1 p2: p0, 88(p0) + 44(p1), p1, 44(p1) + 88(p2), p2; its
// blend kernel of an upper row a and a lower row b: [1]a0 + [1]b0,
// 44(a0) + 44(b0) + 23(a1) + 23(b1), [1]a1 + [1]b1, 23(a1) + 23(b1) +
// 44(a2) + 44(b2), [1]a2 + [1]b2; 88, 44 and 23 being the term sets
// [1]+[3]+[5]+[6]+2[7], [2]+[4]+[5] and [3]+[5]+[6]+[7]. The output rows of
// block row r: row kernel of 3r, blend of 3r and 3r+1, row kernel of 3r+1,
// blend of 3r+1 and 3r+2, row kernel of 3r+2.
//
// Every output row therefore has the shape X0, D0, X1, D1, X2 per block,
// where X is a copy row (the source row, or the sum of [1] of two rows) and
// D holds the two mixed outputs at the block's first and second column.
// The term sets of each source row are computed once, eight pixels at a
// time, and the output rows are put together from X and D by fixed shuffles.
// Processors without AVX2 run the plain block kernel instead.
//
// The vector helpers are internal and always inlined into the AVX2 code, so
// the warning about passing 32-byte vectors without AVX concerns no real ABI.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace mode8 {

using v8u = uint32_t __attribute__((vector_size(32)));
using v8i = int32_t __attribute__((vector_size(32)));

[[gnu::always_inline]] inline v8u load(const uint32_t* p) {
  v8u v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

[[gnu::always_inline]] inline void store(uint32_t* p, v8u v) { std::memcpy(p, &v, sizeof v); }

template <int K>
[[gnu::always_inline]] inline v8u q(v8u p) {
  return (p >> K) & lane_mask(K);
}

// Blocks done at a time: the work rows of a strip stay in the first-level
// cache. Every work row is indexed by the strip's source column and padded
// so that whole vectors may be read past its last used column.
constexpr int32_t STRIP_BLOCKS = 32;
constexpr int32_t WORK_ROW = 3 * STRIP_BLOCKS + 32;
constexpr int WORK_ROWS = 5 * 3 + 2 + 5;

struct SourceTerms {
  uint32_t *pixel, *half, *t44, *t23, *t88;
};

// The four term sets of every pixel of a source row in [from, to).
[[gnu::always_inline]] inline void source_terms(const uint32_t* src, int32_t from, int32_t to,
                                                const SourceTerms& t) {
  int32_t x = from;
  for (; x + 8 <= to; x += 8) {
    const v8u p = load(src + x);
    const v8u q1 = q<1>(p), q5 = q<5>(p), q7 = q<7>(p);
    const v8u t23 = q<3>(p) + q5 + q<6>(p) + q7;
    store(t.pixel + x, p);
    store(t.half + x, q1);
    store(t.t44 + x, q<2>(p) + q<4>(p) + q5);
    store(t.t23 + x, t23);
    store(t.t88 + x, t23 + q1 + q7);
  }
  for (; x < to; ++x) {
    const uint32_t p = src[x];
    t.pixel[x] = p;
    t.half[x] = apply<HALF>(p);
    t.t44[x] = apply<W44>(p);
    t.t23[x] = apply<W23>(p);
    t.t88[x] = apply<W88>(p);
  }
}

// A constant vector whose lane t is lane(t).
template <typename Lane>
constexpr v8i lanes(Lane lane) {
  return [&]<int... T>(std::integer_sequence<int, T...>) {
    return v8i{lane(T)...};
  }(std::make_integer_sequence<int, 8>{});
}

// Picks the y-side sum at a block's first column and the z-side sum
// elsewhere, for the three ways a vector of eight can start within the
// blocks of three.
constexpr v8i pick_first_columns(int phase) {
  return lanes([phase](int t) { return (phase + t) % 3 == 0 ? t : 8 + t; });
}

constexpr v8i PICK_FIRST[3] = {pick_first_columns(0), pick_first_columns(2), pick_first_columns(1)};

template <int N, int PHASE>
[[gnu::always_inline]] inline void mixed_vector(const uint32_t* const (&y)[N], const uint32_t* const (&z)[N],
                                                uint32_t* d, int32_t x) {
  v8u y0{}, y1{}, z0{}, z1{};
  for (int n = 0; n < N; ++n) {
    y0 += load(y[n] + x);
    y1 += load(y[n] + x + 1);
    z0 += load(z[n] + x);
    z1 += load(z[n] + x + 1);
  }
  store(d + x, __builtin_shuffle(y0 + z1, z0 + y1, PICK_FIRST[PHASE]));
}

// D[x] = y[x] + z[x+1] at a block's first column, z[x] + y[x+1] elsewhere,
// with y and z each the sum of one or two rows; x counts from a block start.
template <int N>
[[gnu::always_inline]] inline void mixed_row(const uint32_t* const (&y)[N], const uint32_t* const (&z)[N], uint32_t* d,
                                             int32_t to) {
  int32_t x = 0;
  for (; x + 24 <= to; x += 24) {
    mixed_vector<N, 0>(y, z, d, x);
    mixed_vector<N, 1>(y, z, d, x + 8);
    mixed_vector<N, 2>(y, z, d, x + 16);
  }
  if (x + 8 <= to) {
    mixed_vector<N, 0>(y, z, d, x);
    x += 8;
    if (x + 8 <= to) {
      mixed_vector<N, 1>(y, z, d, x);
      x += 8;
    }
  }
  for (; x < to; ++x) {
    uint32_t sum = 0;
    for (int n = 0; n < N; ++n) sum += x % 3 == 0 ? y[n][x] + z[n][x + 1] : z[n][x] + y[n][x + 1];
    d[x] = sum;
  }
}

[[gnu::always_inline]] inline void copy_row_sum(const uint32_t* a, const uint32_t* b, uint32_t* out, int32_t from,
                                                int32_t to) {
  int32_t x = from;
  for (; x + 8 <= to; x += 8) store(out + x, load(a + x) + load(b + x));
  for (; x < to; ++x) out[x] = a[x] + b[x];
}

// Output element e of a group of eight blocks is phase e % 5 of block e / 5;
// phases 0, 2, 4 copy X at columns 0, 1, 2 of the block, phases 1 and 3 take
// D at columns 0 and 1. Output vector m reads eight columns from WINDOW[m].
constexpr int column_of(int e) {
  constexpr int COLUMN[5] = {0, 0, 1, 1, 2};
  return 3 * (e / 5) + COLUMN[e % 5];
}

constexpr int WINDOW[5] = {column_of(0), column_of(8), column_of(16), column_of(24), column_of(32)};

// Lanes of phases 0, 2 and 4 take X, the others D.
constexpr v8i output_shuffle(int m) {
  return lanes([m](int t) { return column_of(8 * m + t) - WINDOW[m] + ((8 * m + t) % 5 % 2 == 0 ? 0 : 8); });
}

constexpr v8i SHUFFLE[5] = {output_shuffle(0), output_shuffle(1), output_shuffle(2), output_shuffle(3),
                            output_shuffle(4)};

template <bool HALVE>
[[gnu::always_inline]] inline uint32_t finish(uint32_t v) {
  return HALVE ? (v >> 1) & lane_mask(1) : v;
}

template <bool HALVE>
[[gnu::always_inline]] inline void output_row(const uint32_t* x, const uint32_t* d, uint32_t* out, int32_t first,
                                              int32_t end) {
  int32_t c = first;
  for (; c + 8 <= end; c += 8) {
    const uint32_t* xs = x + 3 * c;
    const uint32_t* ds = d + 3 * c;
    uint32_t* o = out + 5 * c;
    [&]<int... M>(std::integer_sequence<int, M...>) {
      (
          [&] {
            v8u v = __builtin_shuffle(load(xs + WINDOW[M]), load(ds + WINDOW[M]), SHUFFLE[M]);
            if constexpr (HALVE) v = (v >> 1) & lane_mask(1);
            store(o + 8 * M, v);
          }(),
          ...);
    }(std::make_integer_sequence<int, 5>{});
  }
  for (; c < end; ++c) {
    const int32_t s = 3 * c;
    uint32_t* o = out + 5 * c;
    o[0] = finish<HALVE>(x[s]);
    o[1] = finish<HALVE>(d[s]);
    o[2] = finish<HALVE>(x[s + 1]);
    o[3] = finish<HALVE>(d[s + 1]);
    o[4] = finish<HALVE>(x[s + 2]);
  }
}

[[gnu::always_inline]] inline void scale(bool scanlines, const uint32_t* src, int32_t src_pitch, uint32_t* dst,
                                        int32_t dst_pitch, int32_t x0, int32_t y0, int32_t col_first, int32_t col_end,
                                        int32_t row_first, int32_t row_end) {
  alignas(32) uint32_t work[WORK_ROWS][WORK_ROW] = {};
  SourceTerms terms[3];
  for (int i = 0; i < 3; ++i) {
    terms[i] = {work[5 * i], work[5 * i + 1], work[5 * i + 2], work[5 * i + 3], work[5 * i + 4]};
  }
  uint32_t* copy[2] = {work[15], work[16]};
  uint32_t* mixed[5] = {work[17], work[18], work[19], work[20], work[21]};
  for (int32_t r = row_first; r < row_end; ++r) {
    const uint32_t* in = src + static_cast<std::ptrdiff_t>(3 * r) * src_pitch;
    uint32_t* out = dst + static_cast<std::ptrdiff_t>(y0 + 5 * r) * dst_pitch;
    for (int32_t first = col_first; first < col_end; first += STRIP_BLOCKS) {
      const int32_t blocks = std::min(STRIP_BLOCKS, col_end - first);
      const int32_t n = 3 * blocks;
      for (int i = 0; i < 3; ++i) source_terms(in + i * src_pitch + 3 * first, 0, n, terms[i]);
      for (int i = 0; i < 3; ++i) {
        const uint32_t* y[1] = {terms[i].t88};
        const uint32_t* z[1] = {terms[i].t44};
        mixed_row<1>(y, z, mixed[2 * i], n);
      }
      for (int i = 0; i < 2; ++i) {
        copy_row_sum(terms[i].half, terms[i + 1].half, copy[i], 0, n);
        const uint32_t* y[2] = {terms[i].t44, terms[i + 1].t44};
        const uint32_t* z[2] = {terms[i].t23, terms[i + 1].t23};
        mixed_row<2>(y, z, mixed[2 * i + 1], n);
      }
      for (int k = 0; k < 5; ++k) {
        const uint32_t* x = k % 2 == 0 ? terms[k / 2].pixel : copy[k / 2];
        uint32_t* line = out + static_cast<std::ptrdiff_t>(k) * dst_pitch + (x0 + 5 * first);
        if (k % 2 == 1 && scanlines) {
          output_row<true>(x, mixed[k], line, 0, blocks);
        } else {
          output_row<false>(x, mixed[k], line, 0, blocks);
        }
      }
    }
  }
}

__attribute__((target("avx2"))) void scale_avx2(bool scanlines, const uint32_t* src, int32_t src_pitch, uint32_t* dst,
                                                int32_t dst_pitch, int32_t x0, int32_t y0, int32_t col_first,
                                                int32_t col_end, int32_t row_first, int32_t row_end) {
  scale(scanlines, src, src_pitch, dst, dst_pitch, x0, y0, col_first, col_end, row_first, row_end);
}

bool available() {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2 && g_scaler_wide_vectors;
}

}  // namespace mode8

#endif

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
#if defined(__x86_64__) || defined(__i386__)
  if (mode == 8 && mode8::available()) {
    mode8::scale_avx2(scanlines, src, src_pitch, dst, dst_pitch, layout.x0, layout.y0, col_first, col_end, row_first,
                      row_end);
    return true;
  }
#endif
  const bool halved = scanlines && mode >= 5;
  for (int32_t r = row_first; r < row_end; ++r) {
    const RowRunner run = halved ? f->scanline[r % f->phase_count] : f->plain;
    const uint32_t* in = src + static_cast<std::ptrdiff_t>(r) * s * src_pitch;
    uint32_t* out_row = dst + static_cast<std::ptrdiff_t>(layout.y0 + r * w) * dst_pitch;
    run(in, src_pitch, out_row, dst_pitch, layout.x0, col_first, col_end);
  }
  return true;
}
