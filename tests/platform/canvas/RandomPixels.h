/*
 * Repeatable pixels and an exact comparison for tests that draw one thing in two ways: one seed
 * gives surfaces of equal size the same starting pixels.
 */
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <random>

namespace eng {

// Random pixels, with runs of fully clear and fully opaque ones as pictures have.
inline void FillRandom(SDL_Surface* surface, unsigned seed) {
  std::mt19937 random(seed);
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      std::uint32_t pixel = random();
      // In every twenty columns, 5 to 9 become opaque and 10 to 14 clear, their colours left
      // random.
      if ((x / 5) % 4 == 1) pixel |= 0xff000000u;
      if ((x / 5) % 4 == 2) pixel &= 0x00ffffffu;
      row[x] = pixel;
    }
  }
}

// Compares a's width and height only, ignoring padding at row ends; b must be at least as large.
inline bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                    static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4) != 0)
      return false;
  return true;
}

}  // namespace eng
