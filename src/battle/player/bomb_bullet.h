#pragma once

#include "engine/scene/component.h"

namespace ember {

struct BombData {
  BombData(float damage, float radius) : Damage(damage), Radius(radius) {}

  const float Damage;
  const float Radius;
};

/// A bomb's blast: scales itself to its radius, and gives its damage to the shots that it is made of.
class bombBullet : public Component {
 public:
  static void Describe(Schema<bombBullet>& schema);
  void OnStart() override;

  void SetData(const BombData& data);

  float damage = 1;
  float radius = 0.5F;
};

}  // namespace ember
