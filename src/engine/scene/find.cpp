/*
 * Answers searches from the directory's chains of objects by name and by tag, and from the chains
 * of instances that each component type keeps. A search therefore visits only the candidates under
 * one label or type, not the whole scene.
 */
#include "engine/scene/find.h"

#include "engine/scene/internal/directory.h"

namespace ember {
namespace {

/// Do the object's ancestors bear the names in `path`, which is what stood before the object's own name?
bool LiesUnder(const Object& object, std::string_view path) {
  // Climbs from the parent while taking names off the end of the path. For "/hud/pause" the path
  // is "/hud/": "hud" must match the parent, and the "/" that is left demands that nothing lies
  // above it. For "hud/pause" nothing is left, so "hud" may lie at any depth.
  const Object* ancestor = object.Parent();
  while (path.size() > 1) {
    path.remove_suffix(1);
    // Without a slash the search gives npos, and adding 1 wraps it to 0, the start of the text.
    const size_t start = path.find_last_of('/') + 1;
    if (!ancestor || ancestor->Name() != path.substr(start)) return false;
    ancestor = ancestor->Parent();
    path = path.substr(0, start);
  }
  return path.empty() || !ancestor;
}

const Link<Object>* FirstTagged(std::string_view tag) {
  const Label* label = Directory::Lookup(tag);
  return label ? label->tagged.first : nullptr;
}

}  // namespace

Object* Find(std::string_view nameOrPath) {
  const size_t nameStart = nameOrPath.find_last_of('/') + 1;
  const Label* label = Directory::Lookup(nameOrPath.substr(nameStart));
  for (const auto* link = label ? label->named.first : nullptr; link; link = link->next) {
    // Several objects may share the name, so the search goes on past those that are inactive or
    // lie elsewhere.
    if (link->item->IsActive() && LiesUnder(*link->item, nameOrPath.substr(0, nameStart))) return link->item;
  }
  return nullptr;
}

Object* FindWithTag(std::string_view tag) {
  for (const auto* link = FirstTagged(tag); link; link = link->next) {
    if (link->item->IsActive()) return link->item;
  }
  return nullptr;
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
  std::vector<Ref<Object>> all;
  for (const auto* link = FirstTagged(tag); link; link = link->next) {
    if (link->item->IsActive()) all.emplace_back(link->item);
  }
  return all;
}

int CountWithTag(std::string_view tag) {
  int count = 0;
  for (const auto* link = FirstTagged(tag); link; link = link->next) count += link->item->IsActive() ? 1 : 0;
  return count;
}

std::vector<Component*> FindMatching(bool (*matches)(const Component&), bool includeInactive) {
  std::vector<Component*> all;
  for (const ComponentType* type : ComponentType::All()) {
    // The test is about classes, so one instance answers for the rest.
    if (!type->instances.first || !matches(*type->instances.first->item)) continue;
    for (const auto* link = type->instances.first; link; link = link->next) {
      // This asks about the object alone, so a disabled component on an active object is found
      // too.
      if (includeInactive || link->item->object().IsActive()) all.push_back(link->item);
    }
  }
  // The chains were walked type by type, so serials 2 and 9 of one class and 5 of another arrive
  // as 2, 9, 5 and must be merged.
  std::sort(all.begin(), all.end(), [](const Component* a, const Component* b) { return a->Serial() < b->Serial(); });
  return all;
}

std::vector<Ref<Object>> SceneRoots() {
  std::vector<Ref<Object>> roots;
  for (const auto* link = Use<Directory>().roots.first; link; link = link->next) roots.emplace_back(link->item);
  return roots;
}

int ObjectCount() { return Use<Directory>().objectCount; }

}  // namespace ember
