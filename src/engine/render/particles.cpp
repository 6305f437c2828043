/*
 * Records births as their time comes and works out each particle afresh whenever it is drawn. A
 * restart opens an emission; each late frame then moves the component's own clock on, bears what
 * fell due since the last one and drops what has outlived the longest life. Drawing rolls the same
 * dice from the birth's seed again, so it changes no state. Birth times are on that clock, which
 * stands still while nothing is emitted or in the air.
 */
#include "engine/render/particles.h"

#include <glm/common.hpp>

#include "engine/content/schema.h"
#include "engine/render/painter.h"
#include "engine/time/time.h"

namespace ember {
namespace {

// Also keeps a burst's index and count within the 16 bits that a birth has for them.
constexpr float kMaxCount = 2000;
// Emission divides by the duration, so it must not reach 0.
constexpr float kShortestDuration = 0.01F;

/// The numbers of one particle, the same each time they are asked for.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state(uint64_t{seed} << 32) {}

  /// From 0 up to but never 1.
  float Next() {
    // The step is odd, so the state passes through all 2^64 values before it repeats.
    uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    // Keeps 24 bits, which a float holds exactly, so the highest result is 16777215 / 16777216 and
    // rounding cannot make it 1.
    return static_cast<float>(mixed >> 40) / (1 << 24);
  }
  float Within(Particles::Interval interval) { return Lerp(interval.min, interval.max, Next()); }
  float Centred(float span) { return (Next() - 0.5F) * span; }

 private:
  uint64_t state;
};

float Farthest(Particles::Interval interval) { return std::max(std::abs(interval.min), std::abs(interval.max)); }

}  // namespace

REGISTER_COMPONENT(Particles);

