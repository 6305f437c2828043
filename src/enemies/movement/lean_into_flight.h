#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Swings the picture of a craft that faces down towards the side to which its parent flies. Only for the eye.
class LeanIntoFlight : public Component {
 public:
  static void Describe(Schema<LeanIntoFlight>& schema);

  void OnLateFrame() override;

 private:
  /// Degrees for each unit a second of sideways speed.
  float degreesPerSpeed = 9;
  float maxDegrees = 35;
  float lastX_ = 0;
};

}  // namespace ember
