#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Collider;

/// Turns a laser tower for one sweep, and has the `EN_Beam_Flicker` beside it burn meanwhile.
class EN_Laser_Head : public Component {
 public:
  static void Describe(Schema<EN_Laser_Head>& schema);
  void OnFrame() override;

  void StartLaser() { CallLater("StartRotate", startDelay); }
  void StartRotate();

  float startDelay = 0;
  /// In tens of degrees a second.
  float rotateSpeed = 0;
  float rotateTime = 0;
  /// Clockwise.
  bool rightDir = false;
  bool isWork = false;

 private:
  void StopRotate() { isWork = false; }
};

/// A tower's beams: they blink harmlessly first, and are then live for the rest of `lifeTime`.
class EN_Beam_Flicker : public Component {
 public:
  /// From `StartFlicking` to the blinking.
  static constexpr float kLeadSeconds = 0.1F;

  static void Describe(Schema<EN_Beam_Flicker>& schema);
  void OnCreate() override { SwitchBeams(false); }

  void StartFlicking() { CallLater("StartFlickingAnimation", kLeadSeconds); }

  std::vector<Ref<Object>> beam_list;
  std::vector<Ref<Collider>> collider_list;
  float blinkAnimationSpeed = 1;
  float blinkingLenght = 0;
  float lifeTime = 0;

 private:
  void StartFlickingAnimation();
  void StopBlinkingAnimation();
  void SetOffBeam();
  void SwitchBeams(bool on);
};

}  // namespace ember
