#pragma once

#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ember {

class Player;

/// A pickup: falls along a straight path, and gives the ship that touches it what `valueItem` stands for.
class MoveItem : public Component {
 public:
  /// Of the power-ups of one survival draw, of which the ship gets one.
  static constexpr const char* kSurvivalTag = "Survival";

  static void Describe(Schema<MoveItem>& schema);
  void OnStart() override;
  void OnFrame() override;
  void OnContactEnter(Collider& other) override;

  /// Spawns a pickup template at `start`, bound for `target`.
  static MoveItem& Drop(const Object& pickup, Vec3 start, Vec3 target);
  /// From a random place along the top of the screen, straight down.
  static MoveItem& DropFromTop(const Object& pickup, float targetY);
  /// How much further than at 9:16 the view reaches up and down.
  static float ExtraViewHeight();
  /// The booster button of that name, or null.
  static Object* findIcon(std::string_view name);

  Vec3 startPosition{};
  Vec3 targetPosition{};
  float speed = 1;
  int valueItem = 0;
  /// The amount, gem colour, stage or skin level, as the value needs.
  int itemX = 0;
  /// The item code of the ship that comes with a skin.
  int itemX_Ship = 0;
  bool isRanomGem = true;
  std::vector<Picture> gemIcons;
  Ref<Object> EF_TakeItem;
  int rndGem = 0;

 private:
  void ShowGem();
  void Give(Player& ship);
  void GiveShipAndSkin(Player& ship) const;
  void GiveStage(const Player& ship, bool next) const;

  float distance = 0;
  double startTime = 0;
};

}  // namespace ember
