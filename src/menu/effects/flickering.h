#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace ember {

/// Switches a component on and off for ever.
class FlashObject : public Component {
 public:
  static void Describe(Schema<FlashObject>& schema);
  void OnStart() override { Run(Flash()); }

  Ref<Component> target;
  float rate = 0.5F;

 private:
  Routine Flash();
};

/// Shows pictures in turn on its object's sprite.
class SpriteAnimation : public Component {
 public:
  static void Describe(Schema<SpriteAnimation>& schema);
  void OnStart() override;
  void NextFrame();

  std::vector<Picture> frames;
  float fps = 30;

 private:
  Ref<Sprite> sprite;
  size_t index = 0;
};

/// Runs a sprite's alpha along a curve, again and again.
class SimpleAlphaAnimation : public Component {
 public:
  static void Describe(Schema<SimpleAlphaAnimation>& schema);
  void OnFrame() override;

  Ref<Sprite> spriteRenderer;
  Curve animCurve{1.0F};
  float period = 2;

 private:
  float age = 0;
};

/// Makes its object's sprite jitter and flicker like a flame.
class randomPos : public Component {
 public:
  static void Describe(Schema<randomPos>& schema);
  void OnStart() override;
  void OnLateFrame() override;

  int updateStep = 2;
  float xOffset = 0.1F;
  float yOffset = 0.1F;
  float alphaOffset = 0.2F;

 private:
  Ref<Sprite> sprite;
  Color restColor;
  Vec3 restPosition{};
};

}  // namespace ember
