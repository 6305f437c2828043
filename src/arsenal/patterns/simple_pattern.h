#pragma once

#include "arsenal/patterns/caster_pattern.h"

namespace ember {

/// Casters that stand still.
class CasterPatternSimple : public CasterPattern {
 public:
  struct Level {
    static void Describe(Schema<Level>& schema);

    /// Each is x, y and the angle.
    std::vector<Vec3> casterVectors;
  };

  static void Describe(Schema<CasterPatternSimple>& schema);

  std::vector<Level> levels;

 private:
  int LevelCount() const override { return static_cast<int>(levels.size()); }
  void BuildCasters() override;
};

}  // namespace ember
