/*
 * Fires lasers that burn for a stretch of time and hurt enemies on each frame of it. The rhythm in
 * RhythmDrone calls Shoot, which starts the Burn routine; Burn shows the beams and calls the
 * subclass's BurnWithBeams once a frame, and that hands each beam's root and heading to BurnAlong.
 * Damage and width come from ApplyLevel, so a level has to be applied before a shot can do any
 * harm.
 */
#include "arsenal/drones/laser_drones.h"

#include "arsenal/drones/drone_targets.h"
#include "arsenal/records/level_rule.h"
#include "arsenal/records/ship_data.h"
#include "arsenal/shots/targets.h"
#include "engine/core.h"

namespace ember {
namespace {

// Length of the box tested for hits. The picture's length is set apart from it: Drone4 scales only
// the width of its beam.
constexpr float kBeamLength = 20;

}  // namespace

REGISTER_COMPONENT(Drone4);
REGISTER_COMPONENT(Drone5);

void LaserDrone::Describe(Schema<LaserDrone>& schema) {
  schema.Extends<RhythmDrone>()
      .Field("defaultBeamWidth", &LaserDrone::defaultBeamWidth, Positive)
      .Field("burnTime", &LaserDrone::burnTime, Positive)
      .Field("affectedLayers", &LaserDrone::affectedLayers)
      .Field("PowerBeamDamageIncrease", &LaserDrone::PowerBeamDamageIncrease)
      .Field("powerWidthIncrease", &LaserDrone::powerWidthIncrease);
}

void LaserDrone::ApplyLevel(int level) {
  // With a sumDamage of 10 and an increase of 2, level 3 burns for 10 + 2 * 2 = 14 a second.
  damage = AtLevel(level, Data->sumDamage, PowerBeamDamageIncrease);
  beamWidth = AtLevel(level, defaultBeamWidth, powerWidthIncrease);
}

void LaserDrone::Shoot() {
  // When the burn lasts longer than the reload, the old routine is still running here. Left alone,
  // it would burn alongside the new one and hide the beams when its own time ran out.
  Stop(shootRoutine);
  ShowBeams(false);
  shootRoutine = Run(Burn());
}

Routine LaserDrone::Burn() {
  ShowBeams(true);
  for (float left = burnTime; left > 0; left -= Time::delta) {
    BurnWithBeams();
    co_await NextFrame();
  }
  ShowBeams(false);
}

void LaserDrone::BurnAlong(Vec2 root, float heading) const {
  // With time standing still the burn would add nothing, so the physics query is skipped.
  if (Time::delta == 0) return;
  // The box is placed by its centre, half a length ahead of the root: from (0, 0) with heading 0
  // that is (0, 10).
  const Vec2 middle = root + Rotated({0, kBeamLength / 2}, heading);
  const auto touched = Physics::OverlapBox(middle, {beamWidth, kBeamLength}, heading, affectedLayers);
  for (const Ref<MoveEnemy>& enemy : EnemiesAmong(touched)) {
    // Scaled by the frame time, so the total does not depend on the frame rate: 30 a second over a
    // frame of 0.02 s takes 0.6.
    if (CanBeHurt(enemy.get())) enemy->Damage(damage * Time::delta, true);
  }
}

void Drone4::Describe(Schema<Drone4>& schema) { schema.Extends<LaserDrone>().Required("beam", &Drone4::beam); }

void Drone4::ApplyLevel(int level) {
  LaserDrone::ApplyLevel(level);
  // The base call has just set beamWidth, which is also the width of the hit box. The height is
  // read back and kept.
  beam->SetLocalScale({beamWidth, beam->LocalScale().y});
}

void Drone5::Describe(Schema<Drone5>& schema) {
  schema.Extends<LaserDrone>()
      .Field("ChangeAngleWhileActive", &Drone5::ChangeAngleWhileActive)
      .Field("angle", &Drone5::angle, NonNegative)
      .Field("unifiedDirections", &Drone5::unifiedDirections)
      .Required("pivot1", &Drone5::pivot1)
      .Required("pivot2", &Drone5::pivot2)
      .Required("caster1", &Drone5::caster1)
      .Required("caster2", &Drone5::caster2)
      .Required("beam1", &Drone5::beam1)
      .Required("beam2", &Drone5::beam2);
}

void Drone5::ChooseAngles() {
  pivot1->SetLocalAngle(Random::Float(-angle, angle));
  // Unified beams share one draw, so both pivots get the same local angle; otherwise each pivot
  // draws its own.
  pivot2->SetLocalAngle(unifiedDirections ? pivot1->LocalAngle() : Random::Float(-angle, angle));
}

void Drone5::Shoot() {
  // Chosen before the burn starts, so the angles hold for the whole burn. Without the flag, the
  // angles drawn on enabling serve all shots.
  if (ChangeAngleWhileActive) ChooseAngles();
  LaserDrone::Shoot();
}

void Drone5::ShowBeams(bool shown) {
  beam1->SetActive(shown);
  beam2->SetActive(shown);
}

void Drone5::BurnWithBeams() {
  // The caster gives the root and the beam the heading. The two beams are tested separately, so an
  // enemy under both is burnt twice in a frame.
  BurnAlong(caster1->Position(), beam1->Angle());
  BurnAlong(caster2->Position(), beam2->Angle());
}

}  // namespace ember
