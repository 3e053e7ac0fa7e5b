// Loaded into the game by bench_window (LD_PRELOAD): counts the pictures the
// game hands to the display, so the benchmark sees presents without the game
// having to report them. Writes the count to $ORVANE_PRESENT_COUNT_FILE at exit.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

struct SDL_Renderer;

namespace {
unsigned long presents = 0;
}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  ++presents;
  real(renderer);
}

__attribute__((destructor)) static void WriteCount() {
  const char* path = std::getenv("ORVANE_PRESENT_COUNT_FILE");
  if (!path) return;
  std::FILE* out = std::fopen(path, "w");
  if (!out) return;
  std::fprintf(out, "%lu\n", presents);
  std::fclose(out);
}
