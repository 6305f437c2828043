/*
 * Drops a copy of a prefab at its object's current position, then schedules the next drop, so a
 * moving object leaves a trail.
 */
#include "engine/core.h"

namespace ember {

/// Lays a mine at a fixed interval for as long as its object lives.
class EN_Mine_Deploy : public Component {
 public:
  static void Describe(Schema<EN_Mine_Deploy>& schema) {
    schema.Required("minePrefab", &EN_Mine_Deploy::minePrefab)
        .Field("firstMineDeployed", &EN_Mine_Deploy::firstMineDeployed, NonNegative)
        .Required("nextDeployDelay", &EN_Mine_Deploy::nextDeployDelay, Positive)
        .Action("MineDeploying", &EN_Mine_Deploy::MineDeploying);
  }
  void OnStart() override { CallLater("MineDeploying", firstMineDeployed); }

 private:
  void MineDeploying() {
    previousPos = object().Position();
    Instantiate(*minePrefab, previousPos, 0);
    // Each call books just one successor; the schema demands a positive delay, so the chain cannot
    // repeat without a pause.
    CallLater("MineDeploying", nextDeployDelay);
  }

  Ref<Object> minePrefab;
  float firstMineDeployed = 0;
  float nextDeployDelay = 1;
  Vec3 previousPos{};
};

REGISTER_COMPONENT(EN_Mine_Deploy);

}  // namespace ember
