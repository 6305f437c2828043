/*
 * Declares the one component that ordinary enemies, stones and bosses share, with flags choosing
 * which behaviour runs. OnStart prepares the fields and OnFrame reads them; several actions merely
 * set a flag that a later frame picks up. Attack moves and freezing run as routines beside
 * OnFrame, and their handles tell whether one is under way. AllEnemies, isEnemyActive and
 * hitVfxPrefab are common to all enemies.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/rewards/spec_offer_event.h"
#include "enemies/bosses/boss_extension.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/per_run.h"

namespace ember {

class Animator;
class enemyShield;
class GameManagerBehavior;
class Renderer;

enum class MoveEnemyMode { Normal, Boss };

/// What every enemy, stone and boss carries: its health, its death and all the ways in which it moves.
class MoveEnemy : public Component {
 public:
  /// Values of `ChickenValue`. With any other, dying does not remove the object.
  static constexpr int kOrdinary = 1;
  // Dies like an ordinary enemy but with the StoneDestruction sound.
  static constexpr int kStone = 2;

  static void Describe(Schema<MoveEnemy>& schema);
  /// Null when no enemy is alive. Of two that are equally near, the older wins.
  static MoveEnemy* GetClosestEnemy(Vec3 referencePoint);

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;
  void OnDisable() override;
  void OnDestroy() override;

  Vec3 Position() const { return object().Position(); }
  Vec3 LocalPosition() const { return object().LocalPosition(); }
  void SetPosition(Vec3 position);
  void SetLocalPosition(Vec3 position);
  /// Along the enemy's own axes.
  void Translate(float x, float y, float z);
  void Translate(Vec3 translation);
  // Until standby is cleared, OnFrame returns at once.
  void ResetStandby() { standby = false; }
  void disableAnims();
  void enableAnims();

  // Harm.
  void Damage(float damage, bool animate);
  // Ignored while a freeze is running, so a second one neither extends nor restarts the first.
  void Freeze(float freezeTime, const Object& freezePrefab);
  void ScoreAdd();
  void SpawnDeathFX();
  // Reopens the lock that a death closes; called by name one second after the death effect.
  void DieTimer() { dieTimer = false; }
  void Hit(Collider& other);
  // Middle step of three: Hit tests health and layer, this one tests isHited, and BulletHit spawns
  // the flash. Calling it directly skips the first test.
  void HitVfx(Collider& other);
  void BulletHit(Collider& other);

  // Flight along a path.
  void GenerateSpline();
  void startAnimation();

  // Hunts, dives and stones.
  bool IsKamikazeKind() const { return kamikaze || kamikazePlayer; }
  void moveparabol(Vec3 start, Vec3 end, float t);
  void delayedHunt();
  void delayedKamikaze();
  // Sets a flag only; OnFrame then calls BlinkKamikaze while it stays set.
  void renderKamikaze() { kamikazeRender = true; }
  void meteorColliderEnable();

  // Attack moves. A request is ignored while the enemy is busy, on its path or switched off.
  bool IsFreeForMoveRoutine() const { return !moveRoutine && !beginMove; }
  bool IsFlashing() const { return static_cast<bool>(flashRoutine); }
  void TryStartChase(float startSpeed, float peakSpeed, float returnSpeed, float acceleration, float peakHeight,
                     bool decelerateToPeak, bool flashBeforeStart, float flashInterval, float flashRate);
  void TryStartCircle(float circleSpeed, float radius, bool flashBeforeStart, float flashInterval, float flashRate);
  void TryStartLaunch(float launchSpeed, float stopTime, float returnDelay, bool flashBeforeStart, float flashInterval,
                      float flashRate);
  void TryStartJump(float startSpeed, float returnSpeed, float acceleration, float returnDelay, bool flashBeforeStart,
                    float flashInterval, float flashRate);
  void TryStartFlash(float interval, float rate);
  // Static, so it works on the list it is given and not on an enemy's own renderers.
  static void ChangeRendererState(const std::vector<Ref<Renderer>>& renderers, bool visible);
  static bool IsAtPosition(Vec3 a, Vec3 b);
  static float DistanceToFirstPeak(const std::vector<Vec2>& points);

  // A boss's move groups.
  void StartBossMoving();
  void BossEntry();
  void MovereStartBool() { moveBool = true; }
  void MoveTypeSelector();
  void Move();
  void Follow();
  void Aim();
  void CreateMoveList();
  void MoveRandomizator();
  void TeleportRandomizator();
  void OrderRandomizator();
  void TeleportMoveStart();
  void HideShip();
  void ShowShip();
  void CountAllBodyParts();
  void StartFakeAttack();
  void TargetingPlayer();
  void DistanceCalc();
  void AimToPlayer();
  void StartAttackDelay();
  void FakeMoveToPosition();
  void ReverseMove();

  /// Every enemy that is switched on, oldest first. Damage can remove entries, so hurt enemies from a copy.
  static inline PerRun<std::vector<Ref<MoveEnemy>>> AllEnemies;
  // When false, enemies stop after the boss entry step and their animators are switched off.
  static inline PerRun<bool> isEnemyActive{true};
  // Filled by the first enemy that starts while it is empty, then reused by the rest.
  static inline Ref<Object> hitVfxPrefab;

  /// Raised after every damage, fatal or not.
  Event<MoveEnemy&> OnDamage;

  // Death comes below 1, not at 0: 1.5 less a damage of 1 leaves 0.5, which kills. Survival levels
  // multiply the value in OnStart.
  float Heath = 0;
  // Added to the game score by ScoreAdd.
  int scoreBonus = 0;
  int ChickenValue = 0;
  bool logMovement = false;
  bool optimizeRenderers = false;
  bool standby = false;
  // Follows the last call of disableAnims or enableAnims.
  bool animOff = false;
  // True from the start of a freeze to its end; Freeze returns early on it.
  bool isFrozen = false;
  // Closed for BulletHitVfxLifeTime after a flash, so at 0.2 seconds rapid hits show at most about
  // five flashes a second.
  bool isHited = false;
  // A lock, not a time: while it is true, a further death spawns no second effect.
  bool dieTimer = false;
  // Makes EF_PlayerDie the enemy's death effect in place of the house's chickenDieEF.
  bool overridePlayerDieFX = false;
  float BulletHitVfxLifeTime = 0.2F;
  // Has three uses: the effect handed to a ship that is hit, the enemy's own death effect under
  // overridePlayerDieFX, and the boss's when BossDie_EF is empty.
  Ref<Object> EF_PlayerDie;
  Ref<Object> player;
  // Looked up in OnStart; without it ScoreAdd does nothing.
  Ref<GameManagerBehavior> gameManager;
  std::vector<Ref<Animator>> enemyAnims;
  // StayFrozen empties it at its end.
  RoutineHandle freezeRoutine;

  /// The enemy's own copy of its path: a dive rewrites the first two entries.
  std::vector<Ref<Object>> waypoints;
  std::vector<Vec2> spline;
  int curveResolution = 1;
  int currentWaypoint = 0;
  int currentSplinePoint = 0;
  // Holds the scaled speed after OnStart, not the value from the settings.
  float speed = 0;
  float wTeleportSpeed = 0;
  float animationDelay = 0.5F;
  // Starts out true and counts as busy, so attack moves are refused until it is cleared. For
  // enemies other than bosses it also makes OnFrame call StepPath.
  bool beginMove = true;
  bool loop = false;
  bool lastSpawnChicken = false;
  Vec3 savedWayPoint{};

  Ref<Object> ChickenHouse;
  Ref<Object> ChickenStartHunt;
  bool checkInHunt = false;
  bool beginHunt = false;
  bool checkOutHunt = false;
  float timeHunt = 0;
  float HeSovy = 0;
  float HeSoelapse_time = 1.5F;
  float vx = 0;
  float vy = 0;
  float PlayerY = 0;
  float elapse_time = 0;

  // Takes the enemy out of the group hunt.
  bool huntAlone = false;
  // Has an effect only together with huntAlone and a known player.
  bool beginHuntAlone = false;
  bool HuntAloneRotateatStart = true;
  bool firstHunt = false;
  bool wait = false;
  float huntWaitTime = 0;
  // Belongs to this enemy, which recycles it when destroyed or when its own object is switched
  // off.
  Ref<Object> Dot;

  // Unlike kamikazePlayer, this flag also makes OnStart set firstStart and the first dive time.
  bool kamikaze = false;
  bool kamikazePlayer = false;
  // The timetable step runs only if firstStart is set as well.
  bool isGlobalTimer = false;
  bool firstStart = false;
  bool beginKamikaze = false;
  bool firstKamikaze = false;
  bool kamikazeRender = false;
  float kamikazeSpeed = 6;
  float kamikazeStartTime = 4;
  float kamikazeRepeatTimer = 6;
  float firstKamikazePos = 0;
  int kamikazeCnt = 1;
  // Compared with kamikazeStartTime, which is a span, this is a moment: the wave's start time plus
  // that span.
  double timerEvent = 0;
  Ref<enemyShield> myShield;
  // The first child of a kamikaze, so the order of the children matters.
  Ref<Object> mySprite;

  bool isMeteor = false;
  bool explosionMeteor = false;
  // Cleared by contact with a DestroyBox. Besides the burst it also decides, with isMeteor,
  // whether ShowCrash may run.
  bool isMeteorExplosion = true;
  float delayTime = 2;
  int meteorCount = 3;
  float m_SpeedMin = 1;
  float m_SpeedMax = 4;
  std::vector<Ref<Object>> meteorPrefabs;

  // A set handle means that an attack move is running, and new requests are refused.
  RoutineHandle moveRoutine;
  RoutineHandle flashRoutine;

  // Governs the entrance and the path: the boss sound plays on start and StepPath is skipped. What
  // happens at death hangs on realyBoss.
  bool isBoss = false;
  // Sends a death through DieAsBoss, stops the boss sound when disabled and rules out ShowCrash.
  bool realyBoss = false;
  // Part of the preference key written at death: 3 gives UnlockBoss_3.
  int unLockID = 0;
  std::string enemyName;
  specOfferEvent normalRewardType{};
  specOfferEvent hardRewardType{};
  specOfferEvent crazyRewardType{};
  int normalRewValue = 0;
  int hardRewValue = 0;
  int crazyRewValue = 0;
  float firstShootDelay = 4;
  // The base value; OnFrame hands the gun a scaled one and leaves this as it is.
  float shotDelay = 2;
  Ref<Object> BossDie_EF;
  BossExtension bossExtension;
  std::vector<Ref<Object>> bossPartsList;
  std::vector<Ref<Object>> bossWaypoints;
  std::vector<Ref<Object>> MoveList;
  std::vector<Ref<Object>> RandomMoveList;
  std::vector<BossExtension::BossMove> temp;
  std::vector<BossExtension::BossMove> temp2;
  // An index into BossData. With three groups 0 to 2 are valid, and 3 means that there is no
  // current group, which ends the boss steps in OnFrame.
  int waypointGroupNum = 0;
  int waypointIndex = 0;
  int currentLoop = 0;
  int currentRandomTeleportNum = 0;
  // Lets StepBossEntry run ahead of the test for active enemies.
  bool isBossEntry = false;
  bool moveBool = false;
  bool fakeMoving = false;
  bool forward = true;
  Vec3 startFAPos{};
  Vec3 _target{};
  Ref<Object> cur_ShipPos;
  float targetDistance = 0;

 private:
  /// The blinking that may announce an attack move.
  struct Warning {
    bool flashes = false;
    float interval = 0;
    float rate = 0;
  };

  std::string CheckSettings() const;
  void FlattenDrawOrder();
  void ScaleToBattle();
  void MoveToward(Vec3 target, float unitsPerSecond);
  void ShowHealthOnBar() const;

  void Die();
  void DieAsBoss();
  Routine StayFrozen(float seconds, Ref<const Object> effectTemplate);
  Routine UnlockHitFlash();
  void ShowCrash();

  /// False when the rest of the frame is to be skipped.
  bool StepPath();
  float PathSpeed() const;
  void AdvanceOnSpline();
  void PassWaypoint();
  void EndPath();

  void StepGroupHunt();
  void TurnLoneHunter();
  void StartLoneHunt();
  void HeadFor(Vec3 target, std::string_view dotName);
  void StepKamikazeTimetable();
  void ScheduleKamikaze(float seconds);
  void StartKamikazeDive();
  void BlinkKamikaze();
  void Burst();

  void TryStartMove(Warning warning, Routine move);
  Routine Attack(Warning warning, Routine move);
  Routine Chase(float startSpeed, float peakSpeed, float returnSpeed, float acceleration, float peakHeight,
                bool decelerateToPeak);
  Routine Circle(float circleSpeed, float radius);
  Routine Launch(float launchSpeed, float stopTime, float returnDelay);
  Routine Jump(float startSpeed, float returnSpeed, float acceleration, float returnDelay);
  Routine FlyTo(Vec3 target, float unitsPerSecond);
  Routine ReturnFromAbove(Vec3 home, float top, float delay, float unitsPerSecond);
  Routine ReturnTo(Vec3 home, float unitsPerSecond);
  Routine Flash(float interval, float rate);

  bool HasMoveGroup() const { return waypointGroupNum < std::ssize(bossExtension.moveList.BossData); }
  // Call only when HasMoveGroup is true: past the end, at throws.
  BossExtension::BossMove& MoveGroup() { return bossExtension.moveList.BossData.at(waypointGroupNum); }
  static void DescribeBossActions(Schema<MoveEnemy>& schema);
  /// Runs while `isBossEntry` is set, also when enemies are inactive.
  void StepBossEntry();
  /// Facing, group flight and fake attack; runs while there is a current move group.
  void StepBossMoves();
  void StartNextMoveGroup();
  Routine PauseAfterEntry();
  Routine StopAtWaypoint();
  Routine TeleportMove();
};

}  // namespace ember
