/*
 * Turns an expanded node into a tree of objects in two passes. The constructor creates the objects
 * and attaches their components, putting the settings aside. ReadSettings then fills in the
 * components and runs their checks. The maps from objects to nodes and from names to objects,
 * filled in the first pass, let references be resolved in the second.
 */
#include "engine/content/loading/builder.h"

#include <fmt/core.h>

#include "engine/content/loading/expansion.h"
#include "engine/content/values.h"
#include "engine/scene/layers.h"

namespace ember {
namespace {

// The Reader is an empty one, so this suits only plain values that contain no references.
template <class T>
T As(const Node& node) {
  T value{};
  ReadValue(value, node, Reader{});
  return value;
}

int ReadLayer(const Node& node) {
  const int layer = Layers::Find(node.Text());
  if (layer < 0) node.Fail("expected a layer of content/layers.yaml, not \"" + node.Text() + "\"");
  return layer;
}

}  // namespace

// No destructor runs when a constructor throws, so the half-built tree has to be destroyed here.
Builder::Builder(const Node& top, std::string_view name) : top_(new Object(name)) {
  try {
    Fill(*top_, top);
  } catch (...) {
    DestroyImmediate(top_);
    throw;
  }
}

void Builder::Fill(Object& object, const Node& node) {
  // Expansion uses up a null that removes something, so one that arrives here had nothing to
  // remove.
  if (node.IsNull()) node.Fail("no inherited child \"" + object.Name() + "\" to remove; an empty object is {}");
  nodes_.emplace(&object, node);
  for (const auto& [key, value] : node.Entries()) {
    if (key == "children") {
      for (const auto& [name, child] : value.Entries()) Fill(Object::Create(name, &object), child);
    } else if (key != kTopOfFilesKey && !ReadProperty(object, key, value)) {
      AddComponent(object, key, value);
    }
  }
  // Entered only now because a "name" property may have changed the name. The key is just a view,
  // so the name must stay as it is while lookups are made. Objects may share a name; FindNamed
  // chooses between them.
  byName_.emplace(object.Name(), &object);
}

bool Builder::ReadProperty(Object& object, const std::string& key, const Node& value) {
  using Setter = void (*)(Object&, const Node&);
  static constexpr std::pair<std::string_view, Setter> kProperties[] = {
      {"name", [](Object& o, const Node& v) { o.SetName(v.Text()); }},
      {"tag", [](Object& o, const Node& v) { o.SetTag(v.Text()); }},
      {"layer", [](Object& o, const Node& v) { o.SetLayer(ReadLayer(v)); }},
      {"active", [](Object& o, const Node& v) { o.SetActive(v.Bool()); }},
      {"at", [](Object& o, const Node& v) { o.SetLocalPosition(As<Vec3>(v)); }},
      {"angle", [](Object& o, const Node& v) { o.SetLocalAngle(v.Float()); }},
      {"scale", [](Object& o, const Node& v) { o.SetLocalScale(As<Vec2>(v)); }},
      {"pool", [](Object& o, const Node& v) { o.pooled_ = v.Bool(); }},
  };
  for (const auto& [name, set] : kProperties) {
    if (name != key) continue;
    set(object, value);
    return true;
  }
  // Tells Fill to take the key for a component type.
  return false;
}

void Builder::AddComponent(Object& object, const std::string& key, const Node& settings) {
  // What follows a # only tells two components of one type apart.
  ComponentType* type = ComponentType::Named(std::string_view(key).substr(0, key.find('#')));
  if (!type || !type->create) settings.Fail("expected a component, not \"" + key + "\"");
  if (settings.IsNull()) settings.Fail("no inherited " + key + " to remove; a component without settings is {}");
  // Only put aside, since the settings may refer to objects that do not exist yet.
  settings_.push_back({&object.AttachComponent(*type), settings});
}

void Builder::ReadSettings() {
  try {
    for (const auto& [component, node] : settings_) {
      const Reader reader(*this, component->object());
      // The cast gives the start of the complete object, from which field offsets count. "enabled"
      // belongs to every component rather than to a description, so it is applied separately.
      component->Type().describe().Read(dynamic_cast<void*>(component), node, reader, "enabled");
      if (const Node* enabled = node.Find("enabled")) component->SetEnabled(enabled->Bool());
    }
    // A loop of its own, so that checks run when all components have their settings.
    for (const auto& [component, node] : settings_)
      component->Type().describe().Check(dynamic_cast<void*>(component), node);
  } catch (...) {
    // Top() must not be used after this.
    DestroyImmediate(top_);
    throw;
  }
}

Object& Builder::TopOfFile(Object& owner, const Node& reference) const {
  // An included file has no top object; it borrows the nearest.
  Object* nearest = nullptr;
  for (Object* object = &owner; object; object = object->Parent()) {
    // The owner must be an object that this builder filled, as at() throws for others.
    const Node* files = nodes_.at(object).Find(kTopOfFilesKey);
    if (!files) continue;
    // The list names the object's own file and those of its bases, so a reference written in a
    // base leads to the object that extends it.
    for (const Node& file : files->Items()) {
      if (file.Where().file == reference.Where().file) return *object;
    }
    if (!nearest) nearest = object;
  }
  return nearest ? *nearest : *top_;
}

Object& Builder::FindNamed(std::string_view name, Object& owner, const Node& reference) const {
  std::vector<Object*> matches;
  for (auto [entry, end] = byName_.equal_range(name); entry != end; ++entry) matches.push_back(entry->second);

  // A preference that no match meets is ignored, so this never empties the list. With three
  // objects of one name, two of them below the top and one of those from the reference's file, the
  // list shrinks from 3 to 2 to 1.
  const auto prefer = [&matches](const auto& isPreferred) {
    if (std::any_of(matches.begin(), matches.end(), isPreferred)) std::erase_if(matches, std::not_fn(isPreferred));
  };
  const Object& top = TopOfFile(owner, reference);
  prefer([&](const Object* match) { return match->IsWithin(top); });
  prefer([&](const Object* match) { return nodes_.at(match).Where().file == reference.Where().file; });
  if (matches.size() != 1) {
    reference.Fail(fmt::format("expected one object named \"{}\", but there are {}", name, matches.size()));
  }
  return *matches.front();
}

}  // namespace ember
