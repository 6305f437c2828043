#pragma once

#include "engine/render/ribbon.h"

namespace ember {

/// A ribbon from its object back along the way that it came. It starts afresh each time it is switched on.
class Trail : public Ribbon {
 public:
  static void Describe(Schema<Trail>& schema);

  void OnEnable() override { Clear(); }
  void OnLateFrame() override;
  void Clear() { marks.clear(); }

  /// How many game seconds back it reaches. With 0 or less there is no trail.
  float time = 0.3F;

 private:
  struct Mark {
    Vec2 at;
    double time;
  };

  size_t PointCount() const override { return marks.size(); }
  Vec2 WorldPoint(size_t index) const override { return marks[marks.size() - 1 - index].at; }

  /// Oldest first.
  std::vector<Mark> marks;
};

}  // namespace ember
