#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Turns its object at a fixed rate.
class Rotate : public Component {
 public:
  void OnFrame() override;
};

/// Turns its object about any of its three axes.
class RotateFlexible : public Component {
 public:
  static void Describe(Schema<RotateFlexible>& schema);
  void OnStart() override;
  void OnFrame() override;

  bool unscaledTime = false;
  bool randomStart = false;
  Vec3 anglesPerSecond{};
};

/// Turns its object left or right; `speed` is in tens of degrees a second.
class GameobjectRotater : public Component {
 public:
  static void Describe(Schema<GameobjectRotater>& schema);
  void OnFrame() override;

  bool leftDir = false;
  bool rightDir = false;
  float speed = 0;
};

/// Turns the highlight of a level's button on the map, which is the first of its object's siblings.
class levelSelectorRot : public Component {
 public:
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  Ref<Object> turned;
};

}  // namespace ember
