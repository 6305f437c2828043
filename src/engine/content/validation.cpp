/*
 * Pushes files, then templates, then scenes through one `attempt` wrapper, which records a thrown
 * error and carries on, so a single run gathers the failures of all three passes.
 */
#include "engine/content/validation.h"

#include <fmt/core.h>
#include <map>

#include "engine/content/content.h"
#include "engine/content/loading/builder.h"
#include "engine/scene/internal/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/spawn.h"

namespace ember {

std::vector<std::string> ValidateContent(const std::vector<std::string>& templateFolders) {
  std::map<std::string, std::string> firstPlaceOfError;
  const auto attempt = [&](const std::string& place, const auto& work) {
    try {
      work();
    } catch (const std::exception& error) {
      // `emplace` keeps an existing entry, so an error met in several places is reported once,
      // with the first of them.
      firstPlaceOfError.emplace(error.what(), place);
    }
    Use<Lifecycle>().FreeDestroyed();
  };

  for (const std::string& file : Content::List("")) attempt(file, [&] { Content::File(file); });
  for (const std::string& folder : templateFolders) {
    for (const std::string& file : Content::List(folder)) {
      attempt(file, [&] {
        // A file without the key counts as concrete and is built.
        const Node* abstract = Content::File(file).Find("abstract");
        if (!abstract || !abstract->Bool()) Template(file);
      });
    }
  }
  std::vector<std::string> scenes;
  // If this throws, `scenes` stays empty and the loop below does nothing.
  attempt("levels", [&] { scenes = Scenes::AllNames(); });
  for (const std::string& scene : scenes) attempt(scene, [&] { DestroyImmediate(BuildScene(scene)); });

  std::vector<std::string> errors;
  errors.reserve(firstPlaceOfError.size());
  for (const auto& [error, place] : firstPlaceOfError) errors.push_back(fmt::format("{} (in {})", error, place));
  return errors;
}

}  // namespace ember
