#include "platform/log.h"

#include "platform/paths.h"

// Debian ships spdlog compiled, so its headers need not build it again in here.
#define SPDLOG_COMPILED_LIB
#define SPDLOG_FMT_EXTERNAL
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace ember {
namespace {

spdlog::logger* MakeLogger() {
  auto* logger = new spdlog::logger("emberwake", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger->set_pattern("%H:%M:%S.%e %l: %v");
  logger->set_level(spdlog::level::debug);
  return logger;
}

}  // namespace

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
  // Never deleted: a request that is still in flight may log while the program exits.
  static spdlog::logger* const logger = MakeLogger();
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
  // The data folder's files are reached through a descriptor, but named as the player knows them.
  logger->log(kLevels[static_cast<int>(level)], spdlog::string_view_t(AsShown(fmt::vformat(format, args))));
}

}  // namespace ember
