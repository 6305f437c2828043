/*
 * Carries the ship from its scene setup through a battle: which variant flies, what it takes over
 * from preferences and what it cleans up afterwards. OnEnable shows a variant early, and OnStart
 * then settles the start ship, replaces templates by copies and applies purchases, test setups and
 * icons, in an order that matters. SwitchVariant keeps the active object, actualShip and
 * numberStypeLast in step, while CurrentShip is read again by its callers. Preferences act as a
 * mailbox between scenes, so values meant for one battle are reset once read or when the ship
 * goes.
 */
#include "battle/player/player.h"

#include "arsenal/records/ship_data.h"
#include "battle/game_manager_behavior.h"
#include "battle/game_skills.h"
#include "battle/game_state.h"
#include "battle/levels/level_manager_base.h"
#include "battle/pickups/in_game_ui_inventory.h"
#include "battle/play_scenes.h"
#include "battle/player/boosters.h"
#include "battle/player/item_codes.h"
#include "battle/player/move_player.h"
#include "battle/player/press_button.h"
#include "battle/sound/fx_sound.h"
#include "battle/timer.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "menu/effects/dont_destroy.h"
#include "menu/setup.h"
#include "online/pvp/pvp_user_widget.h"

namespace ember {
namespace {

constexpr const char* kStartShipKey = "Invedntory_selectedShip";  // Saves in the field use this spelling.
constexpr const char* kTestSkinKey = "Ship Skin";
constexpr int kBoughtExtraLife = 3;
constexpr int kShieldKinds = 10;
constexpr int kStartedMaxPowerUpLevel = 17;
constexpr float kHalfViewWidth = 2.8137F;
constexpr float kCameraDelay = 0.1F;

/// A stored number that names nothing counts as 0.
int StoredIndex(std::string_view key, size_t count) {
  const int index = Prefs::GetInt(key);
  return index >= 0 && std::cmp_less(index, count) ? index : 0;
}

void FitCamera() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  // Half the width divided by the aspect ratio gives half the height, so the visible width stays
  // the same on every screen: at 0.5625 the size is about 5.
  camera->SetOrthographicSize(kHalfViewWidth / Screen::Aspect());
  EMBER_LOG_DEBUG("SetCameraFov.{}", camera->object().Name());
}

void CreateService(const Ref<Object>& service) {
  if (!service) return;
  EMBER_LOG_DEBUG("Missing Component!");
  Instantiate(*service).Add<dontDestroy>();
}

}  // namespace

REGISTER_COMPONENT(Player);

void Player::Describe(Schema<Player>& schema) {
  schema.Field("hidePause", &Player::hidePause)
      .Field("tryShip", &Player::tryShip)
      .Field("isAutoSetup", &Player::isAutoSetup)
      .Field("isSurvivalShieldSystem", &Player::isSurvivalShieldSystem)
      .Field("newShip", &Player::newShip)
      .Field("actualShip", &Player::actualShip)
      .Field("minPowerUpLevel", &Player::minPowerUpLevel)
      .Field("maxPowerUpLevel", &Player::maxPowerUpLevel)
      .Field("minShipLevel", &Player::minShipLevel)
      .Field("StypeGun", &Player::StypeGun)
      .Field("drones", &Player::drones)
      .Field("FlyPower", &Player::FlyPower)
      .Field("SaveZone", &Player::SaveZone)
      .Field("playerDieEffect", &Player::playerDieEffect)
      .Field("shieldObject", &Player::shieldObject)
      .Field("shieldTimerObject", &Player::shieldTimerObject)
      .Field("PauseObj", &Player::PauseObj)
      .Field("shieldIcon", &Player::shieldIcon)
      .Field("bombIcon", &Player::bombIcon)
      .Field("gameSkillsTemplate", &Player::gameSkillsTemplate)
      .Field("fxSoundTemplate", &Player::fxSoundTemplate)
      .Field("retarderBtnNormal", &Player::retarderBtnNormal)
      .Field("retarderCircleNormal", &Player::retarderCircleNormal)
      .Field("retarderBtnDiable", &Player::retarderBtnDiable)
      .Field("retarderCircleDiable", &Player::retarderCircleDiable)
      .Field("retarterTime", &Player::retarterTime, Positive)
      .Field("retardRate", &Player::retardRate, Positive)
      .Field("waitDef2", &Player::waitDef2, Positive)
      .Action("ChangeStypeGun", &Player::ChangeStypeGun)
      .Action("HoldPlayer", &Player::HoldPlayer)
      .Action("ReleasePlayer", &Player::ReleasePlayer)
      .Action("ShowPlayer", &Player::ShowPlayer)
      .Action("AfterResurrection", &Player::AfterResurrection)
      .Action("DisableLifeProtection", &Player::DisableLifeProtection)
      .RunsBefore("GameManagerBehavior")
      .RunsBefore("pressButton");
}

