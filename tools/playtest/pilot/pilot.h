#pragma once

#include <optional>

#include "playtest/pilot/course.h"

namespace ember {

class Camera;

/// Flies battles as a practised player would: it sees only the screen, reacts late, and has only the finger.
class Pilot {
 public:
  /// Before each frame.
  void Fly();
  /// Answers whether the finger was down.
  bool LiftFinger();

 private:
  void Grab(const Camera& camera, Vec2 shipPosition);
  void Drag(const Camera& camera, Vec2 shipPosition);

  Sight sight_;
  Vec2 destination_{};
  std::optional<Vec2> grip_;  ///< From the ship to the finger, while that is down.
  Vec2 draggedTo_{};
  int framesSinceGrab_ = 0;
  int framesWithoutEffect_ = 0;
};

}  // namespace ember
