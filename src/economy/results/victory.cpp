/*
 * Opens the victory screen and settles the win in one pass through OnStart: report, completion,
 * titles, awards, and then buttons and sound. That order matters, because the report and the
 * titles depend on the stars held before this win. A flight that returns to the garage leaves in
 * OnCreate, and the later callbacks then skip their work.
 */
#include "economy/results/victory.h"

#include "battle/game_manager_behavior.h"
#include "battle/levels/surv_timer.h"
#include "battle/player/player.h"
#include "battle/sound/fx_sound.h"
#include "battle/sound/music.h"
#include "enemies/move_enemy.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "hangar/map/adventure_progress.h"
#include "menu/setup.h"

namespace ember {

REGISTER_COMPONENT(Victory);

void Victory::Describe(Schema<Victory>& schema) {
  schema.Extends<ResultScreen>()
      .Required("panel_Victory", &Victory::panel_Victory)
      .Required("btn_Next", &Victory::btn_Next)
      .Field("rewardCoins", &Victory::rewardCoins)
      .Action("OnClick_Replay", &Victory::OnClick_Replay)
      .Action("OnClick_Next", &Victory::OnClick_Next)
      .Action("OnClick_Back", &Victory::OnClick_Back)
      .Action("Wait_OnClick_Back", &Victory::Wait_OnClick_Back)
      .Action("getWinWheel", &Victory::getWinWheel)
      .Action("wheelBackMenu", &Victory::wheelBackMenu)
      .Action("victoryBackMenu", &Victory::victoryBackMenu)
      .Action("Wait_victoryBackMenu", &Victory::Wait_victoryBackMenu)
      .Action("LogWinWheelExit", &Victory::LogWinWheelExit);
}

void Victory::OnCreate() {
  instance.Claim(*this);
  backGarage = backGarage || InTestFlight();
  panel_Victory->SetLocalPosition(Vec3{});
  if (backGarage) OnClick_Back();
}

void Victory::OnEnable() {
  if (backGarage) return;
  // After a match the header stays hidden.
  ShowHeader(State() != GameState::PvP);
  EMBER_LOG_DEBUG("Show Down Doc! ");
}

void Victory::OnStart() {
  Time::scale = 1;
  if (backGarage) return;
  // Has to run before Award: ReportLevel logs only a level that has no star yet.
  ReportWin();
  adventure::RaiseCompleted(GameManagerBehavior::Instance->scenesValue);
  // The titles name the tier that was played, which the new star would change.
  ShowTitles();
  Award();
  if (Player::instance) {
    Player::instance->object().SetActive(false);
    Player::instance->hideActualShip();
  }
  btn_Replay->onClick.Subscribe(
      *this, [this] { OnClick_Replay(); }, "OnClick_Replay");
  btn_Back->onClick.Subscribe(
      *this, [this] { OnClick_Back(); }, "OnClick_Back");
  btn_Next->onClick.Subscribe(
      *this, [this] { OnClick_Next(); }, "OnClick_Next");

  // A boss game, a match and a quick battle let their sound effects play on.
  if (State() != GameState::BossGame && State() != GameState::PvP && !IsQuickBattle()) FXSound::stopAllsoundFX();
  if (IsMatch()) StopCountdown();
  if (HasResultMusic()) {
    EMBER_LOG_DEBUG("Win snd");
    Music::THIS->playWinMusic();
  }
}

void Victory::OnFrame() {
  // Repeated each frame, so a balance that changes while the screen is open is followed.
  if (!backGarage && setup::instance) setup::instance->refreshCoin();
}

void Victory::ReportWin() {
  // No wave was lost, so the wave parameter carries "win" as well.
  ReportLevel("win", "win");
  const MoveEnemy* boss = ChosenBoss();
  if (!boss) return;
  EMBER_LOG_DEBUG("BOSS MODE");
  if (const Ref<Text> name = GameManagerBehavior::Instance->victoryBossName) name->text = boss->enemyName;
  ReportBoss("win");
}

void Victory::StopCountdown() {
  const Ref<survTimer> countdown = survTimer::instance;
  if (!countdown) return;
  countdown->SetEnabled(false);
  // A countdown that ended at exactly 0 is wiped; any other value stays on display, frozen.
  if (*survTimer::actualTime == 0) countdown->timerPrint->text.clear();
}

}  // namespace ember
