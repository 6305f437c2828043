#pragma once

namespace ember {

/// Anything that gives a mounted weapon its level.
class IWeaponLevelSource {
 public:
  virtual ~IWeaponLevelSource() = default;

  virtual int WeaponLevel() const = 0;
};

}  // namespace ember
