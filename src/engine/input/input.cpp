/*
 * Buffers what the window reports and hands it to the game frame by frame. Keys and text wait in
 * `nextKeys` and `nextText` until `Advance` swaps them in, so each report lasts one frame. Finger
 * reports queue up instead, and may take several frames to drain.
 */
#include "engine/input/input.h"

#include <deque>
#include <utility>
#include <vector>

#include "engine/scene/system.h"

namespace ember {
namespace {

struct FingerReport {
  enum class Kind { Press, Move, Release };
  Kind kind;
  Vec2 position;
};

struct InputState : System {
  Finger finger;
  std::deque<FingerReport> reports;
  std::vector<std::string> keys, nextKeys;
  std::string text, nextText;
};

}  // namespace

const Finger& Input::GetFinger() { return Use<InputState>().finger; }

bool Input::KeyPressed(std::string_view name) {
  const auto& keys = Use<InputState>().keys;
  return std::find(keys.begin(), keys.end(), name) != keys.end();
}

// Removes every copy of the name, as a key reported twice is listed twice.
bool Input::TakeKey(std::string_view name) { return std::erase(Use<InputState>().keys, name) > 0; }

bool Input::AnyKeyPressed() { return !Use<InputState>().keys.empty(); }

const std::string& Input::TypedText() { return Use<InputState>().text; }

void Input::Press(Vec2 position) { Use<InputState>().reports.push_back({FingerReport::Kind::Press, position}); }
void Input::Move(Vec2 position) { Use<InputState>().reports.push_back({FingerReport::Kind::Move, position}); }
void Input::Release(Vec2 position) { Use<InputState>().reports.push_back({FingerReport::Kind::Release, position}); }
void Input::PressKey(std::string_view name) { Use<InputState>().nextKeys.emplace_back(name); }
void Input::Type(std::string_view text) { Use<InputState>().nextText += text; }

void Input::Advance() {
  auto& input = Use<InputState>();
  input.keys = std::exchange(input.nextKeys, {});
  input.text = std::exchange(input.nextText, {});

  // A press or release ends this frame's share, so that the game sees each at the place where it happened.
  Finger& finger = input.finger;
  finger.pressed = finger.released = false;
  // The report that ends the loop is still popped, since the step runs before the test. Press,
  // move, release queued together take two frames: the first stops at the press, the second
  // applies the move and the release.
  for (; !input.reports.empty() && !finger.pressed && !finger.released; input.reports.pop_front()) {
    const FingerReport& report = input.reports.front();
    finger.position = report.position;
    // A press while held, or a release while not held, only moves the finger and does not end the
    // loop.
    finger.pressed = report.kind == FingerReport::Kind::Press && !finger.held;
    finger.released = report.kind == FingerReport::Kind::Release && finger.held;
    finger.held = (finger.held || finger.pressed) && !finger.released;
  }
}

}  // namespace ember
