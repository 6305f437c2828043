#pragma once

#include "economy/results/result_screen.h"
#include "engine/scene/single.h"

namespace ember {

/// The screen that pays a won battle, once, and leads on by replay, next or back. All that a win brings is stored in
/// the frame in which the screen starts, so that no kill can leave a part of it out.
class Victory : public ResultScreen {
 public:
  /// None until the battle is won.
  static inline Single<Victory> instance;

  static void Describe(Schema<Victory>& schema);
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  void OnClick_Replay();
  void OnClick_Next();
  void OnClick_Back();
  /// The way back, taken once however often it is asked for.
  void Wait_OnClick_Back();
  /// Offers the game-over wheel, or goes on without it.
  void getWinWheel();
  /// Leaves the wheel; the lock system may then have something to announce.
  void wheelBackMenu();
  void victoryBackMenu();
  void LogWinWheelExit();

  Ref<Object> panel_Victory;
  Ref<Button> btn_Next;
  /// Computed in the adventure; in the other modes, what `FixCoinAward` pays.
  int rewardCoins = 0;
  /// This is an adventure level that had no star before.
  bool firstClear = false;

 private:
  void ReportWin();
  void StopCountdown();

  void Award();
  void AwardAdventure();
  void AwardBoss(const MoveEnemy& boss);
  void AwardMatch();
  void AwardEndless();
  void AwardPickups();
  static void LogCards(const std::vector<Loot>& loot, bool endless);
  void PayCoins();
  void GrantPrizes();
  void AwardAdventureStar();
  void ShowBossStars(const MoveEnemy& boss);

  void BeginLeaving();
  void Replay();
  void Next();
  void Wait_victoryBackMenu();

  bool wentBack = false;
};

}  // namespace ember
