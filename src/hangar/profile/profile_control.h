#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single.h"

namespace ember {

class bossSelector;
class shipData;
class Text;

/// The panel that shows the player's progress. Closing it keeps the typed name.
class profileControl : public Component {
 public:
  static inline Single<profileControl> instance;

  static void Describe(Schema<profileControl>& schema);
  /// The menu controller also calls this, while the panel is closed.
  void OnEnable() override;
  void OnDisable() override;

  void getLevelsValue();
  void setOpenScreen(bool val);

  bool isOpenScreen = false;

 private:
  std::string CheckLists() const;

  /// One cover for each record, shown while the item is not owned.
  std::vector<Ref<Object>> shipsMask, dronesMask, shieldMask;
  std::vector<Ref<shipData>> shipsData, dronesData, shieldsData;
  Ref<Text> adv_FinishedLevelPrint, adv_StarsPrint, boss_levelsPrint, pvp_ExperiencePrint;
  Ref<bossSelector> bossControll;
};

}  // namespace ember
