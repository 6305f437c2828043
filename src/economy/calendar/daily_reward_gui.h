#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

class dailyRewardControll;

/// The calendar of daily rewards.
class DailyRewardGUI : public Component {
 public:
  static inline Ref<DailyRewardGUI> Instance;

  static void Describe(Schema<DailyRewardGUI>& schema);
  void OnEnable() override;
  void OnDisable() override;

  void Initialize() { Instance = this; }
  /// Only on the home screen.
  void Open();
  void UpdateGUI();
  /// While a reward is ready, claiming it takes the place of leaving.
  void ShowRewardReady(bool ready);
  /// Taps the cell whose turn it is.
  void ClaimDueReward();

  std::vector<Ref<dailyRewardControll>> rewardButtons;
  Ref<Object> exitButton, claimButton;
};

}  // namespace ember
