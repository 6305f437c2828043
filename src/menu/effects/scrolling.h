#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace ember {

/// Winds a backdrop's picture on in real time; `scrollSpeed` is in pictures a second.
class bgScroll : public Component {
 public:
  static void Describe(Schema<bgScroll>& schema);
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  Ref<Sprite> myMat;
  /// A change takes effect from where the picture stands, without a jump.
  float scrollSpeed = 0.5F;
  bool yScroll = true;
  /// Wins over `yScroll`.
  bool xScroll = false;

 private:
  double wound = 0;
};

/// Winds a sprite's picture on in game time, in any direction.
class scrollingUV : public Component {
 public:
  static void Describe(Schema<scrollingUV>& schema);
  void OnLateFrame() override;

  Ref<Sprite> getMaterial;
  Vec2 uvAnimationRate{1, 0};

 private:
  Vec2 offset{};
};

}  // namespace ember
