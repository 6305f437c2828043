#pragma once

#include <functional>
#include <string>

namespace ember {

struct TaskResult {
  bool passed = false;
  std::string report;
};

/// Gets its number and an empty folder of its own.
using Task = std::function<TaskResult(int number, const std::string& folder)>;

/// Runs tasks 0 to `count` - 1, each in a process of its own because a process holds only one game, and prints their
/// reports in order. One that throws or crashes has failed, and is reported under its `name`. Answers how many failed.
int RunInParallel(int count, int jobs, const Task& task, const std::function<std::string(int)>& name);

/// The `main` of a program that runs tasks: `run` answers how many failed. Fails when any did, and reports what `run`
/// throws under the program's `name`.
int RunProgram(const char* name, const std::function<int(int argc, char** argv)>& run, int argc, char** argv);

}  // namespace ember