void Particles::Interval::Read(const Node& node, const Reader& reader) {
  // The ends may come in either order: [3, 1] reads as 1 to 3. Bounds and lifetimes rely on `max`
  // being the larger.
  Vec2 ends{};
  ReadValue(ends, node, reader);
  *this = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void Particles::Burst::Describe(Schema<Burst>& schema) {
  schema.Field("at", &Burst::at, NonNegative).Required("count", &Burst::count, Between(1, kMaxCount));
}

void Particles::Describe(Schema<Particles>& schema) {
  schema.Extends<Renderer>()
      .Field("playOnEnable", &Particles::playOnEnable)
      .Field("loop", &Particles::loop)
      .Field("realTime", &Particles::realTime)
      .Field("delay", &Particles::delay, NonNegative)
      .Field("duration", &Particles::duration, Range{.min = kShortestDuration})
      .Field("rate", &Particles::rate, Between(0, kMaxCount))
      .Field("burst", &Particles::burst, Between(0, kMaxCount))
      .Field("bursts", &Particles::bursts)
      .Field("worldSpace", &Particles::worldSpace)
      .Field("radius", &Particles::radius)
      .Field("area", &Particles::area)
      .Field("direction", &Particles::direction)
      .Field("spread", &Particles::spread, Between(0, 360))
      .Field("speed", &Particles::speed)
      .Field("drag", &Particles::drag, NonNegative)
      .Field("gravity", &Particles::gravity)
      .Field("pictures", &Particles::pictures)
      .Field("life", &Particles::life)
      .Field("size", &Particles::size)
      .Field("angle", &Particles::angle)
      .Field("spin", &Particles::spin)
      .Field("align", &Particles::align)
      .Field("stretch", &Particles::stretch, NonNegative)
      .Field("sizeOverLife", &Particles::sizeOverLife, NonNegative)
      .Field("colorOverLife", &Particles::colorOverLife)
      .Action("Play", &Particles::Play)
      .Action("Stop", &Particles::Stop)
      .Action("Clear", &Particles::Clear)
      .Check(&Particles::CheckTimes);
}

std::string Particles::CheckTimes() const {
  // Drawing divides by a life from this interval, so even its lower end must be above 0.
  if (life.min <= 0) return "expected a life above 0";
  // An emission that does not loop stops bearing at its duration, so a burst at or after it would
  // never come.
  const bool late = std::ranges::any_of(bursts, [&](const Burst& entry) { return entry.at >= duration; });
  return late ? "expected every burst to come before the duration is over" : "";
}

void Particles::OnEnable() {
  // Serial and frame both count, so that emitters enabled together differ, and so does one enabled
  // again later. Serial 2 in frame 10 starts at 8198 + 1310 = 9508.
  nextSeed = static_cast<uint32_t>(Serial() * 4099 + Time::frame * 131);
  if (playOnEnable) Restart();
}

void Particles::OnDisable() {
  emitting = false;
  births.clear();
}

void Particles::Restart() {
  // An emission that does not loop starts over even when it is under way; particles already born
  // stay.
  if (!IsEnabled() || (emitting && loop)) return;
  emitting = true;
  // During the delay this lies ahead of the clock, so the time since the start is negative and
  // nothing is emitted.
  start = clock + delay;
  emitted = 0;
}

void Particles::Play() {
  object().ForEachInChildren<Particles>([](Particles& particles) { particles.Restart(); });
}

void Particles::Stop() {
  object().ForEachInChildren<Particles>([](Particles& particles) { particles.emitting = false; });
}

void Particles::Clear() {
  object().ForEachInChildren<Particles>([](Particles& particles) { particles.births.clear(); });
}

bool Particles::IsPlaying() const {
  const auto isBusy = [](const Particles& particles) { return particles.emitting || !particles.births.empty(); };
  if (isBusy(*this)) return true;
  bool busy = false;
  object().ForEachInChildren<Particles>([&](const Particles& particles) { busy = busy || isBusy(particles); });
  return busy;
}

void Particles::OnLateFrame() {
  // With no births left nothing refers to the clock, so it can stop here and go on later.
  if (!emitting && births.empty()) return;
  clock += realTime ? Time::realDelta : Time::delta;
  // Time must have moved on, because `Emit` divides by the step from `emitted` to the new time. A
  // paused game with a delta of 0 stops here.
  if (emitting && clock - start > emitted) Emit(clock - start);
  const auto mayLive = [&](const Birth& birth) { return clock - birth.time < life.max; };
  // Clears only the front, up to the first that may still live. A dead one behind it waits its
  // turn, and `DrawOne` passes over it.
  births.erase(births.begin(), std::ranges::find_if(births, mayLive));
}

// Covers the time from `emitted` up to but not including `until`, so that successive frames
// neither miss a birth nor repeat one.
void Particles::Emit(double until) {
  const Vec2 position = object().Position();
  // At the start of an emission there is no way travelled yet; without this the first births would
  // be strewn from where the last emission ended.
  if (emitted == 0) lastPosition = position;
  const double end = loop ? until : std::min<double>(until, duration);

  const auto bearBurst = [&](double at, int count) {
    if (at >= emitted && at < end) Bear(at, count);
  };
  // Begins with the round that `emitted` lies in, whose earlier bursts are filtered out above.
  // With duration 2, going from 3.9 to 4.1 visits rounds 1 and 2, and the burst at 4 is due. One
  // long frame may cover several rounds.
  for (auto round = static_cast<int64_t>(emitted / duration); static_cast<double>(round) * duration < end; ++round) {
    const double roundStart = static_cast<double>(round) * duration;
    bearBurst(roundStart, burst);
    for (const Burst& entry : bursts) bearBurst(roundStart + entry.at, entry.count);
  }
  // Births lie at whole multiples of 1 / rate, so no rounding error builds up. At rate 10, going
  // from 0.25 to 0.45 bears numbers 3 and 4, and the next frame begins with 5. A rate of 0 never
  // enters the loop, so nothing is divided by it.
  for (auto index = static_cast<int64_t>(std::ceil(emitted * rate)); static_cast<double>(index) < end * rate; ++index) {
    const double at = static_cast<double>(index) / rate;
    Bear(at, 1);
    // Spread over the way that the emitter came in this frame, so that a fast one leaves a stream and not clumps.
    births.back().pose.origin = Lerp(lastPosition, position, static_cast<float>((at - emitted) / (until - emitted)));
  }

  emitted = until;
  lastPosition = position;
  // With a rate of 0, an emission that does not loop is over once its last burst is out, even
  // before the duration has passed.
  const bool burstsLeft = std::ranges::any_of(bursts, [&](const Burst& entry) { return entry.at >= until; });
  emitting = loop || burstsLeft || (rate > 0 && until < duration);
}

void Particles::Bear(double at, int count) {
  for (int i = 0; i < count; ++i) {
    // Dated by when it fell due, not by the frame, so a particle born mid-frame already has some
    // age when first drawn.
    births.push_back(
        {start + at, nextSeed++, static_cast<uint16_t>(i), static_cast<uint16_t>(count), object().World()});
  }
}

Box Particles::Bounds() const {
  const float largest = size.max * (sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife));
  // Adds up the longest ways instead of looking at each particle: radius 1, speed 3, life 2 and
  // size 0.25 without stretch reach 7.25. Drag only shortens the flight and is left out.
  const float reach = Farthest(radius) + glm::length(area) / 2 + Farthest(speed) * (life.max + stretch) + largest;
  const Vec2 scale = glm::abs(object().Scale());
  // Gravity is in world units, so the object's scale does not apply to it: 10 over a life of 2
  // adds 20.
  const float margin = reach * std::max(scale.x, scale.y) + glm::length(gravity) * life.max * life.max / 2;
  Box box = Box::Around(object().Position(), {});
  // Particles that stay in the world may be far behind a moving emitter, so the box must take in
  // each birthplace.
  if (worldSpace) {
    for (const Birth& birth : births)
      box = {glm::min(box.min, birth.pose.origin), glm::max(box.max, birth.pose.origin)};
  }
  return {box.min - margin, box.max + margin};
}

