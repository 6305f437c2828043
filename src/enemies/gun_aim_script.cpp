/*
 * Turns a gun towards the player a little in each frame, beginning `startTime` seconds after the
 * start. The player is looked up only once, so without one at the start the gun stays still.
 */
#include "enemies/gun_aim_script.h"

#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(GunAimScript);

void GunAimAdvanceSettings::Describe(Schema<GunAimAdvanceSettings>& schema) {
  schema.Field("offset", &GunAimAdvanceSettings::offset);
}

void GunAimScript::Describe(Schema<GunAimScript>& schema) {
  schema.Field("followSpeed", &GunAimScript::followSpeed, Between(0, 1))
      .Field("startTime", &GunAimScript::startTime, NonNegative)
      .Field("AdvanceSettings", &GunAimScript::AdvanceSettings);
}

void GunAimScript::OnStart() {
  center = object();
  player = Find("Player");
  havetarget = static_cast<bool>(player);
  if (havetarget) {
    Run(BeginAiming());
  } else {
    EMBER_LOG_DEBUG("error: no PLAYER found");
  }
}

Routine GunAimScript::BeginAiming() {
  if (startTime != 0) co_await Seconds(startTime);
  Aiming = true;
}

void GunAimScript::OnFrame() {
  if (!havetarget || !Aiming || !player) return;
  EMBER_LOG_DEBUG("m�k�dik");
  const float wanted = AngleOf(Normalized(Vec2(player->Position() - object().Position()))) + AdvanceSettings.offset;
  const float present = center->Angle();
  // With a `followSpeed` of 0.5, a gun that is 40 degrees off is 20 off after one frame, then 10,
  // then 5. A value of 1 turns it at once and 0 not at all. Frame time does not enter, so a higher
  // frame rate turns it faster.
  object().SetAngle(present + DeltaAngle(present, wanted) * followSpeed);
}

}  // namespace ember
