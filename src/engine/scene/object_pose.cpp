/*
 * Keeps world transforms lazily: a pose change marks the object and its subtree stale, and a later
 * World() call rebuilds this object and whichever ancestors are stale.
 */
#include "engine/scene/object.h"

namespace ember {

void Object::SetLocalAngle(float degrees) {
  if (pose_.angle == degrees) return;
  ChangePose().angle = degrees;
  pose_.right = Direction(degrees);
}

Affine Object::Local() const {
  Vec2 scale = pose_.scale;
  // Tilt foreshortens by its cosine: 60 degrees about y halves the width, 180 mirrors it.
  if (pose_.tilt != Vec2{}) scale *= Vec2{Direction(pose_.tilt.y).x, Direction(pose_.tilt.x).x};
  return {pose_.right * scale.x, Vec2{-pose_.right.y, pose_.right.x} * scale.y, Vec2(pose_.position)};
}

void Object::MarkWorldStale() {
  worldStale_ = true;
  for (Object* child : children_) child->ChangePose();
}

void Object::RefreshWorld() const {
  world_ = parent_ ? parent_->World() * Local() : Local();
  worldStale_ = false;
}

Vec3 Object::ToParentSpace(Vec3 worldPoint) const {
  return WithZ(parent_->World().Inverse().MapPoint(Vec2(worldPoint)), worldPoint.z - parent_->worldZ());
}

}  // namespace ember
