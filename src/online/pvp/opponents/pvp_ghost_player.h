#pragma once

#include "online/api_records.h"
#include "online/pvp/opponents/pvp_opponent.h"

namespace ember {

/// An opponent that replays another player's run. The run comes from a stranger, so a ship change to a ship that does
/// not exist is skipped. One whose events run out stays alive on its last wave.
class PvpGhostPlayer : public PvpOpponent {
 public:
  PvpGhostPlayer() { waveIndex = -1; }

  void Initialize(const wire::PvpRunObject& recorded) { run = recorded; }
  void OnStart() override;
  void OnFrame() override;

  bool NextEventExists() const { return nextEventIndex < run.data.runtimeEvents.size(); }
  /// Null at the end of the run.
  const wire::EventObject* NextEvent() const {
    return NextEventExists() ? &run.data.runtimeEvents[nextEventIndex] : nullptr;
  }

 private:
  const char* Kind() const override { return "Ghost"; }
  Routine Replay();
  void ActOut(const wire::EventObject& event);
  void StartWave();
  void FinishWave();

  wire::PvpRunObject run;
  float totalTimePassed = 0;
  size_t nextEventIndex = 0;
};

}  // namespace ember
