#include "engine/content/loading/expansion.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/loading/library.h"

namespace ember {
namespace {

using Entries = std::vector<Node::Entry>;

/// Stops a file that extends or includes itself.
class NestingGuard {
 public:
  explicit NestingGuard(const Node& node) {
    constexpr int kDeepest = 40;
    // Must come before the count goes up: when this throws, the destructor does not run to take it
    // down again.
    if (depth_ >= kDeepest) node.Fail("this file ends up containing itself");
    ++depth_;
  }
  ~NestingGuard() { --depth_; }

 private:
  // Shared by includes and templates, so a cycle that passes through both is caught as well.
  static inline int depth_ = 0;
};

Node Merge(const Node& base, const Node& override);

/// Maps merge key by key, and null removes a key. Anything else replaces, as does a child with a base of its own.
void MergeEntry(Entries& entries, const std::string& key, const Node& value) {
  const auto old = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.key == key; });
  if (old == entries.end()) {
    // A null that matches nothing is kept too, so that Builder can report a child or component
    // that was not there to remove.
    entries.push_back({key, value});
  } else if (value.IsNull()) {
    entries.erase(old);
  } else if (key == kTopOfFilesKey) {
    // Files add up instead of replacing one another, since Builder::TopOfFile needs every file
    // that went into the object.
    std::vector<Node> files = old->value.Items();
    files.insert(files.end(), value.Items().begin(), value.Items().end());
    old->value = Node(value.Where(), std::move(files));
  } else {
    old->value = value.IsMap() && value.Find(kTopOfFilesKey) ? value : Merge(old->value, value);
  }
}

Node Merge(const Node& base, const Node& override) {
  if (!base.IsMap() || !override.IsMap()) return override;
  // Starting from the base keeps its order, with new keys at the end: {a: 1, b: 2} under {b: null,
  // c: 3} gives {a: 1, c: 3}.
  Entries entries = base.Entries();
  for (const auto& [key, value] : override.Entries()) MergeEntry(entries, key, value);
  // The result bears the base's position. A child that is merely adjusted elsewhere therefore
  // still counts as part of the base's file in Builder::FindNamed.
  return {base.Where(), std::move(entries)};
}

/// What is not a parameter stays as it is, so that mark-up such as <b> passes.
std::string FillText(std::string text, const Parameters& parameters) {
  for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
    const size_t close = text.find('>', open);
    if (close == std::string::npos) break;
    const auto parameter = parameters.find(std::string_view(text).substr(open + 1, close - open - 1));
    if (parameter == parameters.end()) {
      // Steps over the bracket alone, so a parameter inside mark-up is still found: with name set
      // to Bo, "<b><name></b>" becomes "<b>Bo</b>".
      ++open;
      continue;
    }
    text.replace(open, close - open + 1, parameter->second.Text());
    // Continues behind the inserted text. It is not filled again, so a parameter whose text
    // contains its own mark cannot loop forever.
    open += parameter->second.Text().size();
  }
  return text;
}

/// A value that is nothing but a parameter becomes that parameter, even if it is a list or a map.
Node FillScalar(const Node& node, const Parameters& parameters) {
  if (!node.IsScalar() || node.Text().find('<') == std::string::npos) return node;
  const std::string_view text = node.Text();
  if (text.starts_with('<') && text.ends_with('>')) {
    // For "<a> and <b>" this looks up "a> and <b", finds nothing and leaves the work to FillText.
    const auto parameter = parameters.find(text.substr(1, text.size() - 2));
    if (parameter != parameters.end()) return parameter->second;
  }
  return {node.Where(), FillText(node.Text(), parameters)};
}

Node Include(const Node& name, const Parameters& parameters) {
  const NestingGuard guard(name);
  if (!Content::Exists(name.Text())) name.Fail("there is no content/" + name.Text() + ".yaml to include");
  return ExpandValue(Content::File(name.Text()), parameters);
}

