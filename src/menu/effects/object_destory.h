#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Removes its object `timer` seconds after it starts. Whoever adds it has until then to fill in the settings.
class ObjectDestory : public Component {
 public:
  static void Describe(Schema<ObjectDestory>& schema);
  void OnStart() override { Run(CountDown()); }

  float timer = 0;
  /// Recycle the object rather than destroy it.
  bool isPoolObject = false;

 private:
  Routine CountDown();
};

}  // namespace ember
