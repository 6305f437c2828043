/*
 * Sets a battle up, drives it frame by frame and tidies up when it ends. OnCreate creates the
 * tracking, music and effects objects if they don't exist yet, OnEnable restores the time scale
 * and starts the music, and OnStart repeats itself until a Player exists before it resets the
 * counters. IsReady is set a short moment after that. OnFrame then moves the clock and the referee
 * on until gameOver is set, as Victory() does. A scenesValue of 0 means a scene without a clock,
 * and one that writes the first-run settings.
 */
#include "battle/game_manager_behavior.h"
#include "battle/game_state.h"
#include "battle/levels/level_manager.h"
#include "battle/player/player.h"
#include "battle/sound/fx_sound.h"
#include "battle/sound/music.h"
#include "battle/timer.h"
#include "economy/modes/boss_selector.h"
#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/setup.h"
#include "online/pvp/pvp_statistics.h"
#include "platform/device.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr float kShipRetrySeconds = 1;
constexpr float kReadySeconds = 0.3F;
constexpr float kBossMenuSeconds = 0.1F;

// FirstOnApp guards the whole function, so the balance is set to 0 on the first run and not on
// later ones. Clearing that key alone would wipe the money of an existing player.
void WriteFirstRunDefaults() {
  if (Prefs::GetInt("FirstOnApp") != 0) return;
  for (const char* key : {"Music", "Sound"}) {
    // A switch that already has a value keeps it, so someone who turned the sound off does not get
    // it back on.
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, 1);
  }
  Prefs::SetInt("FirstOnApp", 1);
  Prefs::SetInt("Money", 0);
  Prefs::Save();
}

}  // namespace

REGISTER_COMPONENT(GameManagerBehavior);

void GameManagerBehavior::Describe(Schema<GameManagerBehavior>& schema) {
  using Self = GameManagerBehavior;
  // The strings are the names by which fields and actions are looked up, and they must change
  // together with their users. Victory and StartShipFlyOut, for example, are called by name
  // through CallLater.
  schema.Field("scenesValue", &Self::scenesValue)
      .Required("waveLabel", &Self::waveLabel)
      .Required("waveMax", &Self::waveMax)
      .Required("finalwave", &Self::finalwave)
      .Field("CoinText", &Self::CoinText)
      .Field("coinPrint", &Self::coinPrint)
      .Field("diamondPrint", &Self::diamondPrint)
      .Required("Level_Infor", &Self::Level_Infor)
      .Required("powerText", &Self::powerText)
      .Required("scoreIngame", &Self::scoreIngame)
      .Field("panel_LevelFailedUIController", &Self::panel_LevelFailedUIController)
      .Field("panel_Victory", &Self::panel_Victory)
      .Field("PauseBtn", &Self::PauseBtn)
      .Field("survivalTimer", &Self::survivalTimer)
      .Field("saveYourLifeUI", &Self::saveYourLifeUI)
      .Field("hideUIObjects", &Self::hideUIObjects)
      .Field("aiPlayerTemplate", &Self::aiPlayerTemplate)
      .Field("ghostPlayerTemplate", &Self::ghostPlayerTemplate)
      .Field("ships", &Self::ships)
      .Field("failedBossName", &Self::failedBossName)
      .Field("victoryBossName", &Self::victoryBossName)
      .Field("shieldUI_text", &Self::shieldUI_text)
      .Field("shieldAmount", &Self::shieldAmount)
      .Field("shieldUI_icon", &Self::shieldUI_icon)
      .Field("activeStateImages", &Self::activeStateImages)
      .Field("inActiveStateImage", &Self::inActiveStateImage)
      .Field("activeFill", &Self::activeFill)
      .Field("activeBG", &Self::activeBG)
      .Action("Victory", &Self::Victory)
      .Action("StartShipFlyOut", &Self::StartShipFlyOut)
      .Action("LevelFailedUIController", &Self::LevelFailedUIController)
      .Action("showSaveLifeUI", &Self::showSaveLifeUI)
      .Action("watchADSaveYourLife", &Self::watchADSaveYourLife)
      .Action("hideUpDocPanel", &Self::hideUpDocPanel)
      .Action("stopMusic", &Self::stopMusic)
      .Action("soundClick", &Self::soundClick);
}

bool GameManagerBehavior::IsMenu() { return !LevelManagerBase::BaseInstance; }

void GameManagerBehavior::OnCreate() {
  playerWin = false;
  Instance.Claim(*this);
  // Each of these three is created only if none is alive, so a second battle does not add another
  // copy.
  if (!TrackingSceneController::THIS) Instantiate(Template(TrackingSceneController::kTemplate));
  if (!Music::THIS) Instantiate(Template("Music"));
  if (!FXSound::THIS) Instantiate(Template("FXSound"));
}

void GameManagerBehavior::OnEnable() {
  // PauseInGame stops the game by setting the scale to 0, and a battle that began with that value
  // would stand still.
  Time::scale = 1;
  // The defaults come before the call that starts the music, so the Music and Sound keys exist by
  // then.
  if (scenesValue == 0) WriteFirstRunDefaults();
  Music::PlayRandom(kFirstBattleTrack, kBattleTracksEnd);
  if (scenesValue == 0) EMBER_LOG_DEBUG("*** Play Music!");
}

void GameManagerBehavior::OnStart() {
  const bool multiplayer = LevelManagerBase::Is(&LevelManagerBase::IsMultiplayer);
  if (multiplayer) PvpStatistics::Initialize();
  pauseBtnAvailable = true;
  startEnemy();
  player = Find("Player");
  // Without a ship the rest is put off and the whole method runs again a second later. Steps above
  // this check are therefore repeated on each try, and a step that may happen only once belongs
  // below it.
  if (!Player::instance) {
    Timer::Invoke(
        *this, [this] { OnStart(); }, kShipRetrySeconds);
    return;
  }

  checkLevelFailedUIController = 0;
  Device::Current().AllowScreenSleep(false);
  ResetCounters();
  if (multiplayer) StartMatch();
  // Only a boss battle keeps the boss selector; in other states a leftover one is removed after a
  // tenth of a second.
  if (TrackingSceneController::State() != GameState::BossGame) {
    EMBER_LOG_DEBUG("### Destroy BossMenu");
    if (bossSelector::instance) Destroy(bossSelector::instance->object(), kBossMenuSeconds);
  }
  EMBER_LOG_DEBUG("### Clear unused assets");
  Timer::Invoke(
      *this, [this] { IsReady = true; }, kReadySeconds);
}

void GameManagerBehavior::OnFrame() {
  // Once the battle is decided neither the clock nor the referee may move, or a finished battle
  // could still change.
  if (gameOver) return;
  if (scenesValue != 0) TickClock();
  if (pvpManager) RunReferee();
}

void GameManagerBehavior::OnDestroy() {
  // An extra life is reserved for one battle only.
  LevelManager::CheckBuyHeath = 0;
  // The statistics exist only if a multiplayer battle has created them, so other battles save
  // nothing here.
  if (PvpStatistics::Instance()) PvpStatistics::Instance()->Save();
}

void GameManagerBehavior::stopMusic() { Music::Stop(); }

void GameManagerBehavior::soundClick() {
  if (setup::instance) setup::instance->soundClick();
}

}  // namespace ember
