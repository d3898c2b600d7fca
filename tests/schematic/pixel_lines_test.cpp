// The thin lines written into a picture's pixels: the pixels a stroke one pixel wide without
// smoothing takes (the sets below are those the toolkit's stroke takes), the same pixels
// whichever end a line starts from and however the picture is clipped, and nothing written
// outside the clip or the picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "schematic/pixel_lines.h"

namespace galv::test {
namespace {

constexpr std::uint32_t kInk = 0xFF000000u, kPaper = 0xFFFFFFFFu, kGuard = 0x12345678u;

// A picture of width x height pixels inside a larger buffer whose margins must stay untouched.
class Picture {
 public:
  Picture(int width, int height) : width_(width), height_(height) {
    buffer_.assign(static_cast<std::size_t>(kStride) * (height + 2 * kMargin), kGuard);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) At(x, y) = kPaper;
  }
  PixelPicture Pixels() {
    return {&buffer_[static_cast<std::size_t>(kMargin) * kStride + kMargin], width_, height_,
            kStride};
  }
  void Draw(DevicePoint a, DevicePoint b, const std::vector<DeviceRect>& clips) {
    DrawPixelLine(Pixels(), clips, a, b, kInk);
  }
  void Draw(DevicePoint a, DevicePoint b) { Draw(a, b, {{0, 0, width_, height_}}); }
  void DrawDotted(DevicePoint a, DevicePoint b, const std::vector<DeviceRect>& clips) {
    DrawPixelLine(Pixels(), clips, a, b, kInk, PixelDots{2, 2});
  }
  std::set<std::pair<int, int>> Inked() const {
    std::set<std::pair<int, int>> inked;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (At(x, y) == kInk) inked.insert({x, y});
    return inked;
  }
  bool MarginsUntouched() const {
    int untouched = 0;
    for (std::uint32_t p : buffer_) untouched += p == kGuard;
    return untouched == static_cast<int>(buffer_.size()) - width_ * height_;
  }
  const std::vector<std::uint32_t>& Buffer() const { return buffer_; }

 private:
  static constexpr int kMargin = 8, kStride = 80;
  std::uint32_t& At(int x, int y) {
    return buffer_[static_cast<std::size_t>(y + kMargin) * kStride + x + kMargin];
  }
  std::uint32_t At(int x, int y) const {
    return buffer_[static_cast<std::size_t>(y + kMargin) * kStride + x + kMargin];
  }
  int width_, height_;
  std::vector<std::uint32_t> buffer_;
};

struct LineCase {
  DevicePoint a, b;
  std::vector<std::pair<int, int>> pixels;
};

TEST(PixelLinesTest, ALineTakesThePixelsOfAStrokeOnePixelWide) {
  const std::vector<LineCase> cases = {
      {{2, 2},
       {12, 2},
       {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 2}}},
      {{2, 5},
       {2, 15},
       {{2, 5},
        {2, 6},
        {2, 7},
        {2, 8},
        {2, 9},
        {2, 10},
        {2, 11},
        {2, 12},
        {2, 13},
        {2, 14},
        {2, 15}}},
      {{5, 5},
       {15, 15},
       {{5, 5},
        {6, 6},
        {7, 7},
        {8, 8},
        {9, 9},
        {10, 10},
        {11, 11},
        {12, 12},
        {13, 13},
        {14, 14},
        {15, 15}}},
      // Where the line passes half way between two pixels both are taken.
      {{5, 20},
       {15, 25},
       {{5, 20},
        {6, 20},
        {6, 21},
        {7, 21},
        {8, 21},
        {8, 22},
        {9, 22},
        {10, 22},
        {10, 23},
        {11, 23},
        {12, 23},
        {12, 24},
        {13, 24},
        {14, 24},
        {14, 25},
        {15, 25}}},
      {{5, 30},
       {8, 39},
       {{5, 30}, {5, 31}, {6, 32}, {6, 33}, {6, 34}, {7, 35}, {7, 36}, {7, 37}, {8, 38}, {8, 39}}},
      {{20, 2},
       {30, 5},
       {{20, 2},
        {21, 2},
        {22, 3},
        {23, 3},
        {24, 3},
        {25, 3},
        {25, 4},
        {26, 4},
        {27, 4},
        {28, 4},
        {29, 5},
        {30, 5}}},
      {{20, 10}, {21, 11}, {{20, 10}, {21, 11}}},
      {{20, 20}, {20, 20}, {{20, 20}}},
      {{25, 25},
       {36, 27},
       {{25, 25},
        {26, 25},
        {27, 25},
        {28, 26},
        {29, 26},
        {30, 26},
        {31, 26},
        {32, 26},
        {33, 26},
        {34, 27},
        {35, 27},
        {36, 27}}},
  };
  for (const LineCase& c : cases) {
    for (bool reversed : {false, true}) {
      Picture picture(40, 42);
      if (reversed)
        picture.Draw(c.b, c.a);
      else
        picture.Draw(c.a, c.b);
      const std::set<std::pair<int, int>> expected(c.pixels.begin(), c.pixels.end());
      EXPECT_EQ(picture.Inked(), expected) << c.a.x << "," << c.a.y << " to " << c.b.x << ","
                                           << c.b.y << (reversed ? " reversed" : "");
    }
  }
}

