/*
 * Places all widgets in canvas units and paints them in the order PlaceWidgets returns, each under
 * its own clip.
 */
#include "engine/ui/draw_canvases.h"

#include "engine/render/painter.h"
#include "engine/scene/faults.h"
#include "engine/ui/canvas.h"

namespace ember {

void DrawCanvases(Painter& painter) {
  const Vec2 scale = painter.ScreenSize() / CanvasSize();
  const Affine canvasToScreen{.xAxis = {scale.x, 0}, .yAxis = {0, scale.y}};
  for (const PlacedWidget& placed : PlaceWidgets()) {
    const WidgetState& state = placed.state;
    if (state.tint.a <= 0 || !HasArea(Intersection(state.frame.Bounds(), state.clip))) continue;
    painter.PushClip(BoundsOf(state.clip, canvasToScreen));
    // Applied from right to left: the widget's frame, its displacement in canvas units, then the
    // scale, which is 2 for a canvas 960 wide on a screen of 1920.
    const Affine toScreen = canvasToScreen * state.displacement * state.frame.toCanvas;
    Guarded(placed.widget, [&] { placed.widget->Draw(painter, state, toScreen); });
    painter.PopClip();
  }
}

}  // namespace ember
