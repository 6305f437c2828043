/*
 * Checks dragging, flinging and the ends of a vertical scroll view through the offset of its
 * content. The offset is 0 at the top and grows as the content moves up. The constructor builds
 * the same view for every test and listens to its first button, so `heard` also shows whether a
 * scroll was mistaken for a click.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/inspection.h"
#include "ui_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

/// A view 400 high on content 2400 high, which begins at its top.
class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    // Content of 2400 in a view of 400 leaves 2000 to scroll. The two buttons sit at opposite
    // ends, so just one of them is visible at either limit.
    Show(R"({view: {Rect: {size: 400}, ScrollView: {}, children: {
        content: {Rect: {anchor: fill_top, pivot: [0.5, 1], size: [0, 2400]}, children: {
          first: {Rect: {anchor: fill_top, at: [0, -200], size: 400}, Button: {}, Text: {text: first}},
          last: {Rect: {anchor: fill_bottom, at: [0, 200], size: 400}, Button: {}, Text: {text: last}}}}}}})");
    view = The<ScrollView>("view");
    Listen("view/content/first");
  }
  float Offset() const { return view->ContentRect().at.y; }
  // Moves in four equal steps of one frame each and lets go without a pause, so the content still
  // has speed at the release.
  void Fling(float distance) {
    Press({0, 0});
    for (const float share : {0.25F, 0.5F, 0.75F, 1.0F}) Move({0, distance * share});
    Release({0, distance});
  }

  Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, PositionZeroIsTheBottom) {
  EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 1);
  EXPECT_THAT(VisibleTexts(), ElementsAre("first"));
  view->SetNormalizedY(0);
  Step(10);
  EXPECT_FLOAT_EQ(Offset(), 2000);
  EXPECT_THAT(VisibleTexts(), ElementsAre("last"));
}

TEST_F(ScrollViewTest, ATremblingTapClicksButADragScrollsInstead) {
  view->onBeginDrag.Subscribe(*view, [&] { heard.push_back("begin"); });
  view->onEndDrag.Subscribe(*view, [&] { heard.push_back("end"); });
  Press({0, 0});
  // Ten pixels are still a tremble: the content stays put and the button gets its click.
  Move({0, 10});
  Release({0, 10});
  EXPECT_EQ(Offset(), 0);

  Press({0, 0});
  // The finger rests for 30 frames before it lifts, so no speed is left and the content stops at
  // exactly 100. The release is still over the first button, which must not click after a drag.
  Move({0, 100}, 30);
  Release({0, 100});
  Step(30);
  EXPECT_FLOAT_EQ(Offset(), 100);
  EXPECT_THAT(heard, ElementsAre("view/content/first", "begin", "end"));
}

TEST_F(ScrollViewTest, AFlingGlidesOnlyWithInertiaAndATouchHaltsIt) {
  view->inertia = false;
  Fling(120);
  Step(10);
  EXPECT_FLOAT_EQ(Offset(), 120);

  view->SetNormalizedY(1);
  view->inertia = true;
  Fling(120);
  Step(3);
  // The touch comes while the content glides and only stops it: the offset has passed the 120 of
  // the finger and stays where it was halted, and the button beneath hears nothing.
  Tap(Vec2{0, 190});
  const float halted = Offset();
  EXPECT_GT(halted, 170);
  Step(10);
  EXPECT_EQ(Offset(), halted);
  EXPECT_TRUE(heard.empty());
}

TEST_F(ScrollViewTest, ElasticEndsResistAndSpringBack) {
  Press({0, 0});
  Move({0, -180});
  // Past the end the content follows the finger at less than its full way of 180, and 60 frames
  // after the release it is back at 0.
  EXPECT_LT(Offset(), -20);
  EXPECT_GT(Offset(), -120);
  Release({0, -180});
  Step(60);
  EXPECT_NEAR(Offset(), 0, 0.01);

  // With clamped ends the same pull does not move the content beyond the top.
  view->ends = ScrollView::Ends::Clamped;
  Fling(-180);
  EXPECT_EQ(Offset(), 0);
}

}  // namespace
}  // namespace ember