Node ExpandMap(const Node& map, const Parameters& parameters) {
  Entries entries;
  bool changed = false;
  for (const auto& [key, value] : map.Entries()) {
    entries.push_back({FillText(key, parameters), ExpandValue(value, parameters)});
    // Tracks whether anything differs, so that an untouched map can be returned as it is instead
    // of being rebuilt.
    changed = changed || entries.back().key != key || !entries.back().value.IsSame(value);
  }
  const Node* include = map.Find("include");
  if (!include) return changed ? Node(map.Where(), std::move(entries)) : map;

  // The included file sees all parameters from here, with those of `with` on top. The values of
  // `with` are themselves expanded in the outer scope.
  Parameters inner = parameters;
  AddParameters(inner, map.Find("with"), parameters);
  const Node included = Include(FillScalar(*include, parameters), inner);
  std::erase_if(entries, [](const Node::Entry& entry) { return entry.key == "include" || entry.key == "with"; });
  // An include on its own may yield a list or a scalar. Entries beside it override those of an
  // included map, and replace anything else entirely.
  return entries.empty() ? included : Merge(included, Node(map.Where(), std::move(entries)));
}

std::vector<Node> AsList(const Node& node) { return node.IsScalar() ? std::vector{node} : node.Items(); }

/// One set of parameters for each copy that `repeat` asks for: a count, or a list of values or of rows.
std::vector<Parameters> RepeatRows(const Node& repeat) {
  if (repeat.IsScalar() && repeat.Int() < 0) repeat.Fail("expected a count of 0 or more");
  std::vector<Parameters> rows(repeat.IsScalar() ? repeat.Int() : repeat.Items().size());
  for (size_t i = 0; i < rows.size(); ++i) {
    // A repeat of 3 gives index 0, 1, 2 and number 1, 2, 3.
    rows[i]["index"] = Node(repeat.Where(), std::to_string(i));
    rows[i]["number"] = Node(repeat.Where(), std::to_string(i + 1));
    if (repeat.IsScalar()) continue;
    const Node& item = rows[i]["item"] = repeat.Items()[i];
    // Each key of a row becomes a parameter of its own, and a key called "index" or "number"
    // replaces the counter.
    if (item.IsMap()) AddParameters(rows[i], &item, {});
  }
  return rows;
}

Parameters Joined(Parameters inner, const Parameters& outer) {
  // insert leaves existing keys alone, so the inner parameters win.
  inner.insert(outer.begin(), outer.end());
  return inner;
}

Node ExpandChildren(const Node& children, const Parameters& scope);

/// `scope` is what the object's own text sees, `arguments` what its bases get.
Entries ExpandObject(const Node& object, const Parameters& scope, const Parameters& arguments, bool inheritName) {
  Entries entries;
  if (const Node* bases = object.Find("base")) {
    // Bases merge in the order listed, so a later one overrides an earlier one, and the object's
    // own entries below override them all.
    for (const Node& base : AsList(ExpandValue(*bases, scope))) {
      const std::string file = TemplateFile(base.Text());
      if (file.empty()) base.Fail("there is no template \"" + base.Text() + "\"");
      const Node expanded = ExpandFile(file, arguments);
      for (const auto& [key, value] : expanded.Entries()) {
        // A child goes by its key, so the name of its base is dropped. A name written on the child
        // itself still counts.
        if (inheritName || key != "name") MergeEntry(entries, key, value);
      }
    }
  }
  for (const auto& [key, value] : object.Entries()) {
    // These keys only steer the expansion; Builder would take them for components.
    if (key == "base" || key == "with" || key == "repeat" || key == "abstract") continue;
    MergeEntry(entries, FillText(key, scope),
               key == "children" ? ExpandChildren(value, scope) : ExpandValue(value, scope));
  }
  return entries;
}

