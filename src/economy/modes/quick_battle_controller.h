#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

class PanelCarousel;
class qbEvent;

/// The challenge cards from which a quick battle is started. Cards count from 1.
class quickBattleController : public Component {
 public:
  /// The header of the card being played.
  static inline PerRun<std::string> actualHeader;
  /// The server's weekday, Sunday 0 to Saturday 6.
  static inline PerRun<int> actualDay{0};

  static void Describe(Schema<quickBattleController>& schema);
  void OnEnable() override;

  /// Hands the prizes and the header of that card to the result screens.
  void setActualQuickBattleReward(int day);
  void setButtonCnt(int card) { button = card; }
  /// Stores how the chosen card starts from now on: "" for free, "AD" after a video, "InActive" not at all.
  void setQuickBattleState(const std::string& value);
  void scrollEnable();
  /// Moves the carousel to the panel 7 less the weekday.
  void selectDay();
  void disButtonSoundClick();

  /// Every card with a weekday can be played today.
  bool isDebug = false;

 private:
  bool OpensToday(const qbEvent& card) const;
  void ShowLook(qbEvent& card, bool lit) const;
  void OfferStart(qbEvent& card, int number) const;
  void PutActiveCardsLast();

  std::vector<Ref<qbEvent>> quickBattleChalenge;
  Ref<Object> contentRoot;
  Ref<PanelCarousel> scrollWin;
  Picture inActiveBg, activeBg, activeIconBg, inActiveIconBg;
  std::vector<int> activeEvents;
  int button = 0;
};

}  // namespace ember
