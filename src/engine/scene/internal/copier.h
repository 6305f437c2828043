#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Deep copies of object trees. For the engine's own use.
class Copier {
 public:
  /// A tree of the same shape and component types, outside the scene and with default values.
  static Object& CopyShape(const Object& source);
  /// Makes `copy`, which has the shape of `source` and is not active, like a new copy of it.
  static void CopyValues(const Object& source, Object& copy);

 private:
  static void Assign(const Object& source, Object& copy);
  static void Assign(const Component& source, Component& copy);
  static void RedirectRefs(Object& copy);
  static void Redirect(RefBase& ref);
  static void ForgetTwins(const Object& source);
};

}  // namespace ember
