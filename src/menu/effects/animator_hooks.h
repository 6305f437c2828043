#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Animator;

/// Lets buttons start and end an animator's "Running" state.
class HomeAnimation : public Component {
 public:
  static void Describe(Schema<HomeAnimation>& schema);
  void OnStart() override;
  void Show();
  void Hide();

  /// Empty: the one on this object.
  Ref<Animator> HomeAnimator;
};

/// Lets a hit clip clear the "Hit" flag that started it.
class StopHitBullet : public Component {
 public:
  static void Describe(Schema<StopHitBullet>& schema);
  void stop_animation();
};

/// Lets a clip's events switch objects by their number.
class animEvent : public Component {
 public:
  static void Describe(Schema<animEvent>& schema);
  void showObject(int index);
  void hideObject(int index);

  std::vector<Ref<Object>> showObjects;

 private:
  void Switch(int index, bool on);
};

}  // namespace ember
