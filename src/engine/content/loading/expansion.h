#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/node.h"

// Turns content as it is written into plain trees, free of `base`, `with`, `repeat`, `include` and `<parameters>`.

namespace ember {

using Parameters = std::map<std::string, Node, std::less<>>;

/// In an expanded object: a list with a node from each file of which it is the top object.
inline constexpr const char* kTopOfFilesKey = "(top of)";

/// The file that a template's name stands for: the one under templates/ if it exists. Empty when there is none.
std::string TemplateFile(std::string_view name);

/// The object that a file describes.
Node ExpandFile(const std::string& file, const Parameters& arguments);
/// A setting or a table.
Node ExpandValue(const Node& value, const Parameters& parameters);
/// Adds the entries of a map, which may be missing, to the parameters.
void AddParameters(Parameters& parameters, const Node* map, const Parameters& scope);

}  // namespace ember
