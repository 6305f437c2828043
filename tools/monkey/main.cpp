/*
 * Plays many sessions at random, each in a child process, and sums up what they reached. The
 * parent forks a child for each seed and keeps at most the planned number running. A child plays,
 * writes its coverage into the folder named after its seed, and exits; the parent then reads that
 * file and judges the session by its exit status. The program succeeds only if no session failed.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "monkey/monkey.h"
#include "platform/device.h"

namespace ember {
namespace {

constexpr double kSessionSeconds = 600;
// Real seconds, not game time: once a move has armed the alarm, the next must finish within this,
// or SIGALRM ends the process.
constexpr unsigned kLongestMoveWallSeconds = 300;

struct Plan {
  uint64_t firstSeed = 1;
  double hours = 1;
  size_t jobs = 1;
  bool damage = false;
  bool trace = false;
  bool everyControl = false;
  std::string shot;
};

/// Each session is a process of its own, so that a crash or a hang is one more failure with a seed.
class Troop {
 public:
  // `mkdtemp` replaces the X's at the end of `folder_` in place, so from here on it holds the name
  // of a folder that exists.
  explicit Troop(Plan plan) : plan_(std::move(plan)) {
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot create " + folder_);
  }

  /// Answers whether every session passed.
  bool Run() {
    // Rounds up, and plays at least one session: 1 hour gives 6, a quarter of an hour gives 1.5
    // and so 2, and 0 hours gives 1.
    const auto sessions = static_cast<uint64_t>(std::max(1.0, std::ceil(plan_.hours * 3600 / kSessionSeconds)));
    for (uint64_t i = 0; i < sessions; ++i) {
      // With every place taken, a session has to end before the next may start.
      if (running_.size() >= plan_.jobs) AwaitOne();
      Start(plan_.firstSeed + i);
    }
    while (!running_.empty()) AwaitOne();
    std::filesystem::remove_all(folder_);
    coverage_.Print(plan_.everyControl);
    fmt::print("{} of {} sessions failed\n", failures_, sessions);
    return failures_ == 0;
  }

 private:
  std::string FolderOf(uint64_t seed) const { return fmt::format("{}/{}", folder_, seed); }

  void Start(uint64_t seed) {
    // Output still in the buffers would be copied into the child and printed a second time when it
    // exits.
    std::fflush(nullptr);
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start a process");
    // The child must leave here; if it returned, it would go on with the parent's loop and fork
    // sessions of its own.
    if (process == 0) std::exit(PlaySession(seed));
    running_[process] = seed;
  }

  // Runs in the child. The coverage is written after a failure too, but not when a signal ends the
  // process; the parent then finds no counts to add.
  int PlaySession(uint64_t seed) const {
    Coverage coverage;
    Monkey monkey({FolderOf(seed), seed, plan_.damage, plan_.trace}, coverage);
    // A new `alarm` replaces the pending one, so every call starts the countdown afresh.
    monkey.onProgress = [] { alarm(kLongestMoveWallSeconds); };
    int status = EXIT_SUCCESS;
    try {
      monkey.Play(kSessionSeconds);
    } catch (const std::exception& failure) {
      fmt::print("seed {}: {}\n  {}\n", seed, failure.what(), monkey.Situation());
      if (!plan_.shot.empty() && Device::Exists()) Driver::Screenshot(plan_.shot);
      status = EXIT_FAILURE;
    }
    std::ofstream file(FolderOf(seed) + "/coverage");
    coverage.Write(file);
    return status;
  }

  void AwaitOne() {
    int status = 0;
    // Sessions end in any order, so the process id that `wait` returns is what leads back to the
    // seed. Taking the entry out also frees its place for the next session.
    const uint64_t seed = running_.extract(wait(&status)).mapped();
    std::ifstream file(FolderOf(seed) + "/coverage");
    coverage_.Add(file);
    std::filesystem::remove_all(FolderOf(seed));
    // Zero means a normal exit with success; a failing exit code and a signal both give something
    // else.
    if (status == 0) return;
    ++failures_;
    if (WIFSIGNALED(status)) {
      fmt::print("seed {}: {}\n", seed, WTERMSIG(status) == SIGALRM ? "it hangs" : strsignal(WTERMSIG(status)));
    }
    // Zero hours makes a single session, so the command repeats just this seed.
    fmt::print("  FAILED; to see it again: monkey --seed {} --hours 0 --trace{}\n", seed,
               plan_.damage ? " --damage" : "");
  }

  Plan plan_;
  std::string folder_ = std::filesystem::temp_directory_path() / "emberwake-monkey-XXXXXX";
  std::map<pid_t, uint64_t> running_;
  Coverage coverage_;
  int failures_ = 0;
};

int Run(int argc, char** argv) {
  Plan plan;
  CLI::App app("Plays Emberwake at random, in sessions of ten minutes, until something breaks. See docs/playtest.md.");
  app.add_option("--seed", plan.firstSeed, "The first session's seed; the others count up from it");
  app.add_option("--hours", plan.hours, "Game time in all; 0 is one session")->check(CLI::NonNegativeNumber);
  app.add_option("--jobs", plan.jobs, "Sessions at once")->check(CLI::PositiveNumber);
  app.add_flag("--damage", plan.damage, "Spoils some preferences before each launch");
  app.add_flag("--trace", plan.trace, "Prints every move");
  app.add_flag("--controls", plan.everyControl, "Lists every control with the number of its taps");
  app.add_option("--shot", plan.shot, "Draws the screen of a failure into this PNG");
  // On bad arguments or a request for help, this macro returns from `Run` by itself, before any
  // session starts.
  CLI11_PARSE(app, argc, argv);
  return Troop(plan).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  try {
    return ember::Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "monkey: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
