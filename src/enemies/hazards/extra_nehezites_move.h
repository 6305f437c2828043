#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Carries a hazard along a straight path, and ends it after its life time.
class ExtraNehezitesMove : public Component {
 public:
  static constexpr float kDefaultLifeTime = 10;

  static void Describe(Schema<ExtraNehezitesMove>& schema);
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// The clock of the movement runs from the object's start, so a second path begins part of the way along.
  void StartMoving();

  Vec3 startPosition{};
  Vec3 targetPosition{};
  float speed = 0;
  float lifeTime = 0;
  bool isPoolObject = false;
  bool canMove = false;
  /// A child that is shown late: `startMoveDelay` after the start, or at the target.
  Ref<Object> prefab;
  bool gameObjectDelay = false;
  float startMoveDelay = 0;
  bool showGameObjectIfReachTargetPos = false;

 private:
  void DelayGameObjectActive() { SetActive(prefab, true); }
  void TimerStart();

  float distance = 0;
  double startTime = 0;
};

}  // namespace ember
