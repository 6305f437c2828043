#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "engine/scene/single.h"
#include "hangar/map/adventure_progress.h"

namespace ember {

class Animator;
class Dropdown;
class LevelButton;
class Rect;
class Text;

/// The adventure map. It books the result of the battle just won, opens the levels reached, and hands a tapped level
/// to the pre-battle panel.
class SelectLevel : public Component {
 public:
  /// As the `message`, has the next map open the panel of `replayLevel`.
  static constexpr const char* kReopenPanel = "beforePlayMenu";

  static inline Single<SelectLevel> instance;
  /// The star key of the level just won, or empty. The victory screen has stored the star already.
  static inline PerRun<std::string> levelValue;
  static inline PerRun<int> levelCompletted{0};
  static inline PerRun<std::string> message;
  static inline PerRun<int> replayLevel{0};

  static void Describe(Schema<SelectLevel>& schema);
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  void OnclickButtonLevel(int index);
  void refreshLevelType();
  /// For developers: jumps to the drop-down's level.
  void goSelectedLevel();
  void ShipSelectorwindowsShow();
  void ShipSelectorwindowsHide();
  void playMainMenuAnimations();

  Ref<Animator> menuAnimator;
  /// The furthest open level at first, then the level last tapped.
  int lastIndex = 0;

 private:
  std::string CheckCounts() const;
  void OpenReachedLevels();
  void AllButtonToBlue();
  void CheckBossStage();
  void dropLevelSelector();
  void DropdownValueChanged(int change);
  Routine OnClickExit();

  std::vector<Ref<LevelButton>> btn_Level;
  /// Entry i leads to level i.
  std::vector<Ref<Object>> ConnectLV;
  Ref<Object> panelStart, EscapeGO, loadingScreen;
  Ref<Rect> SaveZone;
  std::array<Picture, adventure::kMaxStars + 1> levelType;
  Ref<Dropdown> levelSelector;
  Ref<Text> starCounter;
  /// The boss levels, counted from 1.
  std::vector<int> redButtonsNumber;
  bool Process = true;
  Picture BlueBG, BlueFG, RedBG, RedFG;
  bool firstStart = true;
};

}  // namespace ember
