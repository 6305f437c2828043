#pragma once

namespace ember {

class Game;
class Window;

/// Launches the game in the window and runs it at 60 frames a second, until the window is closed or the game quits.
void RunInWindow(Game& game, Window& window);

}  // namespace ember
