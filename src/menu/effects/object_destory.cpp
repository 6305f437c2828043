/*
 * Waits in a coroutine, then recycles or destroys the object.
 */
#include "menu/effects/object_destory.h"

#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(ObjectDestory);

void ObjectDestory::Describe(Schema<ObjectDestory>& schema) {
  schema.Field("timer", &ObjectDestory::timer, NonNegative).Field("isPoolObject", &ObjectDestory::isPoolObject);
}

Routine ObjectDestory::CountDown() {
  co_await Seconds(timer);
  // Read after the wait, so a change made during the countdown still counts.
  if (isPoolObject) {
    Recycle(object());
  } else {
    Destroy(object());
  }
}

}  // namespace ember
