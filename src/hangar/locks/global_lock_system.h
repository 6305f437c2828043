#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "hangar/locks/locked_item.h"

namespace ember {

class Button;
class Image;
class Text;

/// Opens menu items and upgrade steps as the adventure advances, explains a lock, and announces what a win has opened.
/// Locks are worked out once, when the scene starts, so keep it out of anything that is switched off and on.
class globalLockSystem : public Component {
 public:
  static inline Ref<globalLockSystem> instance;
  /// The switch of the run's first lock system, which every later one takes over.
  static inline PerRun<std::optional<bool>> persistentLockEnabled;

  static void Describe(Schema<globalLockSystem>& schema);
  void OnEnable() override;
  void OnStart() override;

  /// After an adventure victory: true if it announces something newly opened, and so takes over the way out.
  bool chkAction();
  void chkLockSystemActionMessage();
  void closeNaviWin();
  void victoryBackMenu();

  void garageLockInfo(const std::string& header, int val);
  /// Answers a tap on a locked item's cover.
  void Explain(const std::string& header, const std::string& message);
  void setwin(const std::string& header, const std::string& message);
  void setUnlockWin(const std::string& header, const std::string& message);
  /// 1: the unlock window with an action button. 0: the plain one, which a tap anywhere closes.
  void initWinType(int val);

  /// Off, everything is open.
  bool isEnabledLockSystem = true;
  /// How many items the last check announced.
  int hit = 0;

 private:
  std::string CheckCovers() const;
  void Announce(const lockedItem& item);
  void waitedCheck();

  std::vector<lockedItem> closedButtons;
  /// This scene's `hideItem`s by the items' names, so that all scenes can share one schedule.
  std::map<std::string, Ref<Object>> covers;
  Ref<Object> winObject, unLockWinObject;
  Ref<Image> winUnlockIconObject;
  Ref<Text> buttonHeader_print, message_print, unlochButtonHeader_print, unlockMessage_print, buttonMessage_print;
  std::vector<Ref<Object>> showItems, hideItems;
  Ref<Button> bg_button;
};

}  // namespace ember
