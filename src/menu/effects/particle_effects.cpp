/*
 * Runs particle effects and disposes of their objects. DesTroyParticle starts its particles on
 * creation and polls until they stop. ExplosionEff waits for Play, which switches the collider on
 * and starts the removal timer, while the physics step grows the collider up to its limit.
 */
#include "menu/effects/particle_effects.h"

#include "engine/core.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"

namespace ember {
namespace {

constexpr float kBlastGrowthPerStep = 0.15F;
constexpr float kBlastSeconds = 5;

Routine RecycleAtOnce(Ref<Object> object) {
  Recycle(object);
  // Comes after the recycling, so nothing delays that; it also makes this function a coroutine.
  co_await NextFrame();
}

}  // namespace

REGISTER_COMPONENT(playAnimation);
REGISTER_COMPONENT(DesTroyParticle);
REGISTER_COMPONENT(CoinCollectDestroy);
REGISTER_COMPONENT(ExplosionEff);

void playAnimation::OnStart() { Get<Particles>().Play(); }

void DesTroyParticle::Describe(Schema<DesTroyParticle>& schema) {
  schema.Field("particle", &DesTroyParticle::particle)
      .Field("place", &DesTroyParticle::place)
      .Action("Destroy", &DesTroyParticle::Destroy);
}

void DesTroyParticle::OnCreate() {
  own = Get<Particles>();
  own->Play();
}

void DesTroyParticle::OnFrame() {
  if (own->IsPlaying()) return;
  // The shorter list sets the count: three effects with two places spawn two.
  for (size_t i = 0; i < std::min(particle.size(), place.size()); ++i) Spawn(*particle[i], place[i]->Position());
  Recycle(object());
}

Routine DesTroyParticle::Destroy() { return RecycleAtOnce(object()); }

void CoinCollectDestroy::Describe(Schema<CoinCollectDestroy>& schema) {
  schema.Action("Destroy", &CoinCollectDestroy::Destroy);
}

Routine CoinCollectDestroy::Destroy() { return RecycleAtOnce(object()); }

void ExplosionEff::Describe(Schema<ExplosionEff>& schema) {
  schema.Required("parobj", &ExplosionEff::parobj)
      .Required("collider", &ExplosionEff::collider)
      .Field("RadiusMaximum", &ExplosionEff::RadiusMaximum, NonNegative)
      .Action("Play", &ExplosionEff::Play);
}

void ExplosionEff::Play() {
  parobj->Clear();
  parobj->Play();
  playing = true;
  collider->SetEnabled(true);
  Run(DestroyLater());
}

void ExplosionEff::OnPhysicsStep() {
  // The limit is tested before growing, so the last step can pass it: with a maximum of 1 and a
  // StepShare of 1, 0.95 becomes 1.1.
  if (playing && collider->radius < RadiusMaximum) {
    collider->radius += kBlastGrowthPerStep * Time::StepShare();
    return;
  }
  // Also reached on steps before Play, which keeps the collider off until then.
  playing = false;
  collider->SetEnabled(false);
}

Routine ExplosionEff::DestroyLater() {
  // Counts from Play, regardless of how far the collider has grown.
  co_await RealSeconds(kBlastSeconds);
  Destroy(object());
}

}  // namespace ember
