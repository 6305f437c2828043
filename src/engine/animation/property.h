#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/content/node.h"
#include "engine/scene/component.h"

namespace ember {

class Reader;
struct FieldInfo;

/// Something that a track can set, on whichever object or component it is given: a part of the pose, a switch or a
/// setting. A property is either up to four numbers, which can be interpolated, or a value that is swapped whole.
class Property {
 public:
  using Numbers = std::array<float, 4>;
  /// A value of any setting's type, kept in that setting of a spare component that is in no object.
  using Stored = std::shared_ptr<Component>;

  /// From a name such as "scale", "Sprite.color" or "Rect.at.y". A mistake is reported at `where`.
  Property(std::string_view name, const Node& where);
  bool operator==(const Property&) const = default;

  /// The object itself, or its component that has this property.
  Entity& TargetOn(Object& object, const Node& where) const;

  /// 0 for a value that is swapped whole.
  int NumberCount() const { return count_; }
  bool IsSwitch() const { return kind_ == Kind::Active || kind_ == Kind::Enabled || kind_ == Kind::Bool; }
  bool IsObjectSwitch() const { return kind_ == Kind::Active; }

  Numbers ReadNumbers(const Node& value) const;
  Numbers Get(Entity& target) const;
  void Set(Entity& target, const Numbers& numbers) const;

  Stored ReadStored(const Node& value, const Reader& reader) const;
  /// Reuses the spare component in `stored` where it can.
  void Store(Entity& target, Stored& stored) const;
  void Set(Entity& target, const Stored& stored) const;

 private:
  enum class Kind : uint8_t { Position, Angle, Scale, Tilt, Active, Enabled, Bool, Int, Floats, Colour, Whole };

  void NamePose(std::string_view name, const Node& where);
  void NameSetting(std::string_view name, const Node& where);
  void NarrowTo(std::string_view part, const Node& where);
  void* SettingOf(Entity& component) const;
  /// All numbers of the value of which this property may be a part.
  Numbers GetAll(Entity& target) const;
  void SetAll(Entity& target, const Numbers& all) const;

  Kind kind_ = Kind::Whole;
  int first_ = 0;
  int count_ = 0;
  int countOfAll_ = 0;
  const ComponentType* component_ = nullptr;
  const FieldInfo* field_ = nullptr;
};

}  // namespace ember
