/*
 * Turns a name into access to one value of an object or component. The constructor settles kind_,
 * the window first_ and count_ within the value's numbers, and for settings component_ and field_;
 * TargetOn then finds the entity that the getters and setters expect. Numbers travel through
 * GetAll and SetAll, which deal with the full value, while Get and Set cut out the window. A
 * setting of any other type has a count_ of 0 and goes through ReadStored, Store and the Set that
 * takes a Stored.
 */
#include "engine/animation/property.h"

#include <fmt/core.h>

#include <cstring>

#include "engine/content/values.h"

namespace ember {
namespace {

// These casts are unchecked: a target must come from TargetOn of an equal property, which gives
// the object for a pose name and the component otherwise.
Object& AsObject(Entity& target) { return static_cast<Object&>(target); }
Component& AsComponent(Entity& target) { return static_cast<Component&>(target); }

template <class T>
T ReadAs(const Node& node) {
  T value{};
  ReadValue(value, node, Reader{});
  return value;
}

/// Splits at the first dot; without one the second half is empty.
std::pair<std::string_view, std::string_view> SplitAtDot(std::string_view text) {
  const size_t dot = text.find('.');
  return {text.substr(0, dot), dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1)};
}

}  // namespace

Property::Property(std::string_view name, const Node& where) {
  const auto [component, setting] = SplitAtDot(name);
  if (setting.empty()) {
    NamePose(name, where);
    return;
  }
  component_ = ComponentType::Named(component);
  if (!component_ || !component_->create) where.Fail(fmt::format("expected a component, not \"{}\"", component));
  const auto [field, part] = SplitAtDot(setting);
  NameSetting(field, where);
  // Taken before NarrowTo shrinks count_ to 1, because GetAll and SetAll copy the full setting.
  // For "Rect.at.y", if `at` is a Vec2, this stays 2 while count_ becomes 1.
  countOfAll_ = count_;
  if (!part.empty()) NarrowTo(part, where);
}

void Property::NamePose(std::string_view name, const Node& where) {
  struct Row {
    std::string_view name;
    Kind kind;
    int first;
    int count;
  };
  // The two numbers pick a window in what GetAll returns. "position" spans x and y but not z, so
  // setting it leaves z alone.
  static constexpr Row kRows[] = {{"position", Kind::Position, 0, 2}, {"x", Kind::Position, 0, 1},
                                  {"y", Kind::Position, 1, 1},        {"z", Kind::Position, 2, 1},
                                  {"angle", Kind::Angle, 0, 1},       {"scale", Kind::Scale, 0, 2},
                                  {"scaleX", Kind::Scale, 0, 1},      {"scaleY", Kind::Scale, 1, 1},
                                  {"tilt", Kind::Tilt, 0, 2},         {"active", Kind::Active, 0, 1}};
  const Row* row = std::ranges::find(kRows, name, &Row::name);
  if (row == std::end(kRows)) {
    where.Fail(fmt::format(
        "expected position, x, y, z, angle, scale, scaleX, scaleY, tilt, active or Component.setting, not \"{}\"",
        name));
  }
  kind_ = row->kind;
  first_ = row->first;
  count_ = row->count;
}

void Property::NameSetting(std::string_view name, const Node& where) {
  if (name == "enabled") {
    kind_ = Kind::Enabled;
    count_ = 1;
    return;
  }
  field_ = component_->describe().FindField(name);
  if (!field_) where.Fail(fmt::format("expected a setting of {}, not \"{}\"", component_->name, name));
  // StateMachine::VisitRefs goes through targets and calls but not through stored values, so a
  // reference inside one would be missed.
  if (field_->type->visitRefs) where.Fail(fmt::format("\"{}\" may hold references, and cannot be animated", name));

  struct Row {
    const std::type_info& id;
    Kind kind;
    int count;
  };
  static const Row kRows[] = {{typeid(bool), Kind::Bool, 1},    {typeid(int), Kind::Int, 1},
                              {typeid(float), Kind::Floats, 1}, {typeid(Vec2), Kind::Floats, 2},
                              {typeid(Vec3), Kind::Floats, 3},  {typeid(Color), Kind::Colour, 4}};
  // A type without a row keeps Kind::Whole and a count_ of 0, which marks it as swapped whole.
  for (const Row& row : kRows) {
    if (row.id != *field_->type->id) continue;
    kind_ = row.kind;
    count_ = row.count;
  }
}

void Property::NarrowTo(std::string_view part, const Node& where) {
  // The letters are cut to the setting's size, so z of a Vec2 is refused. The test of count_ below
  // also turns down x of a lone float, which the letters would allow.
  const std::string_view parts = std::string_view(kind_ == Kind::Colour ? "rgba" : "xyz").substr(0, count_);
  if (count_ < 2 || part.size() != 1 || parts.find(part) == std::string_view::npos) {
    where.Fail(fmt::format("expected x, y or z of a vector, or r, g, b or a of a colour, not \"{}\"", part));
  }
  first_ = static_cast<int>(parts.find(part));
  count_ = 1;
}

