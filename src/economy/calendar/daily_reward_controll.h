#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ember {

class Button;
class Image;
class Text;
class moveButton;

/// One day of the calendar.
class dailyRewardControll : public Component {
 public:
  enum class dailyReward { Coins, Diamonds, Gems, LootBoxes, Boosters, StartShips };
  friend constexpr const char* EnumNames(dailyReward) { return "Coins Diamonds Gems LootBoxes Boosters StartShips"; }

  static void Describe(Schema<dailyRewardControll>& schema);
  void OnCreate() override;
  void OnFrame() override;

  /// Pays a ready reward and moves the schedule on in the same frame, so that it cannot be had twice.
  void OnClick();
  void getDailyReward();
  /// Restarts the cycle by which the daily deals count their days.
  void saveDailyDate();
  void SetCollected();
  void SetNextCollectable();
  void SetNotCollected();

  /// The preference that the reward feeds; empty for an item that does not exist.
  std::string Counter() const;
  /// `setValue` as a number; 0 when it is none.
  int Amount() const;

  dailyReward selectReward = dailyReward::Coins;
  /// Which item of the kind; for coins and diamonds only the picture.
  int selectIcon = 0;
  /// Such as "x500" or "1.000".
  std::string setValue;
  std::vector<Picture> coins, diamonds, gems, lootBoxes, Boosters, startShips;
  Ref<Image> iconUI;
  Ref<Text> rewardValue, dayLabel;
  /// The frame, whose colour shows the state.
  Ref<Image> parent;
  /// Shown on a collected day, on the next day while it is not yet due, and on the day that can be claimed.
  Ref<Object> collectedMark, nextMark, claimMark;
  Ref<Button> myButton;
  Ref<moveButton> claimPanel;

 private:
  enum class State { NotCollected, Waiting, Ready, Collected };

  void Enter(State next);
  const std::vector<Picture>& Pictures() const;

  State state = State::NotCollected;
  float secondsReady = 0;
};

}  // namespace ember
