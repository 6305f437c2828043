/*
 * Draws a reward's icon, caption and amount, counting the number up over `countSeconds`. Enabling
 * the tile or calling `Show` starts the count afresh, and `OnFrame` carries it on until the time
 * is used up.
 */
#include "economy/rewards/reward_tile.h"

#include <cmath>

#include "economy/rewards/reward_items.h"
#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/wallet.h"

namespace ember {

REGISTER_COMPONENT(RewardTile);

void RewardTile::Describe(Schema<RewardTile>& schema) {
  schema.Required("icon", &RewardTile::icon)
      .Required("label", &RewardTile::label)
      .Field("caption", &RewardTile::caption)
      .Field("item", &RewardTile::item)
      .Field("amount", &RewardTile::amount)
      .Field("prefix", &RewardTile::prefix)
      .Field("countSeconds", &RewardTile::countSeconds);
}

void RewardTile::OnFrame() {
  if (counted >= countSeconds) return;
  counted += Time::realDelta;
  ShowCount();
}

void RewardTile::Show(specOfferEvent kind, int count) {
  item = kind;
  amount = count;
  Restart();
}

void RewardTile::Show(const Picture& picture, int count) {
  // Without this, `Restart` would replace the given picture with the look of the previous item,
  // now or when the tile is next enabled.
  item.reset();
  icon->picture = picture;
  amount = count;
  Restart();
}

void RewardTile::Restart() {
  if (item) {
    const RewardLook look = LookOf(*item);
    icon->picture = look.icon;
    if (caption) caption->text = look.name;
  }
  counted = 0;
  ShowCount();
}

void RewardTile::ShowCount() {
  // With `countSeconds` at 0 the share is 1 at once and nothing is divided by zero. Rounding up
  // shows 1 for an amount of 5 at a share of 0.1, and the full amount at the end.
  const double share = counted < countSeconds ? counted / countSeconds : 1;
  label->text = prefix + Wallet::FormatAmount(static_cast<int>(std::ceil(amount * share)));
}

}  // namespace ember
