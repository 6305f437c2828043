/*
 * Counts the calls of a lambda to check that EMBER_LOG_DEBUG evaluates its arguments only while
 * Log::debugEnabled is on, then restores the flag.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include <utility>

namespace ember {
namespace {

TEST(Log, ADebugLineIsMadeOnlyWhileDebugLinesAreOn) {
  int made = 0;
  const auto make = [&made] { return ++made; };
  const bool wasOn = std::exchange(Log::debugEnabled, false);
  EMBER_LOG_DEBUG("made {}", make());
  EXPECT_EQ(made, 0);
  Log::debugEnabled = true;
  EMBER_LOG_DEBUG("made {}", make());
  Log::debugEnabled = wasOn;
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace ember
