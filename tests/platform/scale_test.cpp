// The canvas filters checked channel by channel against a slow evaluation of
// their term tables, written here in the tables' own notation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/canvas_scaler.h"

namespace {

// ---- The term tables --------------------------------------------------------

// A group is a term set and the source pixels it applies to; "=N" is the
// set's nominal weight in 128ths, checked against the terms.
// Block modes list the outputs (y, x) with y <= x of the upper-left part.
struct BlockText {
  int mode, S, W;
  std::vector<std::pair<std::string, std::string>> outputs;  // "y,x" -> groups
};

const BlockText BLOCK_TABLES[] = {
    {2, 3, 2,
     {{"0,0", "P(0,0) [2]+[3]+[4]+[6]+[7] =59 | P(0,1) P(1,0) [3]+[4]+[5]+[6] =30 | P(1,1) [4]+[5]+2[6]+[7] =17"}}},
    {3, 4, 3,
     {{"0,0", "P(0,0) [2]+[3]+[4]+[6]+[7] =59 | P(0,1) P(1,0) [3]+[4]+[5]+[6] =30 | P(1,1) [4]+[5]+2[6]+[7] =17"},
      {"0,1", "P(0,1) P(0,2) [2]+[4]+[5] =44 | P(1,1) P(1,2) [3]+[5]+[6]+[7] =23"},
      {"1,1", "P(1,1) P(1,2) P(2,1) P(2,2) [2] =32"}}},
    {5, 5, 6,
     {{"0,0", "P(0,0) itself"},
      {"0,1", "P(0,0) [3]+[4]+[6]+2[7] =28 | P(0,1) [1]+[2]+2[5] =104"},
      {"0,2", "P(0,1) [2]+[3]+[5]+[7] =53 | P(0,2) [1]+[4]+[5]+[6]+[7] =79"},
      {"1,1", "P(0,0) [5]+[6] =6 | P(0,1) P(1,0) [3]+[5]+[6] =22 | P(1,1) [1]+[3]+[6]+2[7] =84"},
      {"1,2",
       "P(0,1) [4]+[6]+2[7] =12 | P(0,2) [3] =16 | P(1,1) [2]+[4]+[6]+[7] =43 | P(1,2) [2]+[3]+[4]+[5]+2[6] =64"},
      {"2,2", "P(1,1) [3]+[5]+[6] =22 | P(1,2) P(2,1) [3]+2[4] =32 | P(2,2) [2]+[4]+2[5] =48"}}},
    {6, 4, 5,
     {{"0,0", "P(0,0) itself"},
      {"0,1", "P(0,0) [2] =32 | P(0,1) [1]+[2]+[7] =97"},
      {"0,2", "P(0,1) P(0,2) [1] =64"},
      {"1,1", "P(0,0) [4] =8 | P(0,1) P(1,0) [3]+[4]+2[7] =26 | P(1,1) [1]+[4]+[7] =73"},
      {"1,2", "P(0,1) P(0,2) [3] =16 | P(1,1) P(1,2) [2]+[3]+2[7] =50"},
      {"2,2", "P(1,1) P(1,2) P(2,1) P(2,2) [2] =32"}}},
};

// Row modes: the row kernel's outputs over source pixels p<j>, the blend
// kernel's over the upper row's a<j> and the lower row's b<j>, and the
// output rows of a block: R<i> the row kernel of source row i, B<i> the
// blend of rows i and i+1.
struct RowText {
  int mode, S, W;
  std::vector<std::string> row, blend, rows;
};

const RowText ROW_TABLES[] = {
    {7, 2, 3,
     {"p0 itself", "[1] p0 p1", "p1 itself"},
     {"[1] a0 b0", "[2] a0 a1 b0 b1", "[1] a1 b1"},
     {"R0", "B0", "R1"}},
    {8, 3, 5,
     {"p0 itself", "[1]+[3]+[5]+[6]+2[7] =88 p0 | [2]+[4]+[5] =44 p1", "p1 itself",
      "[2]+[4]+[5] p1 | [1]+[3]+[5]+[6]+2[7] p2", "p2 itself"},
     {"[1] a0 b0", "[2]+[4]+[5] =44 a0 b0 | [3]+[5]+[6]+[7] =23 a1 b1", "[1] a1 b1",
      "[3]+[5]+[6]+[7] a1 b1 | [2]+[4]+[5] a2 b2", "[1] a2 b2"},
     {"R0", "B0", "R1", "B1", "R2"}},
};

// ---- Parsing and expansion --------------------------------------------------

struct Contribution {
  int i, j;
  std::vector<std::pair<int, int>> terms;  // (shift, multiplicity)
  bool operator<(const Contribution& o) const {
    return std::tie(i, j, terms) < std::tie(o.i, o.j, o.terms);
  }
  bool operator==(const Contribution& o) const { return i == o.i && j == o.j && terms == o.terms; }
};
using Output = std::vector<Contribution>;

struct Kernel {
  int mode = 0, S = 0, W = 0;
  std::vector<std::vector<Output>> out;  // [y][x]
};

// Parses "P(0,1) P(1,0) [3]+[4] =30 | ..." into contributions; `source`
// turns a source token into (i, j).
template <typename SourceFn>
Output parse_groups(const std::string& text, SourceFn source) {
  Output out;
  std::stringstream groups(text);
  std::string group;
  while (std::getline(groups, group, '|')) {
    std::stringstream tokens(group);
    std::string token;
    std::map<int, int> counts;
    std::vector<std::pair<int, int>> sources;
    int weight = -1;
    while (tokens >> token) {
      if (token == "itself") {
        counts[0] += 1;
      } else if (token[0] == '=') {
        weight = std::stoi(token.substr(1));
      } else if (token.find('[') != std::string::npos) {
        std::stringstream terms(token);
        std::string term;
        while (std::getline(terms, term, '+')) {
          const size_t open = term.find('[');
          const int times = open == 0 ? 1 : std::stoi(term.substr(0, open));
          counts[std::stoi(term.substr(open + 1))] += times;
        }
      } else {
        sources.push_back(source(token));
      }
    }
    if (weight >= 0) {
      int nominal = 0;
      for (auto [k, n] : counts) nominal += n * (128 >> k);
      EXPECT_EQ(nominal, weight) << "terms of \"" << group << "\"";
    }
    EXPECT_FALSE(counts.empty()) << group;
    EXPECT_FALSE(sources.empty()) << group;
    for (auto [i, j] : sources) out.push_back({i, j, {counts.begin(), counts.end()}});
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Every output follows from a listed one by some of: transposing,
// mirroring left-right, mirroring top-bottom. Applying all eight to every
// listed output must fill the block without two answers for one output.
Kernel expand_block(const BlockText& t) {
  Kernel k{t.mode, t.S, t.W, std::vector<std::vector<Output>>(t.W, std::vector<Output>(t.W))};
  std::vector<std::vector<bool>> set(t.W, std::vector<bool>(t.W, false));
  for (const auto& [where, groups] : t.outputs) {
    const int y = where[0] - '0', x = where[2] - '0';
    const Output base = parse_groups(groups, [](const std::string& s) {
      return std::pair<int, int>{s[2] - '0', s[4] - '0'};
    });
    for (int g = 0; g < 8; ++g) {
      int oy = y, ox = x;
      Output o = base;
      if (g & 1) {
        std::swap(oy, ox);
        for (auto& c : o) std::swap(c.i, c.j);
      }
      if (g & 2) {
        ox = t.W - 1 - ox;
        for (auto& c : o) c.j = t.S - 1 - c.j;
      }
      if (g & 4) {
        oy = t.W - 1 - oy;
        for (auto& c : o) c.i = t.S - 1 - c.i;
      }
      std::sort(o.begin(), o.end());
      if (set[oy][ox]) {
        EXPECT_EQ(k.out[oy][ox], o) << "mode " << t.mode << " output " << oy << "," << ox;
      }
      k.out[oy][ox] = o;
      set[oy][ox] = true;
    }
  }
  for (int y = 0; y < t.W; ++y)
    for (int x = 0; x < t.W; ++x) EXPECT_TRUE(set[y][x]) << "mode " << t.mode << " output " << y << "," << x;
  return k;
}

Kernel expand_rows(const RowText& t) {
  Kernel k{t.mode, t.S, t.W, {}};
  for (const std::string& row : t.rows) {
    const int i = row[1] - '0';
    std::vector<Output> outputs;
    for (const std::string& groups : row[0] == 'R' ? t.row : t.blend) {
      outputs.push_back(parse_groups(groups, [i](const std::string& s) {
        return std::pair<int, int>{s[0] == 'b' ? i + 1 : i, s[1] - '0'};
      }));
    }
    k.out.push_back(outputs);
  }
  return k;
}

const std::vector<Kernel>& kernels() {
  static const std::vector<Kernel> all = [] {
    std::vector<Kernel> v;
    for (const BlockText& t : BLOCK_TABLES) v.push_back(expand_block(t));
    for (const RowText& t : ROW_TABLES) v.push_back(expand_rows(t));
    return v;
  }();
  return all;
}

const Kernel* kernel_of(int mode) {
  for (const Kernel& k : kernels())
    if (k.mode == mode) return &k;
  return nullptr;
}

// ---- Reference evaluation -------------------------------------------------

bool scanline_row(int mode, int row_in_block, int row_in_output) {
  switch (mode) {
    case 5: return row_in_block == 1 || row_in_block == 4;
    case 6: return row_in_output % 3 == 1;
    case 7: return row_in_block == 1;
    case 8: return row_in_block == 1 || row_in_block == 3;
    default: return false;
  }
}

int channel(uint32_t p, int ch) { return static_cast<int>((p >> (8 * ch)) & 0xff); }

struct Picture {
  int w, h;
  std::vector<uint32_t> px;
  uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

constexpr uint32_t UNTOUCHED = 0xdeadbeefu;

// What the target must hold: blocks wholly inside it scaled channel by
// channel, everything else untouched. Also reports the largest channel sum.
Picture reference(int mode, bool scanlines, const Picture& src, int tw, int th, int* largest = nullptr) {
  Picture out{tw, th, std::vector<uint32_t>(static_cast<size_t>(tw) * th, UNTOUCHED)};
  const int S = mode == 1 ? 2 : kernel_of(mode)->S;
  const int W = mode == 1 ? 1 : kernel_of(mode)->W;
  const int cols = src.w / S, rows = src.h / S;
  const int ow = cols * W, oh = rows * W;
  const int x0 = static_cast<int>(std::floor((tw - ow) / 2.0));
  const int y0 = static_cast<int>(std::floor((th - oh) / 2.0));
  int top = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const int bx = x0 + c * W, by = y0 + r * W;
      if (bx < 0 || by < 0 || bx + W > tw || by + W > th) continue;
      for (int y = 0; y < W; ++y) {
        for (int x = 0; x < W; ++x) {
          uint32_t pixel = 0;
          for (int ch = 0; ch < 4; ++ch) {
            int v = 0;
            if (mode == 1) {
              auto p = [&](int i, int j) { return channel(src.at(2 * c + j, 2 * r + i), ch); };
              v = (p(0, 0) / 2 + p(0, 1) / 2) / 2 + (p(1, 0) / 2 + p(1, 1) / 2) / 2;
            } else {
              for (const Contribution& con : kernel_of(mode)->out[y][x]) {
                const int value = channel(src.at(c * S + con.j, r * S + con.i), ch);
                for (auto [k, n] : con.terms) v += n * (value >> k);
              }
            }
            top = std::max(top, v);
            if (scanlines && scanline_row(mode, y, r * W + y)) v >>= 1;
            pixel |= static_cast<uint32_t>(v & 0xff) << (8 * ch);
          }
          out.px[static_cast<size_t>(by + y) * tw + bx + x] = pixel;
        }
      }
    }
  }
  if (largest) *largest = top;
  return out;
}

Picture scaled(int mode, bool scanlines, const Picture& src, int tw, int th) {
  // The target has a wider row than its width, to catch pitch mistakes.
  const int pitch = tw + 3;
  std::vector<uint32_t> buf(static_cast<size_t>(pitch) * th, UNTOUCHED);
  EXPECT_TRUE(scale_pixels(mode, scanlines, src.px.data(), src.w, src.h, src.w, buf.data(), tw, th, pitch));
  Picture out{tw, th, std::vector<uint32_t>(static_cast<size_t>(tw) * th)};
  for (int y = 0; y < th; ++y)
    for (int x = 0; x < tw; ++x) out.px[static_cast<size_t>(y) * tw + x] = buf[static_cast<size_t>(y) * pitch + x];
  for (int y = 0; y < th; ++y)
    for (int x = tw; x < pitch; ++x) EXPECT_EQ(buf[static_cast<size_t>(y) * pitch + x], UNTOUCHED);
  return out;
}

Picture random_canvas(unsigned seed, int w = 800, int h = 600) {
  std::mt19937 rng(seed);
  Picture p{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
  for (uint32_t& v : p.px) v = rng();
  return p;
}

Picture flat_canvas(uint32_t colour, int w = 800, int h = 600) {
  return Picture{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, colour)};
}

// Counts differing pixels and describes the first few.
::testing::AssertionResult same_pictures(const Picture& expected, const Picture& got) {
  int bad = 0;
  std::ostringstream first;
  for (int y = 0; y < expected.h; ++y) {
    for (int x = 0; x < expected.w; ++x) {
      const uint32_t e = expected.at(x, y), g = got.at(x, y);
      if (e != g && bad++ < 5) {
        first << " (" << x << "," << y << ") expected " << std::hex << e << " got " << g << std::dec;
      }
    }
  }
  if (bad == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << bad << " pixels differ:" << first.str();
}

constexpr int FILTER_MODES[] = {1, 2, 3, 5, 6, 7, 8};

// ---- Tests ------------------------------------------------------------------

TEST(CanvasScaler, every_filter_matches_its_term_table_in_its_window) {
  struct Case {
    int mode, window_w, window_h;
  };
  const Case windows[] = {{1, 400, 300}, {2, 533, 400}, {3, 600, 450}, {5, 960, 720},
                          {6, 1000, 750}, {7, 1200, 900}, {8, 1333, 1000}};
  const Picture canvas = random_canvas(1);
  for (const Case& c : windows) {
    for (bool scanlines : {false, true}) {
      SCOPED_TRACE("mode " + std::to_string(c.mode) + (scanlines ? " with scanlines" : ""));
      EXPECT_TRUE(same_pictures(reference(c.mode, scanlines, canvas, c.window_w, c.window_h),
                                scaled(c.mode, scanlines, canvas, c.window_w, c.window_h)));
    }
  }
}

TEST(CanvasScaler, mode_8_block_kernel_for_processors_without_avx2_matches_too) {
  const Picture canvas = random_canvas(5);
  g_scaler_wide_vectors = false;
  for (bool scanlines : {false, true}) {
    EXPECT_TRUE(same_pictures(reference(8, scanlines, canvas, 1920, 1080), scaled(8, scanlines, canvas, 1920, 1080)));
  }
  g_scaler_wide_vectors = true;
}

TEST(CanvasScaler, vector_and_block_kernels_match_wherever_the_output_lands) {
  // The vector kernels work in groups of eight blocks and leave the rest of
  // a row to the block kernel; the canvas widths below leave none, some or
  // all blocks over (mode 1's, 2's, 3's and 5's 16, 24, 32 and 40 columns
  // make exactly one group; 14, 21, 28 and 35 none), and every canvas is
  // read exactly to its last pixel. The targets are larger than, equal to
  // and smaller than the output, so the first drawn block is not always the
  // canvas's first; mode 6 canvases have at least three block rows for its
  // three scanline patterns.
  struct Case {
    int mode, canvas_w, canvas_h, extra_w, extra_h;
  };
  const Case cases[] = {
      {8, 800, 600, -329, -297}, {8, 99, 60, 6, 4},  {8, 24, 3, 0, 0},   {8, 21, 9, 2, 2},
      {8, 75, 12, 35, 10},       {8, 72, 30, -7, 0}, {7, 800, 600, -199, -101}, {7, 99, 60, 3, 1},
      {7, 16, 2, 0, 0},          {7, 14, 6, 1, 5},   {7, 75, 12, 24, 9},  {7, 72, 30, -5, -4},
      {6, 800, 600, -213, -101}, {6, 100, 24, 5, 3}, {6, 32, 12, 0, 0},   {6, 28, 16, 1, 0},
      {6, 60, 20, 9, -7},        {6, 99, 13, -4, 6},
      {5, 800, 600, -161, -97},  {5, 40, 5, 0, 0},   {5, 35, 10, 3, 2},   {5, 125, 15, 7, 1},
      {5, 99, 24, -13, 0},       {5, 200, 10, -7, -6},
      {3, 800, 600, -111, -61},  {3, 32, 4, 0, 0},   {3, 28, 8, 2, 1},    {3, 100, 12, 5, 2},
      {3, 99, 17, -5, 0},        {3, 64, 8, -4, -3},
      {2, 800, 600, -93, -41},   {2, 24, 3, 0, 0},   {2, 21, 6, 1, 3},    {2, 75, 9, 4, 0},
      {2, 100, 10, -3, 2},       {2, 48, 6, -2, -2},
      {1, 800, 600, -51, -33},   {1, 16, 2, 0, 0},   {1, 14, 4, 3, 1},    {1, 99, 7, 2, 0},
      {1, 50, 6, -3, 1},         {1, 32, 4, -1, -1},
  };
  for (bool wide : {true, false}) {
    g_scaler_wide_vectors = wide;
    for (const Case& c : cases) {
      const ScaleLayout l = scale_layout(c.mode, c.canvas_w, c.canvas_h, 0, 0);
      const int tw = l.width + c.extra_w, th = l.height + c.extra_h;
      const Picture canvas = random_canvas(static_cast<unsigned>(c.canvas_w * 31 + c.canvas_h), c.canvas_w, c.canvas_h);
      for (bool scanlines : {false, true}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + (wide ? " vector" : " block") + " kernel, canvas " +
                     std::to_string(c.canvas_w) + "x" + std::to_string(c.canvas_h) + " on " + std::to_string(tw) +
                     "x" + std::to_string(th) + (scanlines ? " with scanlines" : ""));
        EXPECT_TRUE(same_pictures(reference(c.mode, scanlines, canvas, tw, th), scaled(c.mode, scanlines, canvas, tw, th)));
      }
    }
  }
  g_scaler_wide_vectors = true;
}

TEST(CanvasScaler, output_region_is_centred_and_only_whole_blocks_are_drawn) {
  struct Case {
    int mode, target_w, target_h;
    ScaleLayout expected;
  };
  const Case cases[] = {
      {8, 1920, 1080, {3, 5, 1330, 1000, 295, 40}},  // full screen on a 1920x1080 desktop
      {6, 1024, 768, {4, 5, 1000, 750, 12, 9}},
      {2, 533, 400, {3, 2, 532, 400, 0, 0}},
      {8, 1333, 1000, {3, 5, 1330, 1000, 1, 0}},
      {1, 401, 301, {2, 1, 400, 300, 0, 0}},
      {4, 1920, 1080, {0, 1, 800, 600, 560, 240}},
      {1, 390, 290, {2, 1, 400, 300, -5, -5}},  // smaller than the output
      {5, 950, 700, {5, 6, 960, 720, -5, -10}},
      {8, 1201, 901, {3, 5, 1330, 1000, -65, -50}},  // the vector kernel clipped on every side
  };
  const Picture canvas = random_canvas(2);
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " on " + std::to_string(c.target_w) + "x" +
                 std::to_string(c.target_h));
    const ScaleLayout l = scale_layout(c.mode, 800, 600, c.target_w, c.target_h);
    EXPECT_EQ(l.source_block, c.expected.source_block);
    EXPECT_EQ(l.output_block, c.expected.output_block);
    EXPECT_EQ(l.width, c.expected.width);
    EXPECT_EQ(l.height, c.expected.height);
    EXPECT_EQ(l.x0, c.expected.x0);
    EXPECT_EQ(l.y0, c.expected.y0);
    if (c.mode == 4) continue;
    EXPECT_TRUE(same_pictures(reference(c.mode, true, canvas, c.target_w, c.target_h),
                              scaled(c.mode, true, canvas, c.target_w, c.target_h)));
  }
}

