/*
 * Reads, checks and visits a value whose C++ type is unknown here, by way of tables of fields,
 * actions and checks. Each entry holds an offset from the start of the value, and Inherit shifts
 * those offsets when a base's tables are taken over.
 */
#include "engine/content/description.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/content/node.h"

namespace ember {
namespace {

/// From the back, so that a derived class's entry hides its base's.
template <class Info>
const Info* FindByName(const std::vector<Info>& infos, std::string_view name) {
  const auto found = std::find_if(infos.rbegin(), infos.rend(), [name](const Info& info) { return info.name == name; });
  return found == infos.rend() ? nullptr : &*found;
}

std::string Expectation(Range range) {
  // This bound is the smallest normal float, which would be unhelpful in a message.
  if (range.min == Positive.min) return "above 0";
  if (range.max == Range{}.max) return fmt::format("of {} or more", range.min);
  return fmt::format("from {} to {}", range.min, range.max);
}

void CheckRange(const FieldInfo& field, const Node& node) {
  if (node.IsList()) {
    // Goes down into nested lists, so the range holds for the numbers at every depth.
    for (const Node& item : node.Items()) CheckRange(field, item);
  } else if (node.IsScalar() && (node.Float() < field.range.min || node.Float() > field.range.max)) {
    node.Fail(fmt::format("expected a number {} for \"{}\"", Expectation(field.range), field.name));
  }
}

bool IsBlank(const Node* node) { return !node || node->IsNull() || (node->IsList() && node->Items().empty()); }

}  // namespace

const FieldInfo* Description::FindField(std::string_view name) const { return FindByName(fields, name); }

const ActionInfo* Description::FindAction(std::string_view name) const { return FindByName(actions, name); }

void Description::Read(void* self, const Node& node, const Reader& reader, std::string_view ignoredKey) const {
  for (const auto& [key, value] : node.Entries()) {
    if (key == ignoredKey) continue;
    const FieldInfo* field = FindField(key);
    if (!field) {
      std::string known;
      for (const FieldInfo& other : fields) known += " " + std::string(other.name);
      value.Fail(fmt::format("unknown setting \"{}\"; expected one of:{}", key, known));
    }
    // Null asks for the default, whether or not a base gave something else.
    if (value.IsNull()) continue;
    // Fields are written as they are reached. A failure leaves the earlier ones set, so the caller
    // has to discard the value, as Builder does with its whole tree.
    field->type->read(field->In(self), value, reader);
    // Settings without a range must skip this, because CheckRange reads every scalar as a number
    // and the setting may be text.
    if (field->range.min != Range{}.min || field->range.max != Range{}.max) CheckRange(*field, value);
  }
  // Runs over the fields rather than the entries to catch keys that are absent. Null and an empty
  // list count as missing too.
  for (const FieldInfo& field : fields) {
    if (field.required && IsBlank(node.Find(field.name)))
      node.Fail(fmt::format("expected a value for \"{}\"", field.name));
  }
}

void Description::Check(void* self, const Node& node) const {
  for (const CheckInfo& check : checks) {
    if (const std::string problem = check.call(check.method, self); !problem.empty()) node.Fail(problem);
  }
}

void Description::VisitRefs(void* self, RefVisitor visit) const {
  for (const FieldInfo& field : fields) {
    if (field.type->visitRefs) field.type->visitRefs(field.In(self), visit);
  }
}

void Description::Inherit(const Description& base, ptrdiff_t baseOffset) {
  // Entries go to the back, where FindByName looks first, so a base must be inherited before the
  // class adds its own. A field at 8 in a base that lies 16 bytes into the class ends up at 24.
  for (const FieldInfo& field : base.fields) fields.emplace_back(field).offset += baseOffset;
  for (const ActionInfo& action : base.actions) actions.emplace_back(action).method.selfOffset += baseOffset;
  for (const CheckInfo& check : base.checks) checks.emplace_back(check).method.selfOffset += baseOffset;
  runsBefore.insert(runsBefore.end(), base.runsBefore.begin(), base.runsBefore.end());
}

}  // namespace ember
