// Reads screenshots back through SDL_image; the test target has no SDL include
// path of its own, so the headers are named through their folder.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Backend.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The blue channel of 0.2 becomes 0.2 * 255 = 51 in the PNG, the number IsBackground looks for;
// change the two together.
constexpr Color kBackground{0, 0, 0.2f, 1};

// Left half red, right half blue: shows both mirroring and which way it turned.
const char* const kHalvesSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">)"
    R"(<rect x="0" y="0" width="10" height="20" fill="#ff0000"/>)"
    R"(<rect x="10" y="0" width="10" height="20" fill="#0000ff"/></svg>)";

struct Rgba {
  int r, g, b, a;
};

// Owns the decoded surface of one PNG, so copying is forbidden: two copies would free it twice. A
// failed load leaves the pointer null, and Width, Height and At follow it unchecked, so ask
// Loaded() first.
class Screenshot {
 public:
  explicit Screenshot(const fs::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return;
    // RGBA32 puts the bytes in memory as red, green, blue, alpha on either byte order, which lets
    // At read them by index whatever format the PNG was loaded in.
    pixels_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  // SDL_FreeSurface accepts null, so a shot that failed to load needs no check here.
  ~Screenshot() { SDL_FreeSurface(pixels_); }
  Screenshot(const Screenshot&) = delete;
  Screenshot& operator=(const Screenshot&) = delete;

  bool Loaded() const { return pixels_ != nullptr; }
  int Width() const { return pixels_->w; }
  int Height() const { return pixels_->h; }
  Rgba At(int x, int y) const {
    // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond width * 4.
    // Neither coordinate is checked against the size.
    const auto* p = static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  SDL_Surface* pixels_ = nullptr;
};

// The colour tests allow for rounding but not for blends: an even mix of red and blue, about 128
// in each, counts as neither.
bool IsRed(Rgba c) { return c.r > 200 && c.g < 60 && c.b < 60; }
bool IsGreen(Rgba c) { return c.g > 200 && c.r < 60 && c.b < 60; }
bool IsBlue(Rgba c) { return c.b > 200 && c.r < 60 && c.g < 60; }
bool IsBackground(Rgba c) { return c.r < 10 && c.g < 10 && std::abs(c.b - 51) < 10; }

class HeadlessScreenshot : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kFont)) << kFont << " is missing: install fonts-dejavu-core";
    // The process id and the test's name keep the folders apart when tests run at the same time in
    // several processes.
    folder_ = fs::temp_directory_path() /
              ("orvane_backends_" + std::to_string(getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    std::ofstream(folder_ / "halves.svg") << kHalvesSvg;
    // DrawQuad's first value indexes this table: 0 is the halves picture written above, 1 a file
    // that is never created. The tests use -1 for a quad of plain colour.
    assets_.picturePaths = {(folder_ / "halves.svg").string(), (folder_ / "missing.png").string()};
    assets_.fontPaths = {kFont};
    std::string error;
    backend_ = MakeHeadlessBackend(BackendOptions{}, error);
    ASSERT_TRUE(backend_) << error;
  }
  void TearDown() override {
    // The folder is still empty if SetUp stopped at the font check, and then there is nothing to
    // remove.
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  // The list only borrows assets_ by address, so it must not outlive the fixture.
  DrawList Frame(Vec2 canvasSize) const {
    DrawList frame;
    frame.assets = &assets_;
    frame.canvasSize = canvasSize;
    frame.clearColor = kBackground;
    return frame;
  }

  // Numbered names keep a second shot in the same test from overwriting the first. The EXPECTs
  // here record a failure without stopping the caller, so tests assert Loaded() again before they
  // read pixels.
  std::unique_ptr<Screenshot> Shoot(const DrawList& frame) {
    const fs::path png = folder_ / ("shot" + std::to_string(shots_++) + ".png");
    std::string error;
    EXPECT_TRUE(backend_->SaveScreenshot(frame, png.string(), error)) << error;
    auto shot = std::make_unique<Screenshot>(png);
    EXPECT_TRUE(shot->Loaded()) << IMG_GetError();
    return shot;
  }

  // The text is pure green because InkIn recognises it by high green and low red, which neither
  // the background nor a red outline has.
  static DrawText Text(const std::string& words, Vec2 center, Vec2 box, TextAlign align) {
    DrawText text;
    text.text = words;
    text.pixelSize = 20;
    text.center = center;
    text.box = box;
    text.align = align;
    text.color = {0, 1, 0, 1};
    return text;
  }

  // The columns and rows where the text colour shows inside a region.
  struct Ink {
    // The bounds start inside out, so the first pixel found sets all four. With no ink they stay
    // that way, and count is 0; check count before trusting the edges.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1, count = 0;
  };
  // Covers x0 up to but not including x1, and likewise for y. Green must pass 128, so the faint
  // outer pixels of smoothed letters are left out.
  static Ink InkIn(const Screenshot& shot, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Rgba c = shot.At(x, y);
        if (c.g > 128 && c.r < 60) {
          // The whole new value is built from the old ink before it is assigned, so no field sees
          // another's update.
          ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y), std::max(ink.bottom, y),
                 ink.count + 1};
        }
      }
    }
    return ink;
  }

  fs::path folder_;
  AssetTables assets_;
  std::unique_ptr<Backend> backend_;
  int shots_ = 0;
};

