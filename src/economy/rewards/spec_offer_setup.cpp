#include "economy/rewards/spec_offer_setup.h"

#include "arsenal/records/ship_data.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(specOfferSetup);

void specOfferSetup::Describe(Schema<specOfferSetup>& schema) {
  schema.Required("shipsData", &specOfferSetup::shipsData);
}

void specOfferSetup::OnEnable() {
  if (!instace) instace = this;
}

}  // namespace ember
