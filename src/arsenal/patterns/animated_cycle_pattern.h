#pragma once

#include "arsenal/patterns/caster_pattern.h"
#include "engine/animation/curve.h"

namespace ember {

/// Casters whose angles follow curves, once in each firing phase of the weapon.
class CasterPatternAnimatedCycle : public CasterPattern {
 public:
  struct CasterDescriptor {
    static void Describe(Schema<CasterDescriptor>& schema);

    Vec2 position{};
    /// The angle, over 0 to 1.
    Curve animation;
  };
  struct Level {
    static void Describe(Schema<Level>& schema);
    std::vector<Caster> CastersAt(float phase = 0) const;

    std::vector<CasterDescriptor> casterDescriptors;
  };

  static void Describe(Schema<CasterPatternAnimatedCycle>& schema);
  void StartCycle(float timeLeft) override;

  std::vector<Level> levels;

 private:
  int LevelCount() const override { return static_cast<int>(levels.size()); }
  void BuildCasters() override;
  Routine Cycle(float cycleTime);
  void MoveTo(float phase);

  float t = 0;
  RoutineHandle cycleRoutine;
};

}  // namespace ember
