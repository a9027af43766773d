#include "platform/canvas_scaler.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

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

// ---- Block runners ------------------------------------------------------------

// One straight-line kernel per block shape: every output is a sum of
// constant shift-and-mask terms, rows in HALVE are halved for scanlines.
template <int S, int W, const Kernel<S, W>& K, uint32_t HALVE, int Y, int X>
[[gnu::always_inline]] inline void store_output(const uint32_t (&p)[S][S], uint32_t* dst, int32_t dst_pitch) {
  uint32_t v = [&]<int... C>(std::integer_sequence<int, C...>) __attribute__((always_inline)) {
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
    [&]<int... N>(std::integer_sequence<int, N...>) __attribute__((always_inline)) {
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

// ---- 256-bit vector kernels ----------------------------------------------------

#if defined(__x86_64__) || defined(__i386__)

// Eight blocks are done at a time, as two halves of four blocks: the first
// half in the low 128 bits of every vector and the second in the high 128
// bits, so that every lane move stays within its 128 bits.
// Each source row is split into its blocks' columns (a vector each, lane b
// of a half holding its block b), and every output row is worked out as one
// such vector per output column of a block (a phase) and woven back into
// the output order: a shuffle turns each phase so that its lanes sit where
// they land in the output, and blends pick the lanes. The blocks left over
// at the end of a row take the block kernel.
//
// The vector helpers are internal and always inlined into the AVX2 code, so
// the warning about passing 32-byte vectors without AVX concerns no real ABI.
#pragma GCC diagnostic ignored "-Wpsabi"
#pragma GCC push_options
#pragma GCC target("avx2")

namespace wide {

constexpr int32_t GROUP_BLOCKS = 8;

[[gnu::always_inline]] inline __m256i load(const uint32_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

[[gnu::always_inline]] inline void store(uint32_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

[[gnu::always_inline]] inline __m256i add(__m256i a, __m256i b) { return _mm256_add_epi8(a, b); }

template <int K>
[[gnu::always_inline]] inline __m256i shifted(__m256i p) {
  return _mm256_and_si256(_mm256_srli_epi32(p, K), _mm256_set1_epi32(static_cast<int>(lane_mask(K))));
}

// The same four-lane mask in both halves.
constexpr int both_halves(int mask) { return mask | mask << 4; }

// In-lane shuffle control putting lane from(t) at lane t.
template <typename From>
constexpr int shuffle_control(From from) {
  int control = 0;
  for (int t = 0; t < 4; ++t) control |= from(t) << (2 * t);
  return control;
}

// Blend mask of the lanes t of a half for which pick(t) holds.
template <typename Pick>
constexpr int lanes_where(Pick pick) {
  int mask = 0;
  for (int t = 0; t < 4; ++t) mask |= pick(t) ? 1 << t : 0;
  return both_halves(mask);
}

// A term set is applied by table: for a channel c = 16h + l, [k] of c is
// [k] of 16h plus [k] of l (16h >> k is exact for k <= 4, and l >> k is 0
// for k >= 4, as 16h is then a multiple of 16 below a multiple of 2^k), so
// a set's sum is high[h] + low[l] with two 16-entry tables, looked up 32
// channels at a time.
struct NibbleTable {
  uint8_t high[16];
  uint8_t low[16];
};

constexpr NibbleTable nibble_table(Terms ts) {
  NibbleTable t{};
  for (int n = 0; n < 16; ++n) {
    int high = 0, low = 0;
    for (int k = 0; k < 8; ++k) {
      high += ts.count[k] * ((16 * n) >> k);
      low += ts.count[k] * (n >> k);
    }
    t.high[n] = static_cast<uint8_t>(high);
    t.low[n] = static_cast<uint8_t>(low);
  }
  return t;
}

template <Terms TS, bool HIGH>
[[gnu::always_inline]] inline __m256i nibble_vector() {
  constexpr NibbleTable table = nibble_table(TS);
  return [&]<std::size_t... I>(std::index_sequence<I...>) __attribute__((always_inline)) {
    return _mm256_setr_epi8(static_cast<char>(HIGH ? table.high[I % 16] : table.low[I % 16])...);
  }(std::make_index_sequence<32>{});
}

constexpr int term_count(Terms ts) {
  int n = 0;
  for (int k = 0; k < 8; ++k) n += ts.count[k];
  return n;
}

constexpr int single_shift(Terms ts) {
  for (int k = 0; k < 8; ++k) {
    if (ts.count[k] != 0) return k;
  }
  return 0;
}

// True when a term set has no term below [4]: the low nibble of a channel
// then adds nothing, and only the high nibble is looked up.
constexpr bool only_high_terms(Terms ts) { return ts.count[0] + ts.count[1] + ts.count[2] + ts.count[3] == 0; }

// A term set over the four channels of eight pixels: one term is a shift
// and a mask, several are looked up by nibble table.
template <Terms TS>
[[gnu::always_inline]] inline __m256i apply(__m256i p) {
  const __m256i nibble = _mm256_set1_epi8(0x0f);
  if constexpr (term_count(TS) == 1) {
    constexpr int k = single_shift(TS);
    if constexpr (k == 0) {
      return p;
    } else {
      return shifted<k>(p);
    }
  } else if constexpr (only_high_terms(TS)) {
    return _mm256_shuffle_epi8(nibble_vector<TS, true>(), _mm256_and_si256(_mm256_srli_epi16(p, 4), nibble));
  } else {
    const __m256i low = _mm256_and_si256(p, nibble);
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(p, 4), nibble);
    return add(_mm256_shuffle_epi8(nibble_vector<TS, true>(), high),
               _mm256_shuffle_epi8(nibble_vector<TS, false>(), low));
  }
}

// Runs GROUP over every run of eight blocks of each block row and the
// block kernel REST over the blocks left at the end of the row.
template <int S, int W, auto GROUP, auto REST>
void scale_rows(const uint32_t* src, int32_t src_pitch, uint32_t* dst, int32_t dst_pitch, int32_t x0, int32_t y0,
                int32_t col_first, int32_t col_end, int32_t row_first, int32_t row_end) {
  const int32_t groups = (col_end - col_first) / GROUP_BLOCKS;
  const int32_t vector_end = col_first + groups * GROUP_BLOCKS;
  const std::ptrdiff_t line = dst_pitch;
  for (int32_t r = row_first; r < row_end; ++r) {
    const uint32_t* in = src + static_cast<std::ptrdiff_t>(S * r) * src_pitch;
    uint32_t* out = dst + static_cast<std::ptrdiff_t>(y0 + W * r) * dst_pitch;
    for (int32_t n = 0; n < groups; ++n) {
      GROUP(in + S * (col_first + n * GROUP_BLOCKS), src_pitch, out + x0 + W * (col_first + n * GROUP_BLOCKS), line);
    }
    if (vector_end < col_end) REST(in, src_pitch, out, dst_pitch, x0, vector_end, col_end);
  }
}

// Splitting a source row of eight blocks of an odd width S: each half's 4S
// columns are S quarters (two unaligned loads and a blend each). Column c of
// block b is position Sb + c, in quarter (Sb + c) / 4 at lane (Sb + c) % 4;
// for an odd S these lanes are all different, so blends gather a column's
// four pixels and a shuffle puts block b at lane b.
template <int S>
constexpr int odd_split_from(int c, int lane) {
  for (int b = 0; b < 4; ++b) {
    if ((S * b + c) % 4 == lane) return (S * b + c) / 4;
  }
  return -1;
}

template <int S>
constexpr int odd_split_mask(int c, int quarter) {
  return lanes_where([=](int t) { return odd_split_from<S>(c, t) == quarter; });
}

template <int S>
constexpr int odd_split_control(int c) {
  return shuffle_control([c](int b) { return (S * b + c) % 4; });
}

template <int S, int C>
[[gnu::always_inline]] inline __m256i odd_column(const __m256i (&q)[S]) {
  static_assert(S % 2 == 1);
  __m256i mixed = q[odd_split_from<S>(C, 0)];
  [&]<int... K>(std::integer_sequence<int, K...>) __attribute__((always_inline)) {
    ((mixed = odd_split_mask<S>(C, K) != 0 && K != odd_split_from<S>(C, 0)
                  ? _mm256_blend_epi32(mixed, q[K], odd_split_mask<S>(C, K))
                  : mixed),
     ...);
  }(std::make_integer_sequence<int, S>{});
  return _mm256_shuffle_epi32(mixed, odd_split_control<S>(C));
}

template <int S>
[[gnu::always_inline]] inline void split_odd(const uint32_t* row, __m256i (&column)[S]) {
  __m256i q[S];
  for (int k = 0; k < S; ++k) q[k] = _mm256_blend_epi32(load(row + 4 * k), load(row + 4 * (k + S - 1)), 0xf0);
  [&]<int... C>(std::integer_sequence<int, C...>) __attribute__((always_inline)) {
    ((column[C] = odd_column<S, C>(q)), ...);
  }(std::make_integer_sequence<int, S>{});
}

namespace five {

// Weaving an output row of five phases (modes 6 and 8): output 5b + p of a
// half is phase p of block b, in quarter (5b + p) / 4 at lane (b + p) % 4,
// so phase p is turned by p lanes. Lane t of quarter q is then phase
// (4q + t) % 5 = (j + t) % 5 with j = 4q % 5; two steps of blends over the
// bits of t merge the five turned phases into the five quarters.
constexpr int turn_control(int p) {
  return shuffle_control([p](int t) { return (t - p + 8) % 4; });
}

constexpr int barrel_mask(int bit) {
  return lanes_where([bit](int t) { return (t >> bit & 1) != 0; });
}

constexpr bool weave_is_exact() {
  for (int e = 0; e < 20; ++e) {
    const int q = e / 4, t = e % 4;
    const int phase = (4 * q % 5 + (barrel_mask(0) >> t & 1) + 2 * (barrel_mask(1) >> t & 1)) % 5;
    if (phase != e % 5) return false;
    if ((e / 5 + e % 5) % 4 != t) return false;
  }
  return true;
}
static_assert(weave_is_exact());

// Weaves the five phase vectors of an output row into its 40 outputs.
template <bool HALVE>
[[gnu::always_inline]] inline void weave(const __m256i (&phase)[5], uint32_t* out) {
  __m256i w[5], y[5], z[5];
  w[0] = phase[0];
  w[1] = _mm256_shuffle_epi32(phase[1], turn_control(1));
  w[2] = _mm256_shuffle_epi32(phase[2], turn_control(2));
  w[3] = _mm256_shuffle_epi32(phase[3], turn_control(3));
  w[4] = phase[4];
  for (int j = 0; j < 5; ++j) y[j] = _mm256_blend_epi32(w[j], w[(j + 1) % 5], barrel_mask(0));
  for (int j = 0; j < 5; ++j) z[j] = _mm256_blend_epi32(y[j], y[(j + 2) % 5], barrel_mask(1));
  __m256i quarter[5];
  for (int q = 0; q < 5; ++q) {
    quarter[q] = z[4 * q % 5];
    if constexpr (HALVE) quarter[q] = shifted<1>(quarter[q]);
  }
  // The first half's quarters go to outputs 0..19, the second's to 20..39;
  // the first half's last quarter and the second's first are neighbours.
  store(out, _mm256_permute2x128_si256(quarter[0], quarter[1], 0x20));
  store(out + 8, _mm256_permute2x128_si256(quarter[2], quarter[3], 0x20));
  store(out + 16, _mm256_blend_epi32(quarter[4], quarter[0], 0xf0));
  store(out + 24, _mm256_permute2x128_si256(quarter[1], quarter[2], 0x31));
  store(out + 32, _mm256_permute2x128_si256(quarter[3], quarter[4], 0x31));
}

}  // namespace five

// ---- Mode 8 ----
//
// 3x3 source pixels become 5x5:
//   row kernel of a row p:  X = p, D0 = 88(p0) + 44(p1), D1 = 44(p1) + 88(p2);
//   blend of rows a and b:  X = [1]a + [1]b,
//                           D0 = 44(a0) + 44(b0) + 23(a1) + 23(b1),
//                           D1 = 23(a1) + 23(b1) + 44(a2) + 44(b2);
// 88, 44 and 23 being the term sets [1]+[3]+[5]+[6]+2[7], [2]+[4]+[5] and
// [3]+[5]+[6]+[7]. A group is 24 source columns and 40 outputs per row.
// Its term sets are applied by nibble table.

namespace mode8 {

// What the blend kernel takes from one source row.
struct BlendTerms {
  __m256i half[3];  // [1] of each block column
  __m256i first;    // 44(p0) + 23(p1), its share of D0
  __m256i second;   // 23(p1) + 44(p2), its share of D1
};

// Runs the row kernel of one source row into out and returns what the
// blend kernel needs of it.
[[gnu::always_inline]] inline BlendTerms source_row(const uint32_t* row, uint32_t* out) {
  __m256i pixel[3];
  split_odd<3>(row, pixel);
  __m256i mixed[3], blend[3];
  BlendTerms t;
  for (int c = 0; c < 3; ++c) {
    const __m256i p = pixel[c];
    const __m256i t44 = apply<W44>(p);
    const __m256i t88 = apply<W88>(p);
    t.half[c] = shifted<1>(p);
    if (c == 1) {
      // 23 is 88 less [1] and [7]; [7] of a channel is its top bit, so
      // adding the signed comparison's -1 takes it off.
      mixed[c] = t44;
      blend[c] = add(_mm256_sub_epi8(t88, t.half[c]), _mm256_cmpgt_epi8(_mm256_setzero_si256(), p));
    } else {
      mixed[c] = t88;
      blend[c] = t44;
    }
  }
  const __m256i phase[5] = {pixel[0], add(mixed[0], mixed[1]), pixel[1], add(mixed[1], mixed[2]), pixel[2]};
  five::weave<false>(phase, out);
  t.first = add(blend[0], blend[1]);
  t.second = add(blend[1], blend[2]);
  return t;
}

template <bool HALVE>
[[gnu::always_inline]] inline void blend_row(const BlendTerms& a, const BlendTerms& b, uint32_t* out) {
  const __m256i phase[5] = {add(a.half[0], b.half[0]), add(a.first, b.first), add(a.half[1], b.half[1]),
                            add(a.second, b.second), add(a.half[2], b.half[2])};
  five::weave<HALVE>(phase, out);
}

template <bool HALVE>
[[gnu::always_inline]] inline void group(const uint32_t* s, int32_t src_pitch, uint32_t* o, std::ptrdiff_t line) {
  const BlendTerms a = source_row(s, o);
  const BlendTerms b = source_row(s + src_pitch, o + 2 * line);
  blend_row<HALVE>(a, b, o + line);
  const BlendTerms c = source_row(s + 2 * src_pitch, o + 4 * line);
  blend_row<HALVE>(b, c, o + 3 * line);
}

}  // namespace mode8

// ---- Mode 6 ----
//
// 4x4 source pixels become 5x5 by the block kernel. With the term sets
// A = [1]+[2]+[7], B = [3]+[4]+2[7], C = [1]+[4]+[7] and D = [2]+[3]+2[7],
// and P(i, j) the source pixel at row i, column j of the block, the output
// rows of a block are
//   0:  P00, [2]P00 + A P01, [1]P01 + [1]P02, A P02 + [2]P03, P03;
//   1:  [2]P00 + A P10, [4]P00 + B P01 + B P10 + C P11,
//       [3]P01 + [3]P02 + D P11 + D P12, [4]P03 + B P02 + B P13 + C P12,
//       [2]P03 + A P13;
//   2:  [1]P10 + [1]P20, [3]P10 + [3]P20 + D P11 + D P21,
//       [2] of P11, P12, P21 and P22, [3]P13 + [3]P23 + D P12 + D P22,
//       [1]P13 + [1]P23;
// and rows 3 and 4 mirror rows 1 and 0 on source rows 3 and 2. Each source
// row thus gives five-phase shares of output rows: rows 0 and 3 their
// corner row (output rows 0 and 4) and their edge share of rows 1 and 3,
// rows 1 and 2 their share of rows 1 and 3 and their share of row 2, and
// every output row is a share or the sum of two. A group is 32 source
// columns and 40 outputs per row.

namespace mode6 {

constexpr int32_t GROUP_COLUMNS = 4 * GROUP_BLOCKS;
constexpr int32_t GROUP_OUTPUTS = 5 * GROUP_BLOCKS;

// Rows halved for scanlines, by block row modulo 3: those whose number in
// the whole output is one more than a multiple of three.
constexpr uint32_t SCANLINE_ROWS[3] = {0x12, 0x04, 0x09};

using Phases = __m256i[5];

// A source row's four block columns: each half's 16 columns are four
// quarters, one per block (two unaligned loads and a blend each), and a
// 4x4 transpose within each half turns them into columns.
[[gnu::always_inline]] inline void split(const uint32_t* row, __m256i (&column)[4]) {
  __m256i q[4];
  for (int k = 0; k < 4; ++k) q[k] = _mm256_blend_epi32(load(row + 4 * k), load(row + 4 * k + 12), 0xf0);
  const __m256i t0 = _mm256_unpacklo_epi32(q[0], q[1]), t1 = _mm256_unpackhi_epi32(q[0], q[1]);
  const __m256i t2 = _mm256_unpacklo_epi32(q[2], q[3]), t3 = _mm256_unpackhi_epi32(q[2], q[3]);
  column[0] = _mm256_unpacklo_epi64(t0, t2);
  column[1] = _mm256_unpackhi_epi64(t0, t2);
  column[2] = _mm256_unpacklo_epi64(t1, t3);
  column[3] = _mm256_unpackhi_epi64(t1, t3);
}

// [7] of every channel, negated: -1 where the top bit is set.
[[gnu::always_inline]] inline __m256i minus_top(__m256i p) { return _mm256_cmpgt_epi8(_mm256_setzero_si256(), p); }

// A and B of a pixel, and [1] and [3], for an edge column.
struct Edge {
  __m256i a, b, half, eighth;
};

[[gnu::always_inline]] inline Edge edge(__m256i p) {
  const __m256i half = shifted<1>(p), quarter = shifted<2>(p), eighth = shifted<3>(p), sixteenth = shifted<4>(p);
  const __m256i top = minus_top(p);
  return {_mm256_sub_epi8(add(half, quarter), top), _mm256_sub_epi8(_mm256_sub_epi8(add(eighth, sixteenth), top), top),
          half, eighth};
}

// Source row 0 or 3: its corner row, and its share of output row 1 or 3.
[[gnu::always_inline]] inline void outer_row(const uint32_t* row, Phases& corner, Phases& share) {
  __m256i p[4];
  split(row, p);
  const __m256i quarter0 = shifted<2>(p[0]), quarter3 = shifted<2>(p[3]);
  const Edge e1 = edge(p[1]), e2 = edge(p[2]);
  corner[0] = p[0];
  corner[1] = add(quarter0, e1.a);
  corner[2] = add(e1.half, e2.half);
  corner[3] = add(e2.a, quarter3);
  corner[4] = p[3];
  share[0] = quarter0;
  share[1] = add(shifted<4>(p[0]), e1.b);
  share[2] = add(e1.eighth, e2.eighth);
  share[3] = add(shifted<4>(p[3]), e2.b);
  share[4] = quarter3;
}

// Source row 1 or 2: its share of output row 1 or 3, and of row 2.
[[gnu::always_inline]] inline void inner_row(const uint32_t* row, Phases& share, Phases& middle) {
  __m256i p[4];
  split(row, p);
  const Edge e0 = edge(p[0]), e3 = edge(p[3]);
  __m256i c[2], d[2], quarter[2];
  for (int i = 0; i < 2; ++i) {
    const __m256i v = p[1 + i];
    const __m256i top = minus_top(v);
    quarter[i] = shifted<2>(v);
    c[i] = _mm256_sub_epi8(add(shifted<1>(v), shifted<4>(v)), top);
    d[i] = _mm256_sub_epi8(_mm256_sub_epi8(add(quarter[i], shifted<3>(v)), top), top);
  }
  share[0] = e0.a;
  share[1] = add(e0.b, c[0]);
  share[2] = add(d[0], d[1]);
  share[3] = add(e3.b, c[1]);
  share[4] = e3.a;
  middle[0] = e0.half;
  middle[1] = add(e0.eighth, d[0]);
  middle[2] = add(quarter[0], quarter[1]);
  middle[3] = add(e3.eighth, d[1]);
  middle[4] = e3.half;
}

[[gnu::always_inline]] inline void put(const Phases& phase, uint32_t* out, bool halve) {
  if (halve) {
    five::weave<true>(phase, out);
  } else {
    five::weave<false>(phase, out);
  }
}

[[gnu::always_inline]] inline void put_sum(const Phases& a, const Phases& b, uint32_t* out, bool halve) {
  const Phases sum = {add(a[0], b[0]), add(a[1], b[1]), add(a[2], b[2]), add(a[3], b[3]), add(a[4], b[4])};
  put(sum, out, halve);
}

void scale_rows(bool scanlines, const uint32_t* src, int32_t src_pitch, uint32_t* dst, int32_t dst_pitch, int32_t x0,
                int32_t y0, int32_t col_first, int32_t col_end, int32_t row_first, int32_t row_end) {
  const int32_t groups = (col_end - col_first) / GROUP_BLOCKS;
  const int32_t vector_end = col_first + groups * GROUP_BLOCKS;
  const std::ptrdiff_t line = dst_pitch;
  for (int32_t r = row_first; r < row_end; ++r) {
    const uint32_t halve = scanlines ? SCANLINE_ROWS[r % 3] : 0;
    const uint32_t* in = src + static_cast<std::ptrdiff_t>(4 * r) * src_pitch;
    uint32_t* out = dst + static_cast<std::ptrdiff_t>(y0 + 5 * r) * dst_pitch;
    for (int32_t n = 0; n < groups; ++n) {
      const uint32_t* s = in + 4 * col_first + n * GROUP_COLUMNS;
      uint32_t* o = out + x0 + 5 * col_first + n * GROUP_OUTPUTS;
      Phases corner, outer, inner, middle;
      outer_row(s, corner, outer);
      put(corner, o, (halve & 1) != 0);
      inner_row(s + src_pitch, inner, middle);
      put_sum(outer, inner, o + line, (halve & 2) != 0);
      Phases next_inner, next_middle;
      inner_row(s + 2 * src_pitch, next_inner, next_middle);
      put_sum(middle, next_middle, o + 2 * line, (halve & 4) != 0);
      outer_row(s + 3 * src_pitch, corner, outer);
      put_sum(next_inner, outer, o + 3 * line, (halve & 8) != 0);
      put(corner, o + 4 * line, (halve & 16) != 0);
    }
    if (vector_end < col_end) {
      auto rest = [&](auto run) { run(in, src_pitch, out, dst_pitch, x0, vector_end, col_end); };
      switch (halve) {
        case 0x12: rest(run_block_row<4, 5, MODE6, 0x12>); break;
        case 0x04: rest(run_block_row<4, 5, MODE6, 0x04>); break;
        case 0x09: rest(run_block_row<4, 5, MODE6, 0x09>); break;
        default: rest(run_block_row<4, 5, MODE6, 0>); break;
      }
    }
  }
}

}  // namespace mode6

// ---- Mode 7 ----
//
// 2x2 source pixels become 3x3:
//   row kernel of a row p:  X = p, D = [1]p0 + [1]p1;
//   blend of rows a and b:  X = [1]a + [1]b, D = [2] of a0, a1, b0 and b1.
// A group is 16 source columns and 24 outputs per row.

namespace mode7 {

// Weaving: output 3b + p of a half is phase p of block b, in quarter
// (3b + p) / 4 at lane (3b + p) % 4, so phase p takes lane b from lane
// 3(t - p) % 4 (3 is its own inverse modulo 4). Lane t of quarter q is
// phase (4q + t) % 3 = (q + t % 3) % 3, so two steps of blends, over lane
// 1 and lane 2, merge the three turned phases into the three quarters.
constexpr int turn_control(int p) {
  return shuffle_control([p](int t) { return 3 * (t - p + 8) % 4; });
}

constexpr int barrel_mask(int step) {
  return lanes_where([step](int t) { return t % 3 == step; });
}

constexpr bool weave_is_exact() {
  for (int e = 0; e < 12; ++e) {
    const int q = e / 4, t = e % 4;
    const int phase = (q + (barrel_mask(1) >> t & 1) + 2 * (barrel_mask(2) >> t & 1)) % 3;
    if (phase != e % 3) return false;
    const int p = e % 3, b = e / 3;
    if (3 * (t - p + 8) % 4 != b) return false;
  }
  return true;
}
static_assert(weave_is_exact());

template <bool HALVE>
[[gnu::always_inline]] inline void weave(const __m256i (&phase)[3], uint32_t* out) {
  __m256i w[3], y[3], quarter[3];
  w[0] = _mm256_shuffle_epi32(phase[0], turn_control(0));
  w[1] = _mm256_shuffle_epi32(phase[1], turn_control(1));
  w[2] = _mm256_shuffle_epi32(phase[2], turn_control(2));
  for (int j = 0; j < 3; ++j) y[j] = _mm256_blend_epi32(w[j], w[(j + 1) % 3], barrel_mask(1));
  for (int j = 0; j < 3; ++j) {
    quarter[j] = _mm256_blend_epi32(y[j], y[(j + 2) % 3], barrel_mask(2));
    if constexpr (HALVE) quarter[j] = shifted<1>(quarter[j]);
  }
  // The first half's quarters go to outputs 0..11, the second's to 12..23.
  store(out, _mm256_permute2x128_si256(quarter[0], quarter[1], 0x20));
  store(out + 8, _mm256_blend_epi32(quarter[2], quarter[0], 0xf0));
  store(out + 16, _mm256_permute2x128_si256(quarter[1], quarter[2], 0x31));
}

// A source row's first and second block columns: two unaligned loads and a
// blend give each half's columns 0..3 and 4..7, and a float shuffle picks
// the even and the odd ones.
struct Columns {
  __m256i first, second;
};

[[gnu::always_inline]] inline Columns split(const uint32_t* row) {
  const __m256 q0 = _mm256_castsi256_ps(_mm256_blend_epi32(load(row), load(row + 4), 0xf0));
  const __m256 q1 = _mm256_castsi256_ps(_mm256_blend_epi32(load(row + 4), load(row + 8), 0xf0));
  return {_mm256_castps_si256(_mm256_shuffle_ps(q0, q1, 0x88)), _mm256_castps_si256(_mm256_shuffle_ps(q0, q1, 0xdd))};
}

template <bool HALVE>
[[gnu::always_inline]] inline void group(const uint32_t* s, int32_t src_pitch, uint32_t* o, std::ptrdiff_t line) {
  const Columns a = split(s), b = split(s + src_pitch);
  const __m256i a0 = shifted<1>(a.first), a1 = shifted<1>(a.second);
  const __m256i b0 = shifted<1>(b.first), b1 = shifted<1>(b.second);
  weave<false>({a.first, add(a0, a1), a.second}, o);
  weave<false>({b.first, add(b0, b1), b.second}, o + 2 * line);
  const __m256i quarters =
      add(add(shifted<2>(a.first), shifted<2>(a.second)), add(shifted<2>(b.first), shifted<2>(b.second)));
  weave<HALVE>({add(a0, b0), quarters, add(a1, b1)}, o + line);
}

}  // namespace mode7

// ---- Modes 1, 2, 3 and 5 ----
//
// The kernels of modes 2, 3 and 5 are generated from the term tables: every
// block column of a source row becomes a vector (lane b of a half holding
// block b), every output of a block row is worked out as the sum of its term
// sets over those vectors, and the output columns of a block are woven back
// into the output order. The compiler shares a term set applied twice to the
// same pixels. Mode 1 has a kernel of its own.

namespace generated {

template <int S>
[[gnu::always_inline]] inline void split(const uint32_t* row, __m256i (&column)[S]) {
  if constexpr (S == 4) {
    mode6::split(row, column);
  } else {
    split_odd<S>(row, column);
  }
}

// Weaving the W output columns of eight blocks into the output row. Two
// and six pair the columns into 64-bit units first, so that a block's units
// fall into whole quarters.
template <int W>
[[gnu::always_inline]] inline void weave(const __m256i (&phase)[W], uint32_t* out) {
  if constexpr (W == 2) {
    const __m256i lo = _mm256_unpacklo_epi32(phase[0], phase[1]);  // blocks 0, 1 of each half
    const __m256i hi = _mm256_unpackhi_epi32(phase[0], phase[1]);  // blocks 2, 3
    store(out, _mm256_permute2x128_si256(lo, hi, 0x20));
    store(out + 8, _mm256_permute2x128_si256(lo, hi, 0x31));
  } else if constexpr (W == 3) {
    mode7::weave<false>(phase, out);
  } else {
    static_assert(W == 6);
    // pairs[u][h]: columns 2u and 2u + 1 of blocks 2h and 2h + 1 of a half.
    __m256i pairs[3][2];
    for (int u = 0; u < 3; ++u) {
      pairs[u][0] = _mm256_unpacklo_epi32(phase[2 * u], phase[2 * u + 1]);
      pairs[u][1] = _mm256_unpackhi_epi32(phase[2 * u], phase[2 * u + 1]);
    }
    // A half's 24 outputs are six quarters: block 2h's columns 0..3, its
    // columns 4 and 5 with block 2h + 1's 0 and 1, and that block's 2..5.
    __m256i quarter[6];
    for (int h = 0; h < 2; ++h) {
      quarter[3 * h] = _mm256_unpacklo_epi64(pairs[0][h], pairs[1][h]);
      quarter[3 * h + 1] = _mm256_blend_epi32(pairs[2][h], pairs[0][h], 0xcc);
      quarter[3 * h + 2] = _mm256_unpackhi_epi64(pairs[1][h], pairs[2][h]);
    }
    for (int k = 0; k < 3; ++k) {
      store(out + 8 * k, _mm256_permute2x128_si256(quarter[2 * k], quarter[2 * k + 1], 0x20));
      store(out + 24 + 8 * k, _mm256_permute2x128_si256(quarter[2 * k], quarter[2 * k + 1], 0x31));
    }
  }
}

// The last source row of a block that output row y takes anything from.
template <int S, int W, const Kernel<S, W>& K>
constexpr int last_source_row(int y) {
  int last = 0;
  for (int x = 0; x < W; ++x) {
    for (int c = 0; c < K.out[y][x].n; ++c) last = std::max(last, static_cast<int>(K.out[y][x].s[c].i));
  }
  return last;
}

// Adds source row I's share of output (Y, X) into its sum.
template <int S, int W, const Kernel<S, W>& K, int I, int Y, int X, int... C>
[[gnu::always_inline]] inline void add_share(const __m256i (&column)[S], __m256i& sum, std::integer_sequence<int, C...>) {
  constexpr Sum out = K.out[Y][X];
  ((sum = out.s[C].i == I ? add(sum, apply<out.s[C].terms>(column[out.s[C].j])) : sum), ...);
}

template <int S, int W, const Kernel<S, W>& K, int I, int Y, int... X>
[[gnu::always_inline]] inline void add_row_shares(const __m256i (&column)[S], __m256i (&sum)[W],
                                                  std::integer_sequence<int, X...>) {
  (add_share<S, W, K, I, Y, X>(column, sum[X], std::make_integer_sequence<int, K.out[Y][X].n>{}), ...);
}

// Source row I adds its shares into every output row it reaches, and the
// output rows it completes are halved when scanlined and woven out.
template <int S, int W, const Kernel<S, W>& K, uint32_t HALVE, int I, int... Y>
[[gnu::always_inline]] inline void source_row(const uint32_t* row, __m256i (&sum)[W][W], uint32_t* o,
                                              std::ptrdiff_t line, std::integer_sequence<int, Y...>) {
  __m256i column[S];
  split<S>(row, column);
  (add_row_shares<S, W, K, I, Y>(column, sum[Y], std::make_integer_sequence<int, W>{}), ...);
  (
      [&] {
        if constexpr (last_source_row<S, W, K>(Y) == I) {
          if constexpr (((HALVE >> Y) & 1u) != 0) {
            for (__m256i& p : sum[Y]) p = shifted<1>(p);
          }
          weave<W>(sum[Y], o + Y * line);
        }
      }(),
      ...);
}

template <int S, int W, const Kernel<S, W>& K, uint32_t HALVE, int... I>
[[gnu::always_inline]] inline void source_rows(const uint32_t* s, int32_t src_pitch, uint32_t* o, std::ptrdiff_t line,
                                               std::integer_sequence<int, I...>) {
  __m256i sum[W][W];
  for (auto& row : sum) {
    for (__m256i& v : row) v = _mm256_setzero_si256();
  }
  (source_row<S, W, K, HALVE, I>(s + static_cast<std::ptrdiff_t>(I) * src_pitch, sum, o, line,
                                 std::make_integer_sequence<int, W>{}),
   ...);
}

// One block row of eight blocks, a source row at a time, so that only the
// sums of the output rows in progress are kept; rows in HALVE are halved
// for scanlines.
template <int S, int W, const Kernel<S, W>& K, uint32_t HALVE>
[[gnu::always_inline]] inline void group(const uint32_t* s, int32_t src_pitch, uint32_t* o, std::ptrdiff_t line) {
  source_rows<S, W, K, HALVE>(s, src_pitch, o, line, std::make_integer_sequence<int, S>{});
}

// Mode 1 halves before adding, so it is no term table: per channel
// ((a0 / 2 + a1 / 2) / 2) + ((b0 / 2 + b1 / 2) / 2). A sum of two halves
// a / 2 + b / 2 is the rounded-up mean less the low bit of a | b.
[[gnu::always_inline]] inline __m256i sum_of_halves(__m256i a, __m256i b) {
  return _mm256_sub_epi8(_mm256_avg_epu8(a, b), _mm256_and_si256(_mm256_or_si256(a, b), _mm256_set1_epi8(1)));
}

[[gnu::always_inline]] inline void mode1_group(const uint32_t* s, int32_t src_pitch, uint32_t* o, std::ptrdiff_t) {
  // The even and odd columns of 16 pixels, with blocks 0, 1, 4, 5 in the
  // first half and 2, 3, 6, 7 in the second; the sum is put in order.
  auto row = [](const uint32_t* p) __attribute__((always_inline)) {
    const __m256 p0 = _mm256_castsi256_ps(load(p)), p1 = _mm256_castsi256_ps(load(p + 8));
    return sum_of_halves(_mm256_castps_si256(_mm256_shuffle_ps(p0, p1, 0x88)),
                         _mm256_castps_si256(_mm256_shuffle_ps(p0, p1, 0xdd)));
  };
  store(o, _mm256_permute4x64_epi64(sum_of_halves(row(s), row(s + src_pitch)), 0xd8));
}

template <int S, int W, const Kernel<S, W>& K, uint32_t HALVE>
void scale_block_rows(const uint32_t* src, int32_t src_pitch, uint32_t* dst, int32_t dst_pitch, int32_t x0,
                      int32_t y0, int32_t col_first, int32_t col_end, int32_t row_first, int32_t row_end) {
  scale_rows<S, W, group<S, W, K, HALVE>, run_block_row<S, W, K, HALVE>>(src, src_pitch, dst, dst_pitch, x0, y0,
                                                                         col_first, col_end, row_first, row_end);
}

}  // namespace generated

// Runs the vector kernel of a mode over the given blocks.
void scale(int mode, bool scanlines, const uint32_t* src, int32_t src_pitch, uint32_t* dst, int32_t dst_pitch,
           int32_t x0, int32_t y0, int32_t col_first, int32_t col_end, int32_t row_first, int32_t row_end) {
  auto run = [&](auto rows) { rows(src, src_pitch, dst, dst_pitch, x0, y0, col_first, col_end, row_first, row_end); };
  using generated::scale_block_rows;
  switch (mode) {
    case 1: run(scale_rows<2, 1, generated::mode1_group, run_mode1_row>); break;
    case 2: run(scale_block_rows<3, 2, MODE2, 0>); break;
    case 3: run(scale_block_rows<4, 3, MODE3, 0>); break;
    case 5: scanlines ? run(scale_block_rows<5, 6, MODE5, 0x12>) : run(scale_block_rows<5, 6, MODE5, 0>); break;
    case 6:
      mode6::scale_rows(scanlines, src, src_pitch, dst, dst_pitch, x0, y0, col_first, col_end, row_first, row_end);
      break;
    case 7:
      scanlines ? run(scale_rows<2, 3, mode7::group<true>, run_block_row<2, 3, MODE7, 0x02>>)
                : run(scale_rows<2, 3, mode7::group<false>, run_block_row<2, 3, MODE7, 0>>);
      break;
    default:
      scanlines ? run(scale_rows<3, 5, mode8::group<true>, run_block_row<3, 5, MODE8, 0x0a>>)
                : run(scale_rows<3, 5, mode8::group<false>, run_block_row<3, 5, MODE8, 0>>);
      break;
  }
}

}  // namespace wide

#pragma GCC pop_options

namespace wide {

// Checked outside the AVX2 code, which must not run before it says so.
bool available() {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2 && g_scaler_wide_vectors;
}

}  // namespace wide

#endif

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
  // Every mode with a filter has a vector kernel.
  if (wide::available()) {
    wide::scale(mode, scanlines, src, src_pitch, dst, dst_pitch, layout.x0, layout.y0, col_first, col_end, row_first,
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
