/*
 * Creates seven enemies side by side, lets them drop from height 5.5 to 5.2, and later sends the
 * survivors straight down to -6. `HorizontalLauncher` fills the list and schedules
 * `Horizontal_attack`, which takes the index in the list as the column. Both use `Send`, which
 * sets the whole path before it starts the mover.
 */
#include "enemies/hazards/extra_nehezites_move.h"
#include "engine/core.h"

namespace ember {
namespace {

constexpr int kMembers = 7;
constexpr float kLeftmost = -2.4F;
constexpr float kEntryHeight = 5.5F;
constexpr float kWaitingHeight = 5.2F;
constexpr float kExitHeight = -6;
// The entry is 0.3 long and so takes 0.15 seconds.
constexpr float kEntrySpeed = 2;
constexpr float kDiveMoveDelay = 1;

}  // namespace

/// A row of enemies across the whole width, which drops in at the top and then dives.
class EH_FullRow_Attack : public Component {
 public:
  static void Describe(Schema<EH_FullRow_Attack>& schema) {
    using Self = EH_FullRow_Attack;
    schema.Required("enemyPrefab", &Self::enemyPrefab)
        .Field("startDelay", &Self::startDelay, NonNegative)
        .Field("speed", &Self::speed, Positive)
        .Field("kovetkezoElemtavolsaga", &Self::kovetkezoElemtavolsaga, Positive)
        .Field("StartLaunchTime", &Self::StartLaunchTime, NonNegative)
        .Action("HorizontalLauncher", &Self::HorizontalLauncher)
        .Action("Horizontal_attack", &Self::Horizontal_attack);
  }
  void OnStart() override { CallLater("HorizontalLauncher", startDelay); }

 private:
  void HorizontalLauncher() {
    for (int slot = 0; slot < kMembers; ++slot) {
      auto& member = Instantiate(*enemyPrefab, {.position = Place(slot, kEntryHeight), .angle = 0});
      member.object().SetName(fmt::format("Enemy{}", slot));
      horizontal_Slot_list.emplace_back(member);
      Send(member, Place(slot, kEntryHeight), Place(slot, kWaitingHeight), kEntrySpeed);
    }
    CallLater("Horizontal_attack", StartLaunchTime);
  }

  void Horizontal_attack() {
    for (int slot = 0; slot < std::ssize(horizontal_Slot_list); ++slot) {
      const Ref<ExtraNehezitesMove>& member = horizontal_Slot_list[slot];
      // Lost members are skipped, not removed from the list, since removal would shift the others
      // into wrong columns.
      if (!member || !member->IsLive()) continue;
      member->startMoveDelay = kDiveMoveDelay;
      // The mover's clock still runs from its own start. With a `StartLaunchTime` of 1 and a
      // `speed` of 2.8, the dive of 11.2 therefore begins about a quarter of the way down, near
      // height 2.4.
      Send(*member, Place(slot, kWaitingHeight), Place(slot, kExitHeight), speed);
    }
  }

  // At the default spacing of 0.8 the row runs from -2.4 to 2.4 with slot 3 in the middle. The
  // left end is fixed, so another spacing moves the row off centre.
  Vec3 Place(int slot, float y) const { return {kLeftmost + kovetkezoElemtavolsaga * static_cast<float>(slot), y, 0}; }

  static void Send(ExtraNehezitesMove& member, Vec3 from, Vec3 to, float pace) {
    member.startPosition = from;
    member.targetPosition = to;
    member.speed = pace;
    member.StartMoving();
  }

  Ref<ExtraNehezitesMove> enemyPrefab;
  float startDelay = 0;
  float speed = 0;
  /// The spacing of the row.
  float kovetkezoElemtavolsaga = 0.8F;
  float StartLaunchTime = 1;
  std::vector<Ref<ExtraNehezitesMove>> horizontal_Slot_list;
};

REGISTER_COMPONENT(EH_FullRow_Attack);

}  // namespace ember