void Player::OnCreate() {
  ForgetStaleTestSkin();
  lifeProtect = false;
  // These lookups may come too early for objects that wake later; OnStart repeats those for the
  // manager and the button.
  gameManager = FindOn<GameManagerBehavior>("GameManager");
  FindRetarderButton();
  if (const Object* parent = object().Parent()) movePlayer = parent->TryGet<MovePlayer>();
}

void Player::OnEnable() {
  ValidateValueGun();
  actualShip = std::clamp(actualShip, minShipLevel, maxShipLevel);
  // Variants from 3 up need newShip here, the same gate that applies to item codes.
  if (actualShip != numberStypeLast && (actualShip < item_code::kFirstGated || newShip)) SwitchVariant(actualShip);
  CurrentShip = RecordOf(actualShip);
  setup::HideEveryLoadingScreen();
  ResetPowerTime();
  Timer::Invoke(*this, FitCamera, kCameraDelay);
}

void Player::OnStart() {
  instance.Claim(*this);
  if (!gameManager) gameManager = GameManagerBehavior::Instance;
  if (!retarderButton) FindRetarderButton();
  CreateMissingServices();
  ResetPowerTime();
  // Has to precede CreateParts, which switches on the copy of whichever variant is chosen here.
  TakeStartShip();
  // Replaces the value set in the scene, before the fire level is set below.
  maxPowerUpLevel = kStartedMaxPowerUpLevel;
  if (PlayScenes::instance) PauseObj = PlayScenes::instance->object();
  if (isAutoSetup) CreateParts();
  // Follows CreateParts so that the bubble switched on is the copy; a copy made afterwards would
  // start switched off.
  TakeExtraLife();
  // Lowers only the reservation mark. The booster flags themselves stay up for ShowBoosterIcons.
  booster::TakeReservations();

  const GameState state = TrackingSceneController::State();
  if (state == GameState::tryShield) FitTestShield();
  if (state == GameState::AdventureScene) ShowRetarder(false);
  ShowBoosterIcons();
  SetShipPower(LevelManagerBase::Is(&LevelManagerBase::IsBossMode) ? FireLevelLimit() : 1);
  if (hidePause) SetActive(PauseObj, false);
  if (pvpUserWidget) pvpUserWidget->ShowShipIcon(actualShip);
}

void Player::OnFrame() {
  RunPower();
  if (gameManager) gameManager->SetPower(valuegun);
  RunRetarder();
  WatchFinger();
  RunWaveClock();
}

void Player::OnTouchDrag() {
  if (movePlayer && movePlayer->hold) movePlayer->JumpToFinger();
}

/// The garage writes a skin on trial just before a ship test flight, whose ship deletes it again. Met in any other
/// battle, it was left by a test flight that was killed, and would dress every ship in it. This runs before the
/// ship's variants are made, which read it.
void Player::ForgetStaleTestSkin() {
  if (TrackingSceneController::State() == GameState::tryShip || !Prefs::HasKey(kTestSkinKey)) return;
  Prefs::DeleteKey(kTestSkinKey);
  Prefs::Save();
}

void Player::OnDisable() {
  const bool hasSkin = Prefs::HasKey(kTestSkinKey);
  // The skin is passed on under another key, with -1 for none, and must be read before the
  // deletion below.
  Prefs::SetInt("Start Skin", hasSkin ? Prefs::GetInt(kTestSkinKey) : -1);
  EMBER_LOG_DEBUG("{}", hasSkin ? "Van Skin" : "Nincs skin");
  Prefs::DeleteKey(kTestSkinKey);
  Prefs::Save();
  SetActive(shieldObject, false);
  EndSlowMotion();
}

void Player::OnDestroy() {
  // Boosters last for one battle; a flag left up would arm the next one.
  for (const char* flag : {booster::kShield, booster::kBomb, booster::kRetarder}) booster::SetCarried(flag, false);
}

/// Waits for the first frame, by which every service that the scene brings has woken.
void Player::CreateMissingServices() {
  if (!gameSkills::Instance) CreateService(gameSkillsTemplate);
  // Tested again because the service may just have been created. Without a template it can still
  // be null.
  if (gameSkills::Instance) gameSkills::Instance->Start();
  // The search also finds a sound service that is in the scene but has not registered itself,
  // which avoids a second one.
  if (!FXSound::THIS && !FindOfType<FXSound>()) CreateService(fxSoundTemplate);
}

