/*
 * Registers the line component and names its two fields for content, beside those of the ribbon.
 */
#include "engine/render/line.h"

#include "engine/content/schema.h"

namespace ember {

REGISTER_COMPONENT(Line);

void Line::Describe(Schema<Line>& schema) {
  schema.Extends<Ribbon>().Field("points", &Line::points).Field("worldSpace", &Line::worldSpace);
}

}  // namespace ember
