/*
 * Checks where rectangles end up, from single anchors to rows, columns, grids and fitted texts,
 * and what the layout audit reports. The tests describe a tree in YAML and compare the bounds of
 * single objects with numbers worked out by hand. Bounds count in canvas pixels from the lower
 * left corner, unlike the points of Tap and Press, which count from the middle. Some tests also
 * change the screen's height, a child's active state or a text, and expect the bounds to follow
 * without stepping a frame.
 */
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "ui_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using testing::StartsWith;

class LayoutTest : public UiTest {
 protected:
  // Takes the edges in the order left, bottom, right, top. The tolerance of 0.01 absorbs the
  // rounding of scaled and turned rectangles, and a failure names the path.
  void ExpectBounds(std::string_view path, const std::vector<float>& leftBottomRightTop) {
    const Box box = UiFrame::Of(At(path)).Bounds();
    EXPECT_THAT((std::vector{box.min.x, box.min.y, box.max.x, box.max.y}),
                Pointwise(FloatNear(0.01F), leftBottomRightTop))
        << path;
  }
};

TEST_F(LayoutTest, AnchorsMarginsPivotAndPosePlaceARectangle) {
  // Margins run left, top, right, bottom, so `header` reaches from 10 to 1080 - 30 = 1050.
  // `turned` is 200 by 100 after scaling and turns a quarter counterclockwise about its lower left
  // corner at x = 5, which puts it between -95 and 5 and makes it 200 high.
  Show(R"({play: {Rect: {anchor: bottom, at: [0, 320], size: [620, 170]}},
           header: {Rect: {anchor: fill_top, pivot: [0.5, 1], size: [0, 160], margin: [10, 0, 30, 0]}},
           turned: {angle: 90, scale: 2, at: [5, 0], Rect: {anchor: bottom_left, size: [100, 50], pivot: 0}}})");
  ExpectBounds("play", {230, 235, 850, 405});
  ExpectBounds("header", {10, 1760, 1050, 1920});
  ExpectBounds("turned", {-95, 0, 5, 200});

  // Multiplying before dividing keeps the integer arithmetic exact enough: a canvas 1080 wide
  // becomes 2520 high. The old height is kept so that it can be put back after the check.
  const int height = std::exchange(Screen::height, Screen::width * 21 / 9);
  ExpectBounds("header", {10, 2360, 1050, 2520});
  Screen::height = height;
}

// A tall screen keeps a wheel centred between the title and the buttons, lifts a point by its share of the height,
// and spreads a column over its room.
TEST_F(LayoutTest, ATallScreenMovesAnchoredPointsByTheirShareAndSpreadsALayout) {
  // The wheel's margins leave the room from 700 to 1620, whose middle is 1160. The title's point
  // is 0.75 * 1920 + 20 = 1460. The bar fills the width, so only the second number of its anchorAt
  // counts: 0.25 * 1920 = 480.
  Show(R"({wheel: {Rect: {size: [900, 900], margin: [0, 300, 0, 700]}},
           corner: {Rect: {anchor: bottom_left, pivot: 0, margin: [40, 0, 0, 60]}},
           title: {Rect: {anchorAt: [0.5, 0.75], at: [0, 20]}},
           bar: {Rect: {anchor: fill_x, anchorAt: [0.2, 0.25], size: [0, 50]}},
           column: {Rect: {anchor: fill, margin: [0, 200, 0, 400]}, Layout: {kind: column, spacing: 20, spread: true},
                    children: {a: {Rect: {}}, none: {Rect: {size: [100, 0]}}, b: {Rect: {}}, c: {Rect: {}}}},
           row: {Rect: {anchor: bottom, at: [0, 50], size: [1000, 100]}, Layout: {spread: true},
                 children: {a: {Rect: {}}, b: {Rect: {}}}}})");
  ExpectBounds("wheel", {90, 710, 990, 1610});
  ExpectBounds("corner", {40, 60, 140, 160});
  ExpectBounds("title", {490, 1410, 590, 1510});
  ExpectBounds("bar", {0, 455, 1080, 505});
  // 1320 high, 340 of it taken: 245 before, between and after the three that take room.
  ExpectBounds("column/a", {490, 1375, 590, 1475});
  // The column's room ends at 1720. Each step down takes 100 for the child, 20 of spacing and 245
  // of spread, so c has its top at 1720 - 245 - 2 * 365 = 745. The child `none` has no height and
  // gets no gap of its own.
  ExpectBounds("column/c", {490, 645, 590, 745});
  // The row leaves 1000 - 200 = 800 for three gaps of 266.67, and b begins at 40 + 2 * 266.67 +
  // 100 = 673.33.
  ExpectBounds("row/b", {673.33F, 0, 773.33F, 100});

  const int height = std::exchange(Screen::height, Screen::width * 21 / 9);
  ExpectBounds("wheel", {90, 1010, 990, 1910});
  // The room is now 1920 high, so each of the four gaps is (1920 - 340) / 4 = 395 and a has its
  // top at 2320 - 395 = 1925.
  ExpectBounds("column/a", {490, 1825, 590, 1925});
  ExpectBounds("title", {490, 1860, 590, 1960});
  Screen::height = height;

  // Content taller than its room is not squeezed: it lines up as without spreading.
  Show(R"({column: {Rect: {size: [100, 100]}, Layout: {kind: column, spread: true},
                    children: {a: {Rect: {}}, b: {Rect: {}}}}})");
  // The children need 200 in a room of 100. They stay centred on 960 and stick out by 50 at either
  // end, with a on top.
  ExpectBounds("column/a", {490, 960, 590, 1060});
}

