/*
 * Draws one challenge card and turns its prize list into rewards. `ShowContent` writes what stays
 * the same whatever the card's state, while `ShowLook` sets the lit or dim appearance and leaves
 * the buttons off for the caller to choose one. `DrawPrizes` is separate from the tiles: these
 * show a random gem as a general kind, and the actual gems are drawn only when the list is asked
 * for.
 */
#include "economy/modes/qb_event.h"

#include <array>

#include "economy/rewards/reward_items.h"
#include "economy/rewards/reward_tile.h"
#include "engine/core.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/setup.h"

namespace ember {
namespace {

constexpr Vec3 kLitIconPlace{216.6945F, -57.30573F, 0};
constexpr Vec3 kDimIconPlace{216.6945F, -73, 0};
constexpr float kDim = 192.0F / 255;
/// The tenth gem is never a prize.
constexpr int kPrizeGems = 9;

specOfferEvent KindOf(_prizeType type) {
  using enum specOfferEvent;
  // In the order of `_prizeType`, which is the index: `randomGem` is 2 and gives `autoGem`. A type
  // added there needs its entry at the same place here, as `at` throws beyond the end.
  constexpr std::array kKinds{coins, diamonds, autoGem, blueLootBox, silverLootBox, goldLootBox, shieldCard, droneCard};
  return kKinds.at(static_cast<size_t>(type));
}

}  // namespace

REGISTER_COMPONENT(qbEvent);

void _prize::Describe(Schema<_prize>& schema) {
  schema.Required("prizeType", &_prize::prizeType).Required("amount", &_prize::amount, Positive);
}

void qbEvent::Describe(Schema<qbEvent>& schema) {
  using Self = qbEvent;
  schema.Field("header", &Self::header)
      .Field("description", &Self::description)
      .Field("image", &Self::image)
      .Field("activeDays", &Self::activeDays)
      .Field("prizes", &Self::prizes)
      .Required("headerPrint", &Self::headerPrint)
      .Required("descriptionPrint", &Self::descriptionPrint)
      .Required("daysPrint", &Self::daysPrint)
      .Required("icon", &Self::icon)
      .Required("Bg", &Self::Bg)
      .Required("iconBg", &Self::iconBg)
      .Required("prizeTiles", &Self::prizeTiles)
      .Required("activeButton", &Self::activeButton)
      .Required("ADButton", &Self::ADButton)
      .Required("inActiveButton", &Self::inActiveButton);
}

void qbEvent::ShowContent() {
  headerPrint->text = header;
  descriptionPrint->text = description;
  // Cleared first because the loop appends. Monday and Friday give "Monday and Friday".
  daysPrint->text.clear();
  for (const day weekday : activeDays) {
    daysPrint->text += fmt::format("{}{}", daysPrint->text.empty() ? "" : " and ", NameOf(weekday));
  }
  icon->picture = image;
  icon->object().SetLocalPosition(Vec3{});
  // Runs over the tiles, not the prizes: spare tiles are hidden, and prizes beyond the last tile
  // aren't shown, though `DrawPrizes` still returns them.
  for (size_t i = 0; i < prizeTiles.size(); ++i) {
    prizeTiles[i]->object().SetActive(i < prizes.size());
    if (i < prizes.size()) prizeTiles[i]->Show(KindOf(prizes[i].prizeType), prizes[i].amount);
  }
}

void qbEvent::ShowLook(bool lit, const Picture& background, const Picture& iconBackground) {
  Bg->picture = background;
  iconBg->picture = iconBackground;
  iconBg->object().SetLocalPosition(lit ? kLitIconPlace : kDimIconPlace);
  const float tint = lit ? 1 : kDim;
  // The tint goes into the alpha as well, so a dim icon is also partly transparent.
  icon->color = Color{tint, tint, tint, tint};
  activeButton->object().SetActive(false);
  ADButton->object().SetActive(false);
  inActiveButton->SetActive(false);
}

std::vector<QuickBattleReward> qbEvent::DrawPrizes() const {
  std::vector<QuickBattleReward> list;
  for (const auto& [type, amount] : prizes) {
    if (type != _prizeType::randomGem) {
      list.push_back({LookOf(KindOf(type)).icon, std::string(NameOf(type)), amount});
      continue;
    }
    // Each gem is drawn by itself and gets its own entry: an amount of 3 gives three entries of 1,
    // and a colour may repeat.
    for (int i = 0; i < amount; ++i) {
      const int colour = Random::Int(0, kPrizeGems);
      list.push_back({LookOf(GemKind(colour)).icon, fmt::format("Gem{}", colour), 1});
    }
  }
  return list;
}

}  // namespace ember
