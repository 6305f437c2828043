/*
 * Connects the panel's booster buttons with the reservations kept in the preferences. kSlots and
 * Booster::All run in parallel, so entry i of one belongs to entry i of the other. Each change
 * goes through a Booster first, and refreshInventory then rereads everything into playerItem,
 * buttonStatus and the buttons, so the preferences remain the source of truth.
 */
#include "battle/sound/fx_sound.h"
#include "economy/prebattle/before_play.h"
#include "economy/prebattle/booster_reservation.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "menu/wallet.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr const char* kGiftKey = "selectBooster";

}  // namespace

// Member pointers let one static table serve the panel: each entry names a button and the two
// inventory fields that go with it.
struct BeforePlay::Slot {
  Ref<BoosterButton> BeforePlay::*button;
  int inventory_class::*count;
  int inventory_class::*price;
};

/// In the order of `Booster::All`.
const std::array<BeforePlay::Slot, 6> BeforePlay::kSlots{{
    {&BeforePlay::btn_Power, &inventory_class::SuperPowerUp, &inventory_class::SuperPowerUpPrice},
    {&BeforePlay::btn_Heath, &inventory_class::extraLife, &inventory_class::extraLifePrice},
    {&BeforePlay::btn_Bullet, &inventory_class::bullet, &inventory_class::bulletPrice},
    {&BeforePlay::btn_Shild, &inventory_class::shield, &inventory_class::shieldPrice},
    {&BeforePlay::btn_Bomb, &inventory_class::bomb, &inventory_class::bombPrice},
    {&BeforePlay::btn_Retarder, &inventory_class::retarder, &inventory_class::retarderPrice},
}};

REGISTER_COMPONENT(BoosterButton);

// Only the prices are registered, because refreshInventory overwrites the counts.
void inventory_class::Describe(Schema<inventory_class>& schema) {
  using Self = inventory_class;
  schema.Field("ShipPrice", &Self::ShipPrice)
      .Field("SuperPowerUpPrice", &Self::SuperPowerUpPrice)
      .Field("extraLifePrice", &Self::extraLifePrice)
      .Field("bulletPrice", &Self::bulletPrice)
      .Field("shieldPrice", &Self::shieldPrice)
      .Field("bombPrice", &Self::bombPrice)
      .Field("retarderPrice", &Self::retarderPrice);
}

void BoosterButton::Describe(Schema<BoosterButton>& schema) {
  schema.Required("mark", &BoosterButton::mark)
      .Required("soldOut", &BoosterButton::soldOut)
      .Required("price", &BoosterButton::price)
      .Required("count", &BoosterButton::count);
}

void BoosterButton::Show(int owned, int worth, bool reserved) {
  mark->SetActive(reserved);
  // Reserving the last one brings the stock to 0, yet the button then shows the mark and not "sold
  // out".
  soldOut->SetActive(!reserved && owned <= 0);
  price->text = Wallet::FormatAmount(worth);
  count->text = Wallet::FormatAmount(owned);
}

// Rereads the preferences on frames with a press, so stock changed elsewhere shows up at the next
// touch.
void BeforePlay::OnLateFrame() {
  if (Input::GetFinger().pressed) refreshInventory();
}

void BeforePlay::refreshInventory() {
  playerItem.Ship = Prefs::GetInt(kShipStockKey);
  for (size_t i = 0; i < kSlots.size(); ++i) {
    const Slot& slot = kSlots[i];
    const Booster& booster = Booster::All()[i];
    playerItem.*slot.count = booster.Owned();
    // buttonStatus goes by the booster's own index, not by its position in the table: position 0
    // has index 2 and sets buttonStatus[2].
    buttonStatus[booster.index] = booster.IsReserved();
    if (const Ref<BoosterButton>& button = this->*slot.button) {
      button->Show(playerItem.*slot.count, playerItem.*slot.price, buttonStatus[booster.index]);
    }
  }
}

// Works as a toggle. An unknown index changes nothing, and neither does an unreserved booster with
// no stock, since Reserve refuses it.
void BeforePlay::OnClick_Bough(int index) {
  FXSound::buttonClick01();
  if (const Booster* booster = Booster::WithIndex(index)) {
    booster->IsReserved() ? booster->Release() : booster->Reserve();
  }
  refreshInventory();
}

// The preference holds a booster index, with 0 for no gift. The gift goes through the toggle, so
// the booster must not be reserved yet or it would be released. The key is cleared even if no
// stock was left, so a gift is tried once.
void BeforePlay::ReserveGift() {
  const int gift = Prefs::GetInt(kGiftKey);
  if (gift == 0) return;
  OnClick_Bough(gift);
  Prefs::SetInt(kGiftKey, 0);
  Prefs::Save();
}

void BeforePlay::CancelAllPurchases() {
  EMBER_LOG_DEBUG("<color=violet>KIJELOLT CUCCOK ERTEKE VISSZAKERULT</color>");
  for (const Booster& booster : Booster::All()) booster.Release();
  // OnDestroy also comes here, and while a scene unloads the buttons may already be gone.
  if (!Scenes::IsUnloading()) refreshInventory();
}

}  // namespace ember
