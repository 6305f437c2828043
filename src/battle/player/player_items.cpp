// What the item codes do to the ship.

#include "arsenal/records/ship_data.h"
#include "arsenal/shields/shield.h"
#include "battle/game_manager_behavior.h"
#include "battle/game_state.h"
#include "battle/levels/level_manager_base.h"
#include "battle/pickups/in_game_ui_inventory.h"
#include "battle/player/boosters.h"
#include "battle/player/item_codes.h"
#include "battle/player/player.h"
#include "battle/player/press_button.h"
#include "engine/core.h"
#include "engine/ui/text.h"
#include "menu/setup.h"
#include "online/api_records.h"
#include "online/pvp/pvp_user_widget.h"

namespace ember {
namespace {

using namespace item_code;

// Codes below kShieldBooster are variant numbers themselves; ships 8 and 9 have codes of their own
// and are translated. Other codes give nullopt, which callers read as "not a ship". The number is
// not checked against the ship's variants here; ApplyItem clamps it.
std::optional<int> VariantOf(int code) {
  if (code < kShieldBooster) return code;
  if (code == kShip8) return 8;
  if (code == kShip9) return 9;
  return std::nullopt;
}

// The upper end is open, because kFirstShield already belongs to the shields. The shield range
// below includes its last code.
bool IsDroneCode(int code) { return code >= kFirstDrone && code < kFirstShield; }
bool IsShieldCode(int code) { return code >= kFirstShield && code <= kLastShield; }

/// Only these codes renew the shield. If every coin did, it would never run out.
bool ChangesEquipment(int code) { return VariantOf(code) || IsShieldCode(code) || code == kSkinLevel; }

// A count of zero shows as blank text, not as "0".
void ShowCount(const Ref<Text>& text, int count) {
  if (text) text->text = count == 0 ? "" : std::to_string(count);
}

}  // namespace

// Handles one item code. The steps around the shield button depend on their order: End, then the
// item, then CurrentShip, then Start. An item that does not apply still passes through the
// validation and the CurrentShip update, but changes no equipment and saves nothing.
void Player::ChangeStypeGun(int code) {
  const int shipBefore = actualShip;
  ValidateValueGun();
  EMBER_LOG_DEBUG("LastShip2: {}  :{}", numberStypeLast, code);

  // Compares plain variant codes only; kShip8 and kShip9 are not caught here and are applied
  // again.
  const bool sameShip = code < kShieldBooster && code == numberStypeLast;
  // Codes from kFirstGated upwards need newShip as well; lower codes do not.
  const bool applies = (code < kFirstGated || newShip) && !sameShip;
  const bool refits = applies && ChangesEquipment(code);
  const Ref<pressButton> shieldButton = pressButton::instance;
  if (refits && shieldButton && (isSurvivalShieldSystem || !LevelManagerBase::Is(&LevelManagerBase::IsSurvival))) {
    // Must come before ApplyItem. End may run disableShield, which writes "no shield" into a
    // ship's record and would wipe out a shield that the item had just fitted.
    shieldButton->End();
  }
  if (applies) {
    ApplyItem(code);
    Prefs::Save();
    if (setup::instance) setup::instance->refreshCoin();
  }

  // Refreshed before Start, because the shield button reads the fitted kind through CurrentShip.
  CurrentShip = RecordOf(actualShip);
  EMBER_LOG_DEBUG("ship change ");
  if (refits && shieldButton) shieldButton->Start();
  // The fire level limit can depend on the record of the current ship, which may have changed
  // above.
  ValidateValueGun();
  if (actualShip == shipBefore) return;
  // A boss fight has no waves in which to grow, so a new ship too begins at its limit.
  if (LevelManagerBase::Is(&LevelManagerBase::IsBossMode)) SetShipPower(FireLevelLimit());
  Record(wire::EventID::ChangeShip, actualShip);
}

// Works in two stages: codes that fall in a range (ships, drones, shields) come first, then the
// single codes in the switch. A ship code whose variant is absent leaves the method before the
// switch.
void Player::ApplyItem(int code) {
  if (const std::optional<int> variant = VariantOf(code)) {
    const int index = std::clamp(*variant, minShipLevel, maxShipLevel);
    if (!Variant(index)) return;
    SwitchVariant(index);
    if (pvpUserWidget) pvpUserWidget->ShowShipIcon(index);
  } else if (IsDroneCode(code)) {
    CreateDrone(code - kFirstDrone);
  } else if (IsShieldCode(code)) {
    FitShield(code - kFirstShield);
  }

  switch (code) {
    case kShieldBooster:
      EMBER_LOG_DEBUG("***Shield***");
      if (booster::PickupsAreKept()) EMBER_LOG_DEBUG("shield hozzáadása");
      return ArmBooster(shieldIcon, booster::kShield);
    case kBombBooster: EMBER_LOG_DEBUG("***Bomb***"); return ArmBooster(bombIcon, booster::kBomb);
    case kCoins: return CollectCoins();
    case kDiamonds: return CollectDiamonds();
    case kGem: return CollectGem();
    case kSkinLevel: return ChangeSkinLevel();
    case kDroneCards:
      EMBER_LOG_DEBUG("***Drone Card Drop*** {}", itemX);
      return CollectCard("droneCard", itemCounter.droneCard);
    case kShieldCards:
      EMBER_LOG_DEBUG("***Shield Card Drop*** {}", itemX);
      return CollectCard("shieldCard", itemCounter.shieldCard);
    default: return;
  }
}

// The carried flag is set before Reload, because Reload looks at that flag to decide whether to
// show the shield's face. Without an icon the flag may still be set, but no button is prepared.
void Player::ArmBooster(const Ref<Object>& icon, const char* flag) {
  if (booster::PickupsAreKept()) booster::SetCarried(flag, true);
  if (!icon) return;
  icon->SetActive(true);
  if (auto* button = icon->TryGet<pressButton>()) button->Reload();
}

// Coins are only counted here; unlike diamonds, gems and cards they do not go through Bank.
void Player::CollectCoins() {
  EMBER_LOG_DEBUG("***Coin***{}", itemX);
  itemCounter.coin += itemX;
  if (gameManager) ShowCount(gameManager->coinPrint, itemCounter.coin);
}

void Player::CollectDiamonds() {
  itemCounter.diamond += itemX;
  const GameState state = TrackingSceneController::State();
  // In PvP and boss games the printed count stays as it is, though the counter itself still grows.
  if (gameManager && state != GameState::PvP && state != GameState::BossGame) {
    ShowCount(gameManager->diamondPrint, itemCounter.diamond);
  }
  Bank("diamond", itemX);
  if (uiInventoryscript) uiInventoryscript->IncreaseItemQuantity("diamond", itemX);
}

// Here itemX is the colour and not an amount: with itemX 2, one gem is added under "gem2". The
// range check also protects the index into itemCounter.gems.
void Player::CollectGem() {
  EMBER_LOG_DEBUG("***Gem*** {}", itemX);
  if (itemX < 0 || itemX >= itemCnt::kGemColours) return;
  Bank("gem" + std::to_string(itemX), 1);
  if (uiInventoryscript) uiInventoryscript->IncreaseItemQuantity("Gem", itemX);
  ++itemCounter.gems[itemX];
}

// The counter is passed by reference, so drone and shield cards share this code and each raise
// their own field in itemCounter.
void Player::CollectCard(const char* kind, int& counter) {
  Bank(kind, itemX);
  if (uiInventoryscript) uiInventoryscript->IncreaseItemQuantity(kind, itemX);
  ++counter;
}

/// Survival and quick battle pay treasure at once; the other modes leave it to their result screens.
void Player::Bank(const std::string& kind, int amount) {
  if (TrackingSceneController::State() == GameState::EndlessScene) Prefs::AddInt(kind, amount);
}

void Player::CreateDrone(int number) {
  // The number is never negative, since IsDroneCode admits codes from kFirstDrone up. A number
  // past the end of the list, or an empty slot, creates nothing.
  if (std::cmp_greater_equal(number, drones.size()) || !drones[number]) return;
  clone = Instantiate(*drones[number], object().Position());
  EMBER_LOG_DEBUG("D## drón generálás: {}", number);
}

// Kinds count from 0 at kFirstShield. The kind goes into the ship's record and also into the
// button's copy, and the running shield is removed so that the next one has the new kind.
void Player::FitShield(int kind) {
  Shield::DisableActive();
  if (shipData* record = RecordOf(actualShip)) record->actualShield = kind;
  if (pressButton::instance) pressButton::instance->actualShipShield = kind;
}

void Player::ChangeSkinLevel() {
  shipData* record = RecordOf(actualShip);
  // Both the active ship and the record must exist; otherwise the running shield is kept too.
  if (!shipData::ActiveShip || !record) return;
  record->ChangeSkin(0, itemX);
  record->DeactivateStageTest();
  Shield::DisableActive();
}

}  // namespace ember
