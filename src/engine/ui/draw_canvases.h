#pragma once

namespace ember {

class Painter;

/// Paints every canvas over whatever the painter already holds.
void DrawCanvases(Painter& painter);

}  // namespace ember
