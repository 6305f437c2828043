// Survival's choice of three power-ups at every wave.

#include "battle/game_manager_behavior.h"
#include "battle/levels/level_manager.h"
#include "battle/pickups/move_item.h"
#include "engine/core.h"

namespace ember {
namespace {

using PickupPool = std::vector<Ref<Object>>;

constexpr int kMaxAttempts = 200;
/// After so many attempts the rare item may repeat.
constexpr int kStrictAttempts = 3;
constexpr float kColumnGap = 1.2F;
constexpr float kStartY = 5.95F;
constexpr float kTargetY = -10;
constexpr float kDepth = 2;

/// An entry of a pool; none if the pool is empty.
struct Choice {
  /// The last entry is never drawn.
  static Choice Draw(const PickupPool& pool) { return {&pool, Random::Int(0, static_cast<int>(pool.size()) - 1)}; }

  Ref<Object> Pickup() const { return std::cmp_less(index, pool->size()) ? (*pool)[index] : nullptr; }
  /// A pickup is of the kind of every other whose name it contains.
  bool IsLike(const Choice& other) const {
    return Pickup() && other.Pickup() && Pickup()->Name().find(other.Pickup()->Name()) != std::string::npos;
  }
  bool Repeats(int previous) const { return IsLike({pool, previous}); }

  const PickupPool* pool = nullptr;
  int index = 0;
};

void DropInColumn(const Choice& choice, float x) {
  if (!choice.Pickup()) return;
  const Vec3 start{x, kStartY + MoveItem::ExtraViewHeight(), kDepth};
  MoveItem::Drop(*choice.Pickup(), start, {x, kTargetY, kDepth}).object().SetTag(MoveItem::kSurvivalTag);
}

}  // namespace

void GameManagerBehavior::powerUpGeneralas() {
  EMBER_LOG_DEBUG("PowerUp Generalas");
  if (!LevelManager::instance) return;
  const LevelManager& director = *LevelManager::instance;
  const int rareNumber = Random::Int(1, 100);

  Choice rare, first, second, third;
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    rare = Choice::Draw(director.Rare_itemsPool);
    first = Choice::Draw(director.upgradePowerUpSlot1);
    second = Choice::Draw(director.upgradePowerUpSlot2);
    third = Choice::Draw(director.upgradePowerUpSlot3);
    const bool alike = first.IsLike(second) || second.IsLike(third) || first.IsLike(third);
    const bool repeats = first.Repeats(pre_r1) || second.Repeats(pre_r2) || third.Repeats(pre_r3);
    if (!alike && !repeats && (attempt > kStrictAttempts || !rare.Repeats(preRare))) break;
  }

  const bool giveRare = rare.Pickup() && rareNumber <= director.Rare_item_rate && rareMax < director.Rare_items_max;
  if (giveRare) ++rareMax;
  const bool firstOnRight = Random::Int(0, 2) == 0;
  DropInColumn(giveRare ? rare : first, firstOnRight ? kColumnGap : 0);
  DropInColumn(second, firstOnRight ? 0 : kColumnGap);
  DropInColumn(third, -kColumnGap);

  pre_r1 = first.index;
  pre_r2 = second.index;
  pre_r3 = third.index;
  preRare = rare.index;
}

}  // namespace ember
