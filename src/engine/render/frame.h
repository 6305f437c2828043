#pragma once

#include "platform/graphics/bitmap.h"

namespace ember {

class Camera;
class DrawList;

/// Brings the off-screen cameras' pictures up to date, and fills the list with the main camera's world and then the
/// canvases, at the size of the `Screen`. It changes nothing in the game. Draw the list before the game goes on.
void DrawFrame(DrawList& list);

/// The present frame, drawn in software.
Bitmap CaptureFrame();
/// What one camera sees of the world now, whether or not it is switched on.
Bitmap Capture(const Camera& camera);

/// Frees the memory of the pictures that are not on show.
void ReleaseUnusedPictures();

}  // namespace ember
