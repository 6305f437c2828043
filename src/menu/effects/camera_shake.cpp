/*
 * Moves the main camera by random offsets for a set time, then puts it back. OnStart stores the
 * camera and its rest position, ShakeCamera only arms the countdown, and OnFrame does the moving,
 * so OnStart must have run before a shake can be shown.
 */
#include "menu/effects/camera_shake.h"

#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "platform/device.h"

namespace ember {

REGISTER_COMPONENT(cameraShake);

void cameraShake::Describe(Schema<cameraShake>& schema) {
  schema.Field("shakeDuration", &cameraShake::shakeDuration, NonNegative)
      .Field("shakeAmount", &cameraShake::shakeAmount, NonNegative)
      .Action("ShakeCamera", &cameraShake::ShakeCamera);
}

void cameraShake::OnStart() {
  instance.Claim(*this);
  cameraTransform = Camera::Main()->object();
  orignalCameraPos = cameraTransform->LocalPosition();
}

void cameraShake::ShakeCamera() {
  canShake = true;
  secondsLeft = shakeDuration;
}

void cameraShake::OnFrame() {
  if (Input::KeyPressed("space") && Device::Current().settings.cheats) ShakeCamera();
  if (!canShake) return;
  if (secondsLeft <= 0) {
    secondsLeft = 0;
    canShake = false;
    cameraTransform->SetLocalPosition(orignalCameraPos);
  } else if (Time::delta > 0) {
    secondsLeft -= Time::delta;
    // Each offset starts from the rest position, not the current one, so the offsets never add up.
    // While game time stands still, neither the countdown nor the camera moves.
    cameraTransform->SetLocalPosition(orignalCameraPos + Random::InsideUnitSphere() * shakeAmount);
  }
}

}  // namespace ember
