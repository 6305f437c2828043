// The ship as a participant of a one-to-one match.

#include "battle/game_manager_behavior.h"
#include "battle/player/player.h"
#include "engine/core.h"
#include "online/api.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "online/pvp/pvp_game_ui.h"
#include "online/pvp/pvp_statistics.h"
#include "online/pvp/pvp_user_widget.h"

namespace ember {
namespace {

// Also the condition that NewRun relies on: it uses Instance without a check of its own.
bool HasWaves() { return LevelManagerMultiplayer::Instance && LevelManagerMultiplayer::Instance->WaveCount() > 0; }

// The wave names go into the run in the order of Waves, together with the combat power at this
// moment.
std::shared_ptr<API::PvpRunObject> NewRun() {
  std::vector<std::string> names;
  for (const auto& wave : LevelManagerMultiplayer::Instance->Waves) names.push_back(wave.waveObject->Name());
  return std::make_shared<API::PvpRunObject>(std::move(names), LevelManagerMultiplayer::CombatPower);
}

}  // namespace

void Player::InitializeMultiplayer(int lives) {
  Lives = lives;
  if (PvpGameUI::Instance) pvpUserWidget = PvpGameUI::Instance->CreateUserWidget("Player", lives, actualShip);
  // The level may not have its waves yet. Until it has, pvpRun stays null and Record drops its
  // events, so nothing before that point enters the run.
  if (HasWaves()) {
    pvpRun = NewRun();
  } else {
    CallWhen(HasWaves, [this] { pvpRun = NewRun(); });
  }
}

// Without a game manager the game does not count as over, yet IsReady is false too, so the wave
// clock stands still.
bool Player::GameOver() const { return gameManager && gameManager->gameOver; }

bool Player::IsReady() const { return gameManager && gameManager->IsReady; }

// Wave indices start at 0: with 5 waves the last is 4, and an index of 5 means that the ship is
// through.
bool Player::IsFinished() const {
  return LevelManagerBase::BaseInstance && CurrentWaveIndex() >= LevelManagerBase::BaseInstance->WaveCount();
}

int Player::CurrentWaveIndex() const {
  return LevelManagerBase::BaseInstance ? LevelManagerBase::BaseInstance->CurrentWaveIndex() : 0;
}

// The ship's own time adds up only while it is alive, ready and still has waves to play. The
// widget shows the level's time instead, and keeps being updated after the ship's clock has
// stopped.
void Player::RunWaveClock() {
  if (IsAlive() && !IsFinished() && !GameOver() && IsReady()) waveTimePassed += Time::delta;
  if (pvpUserWidget && LevelManagerBase::BaseInstance) {
    pvpUserWidget->ShowTime(LevelManagerBase::BaseInstance->CurrentWaveTime());
  }
}

void Player::OnWaveChanged(int waveIndex, const std::string& /*waveName*/) {
  if (IsDead() || GameOver()) return;
  // Players see waves counted from 1, so index 0 is shown as wave 1. The recorded event keeps the
  // index.
  if (pvpUserWidget) pvpUserWidget->ShowWave(waveIndex + 1);
  // OnWaveEnded reads this time, so a wave's end has to be reported before the next wave's start.
  waveTimePassed = 0;
  Record(API::EventID::StartWave, waveIndex);
}

void Player::OnWaveEnded(int waveIndex, const std::string& waveName) {
  // A wave may also end by itself after the ship's clock has stopped.
  PvpStatistics* statistics = PvpStatistics::Instance();
  if (statistics && IsAlive() && !GameOver()) statistics->GetWaveData(waveName).UpdateTime(waveTimePassed);
  // Recorded even for a dead ship, unlike the time in the statistics.
  Record(API::EventID::FinishWave, waveIndex);
}

void Player::Record(wire::EventID event, int value) {
  if (!pvpRun || !LevelManagerMultiplayer::Instance) return;
  pvpRun->data.runtimeEvents.emplace_back(LevelManagerMultiplayer::Instance->GameTime, event, value);
}

// CompleteRun stands first in the condition on purpose of order: the result is shown and the run
// is filled in even when the result is not Finish and nothing is uploaded.
void Player::OnPlayerVictory(bool showResults, PvpResultID result) {
  if (!CompleteRun(true, showResults) || result != PvpResultID::Finish) return;
  EMBER_LOG_DEBUG("PVP: upload victory");
  UploadPVP();
}

// A defeat is uploaded only if the ship has really lost its lives; one declared while it is alive
// just completes the run.
void Player::OnPlayerDefeat(bool showResults) {
  if (!CompleteRun(false, showResults) || IsAlive()) return;
  EMBER_LOG_DEBUG("PVP: upload defeat");
  UploadPVP();
}

// The result can be shown without a run. False tells the caller that there is nothing to upload.
bool Player::CompleteRun(bool victory, bool showResults) {
  if (showResults && pvpUserWidget) pvpUserWidget->ShowResult(victory);
  if (!pvpRun) return false;
  pvpRun->data.victory = victory;
  pvpRun->runtime = LevelManagerMultiplayer::Instance->GameTime;
  pvpRun->wave = LevelManagerMultiplayer::Instance->ActiveWaveIndex;
  return true;
}

// The callers reach this only after CompleteRun returned true, so pvpRun is set. Each missing
// condition is logged and ends the upload; a match without an AI opponent is one of them.
void Player::UploadPVP() {
  if (!API::Instance) return Log::Error("PVP: upload denied: API instance is null");
  const std::optional<API::UserObject> user = API::Instance->User();
  if (!user) return Log::Error("PVP: upload denied: User is null");
  if (!API::Instance->aiOpponent) return Log::Error("PVP: upload denied: Not Ai game");
  EMBER_LOG_DEBUG("PVP: ready to upload");
  API::Instance->UpdateRun(user->id, *pvpRun);
}

void Player::MarkLeader() {
  if (pvpUserWidget) pvpUserWidget->MarkLeader();
}

void Player::UnmarkLeader() {
  if (pvpUserWidget) pvpUserWidget->UnmarkLeader();
}

}  // namespace ember
