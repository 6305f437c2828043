#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Text;

/// The count on an icon of the pickup display, hidden until there is something to count.
class UI_ItemID : public Component {
 public:
  static void Describe(Schema<UI_ItemID>& schema);
  void OnCreate() override;

  void EnabledText(const std::string& content);
  void TextUpdate(const std::string& content);

  Ref<Text> text;
  bool TextEnabled = false;
};

/// The row of icons that shows which kinds of treasure the ship has picked up, and how often.
class InGameUiInventory : public Component {
 public:
  static constexpr int kGemColours = 10;

  static void Describe(Schema<InGameUiInventory>& schema);
  void OnStart() override;

  /// Counts one pickup of "diamond", "Gem" (of colour `id`), "droneCard" or "shieldCard".
  void IncreaseItemQuantity(std::string_view itemName, int id);
  void HideElements() { SwitchElements(false); }
  void ShowElements() { SwitchElements(true); }

  Ref<Object> InventoryPosition;
  Ref<Object> diamondTemplate, droneCardTemplate, shieldCardTemplate;
  std::vector<Ref<Object>> gemPrefabs;
  Ref<Object> CoinValueText, DiamondValueText;

  int pickupDiamondNumber = 0;
  int pickupDroneCardNumber = 0;
  int pickupShieldCardNumber = 0;
  std::array<int, kGemColours> pickupGemNumber{};
  bool haveGem = false;

 private:
  void Count(int& number, Ref<Object>& icon, const Ref<Object>& iconTemplate);
  void SwitchElements(bool on);

  Ref<Object> diamondIcon, droneIcon, shieldIcon;
  std::array<Ref<Object>, kGemColours> gemIconList;
  /// In survival: this object.
  Ref<Object> dropInventory;
};

}  // namespace ember
