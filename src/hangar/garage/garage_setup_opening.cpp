// Opening a garage tab, its previews, and the small handlers of the screen.

#include "ads/analytics.h"
#include "arsenal/records/ship_data.h"
#include "battle/sound/fx_sound.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "hangar/garage/garage_parts.h"
#include "hangar/garage/garage_setup.h"
#include "hangar/garage/panel_carousel.h"
#include "hangar/locks/global_lock_system.h"
#include "menu/setup.h"
#include "menu/switching.h"

namespace ember {
namespace {

constexpr int kFirstShownShield = 1;
constexpr float kPreviewScale = 0.3F;
constexpr float kShowDelay = 0.1F;

// The sign is tested first, so `kNoSkin` gives the fallback. With a count of 3, the numbers 0 to 2
// pass and 3 does not. The fallback itself is not checked.
int WithinOr(int number, size_t count, int fallback) {
  return number >= 0 && std::cmp_less(number, count) ? number : fallback;
}

}  // namespace

// Reading does not use up the value; `InitialSelection` resets it.
int garageSetup::FlownSkin() { return Prefs::GetInt(kStartSkinKey, kNoSkin); }

const char* garageSetup::Kind() const { return isShield ? "shield" : isDrone && !isSkin ? "drone" : "ship"; }

const char* garageSetup::SelectionKey() const {
  return isShield ? kShieldKey : isDrone && !isSkin ? kDroneKey : kShipKey;
}

// On a skins tab the panels are the children of the skinned ship's model, so their number can
// change with `skinnedShip`.
std::vector<Ref<Object>> garageSetup::Models() const {
  if (!isSkin) return ships;
  const std::vector<Object*>& skins = ships.at(skinnedShip)->Children();
  return {skins.begin(), skins.end()};
}

void garageSetup::OnEnable() {
  ReportOpening();
  // Must be set before anything calls `selectedship`, which does nothing while there is no
  // instance.
  instance = this;
  if (setup::instance) setup::instance->setDownButtons(false);
  if (!garageDownDoc) garageDownDoc = Find("DownDoc");
  if (isSkin || IsShipsTab()) shipSkin = getSkin();
  SwitchOff({mainTextureRender, mainPFXTextureRender});
  // Comes before `InitialSelection`, which on a skins tab checks the flown skin against the number
  // of previews.
  BuildPreviews();
  if (isDrone) EMBER_LOG_DEBUG("Garage Drone UI {}", selectShip);
  selectShip = InitialSelection();
  if (isShield)
    EMBER_LOG_DEBUG("Garage Shield UI {}  {} {}", selectShip, shipsClone->size(), shipsClone->front()->Name());
  carousel->GoToPanel(selectShip);
  FXSound::selectShip();
  enableGaragePfxRender();
}

// The flight key exists only until it is read here, so one test flight is reported by one opening.
// Ship and skin tabs leave the key alone, for the tab that it belongs to.
void garageSetup::ReportOpening() {
  const char* flightKey = isShield ? "TryShieldSelectPanel" : "TryDroneSelectPanel";
  if (isSkin || IsShipsTab() || !Prefs::HasKey(flightKey)) {
    EMBER_LOG_DEBUG("<color=black> NINCS Kulcs >> minthamisetörténtvolna </color>");
    return Analytics::Log(isSkin ? "garage_skins" : "garage_ships");
  }
  selectPanel = Prefs::GetInt(flightKey);
  EMBER_LOG_DEBUG("<color={}> VAN KULCS </color>{}", isShield ? "yellow" : "gray", selectPanel);
  Prefs::DeleteKey(flightKey);
  Analytics::Log(fmt::format("garage_{}s", Kind()));
}

// Clones join the stand while `cleanGarageDevice` has it at scale 1, and the stand is shrunk once
// at the end. They start hidden, and `ShowPreview` turns on the one for the selected panel.
void garageSetup::BuildPreviews() {
  cleanGarageDevice();
  for (const Ref<Object>& model : Models()) {
    Object& clone = Instantiate(*model, *parentShip);
    clone.SetActive(false);
    shipsClone->emplace_back(clone);
  }
  parentShip->SetLocalScale(kPreviewScale);
}

// Walks over a copy of the child list, because destroying a child changes the list itself.
void garageSetup::cleanGarageDevice() {
  parentShip->SetLocalScale(1);
  shipsClone->clear();
  // All tabs share the stand, so the shield of another may be there too.
  for (Object* preview : std::vector(parentShip->Children())) DestroyImmediate(*preview);
}

int garageSetup::InitialSelection() {
  if (isSkin) {
    const int flown = FlownSkin();
    // Resets the flown skin after reading it, so that the next opening starts at the worn skin
    // again.
    Prefs::SetInt(kStartSkinKey, kNoSkin);
    EMBER_LOG_DEBUG("{} skin :{}", flown == kNoSkin ? "Van" : "Start", flown == kNoSkin ? getSkin() : flown);
    return WithinOr(flown, shipsClone->size(), getSkin());
  }
  // The first opening of a ship, drone or shield tab in a run resets all three selections at once,
  // so later openings of the other tabs find the defaults too.
  if (std::exchange(*firstStart, false)) {
    EMBER_LOG_DEBUG("garage First Start");
    Prefs::SetInt(kShipKey, 0);
    Prefs::SetInt(kDroneKey, 0);
    Prefs::SetInt(kShieldKey, kFirstShownShield);
  }
  const int fallback = isShield ? kFirstShownShield : 0;
  // A stored number may lie outside the list: with six items, a stored 6 opens the fallback panel.
  return WithinOr(Prefs::GetInt(SelectionKey(), fallback), shipsData.size(), fallback);
}

void garageSetup::OnStart() {
  getCoins();
  gemSetup();
  if (setup::instance) setup::instance->hideLoadingScreen();
  // The covers of the two steps get two handlers each, here and from `BindShortfall`. The level
  // decides which one answers: above 0 this one explains the lock, and the other stays silent.
  BindLockTap(dis_powerButton, "Power Update", &garageSetup::powerUpdateLockCnt);
  BindLockTap(dis_fireLevelButton, "Fire Update", &garageSetup::fireUpdateLockCnt);
  BindShortfall(dis_powerButton, &garageSetup::PowerStepPrice);
  BindShortfall(dis_fireLevelButton, &garageSetup::FireStepPrice);
  BindShortfall(dis_buyShipButton, &garageSetup::ItemPrice);
  BindShortfall(dis_unlockSkinButton, &garageSetup::SkinPrice);
  BindLockTap(lock_buyShipButton,
              isShield  ? "Buy Shield"
              : isDrone ? "Buy Drone"
                        : "Buy Ship",
              &garageSetup::shipLockCnt);
}

void garageSetup::gemSetup() {
  // Without a stored crystal balance, all three fields keep the values they had.
  if (!Prefs::HasKey(Wallet::kCrystalsKey)) return;
  crystals = Wallet::Crystals();
  diamonds = Wallet::Diamonds();
  droneCards = Wallet::DroneCards();
}

// `level` points to a member and is read at the tap, not now, so one subscription serves every
// item selected later. `header` is kept as a bare pointer and must outlive the tab, as string
// literals do.
void garageSetup::BindLockTap(const Ref<Object>& cover, const char* header, int garageSetup::*level) {
  if (!cover) return;
  const auto explain = [this, header, level] {
    if (this->*level > 0 && globalLockSystem::instance)
      globalLockSystem::instance->garageLockInfo(header, this->*level);
  };
  cover->Get<Button>().onClick.Subscribe(*this, explain, "garageLockInfo");
}

// Also runs after purchases, to bring this tab and the one in `setup` up to the new balances.
void garageSetup::getCoins() {
  ShowBalances();
  if (setup::instance) setup::instance->refreshCoin();
}

void garageSetup::reloadSkinnedShip() { carousel->GoToPanel(skinnedShip); }

void garageSetup::outGarageUI(Animator& animator) { animator.SetTrigger("out"); }

void garageSetup::setOutGarageUI_Right(Animator& animator) { animator.SetFlag("inRight", true); }

void garageSetup::disOutGarageUI_Right(Animator& animator) { animator.SetFlag("inRight", false); }

void garageSetup::inRightTimer(Object& target) {
  // The delayed call reads `myObject` when it fires, and `enableObject_timer` uses the same field.
  // A target stored in the meantime is therefore the one that gets shown.
  myObject = target;
  CallLater("enableObjectInRight", kShowDelay, [this] {
    myObject->SetActive(true);
    setOutGarageUI_Right(myObject->Get<Animator>());
  });
}

void garageSetup::enableObject_timer(Object& target) {
  myObject = target;
  CallLater("enableObject", kShowDelay, [this] { SetActive(myObject, true); });
}

void garageSetup::disButtonSoundClick() { FXSound::disButtonSoundClick(); }

void garageSetup::ShipUpgradeClick() { FXSound::Play(&FXSound::ShipUpgrade); }

// Needs `setup::instance` to be set, as does `TryDrone`; the opening steps can do without it.
void garageSetup::TryShield() {
  setup::instance->deleteGarageTryShipSkin();
  setup::instance->OnClickTryShield();
  setup::instance->hideHeader();
}

void garageSetup::TryDrone() {
  setup::instance->deleteGarageTryShipSkin();
  setup::instance->OnClickTryDrone();
  setup::instance->hideHeader();
}

}  // namespace ember
