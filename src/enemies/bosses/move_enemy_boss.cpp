#include "enemies/move_enemy.h"

namespace ember {

void MoveEnemy::DescribeBossActions(Schema<MoveEnemy>& /*schema*/) {}
void MoveEnemy::StartBossMoving() {}
void MoveEnemy::OrderRandomizator() {}
void MoveEnemy::StepBossEntry() {}
void MoveEnemy::StepBossMoves() {}

}  // namespace ember