TEST_F(HeadlessScreenshot, DrawsQuadsPicturesAndTextWhereTheyBelong) {
  DrawList frame = Frame({320, 180});
  // Centre 40 and size 40 cover 20 to 60 on both axes, so (22, 58) below lies just inside a corner
  // and (62, 40) just outside the right edge.
  frame.commands.push_back(DrawQuad{-1, {40, 40}, {40, 40}, 0, {1, 0, 0, 1}});
  // A thin bar turned 45 degrees counter-clockwise points up-right.
  frame.commands.push_back(DrawQuad{-1, {140, 60}, {80, 8}, 45, {0, 1, 0, 1}});
  // The negative width asks for a mirrored picture; it still covers x from 210 to 250.
  frame.commands.push_back(DrawQuad{0, {230, 40}, {-40, 40}, 0, {1, 1, 1, 1}});
  frame.commands.push_back(DrawQuad{0, {290, 40}, {40, 40}, 90, {1, 1, 1, 1}});
  frame.commands.push_back(DrawText(Text("Orvane", {100, 150}, {160, 40}, TextAlign::Center)));
  const auto shot = Shoot(frame);
  ASSERT_TRUE(shot->Loaded());
  ASSERT_EQ(shot->Width(), 320);
  ASSERT_EQ(shot->Height(), 180);

  EXPECT_TRUE(IsRed(shot->At(40, 40)));
  EXPECT_TRUE(IsRed(shot->At(22, 58)));
  EXPECT_TRUE(IsBackground(shot->At(62, 40)));
  EXPECT_TRUE(IsBackground(shot->At(5, 5)));

  // 21 px right and 21 px up is about 30 px from the bar's centre, within its half length of 40.
  // The point (170, 60) is equally far out but about 21 px off the turned bar's axis, far more
  // than its half thickness of 4.
  EXPECT_TRUE(IsGreen(shot->At(161, 39)));       // along the turned bar
  EXPECT_TRUE(IsGreen(shot->At(119, 81)));
  EXPECT_TRUE(IsBackground(shot->At(161, 81)));  // where a clockwise turn would put it
  EXPECT_TRUE(IsBackground(shot->At(170, 60)));  // where the unturned bar would end

  EXPECT_TRUE(IsBlue(shot->At(220, 40)));  // mirrored: blue half now on the left
  EXPECT_TRUE(IsRed(shot->At(240, 40)));
  EXPECT_TRUE(IsRed(shot->At(290, 50)));   // turned a quarter counter-clockwise: red half at the bottom
  EXPECT_TRUE(IsBlue(shot->At(290, 30)));

  const Ink inBox = InkIn(*shot, 20, 130, 180, 170);
  EXPECT_GT(inBox.count, 50);
  // The upper strip starts at y = 100 because the turned bar is green too and reaches down to
  // about y = 91, where it would count as ink.
  EXPECT_EQ(InkIn(*shot, 0, 100, 320, 130).count + InkIn(*shot, 0, 170, 320, 180).count, 0);
}

TEST_F(HeadlessScreenshot, AlignsTextInItsBox) {
  struct Case {
    TextAlign align;
    double expectedX;  // the ink's left edge, centre or right edge, by alignment
  };
  // The box spans x = 40 to 280; "flap" at 20 px is about 40 px wide.
  for (const Case& c : {Case{TextAlign::Left, 40}, Case{TextAlign::Center, 160}, Case{TextAlign::Right, 280}}) {
    DrawList frame = Frame({320, 60});
    frame.commands.push_back(DrawText(Text("flap", {160, 30}, {240, 40}, c.align)));
    const auto shot = Shoot(frame);
    ASSERT_TRUE(shot->Loaded());
    const Ink ink = InkIn(*shot, 0, 0, 320, 60);
    ASSERT_GT(ink.count, 0);
    const double measured = c.align == TextAlign::Left    ? ink.left
                            : c.align == TextAlign::Right ? ink.right
                                                          : (ink.left + ink.right) / 2.0;
    // The 4 px of slack cover the blank margin that glyphs carry at their sides, so the ink need
    // not touch the box edge exactly.
    EXPECT_NEAR(measured, c.expectedX, 4) << "align " << static_cast<int>(c.align);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 30, 6);
  }
}

