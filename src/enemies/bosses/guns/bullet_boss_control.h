#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Animator;

/// Where a level group's container is put. `Left_Right` uses both of its containers.
enum class ShotPoint { Center, Left, Right, Left_Right };
constexpr const char* EnumNames(ShotPoint) { return "Center Left Right Left_Right"; }

enum class ShotAnimation { shotAnim1, shotAnim2 };
constexpr const char* EnumNames(ShotAnimation) { return "shotAnim1 shotAnim2"; }

/// A turn made of shot controllers, which is moved to a shot point and paired with a firing animation.
struct LevelGroup {
  static void Describe(Schema<LevelGroup>& schema);
  std::string CheckSecondContainer() const;

  Ref<Object> ShotContainerPrefab;
  Ref<Object> ShotContainerPrefab_S;
  ShotAnimation shotAnimation = ShotAnimation::shotAnim1;
  ShotPoint startPos = ShotPoint::Center;
};

/// Lets a boss fire in turns: switches one on, waits for the end of its volley, pauses, and goes on to the next.
class BulletBossControl : public Component {
 public:
  static inline Ref<BulletBossControl> instance;

  static void Describe(Schema<BulletBossControl>& schema);
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  /// Takes over the turns of the child sequencer that fits the stars earned on this level.
  void containerInit();
  void NextLevel();

  std::string info;
  bool isTestmode = false;
  /// The turns are `LevelGroup` instead of `Level`.
  bool isNewBossShot = false;
  bool isNewBossBulletSystem = false;
  bool isContainer = false;
  std::vector<Ref<Object>> Level;
  std::vector<Ref<BulletBossControl>> bulletBossContainer;
  /// Set by whoever ends the present turn's volley.
  bool spawnedAll = false;
  float shotDelay = 2;
  std::vector<ember::LevelGroup> LevelGroup;
  bool instaKillMoveEnable = false;
  int HowManyLoopBeforeShoting = 0;
  int currentLoopNum = 0;
  ember::LevelGroup instaKillMove;
  Ref<Object> LeftShotPoint, CenterShotPoint, RightShotPoint;
  Ref<Animator> shotAnimator;
  /// No turn begins during a fake attack, when nobody could dodge it.
  bool holdsFireWhileRamming = false;
  /// 1 during the pause between two turns.
  int count = 0;

 private:
  std::string CheckTurns() const;
  int TurnCount() const;
  void StartTurn();
  void StartInstaKill();
  void SetFiringTrigger();
  void EndTurn();
  bool IsHoldingFire() const;
  Routine ChangeTurn();

  int level_current = 0;
  std::string_view animationName;
};

}  // namespace ember
