#pragma once

#include <cstdint>

namespace eng {

// Blends a row of ARGB8888 pixels over 32-bit pixels of the same channel
// order (ARGB8888 or XRGB8888), with exactly the arithmetic SDL's software
// blitter uses for a plain alpha blend on x86 (per channel
// src*a/256 + dst*(255-a)/256, the alpha channel blended too; alpha 0 leaves
// the pixel, alpha 255 copies it), so a frame composed with it looks the same
// to the bit, several pixels at a time.
void BlendRow(const std::uint32_t* src, std::uint32_t* dst, int count);

// Blends one colour `rgb` at `alpha` over a row of such pixels, as SDL's
// blitter blends an opaque surface by its alpha: per channel
// dst + (src - dst) * alpha / 256, red and blue worked out together in one
// word as SDL does. The byte above blue, green and red is 255 where the
// pixels have alpha; without, SDL keeps it (zeroes it at exactly half).
void WashRow(std::uint32_t rgb, int alpha, std::uint32_t* dst, int count, bool dstHasAlpha);

}  // namespace eng
