#include "economy/rewards/daily_offer.h"

#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(dailyOffer);

void specOfferLoot::Describe(Schema<specOfferLoot>& schema) {
  schema.Required("item", &specOfferLoot::item).Field("amount", &specOfferLoot::amount);
}

void specOfferClass::Describe(Schema<specOfferClass>& schema) { schema.Required("loot", &specOfferClass::loot); }

void dailyOffer::Describe(Schema<dailyOffer>& schema) {
  schema.Required("daydailySpecOffer", &dailyOffer::daydailySpecOffer);
}

}  // namespace ember
