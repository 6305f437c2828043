#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

class shipData;

/// The pickups and records of all ships, drones and shields, each list in number order.
struct EquipmentLists {
  std::vector<Ref<Object>> GunPrefab, dronePrefab, shieldPrefab;
  std::vector<Ref<Object>> shipPrefab_die, dronePrefab_die, shieldPrefab_die;
  std::vector<Ref<shipData>> shipsData, droneData, shieldData;
};

/// Supplies the equipment lists to every enemy house.
class EnemyHouseContainer : public Component, public EquipmentLists {
 public:
  static constexpr const char* kTemplate = "EnemyContainer/enemyHousePrefabsContainer";

  static void Describe(Schema<EnemyHouseContainer>& schema);
};

}  // namespace ember
