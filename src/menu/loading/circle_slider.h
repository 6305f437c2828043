#pragma once

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

class Text;

/// The loading circle: fills the image beside it, trailing the load's real progress.
class CircleSlider : public Component {
 public:
  /// The progress of the scene load in flight, from 0 to 1.
  static inline PerRun<float> time{0};

  static void Describe(Schema<CircleSlider>& schema);
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  Ref<Text> progress;
  float shown = 0;
};

}  // namespace ember
