#pragma once

#include "economy/results/result_screen.h"
#include "engine/scene/single.h"

namespace ember {

/// The screen that follows a lost battle. After a continue, the next defeat shows it again.
class LevelFailedUIController : public ResultScreen {
 public:
  /// None until the first defeat of the battle.
  static inline Single<LevelFailedUIController> instance;

  static void Describe(Schema<LevelFailedUIController>& schema);
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  /// In the adventure the first call only opens the booster gift, which calls again when it is done.
  void OnClick_Replay();
  void OnClick_Back();
  void OnClick_BossMenu();
  /// The continue that an extra life from the pre-battle panel buys.
  void OnClick_TakeHeath();
  /// The continue that a video buys.
  void CallBackAfterWatchBrackelAds();
  /// Restores the stars that the level had when it was opened.
  void StarNumberLoadBack();
  void waitReplay();
  void WaitedBack();

  Ref<Button> btn_TakeHeath;
  /// What `btn_TakeHeath` shows in a boss game, and in any other.
  Ref<Object> bossMenuFace, continueFace;
  /// Takes the place of `btn_TakeHeath` in an adventure begun without an extra life.
  Ref<Object> videoContinue;
  Ref<Text> text_Score, text_Time, text_Bonus, text_Total, text_HighScore;
  int awardCoinValue = 0;
  /// The template of the booster gift.
  Ref<Object> giftWin;
  int countTakeHeath = 0;

 private:
  void Present();
  void OfferContinue();
  void ReportDefeat();
  void ShowBoss(const MoveEnemy& boss);
  void AwardFixedCoins();
  void AwardCollected();
  Routine CountUp();
  void ShowBestScore(int score);
  void Continue();
  /// True for the first of the calls that would leave the scene.
  bool BeginLeaving();

  /// Whether this defeat has been shown. The shop switches the screen off and on without a new one.
  bool presented = false;
  bool started = false;
  bool leaving = false;
  bool giftMade = false;
  bool fixedCoinsPaid = false;
  int collectedCoinsPaid = 0;
};

}  // namespace ember
