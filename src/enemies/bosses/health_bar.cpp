/*
 * Shows a boss's health on a slider and colours its fill as the health runs low. A bar is filled
 * from the first object tagged as boss, then shows the present health at each physics step. The
 * classes differ in where that health comes from: `HealthBar` is given it from outside,
 * `HealthBarDroneVer` reads it from the boss it found, and `TwinBossHealthBar` from the ship it
 * sits on. In some game states a delayed `CheckHP` sets the slider's full mark again.
 */
#include "enemies/bosses/health_bar.h"

#include "battle/game_state.h"
#include "enemies/move_enemy.h"
#include "engine/core.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"

namespace ember {
namespace {

constexpr Color kOrange{1, 0.6894004F, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr float kCheckSeconds = 0.3F;
constexpr float kRemovalSeconds = 0.01F;

Object* FirstBoss() { return FindWithTag("boss"); }
void RemoveBar() { Destroy(FindWithTag("heathboss"), kRemovalSeconds); }
bool StateIs(GameState state) { return TrackingSceneController::State() == state; }

}  // namespace

REGISTER_COMPONENT(HealthBar);
REGISTER_COMPONENT(HealthBarDroneVer);
REGISTER_COMPONENT(TwinBossHealthBar);
REGISTER_COMPONENT(TwinHealthBarDestroy);

void BossHealthDisplay::Describe(Schema<BossHealthDisplay>& schema) {
  schema.Field("HpSlider", &BossHealthDisplay::HpSlider)
      .Field("HpBar", &BossHealthDisplay::HpBar)
      .Action("CheckHP", &BossHealthDisplay::CheckHP);
}

void BossHealthDisplay::CheckHP() {
  HpSlider->maxValue = currentHealth;
  HpSlider->SetValue(currentHealth);
}

// Without a boss, `maxHealth` keeps its earlier value, 0 by default. The base `CheckHP` is named
// outright, so filling the bar skips the log line in `HealthBar`'s override.
void BossHealthDisplay::Fill() {
  if (const Object* boss = FirstBoss()) maxHealth = boss->Get<MoveEnemy>().Heath;
  currentHealth = maxHealth;
  BossHealthDisplay::CheckHP();
}

void BossHealthDisplay::CheckHPSoon() { CallLater("CheckHP", kCheckSeconds); }

void BossHealthDisplay::Show() {
  HpSlider->SetValue(currentHealth);
  // Red is tested last because health below a fifth is also below a third. With a `maxHealth` of
  // 300, the fill is orange from 100 down and red from 60.
  if (HpSlider->value <= maxHealth / 3) HpBar->color = kOrange;
  if (HpSlider->value <= maxHealth / 5) HpBar->color = kRed;
}

void BossHealthDisplay::RemoveBarWhenOver() const {
  if (currentHealth <= 0 || !FirstBoss()) RemoveBar();
}

void HealthBar::OnStart() {
  instance.Claim(*this);
  Fill();
  if (!StateIs(GameState::EndlessScene) && !StateIs(GameState::BossGame)) return;
  CheckHPSoon();
  EMBER_LOG_DEBUG("*** CheckHP");
}

void HealthBar::OnPhysicsStep() {
  RemoveBarWhenOver();
  Show();
}

void HealthBar::CheckHP() {
  BossHealthDisplay::CheckHP();
  EMBER_LOG_DEBUG("*** Start Boss HP: {}", currentHealth);
}

void HealthBarDroneVer::OnStart() {
  instance.Claim(*this);
  boss = FirstBoss();
  Fill();
  if (!StateIs(GameState::EndlessScene)) return;
  CheckHPSoon();
  EMBER_LOG_DEBUG("CheckHP");
}

void HealthBarDroneVer::OnPhysicsStep() {
  // Comes before the null check, so the bar is removed even when the boss has already gone.
  RemoveBarWhenOver();
  if (!boss) return;
  currentHealth = boss->Get<MoveEnemy>().Heath;
  Show();
}

void TwinBossHealthBar::Describe(Schema<TwinBossHealthBar>& schema) {
  schema.Extends<BossHealthDisplay>()
      .Field("leftShip", &TwinBossHealthBar::leftShip)
      .Field("rightShip", &TwinBossHealthBar::rightShip);
}

void TwinBossHealthBar::OnCreate() {
  if (StateIs(GameState::BossMenu)) SetEnabled(false);
}

void TwinBossHealthBar::OnStart() {
  // `rightShip` wins if both are set. With neither, the `HpSlider` that was configured is kept.
  if (leftShip || rightShip) healthBar = Find(rightShip ? "RightHealthBar" : "LeftHealthBar");
  if (healthBar) {
    const Ref<Object> slider = healthBar->FindChild("Slider");
    const Ref<Object> fill = slider->FindChild("Fill Area/Fill");
    HpSlider = slider->Get<Slider>();
    HpBar = fill->Get<Image>();
  }
  if (!HpSlider) return;
  Fill();
  if (!StateIs(GameState::EndlessScene)) return;
  CheckHPSoon();
  EMBER_LOG_DEBUG("CheckHP");
}

void TwinBossHealthBar::OnPhysicsStep() {
  if (!HpSlider || StateIs(GameState::BossMenu)) return;
  currentHealth = Get<MoveEnemy>().Heath;
  Show();
}

void TwinBossHealthBar::OnDisable() {
  // A disabled component gets no more physics steps, so the last health value has to be written
  // here.
  if (HpSlider) HpSlider->SetValue(Get<MoveEnemy>().Heath);
}

void TwinHealthBarDestroy::OnFrame() {
  if (!FirstBoss()) RemoveBar();
}

}  // namespace ember
