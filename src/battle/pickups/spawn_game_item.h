#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

namespace ember {

class shipData;

/// Drops a pickup every so often: always the same one, or one that changes to another ship that the player owns.
class SpawnGameItem : public Component {
 public:
  enum class DropMode { ShipDrop, BoostDrop };
  friend constexpr const char* EnumNames(DropMode) { return "ShipDrop BoostDrop"; }

  /// The owned ones among the battle's variants, as of the last ship drop.
  static inline PerRun<std::vector<Ref<shipData>>> buyedShip;

  /// Orders ships by their guns. The next ship or the next skin is worth about three garage steps.
  static int ShipRank(int number, int skin, int power, int fire);

  static void Describe(Schema<SpawnGameItem>& schema);
  void OnCreate() override;
  void OnStart() override { CallLater("DropItem", startDelay); }

  void DropItem();

 private:
  std::string CheckPosition() const;
  std::optional<int> DrawShip() const;
  void Drop(const Ref<Object>& pickup) const;

  DropMode selectMode = DropMode::ShipDrop;
  float startDelay = 3;
  float randomDropDelayMin = 0;
  float randomDropDelayMax = 0;
  bool randomSpawnPosition = true;
  bool customSpawnPosition = false;
  Ref<Object> customSpawnPos, screenHelper;
  Ref<Object> boosterPickup;
  /// By ship number.
  std::vector<Ref<Object>> shipPickups;
  bool onlyBuyedShip = false;
  /// Offers only the strongest ship that is owned, and nothing to whoever has left ship 0 already.
  bool onlyBestShip = false;
  float randomNumber = 0;
};

}  // namespace ember
