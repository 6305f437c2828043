#pragma once

#include <string>
#include <vector>

#include "economy/rewards/spec_offer_event.h"
#include "engine/render/picture.h"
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

  std::string name;
  std::string description = "    ";
  /// In diamonds. An offer for 0 costs a video.
  int price = 15000;
  std::string price_print = " ";
  std::string oldPrice;
  std::string valueIndication = "1X VALUE";
  /// Names the offer in analytics.
  std::string IAP_ID = "0000:00000";
  /// The day of the daily-reward cycle on which a daily deal runs.
  int dailyDealActivationDay = 0;
  /// How many daily rewards must have been collected before a special offer appears.
  int specOfferActivationDay = 0;
  int Hours = 8;
  int Minutes = 0;
  std::vector<specOfferLoot> loot;
  Picture panel_Screen, bg_Screen;
};

/// A daily deal or a special offer.
class dailyOffer : public Component {
 public:
  static void Describe(Schema<dailyOffer>& schema);

  specOfferClass daydailySpecOffer;
};

}  // namespace ember
