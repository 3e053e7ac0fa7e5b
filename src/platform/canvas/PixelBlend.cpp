/*
 * Blends rows of 32-bit pixels in place, either source pixels by their own alpha or one colour at
 * a fixed alpha. Both row functions take four pixels at a time where SSE2 is compiled in and leave
 * the remainder to a scalar function, which does the whole row elsewhere. The two paths must agree
 * to the bit, so a change to one formula has to be made in the other too. A count of zero or less
 * touches nothing.
 */
#include "canvas/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {
namespace {

// Colour is weighted by a, the alpha channel by 255, and both products are cut down before they
// are added, so a sum fits its byte and cannot carry into the next channel. For example,
// 0x80ff0000 over 0xff000000 gives red 127 and alpha 127 + 126 = 253.
std::uint32_t BlendPixel(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t sc = (s >> shift) & 0xff, dc = (d >> shift) & 0xff;
    const std::uint32_t weight = shift == 24 ? 255 : a;
    out |= (((sc * weight) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
  }
  return out;
}

// A darker colour makes the unsigned difference wrap, which still adds up correctly because the
// masks drop the stray high bits along with the fractions. Green 100 at alpha 128 over green 200
// adds -50 and gives 150.
std::uint32_t WashPixel(std::uint32_t rgb, std::uint32_t alpha, std::uint32_t d, std::uint32_t top) {
  const std::uint32_t redBlue = ((d & 0xff00ff) + (((rgb & 0xff00ff) - (d & 0xff00ff)) * alpha >> 8)) & 0xff00ff;
  const std::uint32_t green = ((d & 0xff00) + (((rgb & 0xff00) - (d & 0xff00)) * alpha >> 8)) & 0xff00;
  return redBlue | green | (top == 0xffffffffu ? d & 0xff000000u : top);
}

#if defined(__SSE2__)
// The low 32 bits of each lane's product, which SSE2 has no one instruction for.
__m128i MultiplyLow32(__m128i a, __m128i b) {
  // This multiply reads only lanes 0 and 2, so the odd lanes are shifted down for a second one;
  // the shuffles and the unpack then restore the order 0, 1, 2, 3.
  const __m128i even = _mm_mul_epu32(a, b);
  const __m128i odd = _mm_mul_epu32(_mm_srli_si128(a, 4), _mm_srli_si128(b, 4));
  return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                            _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

// Two pixels unpacked to 16-bit channels.
__m128i BlendHalf(__m128i s16, __m128i d16) {
  const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i bytes = _mm_set1_epi16(255);
  __m128i a = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
  a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
  // OR with 255 forces the weight in the alpha lane to 255, while XOR with 255 gives 255 - a in
  // all lanes. Products reach at most 65025, which fits an unsigned 16-bit lane.
  const __m128i srcWeight = _mm_or_si128(a, alphaLanes);
  const __m128i dstWeight = _mm_xor_si128(a, bytes);
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, srcWeight), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(d16, dstWeight), 8));
}
#endif

}  // namespace

void BlendRow(const std::uint32_t* src, std::uint32_t* dst, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(255);
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i a = _mm_srli_epi32(s, 24);
    const __m128i clear = _mm_cmpeq_epi32(a, zero);
    const __m128i solid = _mm_cmpeq_epi32(a, opaque);
    if (_mm_movemask_epi8(clear) == 0xffff) continue;
    if (_mm_movemask_epi8(solid) == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i low = BlendHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = BlendHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    const __m128i mixed = _mm_packus_epi16(low, high);
    // Clear and solid pixels in a mixed group must bypass the formula: at alpha 255 it would turn
    // a channel of 255 into 254, and at alpha 0 it would darken the destination by one.
    const __m128i kept = _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(solid, s));
    const __m128i out = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, solid), mixed), kept);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
#endif
  for (; i < count; ++i) dst[i] = BlendPixel(src[i], dst[i]);
}

void WashRow(std::uint32_t rgb, int alpha, std::uint32_t* dst, int count, bool dstHasAlpha) {
  const auto a = static_cast<std::uint32_t>(alpha);
  // What goes above the colour: all ones stands for the pixel's own byte.
  const std::uint32_t top = dstHasAlpha ? 0xff000000u : a == 128 ? 0u : 0xffffffffu;
  int i = 0;
#if defined(__SSE2__)
  const __m128i redBlueMask = _mm_set1_epi32(0xff00ff), greenMask = _mm_set1_epi32(0xff00);
  const __m128i redBlue = _mm_set1_epi32(static_cast<int>(rgb & 0xff00ff));
  const __m128i green = _mm_set1_epi32(static_cast<int>(rgb & 0xff00));
  const __m128i weight = _mm_set1_epi32(static_cast<int>(a));
  // One of these two is always zero, so OR-ing them below makes the same choice as the test of top
  // in WashPixel, without a branch.
  const __m128i keepTop = _mm_set1_epi32(top == 0xffffffffu ? static_cast<int>(0xff000000u) : 0);
  const __m128i setTop = _mm_set1_epi32(top == 0xffffffffu ? 0 : static_cast<int>(top));
  for (; i + 4 <= count; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i dRedBlue = _mm_and_si128(d, redBlueMask), dGreen = _mm_and_si128(d, greenMask);
    const __m128i rb = _mm_and_si128(
        _mm_add_epi32(dRedBlue, _mm_srli_epi32(MultiplyLow32(_mm_sub_epi32(redBlue, dRedBlue), weight), 8)),
        redBlueMask);
    const __m128i g = _mm_and_si128(
        _mm_add_epi32(dGreen, _mm_srli_epi32(MultiplyLow32(_mm_sub_epi32(green, dGreen), weight), 8)), greenMask);
    const __m128i above = _mm_or_si128(_mm_and_si128(d, keepTop), setTop);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(_mm_or_si128(rb, g), above));
  }
#endif
  for (; i < count; ++i) dst[i] = WashPixel(rgb, a, dst[i], top);
}

}  // namespace eng
