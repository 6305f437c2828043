/*
 * Ties the nine equipment lists to the configuration; houses copy them whole and pick pickups from
 * them by number, so an entry's place in its list matters.
 */
#include "enemies/house/enemy_house_container.h"

#include "arsenal/records/ship_data.h"
#include "engine/core.h"

namespace ember {

REGISTER_COMPONENT(EnemyHouseContainer);

void EnemyHouseContainer::Describe(Schema<EnemyHouseContainer>& schema) {
  // The members belong to the base EquipmentLists, hence the pointers through that type.
  schema.Field("GunPrefab", &EquipmentLists::GunPrefab)
      .Field("dronePrefab", &EquipmentLists::dronePrefab)
      .Field("shieldPrefab", &EquipmentLists::shieldPrefab)
      .Field("shipPrefab_die", &EquipmentLists::shipPrefab_die)
      .Field("dronePrefab_die", &EquipmentLists::dronePrefab_die)
      .Field("shieldPrefab_die", &EquipmentLists::shieldPrefab_die)
      .Field("shipsData", &EquipmentLists::shipsData)
      .Field("droneData", &EquipmentLists::droneData)
      .Field("shieldData", &EquipmentLists::shieldData);
}

}  // namespace ember
