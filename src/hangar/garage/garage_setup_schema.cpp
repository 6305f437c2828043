// What content may set on a garage tab, and call.

#include "arsenal/records/ship_data.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hangar/garage/garage_setup.h"
#include "hangar/garage/panel_carousel.h"

namespace ember {

using Self = garageSetup;

REGISTER_COMPONENT(garageSetup);

// The tab's own flags and lists are set here, its screen parts in DescribeParts and its callable
// methods in DescribeActions. parentShip is Required because ShowShield dereferences it without a
// test when it puts a shield on the ship.
void garageSetup::Describe(Schema<garageSetup>& schema) {
  // These flags describe the tab, while a record carries isDrone and isShield of its own.
  // ShowPowerStep uses both: the tab's isShield picks the backing to show, and the record's flags
  // decide which cards count as payment.
  schema.Field("isDrone", &Self::isDrone)
      .Field("isShield", &Self::isShield)
      .Field("isSkin", &Self::isSkin)
      .Required("ships", &Self::ships)
      .Required("shipsData", &Self::shipsData)
      .Required("carousel", &Self::carousel)
      .Required("parentShip", &Self::parentShip)
      .Field("mainTextureRender", &Self::mainTextureRender)
      .Field("mainPFXTextureRender", &Self::mainPFXTextureRender)
      .Field("pfxRender", &Self::pfxRender)
      .Field("shields", &Self::shields)
      .Field("shieldsData", &Self::shieldsData)
      .Field("skinPictures", &Self::skinPictures)
      .Check(&Self::CheckLists);
  DescribeParts(schema);
  DescribeActions(schema);
}

// Parallel lists must have equal lengths because one index serves them all. getBuyedShield, for
// instance, counts through shieldsData and uses the same number in shieldButtons and
// shieldButtonsCover without a bounds check. An empty result means that the lists agree; otherwise
// the text gives the first rule broken.
std::string garageSetup::CheckLists() const {
  if (ships.size() != shipsData.size()) return "every record needs a model";
  if (cardLocks.size() != cardPictures.size()) return "every card needs a picture and a lock";
  // Three records with three models, three buttons and two covers fail on the last size compared.
  // A tab without shields passes, since all four sizes are 0.
  for (const size_t size : {shields.size(), shieldButtons.size(), shieldButtonsCover.size()}) {
    if (size != shieldsData.size()) return "every shield needs a model, a button and a cover";
  }
  return "";
}

// No part listed in this method is Required, so code that touches one has to allow for a tab that
// leaves it unset, as ShowBar does by testing its bar first.
void garageSetup::DescribeParts(Schema<garageSetup>& schema) {
  schema.Field("printShipName", &Self::printShipName)
      .Field("shipCount", &Self::shipCount)
      .Field("playerCoins", &Self::playerCoins)
      .Field("playerCrystals", &Self::playerCrystals)
      .Field("playerDiamonds", &Self::playerDiamonds)
      .Field("playerGem", &Self::playerGem)
      .Field("lockIcon", &Self::lockIcon)
      .Field("shipRender", &Self::shipRender)
      .Field("skinAddIcon", &Self::skinAddIcon)
      .Field("shieldAddIcon", &Self::shieldAddIcon)
      .Field("gemIcons", &Self::gemIcons)
      .Field("cardPictures", &Self::cardPictures)
      .Field("cardLocks", &Self::cardLocks)
      .Field("skinIcons", &Self::skinIcons)
      .Field("skinIcon", &Self::skinIcon)
      .Field("unownedTint", &Self::unownedTint);
  schema.Field("buyShipPanel", &Self::buyShipPanel)
      .Field("lockBuyShipPanel", &Self::lockBuyShipPanel)
      .Field("buyShipButton", &Self::buyShipButton)
      .Field("dis_buyShipButton", &Self::dis_buyShipButton)
      .Field("lock_buyShipButton", &Self::lock_buyShipButton)
      .Field("buyShipCoinPrint", &Self::buyShipCoinPrint)
      .Field("lockBuyShipPanelLevelPrint", &Self::lockBuyShipPanelLevelPrint)
      .Field("buyHint", &Self::buyHint)
      .Field("buyShipCurrency", &Self::buyShipCurrency)
      .Field("buyShipButtonTrue", &Self::buyShipButtonTrue)
      .Field("buyShipButtonFalse", &Self::buyShipButtonFalse)
      .Field("coinSprite", &Self::coinSprite)
      .Field("diamondSprite", &Self::diamondSprite);
  // ShowPowerStep drives most of these. A tab that is not a shield tab uses dronePlusResourceBG,
  // even when it shows ships, and powerUpdateDroneCard is lit for shield cards too. OfferStep
  // paints both the power button and the fire button with buttonImage_true or buttonImage_false.
  schema.Field("shipPropertiesPanel", &Self::shipPropertiesPanel)
      .Field("powerButton", &Self::powerButton)
      .Field("dis_powerButton", &Self::dis_powerButton)
      .Field("powerSliderValue", &Self::powerSliderValue)
      .Field("powerLevel", &Self::powerLevel)
      .Field("buyPowerLevelUpdate", &Self::buyPowerLevelUpdate)
      .Field("powerUpdateCurrencyPrint", &Self::powerUpdateCurrencyPrint)
      .Field("PwrLvl_Gold_Icon", &Self::PwrLvl_Gold_Icon)
      .Field("PwrLvl_Diamond_Icon", &Self::PwrLvl_Diamond_Icon)
      .Field("powerLockIcon", &Self::powerLockIcon)
      .Field("Text_icon_Btn", &Self::Text_icon_Btn)
      .Field("dronePlusResourceBG", &Self::dronePlusResourceBG)
      .Field("shieldPlusResourceBG", &Self::shieldPlusResourceBG)
      .Field("buttonImage_true", &Self::buttonImage_true)
      .Field("buttonImage_false", &Self::buttonImage_false)
      .Field("powerUpdateDiamond", &Self::powerUpdateDiamond)
      .Field("powerUpdateCrystal", &Self::powerUpdateCrystal)
      .Field("powerUpdateDroneCard", &Self::powerUpdateDroneCard);
  // Only a ships tab refreshes the fire step. levelmaxText and fireLevelButton take turns: the
  // text is on at the highest level and the button is on below it.
  schema.Field("fireLevelButton", &Self::fireLevelButton)
      .Field("dis_fireLevelButton", &Self::dis_fireLevelButton)
      .Field("fireSliderValue", &Self::fireSliderValue)
      .Field("fireLevelText", &Self::fireLevelText)
      .Field("buyFireLevelUpdate", &Self::buyFireLevelUpdate)
      .Field("buyFireLevelUpdateGem", &Self::buyFireLevelUpdateGem)
      .Field("levelmaxText", &Self::levelmaxText)
      .Field("FireLvl_Gold_Icon", &Self::FireLvl_Gold_Icon)
      .Field("FireLvl_Diamond_Icon", &Self::FireLvl_Diamond_Icon)
      .Field("fireLockIcon", &Self::fireLockIcon)
      .Field("fireLevelBG", &Self::fireLevelBG)
      .Field("shipStageIcons", &Self::shipStageIcons)
      .Field("selectStageIcon", &Self::selectStageIcon)
      .Field("defaultStageIcon", &Self::defaultStageIcon);
  // An offer with two messages fills infoMessage1 and infoMessage2, and one with a single message
  // uses infoMessageMiddle instead. skinEnable and skinDisable are opposites, so exactly one of
  // them is switched on for the skin in view.
  schema.Field("printSkinName", &Self::printSkinName)
      .Field("skinPriceDiamond", &Self::skinPriceDiamond)
      .Field("skinPriceGem", &Self::skinPriceGem)
      .Field("infoMessage1", &Self::infoMessage1)
      .Field("infoMessage2", &Self::infoMessage2)
      .Field("infoMessageMiddle", &Self::infoMessageMiddle)
      .Field("unlockSkinButton", &Self::unlockSkinButton)
      .Field("dis_unlockSkinButton", &Self::dis_unlockSkinButton)
      .Field("useButton", &Self::useButton)
      .Field("skinEnable", &Self::skinEnable)
      .Field("skinDisable", &Self::skinDisable)
      .Field("hideProps", &Self::hideProps);
  // These belong together: as soon as a tab has shield buttons, getShield goes on to ShowShield,
  // which uses shieldSelector directly.
  schema.Field("shieldButtons", &Self::shieldButtons)
      .Field("shieldButtonsCover", &Self::shieldButtonsCover)
      .Field("shieldSelector", &Self::shieldSelector);
}

void garageSetup::DescribeActions(Schema<garageSetup>& schema) {
  // The quoted names are the contract with callers that go by name, so a method can be renamed in
  // C++ as long as its string stays the same.
  schema.Action("selectedship", &Self::selectedship)
      .Action("waitSelectedShip", &Self::waitSelectedShip)
      .Action("ButtonCheck", &Self::ButtonCheck)
      .Action("getCoins", &Self::getCoins)
      .Action("cleanGarageDevice", &Self::cleanGarageDevice)
      .Action("reloadSkinnedShip", &Self::reloadSkinnedShip)
      .Action("setDownDoc", &Self::setDownDoc)
      .Action("disableObject", &Self::disableObject)
      .Action("outGarageUI", &Self::outGarageUI)
      .Action("setOutGarageUI_Right", &Self::setOutGarageUI_Right)
      .Action("disOutGarageUI_Right", &Self::disOutGarageUI_Right)
      .Action("inRightTimer", &Self::inRightTimer)
      .Action("enableObject_timer", &Self::enableObject_timer)
      .Action("enableGaragePfxRender", &Self::enableGaragePfxRender)
      .Action("disableGaragePfxRender", &Self::disableGaragePfxRender)
      .Action("disButtonSoundClick", &Self::disButtonSoundClick)
      .Action("ShipUpgradeClick", &Self::ShipUpgradeClick)
      .Action("TryShield", &Self::TryShield)
      .Action("TryDrone", &Self::TryDrone);
  schema.Action("buyPowerUpdate", &Self::buyPowerUpdate)
      .Action("buyDroneUpdate", &Self::buyDroneUpdate)
      .Action("buyShieldUpdate", &Self::buyShieldUpdate)
      .Action("buyFireLevel", &Self::buyFireLevel)
      .Action("buyShip", &Self::buyShip)
      .Action("activatedShip", &Self::activatedShip)
      .Action("debug_reset", &Self::debug_reset);
  // skinSelectorSetup has to run before buySkin, which relies on the actualSkin and the two prices
  // that it leaves behind. setSkin, delSkin and setShipState store a choice and then select the
  // ship again to show it.
  schema.Action("skinSelectorSetup", &Self::skinSelectorSetup)
      .Action("buySkin", &Self::buySkin)
      .Action("setSkin", &Self::setSkin)
      .Action("delSkin", &Self::delSkin)
      .Action("saveSkin", &Self::saveSkin)
      .Action("setHideProps", &Self::setHideProps)
      .Action("setShipState", &Self::setShipState);
  // setShield puts a shield on show without storing it for the ship in view; saveShield is the
  // step that writes it. getShield goes back to the stored one.
  schema.Action("getShield", &Self::getShield)
      .Action("setShield", &Self::setShield)
      .Action("saveShield", &Self::saveShield)
      .Action("getBuyedShield", &Self::getBuyedShield)
      .Action("destroySelectedShield", &Self::destroySelectedShield)
      .Action("setShieldSelectorWin", &Self::setShieldSelectorWin);
}

}  // namespace ember
