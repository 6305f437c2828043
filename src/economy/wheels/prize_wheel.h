#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/bindings.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

class Button;

/// One sector of a prize wheel.
class PrizeWheel_Reward : public Component {
 public:
  static void Describe(Schema<PrizeWheel_Reward>& schema);

  /// Its weight among the sectors.
  int Probability = 10;
  /// Pays the prize.
  Bindings onReward;
  /// The sector has come under the pointer.
  Bindings onPass;
};

/// Spins, lands on a sector drawn by weight, and hands out its reward. A round lasts until the prize is paid; one
/// that is cut short by a scene load or by quitting pays at once.
class PrizeWheel : public Component {
 public:
  /// The winner picture that stands for the lottery display.
  static constexpr int kLotteryPicture = 17;

  static inline PerRun<bool> enableSpin{true};

  static void Describe(Schema<PrizeWheel>& schema);
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnQuit() override { HandOutReward(); }
  void OnDisable() override;

  void StartSpinning();
  /// Only the click of the video button; the spin follows the video.
  void StartSpinningFreeAds();
  void SpinningCallBackAfterWatchVideoAds();
  /// Draws a sector, or takes `forcedReward`, and spins to it. False while a round is under way.
  bool StartRound();
  void showWinnerSprite(int index);
  void playKnotSound();
  void playSpinningEnd();
  void disButtonSoundClick();

  bool IsPlaying() const { return playing; }
  bool IsRoundUnderWay() const { return round.IsRunning(); }
  int SectorUnderPointer() const;

  /// What turns. Its sectors are laid out clockwise from the pointer, which is at the top.
  Ref<Object> disc;
  std::vector<Ref<PrizeWheel_Reward>> sectors;
  /// On during a round, to keep the player from leaving.
  Ref<Object> roundGuard;
  Ref<Button> SpinNormalBtn;
  Ref<Object> spritePos, winnerObject, lutriObject;
  float spinSeconds = 4.5F;
  int fullTurns = 5;
  float collectWait = 0.6F;
  float newRoundWait = 0.2F;
  /// Optional: the preference that holds the drawn sector until it is paid, so that a round which a crash cut short is
  /// played again.
  std::string owedKey;
  /// -1 for none.
  int forcedReward = -1;
  Bindings onKnot;
  /// The wheel has stopped; gets the sector's index.
  Bindings onFinish;

 private:
  float SectorDegrees() const;
  int DrawSector() const;
  Routine PlayRound(int sector);
  Routine TurnTo(int sector);
  void HandOutReward();

  RoutineHandle round;
  std::optional<int> owedSector;
  bool playing = false;
};

}  // namespace ember