TEST(CanvasScaler, modes_without_a_filter_are_left_to_the_plain_copy) {
  for (int mode : {0, 4, 9, -1, 10}) {
    EXPECT_FALSE(mode_has_filter(mode)) << mode;
    uint32_t src = 0, dst = 0;
    EXPECT_FALSE(scale_pixels(mode, false, &src, 1, 1, 1, &dst, 1, 1, 1)) << mode;
  }
  for (int mode : FILTER_MODES) EXPECT_TRUE(mode_has_filter(mode)) << mode;
}

TEST(CanvasScaler, full_channels_never_carry_into_their_neighbours) {
  // White gives 252..255 in every channel; with alternate channels full and
  // empty, the empty ones must stay exactly 0.
  for (int mode : FILTER_MODES) {
    SCOPED_TRACE(mode);
    const ScaleLayout l = scale_layout(mode, 120, 120, 0, 0);
    int largest = 0;
    reference(mode, false, flat_canvas(0xffffffffu, 120, 120), l.width, l.height, &largest);
    EXPECT_LE(largest, 255) << "a term set adds up to more than a channel holds";
    for (uint32_t colour : {0xffffffffu, 0x00ff00ffu, 0xff00ff00u}) {
      const Picture out = scaled(mode, false, flat_canvas(colour, 120, 120), l.width, l.height);
      for (uint32_t p : out.px) {
        for (int ch = 0; ch < 4; ++ch) {
          const int full = channel(colour, ch) == 255;
          const int v = channel(p, ch);
          if (full) {
            ASSERT_GE(v, 252) << std::hex << p;
          } else {
            ASSERT_EQ(v, 0) << std::hex << p;
          }
        }
      }
    }
  }
}

