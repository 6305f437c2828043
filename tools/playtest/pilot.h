#pragma once

namespace ember {

/// Plays battles with the finger.
class Pilot {
 public:
  explicit Pilot(bool /*invulnerable*/) {}
  void Fly() {}
  bool LiftFinger() { return false; }
};

}  // namespace ember
