/*
 * Replays a recorded run against the match clock. OnFrame advances the clocks, and Replay waits
 * for each event's time stamp before ActOut passes it to the base class's progress methods.
 */
#include "online/pvp/opponents/pvp_ghost_player.h"

#include "battle/game_manager_behavior.h"
#include "engine/core.h"
#include "online/pvp/pvp_user_widget.h"

namespace ember {
namespace {

using wire::EventID;

/// Only a ship change reads its value, which must name one of the ships.
bool IsSound(const wire::EventObject& event) {
  if (event.eventID != EventID::ChangeShip) return true;
  const std::optional<int> ship = event.IntValue();
  return ship && *ship >= 0 && *ship < std::ssize(GameManagerBehavior::Instance->ships);
}

}  // namespace

REGISTER_COMPONENT(PvpGhostPlayer);

void PvpGhostPlayer::OnStart() {
  Join();
  Run(Replay());
}

void PvpGhostPlayer::OnFrame() {
  if (IsMatchReady() && IsPlaying()) {
    // Runs over the whole match to time the events, while NextWave resets waveTimePassed.
    totalTimePassed += Time::delta;
    waveTimePassed += Time::delta;
  }
  pvpUserWidget->ShowTime(waveTimePassed);
}

Routine PvpGhostPlayer::Replay() {
  co_await Until([] { return IsMatchReady(); });
  for (; IsPlaying() && NextEventExists(); ++nextEventIndex) {
    // Checked before the wait, and it guarantees that ActOut finds a value in a ship change.
    if (!IsSound(*NextEvent())) continue;
    while (totalTimePassed < NextEvent()->timeStamp) co_await NextFrame();
    ActOut(*NextEvent());
  }
}

void PvpGhostPlayer::ActOut(const wire::EventObject& event) {
  switch (event.eventID) {
    case EventID::StartWave: return StartWave();
    case EventID::FinishWave: return FinishWave();
    case EventID::LoseLife: return DropLife();
    case EventID::ChangeShip: return ChangeShip(event.IntValue().value());
    default: return;
  }
}

void PvpGhostPlayer::StartWave() {
  // The index starts at -1, so the first event leads to wave 0. Surplus starts are ignored.
  if (IsPlaying() && waveIndex + 1 < WaveCount()) NextWave();
}

void PvpGhostPlayer::FinishWave() {
  EMBER_LOG_DEBUG("PVP-Ghost ({}): finish wave: {}", name(), waveIndex);
  // Earlier waves are just logged, since the next StartWave moves the index.
  if (waveIndex + 1 >= WaveCount()) Finish();
}

}  // namespace ember
