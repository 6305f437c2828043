/*
 * Runs the panel on which the player prepares for a level: it shows the level's number and tier,
 * remembers the chosen ship and starts the battle. OnStart clears old reservations before it
 * reserves a gift. sceneName links starting and leaving: OnClick_StartBeforePlay fills it, and
 * OnDestroy gives the boosters back only if it is still empty. Opening and closing only move the
 * panel, so its state survives between the two.
 */
#include "economy/prebattle/before_play.h"

#include "ads/analytics.h"
#include "arsenal/records/ship_data.h"
#include "battle/game_state.h"
#include "battle/sound/fx_sound.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hangar/map/select_level.h"
#include "menu/setup.h"
#include "platform/prefs.h"

namespace ember {
namespace {

// Closing moves the panel here instead of deactivating it. openBoosterWin therefore has to refresh
// the level text itself and not count on OnEnable.
constexpr Vec3 kOffScreen{10000, 0, 0};

}  // namespace

REGISTER_COMPONENT(BeforePlay);

void BeforePlay::Describe(Schema<BeforePlay>& schema) {
  using Self = BeforePlay;
  schema.Required("btn_Power", &Self::btn_Power)
      .Required("btn_Heath", &Self::btn_Heath)
      .Required("btn_Bullet", &Self::btn_Bullet)
      .Required("btn_Shild", &Self::btn_Shild)
      .Required("btn_Bomb", &Self::btn_Bomb)
      .Required("btn_Retarder", &Self::btn_Retarder)
      .Field("playerItem", &Self::playerItem)
      .Required("text_Level", &Self::text_Level)
      .Required("text_LevelType", &Self::text_LevelType)
      .Field("coin_ValueText", &Self::coin_ValueText)
      .Required("shipsData", &Self::shipsData)
      .Required("shipSkins", &Self::shipSkins)
      .Required("startShipIcon", &Self::startShipIcon)
      .Field("shipShopWin", &Self::shipShopWin)
      .Required("level_debuger", &Self::level_debuger)
      .Field("BuggosPalyavalasztofunkcio", &Self::BuggosPalyavalasztofunkcio)
      .RunsBefore("SelectLevel")
      .Action("openBoosterWin", &Self::openBoosterWin)
      .Action("closeBoosterWin", &Self::closeBoosterWin)
      .Action("refreshInventory", &Self::refreshInventory)
      .Action("CancelAllPurchases", &Self::CancelAllPurchases)
      .Action("selectedShip", &Self::selectedShip)
      .Action("decShipCnt", &Self::decShipCnt)
      .Action("OnClick_Bough", &Self::OnClick_Bough)
      .Action("OnClick_BackBeforePlay", &Self::OnClick_BackBeforePlay)
      .Action("OnClick_BackInGame", &Self::OnClick_BackInGame)
      .Action("OnClick_StartBeforePlay", &Self::OnClick_StartBeforePlay);
}

void BeforePlay::OnEnable() {
  updateLevelInfo();
  EMBER_LOG_DEBUG("Level: {}", adventure::Selected());
}

void BeforePlay::OnStart() {
  // Both lists need at least one entry, because front() on an empty vector is undefined.
  startShipIcon->picture = shipSkins.front().WornBy(*shipsData.front());
  level_debuger->onChange.Subscribe(
      *this, [this](int stars) { WriteDeveloperStars(stars); }, "WriteDeveloperStars");
  Time::scale = 1;
  intance.Claim(*this);
  // A game that was killed on this panel has left its reservations behind.
  CancelAllPurchases();
  selectedShip(0);
  // Has to follow CancelAllPurchases, which would otherwise take the gift's reservation straight
  // back.
  ReserveGift();
}

// After a start, sceneName is filled and the method returns early, so the reservations and the
// chosen start ship stay in the preferences for the battle. On any other way out the boosters
// return to stock and the start ship is reset to -1.
void BeforePlay::OnDestroy() {
  if (!sceneName.empty()) return;
  CancelAllPurchases();
  Prefs::SetInt(kStartShipKey, -1);
}

void BeforePlay::openBoosterWin() {
  updateLevelInfo();
  object().SetLocalPosition(Vec3{});
  // Should this raise onChange, WriteDeveloperStars finds the level's stars unchanged and writes
  // nothing.
  level_debuger->SetValue(adventure::Stars(adventure::Selected()));
}

void BeforePlay::closeBoosterWin() {
  object().SetLocalPosition(kOffScreen);
  SelectLevel::instance->playMainMenuAnimations();
}

void BeforePlay::updateLevelInfo() {
  const int level = adventure::Selected();
  // Levels are counted from 0 inside the game and from 1 on screen, so index 4 reads "LEVEL 5".
  // The scene names follow the same rule.
  text_Level->text = fmt::format("LEVEL {}", level + 1);
  text_LevelType->text = fmt::format("- {} -", adventure::TierName(adventure::Stars(level)));
}

void BeforePlay::AwardCalculator() {
  const int level = adventure::Selected();
  EMBER_LOG_DEBUG("<color=magenta>currentStage </color>{}", level + 1);
  const int stars = adventure::Stars(level);
  EMBER_LOG_DEBUG("<color=yellow>star </color>{}", stars);
  EMBER_LOG_DEBUG("<color=green>before: {} CSILLAG</color>",
                  stars < adventure::kMaxStars ? std::to_string(stars + 1) : "UJRÁZÁS");
  if (coin_ValueText) coin_ValueText->text = "x " + Wallet::FormatAmount(adventure::Reward(level));
}

// Only remembers the choice; decShipCnt later passes it to SpendStartShip. An empty stock opens
// the shop but does not undo the selection. The stored start ship goes back to -1, so an earlier
// choice does not linger.
void BeforePlay::selectedShip(int selected) {
  if (Prefs::GetInt(StartShipCounter(selected)) == 0) {
    EMBER_LOG_DEBUG("Vásárolni kell!");
    SetActive(shipShopWin, true);
  }
  EMBER_LOG_DEBUG("selected ship: {}", selected);
  selectBuyedShip = selected;
  Prefs::SetInt(kStartShipKey, -1);
  Prefs::Save();
}

void BeforePlay::OnClick_BackBeforePlay() {
  FXSound::buttonClick01();
  closeBoosterWin();
  SelectLevel::instance->menuAnimator->SetTrigger("slideLeft");
}

// sceneName stays empty on this way out, so OnDestroy returns the reserved boosters.
void BeforePlay::OnClick_BackInGame() {
  EMBER_LOG_DEBUG("<color=gray>SCRIPT: OnClick_BackInGame</color>");
  FXSound::buttonClick01();
  ShowLoadingScreen();
  Scenes::Load(setup::kMapScene);
}

void BeforePlay::OnClick_StartBeforePlay() {
  // A stored -1 becomes the largest size_t, fails the range test and is logged as ship 0. The
  // fallback affects the analytics only, not the preference.
  const auto ship = static_cast<size_t>(Prefs::GetInt(kStartShipKey));
  Analytics::Log("startship", "ship", shipsData[ship < shipsData.size() ? ship : 0]->object().Name());
  FXSound::buttonClick01();
  // Must be set before the scene changes, or OnDestroy would cancel the reservations the battle is
  // about to use. Level index 0 loads "Level1".
  sceneName = fmt::format("Level{}", adventure::Selected() + 1);
  ShowLoadingScreen();
  setup::StartLoader(*this, sceneName);
  TrackingSceneController::Set(GameState::AdventureScene, TrackingSceneController::Previous());
}

void BeforePlay::ShowLoadingScreen() {
  if (setup::instance) setup::instance->showLoadingScreen();
}

void BeforePlay::WriteDeveloperStars(int stars) {
  const int level = adventure::Selected();
  // Does nothing unless the developer switch is on. Equal values are skipped, so setting the
  // drop-down from code does not count as an edit.
  if (!BuggosPalyavalasztofunkcio || stars == adventure::Stars(level)) return;
  EMBER_LOG_DEBUG("New Value : {0}adventure_Level{1} change Value: {0}", stars, level);
  adventure::SetStars(level, stars);
  SelectLevel::instance->OnEnable();
  // The tier text and the reward both depend on the stars just stored, so they are worked out
  // again.
  updateLevelInfo();
  AwardCalculator();
}

}  // namespace ember
