#pragma once

#include <vector>

#include "arsenal/shields/shield.h"

namespace ember {

/// Four chained arms that spin out, turn and fold back, breaking the shots that they meet.
class Shield8 : public Shield {
 public:
  static void Describe(Schema<Shield8>& schema);

 private:
  void SetUpgrade(int min, int max, int level) override;
  void AfterDisabled() override;
  void AfterUpdate() override;
  void OnEnemyBulletEnter(EnemyProjectile& bullet) override;

  void RebuildArms(float length);
  Routine Spin();
  Routine UnfoldAndFold();
  Routine ScaleArms(float from, float to);

  float powerTimeIncrease = 0.1F;
  float armOffset = 0.5F;
  float defaultArmLength = 1;
  float powerArmLengthIncrease = 0.1F;
  float defaultSpinSpeed = 90;
  float powerSpinSpeedIncrease = 10;
  float defaultSpinTime = 1;
  float powerSpinTimeIncrease = 0.1F;
  Ref<Object> pivot;
  /// The colliders, each one unit long before it is scaled.
  std::vector<Ref<Object>> arms;
  /// The tips from which the links hang: up, right, down and left.
  std::vector<Ref<Object>> graphicArms;
  Ref<Object> linkPrefab;
  Vec3 firstLinkPosition{};
  Vec3 linkSize{1};
  float linkDistance = 0.2F;
  Ref<Object> graphicBackground, BulletExplosion;

  float spinSpeed = 0;
  float spinTime = 0;
  float spinStartRate = 0;
  std::vector<Ref<Object>> links;
  RoutineHandle spinRoutine;
  float spinStartTimeLeft = 0;
};

}  // namespace ember
