/*
 * Plays a rewarded video on request and calls videoEvent through the callback, or noFillEvent at
 * once when none could be played.
 */
#include "economy/videos/ad_reward_controller.h"

#include "ads/ad_manager.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(AdRewardController);

void AdRewardController::Describe(Schema<AdRewardController>& schema) {
  schema.Field("videoEvent", &AdRewardController::videoEvent)
      .Field("noFillEvent", &AdRewardController::noFillEvent)
      .Action("WatchVideo", &AdRewardController::WatchVideo);
}

void AdRewardController::WatchVideo() {
  if (AdManager::PlayVideo(*this, [this] { videoEvent.Call(*this); })) return;
  Log::Error("No video available!");
  noFillEvent.Call(*this);
}

// The callback captures this component, so it is given up when the component goes off.
void AdRewardController::OnDisable() { AdManager::ForgetVideo(*this); }

}  // namespace ember
