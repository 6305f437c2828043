#pragma once

#include "engine/content/bindings.h"

namespace ember {

/// Lets a button trade a rewarded video for whatever `videoEvent` does.
class AdRewardController : public Component {
 public:
  static void Describe(Schema<AdRewardController>& schema);
  void OnDisable() override;

  void WatchVideo();

 private:
  Bindings videoEvent;
  Bindings noFillEvent;
};

}  // namespace ember
