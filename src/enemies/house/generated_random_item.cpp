/*
 * Spawns falling pickups from a list by a delayed call that renews itself. Each try may drop one
 * item at a random horizontal place, and the count of dropped items, not of tries, decides when
 * the chain ends.
 */
#include "battle/game_manager_behavior.h"
#include "battle/pickups/move_item.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr float kHalfWidth = 2.5F;
constexpr float kFall = 20;

}  // namespace

/// Rains random pickups, trying at a fixed interval until `maxItem` have fallen.
class generatedRandomItem : public Component {
 public:
  static void Describe(Schema<generatedRandomItem>& schema) {
    schema.Field("generateItemTime", &generatedRandomItem::generateItemTime, Positive)
        .Field("randomRate", &generatedRandomItem::randomRate, NonNegative)
        .Field("maxItem", &generatedRandomItem::maxItem, NonNegative)
        .Field("startPosition", &generatedRandomItem::startPosition)
        .Required("dropItems", &generatedRandomItem::dropItems)
        .Action("generateItem", &generatedRandomItem::generateItem);
  }
  void OnStart() override { CallLater("generateItem", generateItemTime); }

 private:
  void generateItem() {
    // Returning before the next call is booked ends the chain; a maxItem of 0 ends it at the first
    // try.
    if (generatedItems >= maxItem) return;
    // A rate of 50 passes a roll of 49 but not one of 50. After game over the tries go on without
    // dropping anything.
    if (Random::Int(0, 100) < randomRate && !GameManagerBehavior::IsGameOver()) DropOne();
    CallLater("generateItem", generateItemTime);
  }

  void DropOne() {
    const int index = Random::Index(dropItems.size());
    EMBER_LOG_DEBUG("Randomitem: {}", index);
    auto& item = Instantiate(*dropItems.at(index), startPosition).Get<MoveItem>();
    item.startPosition = {Random::Float(-kHalfWidth, kHalfWidth), startPosition.y, startPosition.z};
    // With a start height of 12 the item heads for -8 in the same column.
    item.targetPosition = item.startPosition - Vec3{0, kFall, 0};
    ++generatedItems;
  }

  float generateItemTime = 1;
  int randomRate = 50;
  int maxItem = 10;
  Vec3 startPosition{};
  std::vector<Ref<Object>> dropItems;
  int generatedItems = 0;
};

REGISTER_COMPONENT(generatedRandomItem);

}  // namespace ember