Node ExpandChild(const Node& child, const Parameters& outerScope, Parameters arguments) {
  // Has to stay null for MergeEntry to remove the inherited child.
  if (child.IsNull()) return child;
  // The values of `with` may use the parameters of the current repeat row as well as the outer
  // ones.
  if (const Node* with = child.Find("with")) AddParameters(arguments, with, Joined(arguments, outerScope));
  // Same result as the line below, without copying the scope.
  if (arguments.empty()) return {child.Where(), ExpandObject(child, outerScope, {}, false)};
  // The object's own text sees both sets, but its bases get only the arguments. A template thus
  // does not pick up parameters that happen to be in scope where it is used.
  return {child.Where(), ExpandObject(child, Joined(arguments, outerScope), arguments, false)};
}

Node ExpandChildren(const Node& children, const Parameters& scope) {
  Entries entries;
  // The whole map of children may be a parameter, and so may each child below.
  const Node map = FillScalar(children, scope);
  for (const auto& [name, written] : map.Entries()) {
    const Node child = FillScalar(written, scope);
    const Node* repeat = child.Find("repeat");
    if (!repeat) {
      entries.push_back({FillText(name, scope), ExpandChild(child, scope, {})});
      continue;
    }
    // Keeps the copies' names apart: "gun" with a repeat of 2 becomes gun0 and gun1.
    const std::string pattern = name.find('<') == std::string::npos ? name + "<index>" : name;
    for (const Parameters& row : RepeatRows(ExpandValue(*repeat, scope))) {
      // The row is filled in first, so its parameters win over those of the same name in the
      // scope.
      entries.push_back({FillText(FillText(pattern, row), scope), ExpandChild(child, scope, row)});
    }
  }
  return {children.Where(), std::move(entries)};
}

}  // namespace

std::string TemplateFile(std::string_view name) {
  // A file under templates/ is preferred to one whose path is the name itself.
  for (const std::string& file : {"templates/" + std::string(name), std::string(name)}) {
    if (Content::Exists(file)) return file;
  }
  return {};
}

Node ExpandFile(const std::string& file, const Parameters& arguments) {
  if (arguments.empty()) {
    // Only an expansion without arguments can be shared, since arguments may change any text in
    // it.
    if (const Node* known = Use<Library>().Expanded(file)) return *known;
  }
  const Node& top = Content::File(file);
  const NestingGuard guard(top);
  // At the top of a file `with` gives defaults, and each may use those before it.
  Parameters scope = arguments;
  if (const Node* defaults = top.Find("with")) {
    // Without an include the defaults are left unexpanded here, because the loop has to expand
    // them one by one for each to see those before it.
    const Node listed = defaults->Find("include") ? ExpandValue(*defaults, scope) : *defaults;
    for (const auto& [name, value] : listed.Entries()) {
      // An argument from the caller wins over the default.
      if (!scope.contains(name)) scope.emplace(name, ExpandValue(value, scope));
    }
  }
  // Passing the scope twice hands the file's defaults on to its bases as well.
  Entries entries = ExpandObject(top, scope, scope, true);
  // Added after the bases, whose lists are already merged, so the object's own file comes last.
  MergeEntry(entries, kTopOfFilesKey, Node(top.Where(), std::vector{top}));
  Node expanded(top.Where(), std::move(entries));
  if (arguments.empty()) Use<Library>().KeepExpanded(file, expanded);
  return expanded;
}

Node ExpandValue(const Node& value, const Parameters& parameters) {
  if (value.IsMap()) return ExpandMap(value, parameters);
  if (!value.IsList()) return FillScalar(value, parameters);
  std::vector<Node> items;
  bool changed = false;
  for (const Node& item : value.Items()) {
    items.push_back(ExpandValue(item, parameters));
    changed = changed || !items.back().IsSame(item);
  }
  return changed ? Node(value.Where(), std::move(items)) : value;
}

void AddParameters(Parameters& parameters, const Node* map, const Parameters& scope) {
  if (!map) return;
  // The map is expanded as a whole before anything is stored, so its entries cannot use one
  // another, unlike the defaults at the top of a file.
  const Node expanded = ExpandValue(*map, scope);
  for (const auto& [name, value] : expanded.Entries()) parameters[name] = value;
}

}  // namespace ember
