/*
 * Checks what the UI really draws by reading pixels back from a captured frame. Each scene has a
 * black image listed first and brighter content after it, so the red channel alone tells whether,
 * and how strongly, something was painted at a point. Points are given from the middle of the
 * screen, as for taps, and pass through OnScreen before the lookup.
 */
#include "engine/render/frame.h"
#include "engine/ui/image.h"
#include "ui_test.h"

namespace ember {
namespace {

class UiDrawingTest : public UiTest {
 protected:
  /// The red of the drawn frame at each of the points.
  static std::vector<int> RedAt(const std::vector<Vec2>& points) {
    // One capture serves all points, so they are compared within the same frame.
    const Bitmap frame = CaptureFrame();
    std::vector<int> reds;
    for (const Vec2 point : points) {
      // Screen points count upwards from the bottom while the bitmap's rows count from the top,
      // hence the flipped row in the lookup below.
      const glm::ivec2 pixel(OnScreen(point));
      reds.push_back(static_cast<int>(frame.At(pixel.x, frame.height - 1 - pixel.y) >> 16 & 0xFF));
    }
    return reds;
  }
};

TEST_F(UiDrawingTest, AQuarterFillBeginsAtItsSide) {
  Show(R"({black: {Image: {color: "#000000"}}, dial: {Rect: {size: 400}, Image: {fill: 0.25}}})");
  // The order is top left, top right, bottom right, bottom left, and the expected reds follow it.
  // The dial reaches from -200 to 200, so a quarter from the left covers x up to -100 and lights
  // the two left points. The two turning fills start at the top and light one corner each.
  const std::vector<Vec2> corners{{-150, 150}, {150, 150}, {150, -150}, {-150, -150}};
  const std::pair<Image::FillFrom, std::vector<int>> kCases[] = {
      {Image::FillFrom::Left, {255, 0, 0, 255}},    {Image::FillFrom::Right, {0, 255, 255, 0}},
      {Image::FillFrom::Bottom, {0, 0, 255, 255}},  {Image::FillFrom::Top, {255, 255, 0, 0}},
      {Image::FillFrom::Clockwise, {0, 255, 0, 0}}, {Image::FillFrom::Counterclockwise, {255, 0, 0, 0}},
  };
  for (const auto& [from, reds] : kCases) {
    The<Image>("dial").fillFrom = from;
    EXPECT_EQ(RedAt(corners), reds) << static_cast<int>(from);
  }
}

TEST_F(UiDrawingTest, MasksClipAndGroupsFadeTheirSubtrees) {
  Show(R"({black: {Image: {color: "#000000"}},
           window: {Rect: {}, Mask: {}, CanvasGroup: {alpha: 0.2}, children: {wide: {Rect: {size: 400}, Image: {}}}}})");
  // White at alpha 0.2 over black gives 255 * 0.2 = 51. The window is 100 wide by default and ends
  // at 50, so the mask hides the 400 wide child at x = 100.
  EXPECT_EQ(RedAt({{0, 0}, {100, 0}}), (std::vector{51, 0}));
}

TEST_F(UiDrawingTest, AnImageShowsWhatAnOffScreenCameraSees) {
  Show(R"({black: {Image: {color: "#000000"}}, eye: {Camera: {target: [32, 32], background: "#c80000"}},
           preview: {Rect: {}, Image: {camera: ../eye}}})");
  // The camera sees nothing but its background, whose red c8 is 200; the preview ends at x = 50,
  // so the second point stays black.
  EXPECT_EQ(RedAt({{0, 0}, {100, 0}}), (std::vector{200, 0}));
}

}  // namespace
}  // namespace ember