void Player::TakeStartShip() {
  if (Prefs::HasKey(kStartShipKey)) {
    const int number = StoredIndex(kStartShipKey, StypeGun.size());
    EMBER_LOG_DEBUG("startShip: {}", number);
    // A stored 0 leaves the variant that the scene configured.
    if (number != 0) actualShip = number;
    // Cleared so that the choice counts for one battle only. For a stored 4 the ship becomes 4 and
    // "Inventory_startShip4" drops by one, except in a power test scene.
    Prefs::SetInt(kStartShipKey, 0);
    if (Scenes::Name().find("power_test") != std::string::npos) {
      EMBER_LOG_DEBUG("*** Power Test Scene");
    } else {
      const int left = Prefs::AddInt("Inventory_startShip" + std::to_string(number), -1);
      EMBER_LOG_DEBUG("selected ship quntity-1: {}", left);
    }
    Prefs::Save();
  }

  const GameState state = TrackingSceneController::State();
  if (state == GameState::tryShield || state == GameState::tryDrone) {
    // Shield and drone trials always fly ship 0, whatever was selected above; FitTestShield relies
    // on it when it writes to record 0.
    actualShip = 0;
  } else if (tryShip && Prefs::HasKey("tryShip")) {
    actualShip = StoredIndex("tryShip", StypeGun.size());
  }
  if (actualShip != numberStypeLast) SwitchVariant(actualShip);
  CurrentShip = RecordOf(actualShip);
}

void Player::CreateParts() {
  const auto create = [this](Ref<Object>& part) {
    if (!part) return;
    // The reference parameter lets the copy take the template's place in the field or list, so
    // variant numbers keep their meaning. Null entries stay null.
    part = Instantiate(*part, {.position = object().Position(), .parent = &object()});
    part->SetActive(false);
  };
  for (Ref<Object>& variant : StypeGun) create(variant);
  SetActive(Variant(actualShip), true);
  // Read again, because the earlier record belonged to the template and not to the copy that
  // flies.
  CurrentShip = RecordOf(actualShip);
  create(FlyPower);
  create(SaveZone);
  uiInventoryscript = FindOn<InGameUiInventory>("DropInventory");
}

void Player::TakeExtraLife() {
  if (Prefs::GetInt("BoughtItem") == kBoughtExtraLife) {
    SetActive(SaveZone, true);
    saveZone = true;
    Prefs::SetInt("BoughtItem", 0);
    Prefs::Save();
  }
  // In a match the extra life comes without a purchase and without showing the bubble.
  if (LevelManagerBase::Is(&LevelManagerBase::IsMultiplayer) && IsAlive()) saveZone = true;
}

void Player::FitTestShield() {
  const int kind = StoredIndex("garageSelectedShield", kShieldKinds);
  if (shipData* record = RecordOf(0)) record->actualShield = kind;
  // The button starts after the ship, so its instance may not exist yet; the next frame finds it.
  // The kind is captured by value to outlive this call.
  Timer::InvokeNextFrame(*this, [kind] {
    if (pressButton::instance) pressButton::instance->actualShipShield = kind;
  });
}

void Player::ShowBoosterIcons() {
  // Outside survival the shield icon shows even without a carried shield; in survival it needs
  // one.
  if (!LevelManagerBase::Is(&LevelManagerBase::IsSurvival) || booster::IsCarried(booster::kShield)) {
    SetActive(shieldIcon, true);
  }
  if (booster::IsCarried(booster::kBomb)) SetActive(bombIcon, true);
  if (booster::IsCarried(booster::kRetarder)) ArmRetarder();
}

void Player::HoldPlayer() {
  SetActive(PauseObj, false);
  if (!LevelManagerBase::Is(&LevelManagerBase::IsSurvival) && booster::IsCarried(booster::kShield)) {
    SetActive(shieldIcon, false);
  }
  SetActive(bombIcon, false);
  Time::scale = 1;
  EMBER_LOG_DEBUG("hold");
}

void Player::hideActualShip() { SetActive(Variant(actualShip), false); }

void Player::SwitchVariant(int variant) {
  // Before the first frame the list may still name templates, which stay as they are.
  for (const auto& [index, on] : {std::pair(numberStypeLast, false), std::pair(variant, true)}) {
    const Ref<Object> ship = Variant(index);
    if (ship && !ship->IsTemplate()) ship->SetActive(on);
  }
  EMBER_LOG_DEBUG("*** numberStypeNew: {}   {}", variant, numberStypeLast);
  // Recorded even when nothing could be switched, so that CreateParts can later turn on the right
  // copy.
  numberStypeLast = actualShip = variant;
}

Ref<Object> Player::Variant(int index) const {
  // Negative or too large indices give null, which lets callers pass unchecked numbers.
  return index >= 0 && std::cmp_less(index, StypeGun.size()) ? StypeGun[index] : nullptr;
}

shipData* Player::RecordOf(int variant) const {
  const Ref<Object> ship = Variant(variant);
  return ship ? ship->TryGet<shipData>() : nullptr;
}

}  // namespace ember
