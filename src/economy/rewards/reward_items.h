#pragma once

#include <string>

#include "economy/rewards/spec_offer_event.h"
#include "engine/render/picture.h"

namespace ember {

/// How a kind of reward is shown to the player; a row of content/tables/reward_items.yaml.
struct RewardLook {
  std::string name;
  Picture icon;
};

RewardLook LookOf(specOfferEvent kind);

/// The preference that counts a kind. Empty for `autoGem`, which has none of its own, and for an unknown number.
std::string CounterOf(specOfferEvent kind);

/// The kind that feeds the counter "gem" + `colour`, 0 to 9.
constexpr specOfferEvent GemKind(int colour) {
  return static_cast<specOfferEvent>(static_cast<int>(specOfferEvent::gem1) + colour);
}

}  // namespace ember
