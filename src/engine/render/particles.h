#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace ember {

/// Sparks, smoke, flames and debris. Only a particle's birth is recorded: all else follows from its age and its seed
/// when it is drawn. So an effect that nobody sees costs next to nothing, and none draws from the game's generator.
class Particles : public Renderer {
 public:
  /// Content writes one number or `[min, max]`.
  struct Interval {
    void Read(const Node& node, const Reader& reader);

    float min = 0;
    float max = 0;
  };

  struct Burst {
    static void Describe(Schema<Burst>& schema);

    float at = 0;
    int count = 0;
  };

  static void Describe(Schema<Particles>& schema);

  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;

  // These reach the particles of the object's active descendants too.
  /// Starts emitting from the beginning. A loop that is running just goes on.
  void Play();
  /// Ends the emission; what is in the air lives on.
  void Stop();
  /// Removes what is in the air.
  void Clear();
  /// True until the emission is over and the last particle's longest possible life has passed.
  bool IsPlaying() const;

  Box Bounds() const override;
  void Draw(Painter& painter, const Affine& worldToScreen) const override;

  // When they are born.
  bool playOnEnable = true;
  bool loop = false;
  bool realTime = false;
  float delay = 0;
  float duration = 1;
  float rate = 0;
  int burst = 0;
  std::vector<Burst> bursts;

  // Where, and how they move.
  bool worldSpace = true;
  Interval radius;
  Vec2 area{};
  float direction = 90;
  float spread = 360;
  Interval speed;
  float drag = 0;
  Vec2 gravity{};

  // How they look.
  std::vector<Picture> pictures;
  Interval life{1, 1};
  Interval size{0.25F, 0.25F};
  Interval angle;
  Interval spin;
  bool align = false;
  float stretch = 0;
  std::vector<float> sizeOverLife;
  std::vector<Color> colorOverLife;

 private:
  struct Birth {
    double time;
    uint32_t seed;
    /// Its place among those born with it. They share out the fan, so that a burst is not lopsided.
    uint16_t index;
    uint16_t count;
    Affine pose;
  };

  std::string CheckTimes() const;
  void Restart();
  void Emit(double until);
  /// `count` particles at that many seconds into the emission.
  void Bear(double at, int count);
  void DrawOne(const Birth& birth, Painter& painter, const Affine& worldToScreen) const;

  /// Roughly oldest first.
  std::vector<Birth> births;
  double clock = 0;
  /// By `clock`, when the emission starts or started.
  double start = 0;
  /// Seconds of the emission that are done.
  double emitted = 0;
  Vec2 lastPosition{};
  uint32_t nextSeed = 0;
  bool emitting = false;
};

}  // namespace ember
