/*
 * Moves a pickup along its path and turns a touch by the ship into a reward. Drop and DropFromTop
 * spawn it and set the path, OnStart measures that path and picks the gem, and OnFrame moves the
 * pickup until it has left the view. On contact, Give translates valueItem into item codes,
 * special actions or both. Recycling ends the pickup's flight, whether it was taken or missed.
 */
#include "battle/pickups/move_item.h"

#include "arsenal/records/ship_data.h"
#include "arsenal/shields/shield.h"
#include "battle/levels/level_manager_base.h"
#include "battle/player/boosters.h"
#include "battle/player/item_codes.h"
#include "battle/player/player.h"
#include "battle/player/press_button.h"
#include "battle/sound/fx_sound.h"
#include "engine/core.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace ember {
namespace {

constexpr float kHalfViewHeight = 5;
constexpr float kDropHalfWidth = 2.5F;
constexpr float kLowestY = -6;
// Stages run from 0 to 2, and the step after the last leads back to 0.
constexpr int kLastStage = 2;

// The values that are more than an item code.
constexpr int kFireLevel = 3;
// 3 and 4 lie in no code run, so these values act through the switch in Give alone.
constexpr int kSuperPower = 4;
// The values 10, 11 and 14 also lie in the run from 5 to 36, so they send an item code besides
// their special treatment.
constexpr int kShieldBooster = 10;
constexpr int kBombBooster = 11;
constexpr int kRandomGem = 14;
constexpr int kStage = 100;
constexpr int kNextStage = 101;
constexpr int kShipAndSkin = 300;

/// A run of pickup values that stands for a run of item codes.
struct CodeRun {
  int firstValue;
  int lastValue;
  int firstCode;
};
// A value keeps its distance from the start of its run: 7 is 2 past 5 and becomes kFirstGated + 2.
// The runs must not overlap, because Give sends a code for each run that contains the value.
constexpr CodeRun kCodeRuns[] = {
    {0, 2, 0},
    {5, 36, item_code::kFirstGated},
    {66, 67, item_code::kDroneCards},
    {200, 200, item_code::kGem},
};

void FireBooster(std::string_view buttonName) {
  // Nothing is pressed while boosters are kept, or if the scene has no button of that name.
  if (booster::PickupsAreKept()) return;
  if (const Object* icon = MoveItem::findIcon(buttonName)) icon->Get<pressButton>().Press();
}

bool IsStageShown() {
  const Object* display = Find("_stageTimer");
  return display && display->ChildCount() > 0 && display->Child(0).IsActiveSelf();
}

}  // namespace

REGISTER_COMPONENT(MoveItem);

void MoveItem::Describe(Schema<MoveItem>& schema) {
  schema.Field("startPosition", &MoveItem::startPosition)
      .Field("targetPosition", &MoveItem::targetPosition)
      .Field("speed", &MoveItem::speed, Positive)
      .Field("valueItem", &MoveItem::valueItem)
      .Field("itemX", &MoveItem::itemX)
      .Field("itemX_Ship", &MoveItem::itemX_Ship)
      .Field("isRanomGem", &MoveItem::isRanomGem)
      .Field("gemIcons", &MoveItem::gemIcons)
      .Field("EF_TakeItem", &MoveItem::EF_TakeItem);
}

MoveItem& MoveItem::Drop(const Object& pickup, Vec3 start, Vec3 target) {
  // The path must be set before OnStart runs, since that is where its length is measured.
  auto& item = Spawn(pickup, start).Get<MoveItem>();
  item.startPosition = start;
  item.targetPosition = target;
  return item;
}

MoveItem& MoveItem::DropFromTop(const Object& pickup, float targetY) {
  const float x = Random::Float(-kDropHalfWidth, kDropHalfWidth);
  // Start and target share one x, so the fall is vertical. The start is raised by the extra height
  // of a tall view, which keeps the pickup from appearing in the middle of the screen.
  return Drop(pickup, {x, kHalfViewHeight + ExtraViewHeight(), 0}, {x, targetY, 0});
}

float MoveItem::ExtraViewHeight() {
  // An orthographic size of 6.5 gives 1.5. A size below 5 gives 0 rather than a negative height,
  // and so does a scene without a main camera.
  return Camera::Main() ? std::max(Camera::Main()->OrthographicSize() - kHalfViewHeight, 0.0F) : 0;
}

Object* MoveItem::findIcon(std::string_view name) {
  for (const Ref<pressButton>& button : FindAllOfType<pressButton>()) {
    if (button->object().Name() == name) return &button->object();
  }
  return nullptr;
}

void MoveItem::OnStart() {
  ShowGem();
  startTime = Time::now;
  distance = glm::distance(startPosition, targetPosition);
}