TEST_F(HeadlessScreenshot, WrapsTextAtTheBoxWidthAndAtLineBreaks) {
  DrawList frame = Frame({320, 180});
  // A 70 px box centred on 80 spans x = 45 to 115, the limits checked below. The two texts keep to
  // their own halves of the canvas, so each can be measured apart.
  frame.commands.push_back(DrawText(Text("up up up up up up", {80, 90}, {70, 160}, TextAlign::Center)));
  // The box has no size here, yet the three lines must still be centred together on y = 90.
  frame.commands.push_back(DrawText(Text("one\ntwo\nthree", {240, 90}, {0, 0}, TextAlign::Center)));
  const auto shot = Shoot(frame);
  ASSERT_TRUE(shot->Loaded());

  const Ink wrapped = InkIn(*shot, 0, 0, 160, 180);
  EXPECT_GE(wrapped.left, 45);
  EXPECT_LE(wrapped.right, 115);
  EXPECT_GT(wrapped.bottom - wrapped.top, 40);  // more than two lines of 20 px text
  const Ink broken = InkIn(*shot, 160, 0, 320, 180);
  EXPECT_GT(broken.bottom - broken.top, 45);
  EXPECT_NEAR((broken.top + broken.bottom) / 2.0, 90, 6);
}

TEST_F(HeadlessScreenshot, OutlineIsDrawnBehindTheText) {
  DrawList frame = Frame({200, 60});
  DrawText text = Text("W", {100, 30}, {0, 0}, TextAlign::Center);
  text.pixelSize = 40;
  text.outline = {1, 0, 0, 1};
  text.outlinePx = 3;
  frame.commands.push_back(text);
  const auto shot = Shoot(frame);
  ASSERT_TRUE(shot->Loaded());

  int red = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) red += IsRed(shot->At(x, y));
  const Ink fill = InkIn(*shot, 0, 0, 200, 60);
  EXPECT_GT(fill.count, 50);
  EXPECT_GT(red, 50);
  // The ring surrounds the fill, so a row through the letter meets red before green.
  const int row = (fill.top + fill.bottom) / 2;
  int firstRed = -1, firstGreen = -1;
  for (int x = 0; x < 200 && (firstRed < 0 || firstGreen < 0); ++x) {
    if (firstRed < 0 && IsRed(shot->At(x, row))) firstRed = x;
    // Only green is tested, so a smoothed pixel where fill and outline mix may already count as
    // the fill. Red must come even before that.
    if (firstGreen < 0 && shot->At(x, row).g > 128) firstGreen = x;
  }
  // A colour that is never met stays at -1. Missing red fails here; missing green fails on the
  // next line, since firstRed is then at least 0.
  EXPECT_GE(firstRed, 0);
  EXPECT_LT(firstRed, firstGreen);
}

TEST_F(HeadlessScreenshot, MissingPicturesAreDrawnAsNothingAndReportedOnce) {
  DrawList frame = Frame({100, 100});
  // Both quads cover the whole canvas, so anything drawn in place of a missing picture would show
  // at the centre pixel.
  frame.commands.push_back(DrawQuad{1, {50, 50}, {100, 100}, 0, {1, 1, 1, 1}});
  frame.commands.push_back(DrawQuad{7, {50, 50}, {100, 100}, 0, {1, 1, 1, 1}});  // not in the table
  testing::internal::CaptureStderr();
  const auto first = Shoot(frame);
  // The second frame asks for the same missing picture again, which is what shows that the report
  // is not repeated for each frame.
  const auto second = Shoot(frame);
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(first->Loaded());
  ASSERT_TRUE(second->Loaded());
  EXPECT_TRUE(IsBackground(second->At(50, 50)));

  const std::string message = "orvane: cannot load picture " + assets_.picturePaths[1] + ": ";
  const std::size_t at = log.find(message);
  ASSERT_NE(at, std::string::npos) << log;
  // Searching again from one past the first match finds only a second report.
  EXPECT_EQ(log.find(message, at + 1), std::string::npos) << log;
}

TEST_F(HeadlessScreenshot, FailsWithAReasonWhenThePngCannotBeWritten) {
  std::string error;
  // The folders no/such are never created, so the file cannot be opened for writing.
  EXPECT_FALSE(backend_->SaveScreenshot(Frame({10, 10}), (folder_ / "no" / "such" / "shot.png").string(), error));
  EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace eng
