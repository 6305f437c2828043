/*
 * Describes the probes' settings and keeps the one trace that they share, in the order in which
 * their hooks run.
 */
#include "support/probe.h"

#include "engine/content/schema.h"

namespace ember {
namespace {

PerRun<std::string> trace;

}  // namespace

REGISTER_COMPONENT(Probe);

class EarlyProbe : public Probe {
 public:
  static void Describe(Schema<EarlyProbe>& schema) { schema.Extends<Probe>().RunsBefore("Probe"); }
};
REGISTER_COMPONENT(EarlyProbe);

void Probe::Describe(Schema<Probe>& schema) {
  schema.Field("label", &Probe::label)
      .Field("ticking", &Probe::ticking)
      .Field("count", &Probe::count, Between(0, 99))
      .Field("target", &Probe::target)
      .Field("others", &Probe::others)
      .Field("calls", &Probe::calls)
      .Action("Ping", &Probe::Ping)
      .Action("Add", &Probe::Add);
}

std::string Probe::TakeTrace() { return std::exchange(*trace, {}); }

// The entry is in the trace before the callback runs. A probe labelled "a" adds "a.start", one
// without a label just "start".
void Probe::Note(const std::string& what) {
  *trace += (trace->empty() ? "" : " ") + (label.empty() ? what : label + "." + what);
  if (*onHook) (*onHook)(*this, what);
}

}  // namespace ember
