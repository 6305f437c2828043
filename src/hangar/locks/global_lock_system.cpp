/*
 * Applies the adventure's locks to the scene's items at its start, shows the window that explains
 * a lock, and shows the one that announces what a win has opened. OnStart hands each entry of
 * closedButtons to lockedItem::initButton, and a tap on a cover comes back through Explain to
 * setwin. After a victory chkAction asks the items which of them has just opened, and Announce
 * fills the unlock window. The player then leaves by closeNaviWin, or by
 * chkLockSystemActionMessage, which lets setup carry out the action that Announce left there. Both
 * ways can end in victoryBackMenu, which removes this object.
 */
#include "hangar/locks/global_lock_system.h"

#include <algorithm>

#include "battle/game_state.h"
#include "battle/levels/level_manager_base.h"
#include "battle/sound/fx_sound.h"
#include "economy/results/victory.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hangar/map/adventure_progress.h"
#include "menu/setup.h"

namespace ember {
namespace {

constexpr int kPlainWindow = 0;
constexpr int kActionWindow = 1;
constexpr float kActionDelay = 0.25F;

// Victory::instance is tested before firstClear is read through it. A quick battle does not count,
// whatever the scene.
bool IsFirstAdventureWin() {
  return TrackingSceneController::State() == GameState::AdventureScene && Victory::instance &&
         Victory::instance->firstClear && !LevelManagerBase::Is(&LevelManagerBase::IsQuickBattle);
}

}  // namespace

REGISTER_COMPONENT(globalLockSystem);

void globalLockSystem::Describe(Schema<globalLockSystem>& schema) {
  using Self = globalLockSystem;
  schema.Field("isEnabledLockSystem", &Self::isEnabledLockSystem)
      .Field("closedButtons", &Self::closedButtons)
      .Field("covers", &Self::covers)
      .Required("winObject", &Self::winObject)
      .Required("unLockWinObject", &Self::unLockWinObject)
      .Required("winUnlockIconObject", &Self::winUnlockIconObject)
      .Required("buttonHeader_print", &Self::buttonHeader_print)
      .Required("message_print", &Self::message_print)
      .Field("unlochButtonHeader_print", &Self::unlochButtonHeader_print)
      .Required("unlockMessage_print", &Self::unlockMessage_print)
      .Required("buttonMessage_print", &Self::buttonMessage_print)
      .Field("showItems", &Self::showItems)
      .Field("hideItems", &Self::hideItems)
      .Required("bg_button", &Self::bg_button)
      .Check(&Self::CheckCovers)
      .Action("chkLockSystemActionMessage", &Self::chkLockSystemActionMessage)
      .Action("closeNaviWin", &Self::closeNaviWin)
      .Action("victoryBackMenu", &Self::victoryBackMenu)
      .Action("initWinType", &Self::initWinType)
      .RunsBefore("setup");
}

// OnStart looks covers up by item name, so a cover under a name that no item bears would be passed
// over in silence. The first such name, in the map's sorted order, is reported.
std::string globalLockSystem::CheckCovers() const {
  for (const auto& [name, cover] : covers) {
    if (std::ranges::count(closedButtons, name, &lockedItem::name) == 0) return "no locked item is named " + name;
  }
  return "";
}

void globalLockSystem::OnEnable() {
  // The test against this keeps a repeated enable from destroying its own object.
  if (instance && instance != this) Destroy(instance->object());
  // initButton reads isEnabledLockSystem, so the shared switch has to replace the field's own
  // value before that. If an earlier system stored false, a field set to true becomes false.
  isEnabledLockSystem = persistentLockEnabled->value_or(isEnabledLockSystem);
  *persistentLockEnabled = isEnabledLockSystem;
  instance = this;
}

void globalLockSystem::OnStart() {
  for (lockedItem& item : closedButtons) {
    // The cover must be in place before initButton, which subscribes to its button and switches it
    // on or off. An item without an entry in covers keeps the hideItem it came with.
    if (covers.contains(item.name)) item.hideItem = covers[item.name];
    item.initButton(*this);
  }
}

bool globalLockSystem::chkAction() {
  // Reset even when the check ends early, so no count carries over from an earlier one.
  hit = 0;
  if (!isEnabledLockSystem || !IsFirstAdventureWin()) return false;
  // Every item is asked, and each match overwrites the window of the one before. With two matches
  // hit becomes 2 and the player sees the second.
  for (const lockedItem& item : closedButtons) {
    if (item.chkEvent()) Announce(item);
  }
  if (hit > 0) EMBER_LOG_DEBUG("Hit: {}", hit);
  return hit > 0;
}

void globalLockSystem::Announce(const lockedItem& item) {
  ++hit;
  setUnlockWin(item.messageHeader, item.unLockMessage);
  winUnlockIconObject->picture = item.unlockIcon;
  // The label decides: without a buttonMessage the window is plain and actionMessage is not handed
  // on, which also drops the action of an item announced just before.
  const bool hasAction = !item.buttonMessage.empty();
  initWinType(hasAction ? kActionWindow : kPlainWindow);
  buttonMessage_print->text = item.buttonMessage;
  setup::lockSystemActionMessage = hasAction ? item.actionMessage : "";
}

void globalLockSystem::chkLockSystemActionMessage() {
  FXSound::buttonClick01();
  unLockWinObject->SetActive(false);
  Victory::instance->loadingScreen->SetActive(true);
  EMBER_LOG_DEBUG("<color=green> Csillagok lementése: </color>{}", adventure::Stars(setup::adventure_lastIndex));
  // Raised before the delay starts, because waitedCheck judges by this flag whether the return to
  // the menu was taken on.
  setup::backMain = true;
  CallLater("waitedCheck", kActionDelay, [this] { waitedCheck(); });
}

void globalLockSystem::waitedCheck() {
  if (setup::instance) setup::instance->chkLockSystemActionMessage();
  // The controller takes the flag when it sets off for the menu. Otherwise the player must not be left standing here.
  if (!std::exchange(*setup::backMain, false)) return MenuMessage::Clear();
  setup::lockSystemActionMessage->clear();
  victoryBackMenu();
}

void globalLockSystem::closeNaviWin() {
  FXSound::buttonClick01();
  // Closing declines the offered action, so it must not stay behind in setup for the menu to find.
  setup::lockSystemActionMessage->clear();
  victoryBackMenu();
}

void globalLockSystem::victoryBackMenu() {
  // Without a victory screen nothing happens, and this object stays too.
  if (!Victory::instance) return;
  Destroy(object());
  Victory::instance->victoryBackMenu();
}

// val goes into the text as it is, so 5 reads "Finish level 5"; a 0-based index would name the
// level before.
void globalLockSystem::garageLockInfo(const std::string& header, int val) {
  setwin(header, fmt::format("Finish level {}\n\n in Adventure mode", val));
  EMBER_LOG_DEBUG("val: {}", message_print->text);
}

void globalLockSystem::Explain(const std::string& header, const std::string& message) {
  FXSound::buttonClick01();
  setwin(header, message);
}

void globalLockSystem::setwin(const std::string& header, const std::string& message) {
  buttonHeader_print->text = header;
  message_print->text = message;
  winObject->SetActive(true);
  unLockWinObject->SetActive(false);
}

void globalLockSystem::setUnlockWin(const std::string& header, const std::string& message) {
  // The unlock header is the one text that may be missing, and then neither window changes and no
  // sound plays.
  if (!unlochButtonHeader_print) return;
  unlochButtonHeader_print->text = header;
  unlockMessage_print->text = message;
  winObject->SetActive(false);
  unLockWinObject->SetActive(true);
  FXSound::unLockWin();
}

void globalLockSystem::initWinType(int val) {
  // Any other value leaves the window as it was.
  if (val != kPlainWindow && val != kActionWindow) return;
  for (const Ref<Object>& part : showItems) part->SetActive(val == kActionWindow);
  for (const Ref<Object>& part : hideItems) part->SetActive(val == kPlainWindow);
  // With an action on offer the background does not react, so a stray tap cannot dismiss the
  // window.
  bg_button->interactable = val == kPlainWindow;
}

}  // namespace ember
