/*
 * Runs one sweep of a laser tower. `StartRotate` begins the turning and passes `rotateTime` to the
 * beams as their life time; from then on the two components run on separate timers. The beams go
 * through a short lead, blinking, burning and off, and each stage schedules the next. Beams and
 * colliders are switched together, and are on only while burning.
 */
#include "enemies/hazards/laser_head.h"

#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/physics/collider.h"

namespace ember {
namespace {

constexpr float kDegreesPerSpeed = 10;

}  // namespace

REGISTER_COMPONENT(EN_Laser_Head);
REGISTER_COMPONENT(EN_Beam_Flicker);

void EN_Laser_Head::Describe(Schema<EN_Laser_Head>& schema) {
  schema.Field("startDelay", &EN_Laser_Head::startDelay, NonNegative)
      .Field("rotateSpeed", &EN_Laser_Head::rotateSpeed)
      .Field("rotateTime", &EN_Laser_Head::rotateTime, NonNegative)
      .Field("rightDir", &EN_Laser_Head::rightDir)
      .Action("StartLaser", &EN_Laser_Head::StartLaser)
      .Action("StartRotate", &EN_Laser_Head::StartRotate)
      .Action("StopRotate", &EN_Laser_Head::StopRotate);
}

void EN_Laser_Head::StartRotate() {
  isWork = true;
  auto& beam = Get<EN_Beam_Flicker>();
  // Replaces the value from the beam's own data. `StopBlinkingAnimation` reads it later to time
  // the end.
  beam.lifeTime = rotateTime;
  beam.StartFlicking();
  CallLater("StopRotate", rotateTime);
}

void EN_Laser_Head::OnFrame() {
  // A `rotateSpeed` of 3 kept up for a `rotateTime` of 2 sweeps 60 degrees.
  if (isWork) object().Turn((rightDir ? -1.0F : 1.0F) * Time::delta * rotateSpeed * kDegreesPerSpeed);
}

void EN_Beam_Flicker::Describe(Schema<EN_Beam_Flicker>& schema) {
  schema.Field("beam_list", &EN_Beam_Flicker::beam_list)
      .Field("collider_list", &EN_Beam_Flicker::collider_list)
      .Field("blinkAnimationSpeed", &EN_Beam_Flicker::blinkAnimationSpeed, Positive)
      .Field("blinkingLenght", &EN_Beam_Flicker::blinkingLenght, NonNegative)
      .Field("lifeTime", &EN_Beam_Flicker::lifeTime, NonNegative)
      .Action("StartFlicking", &EN_Beam_Flicker::StartFlicking)
      .Action("StartFlickingAnimation", &EN_Beam_Flicker::StartFlickingAnimation)
      .Action("StopBlinkingAnimation", &EN_Beam_Flicker::StopBlinkingAnimation)
      .Action("SetOffBeam", &EN_Beam_Flicker::SetOffBeam);
}

void EN_Beam_Flicker::StartFlickingAnimation() {
  Get<Animator>().SetTrigger("StartBlinking");
  Get<Animator>().SetFloat("speedValue", blinkAnimationSpeed);
  CallLater("StopBlinkingAnimation", blinkingLenght);
}

void EN_Beam_Flicker::StopBlinkingAnimation() {
  Get<Animator>().SetTrigger("StopBlinking");
  SwitchBeams(true);
  // Blinking counts towards the life time: with a `lifeTime` of 5 and a `blinkingLenght` of 2 the
  // beams burn for 3 seconds. The lead of 0.1 is not counted, so they go off about that long after
  // the turning stops. `blinkingLenght` is expected not to exceed `lifeTime`.
  CallLater("SetOffBeam", lifeTime - blinkingLenght);
}

void EN_Beam_Flicker::SetOffBeam() {
  Get<Animator>().SetTrigger("Off");
  SwitchBeams(false);
}

/// A beam that has struck the ship or a shield is gone.
void EN_Beam_Flicker::SwitchBeams(bool on) {
  for (const Ref<Object>& beam : beam_list) SetActive(beam, on);
  for (const Ref<Collider>& collider : collider_list) {
    if (collider) collider->SetEnabled(on);
  }
}

}  // namespace ember
