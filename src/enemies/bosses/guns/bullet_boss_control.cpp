/*
 * Sequences a boss's volleys as turns that take over from one another. `OnEnable` starts the
 * current turn, and `OnFrame` waits until `spawnedAll` reports that its volley is over, then ends
 * it and runs `ChangeTurn`. That routine pauses, waits out a defeat or a ram, and calls
 * `NextLevel` to step to the next turn and clear the flag. `count` is 1 for the length of the
 * pause, which keeps `OnFrame` from ending the same turn twice. A turn is either one object from
 * `Level` or a `LevelGroup` that is also placed at a shot point and animated.
 */
#include "enemies/bosses/guns/bullet_boss_control.h"

#include "battle/game_manager_behavior.h"
#include "battle/game_skills.h"
#include "battle/game_state.h"
#include "battle/sound/music.h"
#include "enemies/bosses/guns/boss_tier.h"
#include "enemies/bosses/guns/stand_in_ship.h"
#include "enemies/move_enemy.h"
#include "engine/animation/animator.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr int kFirstBattleTrack = 2;
constexpr int kEndOfBattleTracks = 5;
constexpr size_t kTiers = 3;

float DelayFactor() { return gameSkills::Factor(&gameSkills::actualBossShotDelay); }

// Places the container before switching it on, so that whatever wakes inside it already sits at
// the shot point.
void FireFrom(Object& container, const Object& point) {
  container.SetPosition(point.Position());
  container.SetActive(true);
}

}  // namespace

REGISTER_COMPONENT(BulletBossControl);

void LevelGroup::Describe(Schema<LevelGroup>& schema) {
  schema.Required("ShotContainerPrefab", &LevelGroup::ShotContainerPrefab)
      .Field("ShotContainerPrefab_S", &LevelGroup::ShotContainerPrefab_S)
      .Field("shotAnimation", &LevelGroup::shotAnimation)
      .Field("startPos", &LevelGroup::startPos)
      .Check(&LevelGroup::CheckSecondContainer);
}

std::string LevelGroup::CheckSecondContainer() const {
  return startPos == ShotPoint::Left_Right && !ShotContainerPrefab_S ? "Left_Right needs ShotContainerPrefab_S" : "";
}

void BulletBossControl::Describe(Schema<BulletBossControl>& schema) {
  using Self = BulletBossControl;
  schema.Field("info", &Self::info)
      .Field("isTestmode", &Self::isTestmode)
      .Field("isNewBossShot", &Self::isNewBossShot)
      .Field("isNewBossBulletSystem", &Self::isNewBossBulletSystem)
      .Field("isContainer", &Self::isContainer)
      .Field("Level", &Self::Level)
      .Field("bulletBossContainer", &Self::bulletBossContainer)
      .Field("shotDelay", &Self::shotDelay, NonNegative)
      .Field("LevelGroup", &Self::LevelGroup)
      .Field("instaKillMoveEnable", &Self::instaKillMoveEnable)
      .Field("HowManyLoopBeforeShoting", &Self::HowManyLoopBeforeShoting, NonNegative)
      .Field("instaKillMove", &Self::instaKillMove)
      .Field("LeftShotPoint", &Self::LeftShotPoint)
      .Field("CenterShotPoint", &Self::CenterShotPoint)
      .Field("RightShotPoint", &Self::RightShotPoint)
      .Field("shotAnimator", &Self::shotAnimator)
      .Field("holdsFireWhileRamming", &Self::holdsFireWhileRamming)
      .Action("containerInit", &Self::containerInit)
      .Action("NextLevel", &Self::NextLevel)
      .Check(&Self::CheckTurns)

      .RunsBefore("BossShot")
      .RunsBefore("VolxShotCtrl");
}

// `BossTier` gives 0 to 2 and indexes the container's sequencers, hence exactly three. A container
// of the `Level` kind may leave that list empty, because `containerInit` fills it; one with level
// groups needs its own, since only `Level` and `shotDelay` are taken from the child.
std::string BulletBossControl::CheckTurns() const {
  if (isContainer && bulletBossContainer.size() != kTiers) return "a container needs three sequencers";
  if ((isNewBossShot || !isContainer) && TurnCount() == 0) return "a sequencer needs a turn";
  if (!isNewBossShot) return {};
  if (instaKillMoveEnable && !instaKillMove.ShotContainerPrefab) return "instaKillMove is missing";
  const bool equipped = LeftShotPoint && CenterShotPoint && RightShotPoint && shotAnimator;
  return equipped ? "" : "level groups need the three shot points and shotAnimator";
}

int BulletBossControl::TurnCount() const { return static_cast<int>(isNewBossShot ? LevelGroup.size() : Level.size()); }

void BulletBossControl::containerInit() {
  const BulletBossControl& tier = *bulletBossContainer.at(BossTier());
  Level = tier.Level;
  shotDelay = tier.shotDelay * DelayFactor();
  EMBER_LOG_DEBUG("### new Boss shot system delay: {}", shotDelay);
}