void Particles::Draw(Painter& painter, const Affine& worldToScreen) const {
  for (const Birth& birth : births) DrawOne(birth, painter, worldToScreen);
}

void Particles::DrawOne(const Birth& birth, Painter& painter, const Affine& worldToScreen) const {
  // Each trait depends on its place in the order of rolls, so a new roll between others changes
  // the look of all that come after it.
  Dice dice(birth.seed);
  const auto age = static_cast<float>(clock - birth.time);
  const float share = age / dice.Within(life);
  if (share >= 1) return;

  const Affine& pose = worldSpace ? birth.pose : object().World();
  // Each particle of a burst gets its own slice of the fan and a random place in it. With 3 over
  // 90 degrees the slices are 30 wide, and index 1 with a roll of 0.5 flies straight along
  // `direction`.
  const float placeInFan = (static_cast<float>(birth.index) + dice.Next()) / static_cast<float>(birth.count);
  const Vec2 heading = Direction(direction + (placeInFan - 0.5F) * spread);
  const Vec2 place = heading * dice.Within(radius) + Vec2{dice.Centred(area.x), dice.Centred(area.y)};
  const Vec2 launch = heading * dice.Within(speed);
  // Gravity pulls in world directions, but the position is mapped by the pose later, so the pose
  // is undone here first.
  const Vec2 pull = gravity == Vec2{} ? gravity : pose.Inverse().MapVector(gravity);
  const float speedLeft = std::exp(-drag * age);
  // Drag lets the launch speed die away exponentially, so the way approaches launch / drag: speed
  // 6 with drag 2 gets no farther than 3. Without drag that would divide by 0, and the way is
  // plain speed times age.
  const Vec2 position = place + launch * (drag > 0 ? (1 - speedLeft) / drag : age) + pull * (age * age / 2);
  const Vec2 velocity = launch * speedLeft + pull * age;

  const Picture& shown =
      pictures.empty() ? picture : pictures[static_cast<size_t>(dice.Next() * static_cast<float>(pictures.size()))];
  // Scales the longer side to 1, so `size` means that side: 200 by 100 pixels gives 1 by 0.5.
  const Vec2 shape = shown ? shown.Size() / std::max(shown.Size().x, shown.Size().y) : Vec2{1};
  Vec2 extent = shape * dice.Within(size) * Along<float>(sizeOverLife, share, 1);
  extent.y += glm::length(velocity) * stretch;

  float turn = dice.Within(angle);
  turn += dice.Within(spin) * age;
  // The picture's top points along the flight, and as up is 90 degrees, that much is taken off. A
  // particle at rest has no direction of flight and uses its heading. Stretching needs this turn
  // too, since it lengthens the height.
  if (align || stretch > 0) turn += AngleOf(velocity == Vec2{} ? heading : velocity) - 90;
  const Vec2 right = Direction(turn);
  painter.Quad(shown.Get(), worldToScreen * pose * Affine{right, {-right.y, right.x}, position},
               Box::Around({}, extent), {color * Along<Color>(colorOverLife, share, {}), additive});
}

}  // namespace ember
