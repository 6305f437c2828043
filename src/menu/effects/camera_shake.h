#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single.h"

namespace ember {

/// Rattles the main camera when the ship is hit.
class cameraShake : public Component {
 public:
  static inline Single<cameraShake> instance;

  static void Describe(Schema<cameraShake>& schema);
  void OnStart() override;
  void OnFrame() override;

  /// Begins a shake, or gives a running one its full length again.
  void ShakeCamera();

  Ref<Object> cameraTransform;
  Vec3 orignalCameraPos{};
  float shakeDuration = 2;
  float shakeAmount = 0.7F;
  bool canShake = false;

 private:
  float secondsLeft = 0;
};

}  // namespace ember
