/*
 * Reads the command line into options, builds one driver from them and answers standard input line
 * by line until a quit command or the end of input. Bad options are reported by throwing, and
 * `main` turns what escapes into a message on standard error and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/data_folder_option.h"
#include "platform/decimal.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace ember {
namespace {

void ReadSize(std::string_view text, Driver::Options& options) {
  constexpr int kLargest = 8192;
  const size_t cross = std::min(text.find('x'), text.size());
  // A number that can't be read becomes 0, which the range check below refuses. Without an "x" the
  // height's text is empty.
  options.width = ParseDecimal<int>(text.substr(0, cross)).value_or(0);
  options.height = ParseDecimal<int>(text.substr(std::min(cross + 1, text.size()))).value_or(0);
  if (std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > kLargest) {
    throw std::invalid_argument("--size: expected pixels such as 540x960");
  }
}

void ReadNow(std::string_view text, Driver::Options& options) {
  const std::optional<DateTime> now = DateTime::ParseIso(text);
  if (!now) throw std::invalid_argument("--now: expected a time such as 2025-03-03T09:30:00");
  options.now = *now;
}

int Serve(int argc, char** argv) {
  Driver::Options options;
  CLI::App app("Plays Emberwake without a window, by JSON lines on standard input. See docs/playtest.md.");
  app.add_option("--data", options.dataFolder, "The data folder")->required()->check(NotEmpty());
  app.add_option("--seed", options.seed, "Fixes every draw");
  app.add_option("--settings", options.settingsFile, "Overrides single keys of settings.yaml");
  app.add_option_function<std::string>(
      "--now", [&](const std::string& text) { ReadNow(text, options); }, "The local time at launch");
  app.add_option_function<std::string>(
      "--size", [&](const std::string& text) { ReadSize(text, options); }, "The screen, 540x960 by default");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too, but ends with the parser's own exit code.
    return app.exit(help);
  }

  Driver driver(options);
  for (std::string line; std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const Reply reply = RunCommand(driver, line);
    // Flushed at once, because the other side may wait for this reply before it sends more. A quit
    // is answered as well, since the test comes after the output.
    std::cout << reply.json << '\n' << std::flush;
    if (reply.quit) break;
  }
  return 0;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  try {
    return ember::Serve(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}
