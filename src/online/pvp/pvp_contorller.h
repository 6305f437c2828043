#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/scene/single.h"
#include "online/api_records.h"

namespace ember {

class Animator;
class Image;
class Text;

/// An opponent card of the lobby's lottery. It is only for show.
struct pvpEnemi {
  static void Describe(Schema<pvpEnemi>& schema);

  std::string name;
  Picture shipIcon;
  int lv = 10;
  int stat01 = 2;
  int stars = 100;
  int stat02 = 5;
};

/// The one-to-one lobby: preloads the battle, fetches recorded opponents, draws an opponent card and counts down.
class pvpContorller : public Component {
 public:
  struct GhostData {
    std::string PlayerName;
    wire::PvpRunObject Run;
  };

  static inline Single<pvpContorller> instance;
  static inline PerRun<std::string> CurrentEnemyName;
  /// Of the last successful fetch.
  static inline PerRun<std::vector<GhostData>> ghosts;

  static void Describe(Schema<pvpContorller>& schema);
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void setloadMultiSceneFile(int value);
  void backMenu();

 private:
  /// The menu is loaded anew between two matches, and the next match is to be of the same kind.
  static inline PerRun<int> lastChosenScene{-1};

  Routine LoadBattle();
  Routine FetchOpponents();
  void StartAiLottery();
  const pvpEnemi& ShowRandomShip();
  void startLottery();
  void endLottery();
  void startCounter();
  void decCnt();

  Ref<Animator> uiAnim;
  Ref<Object> counterUI;
  Ref<Image> shipUIBox;
  Ref<Text> countText, playerName, enemyName, enemyLv, enemyStat01, enemyStars, enemyStat02;
  int loadMultiSceneFile = 0;
  std::vector<pvpEnemi> enemies;
  int cnt = 0;
  SceneLoad asyncLoad;
  int preloadedScene = -1;
};

}  // namespace ember
