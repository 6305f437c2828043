#pragma once

#include <string>

#include "engine/scene/component.h"
#include "online/pvp/pvp_player.h"

namespace ember {

class PvpUserWidget;
struct PvpRules;

/// What the computer opponent and the recorded one share. Neither fights: each only reports its progress through the
/// match's waves, to the referee and on its widget.
class PvpOpponent : public Component, public IPvpPlayer {
 public:
  std::string name() const override;
  bool IsAlive() const override { return !isDead; }
  bool IsDead() const override { return isDead; }
  bool IsFinished() const override { return isFinished; }
  int CurrentWaveIndex() const override { return waveIndex; }
  float CurrentWaveTime() const override { return waveTimePassed; }
  bool IsLocalPlayer() const override { return false; }
  void OnPlayerVictory(bool showResults, PvpResultID /*resultID*/) override { Retire(showResults, true); }
  void OnPlayerDefeat(bool showResults) override { Retire(showResults, false); }
  void MarkLeader() override;
  void UnmarkLeader() override;

  int LivesLeft() const { return livesLeft; }
  int CurrentShipIndex() const { return currentShipIndex; }

 protected:
  static const PvpRules& Rules();
  static int WaveCount();
  static bool IsMatchReady();

  /// Names this kind of opponent in the log.
  virtual const char* Kind() const = 0;
  /// Takes its lives and its widget.
  void Join();
  /// Neither dead nor finished, in a match that is not over.
  bool IsPlaying() const;
  void NextWave();
  void DropLife();
  void ChangeShip(int shipIndex);
  void Finish();

  Ref<PvpUserWidget> pvpUserWidget;
  int waveIndex = 0;
  float waveTimePassed = 0;

 private:
  void Retire(bool showResults, bool victory);

  int livesLeft = 0;
  int currentShipIndex = 0;
  bool isDead = false;
  bool isFinished = false;
};

}  // namespace ember
