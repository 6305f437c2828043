/*
 * Plays the game frame by frame: outside requests become input, and answers are read back from the
 * screen. Frames advance only in `Step`, which running, tapping, swiping and typing all go
 * through, and which needs a successful `Start` first. One finger is shared: `Press` takes it from
 * the pilot and `Release` gives it back.
 */
#include "playtest/driver.h"

#include <stdexcept>

#include "app/game.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "playtest/pilot/pilot.h"

namespace ember {
namespace {

constexpr double kRequestPatienceSeconds = 2;
constexpr int kTapFrames = 3;

int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// 0 for no match; the higher the closer.
int Closeness(const ReachableControl& control, std::string_view match) {
  const auto anyCall = [&](const auto& test) { return std::any_of(control.calls.begin(), control.calls.end(), test); };
  if (control.label == match) return 3;
  // A path must end in the match as a whole segment, a call only in its letters. By path alone,
  // "Play" scores 2 against "Menu/Play" but 1 against "Menu/AutoPlay".
  if (control.path.ends_with("/" + std::string(match)) || control.path == match ||
      anyCall([&](const std::string& call) { return call.ends_with(match); })) {
    return 2;
  }
  const auto contains = [&](const std::string& text) { return Contains(text, match); };
  return contains(control.label) || contains(control.path) || anyCall(contains) ? 1 : 0;
}

}  // namespace

Driver::Driver(const Options& options) {
  Screen::width = options.width;
  Screen::height = options.height;
  game_ = std::make_unique<Game>(
      Game::Options{.device = {options.dataFolder, options.settingsFile, options.now}, .seed = options.seed});
}

Driver::~Driver() = default;

void Driver::Start(const std::string& scene, std::optional<GameState> state) {
  // Both checks come before any change, so a misspelt scene can be corrected and started again.
  if (started_) throw std::logic_error("the game has started already");
  if (!Scenes::Exists(scene)) throw std::invalid_argument("there is no scene \"" + scene + "\"");
  if (state) {
    Instantiate(Template(TrackingSceneController::kTemplate));
    TrackingSceneController::Set(*state, *state);
  }
  game_->Launch(scene);
  started_ = true;
}

void Driver::Step(int frames) {
  if (!started_) throw std::logic_error("the game has not started");
  for (int i = 0; i < frames; ++i) {
    // The pilot acts before the frame, so that the game finds its input when it steps.
    if (pilot_ && !fingerIsMine_) pilot_->Fly();
    game_->Step();
    Device::Current().AwaitRequests(kRequestPatienceSeconds);
  }
}

void Driver::Run(float seconds) { Step(FramesIn(seconds)); }

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first step and after each one, so zero seconds still test
  // it once without moving the game.
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

bool Driver::RunUntilText(std::string_view text, float seconds) {
  return RunUntil([text] { return Shows(text); }, seconds);
}

bool Driver::RunUntilScene(std::string_view scene, float seconds) {
  return RunUntil([scene] { return Scenes::Name() == scene; }, seconds);
}

void Driver::Press(Vec2 at) {
  // If the pilot's finger was down, a frame passes between its release and the new press. The flag
  // goes up before that frame, or the pilot would take hold again within it.
  if (pilot_ && pilot_->LiftFinger()) {
    fingerIsMine_ = true;
    Step();
  }
  fingerIsMine_ = true;
  Input::Press(at * Screen::Size());
}

void Driver::Move(Vec2 to) { Input::Move(to * Screen::Size()); }

void Driver::Release(Vec2 at) {
  Input::Release(at * Screen::Size());
  fingerIsMine_ = false;
}

void Driver::Tap(Vec2 at) {
  Press(at);
  Step(kTapFrames);
  Release(at);
  Step();
}

void Driver::Swipe(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  Step();
  // At least one frame, which keeps the division below from zero. With four frames the shares are
  // 0.25, 0.5, 0.75 and 1, so the last move lands on `to`.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  Release(to);
  Step();
}

void Driver::Key(std::string_view name) {
  Input::PressKey(name);
  Step();
}

void Driver::Type(std::string_view text) {
  Input::Type(text);
  Step();
}

void Driver::SetFocus(bool focused) { game_->SetFocus(focused); }

void Driver::SetPilot(bool on, bool invulnerable) {
  // The old pilot must let go before it is destroyed, or its press would stay down. A finger
  // pressed from outside is left alone, because a pilot releases only its own grip.
  if (pilot_) pilot_->LiftFinger();
  pilot_ = on ? std::make_unique<Pilot>() : nullptr;
  Physics::SuspendContacts(Layers::Index("player"), HarmfulLayers(), invulnerable);
}

bool Driver::Shows(std::string_view text) {
  const std::vector<std::string> texts = VisibleTexts();
  return std::any_of(texts.begin(), texts.end(), [text](const std::string& shown) { return Contains(shown, text); });
}

std::optional<ReachableControl> Driver::FindButton(std::string_view match, bool switchedOff) {
  std::optional<ReachableControl> best;
  int bestCloseness = 0;
  for (const ReachableControl& control : ReachableControls(switchedOff)) {
    const int closeness = Closeness(control, match);
    // Zero never passes, and among equally close controls the first stays.
    if (closeness <= bestCloseness) continue;
    best = control;
    bestCloseness = closeness;
  }
  return best;
}

bool Driver::TapButton(std::string_view match, float seconds, bool switchedOff) {
  constexpr float kRestingDrift = 0.002F;
  std::optional<ReachableControl> last;
  // At rest means that two lookups a frame apart differ by less than 0.002 of the screen, about a
  // pixel at a width of 540. The first lookup has nothing to compare with, hence the minimum wait
  // of one frame below.
  const auto atRest = [&] {
    const std::optional<ReachableControl> before = std::exchange(last, FindButton(match, switchedOff));
    return before && last && glm::distance(before->position, last->position) < kRestingDrift;
  };
  if (!RunUntil(atRest, std::max(seconds, Time::kFrameSeconds))) return false;
  Tap(last->position);
  return true;
}

std::optional<Vec2> Driver::ShipPosition() {
  const Object* ship = Find("Player");
  const Ref<Camera> camera = Camera::Main();
  if (!ship || !camera) return std::nullopt;
  return camera->WorldToViewport(Vec2(ship->Position()));
}

void Driver::Screenshot(const std::string& file) { CaptureFrame().SavePng(file); }

}  // namespace ember
