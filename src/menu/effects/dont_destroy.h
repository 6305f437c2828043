#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Lets its object, and others on request, survive scene loads.
class dontDestroy : public Component {
 public:
  static void Describe(Schema<dontDestroy>& schema);
  void OnStart() override { object().KeepAcrossScenes(); }
  void setDondtDestroy(Object& kept) { kept.KeepAcrossScenes(); }
};

}  // namespace ember
