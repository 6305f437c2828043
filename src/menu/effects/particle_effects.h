#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

class CircleCollider;
class Particles;

/// Plays its object's particles when it starts.
class playAnimation : public Component {
 public:
  void OnStart() override;
};

/// Plays its object's particles, then spawns follow-up effects and recycles the object.
class DesTroyParticle : public Component {
 public:
  static void Describe(Schema<DesTroyParticle>& schema);
  void OnCreate() override;
  void OnFrame() override;
  Routine Destroy();

  std::vector<Ref<Object>> particle;
  /// Where each entry of `particle` appears.
  std::vector<Ref<Object>> place;

 private:
  Ref<Particles> own;
};

/// Lets a binding recycle the effect of a collected coin.
class CoinCollectDestroy : public Component {
 public:
  static void Describe(Schema<CoinCollectDestroy>& schema);
  Routine Destroy();
};

/// A blast whose collider swells with its particles.
class ExplosionEff : public Component {
 public:
  static void Describe(Schema<ExplosionEff>& schema);
  void OnPhysicsStep() override;
  void Play();

  Ref<Particles> parobj;
  Ref<CircleCollider> collider;
  float RadiusMaximum = 0;
  bool playing = false;

 private:
  Routine DestroyLater();
};

}  // namespace ember
