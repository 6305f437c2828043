#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "hangar/map/start_ships.h"

namespace ember {

class Animator;
class Image;
class ShipSelectorWindow;
class Text;

/// One ship of the start-ship selector.
class ShipSelectorButton : public Component {
 public:
  static void Describe(Schema<ShipSelectorButton>& schema);

  /// Chooses the ship, or undoes that choice. Does nothing when none is left.
  void Click();

  int id = 0;
  Ref<ShipSelectorWindow> ss;
  bool isSelected = false;
  Ref<Object> SelectedFrame;
};

/// Lets the player spend a start-ship item to begin the next level in that ship. Ship 0 is always there.
class ShipSelectorWindow : public Component {
 public:
  static void Describe(Schema<ShipSelectorWindow>& schema);
  void OnEnable() override;
  void OnStart() override;

  /// Hands the ship to the next battle, and shows its count as that battle will leave it.
  void Choose(int ship);
  void refreshBuyedShipPrint();
  void UI_refresh();
  void HideAllSelections();
  void HideWarning() { SetActive(warningSign, false); }
  void ShipSelectorwindowsShow();
  void ShipSelectorwindowsHide();
  // For developers.
  void decShipCnt();
  void incShipCnt();

  int selectBuyedShip = 0;

 private:
  std::string CheckLists() const;
  void ShowChosenShip();
  void ResetAllText();

  // Each by ship number.
  std::vector<Ref<shipData>> shipsData;
  std::vector<Ref<ShipSelectorButton>> shipButton;
  std::vector<Ref<Image>> buyedShipsIcon;
  std::vector<Ref<Text>> buyedShipsText;
  std::vector<Ref<Object>> shipDisableLayout;
  std::vector<ShipSkins> shipSkins;
  std::vector<int> buyedShipsQuantity;

  Ref<Image> selectedShipIcon;
  Ref<Object> warningSign;
  Ref<Animator> ShipSelectorAnimator;
};

}  // namespace ember
