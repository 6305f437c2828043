#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

class PrizeWheel;
class PrizeWheel_Reward;

/// The weight of one sector of the game-over wheel.
struct gameOverPrizeReward {
  static void Describe(Schema<gameOverPrizeReward>& schema);

  std::string name;
  int Probability = 10;
  Ref<PrizeWheel_Reward> contentObject;
};

/// The prize wheel that the victory screen may offer for a video. Its own object stays on; `winWheel` is the screen.
class winWheelControl : public Component {
 public:
  static inline Ref<winWheelControl> instance;
  static inline PerRun<bool> adsExist{true};

  static void Describe(Schema<winWheelControl>& schema);
  void OnEnable() override;
  void OnStart() override;

  void playADVideo();
  void getWatchedAD();
  void onClickExit();
  void getAdsReady();

  Ref<Object> winWheel, downPanel;
  bool isWheelActive = false;
  Ref<PrizeWheel> startSpinObject;
  std::vector<gameOverPrizeReward> prizeWheelreward;
  /// With `debug` the control itself draws, at its start, whether to show the wheel.
  bool debug = true;
  bool isActiveRandomShow = true;
  bool adsChk = true;
  /// For `SpinWheelController::spin100X`.
  Ref<Object> spinnerButton, rewardButton, winObject, loseObject;
};

}  // namespace ember
