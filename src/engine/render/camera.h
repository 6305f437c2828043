#pragma once

#include "engine/math/color.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace ember {

struct Bitmap;

/// An orthographic view along z, centred on its object. It draws on the screen, or with a target into a picture.
/// The viewport runs from (0, 0) at the bottom left to (1, 1); the screen is the same in pixels.
class Camera : public Component {
 public:
  /// Content writes a list of layer names.
  struct Mask {
    void Read(const Node& node, const Reader& reader);

    LayerMask bits = kAllLayers;
  };

  static void Describe(Schema<Camera>& schema);
  /// The oldest live camera without a target, or none.
  static Ref<Camera> Main();

  void OnCreate() override;

  /// Half the view's height.
  float OrthographicSize() const { return fitWidth > 0 ? fitWidth / 2 / Aspect() : orthographicSize; }
  /// A camera that fits a width goes on to keep the width that this size gives it.
  void SetOrthographicSize(float size);
  float Aspect() const { return fixedAspect > 0 ? fixedAspect : PixelSize().x / PixelSize().y; }
  Vec2 PixelSize() const;
  /// The part of the world in view.
  Box View() const;
  /// Is the object on one of the camera's layers and between its clip planes?
  bool Takes(const Object& other) const;

  Affine WorldToScreenMap() const;
  Vec2 WorldToScreen(Vec2 point) const { return WorldToScreenMap().MapPoint(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return ViewportToWorld(point / PixelSize()); }
  Vec2 WorldToViewport(Vec2 point) const { return WorldToScreen(point) / PixelSize(); }
  Vec2 ViewportToWorld(Vec2 point) const;

  bool HasTarget() const { return target.x >= 1 && target.y >= 1; }
  /// From now on draws into a new picture of that many pixels; with zero, on the screen again.
  void SetTarget(Vec2 pixels);
  /// The target, for an image or a sprite to show. None without one.
  Picture Output();
  /// Gives the target new pixels; the frame's drawing does this.
  void Deliver(Bitmap pixels);

  /// Distances along z from the camera.
  float nearClip = -100;
  float farClip = 1000;
  /// Width over height of the view, whatever the screen's shape; 0 follows the screen.
  float fixedAspect = 0;
  Mask layers;
  /// On the screen it is made opaque.
  Color background{0, 0, 0, 0};

 private:
  Vec2 ViewSize() const { return Vec2(Aspect(), 1) * 2.0F * OrthographicSize(); }

  float orthographicSize = 5;
  float fitWidth = 0;
  Vec2 target{};
  std::shared_ptr<Texture> output;
};

}  // namespace ember
