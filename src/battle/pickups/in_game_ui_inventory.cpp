/*
 * Keeps count of the treasure picked up in a battle and shows it as a row of icons.
 * IncreaseItemQuantity chooses the counter, icon and template for a kind of pickup, and Count does
 * the rest: the first pickup creates the icon, and later ones write the number on it through
 * UI_ItemID. In the endless scene the display also has value texts for coins and diamonds, and
 * diamonds get no icon.
 */
#include "battle/pickups/in_game_ui_inventory.h"

#include "battle/game_state.h"
#include "engine/core.h"
#include "engine/ui/text.h"

namespace ember {
namespace {

bool IsEndless() { return TrackingSceneController::State() == GameState::EndlessScene; }

}  // namespace

REGISTER_COMPONENT(UI_ItemID);

void UI_ItemID::Describe(Schema<UI_ItemID>& schema) { schema.Required("text", &UI_ItemID::text); }

// Applies the flag instead of plainly hiding the text, so a count that was enabled earlier stays
// visible.
void UI_ItemID::OnCreate() { text->SetEnabled(TextEnabled); }

void UI_ItemID::EnabledText(const std::string& content) {
  TextEnabled = true;
  text->SetEnabled(true);
  TextUpdate(content);
}

void UI_ItemID::TextUpdate(const std::string& content) { text->text = content; }

REGISTER_COMPONENT(InGameUiInventory);

void InGameUiInventory::Describe(Schema<InGameUiInventory>& schema) {
  schema.Required("InventoryPosition", &InGameUiInventory::InventoryPosition)
      .Required("diamondTemplate", &InGameUiInventory::diamondTemplate)
      .Required("droneCardTemplate", &InGameUiInventory::droneCardTemplate)
      .Required("shieldCardTemplate", &InGameUiInventory::shieldCardTemplate)
      .Required("gemPrefabs", &InGameUiInventory::gemPrefabs)
      .Field("CoinValueText", &InGameUiInventory::CoinValueText)
      .Field("DiamondValueText", &InGameUiInventory::DiamondValueText);
}

void InGameUiInventory::OnStart() {
  if (!IsEndless()) return;
  // Set only in the endless scene, where SwitchElements then switches the children of this object;
  // elsewhere it switches those of InventoryPosition.
  dropInventory = object();
  for (const Ref<Object>& value : {CoinValueText, DiamondValueText}) {
    if (!value) continue;
    value->SetActive(true);
    if (Text* text = value->InChildren<Text>()) text->SetText("0");
  }
}

void InGameUiInventory::IncreaseItemQuantity(std::string_view itemName, int id) {
  EMBER_LOG_DEBUG("<color=red>Name</color>{}", itemName);
  EMBER_LOG_DEBUG("<color=yellow>Id</color>{}", id);
  // In the endless scene a diamond matches no branch, so pickupDiamondNumber stays 0.
  if (itemName == "diamond" && !IsEndless()) {
    Count(pickupDiamondNumber, diamondIcon, diamondTemplate);
  } else if (itemName == "Gem") {
    // The id must be from 0 to 9 and have an entry in gemPrefabs; at() throws otherwise, before
    // anything has been counted.
    Count(pickupGemNumber.at(id), gemIconList.at(id), gemPrefabs.at(id));
    haveGem = true;
  } else if (itemName == "droneCard") {
    Count(pickupDroneCardNumber, droneIcon, droneCardTemplate);
  } else if (itemName == "shieldCard") {
    Count(pickupShieldCardNumber, shieldIcon, shieldCardTemplate);
  }
}

void InGameUiInventory::Count(int& number, Ref<Object>& icon, const Ref<Object>& iconTemplate) {
  // The first pickup makes the number 1 and creates an icon without a figure; the second makes it
  // 2 and shows "2". The icon's template therefore needs a UI_ItemID, and number and icon must
  // belong to the same kind.
  if (++number > 1) return icon->Get<UI_ItemID>().EnabledText(std::to_string(number));
  EMBER_LOG_DEBUG("Nincs m\uFFFDg ilyen icon az inventoryba");
  icon = Instantiate(*iconTemplate, *InventoryPosition);
}

void InGameUiInventory::SwitchElements(bool on) {
  for (Object* element : (dropInventory ? dropInventory : InventoryPosition)->Children()) element->SetActive(on);
}

}  // namespace ember
