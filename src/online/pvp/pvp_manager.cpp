/*
 * Referees a match in two steps: `Update` advances the clocks and rebuilds the ranking from
 * nothing, then `CheckWinner` judges by what that left behind. `Update` must have seen the local
 * player before `CheckWinner` runs, which dereferences both `leader` and `localPlayer`. A death
 * time started by `CheckWinner` is counted down and shown by the `Update` calls that follow.
 */
#include "online/pvp/pvp_manager.h"

#include "engine/core.h"
#include "online/pvp/pvp_game_ui.h"

namespace ember {
namespace {

constexpr float kCountdownSeconds = 30;
constexpr int kLongestOpenLead = 5;

bool Overtakes(const IPvpPlayer& player, const IPvpPlayer& leader) {
  if (player.IsFinished() && (!leader.IsFinished() || player.CurrentWaveTime() < leader.CurrentWaveTime())) return true;
  if (player.CurrentWaveIndex() != leader.CurrentWaveIndex()) {
    return player.CurrentWaveIndex() > leader.CurrentWaveIndex();
  }
  // Whoever has been in a wave for longer reached it earlier.
  return player.CurrentWaveTime() > leader.CurrentWaveTime();
}

}  // namespace

void PvpManager::Update(const std::vector<Ref<IPvpPlayer>>& players) {
  // Capping at the limit keeps `TimeLeft` from falling below 0.
  timePassed = std::min(timePassed + Time::delta, rules.timeLimit);
  deathTimeLeft = std::max(deathTimeLeft - Time::delta, 0.0F);

  leader = nullptr;
  bestWave = bestEnemyWave = 0;
  finishedPlayers.clear();
  alivePlayers.clear();
  deadPlayers.clear();
  for (const Ref<IPvpPlayer>& player : players) Rank(player);
  ShowCountdown();
}

void PvpManager::Rank(const Ref<IPvpPlayer>& player) {
  if (player->IsFinished()) {
    AddFinishedPlayer(player);
  } else if (player->IsDead()) {
    AddDeadPlayer(player);
  } else {
    AddAlivePlayer(player);
  }
  // The first participant leads by default, and a full tie keeps the one earlier in the list.
  if (!leader || Overtakes(*player, *leader)) SetLeader(player);
  bestWave = std::max(bestWave, player->CurrentWaveIndex());
  if (player->IsLocalPlayer()) {
    localPlayer = player;
  } else {
    bestEnemyWave = std::max(bestEnemyWave, player->CurrentWaveIndex());
  }
}

void PvpManager::ShowCountdown() const {
  if (!PvpGameUI::Instance) return;
  if (deathTimeStarted) {
    PvpGameUI::Instance->ShowTime(deathTimeLeft);
  } else if (TimeLeft() <= kCountdownSeconds) {
    PvpGameUI::Instance->ShowTime(TimeLeft());
  }
}

PvpResult PvpManager::CheckWinner() {
  using enum PvpResultID;
  const bool oneLeft = alivePlayers.size() == 1;
  if (!finishedPlayers.empty()) return LeaderWins(Finish, "1st finish");
  // A last one alive who does not lead has not won yet: overtaking during the death time wins
  // here, while its end gives the match to the fallen leader.
  if (oneLeft && alivePlayers.front() == leader) return LeaderWins(Survivor, "last standing");
  if (oneLeft && DeathTimeFinished()) return LeaderWins(BestRun, "death time");
  if (alivePlayers.empty()) return LeaderWins(WipeOut, "elimination");
  // Wave 7 against wave 1 ends the match, wave 6 against wave 1 does not; `abs` lets either side
  // be ahead.
  if (!oneLeft && std::abs(localPlayer->CurrentWaveIndex() - bestEnemyWave) > kLongestOpenLead) {
    return LeaderWins(WaveLead, "wave lead");
  }
  // Starts only once, and only if it fits into the remaining time: with limits of 300 and 45
  // seconds, not after second 255.
  if ((localPlayer->IsDead() || oneLeft) && !deathTimeStarted && TimeLeft() >= rules.deathTimeLimit) StartDeathTime();
  if (TimeLeft() <= 0) return LeaderWins(TimeOut, "time out");
  return {};
}

PvpResult PvpManager::LeaderWins(PvpResultID result, const char* reason) const {
  EMBER_LOG_DEBUG("PVP-Victory by {}: {}", reason, leader->name());
  return {leader, result};
}

void PvpManager::StartDeathTime() {
  EMBER_LOG_DEBUG("PVP-Death time started");
  deathTimeStarted = true;
  deathTimeLeft = rules.deathTimeLimit;
}

}  // namespace ember
