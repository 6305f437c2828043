#pragma once

#include <array>

#include "engine/content/bindings.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

class PrizeWheel;
class Text;
class gameSkillsController;

/// Pays what a wheel has landed on. Each sector binds one of its results: an action from `SpinResultShip1` to
/// `SpinResultRandomGem`, or on the skill wheel from `gameSkill_Result1` to `gameSkill_Result12`.
class SpinWheelController : public Component {
 public:
  static constexpr size_t kResults = 27;

  /// A result of the skill wheel has been handed out.
  static inline PerRun<bool> spinEnd{false};

  static void Describe(Schema<SpinWheelController>& schema);
  void OnEnable() override;

  void clearReward();
  void refreshRewardUI();
  /// For developers: spins the game-over wheel until a hundred results are counted.
  void spin100X();

  Ref<PrizeWheel> spinWheel;
  /// On the skill wheel only.
  Ref<gameSkillsController> skillScreen;
  Ref<Text> spinText;
  /// Starts the reveal that pays `SpinResultRandomGem`.
  Bindings onRandomGem;
  /// How often each winner picture has come up since the switch-on.
  std::array<int, kResults> rewardCnt{};
  int spinCnt = 0;

 private:
  template <int Row>
  void Result() {
    PayResult(Row);
  }
  template <int Sector>
  void SkillResult() {
    PaySkillResult(Sector);
  }
  void PayResult(int row);
  void PaySkillResult(int sector);
  void closeRewardButton();
};

}  // namespace ember
