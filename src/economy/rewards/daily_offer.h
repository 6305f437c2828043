#pragma once

#include <vector>

#include "economy/rewards/spec_offer_event.h"
#include "engine/scene/component.h"

namespace ember {

enum class offerType { SpecOffer, DailyDeal };
constexpr const char* EnumNames(offerType) { return "SpecOffer DailyDeal"; }

/// An amount of one kind of item.
struct specOfferLoot {
  static void Describe(Schema<specOfferLoot>& schema);

  specOfferEvent item{};
  int amount = 10;
};

/// What an offer holds.
struct specOfferClass {
  static void Describe(Schema<specOfferClass>& schema);

  std::vector<specOfferLoot> loot;
};

/// A daily deal or a special offer.
class dailyOffer : public Component {
 public:
  static void Describe(Schema<dailyOffer>& schema);

  specOfferClass daydailySpecOffer;
};

}  // namespace ember
