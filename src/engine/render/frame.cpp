/*
 * Gathers the live components that a camera sees, sorts them and paints them into a draw list.
 * Cameras with a target go first, each drawn in software into a bitmap that becomes its picture;
 * then comes the main camera's world, and the canvases on top. Both ways run through one pass,
 * whose queue is refilled for each camera.
 */
#include "engine/render/frame.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/render/painter.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "engine/scene/system.h"
#include "engine/ui/draw_canvases.h"
#include "platform/graphics/font.h"
#include "platform/graphics/rasterizer.h"

namespace ember {
namespace {

constexpr Pixel kOpaqueBlack = 0xff000000;

// The next link is read after the visit, so a visit must not destroy the item it is given.
template <class T, class Visit>
void ForEachLive(const Visit& visit) {
  for (const auto* link = ComponentType::Of(typeid(T)).instances.first; link; link = link->next) {
    if (link->item->IsLive()) visit(static_cast<T&>(*link->item));
  }
}

/// Draws what cameras see. It is a system so that its memory serves frame after frame.
class WorldPass : public System {
 public:
  void Draw(const Camera& camera, Painter& painter) {
    const Box view = camera.View();
    const auto collect = [&](const Renderer& renderer) {
      if (renderer.color.a <= 0 || !camera.Takes(renderer.object()) || !view.Overlaps(renderer.Bounds())) return;
      // Position z is negated so that an ascending sort draws far things first: z 5 gives -5 and
      // comes before z 2 with -2, which then covers it.
      queue.push_back({renderer.order, -renderer.object().Position().z, renderer.Serial(), &renderer});
    };
    queue.clear();
    ForEachLive<Sprite>(collect);
    ForEachLive<Line>(collect);
    ForEachLive<Trail>(collect);
    ForEachLive<Particles>(collect);
    // This sort does not keep equal entries in place, so the serial settles ties; without it,
    // overlapping sprites could swap from frame to frame.
    std::ranges::sort(queue, {},
                      [](const Entry& entry) { return std::tuple(entry.order, entry.nearness, entry.serial); });

    const Affine worldToScreen = camera.WorldToScreenMap();
    for (const Entry& entry : queue) entry.renderer->Draw(painter, worldToScreen);
  }

  Bitmap Capture(const Camera& camera) {
    const glm::ivec2 size = camera.PixelSize();
    offScreen.Begin(size.x, size.y, ToPixel(camera.background));
    Painter painter(offScreen);
    Draw(camera, painter);
    Bitmap pixels;
    rasterizer.Draw(offScreen, pixels);
    return pixels;
  }

 private:
  struct Entry {
    int order;
    float nearness;
    uint64_t serial;
    const Renderer* renderer;
  };

  std::vector<Entry> queue;
  DrawList offScreen;
  Rasterizer rasterizer;
};

}  // namespace

void DrawFrame(DrawList& list) {
  Texture::EndFrame();
  Font::Regular().EndFrame();
  Font::Bold().EndFrame();
  // Comes before the main camera's world, so that a sprite showing one of these pictures shows
  // this frame's pixels.
  ForEachLive<Camera>([](Camera& camera) {
    if (camera.HasTarget()) camera.Deliver(Capture(camera));
  });

  const Ref<Camera> camera = Camera::Main();
  // The bitwise or forces the alpha to 255 but leaves the already multiplied channels: red at
  // alpha 0.5 is 0x80800000 and becomes 0xff800000. Without a camera the screen is black, and the
  // canvases are still drawn.
  list.Begin(Screen::width, Screen::height, kOpaqueBlack | (camera ? ToPixel(camera->background) : 0));
  Painter painter(list);
  if (camera) Use<WorldPass>().Draw(*camera, painter);
  DrawCanvases(painter);
}

Bitmap CaptureFrame() {
  DrawList list;
  DrawFrame(list);
  Bitmap pixels;
  Rasterizer().Draw(list, pixels);
  return pixels;
}

Bitmap Capture(const Camera& camera) { return Use<WorldPass>().Capture(camera); }

void ReleaseUnusedPictures() { Texture::ReleaseUnused(); }

}  // namespace ember
