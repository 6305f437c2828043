#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "online/pvp/pvp_player.h"
#include "online/pvp/pvp_rules.h"

namespace ember {

struct PvpResult {
  bool GameOver() const { return static_cast<bool>(Winner); }

  /// None while the match is undecided.
  Ref<IPvpPlayer> Winner;
  PvpResultID ResultID = PvpResultID::None;
};

/// The referee of a one-to-one match. Whatever ends the match, it is the leader who wins.
class PvpManager {
 public:
  explicit PvpManager(PvpRules matchRules) : rules(std::move(matchRules)) {}

  /// Once a frame: runs the clocks, ranks the participants and shows the countdown.
  void Update(const std::vector<Ref<IPvpPlayer>>& players);
  /// May start the death time, in which the last one alive has to overtake a fallen leader.
  PvpResult CheckWinner();

  float TimePassed() const { return timePassed; }
  float TimeLeft() const { return rules.timeLimit - timePassed; }
  Ref<IPvpPlayer> Leader() const { return leader; }
  int BestWave() const { return bestWave; }
  int BestEnemyWave() const { return bestEnemyWave; }
  bool DeathTimeStarted() const { return deathTimeStarted; }
  float DeathTimeLeft() const { return deathTimeLeft; }
  bool DeathTimeFinished() const { return deathTimeStarted && deathTimeLeft <= 0; }

 private:
  void Rank(const Ref<IPvpPlayer>& player);
  void AddFinishedPlayer(const Ref<IPvpPlayer>& player) { finishedPlayers.push_back(player); }
  void AddDeadPlayer(const Ref<IPvpPlayer>& player) { deadPlayers.push_back(player); }
  void AddAlivePlayer(const Ref<IPvpPlayer>& player) { alivePlayers.push_back(player); }
  void SetLeader(const Ref<IPvpPlayer>& player) { leader = player; }
  void ShowCountdown() const;
  PvpResult LeaderWins(PvpResultID result, const char* reason) const;
  void StartDeathTime();

  PvpRules rules;
  float timePassed = 0;
  bool deathTimeStarted = false;
  float deathTimeLeft = 0;
  Ref<IPvpPlayer> leader, localPlayer;
  int bestWave = 0;
  int bestEnemyWave = 0;
  std::vector<Ref<IPvpPlayer>> finishedPlayers, alivePlayers, deadPlayers;
};

}  // namespace ember
