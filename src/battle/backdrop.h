#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Sprite;

/// Space sliding past a battle, in layers that each move at their own pace.
class Backdrop : public Component {
 public:
  struct Layer {
    static void Describe(Schema<Layer>& schema);

    Ref<Sprite> sprite;
    /// Units a second, downwards.
    float speed = 0;
    /// Without it the picture is wound on endlessly. With it the object itself sinks, and comes round after so far.
    float period = 0;
  };

  static void Describe(Schema<Backdrop>& schema);
  void OnFrame() override;

  /// A factor on all layers. The motion eases towards it.
  float speed = 1;

 private:
  static void Advance(Layer& layer, float distance);

  std::vector<Layer> layers;
  float pace = 1;
};

}  // namespace ember
