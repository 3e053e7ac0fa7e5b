// Our own blending of translucent textures and washes against SDL's software blitter:
// a frame composed either way must be the same to the bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "canvas/DirectBlend.h"
#include "canvas/PixelBlend.h"
#include "canvas/SdlHandles.h"
#include "RandomPixels.h"

namespace eng {
namespace {

// At 32 bits a pixel the tests can read each row as std::uint32_t. A surface that could not be
// made comes back null, so callers check it before use.
SurfacePtr Surface(int width, int height, Uint32 format) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
}

struct FormatCase {
  const char* name;
  Uint32 format;  // of the surface drawn on
};

// One destination keeps an alpha channel and the other has none. The blend must therefore match
// SDL both when the destination's alpha changes and when the top byte is unused.
const FormatCase kFormats[] = {{"OntoArgb", SDL_PIXELFORMAT_ARGB8888}, {"OntoXrgb", SDL_PIXELFORMAT_RGB888}};

std::string FormatName(const testing::TestParamInfo<FormatCase>& info) { return info.param.name; }

class BlendRowLikeSdl : public testing::TestWithParam<FormatCase> {};

// A row length that is no multiple of the pixels blended at once.
TEST_P(BlendRowLikeSdl, GivesTheBlittersPixelsToTheBit) {
  // 1023 leaves 3 pixels over in groups of four, 7 in groups of eight and 15 in groups of sixteen,
  // so the leftover pixels at the row's end are compared too.
  constexpr int kWidth = 1023;
  SurfacePtr src = Surface(kWidth, 1, SDL_PIXELFORMAT_ARGB8888);
  SurfacePtr bySdl = Surface(kWidth, 1, GetParam().format);
  SurfacePtr byUs = Surface(kWidth, 1, GetParam().format);
  ASSERT_TRUE(src && bySdl && byUs);
  FillRandom(src.get(), 1);
  // Both destinations take seed 2 and so start out equal; any difference at the end comes from the
  // blending alone.
  FillRandom(bySdl.get(), 2);
  FillRandom(byUs.get(), 2);
  SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_BLEND);
  ASSERT_EQ(SDL_BlitSurface(src.get(), nullptr, bySdl.get(), nullptr), 0);
  BlendRow(static_cast<const std::uint32_t*>(src->pixels), static_cast<std::uint32_t*>(byUs->pixels), kWidth);
  EXPECT_TRUE(SamePixels(bySdl.get(), byUs.get()));
}

INSTANTIATE_TEST_SUITE_P(Formats, BlendRowLikeSdl, testing::ValuesIn(kFormats), FormatName);

class WashRowLikeSdl : public testing::TestWithParam<std::tuple<FormatCase, int>> {};

