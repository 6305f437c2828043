#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/rewards/spec_offer_setup.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "engine/scene/single.h"

namespace ember {

class ChickenControl;
class MoveEnemy;
class RewardTile;
class Text;
class dontDestroy;

enum class bossMode { Normal, Hard, Crazy };
constexpr const char* EnumNames(bossMode) { return "Normal Hard Crazy"; }

/// The boss menu's panel for one difficulty.
class BossDifficultyPanel : public Component {
 public:
  static void Describe(Schema<BossDifficultyPanel>& schema);

  Ref<RewardTile> reward;
  /// `videoPanel` lies over the start button once the difficulty is won, and `mask` over all until it is open.
  Ref<Object> startButton, videoPanel, mask;
  /// Shown to developers while the difficulty is closed.
  Ref<Object> debugActivationButton;
};

/// The menu in which a boss and its difficulty are chosen. It lives on, switched off, into the boss battle.
class bossSelector : public Component {
 public:
  static constexpr int kDifficulties = 3;

  /// None until the boss menu is first opened.
  static inline Single<bossSelector> instance;
  /// 0 Normal, 1 Hard, 2 Crazy.
  static inline PerRun<int> actualBossDificulty{0};

  static void Describe(Schema<bossSelector>& schema);
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  void refreshBossUI();
  void checkShipActivation();
  void resetPanels();
  void hideAllShipRenderPrefab();
  /// Goes to the boss that was started last.
  void setStartBoss();
  /// How many bosses can be played.
  int getActivatedBoss() const;
  void setItemValue(specOfferEvent item, int value) { specOfferSetup::Grant(item, value); }

  void setNormalBossMode() { StartBattle(bossMode::Normal); }
  void setHardBossMode() { StartBattle(bossMode::Hard); }
  void setCrazyBossMode() { StartBattle(bossMode::Crazy); }
  void setNormalBossModeVideo() { StartAfterVideo(bossMode::Normal); }
  void setHardBossModeVideo() { StartAfterVideo(bossMode::Hard); }
  void setCrazyBossModeVideo() { StartAfterVideo(bossMode::Crazy); }
  void playADVideo();
  void disButtonClick();

  // For developers.
  void setBossMode(int value);
  void activatedShip();
  void disableShip();
  void getActiveBoss();

  int selectedBoss = 0;
  int actualBossStars = 0;
  bossMode actualBossMode = bossMode::Normal;
  /// The boss templates, each with a `MoveEnemy`. Every other list of bosses is in this order.
  std::vector<Ref<Object>> bossPrefabs;
  std::vector<Ref<Object>> textureRenderBossPrefabs;
  std::vector<Ref<Object>> show_textureRenderBossPrefabs, show_ShipIconContent;
  Ref<Object> actualBoss;
  Ref<ChickenControl> actualBossWave;

 private:
  std::string CheckLists() const;
  const MoveEnemy& Boss(int index) const;
  bool IsPlayable(int index) const;
  int StoredStars() const;
  std::string ActivationKey(int index) const;
  void ShowStars(int stars);
  void ShowDifficulties(int stars);
  void MaskDifficulties();
  void StartBattle(bossMode mode);
  void StartAfterVideo(bossMode mode);

  std::vector<Ref<ChickenControl>> normalBossWave, hardBossWave, crazyBossWave;
  /// In the carousel: the frame that a boss wears while it is in view, and its padlock.
  std::vector<Ref<Object>> shipIconContent, lockedMarks;
  /// Lit one after another.
  std::vector<Ref<Object>> starsUI;
  Ref<Text> bossName;
  /// Names the level that unlocks the boss in view.
  Ref<Text> unlockHint;
  std::array<Ref<BossDifficultyPanel>, kDifficulties> panels;
  Ref<dontDestroy> bossDontdestroy;
  bool isEnabledBossDebug = true;
};

}  // namespace ember
