// A boss vanishes at one point and appears at the next.

#include "enemies/move_enemy.h"
#include "engine/core.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

namespace ember {
namespace {

constexpr float kVanishSeconds = 0.2F;
constexpr float kAppearSeconds = 0.25F;
constexpr Color kInvisible{0, 0, 0, 0};

void ShowEffect(Ref<Object>& effect, std::string_view fallback, Vec3 position) {
  // The fallback is stored in the group's own field, so later teleports of that group find it
  // there.
  if (!effect) effect = Template(fallback);
  Spawn(*effect, position);
}

void SetShown(const Object& boss, const std::vector<Ref<Object>>& parts, bool shown) {
  for (const Ref<Object>& part : parts) {
    if (!part) continue;
    if (Sprite* sprite = part->TryGet<Sprite>(); sprite && sprite->picture)
      sprite->color = shown ? Color{} : kInvisible;
    if (part->IsOnLayer("vfx")) part->SetActive(shown);
  }
  // The boss's own colliders go with the picture, so nothing touches them while it is invisible.
  for (Component* component : boss.Components()) {
    if (dynamic_cast<Collider*>(component)) component->SetEnabled(shown);
  }
}

// An object with a sprite on the vfx layer is listed twice, which merely makes `SetShown` repeat
// the same change. A switched-off child is passed over with everything below it.
void CollectParts(Object& object, std::vector<Ref<Object>>& parts) {
  if (object.TryGet<Sprite>()) parts.emplace_back(object);
  if (object.IsOnLayer("vfx")) parts.emplace_back(object);
  for (Object* child : object.Children()) {
    if (child->IsActiveSelf()) CollectParts(*child, parts);
  }
}

}  // namespace

void MoveEnemy::TeleportMoveStart() {
  currentRandomTeleportNum = 0;
  Run(TeleportMove());
}

Routine MoveEnemy::TeleportMove() {
  // Held across all the waits, so the list of groups must not be resized while a teleport runs.
  BossExtension::NBTeleport& teleport = MoveGroup().teleportMove;
  while (true) {
    for (size_t point = 0; point < RandomMoveList.size(); ++point) {
      co_await Seconds(teleport.teleportStayTime - kVanishSeconds);
      ShowEffect(teleport.teleportVFXOut, "Prefabs/BossMove/teleportVFXOut", Position());
      co_await Seconds(kVanishSeconds);
      HideShip();
      co_await Seconds(teleport.teleportTravelTime);
      Aim();
      SetPosition(RandomMoveList[point]->Position());
      ShowEffect(teleport.teleportVFXIn, "Prefabs/BossMove/teleportVFXIn", Position());
      co_await Seconds(kAppearSeconds);
      Follow();
      ShowShip();
      co_await Seconds(teleport.teleportStayTime);
    }
    // `teleportLimit` counts the extra rounds: with 2, the list is passed three times.
    if (currentRandomTeleportNum >= teleport.teleportLimit) break;
    EMBER_LOG_DEBUG("LOOP continue");
    ++currentRandomTeleportNum;
  }
  EMBER_LOG_DEBUG("<color=magenta>Teleport loop END </color>");
  StartNextMoveGroup();
}

void MoveEnemy::HideShip() { SetShown(object(), bossPartsList, false); }

void MoveEnemy::ShowShip() { SetShown(object(), bossPartsList, true); }

void MoveEnemy::CountAllBodyParts() { CollectParts(object(), bossPartsList); }

}  // namespace ember
