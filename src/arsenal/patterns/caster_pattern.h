#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// The firing geometry of a weapon: for each level, the places and directions in which its shots leave.
class CasterPattern : public Component {
 public:
  struct Caster {
    Caster(Vec2 position, float angle) : Position(WithZ(position)) { Turn(angle); }
    void Turn(float angle);
    Vec3 EulerAngles() const { return {0, 0, Angle}; }

    /// From the weapon's place in the world; it does not turn with the weapon.
    Vec3 Position{};
    Vec3 Direction{0, 1, 0};
    /// Degrees, counter-clockwise from straight up.
    float Angle = 0;
  };

  virtual const std::vector<Caster>& Casters() { return casters; }
  int CurrentLevel() const { return currentLevel; }
  /// Takes the nearest level that the pattern has.
  void SetCurrentLevel(int level);
  /// A firing phase of that many seconds begins.
  virtual void StartCycle(float /*timeLeft*/) {}

  /// The moving kinds stand still without it.
  bool UpdateAllowed = true;

 protected:
  virtual int LevelCount() const = 0;
  /// Fills the emptied `casters` from the level in use, which exists.
  virtual void BuildCasters() = 0;

  bool HasLevel() const { return currentLevel >= 1 && currentLevel <= LevelCount(); }
  /// Logs an error unless there are that many casters.
  bool CheckCasterCount(size_t count) const;

  int currentLevel = 0;
  std::vector<Caster> casters;
};

}  // namespace ember
