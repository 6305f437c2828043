/*
 * Runs a multiplayer match from gathering its participants to announcing the winner. StartMatch
 * fills the list that RunReferee later passes to the PvpManager, which either yields a leader to
 * mark or a result that ends the match. While that manager exists, LevelFailedUIController ignores
 * losses, so the verdict comes from here.
 */
#include "battle/game_manager_behavior.h"
#include "battle/player/player.h"
#include "battle/timer.h"
#include "engine/core.h"
#include "online/api.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "online/pvp/opponents/pvp_ghost_player.h"
#include "online/pvp/pvp_contorller.h"
#include "online/pvp/pvp_manager.h"
#include "online/pvp/pvp_player.h"
#include "online/pvp/pvp_statistics.h"

namespace ember {
namespace {

constexpr float kResultSeconds = 2;

}  // namespace

void GameManagerBehavior::StartMatch() {
  const PvpRules& rules = LevelManagerMultiplayer::Instance->rules;
  Player::instance->InitializeMultiplayer(rules.playerLives);
  pvpPlayers = {Player::instance};
  // The player count includes the local player: a count of 2 creates one opponent, with index 0. A
  // failed one is logged and the match goes on without it.
  for (int index = 0; index < rules.playerCount - 1; ++index) {
    if (const Ref<IPvpPlayer> opponent = CreateOpponent(index)) {
      pvpPlayers.push_back(opponent);
    } else {
      Log::Error("Could not create opponents");
    }
  }
  pvpManager = std::make_shared<PvpManager>(rules);
}

Ref<IPvpPlayer> GameManagerBehavior::CreateOpponent(int index) {
  // A recorded run is used only if every condition holds. With two recordings, indices 0 and 1
  // replay them and index 2 falls through to the AI template.
  const bool recorded = API::Instance && !API::Instance->aiOpponent && API::Instance->User() && ghostPlayerTemplate &&
                        index < std::ssize(*pvpContorller::ghosts);
  if (recorded) {
    const auto& ghost = (*pvpContorller::ghosts)[index];
    Object& opponent = Instantiate(*ghostPlayerTemplate);
    opponent.SetName(ghost.PlayerName);
    opponent.Get<PvpGhostPlayer>().Initialize(ghost.Run);
    return opponent.Get<IPvpPlayer>();
  }
  if (!aiPlayerTemplate) return nullptr;
  Object& opponent = Instantiate(*aiPlayerTemplate);
  opponent.SetName(*pvpContorller::CurrentEnemyName);
  return opponent.Get<IPvpPlayer>();
}

void GameManagerBehavior::RunReferee() {
  pvpManager->Update(pvpPlayers);
  const PvpResult result = pvpManager->CheckWinner();
  if (!result.Winner) {
    // Until someone's best wave is above 0, the leader marks stay untouched.
    if (pvpManager->BestWave() <= 0) return;
    for (const Ref<IPvpPlayer>& participant : pvpPlayers) {
      participant == pvpManager->Leader() ? participant->MarkLeader() : participant->UnmarkLeader();
    }
    return;
  }

  gameOver = true;
  const bool showResults = result.ResultID != PvpResultID::WaveLead;
  for (const Ref<IPvpPlayer>& participant : pvpPlayers) {
    participant == result.Winner ? participant->OnPlayerVictory(showResults, result.ResultID)
                                 : participant->OnPlayerDefeat(showResults);
  }
  const bool won = result.Winner->IsLocalPlayer();
  PvpStatistics::Instance()->AddGameResult(won, result.ResultID);
  // Set by hand together with gameOver, which the delayed WaitDefeat tests before it shows its
  // screen.
  outcome = won ? Outcome::Won : Outcome::Lost;
  Timer::Invoke(
      *this, [this, won] { won ? Victory() : WaitDefeat(); }, kResultSeconds);
}

// Ends the match for everyone without showing results; the outcome and the statistics are left as
// they are.
void GameManagerBehavior::ForcePvpGameOver() {
  gameOver = true;
  for (const Ref<IPvpPlayer>& participant : pvpPlayers) {
    if (participant) participant->OnPlayerDefeat(false);
  }
}

}  // namespace ember
