#pragma once

#include "engine/math/color.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ember {

class Image;
class Text;

/// One level on the map. It looks locked, open or won; a boss level keeps its own face throughout.
class LevelButton : public Component {
 public:
  static void Describe(Schema<LevelButton>& schema);

  void Paint(const Picture& backgroundPicture, const Picture& facePicture, bool isBoss);
  void Open();
  void ShowStars(const Picture& picture, int count);
  void SetPulsing(bool on);
  void SetTurning(bool on);

  Ref<Text> number;

 private:
  void Redraw();

  Ref<Image> background, foreground, starIcon;
  Ref<Object> lockIcon, openMarker;
  Picture lockedFace, unplayedFace;
  Color lockedTint;
  Picture face;
  bool boss = false;
  bool open = false;
  bool won = false;
};

}  // namespace ember
