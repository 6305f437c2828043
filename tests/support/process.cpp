/*
 * Forks and turns the child into the command by way of env, while the parent keeps its id until
 * Wait collects it.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace ember {

Process::Process(std::vector<std::string> command, std::vector<std::string> environment,
                 const std::string& outputFile) {
  command.insert(command.begin(), environment.begin(), environment.end());
  command.insert(command.begin(), "env");
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  id = fork();
  if (id < 0) throw std::runtime_error("cannot start a process");
  if (id > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (!outputFile.empty()) dup2(open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
  execvp(arguments[0], arguments.data());
  // Reached only if execvp fails; _exit keeps the child from running the test program's exit
  // handlers.
  _exit(127);
}

Process::~Process() { Terminate(); }

int Process::Wait() {
  int status = 0;
  // Clearing the id lets a second Wait, or the destructor after one, return at once without
  // touching an id that may be reused.
  if (id == 0 || waitpid(std::exchange(id, 0), &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Process::Kill() {
  // Passing 0 to kill would signal the test's whole process group.
  if (id != 0) kill(id, SIGKILL);
  Wait();
}

int Process::Terminate() {
  if (id != 0) kill(id, SIGTERM);
  return Wait();
}

}  // namespace ember
