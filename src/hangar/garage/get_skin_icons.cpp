/*
 * Looks up the stored skin number of a ship each time the component is enabled and puts the
 * matching picture on a UI image, a scene sprite or both. The sprite is also rescaled from the
 * picture's size, while the image only changes its picture.
 */
#include "arsenal/records/ship_data.h"
#include "engine/core.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "platform/prefs.h"

namespace ember {

/// Shows a ship in the skin that it wears, whenever it is switched on.
class getSkinIcons : public Component {
 public:
  static void Describe(Schema<getSkinIcons>& schema) {
    schema.Required("shipData", &getSkinIcons::shipData)
        .Required("ships", &getSkinIcons::ships)
        .Field("changeIcon", &getSkinIcons::changeIcon)
        .Field("changeSpriteIcon", &getSkinIcons::changeSpriteIcon);
  }

  void OnEnable() override {
    const Picture& picture = ships.at(SkinIndex());
    if (changeIcon) changeIcon->picture = picture;
    if (!changeSpriteIcon) return;
    changeSpriteIcon->picture = picture;
    changeSpriteIcon->object().SetLocalScale(Vec2{picture.Size().y, picture.Size().x} * kScalePerPixel);
  }

  // A stored number outside the list falls back to 0, so ships needs at least one picture for the
  // lookup in OnEnable.
  int SkinIndex() const {
    const int skin = Prefs::GetInt(shipData->SkinKey());
    return skin >= 0 && skin < std::ssize(ships) ? skin : 0;
  }

 private:
  static constexpr Vec2 kScalePerPixel{0.55F / 1000, 0.45F / 1000};

  Ref<ember::shipData> shipData;
  std::vector<Picture> ships;
  Ref<Image> changeIcon;
  Ref<Sprite> changeSpriteIcon;
};

REGISTER_COMPONENT(getSkinIcons);

}  // namespace ember
