/*
 * Builds objects from expanded content. A template is built once per file and then shared until
 * `ReleaseTemplates`, while a scene is built anew on each call. Both create the objects first and
 * read settings second.
 */
#include "engine/content/loading/builder.h"
#include "engine/content/loading/scene_catalogue.h"
#include "engine/scene/spawn.h"
#include "engine/scene/system.h"

namespace ember {
namespace {

struct LoadedTemplates : System {
  std::map<std::string, Ref<Object>, std::less<>> byFile;
};

}  // namespace

Object& Template(std::string_view name) {
  const std::string file = TemplateFile(name);
  if (file.empty()) throw ContentError("there is no template \"" + std::string(name) + "\"");
  // Keyed by file, so different names for one file share an object. The reference stays valid
  // while reading settings adds other templates to the map.
  Ref<Object>& loaded = Use<LoadedTemplates>().byFile[file];
  if (!loaded) {
    Builder builder(ExpandFile(file, {}), file.substr(file.find_last_of('/') + 1));
    // Known before its settings are read, since they may lead back to it.
    loaded = builder.Top();
    builder.ReadSettings();
  }
  return *loaded;
}

void ReleaseTemplates() {
  // The map is already empty when the first object is destroyed.
  for (const auto& [file, object] : std::exchange(Use<LoadedTemplates>().byFile, {})) DestroyImmediate(object);
}

Object& BuildScene(std::string_view name) {
  const std::optional<SceneSource> source = FindScene(name);
  if (!source) throw ContentError("there is no scene \"" + std::string(name) + "\"");
  const Node top = ExpandFile(source->file, source->arguments);
  for (const auto& [key, value] : top.Entries()) {
    if (key != "children" && key != kTopOfFilesKey) value.Fail("a scene has only `children`, not \"" + key + "\"");
  }
  Builder builder(top, source->name);
  builder.ReadSettings();
  return builder.Top();
}

}  // namespace ember
