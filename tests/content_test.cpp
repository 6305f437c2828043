/*
 * Runs the content validator over the templates and the waves and turns each error it returns into
 * a failure of its own.
 */
#include "engine/content/validation.h"
#include "support/engine_test.h"

namespace ember {

using AllContent = EngineTest;

TEST_F(AllContent, LoadsWithoutAnError) {
  for (const std::string& error : ValidateContent({"templates", "waves"})) ADD_FAILURE() << error;
}

}  // namespace ember
