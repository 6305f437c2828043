#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ember {

class Image;
class Text;

/// A booster's button: shield, bomb or slow motion. The shield's also recharges the shield fitted to the ship.
class pressButton : public Component {
 public:
  /// The shield button.
  static inline Ref<pressButton> instance;

  static void Describe(Schema<pressButton>& schema);
  void OnEnable() override;
  void OnStart() override { Start(); }
  void OnFrame() override;
  void OnDestroy() override { CancelDelayedSteps(); }

  /// Shows a waiting booster, or else brings up the ship's shield.
  void Start();
  /// Cancels the delayed steps; a booster shield that they would have ended ends now.
  void End();
  /// Fires the booster.
  void Press();
  /// Makes a used bomb button ready for another bomb.
  void Reload();

  void activatedShield();
  void disableShield();
  void decRetarder();
  void destroyRetarder();

  bool isShield = false;
  bool isRetarder = false;
  bool isBomb = false;
  /// What the player sees and presses.
  Ref<Object> face;

  /// Templates, by kind.
  std::vector<Ref<Object>> shields;
  Ref<Object> shieldUIicon;
  Ref<Image> shieldUIAmount, shieldUImage, shieldUIBackground;
  Ref<Text> shieldUItimer, surv_ShieldUItimer;
  Picture activeShieldIcon, inActiveShieldIcon;
  /// Copies of the combat values, which the button does not read.
  float shieldTimer = 1;
  float shieldActivatedTimer = 10;
  float timeUntilShieldActivation = 0;
  /// The ship's shield kind, or -1.
  int actualShipShield = -1;
  /// The variant whose record got the booster shield.
  int activeBosterShield = 0;

  Ref<Image> retarderObject, retarderFace;
  Ref<Text> retarderUItimer;
  float retarderTimer = 1;
  int retarderPower = 100;

  Ref<Object> bombObject;
  float bombRadius = 10;
  float bombDamage = 0;
  bool isPlayerBoostBomb = false;

  /// The real time at which the last shield was made.
  float ellapsedTime = 0;
  /// Fired a moment ago.
  bool isDrag = false;

 private:
  void CancelDelayedSteps();
  void FireBomb();
  void FireRetarder();

  void StartShield();
  void FireShield();
  void CreateShield(int kind);
  void RunShield();
  void RunSurvivalShield();
  void ShowShieldMeter(bool up, float fill);
  void ClearShieldTexts();

  bool bombFired = false;
};

}  // namespace ember