Entity& Property::TargetOn(Object& object, const Node& where) const {
  if (!component_) return object;
  for (Component* component : object.Components()) {
    if (&component->Type() == component_) return *component;
  }
  where.Fail(fmt::format("expected a {} on \"{}\"", component_->name, object.Name()));
}

Property::Numbers Property::ReadNumbers(const Node& value) const {
  // Switches come first because they have a count_ of 1 too, but are written as booleans.
  if (IsSwitch()) return {value.Bool() ? 1.0F : 0.0F};
  if (count_ == 1) return {value.Float()};
  if (kind_ == Kind::Colour) {
    const auto color = ReadAs<Color>(value);
    return {color.r, color.g, color.b, color.a};
  }
  const Vec3 vector = count_ == 2 ? WithZ(ReadAs<Vec2>(value)) : ReadAs<Vec3>(value);
  return {vector.x, vector.y, vector.z};
}

Property::Numbers Property::Get(Entity& target) const {
  Numbers numbers{};
  std::copy_n(GetAll(target).begin() + first_, count_, numbers.begin());
  return numbers;
}

void Property::Set(Entity& target, const Numbers& numbers) const {
  // The present numbers are read first so that those outside the window survive: setting "y" to 9
  // on a position of (3, 4, 5) writes (3, 9, 5).
  Numbers all = GetAll(target);
  std::copy_n(numbers.begin(), count_, all.begin() + first_);
  SetAll(target, all);
}

Property::Numbers Property::GetAll(Entity& target) const {
  switch (kind_) {
    case Kind::Position: {
      const Vec3 position = AsObject(target).LocalPosition();
      return {position.x, position.y, position.z};
    }
    case Kind::Angle: return {AsObject(target).LocalAngle()};
    case Kind::Scale: return {AsObject(target).LocalScale().x, AsObject(target).LocalScale().y};
    case Kind::Tilt: return {AsObject(target).Tilt().x, AsObject(target).Tilt().y};
    case Kind::Active: return {static_cast<float>(AsObject(target).IsActiveSelf())};
    case Kind::Enabled: return {static_cast<float>(AsComponent(target).IsEnabled())};
    case Kind::Bool: return {static_cast<float>(*static_cast<bool*>(SettingOf(target)))};
    case Kind::Int: return {static_cast<float>(*static_cast<int*>(SettingOf(target)))};
    default: {
      Numbers all{};
      // Relies on the vectors and Color being plain floats in a row, in the order of their
      // letters.
      std::memcpy(all.data(), SettingOf(target), countOfAll_ * sizeof(float));
      return all;
    }
  }
}

void Property::SetAll(Entity& target, const Numbers& all) const {
  switch (kind_) {
    case Kind::Position: return AsObject(target).SetLocalPosition(Vec3{all[0], all[1], all[2]});
    case Kind::Angle: return AsObject(target).SetLocalAngle(all[0]);
    case Kind::Scale: return AsObject(target).SetLocalScale(Vec2{all[0], all[1]});
    case Kind::Tilt: return AsObject(target).SetTilt({all[0], all[1]});
    case Kind::Active: return AsObject(target).SetActive(all[0] != 0);
    case Kind::Enabled: return AsComponent(target).SetEnabled(all[0] != 0);
    case Kind::Bool: *static_cast<bool*>(SettingOf(target)) = all[0] != 0; return;
    // Interpolation gives fractions, so 2.6 becomes 3 where a plain cast would give 2.
    case Kind::Int: *static_cast<int*>(SettingOf(target)) = static_cast<int>(std::lround(all[0])); return;
    default: std::memcpy(SettingOf(target), all.data(), countOfAll_ * sizeof(float));
  }
}

Property::Stored Property::ReadStored(const Node& value, const Reader& reader) const {
  Stored stored(component_->create());
  field_->type->read(SettingOf(*stored), value, reader);
  return stored;
}

void Property::Store(Entity& target, Stored& stored) const {
  const Component* spare = stored.get();
  // A spare of another component type has no such field and is replaced; one of the same type is
  // overwritten in place, which anyone sharing the pointer will see.
  if (!spare || typeid(*spare) != *component_->id) stored.reset(component_->create());
  field_->type->copy(SettingOf(*stored), SettingOf(target));
}

void Property::Set(Entity& target, const Stored& stored) const {
  field_->type->copy(SettingOf(target), SettingOf(*stored));
}

// The cast to void* yields the start of the complete component, whichever base the reference
// names, and the field is found from there.
void* Property::SettingOf(Entity& component) const { return field_->In(dynamic_cast<void*>(&component)); }

}  // namespace ember
