#pragma once

namespace ember {

/// The kinds of item that an offer, a loot box or a boss can give. The numbers are fixed.
enum class specOfferEvent {
  firePower,
  superPower,
  extraLife,
  shield,
  bomb,
  retarder,
  gem1,
  gem2,
  gem3,
  gem4,
  gem5,
  gem6,
  gem7,
  gem8,
  gem9,
  gem10,
  autoGem,
  coins,
  diamonds,
  blueLootBox,
  silverLootBox,
  goldLootBox,
  droneCard,
  shieldCard,
};

constexpr const char* EnumNames(specOfferEvent) {
  return "firePower superPower extraLife shield bomb retarder gem1 gem2 gem3 gem4 gem5 gem6 gem7 gem8 gem9 gem10 "
         "autoGem coins diamonds blueLootBox silverLootBox goldLootBox droneCard shieldCard";
}

}  // namespace ember
