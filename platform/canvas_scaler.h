#pragma once
// The fixed filters that scale the 800x600 canvas to the window sizes of
// size modes 1 to 8. They work on whole 32-bit pixels, all four channels at
// once, by shift, mask and add: a term [k] is every channel shifted right by
// k bits, so a channel never carries into its neighbour.

#include <cstdint>

struct ScaleLayout {
  int32_t source_block;  // source block edge; 0 for the plain copy
  int32_t output_block;  // output block edge
  int32_t width;         // output size
  int32_t height;
  int32_t x0;            // top-left of the output region in the target
  int32_t y0;
};

// The output region of a mode on a target of the given size, for a source of
// the given size: blocks are counted by rounding down, so modes 2 and 8 never
// read the source's last two columns. Modes without a filter (0, 4, 9 and any
// other) are a plain copy of the whole source.
ScaleLayout scale_layout(int mode, int32_t source_width, int32_t source_height, int32_t target_width,
                         int32_t target_height);

// True for the modes 1, 2, 3, 5, 6, 7 and 8 that have a filter.
bool mode_has_filter(int mode);

// Runs the filter of `mode` from src into dst (pitches in pixels), the output
// centred in the target. Only blocks that lie wholly inside the target are
// written; pixels outside the output region are not touched. Scanlines
// halve the listed rows of modes 5 to 8. False for a mode without a filter.
bool scale_pixels(int mode, bool scanlines, const uint32_t* src, int32_t src_width, int32_t src_height,
                  int32_t src_pitch, uint32_t* dst, int32_t dst_width, int32_t dst_height, int32_t dst_pitch);

// Every filter uses 256-bit vector instructions where the processor has
// them; tests clear this to check the block kernels that run everywhere else.
extern bool g_scaler_wide_vectors;
