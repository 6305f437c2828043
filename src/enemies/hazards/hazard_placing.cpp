/*
 * Picks random points within the field, gives objects a limited life by adding an `ObjectDestory`,
 * and places warning signs that end the same way.
 */
#include "enemies/hazards/hazard_placing.h"

#include "engine/core.h"
#include "menu/effects/object_destory.h"

namespace ember {
namespace {

constexpr float kHalfWidth = 2.5F;
constexpr float kHalfHeight = 4.5F;

}  // namespace

Vec3 RandomPointOfField() {
  return {Random::Float(-kHalfWidth, kHalfWidth), Random::Float(-kHalfHeight, kHalfHeight), 0};
}

void EndAfter(Object& object, float seconds) { object.Add<ObjectDestory>().timer = seconds; }

void PlaceWarningSign(const Object& sign, Vec3 position, float seconds) {
  Object& copy = Instantiate(sign, position);
  // Shows the copy even if the sign it was made from is inactive.
  copy.SetActive(true);
  EndAfter(copy, seconds);
}

}  // namespace ember
