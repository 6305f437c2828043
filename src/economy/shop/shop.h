#pragma once

#include "engine/scene/component.h"

namespace ember {

class Text;

/// Sells coins and loot boxes.
class shop : public Component {
 public:
  static inline Ref<shop> instance;

  void refreshBox() {}
  void showOpenButton() {}

  bool isLootBlueBoxTimer = false;
  bool isLootSilverBoxTimer = false;
  bool isLootGoldBoxTimer = false;
  Ref<Text> blueLootBoxTimer, silverLootBoxTimer, goldLootBoxTimer;
  Ref<Object> headerCamera, downDoc;
};

}  // namespace ember
