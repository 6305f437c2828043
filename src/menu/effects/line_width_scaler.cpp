/*
 * Stores the width of each line found at start, then rescales the lines on every physics step.
 */
#include "menu/effects/line_width_scaler.h"

#include "engine/core.h"
#include "engine/render/line.h"

namespace ember {

REGISTER_COMPONENT(scaleUpdate_lineRender);

void scaleUpdate_lineRender::OnStart() {
  object().ForEachInChildren<Line>([this](Line& line) { lines.push_back({line, line.width}); });
}

void scaleUpdate_lineRender::OnPhysicsStep() {
  for (const auto& [line, fullWidth] : lines) {
    if (!line) continue;
    line->widthCurve.clear();
    // Uses the stored width, or the factor would compound: 0.2 at scale 3 stays 0.6 on every step.
    line->width = fullWidth * object().LocalScale().x;
    line->object().SetLocalScale({1, line->object().LocalScale().y});
  }
}

}  // namespace ember
