// Cost of scaling a busy 800x600 canvas per size mode, beside a plain copy
// of the same number of output bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/canvas_scaler.h"
#include "platform/video.h"

namespace {

const std::vector<uint32_t>& busy_canvas() {
  static const std::vector<uint32_t> canvas = [] {
    std::mt19937 rng(7);
    std::vector<uint32_t> v(800 * 600);
    for (uint32_t& p : v) p = rng();
    return v;
  }();
  return canvas;
}

void scale_mode(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  const bool scanlines = state.range(1) != 0;
  g_scaler_wide_vectors = state.range(2) != 0;
  const int w = size_mode_width(mode), h = size_mode_height(mode);
  std::vector<uint32_t> target(static_cast<size_t>(w) * h);
  const std::vector<uint32_t>& canvas = busy_canvas();
  for (auto _ : state) {
    scale_pixels(mode, scanlines, canvas.data(), 800, 600, 800, target.data(), w, h, w);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  const ScaleLayout l = scale_layout(mode, 800, 600, w, h);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(l.width) * l.height * 4);
  state.SetLabel(std::to_string(l.width) + "x" + std::to_string(l.height));
  g_scaler_wide_vectors = true;
}

// The same number of bytes as the mode's output, copied with memcpy.
void copy_output_bytes(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  const ScaleLayout l = scale_layout(mode, 800, 600, size_mode_width(mode), size_mode_height(mode));
  const size_t bytes = static_cast<size_t>(l.width) * l.height * 4;
  std::vector<uint8_t> from(bytes, 0x5a), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
  state.SetLabel(std::to_string(l.width) + "x" + std::to_string(l.height));
}

// Per mode, the copy first and then the scaling, with and without scanlines
// where the mode has them and also without 256-bit vectors, as on processors
// that lack them: the copy a mode is held against runs beside it, under the
// same load of the machine.
const bool g_registered = [] {
  for (int mode : {1, 2, 3, 5, 6, 7, 8}) {
    benchmark::RegisterBenchmark("copy_output_bytes", copy_output_bytes)
        ->ArgNames({"mode"})
        ->Args({mode})
        ->Unit(benchmark::kMicrosecond);
    for (int wide : {1, 0}) {
      for (int scanlines : {0, 1}) {
        if (scanlines != 0 && mode < 5) continue;
        benchmark::RegisterBenchmark("scale_mode", scale_mode)
            ->ArgNames({"mode", "scanlines", "wide"})
            ->Args({mode, scanlines, wide})
            ->Unit(benchmark::kMicrosecond);
      }
    }
  }
  return true;
}();

}  // namespace
