/*
 * Simulates a finger through Input and records which component in the world hears it. A box with a
 * smaller circle in front of it listens, and each callback appends one character to a string, so a
 * whole drag reads as "v---^". Drag steps the engine after each input change because touches are
 * delivered by the frame loop.
 */
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace ember {
namespace {

class TouchProbe : public Component {
 public:
  void OnTouchDown() override { heard += "v"; }
  void OnTouchDrag() override { heard += "-"; }
  void OnTouchUp() override { heard += "^"; }

  std::string heard;
};
REGISTER_COMPONENT(TouchProbe);

class WorldTouchTest : public EngineTest {
 protected:
  WorldTouchTest() {
    Make("Camera: {}");
    // The shield's collider is larger than the ship's and has no listener of its own, yet a press
    // on it is heard by the ship.
    area = Make(R"(
BoxCollider: {size: 5}
TouchProbe: {}
children:
  ship: {CircleCollider: {}, TouchProbe: {}, children: {shield: {CircleCollider: {radius: 1}}}})")
               .Get<TouchProbe>();
    ship = area->object().Child(0).Get<TouchProbe>();
    Step();
  }
  void Drag(Vec2 from, Vec2 to) {
    Input::Press(from);
    Step();
    Input::Move(to);
    Step(2);
    Input::Release(to);
    Step(2);
  }

  const Vec2 middle = Screen::Size() / 2.0F;
  Ref<TouchProbe> area;
  Ref<TouchProbe> ship;
};

TEST_F(WorldTouchTest, TheTopmostListenerOwnsTheWholeDragAlsoWhilePaused) {
  Time::scale = 0;
  // The drag leaves the ship for the screen's corner, and the ship still gets the rest of it.
  Drag(middle, {});
  EXPECT_EQ(ship->heard, "v---^");
  EXPECT_EQ(area->heard, "");

  // A press that starts on no listener stays unheard, even when it moves onto one. With z 1 the
  // ship then lies behind the area, which takes the third drag.
  Drag({}, middle);
  ship->object().SetLocalPosition(Vec3{0, 0, 1});
  Drag(middle, middle);
  EXPECT_EQ(ship->heard, "v---^");
  EXPECT_EQ(area->heard, "v---^");
}

TEST_F(WorldTouchTest, ACoverTakesThePressFirst) {
  Make("{Canvas: {}, children: {cover: {Rect: {size: [400, 400]}, Cover: {}}}}");
  Step();
  Drag(middle, middle);
  EXPECT_EQ(ship->heard + area->heard, "");
}

}  // namespace
}  // namespace ember
