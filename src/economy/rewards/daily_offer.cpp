/*
 * Registers `dailyOffer` and ties its nested offer and loot records to their content keys. Each
 * level describes its own fields, from the component down to a single loot entry.
 */
#include "economy/rewards/daily_offer.h"

#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(dailyOffer);

void specOfferLoot::Describe(Schema<specOfferLoot>& schema) {
  // An entry must name its item, while the amount has a default of 10 in the header.
  schema.Required("item", &specOfferLoot::item).Field("amount", &specOfferLoot::amount);
}

void specOfferClass::Describe(Schema<specOfferClass>& schema) {
  // Loot is the one required key, since it is what `checkItem` pays from. The quoted keys are the
  // names used by content, so renaming one means changing the content too.
  schema.Required("loot", &specOfferClass::loot)
      .Field("name", &specOfferClass::name)
      .Field("description", &specOfferClass::description)
      .Field("price", &specOfferClass::price)
      .Field("price_print", &specOfferClass::price_print)
      .Field("oldPrice", &specOfferClass::oldPrice)
      .Field("valueIndication", &specOfferClass::valueIndication)
      .Field("IAP_ID", &specOfferClass::IAP_ID)
      .Field("dailyDealActivationDay", &specOfferClass::dailyDealActivationDay)
      .Field("specOfferActivationDay", &specOfferClass::specOfferActivationDay)
      .Field("Hours", &specOfferClass::Hours)
      .Field("Minutes", &specOfferClass::Minutes)
      .Field("panel_Screen", &specOfferClass::panel_Screen)
      .Field("bg_Screen", &specOfferClass::bg_Screen);
}

void dailyOffer::Describe(Schema<dailyOffer>& schema) {
  schema.Required("daydailySpecOffer", &dailyOffer::daydailySpecOffer);
}

}  // namespace ember
