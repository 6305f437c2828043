/*
 * Runs the game in a window until a quit is requested. Each pass waits for the next due time,
 * hands over all waiting events, steps the game once per due frame and then draws at most once.
 */
#include "app/frame_loop.h"

#include <thread>

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/render/frame.h"
#include "engine/render/picture.h"
#include "platform/graphics/draw_list.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/window.h"

namespace ember {
namespace {

void MeasureScreen(const Window& window) {
  Screen::width = window.Size().x;
  Screen::height = window.Size().y;
}

void Deliver(const WindowEvent& event, Game& game) {
  using enum WindowEvent::Kind;
  // Event positions are fractions of the screen: (0.5, 0.5) on 800 by 600 becomes (400, 300).
  const Vec2 position = event.at * Screen::Size();
  switch (event.kind) {
    case Press: return Input::Press(position);
    case Move: return Input::Move(position);
    case Release: return Input::Release(position);
    case Key: return Input::PressKey(event.text);
    case Text: return Input::Type(event.text);
    case FocusGained: return game.SetFocus(true);
    case FocusLost: return game.SetFocus(false);
    case Close: return Engine::RequestQuit();
  }
}

}  // namespace

void RunInWindow(Game& game, Window& window) {
  // These callbacks hold a reference to the window, which must outlive their use.
  Device::Current().onVibrate = [&window] { window.Vibrate(); };
  Device::Current().onScreenSleep = [&window](bool allowed) { window.AllowScreenSleep(allowed); };
  window.SetIcon(*Picture::Named("menu/app_icon").Get());
  // Measured before `Launch`, so that the game already finds the screen's size when it starts.
  MeasureScreen(window);
  game.Launch();

  DrawList list;
  FramePacer pacer(FramePacer::Clock::now());
  while (!Engine::IsQuitRequested()) {
    std::this_thread::sleep_until(pacer.NextDue());
    while (const auto event = window.NextEvent()) Deliver(*event, game);
    MeasureScreen(window);
    // Tests for a quit before each step, so a step that requests it is the last. Due frames are
    // taken from the pacer even while the game wants none.
    for (int due = pacer.TakeDueFrames(FramePacer::Clock::now()); due > 0 && !Engine::IsQuitRequested(); --due) {
      if (game.WantsFrames()) game.Step();
    }
    // A window that is not showing skips only the drawing; events and steps go on.
    if (!window.Showing()) continue;
    DrawFrame(list);
    window.Present(list);
  }
}

}  // namespace ember
