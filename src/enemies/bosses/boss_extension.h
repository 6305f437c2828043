/*
 * Plain settings for boss movement, with a default for the values that would otherwise start
 * undefined. BossExtension holds the order and a list of BossMove records, and a record carries
 * its waypoints, timing and speeds along with one block for teleporting and one for fake attacks.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// How a boss moves: a list of move groups. Group 0 is the entry, and a group without waypoints ends the list.
struct BossExtension {
  enum class WaveOrderType { ListOrder, Random };
  enum class MoveType { Normal, Fast, RandomMove, Teleport, LaserAttack, FakeAttack };
  enum class FaceType { Off, Follow, Aim };
  // The words follow the enumerators in order and number, so a new enumerator needs its word at
  // the same position. The unnamed argument just selects the overload.
  friend constexpr const char* EnumNames(WaveOrderType) { return "ListOrder Random"; }
  friend constexpr const char* EnumNames(MoveType) { return "Normal Fast RandomMove Teleport LaserAttack FakeAttack"; }
  friend constexpr const char* EnumNames(FaceType) { return "Off Follow Aim"; }

  struct NBTeleport {
    static void Describe(Schema<NBTeleport>& schema);

    bool randomTeleport = false;
    float teleportStartDelay = 1;
    float teleportTravelTime = 0;
    float teleportStayTime = 0;
    int teleportLimit = 0;
    Ref<Object> teleportVFXOut;
    Ref<Object> teleportVFXIn;
  };

  struct NBFakeAttack {
    static void Describe(Schema<NBFakeAttack>& schema);

    float ramSpeed = 1;
    float startAttackDelay = 1;
    float stayDelay = 0;
  };

  struct BossMove {
    static void Describe(Schema<BossMove>& schema);

    std::string stateName;
    std::vector<Ref<Object>> waypoints;
    float waypointStartDelay = 0;
    // Belongs to this one move and is separate from the moveType of BossExtension.
    MoveType moveType = MoveType::Normal;
    FaceType facetype = FaceType::Off;
    float rotSpeed = 0;
    float moveSpeed = 1;
    float fastMoveMultiplier = 1;
    float waypointStop = 0;
    bool loop = false;
    int loopLimit = 0;
    float loopDelay = 0;
    bool rotate = false;
    bool follow = false;
    // Both blocks exist in every move, whatever its moveType says.
    NBTeleport teleportMove;
    NBFakeAttack fakeAttackMove;
  };

  struct BossEntries {
    static void Describe(Schema<BossEntries>& schema);

    /// Empty for an ordinary enemy.
    std::vector<BossMove> BossData;
  };

  static void Describe(Schema<BossExtension>& schema);

  WaveOrderType MovePatternOrder = WaveOrderType::ListOrder;
  MoveType moveType = MoveType::Normal;
  BossEntries moveList;
};

}  // namespace ember
