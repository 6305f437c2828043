/*
 * Checks the template format from YAML to live objects: inheritance with parameters, bindings that
 * call actions, and the messages for mistakes. Define registers a template, Make builds an object,
 * and Probe is the component whose fields and trace show the result.
 */
#include "support/engine_test.h"
#include "support/probe.h"

namespace ember {
namespace {

using Format = EngineTest;

TEST_F(Format, ABaseIsOverriddenSettingBySetting) {
  // The caption under "with" is a default that each user of the base may replace. The target
  // starts from the copy's own object, so each copy finds its own icon.
  Define("cell", R"(
with: {caption: plain}
tag: cell
Probe: {label: <caption>, count: 1, target: ^/icon}
children: {icon: {Probe: {count: 2}}, spare: {}}
)");
  Object& grid = Make(R"(
Probe: {others: row/*, target: $day2}
children:
  row:
    children:
      "day<number>": {base: cell, repeat: [{caption: mo}, {caption: tu}], Probe: {count: <index>}, children: {spare: ~}}
  lone: {base: cell, children: {icon: {Probe: {label: x}}}}
)");
  const auto& days = grid.Get<Probe>().others;
  ASSERT_EQ(days.size(), 2);
  EXPECT_EQ(grid.Get<Probe>().target, &days[1]->object());
  // The second entry is day2 but has index 1: <number> counts from 1 and <index> from 0.
  EXPECT_EQ(days[1]->label + std::to_string(days[1]->count), "tu1");
  EXPECT_EQ(days[1]->target->Path(), grid.Path() + "/row/day2/icon");
  // Setting spare to ~ removes the inherited child and leaves icon.
  EXPECT_EQ(days[1]->object().ChildCount(), 1);
  EXPECT_EQ(grid.FindChild("lone")->Get<Probe>().label, "plain");
  // Giving icon a label keeps the count that the base set in the same component.
  EXPECT_EQ(grid.FindChild("lone/icon")->Get<Probe>().count, 2);
}

// Expansions are kept for reuse, so one whose file is written anew must not outlive it.
TEST_F(Format, ABaseThatIsWrittenAnewIsReadAnew) {
  Define("cell", "Probe: {label: old}");
  EXPECT_EQ(Make("base: cell").Get<Probe>().label, "old");
  // Uses the base with a setting of its own as well, so that both forms have been expanded before
  // the file changes.
  EXPECT_EQ(Make("{base: cell, Probe: {count: 3}}").Get<Probe>().label, "old");
  Content::AddFile("templates/cell", "Probe: {label: new}");
  EXPECT_EQ(Make("base: cell").Get<Probe>().label, "new");
}

TEST_F(Format, BindingsCallInOrderWithTheirOwnOrTheCallersValue) {
  Object& object = Make(R"(
Probe: {calls: [child:Probe.Add(2), child:Probe.Add, child:Object.SetActive(false), Probe.Ping]}
children: {child: {Probe: {label: c}}}
)");
  auto& probe = object.Get<Probe>();
  // Empties the trace of whatever making the object left in it.
  Probe::TakeTrace();
  probe.calls.Call(probe, 10);
  // The first binding brings its own 2 and the second takes the caller's 10.
  EXPECT_EQ(object.Child(0).Get<Probe>().count, 12);
  EXPECT_EQ(Probe::TakeTrace(), "c.disable ping");
  EXPECT_EQ(probe.calls.Names().front(), "Probe.Add");
}

TEST_F(Format, MistakesNameTheFileTheLineAndWhatWasExpected) {
  const std::pair<std::string, std::string> mistakes[] = {
      {"Prob: {}", "expected a component"},
      {"Probe: {cont: 1}", "expected one of: label"},
      {"Probe: {count: 1.5}", "expected a whole number"},
      {"Probe: {count: 100}", "from 0 to 99"},
      {"Probe: {target: nowhere}", "leads nowhere"},
      {"Probe: {calls: .:Probe.Pong}", "has no action"},
      {"Probe: {calls: .:Probe.Ping(1)}", "takes no argument"},
      {"base: missing", "there is no template"},
      {"layer: missing", "expected a layer"},
      {"name: again", "given twice"},
  };
  for (const auto& [line, expected] : mistakes) {
    EXPECT_THAT([&] { Define("bad", "name: bad\n" + line); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(
                    testing::StartsWith("content/templates/bad.yaml:2: "), testing::HasSubstr(expected))));
  }
  // A template based on itself must be refused, not expanded without end.
  EXPECT_THROW(Define("loop", "base: loop"), ContentError);
  EXPECT_THROW(Define("torn", "Probe: {count: [1"), ContentError);
}

}  // namespace
}  // namespace ember