// A dimming wash: an opaque surface of one colour blitted by its alpha.
TEST_P(WashRowLikeSdl, GivesTheBlittersPixelsToTheBit) {
  const auto& [format, alpha] = GetParam();
  constexpr int kWidth = 1023;
  // Red 0x1b, green 0x2a, blue 0x4f. The same number serves as SDL_FillRect's raw pixel and as
  // WashRow's colour, because the wash surface stores its channels in just that order.
  constexpr std::uint32_t kColour = 0x1b2a4f;
  SurfacePtr wash = Surface(kWidth, 1, SDL_PIXELFORMAT_RGB888);
  SurfacePtr bySdl = Surface(kWidth, 1, format.format);
  SurfacePtr byUs = Surface(kWidth, 1, format.format);
  ASSERT_TRUE(wash && bySdl && byUs);
  SDL_FillRect(wash.get(), nullptr, kColour);
  FillRandom(bySdl.get(), 2);
  FillRandom(byUs.get(), 2);
  // A surface without an alpha channel starts with blending off. Without this call the alpha set
  // next would not mix the colour with what lies beneath.
  SDL_SetSurfaceBlendMode(wash.get(), SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceAlphaMod(wash.get(), static_cast<Uint8>(alpha));
  ASSERT_EQ(SDL_BlitSurface(wash.get(), nullptr, bySdl.get(), nullptr), 0);
  // The last argument tells WashRow whether the destination has an alpha channel: the mask is zero
  // for RGB888 and nonzero for ARGB8888.
  WashRow(kColour, alpha, static_cast<std::uint32_t*>(byUs->pixels), kWidth, byUs->format->Amask != 0);
  EXPECT_TRUE(SamePixels(bySdl.get(), byUs.get()));
}

INSTANTIATE_TEST_SUITE_P(FormatsAndAlphas, WashRowLikeSdl,
                         testing::Combine(testing::ValuesIn(kFormats), testing::Values(1, 77, 128, 254)),
                         [](const testing::TestParamInfo<WashRowLikeSdl::ParamType>& info) {
                           // Gives names such as OntoArgb_Alpha77. GoogleTest wants them unique,
                           // and made of letters, digits and underscores.
                           return std::string(std::get<0>(info.param).name) + "_Alpha" +
                                  std::to_string(std::get<1>(info.param));
                         });

struct PlaceCase {
  const char* name;
  SDL_Rect target;  // viewport pixels; the texture is 30x20, the viewport 60x40 at (10, 5)
};

// At (-7, -4) a 23x16 part stays visible, at x 45 the left 15 columns, at y 33 the top 7 rows.
// (70, 50) lies past both far edges of the 60x40 viewport, so nothing may be drawn.
const PlaceCase kPlaces[] = {
    {"Inside", {12, 9, 30, 20}},         {"OverTheLeftAndTopEdges", {-7, -4, 30, 20}},
    {"OverTheRightEdge", {45, 10, 30, 20}}, {"OverTheBottomEdge", {3, 33, 30, 20}},
    {"WhollyOutside", {70, 50, 30, 20}},
};

class DirectCopy : public testing::TestWithParam<std::tuple<FormatCase, PlaceCase>> {};

// A letterboxed viewport within a larger surface: nothing lands outside it.
TEST_P(DirectCopy, DrawsWhatSdlDrawsClippedToTheViewport) {
  const auto& [format, place] = GetParam();
  const SDL_Rect area{10, 5, 60, 40};
  SurfacePtr bySdl = Surface(80, 50, format.format);
  SurfacePtr byUs = Surface(80, 50, format.format);
  SurfacePtr picture = Surface(30, 20, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(bySdl && byUs && picture);
  FillRandom(bySdl.get(), 3);
  FillRandom(byUs.get(), 3);
  FillRandom(picture.get(), 4);

  // Each renderer draws straight into its surface. Locals are destroyed in reverse order, so the
  // textures go before their renderer and the renderer before its surface.
  RendererPtr sdl(SDL_CreateSoftwareRenderer(bySdl.get()));
  RendererPtr ours(SDL_CreateSoftwareRenderer(byUs.get()));
  ASSERT_TRUE(sdl && ours);
  for (SDL_Renderer* renderer : {sdl.get(), ours.get()}) {
    SDL_RenderSetViewport(renderer, &area);
    // SDL takes the clip rectangle relative to the viewport, hence (0, 0) and not the viewport's
    // own corner.
    const SDL_Rect clip{0, 0, area.w, area.h};
    SDL_RenderSetClipRect(renderer, &clip);
  }
  TexturePtr sdlTexture = MakeTexture(sdl.get(), picture.get());
  TexturePtr ourTexture = MakeTexture(ours.get(), picture.get());
  ASSERT_TRUE(sdlTexture && ourTexture);
  SDL_RenderCopy(sdl.get(), sdlTexture.get(), nullptr, &place.target);
  // SDL may queue draw commands; the flush makes sure they have reached the surface before its
  // pixels are compared.
  SDL_RenderFlush(sdl.get());

  DirectBlend direct(ours.get(), byUs.get());
  // Copy must accept even the target wholly outside: having nothing to draw is no refusal.
  ASSERT_TRUE(direct.Copy(ourTexture.get(), place.target, area));
  SDL_RenderFlush(ours.get());
  EXPECT_TRUE(SamePixels(bySdl.get(), byUs.get()));
}

INSTANTIATE_TEST_SUITE_P(Places, DirectCopy, testing::Combine(testing::ValuesIn(kFormats), testing::ValuesIn(kPlaces)),
                         [](const testing::TestParamInfo<DirectCopy::ParamType>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A texture it cannot read, or one asked at another size, is left to SDL.
TEST(DirectCopyRefuses, TexturesItCannotCopyAsTheyAre) {
  SurfacePtr canvas = Surface(40, 40, SDL_PIXELFORMAT_RGB888);
  SurfacePtr picture = Surface(10, 10, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(canvas && picture);
  RendererPtr renderer(SDL_CreateSoftwareRenderer(canvas.get()));
  ASSERT_TRUE(renderer);
  DirectBlend direct(renderer.get(), canvas.get());
  // SDL makes this texture with static access, which cannot be locked to read its pixels.
  TexturePtr fixed(SDL_CreateTextureFromSurface(renderer.get(), picture.get()));
  TexturePtr readable = MakeTexture(renderer.get(), picture.get());
  ASSERT_TRUE(fixed && readable);
  const SDL_Rect area{0, 0, 40, 40};
  EXPECT_FALSE(direct.Copy(fixed.get(), {0, 0, 10, 10}, area));
  EXPECT_FALSE(direct.Copy(readable.get(), {0, 0, 12, 10}, area));
  // The same texture at its own 10x10 size is accepted, so the refusal above is due to the
  // 12-pixel width alone.
  EXPECT_TRUE(direct.Copy(readable.get(), {0, 0, 10, 10}, area));
}

}  // namespace
}  // namespace eng
