#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Line;

/// Makes the lines on and under its object as much wider as the object is, since a line ignores scale.
class scaleUpdate_lineRender : public Component {
 public:
  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  struct Scaled {
    Ref<Line> line;
    float fullWidth;
  };

  std::vector<Scaled> lines;
};

}  // namespace ember
