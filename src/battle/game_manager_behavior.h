#pragma once

#include <memory>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "engine/scene/single.h"

namespace ember {

class Animator;
class Image;
class IPvpPlayer;
class PvpManager;
class Text;

/// The one coordinator of a battle: its services, clock, score and wave banners, and how it ends.
class GameManagerBehavior : public Component {
 public:
  /// The ad unit shown after a failed test flight.
  static constexpr int TryModeAdUnitIndex = 0;
  // The fly-off, in seconds and units a second: the ship sinks, rests, and shoots up.
  static constexpr float backFlySpeed = 1.5F;
  static constexpr float backTime = 0.5F;
  static constexpr float DelayStartFrontFly = 0.05F;
  static constexpr float frontFlySpeed = 10.5F;
  static constexpr float DelayStopFly = 2;

  static inline Single<GameManagerBehavior> Instance;
  static inline PerRun<int> CoinsEarn{0};
  /// `Time::realNow` when the present wave's banner was hidden.
  static inline PerRun<float> waweStartTime{0};

  static void Describe(Schema<GameManagerBehavior>& schema);
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  static bool IsMenu();
  static bool IsLevel() { return !IsMenu(); }
  /// False where there is no battle.
  static bool IsGameOver() { return Instance && Instance->gameOver; }

  int Score() const { return score; }
  void SetScore(int value);
  int Power() const { return power; }
  /// Does nothing while there is no ship.
  void SetPower(int value);
  void OnPlayerLifeLost(int valueGun) { SetPower(valueGun); }
  int Wave() const { return wave; }
  /// Announces that wave; the one past the last wins the battle.
  void SetWave(int value);
  int MaxWave() const { return maxwave; }
  void SetMaxWave(int value);

  void hideUIElements();
  void hideUpDocPanel();
  void stopMusic();
  void soundClick();
  /// Drops the three survival power-ups.
  void powerUpGeneralas();

  void startEnemy();
  void stopEnemy();
  void hideBullets();
  void Victory();
  void StartShipFlyOut();
  static void ResetAnimator(Animator& animator);

  /// The entry of every defeat. It may be called again and again; it does nothing once the battle is decided.
  void LevelFailedUIController();
  void showSaveLifeUI();
  /// Takes the continue.
  void watchADSaveYourLife();
  /// Takes a continue of the defeat screen: everything that the defeat stopped goes on.
  void ResumeAfterDefeat();
  void WaitDefeat(float waitTime = 1);
  void ShowDefeatScreen();
  /// Passes through the defeat screen straight back to the menu.
  void FailedWithoutUI();

  const std::vector<Ref<IPvpPlayer>>& PvpPlayers() const { return pvpPlayers; }
  void ForcePvpGameOver();

  /// The number of an adventure level, and 0 in every other battle.
  int scenesValue = 0;
  Ref<Text> waveLabel, waveMax, finalwave;
  Ref<Text> CoinText, coinPrint, diamondPrint, Level_Infor, powerText, scoreIngame;
  Ref<Object> panel_LevelFailedUIController, panel_Victory, PauseBtn, survivalTimer, saveYourLifeUI;
  std::vector<Ref<Object>> hideUIObjects;
  Ref<Object> aiPlayerTemplate, ghostPlayerTemplate;

  // Kept here for the result screens, the boosters and the stage display.
  std::vector<Picture> ships;
  Ref<Text> failedBossName, victoryBossName, shieldUI_text;
  Ref<Image> shieldAmount, shieldUI_icon;
  std::vector<Picture> activeStateImages, activeFill, activeBG;
  Picture inActiveStateImage;

  bool gameOver = false;
  bool playerWin = false;
  bool IsReady = false;
  bool pauseBtnAvailable = true;
  int checkLevelFailedUIController = 0;
  int wave = 0;
  int maxwave = 0;
  int score = 0;
  /// Kills so far.
  int checklucky = 0;
  int power = 0;
  /// Whole seconds of battle.
  int time = 0;
  Ref<Object> player;
  bool shipFlyOut = false;

  // What the survival power-up draw remembers.
  int pre_r1 = 0, pre_r2 = 0, pre_r3 = 0, preRare = 0, rareMax = 0;

 private:
  /// A battle has one outcome: only taking the continue leads back to `Open`.
  enum class Outcome { Open, ContinueOffered, Lost, Won };

  static constexpr int kFirstBattleTrack = 2;
  static constexpr int kBattleTracksEnd = 5;

  void ResetCounters();
  /// Undoes `stopEnemy`.
  void ResumeField();
  void TickClock();
  void ShowWaveBanner();
  Routine HideBanners();

  void ClaimVictory();
  void DisarmShip();
  Routine VictoryRoutine();
  Routine FlyOut();
  Routine MoveShip(float speed, float seconds);

  bool TryOfferContinue();
  Routine WaitDefeatRoutine(float waitTime);
  Routine FailTestFlight();

  void StartMatch();
  Ref<IPvpPlayer> CreateOpponent(int index);
  void RunReferee();

  Outcome outcome = Outcome::Open;
  bool victoryBegun = false;
  float onesecond = 1;
  std::vector<Ref<IPvpPlayer>> pvpPlayers;
  std::shared_ptr<PvpManager> pvpManager;
};

}  // namespace ember