// `level_current` is kept, so a sequencer that is switched on again resumes with the turn it had
// reached rather than with the first.
void BulletBossControl::OnEnable() {
  if (isContainer) {
    // The children only lend their settings. Left on, they could run turns of their own beside
    // this one.
    for (const Ref<BulletBossControl>& tier : bulletBossContainer) tier->object().SetActive(false);
    containerInit();
  }
  instance = this;
  // A pause that was cut short by switching off would otherwise never end.
  StopRoutines();
  count = 0;
  spawnedAll = false;
  if (Music::THIS) {
    Music::PlayRandom(kFirstBattleTrack, kEndOfBattleTracks);
    StartTurn();
  }
  if (!isTestmode && TrackingSceneController::State() == GameState::BossMenu) SetEnabled(false);
}

void BulletBossControl::OnStart() {
  // When the ship had to be made up, the present turn counts as over at once, so the next
  // `OnFrame` ends it and begins the pause.
  if (!MakeStandInShip()) return;
  EMBER_LOG_DEBUG("****Error created SpawnAll******");
  spawnedAll = true;
}

void BulletBossControl::OnFrame() {
  if (count != 0 || !spawnedAll) return;
  if (!FindWithTag("Player")) EMBER_LOG_DEBUG("**** Error Player object notfound****");
  EndTurn();
  Run(ChangeTurn());
  count = 1;
}

void BulletBossControl::EndTurn() {
  if (!isNewBossShot) {
    Level.at(level_current)->SetActive(false);
    return;
  }
  const ember::LevelGroup& group = LevelGroup.at(level_current);
  group.ShotContainerPrefab->SetActive(false);
  if (group.startPos == ShotPoint::Left_Right) group.ShotContainerPrefab_S->SetActive(false);
  // `instaKillMove` is spent once it has fired: the loop count then equals
  // `HowManyLoopBeforeShoting`, which clears the flag, and the groups go on without it.
  if (instaKillMoveEnable) {
    instaKillMove.ShotContainerPrefab->SetActive(false);
    instaKillMoveEnable = HowManyLoopBeforeShoting != currentLoopNum;
  }
  shotAnimator->SetTrigger("animationExit");
}

bool BulletBossControl::IsHoldingFire() const {
  const MoveEnemy* boss = holdsFireWhileRamming ? object().InParents<MoveEnemy>() : nullptr;
  if (!boss) return false;
  const std::vector<BossExtension::BossMove>& groups = boss->bossExtension.moveList.BossData;
  // After its entry, a boss with a single move group has `waypointGroupNum` 1, past the end of the
  // list, so the index is checked first.
  return boss->waypointGroupNum < std::ssize(groups) &&
         groups[boss->waypointGroupNum].moveType == BossExtension::MoveType::FakeAttack;
}

Routine BulletBossControl::ChangeTurn() {
  EMBER_LOG_DEBUG("{}  {}", shotDelay, DelayFactor());
  co_await Seconds(shotDelay * DelayFactor());
  // A turn that began after a defeat would never start, and so never end once the player has continued.
  while (GameManagerBehavior::IsGameOver() || IsHoldingFire()) co_await NextFrame();
  NextLevel();
  count = 0;
}

// With three groups and `HowManyLoopBeforeShoting` 2, the turns run 0, 1, 2, 0, 1, 2. The loop
// count rises on reaching the last group, not on leaving it, so it becomes 2 as group 2 starts for
// the second time, and `instaKillMove` fires together with that group.
void BulletBossControl::NextLevel() {
  const bool countsLoops = isNewBossShot && instaKillMoveEnable;
  if (!countsLoops || currentLoopNum != HowManyLoopBeforeShoting) {
    level_current = (level_current + 1) % TurnCount();
    if (countsLoops && level_current == TurnCount() - 1) ++currentLoopNum;
    StartTurn();
  }
  if (countsLoops && currentLoopNum == HowManyLoopBeforeShoting) StartInstaKill();
  // Still true from the turn that ended; left so, `OnFrame` would end the new turn at once.
  spawnedAll = false;
}

void BulletBossControl::StartTurn() {
  if (!isNewBossShot) {
    Level.at(level_current)->SetActive(true);
    return;
  }
  const ember::LevelGroup& group = LevelGroup.at(level_current);
  const Ref<Object>& point = group.startPos == ShotPoint::Center  ? CenterShotPoint
                             : group.startPos == ShotPoint::Right ? RightShotPoint
                                                                  : LeftShotPoint;
  FireFrom(*group.ShotContainerPrefab, *point);
  if (group.startPos == ShotPoint::Left_Right) FireFrom(*group.ShotContainerPrefab_S, *RightShotPoint);
  SetFiringTrigger();
}

void BulletBossControl::StartInstaKill() {
  LevelGroup.at(level_current).ShotContainerPrefab->SetPosition(CenterShotPoint->Position());
  SetFiringTrigger();
  instaKillMove.ShotContainerPrefab->SetActive(true);
}

void BulletBossControl::SetFiringTrigger() {
  animationName = LevelGroup.at(level_current).shotAnimation == ShotAnimation::shotAnim1 ? "shot1" : "shot2";
  shotAnimator->SetTrigger(animationName);
}

}  // namespace ember
