// Kept stretched copies against SDL's software renderer stretching a texture
// itself on every copy: the same pixels, and only while they are drawn.
#include <gtest/gtest.h>

#include <string>

#include "canvas/DirectBlend.h"
#include "canvas/PixelSnap.h"
#include "canvas/SdlHandles.h"
#include "canvas/StretchCache.h"
#include "RandomPixels.h"

namespace eng {
namespace {

// Two software renderers on like canvases of random pixels, a random
// translucent picture as a texture of each.
class StretchedCopies : public testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 2; ++i) {
      canvas_[i].reset(SDL_CreateRGBSurfaceWithFormat(0, 100, 80, 32, SDL_PIXELFORMAT_RGB888));
      ASSERT_TRUE(canvas_[i]);
      FillRandom(canvas_[i].get(), 5);
      renderer_[i].reset(SDL_CreateSoftwareRenderer(canvas_[i].get()));
      ASSERT_TRUE(renderer_[i]);
    }
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(picture);
    FillRandom(picture.get(), 6);
    for (int i = 0; i < 2; ++i) {
      texture_[i] = MakeTexture(renderer_[i].get(), picture.get());
      ASSERT_TRUE(texture_[i]);
      SDL_SetTextureScaleMode(texture_[i].get(), SDL_ScaleModeLinear);
    }
  }

  SurfacePtr canvas_[2];
  RendererPtr renderer_[2];
  TexturePtr texture_[2];
};

TEST_F(StretchedCopies, DrawTheSamePixelsAsSdlsOwnStretch) {
  StretchCache cache(renderer_[1].get());
  const SDL_Rect target{7, 9, 41, 17};  // wider and shorter than the 30x20 picture
  SDL_Texture* copy = nullptr;
  for (int frame = 0; frame < 2; ++frame) {
    cache.BeginFrame(100 * 80);
    copy = cache.Get("picture", texture_[1].get(), target.w, target.h);
  }
  ASSERT_TRUE(copy);
  SDL_SetTextureAlphaMod(texture_[0].get(), 200);
  SDL_SetTextureAlphaMod(copy, 200);
  SDL_RenderCopy(renderer_[0].get(), texture_[0].get(), nullptr, &target);
  const SDL_Rect unscaled{target.x, target.y, target.w, target.h};
  SDL_RenderCopy(renderer_[1].get(), copy, nullptr, &unscaled);
  SDL_RenderFlush(renderer_[0].get());
  SDL_RenderFlush(renderer_[1].get());
  EXPECT_TRUE(SamePixels(canvas_[0].get(), canvas_[1].get()));
}

TEST_F(StretchedCopies, AreKeptOnlyWhileTheyRestAtOneSize) {
  StretchCache cache(renderer_[0].get());
  SDL_Texture* source = texture_[0].get();
  // Growing in, a size a frame: never worth a copy.
  for (int width = 31; width < 40; ++width) {
    cache.BeginFrame(100 * 80);
    EXPECT_FALSE(cache.Get("title", source, width, 20)) << width;
  }
  EXPECT_EQ(cache.bytesHeld(), 0u);
  // At rest from here on: kept from its second frame at that size.
  cache.BeginFrame(100 * 80);
  EXPECT_FALSE(cache.Get("title", source, 40, 20));
  cache.BeginFrame(100 * 80);
  EXPECT_TRUE(cache.Get("title", source, 40, 20));
  EXPECT_EQ(cache.bytesHeld(), 40u * 20 * 4);
  // Another picture at the same size is another copy, of its own.
  EXPECT_FALSE(cache.Get("bubble", source, 40, 20));
  // Not drawn for a frame: gone.
  cache.BeginFrame(100 * 80);
  cache.BeginFrame(100 * 80);
  EXPECT_EQ(cache.bytesHeld(), 0u);
}

TEST_F(StretchedCopies, StayWithinAWindowsWorthOfPixels) {
  StretchCache cache(renderer_[0].get());
  for (int frame = 0; frame < 2; ++frame) {
    cache.BeginFrame(40 * 40);
    EXPECT_TRUE(cache.Get("a", texture_[0].get(), 40, 30) || frame == 0);
    EXPECT_FALSE(cache.Get("b", texture_[0].get(), 40, 30));  // 2 x 4,800 bytes > 6,400
  }
  EXPECT_LE(cache.bytesHeld(), 40u * 40 * 4);
}

struct FractionCase {
  const char* name;
  SDL_FRect target;
};

class SoftwareCopyRects : public StretchedCopies, public testing::WithParamInterface<FractionCase> {};

// An integer copy to SoftwareCopyRect's rectangle lands on the pixels SDL's
// own copy to the fractional one does, in a viewport off the canvas corner.
TEST_P(SoftwareCopyRects, LandWhereSdlsFractionalCopyLands) {
  const SDL_Rect viewport{11, 3, 80, 70};
  for (const RendererPtr& renderer : renderer_) SDL_RenderSetViewport(renderer.get(), &viewport);
  const SDL_FRect& target = GetParam().target;
  SDL_RenderCopyF(renderer_[0].get(), texture_[0].get(), nullptr, &target);
  const SDL_Rect whole = SoftwareCopyRect(target);
  SDL_RenderCopy(renderer_[1].get(), texture_[1].get(), nullptr, &whole);
  SDL_RenderFlush(renderer_[0].get());
  SDL_RenderFlush(renderer_[1].get());
  EXPECT_TRUE(SamePixels(canvas_[0].get(), canvas_[1].get()));
}

INSTANTIATE_TEST_SUITE_P(Rects, SoftwareCopyRects,
                         testing::Values(FractionCase{"NearlyWhole", {4.9f, 6.2f, 30.7f, 19.6f}},
                                         FractionCase{"Stretched", {10.5f, 0.5f, 44.5f, 25.9f}},
                                         FractionCase{"LeftOfTheViewport", {-3.4f, 2.7f, 33.3f, 20.2f}}),
                         [](const testing::TestParamInfo<FractionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