TEST(CanvasScaler, flat_colours_stay_within_each_filters_largest_deviation) {
  // The filters are not exact for flat colours; these are the largest
  // deviations over all 256 channel values.
  struct Case {
    int mode, largest_deviation;
  };
  const Case cases[] = {{1, 1}, {2, 12}, {3, 12}, {5, 10}, {6, 6}, {7, 3}, {8, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const ScaleLayout l = scale_layout(c.mode, 60, 60, 0, 0);
    int worst = 0;
    for (uint32_t v = 0; v < 256; ++v) {
      const uint32_t colour = v * 0x01010101u;
      const Picture out = scaled(c.mode, false, flat_canvas(colour, 60, 60), l.width, l.height);
      for (uint32_t p : out.px) {
        for (int ch = 0; ch < 4; ++ch) worst = std::max(worst, std::abs(channel(p, ch) - static_cast<int>(v)));
      }
      if (c.mode == 6) {
        // Block corners copy a source pixel exactly.
        for (int y : {0, 4})
          for (int x : {0, 4}) EXPECT_EQ(out.at(x, y), colour);
      }
    }
    EXPECT_EQ(worst, c.largest_deviation);
  }
}

TEST(CanvasScaler, modes_2_and_8_never_show_the_last_two_canvas_columns) {
  Picture canvas = random_canvas(3);
  for (int mode : {2, 8}) {
    SCOPED_TRACE(mode);
    const int tw = mode == 2 ? 533 : 1333, th = mode == 2 ? 400 : 1000;
    const Picture before = scaled(mode, false, canvas, tw, th);
    Picture changed = canvas;
    for (int y = 0; y < 600; ++y) {
      for (int x : {798, 799}) changed.px[static_cast<size_t>(y) * 800 + x] = 0x12345678u;
    }
    EXPECT_TRUE(same_pictures(before, scaled(mode, false, changed, tw, th)));
  }
}

TEST(CanvasScaler, mode_7_scanlines_are_half_the_blend_of_their_neighbours) {
  const Picture canvas = random_canvas(4, 40, 40);
  const Picture plain = scaled(7, false, canvas, 60, 60);
  const Picture lined = scaled(7, true, canvas, 60, 60);
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) {
      const uint32_t expected = y % 3 == 1 ? (plain.at(x, y) >> 1) & 0x7f7f7f7fu : plain.at(x, y);
      ASSERT_EQ(lined.at(x, y), expected) << x << "," << y;
    }
  }
}

}  // namespace