void MoveItem::ShowGem() {
  if (isRanomGem && gemIcons.empty()) return;
  if (isRanomGem) {
    // The choice is kept in rndGem, because Give hands out that same colour for a random gem; the
    // gem received is the one that was seen.
    rndGem = Random::Index(gemIcons.size());
    EMBER_LOG_DEBUG("RANDOM GEM RND: {}", rndGem);
  }
  const int colour = isRanomGem ? rndGem : itemX;
  // A fixed colour comes from itemX and may lie outside the list; the sprite then keeps the
  // picture it has.
  if (colour < 0 || std::cmp_greater_equal(colour, gemIcons.size())) return EMBER_LOG_DEBUG("*** error gem icon!");
  object().Child(0).Get<Sprite>().picture = gemIcons[colour];
}

void MoveItem::OnFrame() {
  const float flown = static_cast<float>(Time::now - startTime) * speed;
  // At speed 2, three seconds cover 6 units, which is half of a path of 12. A path without length
  // counts as finished, which avoids a division by zero.
  const float progress = distance > 0 ? flown / distance : 1;
  const Vec3 position = Lerp(startPosition, targetPosition, progress);
  object().SetPosition(position);
  // On a tall screen it falls on until it is out of sight, if its path leads that far.
  if (position.y < kLowestY && (progress >= 1 || position.y < kLowestY - ExtraViewHeight())) Recycle(object());
}

void MoveItem::OnContactEnter(Collider& other) {
  const Object& taker = other.object();
  EMBER_LOG_DEBUG("*** Collider: {}", taker.Name());
  // Other colliders pass through without effect. An object tagged fakeItemCollider can collect
  // too, but the reward goes to Player::instance and not to the object touched.
  if (!taker.HasTag("Player") && !taker.HasTag("fakeItemCollider")) return;

  if (EF_TakeItem) Spawn(*EF_TakeItem, taker.Position());
  FXSound::Play(&FXSound::PlayerGetItem);
  if (Player::instance) Give(*Player::instance);
  Recycle(object());

  // DropInColumn puts this tag on the power-ups of a survival draw, so taking one removes the
  // rest. Ordinary pickups stop here.
  if (!object().HasTag(kSurvivalTag) || !LevelManagerBase::Is(&LevelManagerBase::IsSurvival)) return;
  EMBER_LOG_DEBUG("Destroy survival powerUp");
  for (const Ref<Object>& rival : FindAllWithTag(kSurvivalTag)) Recycle(rival);
}

void MoveItem::Give(Player& ship) {
  // Has to come before itemX is copied to the ship, or the ship would get the template's colour
  // instead of the one shown.
  if (valueItem == kRandomGem) itemX = rndGem;
  ship.itemX = itemX;
  for (const CodeRun& run : kCodeRuns) {
    if (valueItem >= run.firstValue && valueItem <= run.lastValue) {
      ship.ChangeStypeGun(run.firstCode + valueItem - run.firstValue);
    }
  }

  switch (valueItem) {
    case kFireLevel:
      // An amount of 0 still counts as one step, so a template that leaves itemX unset raises the
      // power once; 3 raises it three times.
      for (int step = 0; step < (itemX == 0 ? 1 : itemX); ++step) ship.IncreaseShipPower();
      return;
    case kSuperPower: return ship.ActivatePower();
    case kShieldBooster: return FireBooster("shieldIcon");
    case kBombBooster: return FireBooster("bombIcon");
    case kStage:
    case kNextStage: return GiveStage(ship, valueItem == kNextStage);
    case kShipAndSkin: return GiveShipAndSkin(ship);
    default: return;
  }
}

void MoveItem::GiveShipAndSkin(Player& ship) const {
  // The record of the ship being left is cleared before the change, while actualShip still names
  // it. OnEnable comes last so that it runs with the cleared values. Without a record the change
  // of ship goes ahead all the same.
  if (shipData* record = ship.RecordOf(ship.actualShip)) {
    record->actualShield = -1;
    record->shipStage = -1;
    Shield::DisableActive();
    record->DeactivateStageTest();
    record->OnEnable();
  }
  // The ship comes first and the skin level second, so that the level is applied after the change.
  // Give has already put that level into ship.itemX.
  ship.ChangeStypeGun(itemX_Ship);
  ship.ChangeStypeGun(item_code::kSkinLevel);
}

void MoveItem::GiveStage(const Player& ship, bool next) const {
  shipData* record = ship.RecordOf(ship.actualShip);
  if (!record) return;
  record->OnEnable();

  // Outside survival the pickup activates the stage that the record already holds, and itemX is
  // merely logged. A stage below 0 means there is none to activate.
  if (!LevelManagerBase::Is(&LevelManagerBase::IsSurvival)) {
    EMBER_LOG_DEBUG("active ship: {}", record->object().Name());
    if (record->shipStage >= 0) record->ActivateStage();
    EMBER_LOG_DEBUG("Stage: {}", itemX);
    return;
  }

  if (!next) {
    record->shipStage = itemX;
  } else if (IsStageShown() || record->shipStage < 0) {
    record->shipStage = record->shipStage >= kLastStage ? 0 : record->shipStage + 1;
  }
  // A running stage is ended before OnEnable starts the new one, and stateActivator must be set
  // before that call.
  if (record->IsStageActive()) record->DeactivateStageTest();
  record->stateActivator = true;
  record->OnEnable();
}

}  // namespace ember
