/*
 * Copies positions between objects: one component does so every frame while locked, the other once
 * per enabling and for the height only.
 */
#include "menu/effects/following.h"

#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(LockObjTootherObject);
REGISTER_COMPONENT(snapPosition);

void LockObjTootherObject::Describe(Schema<LockObjTootherObject>& schema) {
  schema.Required("follower", &LockObjTootherObject::follower)
      .Required("followed", &LockObjTootherObject::followed)
      .Field("locked", &LockObjTootherObject::locked);
}

void LockObjTootherObject::OnFrame() {
  // With either reference empty, the follower stays where it is.
  if (locked && follower && followed) follower->SetPosition(followed->Position());
}

void snapPosition::Describe(Schema<snapPosition>& schema) { schema.Required("snapYpos", &snapPosition::snapYpos); }

// Its own x is kept; only y comes from the other object.
void snapPosition::OnEnable() { object().SetPosition(Vec2{object().Position().x, snapYpos->Position().y}); }

}  // namespace ember
