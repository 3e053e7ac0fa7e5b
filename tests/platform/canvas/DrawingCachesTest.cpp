// The window's picture and text caches and its pixel snapping, on SDL's
// software renderer drawing into memory: no display needed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "canvas/ImageAndFontLibraries.h"
#include "canvas/PictureCache.h"
#include "canvas/PixelSnap.h"
#include "canvas/SdlHandles.h"
#include "canvas/TextCache.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A 100x100 drawing area: the picture cache keeps four of it (160,000
// bytes), the text cache one (40,000 bytes).
constexpr int kSide = 100;
constexpr long kArea = kSide * kSide;
// Budgets are in bytes, at four a pixel, while BeginFrame takes pixels. A 60x60 raster is 14,400
// bytes, so eleven fit in 160,000 and a twelfth does not.
constexpr std::size_t kPictureBudget = 4 * kArea * 4;
constexpr std::size_t kTextBudget = kArea * 4;

// The drawing spans 10x10 units, so a body covering 0 to 10 both ways fills the whole raster at
// whatever square size is asked.
std::string SquareSvg(const std::string& body) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)" + body +
         "</svg>";
}

class DrawingCaches : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running at the same time out of each other's files.
    // A parameterised test's name contains a slash, which makes this a nested path;
    // create_directories makes the levels in between.
    folder_ = fs::temp_directory_path() /
              ("orvane_caches_" + std::to_string(getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface_);
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    ASSERT_TRUE(renderer_) << SDL_GetError();
  }
  void TearDown() override {
    // GoogleTest calls TearDown even after a failed assertion in SetUp, so this must cope with a
    // half-made fixture.
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  // A file holding `svg`, named by `name`.
  std::string Picture(const std::string& name, const std::string& svg) {
    const fs::path path = folder_ / (name + ".svg");
    // The stream is a temporary, destroyed at the end of this statement. The file is thus written
    // out and closed before a cache opens it.
    std::ofstream(path) << svg;
    return path.string();
  }
  // The files all hold the same drawing under different paths. The tests count a raster for each
  // path, so the cache must tell pictures apart by path and not by content.
  std::vector<std::string> Squares(int count) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i)
      paths.push_back(Picture("square" + std::to_string(i), SquareSvg(R"(<rect width="10" height="10" fill="#3a6"/>)")));
    return paths;
  }

  // Members are destroyed from last to first: the renderer, then the surface it draws on, and the
  // libraries after both. A test's cache is a local of its body and goes before them all.
  ImageAndFontLibraries libraries_;
  fs::path folder_;
  SurfacePtr surface_;
  RendererPtr renderer_;
};

struct OpacityCase {
  const char* name;
  const char* body;
  bool opaque;
};

class PictureOpacity : public DrawingCaches, public testing::WithParamInterface<OpacityCase> {};

// Only a raster with no translucent pixel at all may be drawn unblended.
TEST_P(PictureOpacity, IsOpaqueOnlyWhenEveryPixelIs) {
  PictureCache cache(renderer_.get());
  cache.BeginFrame(kArea);
  // At 40x40 each unit is 4 pixels, so the 9-unit rectangle leaves the last 4 rows clear. The 0.99
  // fill comes to an alpha of about 252 out of 255, which must already count as translucent.
  const PictureTexture texture = cache.Get(Picture("p", SquareSvg(GetParam().body)), 40, 40);
  ASSERT_TRUE(texture.texture);
  EXPECT_EQ(texture.opaque, GetParam().opaque);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureOpacity,
    testing::Values(OpacityCase{"FilledSquare", R"(<rect width="10" height="10" fill="#3a6"/>)", true},
                    OpacityCase{"UncoveredStrip", R"(<rect width="10" height="9" fill="#3a6"/>)", false},
                    OpacityCase{"HalfTransparentFill", R"(<rect width="10" height="10" fill="#3a6" fill-opacity="0.5"/>)", false},
                    OpacityCase{"RoundEdges", R"(<circle cx="5" cy="5" r="5" fill="#3a6"/>)", false},
                    OpacityCase{"NearlyOpaqueFill", R"(<rect width="10" height="10" fill="#3a6" fill-opacity="0.99"/>)", false}),
    [](const testing::TestParamInfo<OpacityCase>& info) { return std::string(info.param.name); });

TEST_F(DrawingCaches, PictureRastersOfEarlierFramesStayWithinTheBudget) {
  PictureCache cache(renderer_.get());
  const std::vector<std::string> paths = Squares(30);
  for (const std::string& path : paths) {
    // A new frame for each path makes the rasters before it old ones, which may be dropped. All
    // thirty would take 432,000 bytes, far over the 160,000 allowed.
    cache.BeginFrame(kArea);
    ASSERT_TRUE(cache.Get(path, 60, 60).texture);
    EXPECT_LE(cache.bytesHeld(), kPictureBudget) << path;
  }
  // A larger window keeps more of the same rasters.
  for (const std::string& path : paths) {
    // Four times the area raises the budget to 640,000 bytes, enough for all 432,000. The exact
    // total checked below shows that nothing was dropped or held twice.
    cache.BeginFrame(4 * kArea);
    ASSERT_TRUE(cache.Get(path, 60, 60).texture);
  }
  EXPECT_EQ(cache.bytesHeld(), paths.size() * 60 * 60 * 4);
}

TEST_F(DrawingCaches, PicturesOfTheFrameBeingDrawnAreNeverDropped) {
  PictureCache cache(renderer_.get());
  const std::vector<std::string> paths = Squares(20);  // 288,000 bytes at 60x60
  cache.BeginFrame(kArea);
  std::vector<SDL_Texture*> drawn;
  // All within one frame, so the cache has to go over its budget rather than drop a texture whose
  // pointer was already handed out.
  for (const std::string& path : paths) drawn.push_back(cache.Get(path, 60, 60).texture);
  EXPECT_EQ(cache.bytesHeld(), paths.size() * 60 * 60 * 4);
  // Still held: asked again in the same frame, each comes back as it was.
  for (std::size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(cache.Get(paths[i], 60, 60).texture, drawn[i]);

  // The next frame's first new raster brings the cache back within its budget.
  cache.BeginFrame(kArea);
  // Asking for this one first makes it part of the new frame. It must then outlive the trimming
  // that the late picture sets off, and come back as the same texture.
  const SDL_Texture* kept = cache.Get(paths[0], 60, 60).texture;
  cache.Get(Picture("late", SquareSvg(R"(<rect width="10" height="10" fill="#a36"/>)")), 60, 60);
  EXPECT_LE(cache.bytesHeld(), kPictureBudget);
  EXPECT_EQ(cache.Get(paths[0], 60, 60).texture, kept);
}

// The window trims its heap after a frame that made rasters, so a frame
// served wholly from the cache must count none.
TEST_F(DrawingCaches, CountsTheRasterBytesMadeInTheFrameOnly) {
  PictureCache cache(renderer_.get());
  const std::vector<std::string> paths = Squares(2);
  cache.BeginFrame(kArea);
  cache.Get(paths[0], 60, 60);
  cache.Get(paths[1], 30, 30);
  // 3,600 and 900 pixels make 18,000 bytes.
  EXPECT_EQ(cache.bytesMadeThisFrame(), (60 * 60 + 30 * 30) * 4u);

  cache.BeginFrame(kArea);
  cache.Get(paths[0], 60, 60);
  cache.Get(paths[1], 31, 31);  // close enough to be served by the 30x30 one
  EXPECT_EQ(cache.bytesMadeThisFrame(), 0u);
  // 45 is too far from 30 to be served by that raster, so a new one is made. Its 8,100 bytes are
  // the whole count, since BeginFrame started again from zero.
  cache.Get(paths[1], 45, 45);
  EXPECT_EQ(cache.bytesMadeThisFrame(), 45 * 45 * 4u);
}

TEST_F(DrawingCaches, TextsOfEarlierFramesStayWithinTheBudget) {
  ASSERT_TRUE(fs::exists(kFont)) << kFont << " is missing: install fonts-dejavu-core";
  TextCache cache(renderer_.get());
  for (int i = 0; i < 60; ++i) {
    cache.BeginFrame(kArea);
    // Each score is a new text, so every frame adds a raster and leaves the previous one behind as
    // droppable.
    ASSERT_TRUE(cache.Get({"score " + std::to_string(i), kFont, 20}).texture);
    EXPECT_LE(cache.bytesHeld(), kTextBudget) << i;
  }
}

TEST_F(DrawingCaches, TextsOfTheFrameBeingDrawnAreNeverDropped) {
  ASSERT_TRUE(fs::exists(kFont)) << kFont << " is missing: install fonts-dejavu-core";
  TextCache cache(renderer_.get());
  cache.BeginFrame(kArea);
  std::vector<TextLook> looks;
  std::vector<SDL_Texture*> drawn;
  for (int i = 0; i < 20; ++i) {
    looks.push_back({"line " + std::to_string(i), kFont, 20});
    drawn.push_back(cache.Get(looks.back()).texture);
  }
  // Guards the test itself: unless the twenty lines exceed 40,000 bytes, an average of 500 pixels
  // each, keeping them all would prove nothing.
  ASSERT_GT(cache.bytesHeld(), kTextBudget);
  for (std::size_t i = 0; i < looks.size(); ++i) EXPECT_EQ(cache.Get(looks[i]).texture, drawn[i]) << i;

  cache.BeginFrame(kArea);
  // Used again in this frame, the first line must survive when the new line brings the cache back
  // within its budget.
  const SDL_Texture* kept = cache.Get(looks[0]).texture;
  cache.Get({"a new line", kFont, 20});
  EXPECT_LE(cache.bytesHeld(), kTextBudget);
  EXPECT_EQ(cache.Get(looks[0]).texture, kept);
}

TEST_F(DrawingCaches, CountsTheTextBytesRenderedInTheFrameOnly) {
  ASSERT_TRUE(fs::exists(kFont)) << kFont << " is missing: install fonts-dejavu-core";
  TextCache cache(renderer_.get());
  cache.BeginFrame(kArea);
  const TextTexture first = cache.Get({"score 1", kFont, 20});
  ASSERT_TRUE(first.texture);
  // The size of a rendered text depends on the font, so the expected bytes are worked out from the
  // texture returned.
  EXPECT_EQ(cache.bytesMadeThisFrame(), static_cast<std::size_t>(first.width) * first.height * 4);

  cache.BeginFrame(kArea);
  cache.Get({"score 1", kFont, 20});
  EXPECT_EQ(cache.bytesMadeThisFrame(), 0u);
  const TextTexture second = cache.Get({"score 2", kFont, 20});
  // The repeated first text adds nothing; only the second one's bytes are counted.
  EXPECT_EQ(cache.bytesMadeThisFrame(), static_cast<std::size_t>(second.width) * second.height * 4);
}

struct SnapCase {
  const char* name;
  float width, height;  // asked, centred on (60, 40)
  int rasterWidth, rasterHeight;
  SDL_Rect drawn;
};

class PixelSnapping : public testing::TestWithParam<SnapCase> {};

TEST_P(PixelSnapping, DrawsARasterWithinTwoPixelsAtItsOwnSize) {
  const SnapCase& c = GetParam();
  // Up to two pixels off, the raster keeps its own size and is centred by it: 98 asked for a
  // raster of 100 gives x = 60 - 50 = 10. Three pixels off, the asked size is used: 60 - 51.5 =
  // 8.5, rounded to 9.
  const SDL_Rect rect = SnappedRect({60, 40}, c.width, c.height, c.rasterWidth, c.rasterHeight);
  EXPECT_EQ(rect.x, c.drawn.x);
  EXPECT_EQ(rect.y, c.drawn.y);
  EXPECT_EQ(rect.w, c.drawn.w);
  EXPECT_EQ(rect.h, c.drawn.h);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PixelSnapping,
    testing::Values(SnapCase{"OnePixelWider", 101, 100, 100, 100, {10, -10, 100, 100}},
                    SnapCase{"TwoPixelsNarrower", 98, 98, 100, 100, {10, -10, 100, 100}},
                    SnapCase{"ThreePixelsWiderIsStretched", 103, 100, 100, 100, {9, -10, 103, 100}},
                    SnapCase{"OneSideFourPixelsOffIsStretched", 100, 104, 100, 100, {10, -12, 100, 104}}),
    [](const testing::TestParamInfo<SnapCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
