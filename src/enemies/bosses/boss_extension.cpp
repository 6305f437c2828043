/*
 * Ties the text names of a boss's movement settings to the members that hold them, together with
 * their lower limits. The schema of BossExtension leads to moveList, that one to the BossData
 * list, and its elements to the teleport and fake-attack blocks, so the types here form one tree.
 * The names are separate strings: renaming a member leaves its text name as it was, while changing
 * the string changes the name under which the setting is known.
 */
#include "enemies/bosses/boss_extension.h"

#include "engine/core.h"

namespace ember {

void BossExtension::NBTeleport::Describe(Schema<NBTeleport>& schema) {
  schema.Field("randomTeleport", &NBTeleport::randomTeleport)
      .Field("teleportStartDelay", &NBTeleport::teleportStartDelay, NonNegative)
      .Field("teleportTravelTime", &NBTeleport::teleportTravelTime, NonNegative)
      .Field("teleportStayTime", &NBTeleport::teleportStayTime, NonNegative)
      .Field("teleportLimit", &NBTeleport::teleportLimit, NonNegative)
      .Field("teleportVFXOut", &NBTeleport::teleportVFXOut)
      .Field("teleportVFXIn", &NBTeleport::teleportVFXIn);
}

void BossExtension::NBFakeAttack::Describe(Schema<NBFakeAttack>& schema) {
  // Zero is outside the range for the ram speed, while both delays accept it.
  schema.Field("ramSpeed", &NBFakeAttack::ramSpeed, Positive)
      .Field("startAttackDelay", &NBFakeAttack::startAttackDelay, NonNegative)
      .Field("stayDelay", &NBFakeAttack::stayDelay, NonNegative);
}

void BossExtension::BossMove::Describe(Schema<BossMove>& schema) {
  // The two speed factors, moveSpeed and fastMoveMultiplier, must be above 0; rotSpeed, the delays
  // and loopLimit may be 0, which is also their default.
  schema.Field("stateName", &BossMove::stateName)
      .Field("waypoints", &BossMove::waypoints)
      .Field("waypointStartDelay", &BossMove::waypointStartDelay, NonNegative)
      .Field("moveType", &BossMove::moveType)
      .Field("facetype", &BossMove::facetype)
      .Field("rotSpeed", &BossMove::rotSpeed, NonNegative)
      .Field("moveSpeed", &BossMove::moveSpeed, Positive)
      .Field("fastMoveMultiplier", &BossMove::fastMoveMultiplier, Positive)
      .Field("waypointStop", &BossMove::waypointStop, NonNegative)
      .Field("loop", &BossMove::loop)
      .Field("loopLimit", &BossMove::loopLimit, NonNegative)
      .Field("loopDelay", &BossMove::loopDelay, NonNegative)
      .Field("rotate", &BossMove::rotate)
      .Field("follow", &BossMove::follow)
      .Field("teleportMove", &BossMove::teleportMove)
      .Field("fakeAttackMove", &BossMove::fakeAttackMove);
}

void BossExtension::BossEntries::Describe(Schema<BossEntries>& schema) {
  schema.Field("BossData", &BossEntries::BossData);
}

void BossExtension::Describe(Schema<BossExtension>& schema) {
  schema.Field("MovePatternOrder", &BossExtension::MovePatternOrder)
      .Field("moveType", &BossExtension::moveType)
      .Field("moveList", &BossExtension::moveList);
}

}  // namespace ember
