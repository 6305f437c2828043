#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace ember {

struct PlacedWidget;

/// True from a press that a control or cover took until the next press, so the world must ignore this touch.
bool UiHasFinger();
/// Would a press at this screen point be taken by a control or cover?
bool UiCovers(Vec2 screenPoint);

/// For that many real seconds no control takes a tap, and the back key does nothing. For the gap between a tap and the
/// change of screen that it has ordered, in which a second order would be given to a screen that is as good as gone.
void SuspendControls(float seconds);
/// Also while a change of scene is under way (`Scenes::IsChanging`): the old scene's screens may already have lost
/// what their buttons call, and no new order may overtake the one that is being carried out.
bool ControlsAreSuspended();

/// The topmost control that takes a tap at a point of the canvas, or null.
const PlacedWidget* ControlAt(const std::vector<PlacedWidget>& widgets, Vec2 canvasPoint);

/// Starts handing the finger to controls, at the beginning of each frame. Canvases call it.
void ListenToFinger();

}  // namespace ember
