#pragma once

#include <string>

#include "engine/render/picture.h"
#include "engine/scene/object.h"

namespace ember {

/// A passing view of the battle's stage timer. That object's first child is a panel with a text, whose own children
/// are the background, the fill bar and the icon.
class StageDisplay {
 public:
  static constexpr const char* kName = "_stageTimer";

  explicit StageDisplay(const Object& timer) : panel_(timer.Child(0)) {}

  void SetShown(bool shown);
  void DressActive(int stageIndex);
  void DressRecharging();
  void ShowPercentLeft(float elapsed, float phaseSeconds);
  void ShowSecondsLeft(float elapsed, float phaseSeconds);

 private:
  void Dress(int phase, const Picture* icon);
  void Show(const std::string& text, float fill);

  Object& panel_;
};

}  // namespace ember