TEST(PixelLinesTest, APictureDrawnInPartsHasTheLinesOfOneDrawnWhole) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-60, 110), cut(1, 49);
  for (int round = 0; round < 200; ++round) {
    const DevicePoint a{coordinate(random), coordinate(random)};
    const DevicePoint b{coordinate(random), coordinate(random)};
    Picture whole(50, 50);
    whole.Draw(a, b);
    // The same line into four parts that tile the picture, drawn as one clip and one by one.
    const int x = cut(random), y = cut(random);
    const std::vector<DeviceRect> parts = {
        {0, 0, x, y}, {x, 0, 50, y}, {0, y, x, 50}, {x, y, 50, 50}};
    Picture together(50, 50), oneByOne(50, 50);
    together.Draw(a, b, parts);
    for (const DeviceRect& part : parts) oneByOne.Draw(a, b, {part});
    EXPECT_EQ(together.Inked(), whole.Inked()) << a.x << "," << a.y << " " << b.x << "," << b.y;
    EXPECT_EQ(oneByOne.Inked(), whole.Inked()) << a.x << "," << a.y << " " << b.x << "," << b.y;
  }
}

TEST(PixelLinesTest, NothingIsWrittenOutsideTheClipOrThePicture) {
  // Lines that run far beyond the picture on every side, and a clip reaching beyond it.
  Picture picture(30, 20);
  const std::vector<DeviceRect> beyond = {{-100, -100, 200, 200}};
  for (const auto& [a, b] :
       std::vector<std::pair<DevicePoint, DevicePoint>>{{{-100000, 5}, {100000, 5}},
                                                        {{7, -100000}, {7, 100000}},
                                                        {{-50000, -40000}, {60000, 70000}},
                                                        {{29, 19}, {30, 20}},
                                                        {{-1, -1}, {0, 0}}})
    picture.Draw(a, b, beyond);
  EXPECT_TRUE(picture.MarginsUntouched());
  EXPECT_TRUE(picture.Inked().contains({0, 5}));
  EXPECT_TRUE(picture.Inked().contains({29, 5}));
  EXPECT_TRUE(picture.Inked().contains({7, 19}));
  EXPECT_TRUE(picture.Inked().contains({29, 19}));
  EXPECT_TRUE(picture.Inked().contains({0, 0}));
  // Within the picture, only the clip's pixels.
  Picture clipped(30, 20);
  clipped.Draw({0, 10}, {29, 10}, {{10, 0, 20, 20}});
  std::set<std::pair<int, int>> middle;
  for (int x = 10; x < 20; ++x) middle.insert({x, 10});
  EXPECT_EQ(clipped.Inked(), middle);
  // No clip: nothing.
  Picture none(30, 20);
  none.Draw({0, 10}, {29, 10}, {});
  EXPECT_TRUE(none.Inked().empty());
}

TEST(PixelLinesTest, ADottedLineTakesTwoPixelsInFourFromItsFirstEndWhateverTheClip) {
  // Mended: the gridlines' dots were stroked by the toolkit, which starts them afresh at the edge
  // of a clip: a strip painted beside a moved picture showed them two pixels aside.
  struct Case {
    DevicePoint a, b;
    std::set<std::pair<int, int>> dots;
  };
  const Case cases[] = {
      {{-3, 4}, {9, 4}, {{1, 4}, {2, 4}, {5, 4}, {6, 4}, {9, 4}}},
      {{9, 4}, {-3, 4}, {{9, 4}, {8, 4}, {5, 4}, {4, 4}, {1, 4}, {0, 4}}},
      {{6, 30},
       {6, -1},
       {{6, 30},
        {6, 29},
        {6, 26},
        {6, 25},
        {6, 22},
        {6, 21},
        {6, 18},
        {6, 17},
        {6, 14},
        {6, 13},
        {6, 10},
        {6, 9},
        {6, 6},
        {6, 5},
        {6, 2},
        {6, 1}}},
  };
  for (const Case& c : cases) {
    Picture whole(12, 31);
    whole.DrawDotted(c.a, c.b, {{0, 0, 12, 31}});
    EXPECT_EQ(whole.Inked(), c.dots) << c.a.x << "," << c.a.y;
    // In parts, the same dots.
    for (int cut = 1; cut < 12; ++cut) {
      Picture parts(12, 31);
      parts.DrawDotted(c.a, c.b, {{0, 0, cut, 31}, {cut, 0, 12, 31}});
      parts.DrawDotted(c.a, c.b, {{0, 0, 12, cut}});
      parts.DrawDotted(c.a, c.b, {{0, cut, 12, 31}});
      EXPECT_EQ(parts.Inked(), c.dots) << c.a.x << "," << c.a.y << " cut " << cut;
    }
  }
}

}  // namespace
}  // namespace galv::test
