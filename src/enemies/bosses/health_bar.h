#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single.h"

namespace ember {

class Image;
class Slider;

/// What the bars that show a boss's health share. The fill turns orange at a third and red at a fifth.
class BossHealthDisplay : public Component {
 public:
  static void Describe(Schema<BossHealthDisplay>& schema);

  /// Takes the present health as the full bar, for bosses whose health is scaled after they start.
  virtual void CheckHP();

  float maxHealth = 0;
  float currentHealth = 0;
  Ref<Slider> HpSlider;
  Ref<Image> HpBar;

 protected:
  /// Fills the bar with the health of the first boss, if there is one.
  void Fill();
  void CheckHPSoon();
  void Show();
  void RemoveBarWhenOver() const;
};

/// The bar of a single boss. The boss and the shots that hit it write `currentHealth`.
class HealthBar : public BossHealthDisplay {
 public:
  static inline Single<HealthBar> instance;

  void OnStart() override;
  void OnPhysicsStep() override;
  void CheckHP() override;
};

/// A bar that reads the first boss's health by itself.
class HealthBarDroneVer : public BossHealthDisplay {
 public:
  static inline Single<HealthBarDroneVer> instance;

  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  Ref<Object> boss;
};

/// Sits on each boss of a pair, and drives the left or the right bar on the screen.
class TwinBossHealthBar : public BossHealthDisplay {
 public:
  static void Describe(Schema<TwinBossHealthBar>& schema);
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  /// Shows the blow that killed the boss.
  void OnDisable() override;

  bool leftShip = false;
  bool rightShip = false;

 private:
  Ref<Object> healthBar;
};

/// Removes the bars of a pair once neither boss is left.
class TwinHealthBarDestroy : public Component {
 public:
  void OnFrame() override;
};

}  // namespace ember
