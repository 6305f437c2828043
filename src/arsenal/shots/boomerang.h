#pragma once

#include "engine/scene/component.h"

namespace ember {

/// The flight of a shuriken: out to a pivot, round, and home to whoever threw it. Its first child is the blade.
class Boomerang : public Component {
 public:
  void OnFrame() override;

  /// `turnDirection` is 1 for counter-clockwise, or -1.
  void TravelCurve(Ref<Object> owner, Vec3 pivot, float speed, float turnRate, float turnDirection);
  void Look(Vec2 direction);
  void LookAt(Vec3 point) { Look(point - object().Position()); }

 private:
  Routine Travel(Ref<Object> owner, Vec3 pivot, float speed, float turnRate, float turnDirection);
  Routine FlyOut(Ref<Object> owner, Vec3 pivot, float speed);
  Routine TurnBack(Ref<Object> owner, float speed, float signedTurnRate);
  Routine FlyHome(Ref<Object> owner, float speed, float turnRate);
  void Advance(float speed);
};

}  // namespace ember
