/*
 * Keeps the lives, ship and wave of a simulated opponent and shows changes on its widget. Join
 * must run first, as it creates that widget. Death and finishing both end IsPlaying, after which
 * life, ship and finish calls do nothing.
 */
#include "online/pvp/opponents/pvp_opponent.h"

#include "battle/game_manager_behavior.h"
#include "engine/core.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "online/pvp/pvp_game_ui.h"
#include "online/pvp/pvp_user_widget.h"

namespace ember {

const PvpRules& PvpOpponent::Rules() { return LevelManagerMultiplayer::Instance->rules; }

int PvpOpponent::WaveCount() { return LevelManagerMultiplayer::Instance->WaveCount(); }

bool PvpOpponent::IsMatchReady() { return GameManagerBehavior::Instance->IsReady; }

std::string PvpOpponent::name() const { return object().Name(); }

bool PvpOpponent::IsPlaying() const { return !isDead && !isFinished && !GameManagerBehavior::IsGameOver(); }

void PvpOpponent::Join() {
  livesLeft = Rules().playerLives;
  pvpUserWidget = PvpGameUI::Instance->CreateUserWidget(name(), livesLeft, currentShipIndex);
}

void PvpOpponent::MarkLeader() {
  if (pvpUserWidget) pvpUserWidget->MarkLeader();
}

void PvpOpponent::UnmarkLeader() {
  if (pvpUserWidget) pvpUserWidget->UnmarkLeader();
}

void PvpOpponent::NextWave() {
  ++waveIndex;
  EMBER_LOG_DEBUG("PVP-{} ({}): progress: {}", Kind(), name(), waveIndex);
  // Past the last wave the widget keeps its last number and time. Otherwise it counts from 1, so
  // index 0 shows as 1.
  if (waveIndex >= WaveCount()) return;
  waveTimePassed = 0;
  pvpUserWidget->ShowWave(waveIndex + 1);
}

void PvpOpponent::DropLife() {
  if (!IsPlaying()) return;
  EMBER_LOG_DEBUG("PVP-{} ({}): life dropped", Kind(), name());
  pvpUserWidget->ShowLives(--livesLeft);
  if (livesLeft > 0) return;
  EMBER_LOG_DEBUG("PVP-{} ({}): dies", Kind(), name());
  // Set before the defeat is handled, so that IsPlaying is already false by then.
  isDead = true;
  OnPlayerDefeat(true);
}

void PvpOpponent::ChangeShip(int shipIndex) {
  if (!IsPlaying()) return;
  EMBER_LOG_DEBUG("PVP-{} ({}): change ship ({})", Kind(), name(), shipIndex);
  currentShipIndex = shipIndex;
  pvpUserWidget->ShowShipIcon(shipIndex);
}

void PvpOpponent::Finish() {
  if (!IsPlaying()) return;
  EMBER_LOG_DEBUG("PVP-{} ({}): finish", Kind(), name());
  // A recorded opponent gets here with the index still on its last wave, so it is moved past the
  // end.
  waveIndex = WaveCount();
  isFinished = true;
  StopRoutines();
}

void PvpOpponent::Retire(bool showResults, bool victory) {
  // Ends the opponent's routines whether or not a result is shown.
  StopRoutines();
  if (showResults && pvpUserWidget) pvpUserWidget->ShowResult(victory);
}

}  // namespace ember
