#pragma once

#include "engine/scene/component.h"

namespace ember {

/// The record of a ship, drone or shield.
class shipData : public Component {
 public:
  /// The record that was switched on last.
  static inline Ref<shipData> ActiveShip;

  void OnEnable() override { ActiveShip = this; }

  void Enable() {}
  void ChangeSkin(int /*skinIndex*/, int /*skinLevel*/) {}
  void ActivateStage() {}
  void DeactivateStageTest() {}
  bool IsStageActive() const { return false; }

  int shipID = 0;
  int actualShield = -1;
  int fireLevel = 0;
  int shipStage = 0;
  bool isBuy = false;
  bool stateActivator = false;
};

}  // namespace ember
