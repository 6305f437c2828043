/*
 * Looks scenes up by name, ignoring case, first among the files directly in `scenes`, then among
 * the rows of the tables in `levels`; the first match wins. A row becomes the file of its table's
 * `base` with arguments from the table's `with` and from the row itself.
 */
#include "engine/content/loading/scene_catalogue.h"

#include <cctype>

#include "engine/content/content.h"

namespace ember {
namespace {

// `std::tolower` is undefined for negative values, hence the unsigned characters.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Turns `scenes/menu` into `menu`. Without a slash, `npos + 1` wraps to 0 and the whole name
// remains.
std::string Stem(const std::string& file) { return file.substr(file.find_last_of('/') + 1); }

SceneSource RowSource(const Node& table, const Node::Entry& row) {
  SceneSource source{row.key, TemplateFile(table.At("base").Text())};
  if (source.file.empty()) table.At("base").Fail("there is no such scene");
  AddParameters(source.arguments, table.Find("with"), {});
  // The scope is a copy because the arguments themselves change during the call.
  AddParameters(source.arguments, &row.value, Parameters(source.arguments));
  return source;
}

}  // namespace

std::optional<SceneSource> FindScene(std::string_view name) {
  for (const std::string& file : Content::List("scenes", false)) {
    if (SameIgnoringCase(Stem(file), name)) return SceneSource{Stem(file), file};
  }
  for (const std::string& file : Content::List("levels", false)) {
    const Node& table = Content::File(file);
    for (const Node::Entry& row : table.At("rows").Entries()) {
      if (SameIgnoringCase(row.key, name)) return RowSource(table, row);
    }
  }
  return std::nullopt;
}

std::vector<std::string> AllSceneNames() {
  std::vector<std::string> names;
  for (const std::string& file : Content::List("scenes", false)) names.push_back(Stem(file));
  for (const std::string& file : Content::List("levels", false)) {
    for (const Node::Entry& row : Content::File(file).At("rows").Entries()) names.push_back(row.key);
  }
  return names;
}

}  // namespace ember
