/*
 * Forks a child for each task and keeps up to the given number of them running. A child leaves its
 * report in a file in its scratch folder and its verdict in the exit status; the parent collects
 * both, and holds back early results until those before them are printed.
 */
#include "balance/parallel.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <system_error>

namespace ember {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowSystemError(const char* call) { throw std::system_error(errno, std::generic_category(), call); }

fs::path MakeScratchFolder() {
  // mkdtemp writes the real name over the six X's, so it needs a string that can be changed.
  std::string path = fs::temp_directory_path() / "emberwake-XXXXXX";
  if (!mkdtemp(path.data())) ThrowSystemError("mkdtemp");
  return path;
}

pid_t Launch(const Task& task, int number, const fs::path& folder) {
  // Done before the fork, so that a failure here throws in the parent.
  fs::create_directories(folder / "data");
  const pid_t child = fork();
  if (child < 0) ThrowSystemError("fork");
  if (child > 0) return child;

  TaskResult result;
  try {
    result = task(number, folder / "data");
  } catch (const std::exception& error) {
    result.report = error.what();
  }
  std::ofstream(folder / "report") << result.report;
  // Ends the child here, so that it neither returns into the parent's loop nor flushes output
  // buffers copied from the parent. The report is already on disk, as its stream was closed at the
  // end of the line above.
  _exit(result.passed ? 0 : 1);
}

TaskResult Collect(int status, const fs::path& folder) {
  std::ifstream file(folder / "report");
  std::string report(std::istreambuf_iterator<char>(file), {});
  fs::remove_all(folder);
  // A killed child may have left no report, so the signal takes its place.
  if (WIFSIGNALED(status)) return {false, fmt::format("CRASHED with signal {}", WTERMSIG(status))};
  return {WEXITSTATUS(status) == 0, std::move(report)};
}

}  // namespace

int RunInParallel(int count, int jobs, const Task& task, const std::function<std::string(int)>& name) {
  const fs::path scratch = MakeScratchFolder();
  std::map<pid_t, int> running;
  std::map<int, TaskResult> finished;
  int launched = 0;
  int failures = 0;
  for (int printed = 0; printed < count;) {
    for (; launched < count && std::ssize(running) < jobs; ++launched) {
      running[Launch(task, launched, scratch / std::to_string(launched))] = launched;
    }
    int status = 0;
    // Takes whichever child ends first. The process must have no other children, since the number
    // is looked up by process id, and jobs must be at least 1, or there is nothing to wait for.
    const pid_t child = wait(&status);
    if (child < 0) ThrowSystemError("wait");
    const int number = running.extract(child).mapped();
    finished[number] = Collect(status, scratch / std::to_string(number));

    // If task 2 ends before task 1, its result waits here and both are printed once task 1 is in.
    for (; finished.contains(printed); ++printed) {
      const TaskResult result = finished.extract(printed).mapped();
      if (!result.passed) ++failures;
      std::cout << name(printed) << (result.passed ? "  " : "  FAILED  ") << result.report << std::endl;
    }
  }
  fs::remove_all(scratch);
  return failures;
}

int RunProgram(const char* name, const std::function<int(int argc, char** argv)>& run, int argc, char** argv) {
  try {
    // An exit status keeps only eight bits, so 256 failures passed on as they are would look like
    // success.
    return run(argc, argv) == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << '\n';
    return 1;
  }
}

}  // namespace ember
