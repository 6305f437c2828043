/*
 * Moves an object in a straight line, placing it by the time since `OnStart` instead of adding up
 * steps. `StartMoving` measures the path, allows the movement and starts the life timer. At the
 * target the object stops but stays in place until `TimerStart` recycles or destroys it.
 */
#include "enemies/hazards/extra_nehezites_move.h"

#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(ExtraNehezitesMove);

void ExtraNehezitesMove::Describe(Schema<ExtraNehezitesMove>& schema) {
  using Self = ExtraNehezitesMove;
  schema.Field("startPosition", &Self::startPosition)
      .Field("targetPosition", &Self::targetPosition)
      .Field("speed", &Self::speed, NonNegative)
      .Field("lifeTime", &Self::lifeTime, NonNegative)
      .Field("isPoolObject", &Self::isPoolObject)
      .Field("canMove", &Self::canMove)
      .Field("prefab", &Self::prefab)
      .Field("gameObjectDelay", &Self::gameObjectDelay)
      .Field("startMoveDelay", &Self::startMoveDelay, NonNegative)
      .Field("showGameObjectIfReachTargetPos", &Self::showGameObjectIfReachTargetPos)
      .Action("StartMoving", &Self::StartMoving)
      .Action("DelayGameObjectActive", &Self::DelayGameObjectActive)
      .Action("TimerStart", &Self::TimerStart);
}

void ExtraNehezitesMove::OnCreate() {
  if (showGameObjectIfReachTargetPos || gameObjectDelay) SetActive(prefab, false);
}

void ExtraNehezitesMove::OnStart() {
  startTime = Time::now;
  // Measured here as well for an object whose `canMove` comes from its data and that starts
  // without a call of `StartMoving`.
  distance = glm::distance(startPosition, targetPosition);
  if (gameObjectDelay) CallLater("DelayGameObjectActive", startMoveDelay);
}

void ExtraNehezitesMove::StartMoving() {
  distance = glm::distance(startPosition, targetPosition);
  canMove = true;
  if (lifeTime == 0) lifeTime = kDefaultLifeTime;
  CallLater("TimerStart", lifeTime);
}

void ExtraNehezitesMove::OnFrame() {
  if (!canMove) return;
  // Over a distance of 8 at a speed of 2, the share is 0.25 after one second and 1 after four. A
  // path without length counts as finished, which avoids a division by zero.
  const float share = distance > 0 ? static_cast<float>(Time::now - startTime) * speed / distance : 1;
  object().SetPosition(Lerp(startPosition, targetPosition, share));
  if (share < 1) return;
  canMove = false;
  if (showGameObjectIfReachTargetPos) SetActive(prefab, true);
}

void ExtraNehezitesMove::TimerStart() {
  if (isPoolObject) {
    Recycle(object());
  } else {
    Destroy(object());
  }
}

}  // namespace ember
