#pragma once

#include "engine/scene/component.h"

namespace ember {

class GameManagerBehavior;
class Player;
class shipData;

/// The base of what is mounted on a ship: it knows the ship's record, the battle and the ship.
class GunShot : public Component {
 public:
  static Ref<GameManagerBehavior> gameManager();
  static Ref<Player> player();
  /// The record on this object or on the nearest above it.
  Ref<shipData> myShipData();

 protected:
  GunShot() = default;

 private:
  Ref<shipData> _shipData;
};

/// The guns of a ship on show in a menu. An animation event calls `Shoot`.
class GunShot_ship2_Menu : public Component {
 public:
  static void Describe(Schema<GunShot_ship2_Menu>& schema);
  void OnEnable() override { fireIconDis(); }
  void OnDisable() override { CancelCall("fireIconDis"); }

  void Shoot();
  void fireIconDis();

  Ref<Object> bulletPrefab, bulletSound;
  /// The muzzles, which are also their flashes.
  Ref<Object> lPos, rPos;
};

}  // namespace ember
