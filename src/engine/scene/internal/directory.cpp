/*
 * Interns names and tags as shared labels and keeps, on each label, chains of the scene's objects
 * that bear it, so a search by text need not walk the scene. Relabel moves an object between
 * labels, and the bearer counts it keeps decide which labels outlive SceneUnloaded.
 */
#include "engine/scene/internal/directory.h"

#include <memory>
#include <unordered_map>
#include <utility>

namespace ember {
namespace {

std::unordered_map<std::string_view, std::unique_ptr<Label>> labels;

}  // namespace

Label& Directory::Intern(std::string_view text) {
  if (const auto found = labels.find(text); found != labels.end()) return *found->second;
  auto label = std::make_unique<Label>(Label{std::string(text)});
  // The key views the label's own text, which stays put on the heap as long as the entry does. A
  // view of the caller's text could dangle.
  const std::string_view key = label->text;
  return *(labels[key] = std::move(label));
}

const Label* Directory::Lookup(std::string_view text) {
  const auto found = labels.find(text);
  return found == labels.end() ? nullptr : found->second.get();
}

void Directory::SceneUnloaded() {
  std::erase_if(labels, [](const auto& entry) { return entry.second->bearers == 0; });
}

void Directory::Add(Object& object) {
  ++objectCount;
  Relabel(object, *object.name_, *object.tag_);
  NoteParent(object);
}

void Directory::Remove(Object& object) {
  --objectCount;
  object.name_->named.Remove(object.nameLink_);
  object.tag_->tagged.Remove(object.tagLink_);
  roots.Remove(object.rootLink_);
}

// Add passes the object's own labels, so each count falls and rises by one and only the chains
// change.
void Directory::Relabel(Object& object, Label& name, Label& tag) {
  object.name_->named.Remove(object.nameLink_);
  object.tag_->tagged.Remove(object.tagLink_);
  --std::exchange(object.name_, &name)->bearers;
  --std::exchange(object.tag_, &tag)->bearers;
  ++name.bearers;
  ++tag.bearers;
  if (!object.inScene_ || object.IsDestroyed()) return;
  name.named.Append(object.nameLink_, object);
  if (!tag.text.empty()) tag.tagged.Append(object.tagLink_, object);
}

void Directory::NoteParent(Object& object) {
  roots.Remove(object.rootLink_);
  if (object.inScene_ && !object.parent_) roots.Append(object.rootLink_, object);
}

}  // namespace ember
