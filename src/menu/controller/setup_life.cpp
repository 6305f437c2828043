#include <algorithm>
#include <iterator>
#include <string_view>

#include "battle/sound/music.h"
#include "engine/core.h"
#include "engine/render/frame.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "hangar/garage/garage_setup.h"
#include "hangar/map/adventure_progress.h"
#include "hangar/profile/profile_control.h"
#include "menu/developer/cheat_manager.h"
#include "menu/navigation_state.h"
#include "menu/setup.h"
#include "menu/switching.h"
#include "online/api.h"

namespace ember {
namespace {

constexpr const char* kGodModeKey = "godMode";
constexpr const char* kAdventureGodModeKey = "adventureGodMode";
constexpr int kShopVideos = 5;
constexpr int kHousekeepingFrames = 10;
/// The commands that open the garage, from the map or on the way back from a test flight that began in it.
constexpr std::string_view kGarageCommands[] = {
    "StartGarage",           "StartDroneGarage",           "StartShieldGarage",
    "Advanture_StartGarage", "Advanture_StartDroneGarage", "Advanture_StartShieldGarage"};

/// What the last controller kept across scenes.
PerRun<std::vector<Ref<Object>>> keptObjects;
/// The loading screens of every controller, as long as they are there.
PerRun<std::vector<Ref<Object>>> keptLoadingScreens;

void WriteIfMissing(std::string_view key, int value) {
  if (!Prefs::HasKey(key)) Prefs::SetInt(key, value);
  Prefs::Save();
}

void Broadcast(const Ref<Object>& object, std::string_view message, const Argument& value) {
  if (!object || !object->IsActive()) return;
  const std::vector<Ref<Object>> children(object->Children().begin(), object->Children().end());
  object->SendMessage(message, value);
  for (const Ref<Object>& child : children) Broadcast(child, message, value);
}

}  // namespace

void setup::OnCreate() {
  // Not every road back to the menu tidies up, and the loading screen has to stay until now.
  if (!keptObjects->empty()) Navigation::Set(GameState::HomeScene, GameState::HomeScene);
  for (const Ref<Object>& leftover : *keptObjects) {
    SetActive(leftover, false);
    Destroy(leftover);
  }
  keptObjects = {object(), headerUI, loadingScreen, mainMenu};
  std::erase_if(*keptLoadingScreens, [](const Ref<Object>& screen) { return !screen; });
  if (loadingScreen) keptLoadingScreens->push_back(loadingScreen);
  for (const Ref<Object>& kept : {Ref<Object>(object()), headerUI, loadingScreen}) {
    if (kept) kept->KeepAcrossScenes();
  }
  instance.Claim(*this);
  Scenes::Loaded().Subscribe(*this, [this] { OnSceneWoke(); });
}

void setup::OnEnable() {
  if (profControl) profControl->OnEnable();
  if (!Prefs::HasKey("UserName")) {
    EMBER_LOG_DEBUG("First Start! Show User Screen");
  } else if (API::Instance) {
    API::Instance->SetEnabled(false);
    API::Instance->SetEnabled(true);
  }
  hideLoadingScreen();
  showLoadingScreen();
  adventure_levelValue->clear();
  adventure_levelCompletted = 0;
  adventure_lastIndex = 0;
  hideHeader();
  // The ways back to the map belong to the screen that the map asked this start for, whose command a due reward drops.
  // Any other start, such as the home screen that pause's HOME leads to from a flight begun in the map's garage, shows
  // no screen of the map's.
  const std::string command = newDay ? "" : Prefs::GetString(MenuMessage::kKey);
  if (command != "StartSpin") isAdventureToSpin = false;
  if (std::ranges::find(kGarageCommands, command) == std::end(kGarageCommands)) isAdventureToGarage = false;
  if (!isAdventureToSpin) ShowHeaderSoon();
  if (playerStars) playerStars->text = std::to_string(adventure::TotalStars());
  EMBER_LOG_DEBUG("*** Lock System Action Message: {}", *lockSystemActionMessage);
}

void setup::OnStart() {
  Log::debugEnabled = false;
  GetServerTimeNow();
  instance.Claim(*this);
  Run(memClean());
  WriteIfMissing("UserXP", 0);
  WriteFirstRunDefaults(CheatManager::Initialized() && CheatManager::CheatsEnabled());
  WriteIfMissing("ADCount", kShopVideos);
  BindDeveloperToggle(m_Toggle, kGodModeKey, &setup::ToggleValueChanged);
  BindDeveloperToggle(m_Toggle_adventure, kAdventureGodModeKey, &setup::ToggleValueChangedAdventure);
  isTimer = false;
  refreshCoin();
  SetActive(bossTextureRenders, false);
  if (newDay) {
    MenuMessage::Clear();
  } else {
    messageChk();
  }
  CallLater("waitMusicCheck", 0.2F);
  chkLockSystemActionMessage();
  EMBER_LOG_DEBUG("### START SETUP");
  CallLater("WaitToCollectRoutine", 1, [this] { WaitToCollectRoutine(); });
}

void setup::OnLateFrame() {
  if (Time::frame % kHousekeepingFrames != 0) return;
  SetActive(backSpinToAdventureButton, isAdventureToSpin);
  SetActive(backGarageToAdventureButton, isAdventureToGarage && Navigation::Current() == GameState::Garage);
  const bool profileOpen = profileControl::instance && profileControl::instance->isOpenScreen;
  if (!profileOpen) SetActive(profileIcon, Navigation::Current() == GameState::HomeScene);
}

void setup::refreshCoin() {
  // The header groups coins only, and only up to seven digits; diamonds are never grouped.
  if (coinPrint) coinPrint->text = FormatHeaderCoins(Coins());
  if (diamondPrint) diamondPrint->text = std::to_string(Diamonds());
  if (playerStars) playerStars->text = std::to_string(adventure::TotalStars());
  const Ref<garageSetup> garage = garageSetup::instance;
  if (garage && garage->object().IsActive()) garage->selectedship(garage->selectShip);
}

void setup::HideEveryLoadingScreen() {
  if (instance) instance->hideLoadingScreen();
  for (const Ref<Object>& screen : *keptLoadingScreens) SetActive(screen, false);
}

void setup::BroadcastMessage(std::string_view message, const Argument& value) {
  for (const Ref<Object>& root : SceneRoots()) Broadcast(root, message, value);
}

void setup::waitMusicCheck() {
  if (!Music::IsPlaying()) Music::PlayTrack(Music::kMenuTrack);
}

void setup::destroySetup() {
  Destroy(object());
  Destroy(headerUI);
}

Routine setup::memClean() {
  EMBER_LOG_DEBUG("*** MEMCLEAN!");
  // Once the new screen has been drawn, so that its own pictures count as used.
  co_await RealSeconds(1);
  ReleaseUnusedPictures();
}

void setup::BindDeveloperToggle(const Ref<Toggle>& toggle, std::string_view key, void (setup::*changed)(Toggle&)) {
  // A switch left on in a save must not outlast the cheats.
  if (!toggle || !CheatManager::CheatsEnabled()) return;
  toggle->onChange.Unsubscribe(*this);
  toggle->onChange.Subscribe(*this, [this, toggle, changed](bool) { (this->*changed)(*toggle); });
  if (Prefs::HasKey(key)) toggle->SetOn(Prefs::GetInt(key) == 1);
}

void setup::ToggleValueChanged(Toggle& toggle) {
  GM = toggle.IsOn();
  EMBER_LOG_DEBUG("GM:{}", GM ? "True" : "False");
  Prefs::SetInt(kGodModeKey, GM ? 1 : 0);
  Prefs::Save();
}

void setup::ToggleValueChangedAdventure(Toggle& toggle) {
  GM_adventure = toggle.IsOn();
  Prefs::SetInt(kAdventureGodModeKey, GM_adventure ? 1 : 0);
  if (GM_adventure) adventure::SetCompleted(adventure::kLevelCount - 1);
  Prefs::Save();
}

void setup::setUser() {
  // Read now: another scene may be on its way, and the fields would be gone by the time the call runs.
  std::string name = userLogField->Value();
  std::string power = combatPowerField->Value();
  if (name.empty() && power.empty()) return;
  CallLater("changeUserPrefs", 0.1F,
            [this, name = std::move(name), power = std::move(power)] { changeUserPrefs(name, power); });
}

void setup::changeUserPrefs(const std::string& name, const std::string& power) {
  if (!name.empty()) Prefs::SetString("setUserName", name);
  if (!power.empty()) Prefs::SetString("setCombatPower", power);
  Prefs::Save();
  Scenes::Load(kMainScene);
}

void setup::deleteAllPrefs() {
  Prefs::DeleteAll();
  Prefs::Save();
  EMBER_LOG_DEBUG("Delette ALL");
  CallLater("Wait_reloadMainMenu", 0.5F, [] { Scenes::Load(kMainScene); });
}

}  // namespace ember
