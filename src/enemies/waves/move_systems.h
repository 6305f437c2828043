#pragma once

namespace ember {

class MoveEnemy;
template <class T>
class Schema;

/// Starts one kind of attack move on single enemies: on a timer, when one is hit, or both.
class MoveSystem {
 public:
  static void Describe(Schema<MoveSystem>& schema);
  /// A random enemy that rests above the ship; null when the draws find none.
  static MoveEnemy* FindFreeEnemy();
  static bool IsEnemyHigherThanPlayer(const MoveEnemy& enemy);

  virtual ~MoveSystem() = default;

  void Arm() { timeUntilNextStart = initialDelay; }
  void Tick();
  void OnHit(MoveEnemy& enemy) const;
  bool Ready() const { return ready_; }
  bool StartOnTime() const { return startOnTime; }
  bool StartOnHit() const { return startOnHit; }
  bool FlashBeforeStart() const { return flashBeforeStart; }
  float FlashInterval() const { return flashInterval; }
  float FlashRate() const { return flashRate; }

 private:
  void OnTime() const;
  virtual void Start(MoveEnemy& enemy) const = 0;

  bool startOnTime = true;
  bool startOnHit = false;
  bool flashBeforeStart = false;
  float flashInterval = 1;
  float flashRate = 0.2F;
  float initialDelay = 2;
  float timeBetweenStarts = 0.7F;
  float timeUntilNextStart = 0;
  bool ready_ = false;
};

/// The enemy rears up, swoops at the ship and flies back.
class ChaseSystem : public MoveSystem {
 public:
  static void Describe(Schema<ChaseSystem>& schema);

  float enemyStartSpeed = 5;
  float enemyPeakSpeed = 2;
  float enemyReturnSpeed = 6;
  float enemyAcceleration = 10;
  float peakHeight = 0.15F;
  bool decelerateToPeak = true;

 private:
  void Start(MoveEnemy& enemy) const override;
};

/// The enemy flies one circle below its place.
class CircleSystem : public MoveSystem {
 public:
  static void Describe(Schema<CircleSystem>& schema);

  float enemySpeed = 5;
  float circleRadius = 2;

 private:
  void Start(MoveEnemy& enemy) const override;
};

/// The enemy flies to where the ship was, stops, flies on out of the screen and comes back from above.
class LaunchSystem : public MoveSystem {
 public:
  static void Describe(Schema<LaunchSystem>& schema);

  float enemySpeed = 5;
  float enemyStopTime = 2;
  float enemyReturnDelay = 2;

 private:
  void Start(MoveEnemy& enemy) const override;
};

/// The enemy drops out of the screen and comes back from above.
class JumpSystem : public MoveSystem {
 public:
  static void Describe(Schema<JumpSystem>& schema);

  float enemyStartSpeed = 1;
  float enemyReturnSpeed = 5;
  float enemyAcceleration = 5;
  float enemyReturnDelay = 2;

 private:
  void Start(MoveEnemy& enemy) const override;
};

}  // namespace ember
