#pragma once

#include "engine/scene/object.h"

namespace ember {

Vec3 RandomPointOfField();
/// Has the object destroyed that long after it is first shown.
void EndAfter(Object& object, float seconds);
void PlaceWarningSign(const Object& sign, Vec3 position, float seconds);

}  // namespace ember
