#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ember {

class Animator;
class Button;
class Image;
class PrizeWheel;
class Rect;
class Text;

/// A skill as its screen shows it. `gameSkills` turns the level into values for a battle.
struct skill {
  static void Describe(Schema<skill>& schema);

  std::string name;
  Picture icon;
  std::string desccription;
  int level = 0;
};

/// The skill wheel's screen: each spin costs more coins than the last, and raises one of twelve skills.
class gameSkillsController : public Component {
 public:
  static constexpr int defaultSpinPrice = 4000;
  static constexpr int spinPriceIncrease = 2000;

  static inline Ref<gameSkillsController> instance;
  /// The highlight that moves from box to box.
  static inline Ref<Rect> selectorPos;

  static void Describe(Schema<gameSkillsController>& schema);
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override { instance = nullptr; }

  static int SpinPrice();
  void SpinWheel();
  void setSkill(int index);
  /// Raises the skill of that sector.
  void setSkillEndWhill(int sector);
  void setActualBox(int box);
  void showButton();
  void closeHelpWin();
  void refreshSkillData();

  std::vector<skill> skills;
  /// The skill that each sector raises.
  std::vector<int> wheelButtons;
  /// By skill, each with a text below it for the level; and by sector.
  std::vector<Ref<Rect>> skillButtons, colliderButtons;
  Ref<Rect> selector;
  Ref<Text> skillName_print, skillDesc_print, spinButton_print;
  Ref<Image> skillIcon;
  Ref<Button> spinButton;
  Ref<Object> backButton;
  Ref<Animator> winAnim;
  Ref<PrizeWheel> wheel;

 private:
  std::string FindProblem() const;
  bool CanSpin() const;
  void ShowPrice();
  void ShowSkill(int index);
  void enableSpinButton();
  static void MoveSelectorTo(const Rect& box);
};

}  // namespace ember