TEST_F(LayoutTest, ARectangleMovesToAScreenPointInsideAScaledParent) {
  Show("{outer: {scale: 2, angle: 30, Rect: {at: [70, 0]}, children: {inner: {Rect: {anchor: top}}}}}");
  // The target is a point on the screen, while the rectangle's position counts in its parent's
  // space, so the move has to undo the parent's scale of 2 and its turn of 30 degrees. The centre
  // of the bounds is compared because turning a square widens its bounds but leaves their centre
  // alone.
  The<Rect>("outer/inner").MoveToScreen(CanvasToScreen({200, 300}));
  EXPECT_NEAR(glm::distance(UiFrame::Of(At("outer/inner")).Bounds().Centre(), Vec2(200, 300)), 0, 0.01);
}

TEST_F(LayoutTest, AGridSkipsInactiveChildrenAndFitsItsContent) {
  Show(R"({grid: {Rect: {anchor: bottom_left, pivot: 0, fit: both},
                  Layout: {kind: grid, columns: 2, spacing: [10, 20], padding: 5},
                  children: {back: {Rect: {anchor: fill}}, a: {Rect: {}}, b: {Rect: {}}, c: {Rect: {}}}}})");
  // `back` stretches over the grid and takes no cell. The other three make two rows: 5 + 100 + 10
  // + 100 + 5 = 220 wide and 5 + 100 + 20 + 100 + 5 = 230 high.
  ExpectBounds("grid/back", {0, 0, 220, 230});
  ExpectBounds("grid/c", {5, 5, 105, 105});
  At("grid/a").SetActive(false);
  // With a gone, b and c move up one cell each and share a single row, so the height drops to 110.
  ExpectBounds("grid", {0, 0, 220, 110});
  ExpectBounds("grid/c", {115, 5, 215, 105});
}

TEST_F(LayoutTest, AGridMayCentreItsShortLastRow) {
  for (const bool centred : {false, true}) {
    // The doubled braces are how fmt writes a single one; the lone pair takes the flag.
    Show(fmt::format(R"({{grid: {{Rect: {{anchor: bottom_left, pivot: 0, fit: both}},
                    Layout: {{kind: grid, columns: 3, spacing: [10, 20], centreShortRow: {}}},
                    children: {{a: {{Rect: {{}}}}, b: {{Rect: {{}}}}, c: {{Rect: {{}}}}, d: {{Rect: {{}}}}}}}}}})",
                     centred));
    ExpectBounds("grid/a", {0, 120, 100, 220});
    // A full row is 320 wide, so a single cell of 100 has 110 free on either side when centred.
    ExpectBounds("grid/d", centred ? std::vector<float>{110, 0, 210, 100} : std::vector<float>{0, 0, 100, 100});
  }
}

TEST_F(LayoutTest, AFittedTextFollowsDirectWrites) {
  Show("{note: {Rect: {size: [200, 0], fit: height}, Text: {text: word, size: 40, wrap: true}}}");
  EXPECT_FLOAT_EQ(The<Rect>("note").Size().y, 40);
  // The text is a plain field, so nothing announces the write. The rectangle must notice it when
  // its size is asked for, with no frame in between. Two lines make 88 high: 40 for the first and
  // 48 for the second.
  The<Text>("note").text = "several longer";
  EXPECT_FLOAT_EQ(The<Rect>("note").Size().y, 88);
}

TEST_F(LayoutTest, TheAuditNamesFlawsButNotWhatAShadeCovers) {
  // Each object shows one flaw or one exemption: `hidden` is small but lies under the shade,
  // `tiny` is halved by its scale, a and b share one place, and `fine` passes as a button of 80
  // with a reach of 8, while `dot` at 60 without one does not.
  Show(R"({hidden: {Text: {text: hidden, size: 10}}, shade: {Cover: {}},
           long: {Rect: {at: [0, 300]}, Text: {text: much too long for this}},
           tiny: {scale: 0.5, Rect: {at: [0, 600]}, Text: {text: tiny}},
           a: {Text: {text: one}}, b: {Text: {text: two}},
           dot: {Rect: {at: [0, -300], size: 60}, Button: {}},
           fine: {Rect: {at: [0, -600], size: 80}, Button: {reach: 8}, Text: {text: ok}}})");
  EXPECT_THAT(AuditScreen(),
              ElementsAre(StartsWith("clipped text: \"much"), StartsWith("small text: \"tiny"),
                          StartsWith("overlapping texts: \"one"), testing::HasSubstr("/dot is 60 x 60")));
}

}  // namespace
}  // namespace ember
