#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ember {

class Button;
class Image;
class RewardTile;
class Text;
struct QuickBattleReward;

enum class _prizeType { coin, diamond, randomGem, blueLootBox, silverLootBox, goldLootBox, shieldCard, droneCard };
constexpr const char* EnumNames(_prizeType) {
  return "coin diamond randomGem blueLootBox silverLootBox goldLootBox shieldCard droneCard";
}

struct _prize {
  static void Describe(Schema<_prize>& schema);

  _prizeType prizeType = _prizeType::coin;
  int amount = 0;
};

/// A challenge card: the weekdays on which it can be played, its prizes, and the parts that show them.
class qbEvent : public Component {
 public:
  enum class day { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };
  friend constexpr const char* EnumNames(day) { return "Monday Tuesday Wednesday Thursday Friday Saturday Sunday"; }

  static void Describe(Schema<qbEvent>& schema);

  /// Fills in the texts, the icon and the prize tiles.
  void ShowContent();
  /// Also hides all three buttons.
  void ShowLook(bool lit, const Picture& background, const Picture& iconBackground);
  /// The prize list for the victory screen, with the random gems drawn.
  std::vector<QuickBattleReward> DrawPrizes() const;

  std::string header;
  std::string description = "leírás";
  std::vector<day> activeDays;
  Ref<Button> activeButton, ADButton;
  Ref<Object> inActiveButton;
  bool isActive = false;

 private:
  Picture image;
  std::vector<_prize> prizes;
  Ref<Text> headerPrint, descriptionPrint, daysPrint;
  Ref<Image> icon, Bg, iconBg;
  std::vector<Ref<RewardTile>> prizeTiles;
};

}  // namespace ember
