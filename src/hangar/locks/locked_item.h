#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ember {

class globalLockSystem;
class shipData;

/// Something that opens once enough adventure levels are cleared: a mode, or an item of the garage with its steps.
struct lockedItem {
  static void Describe(Schema<lockedItem>& schema);

  /// Brings the item into its locked or open state.
  void initButton(globalLockSystem& system);
  /// Is it the adventure level just won that opens it? A gift is never announced.
  bool chkEvent() const;

  std::string name;
  std::string messageHeader = "Header";
  std::string lockMessage;
  std::string unLockMessage;
  /// 0 and 1 both open with the first win, but only 0 is announced.
  int finishedLevel = 0;
  /// Covers the control while it is locked; its button explains the lock.
  Ref<Object> hideItem;
  /// Shown only while open. Without one, `sendMessage` is broadcast with false, and on the map with true once open.
  Ref<Object> showItem;
  std::string sendMessage;
  Picture unlockIcon;
  Ref<shipData> garageData;
  /// Entry k locks the item's upgrade k + 1.
  std::vector<int> powerUpdateFinishedLevel;
  std::vector<int> fireUpdateFinishedLevel;
  /// The label of the unlock window's action button, if it is to have one, and what the menu then does.
  std::string buttonMessage;
  std::string actionMessage;

 private:
  std::string CheckSteps() const;
  void LockRecord(bool locksEnabled) const;
  void ShowState(bool open) const;
};

}  // namespace ember
