#pragma once

#include "arsenal/patterns/caster_pattern.h"

namespace ember {

/// A spray: the casters share one place and draw new angles whenever they are read.
class CasterPatternTorch : public CasterPattern {
 public:
  struct Level {
    static void Describe(Schema<Level>& schema);

    float angularRange = 20;
    int bulletCount = 1;
  };

  static void Describe(Schema<CasterPatternTorch>& schema);
  const std::vector<Caster>& Casters() override;

  float castingDistance = 0.7F;
  std::vector<Level> levels;

 private:
  int LevelCount() const override { return static_cast<int>(levels.size()); }
  void BuildCasters() override;
};

}  // namespace ember
