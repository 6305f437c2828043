#pragma once

#include <vector>

#include "engine/content/bindings.h"
#include "engine/scene/component.h"

namespace ember {

class VolxBaseShot;

/// Starts a list of shots, with a delay after each. It does not wait for their volleys to end.
class VolxShotCtrl : public Component {
 public:
  /// The plane in which bullets fly. A battle has only the one.
  enum class Axis { X_AND_Y };
  friend constexpr const char* EnumNames(Axis) { return "X_AND_Y"; }

  struct ShotInfo {
    static void Describe(Schema<ShotInfo>& schema);

    Ref<VolxBaseShot> m_shotObj;
    float m_afterDelay = 0;
  };

  static void Describe(Schema<VolxShotCtrl>& schema);
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void StartShotRoutine(float delay);
  void StopShotRoutine();
  bool shooting() const { return m_shooting; }

  Axis m_axisMove = Axis::X_AND_Y;
  /// Turns the bullets' headings with this object.
  bool m_inheritAngle = false;
  bool m_startOnAwake = false;
  float m_startOnAwakeDelay = 0;
  bool m_startOnEnable = false;
  float m_startOnEnableDelay = 0;
  bool m_loop = false;
  bool m_atRandom = false;
  std::vector<ShotInfo> m_shotList;
  Bindings m_shotRoutineFinishedCallbackEvents;

 private:
  /// Why the list cannot be played, or an empty text.
  std::string FindProblem() const;
  Routine PlayList(float delay);
  const ShotInfo& Entry(size_t step);

  bool inBattle_ = false;
  bool m_shooting = false;
  /// The list in the order of this round, as far as it has been drawn.
  std::vector<ShotInfo> m_randomShotList;
};

}  // namespace ember
