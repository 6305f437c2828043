#pragma once

#include "arsenal/patterns/caster_pattern.h"
#include "engine/animation/curve.h"

namespace ember {

/// Casters that each sweep between two angles for as long as the weapon is mounted.
class SweepPattern : public CasterPattern {
 public:
  struct CasterDescriptor {
    static void Describe(Schema<CasterDescriptor>& schema);

    Vec2 position{};
    float angleStart = 0;
    float angleEnd = 0;
    float rotateSpeed = 0;
  };
  struct Level {
    static void Describe(Schema<Level>& schema);
    /// Each at its first angle.
    std::vector<Caster> DefaultCasters() const;

    std::vector<CasterDescriptor> casterDescriptors;
  };

  static void Describe(Schema<SweepPattern>& schema);
  void OnFrame() override;

  std::vector<Level> levels;

 private:
  /// How far a caster of that speed now is from its first angle to its second, 0 to 1.
  virtual float Progress(float rotateSpeed) const = 0;

  int LevelCount() const override { return static_cast<int>(levels.size()); }
  void BuildCasters() override;
  void Sweep();
  float AngleNow(const CasterDescriptor& descriptor) const;
};

/// Sweeps by a curve over game time. The curve repeats.
class CasterPatternDynamic : public SweepPattern {
 public:
  static void Describe(Schema<CasterPatternDynamic>& schema);
  void OnFrame() override;

  Curve angleCurve;

 private:
  float Progress(float rotateSpeed) const override;

  float t = 0;
};

/// Swings on a sine of real time; `rotateSpeed` is in radians a second.
class CasterPatternPingPong : public SweepPattern {
 private:
  float Progress(float rotateSpeed) const override;
};

}  // namespace ember
