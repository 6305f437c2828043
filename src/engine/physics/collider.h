#pragma once

#include <cstdint>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace ember {

class Body;

/// An area that reports contacts, answers queries and can be pressed. It follows its object's position, angle and
/// scale, is on its object's layer, and pushes nothing. Its settings may be written at any time.
class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& schema);
  void OnEnable() override;
  void OnDisable() override;

  virtual Shape WorldShape() const = 0;
  /// The body on this collider's object or on its nearest ancestor that has one, or null.
  Body* AttachedBody() const;

  Vec2 offset{};

 private:
  friend class ColliderList;

  int slot_ = -1;
  uint64_t stamp_ = 0;
};

/// Stays a circle under uneven scale, of which it takes the larger side.
class CircleCollider final : public Collider {
 public:
  static void Describe(Schema<CircleCollider>& schema);
  Shape WorldShape() const override;

  float radius = 0.5F;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Schema<BoxCollider>& schema);
  Shape WorldShape() const override;

  Vec2 size{1, 1};
};

}  // namespace ember
