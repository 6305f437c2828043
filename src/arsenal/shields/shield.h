#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace ember {

class Animator;
class BulletEnemy;
class EnemyProjectile;
class shipData;

/// The base of the shield kinds: sits on the ship until its time is up, and hands its kind the enemy shots that touch
/// it. One shield is up at a time.
class Shield : public Component {
 public:
  static constexpr int minLevel = 1;
  static constexpr int maxLevel = 12;

  static inline Ref<Shield> ActiveShield;

  static void Describe(Schema<Shield>& schema);
  void OnCreate() override;
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  /// Ends the shield that is up, if any.
  static void DisableActive() {
    if (ActiveShield) ActiveShield->Disable();
  }
  void Enable();
  /// Also destroys the shield's object.
  void Disable();
  bool IsEnabled() const { return ActiveShield == this; }
  shipData& Data();

  Event<Shield&> OnShieldEnabled, OnShieldDisabled;
  float LifeTime = 0;
  float LifeTimeLeft = 0;

 protected:
  virtual void SetUpgrade(int /*min*/, int /*max*/, int /*level*/) {}
  virtual void AfterEnabled() {}
  virtual void AfterDisabled() {}
  virtual void AfterUpdate() {}
  virtual void OnEnemyBulletEnter(EnemyProjectile& /*bullet*/) {}
  virtual void OnEnemyBulletExit(EnemyProjectile& /*bullet*/) {}
  /// The base never raises these two.
  virtual void OnBulletEnemyEnter(BulletEnemy& /*bullet*/) {}
  virtual void OnBulletEnemyExit(BulletEnemy& /*bullet*/) {}

  /// The record's seconds between actions, less `decrease` for each level above the first.
  float IntervalAt(int level, float decrease);

 private:
  bool IsFitted();
  Routine CountDown();

  bool autoEnable = true;
  /// Its flag "ending" is set during the last seconds.
  Ref<Animator> warning;
  Ref<Object> endEffect;
  RoutineHandle timedDisableRoutine;
  Ref<shipData> data;
};

}  // namespace ember
