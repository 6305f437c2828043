/*
 * Follows the references written in content to objects and components. `Resolve` chooses a
 * starting object by the first character and lets `Walk` take the remaining steps; a plain path
 * that fails from the owner is then tried as a template. `Spread` comes before this for lists and
 * rewrites each `*` as child indices, which `Walk` reads as `#n`. A reference that leads nowhere
 * fails at the place where it was written.
 */
#include "engine/content/reader.h"

#include <fmt/core.h>

#include "engine/content/loading/builder.h"
#include "engine/content/loading/expansion.h"
#include "engine/scene/internal/type_name.h"
#include "engine/scene/spawn.h"

namespace ember {
namespace {

// Cuts the first step off the path: `a/b/c` answers `a` and leaves `b/c`. The last step leaves an
// empty path, which ends the loop in `Walk`.
std::string_view TakeStep(std::string_view& path) {
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  return step;
}

/// Null when the path leads nowhere. A step of `#n` means the child at that index.
Object* Walk(Object* object, std::string_view path) {
  while (object && !path.empty()) {
    const std::string_view step = TakeStep(path);
    if (step == "..") {
      object = object->Parent();
    } else if (step.starts_with('#')) {
      const int index = std::atoi(std::string(step.substr(1)).c_str());
      object = index >= 0 && index < object->ChildCount() ? &object->Child(index) : nullptr;
    } else if (step != ".") {
      object = object->FindChild(step);
    }
  }
  return object;
}

/// Also finds an object inside a template, as in "ships/ship0/skins".
Object* FindInTemplates(std::string_view path) {
  // Tries the longest name first. For `ships/ship0/skins` that is the whole path, then
  // `ships/ship0` with `skins` left to walk. The first name that has a file decides, even if the
  // rest then leads nowhere.
  for (size_t end = path.size(); end != std::string_view::npos && end > 0; end = path.find_last_of('/', end - 1)) {
    if (TemplateFile(path.substr(0, end)).empty()) continue;
    // When the whole path is the template, `end + 1` lies beyond its end, where `substr` would
    // throw.
    return Walk(&Template(path.substr(0, end)), path.substr(std::min(end + 1, path.size())));
  }
  return nullptr;
}

}  // namespace

Object& Reader::Resolve(const Node& reference) const {
  std::string_view path = reference.Text();
  // The part after the colon names a component, which `ResolveComponent` reads for itself.
  path = path.substr(0, path.find(':'));
  Object* found = nullptr;
  if (owner_ && path.starts_with('/')) {
    found = Walk(&builder_->Top(), path.substr(1));
  } else if (owner_ && (path.starts_with('^') || path.starts_with('$'))) {
    const std::string_view first = TakeStep(path);
    found = Walk(first == "^" ? &builder_->TopOfFile(*owner_, reference)
                              : &builder_->FindNamed(first.substr(1), *owner_, reference),
                 path);
  } else if (!path.empty()) {
    // Without an owner this is null at once, which leaves only templates. With one, a child comes
    // before a template of the same path, and a path that begins with a dot never means a
    // template.
    found = Walk(owner_, path);
    if (!found && !path.starts_with('.')) found = FindInTemplates(path);
  }
  if (!found) {
    reference.Fail(fmt::format("expected an object or a template, but \"{}\" leads nowhere{}", reference.Text(),
                               owner_ ? " from " + owner_->Path() : ""));
  }
  return *found;
}

std::vector<Node> Reader::Spread(const Node& reference) const {
  const size_t star = reference.IsScalar() ? reference.Text().find('*') : std::string::npos;
  // Anything but text passes through as it is, and fails later in `Resolve`.
  if (star == std::string::npos) return {reference};
  const std::string before = reference.Text().substr(0, star);
  const std::string after = reference.Text().substr(star + 1);
  const Object& parent = Resolve(Node(reference.Where(), before.empty() ? "." : before));
  std::vector<Node> all;
  for (int i = 0; i < parent.ChildCount(); ++i) {
    for (const Node& one : Spread(Node(reference.Where(), fmt::format("{}#{}{}", before, i, after))))
      all.push_back(one);
  }
  return all;
}

std::vector<Object*> Reader::ResolveAll(const Node& reference) const {
  std::vector<Object*> all;
  for (const Node& one : Spread(reference)) all.push_back(&Resolve(one));
  return all;
}

Component& Reader::ResolveComponent(const Node& reference, bool (*matches)(const Component&),
                                    const std::type_info& id) const {
  const Object& object = Resolve(reference);
  const size_t colon = reference.Text().find(':');
  const ComponentType* named = nullptr;
  if (colon != std::string::npos) {
    named = ComponentType::Named(std::string_view(reference.Text()).substr(colon + 1));
    if (!named) reference.Fail("expected a component after the colon in \"" + reference.Text() + "\"");
  }
  for (Component* component : object.Components()) {
    // The first component that fits wins. A type after the colon narrows the choice but does not
    // replace the type that the setting asks for.
    if (matches(*component) && (!named || named->matches(*component))) return *component;
  }
  reference.Fail(fmt::format("expected a {} on {}", named ? std::string(named->name) : TypeName(id), object.Path()));
}

}  // namespace ember
