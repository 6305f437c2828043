/*
 * Opens or locks one item according to the number of adventure levels cleared. At scene start
 * initButton settles the required level, copies the locks into the garage record, wires the
 * cover's button and lets ShowState switch the objects. chkEvent stands apart from this and
 * compares with the level just won instead of the total progress. Both use finishedLevel, which
 * initButton sets to 0 when the lock system is off.
 */
#include "hangar/locks/locked_item.h"

#include "arsenal/records/ship_data.h"
#include "battle/game_state.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "hangar/locks/global_lock_system.h"
#include "hangar/map/adventure_progress.h"
#include "menu/setup.h"

namespace ember {
namespace {

constexpr const char* kGiftKey = "giftActive";

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

}  // namespace

void lockedItem::Describe(Schema<lockedItem>& schema) {
  using Self = lockedItem;
  schema.Field("name", &Self::name)
      .Field("messageHeader", &Self::messageHeader)
      .Field("lockMessage", &Self::lockMessage)
      .Field("unLockMessage", &Self::unLockMessage)
      .Field("finishedLevel", &Self::finishedLevel, NonNegative)
      .Field("hideItem", &Self::hideItem)
      .Field("showItem", &Self::showItem)
      .Field("sendMessage", &Self::sendMessage)
      .Field("unlockIcon", &Self::unlockIcon)
      .Field("garageData", &Self::garageData)
      .Field("powerUpdateFinishedLevel", &Self::powerUpdateFinishedLevel)
      .Field("fireUpdateFinishedLevel", &Self::fireUpdateFinishedLevel)
      .Field("buttonMessage", &Self::buttonMessage)
      .Field("actionMessage", &Self::actionMessage)
      .Check(&Self::CheckSteps);
}

// LockRecord writes through at() and relies on these bounds. Power locks begin at entry 1 of
// powerUpdateCurrency, so 5 entries take at most 4 locks, while 5 fire entries take 5. A record
// with no power entries is refused even without locks.
std::string lockedItem::CheckSteps() const {
  if (!garageData) return "";
  if (powerUpdateFinishedLevel.size() >= garageData->powerUpdateCurrency.size()) return "more power locks than steps";
  if (fireUpdateFinishedLevel.size() > garageData->fireUpdateCurrency.size()) return "more fire locks than steps";
  return "";
}

void lockedItem::initButton(globalLockSystem& system) {
  EMBER_LOG_DEBUG("<color=green> Init Lock System buttons!</color>");
  const int completed = adventure::Completed();
  // Has to come before LockRecord, which copies finishedLevel into the record, and before the gift
  // test.
  if (!system.isEnabledLockSystem) finishedLevel = 0;
  if (garageData) LockRecord(system.isEnabledLockSystem);
  // The presence of the key marks the gift as granted, so a value changed since then is kept.
  if (completed >= finishedLevel && Contains(actionMessage, "activatedGift") && !Prefs::HasKey(kGiftKey)) {
    Prefs::SetInt(kGiftKey, 1);
    Prefs::Save();
    EMBER_LOG_DEBUG("<color=green>activatedGift</color> ");
  }
  if (hideItem) {
    // Header and message are copied into the handler, so it does not depend on this item staying
    // at its place in the vector.
    const auto setButton = [&system, header = messageHeader, message = lockMessage] {
      system.Explain(header, message);
    };
    hideItem->Get<Button>().onClick.Subscribe(system, setButton, "setButton");
  }
  // With locks on, nothing is open before the first cleared level, not even an item that requires
  // 0. With finishedLevel 5 the item is closed at 4 cleared levels and open at 5.
  const bool open = !system.isEnabledLockSystem || (completed > 0 && completed >= finishedLevel);
  if (open)
    EMBER_LOG_DEBUG("HIDE Item Level Complette: {} Event: {} finished Level: {}", completed, name, finishedLevel);
  ShowState(open);
}

void lockedItem::LockRecord(bool locksEnabled) const {
  // A step's lock is stored as the level still needed, or 0 once it is met: a requirement of 12
  // gives 12 at 10 cleared levels and 0 at 12.
  const auto outstanding = [&](int required) {
    return locksEnabled && adventure::Completed() < required ? required : 0;
  };
  // Unlike the steps, the item's own level is copied whether it is met or not.
  garageData->finishedLevel = finishedLevel;
  for (size_t step = 0; step < powerUpdateFinishedLevel.size(); ++step) {
    garageData->powerUpdateCurrency.at(step + 1).finishedLevel = outstanding(powerUpdateFinishedLevel[step]);
  }
  for (size_t step = 0; step < fireUpdateFinishedLevel.size(); ++step) {
    garageData->fireUpdateCurrency.at(step).finishedLevel = outstanding(fireUpdateFinishedLevel[step]);
  }
}

void lockedItem::ShowState(bool open) const {
  SetActive(hideItem, !open);
  if (showItem) {
    showItem->SetActive(open);
    EMBER_LOG_DEBUG("SHOW Item  {} ", open ? "True" : "FALSE");
  } else if (!sendMessage.empty()) {
    // False goes out first, so on the map the last broadcast for an open item is true.
    setup::BroadcastMessage(sendMessage, false);
    if (open && TrackingSceneController::State() == GameState::AdventureScene)
      setup::BroadcastMessage(sendMessage, true);
  }
}

bool lockedItem::chkEvent() const {
  const int won = setup::adventure_lastIndex;
  // The index counts from 0 and finishedLevel from 1, so index 4 gives 5. Index 0 gives 0, not 1.
  const int cleared = won > 0 ? won + 1 : 0;
  // The test is for equality, so items that an earlier level opened are not announced again.
  if (Contains(unLockMessage, "Gift") || finishedLevel != cleared) return false;
  EMBER_LOG_DEBUG("Last index: {} Event: {} finished Level: {} Level complette: {}  Stars: {}", cleared, name,
                  finishedLevel, adventure::Completed(), adventure::Stars(won));
  return true;
}

}  // namespace ember
