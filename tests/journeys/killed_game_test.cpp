#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/scene/faults.h"
#include "monkey/dice.h"
#include "monkey/saves.h"
#include "monkey/way_home.h"
#include "platform/paths.h"
#include "platform/storage/pref_database.h"
#include "playtest/commands.h"
#include "support/journey.h"
#include "support/process.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

constexpr int kKillsPerDeal = 20;
constexpr int kLevelsCleared = 20;
constexpr int kLongestDealFrames = 240 * Time::kFramesPerSecond;
/// Longer than any wheel turns or any box opens.
constexpr int kAftermathFrames = 12 * Time::kFramesPerSecond;
constexpr int kLongestKillDelayMicroseconds = 400;
constexpr const char* kPilot = R"({"do":"pilot","on":true,"invulnerable":true})";

/// Something that changes what the player owns.
struct Deal {
  const char* name;
  /// From the home screen on: buttons, or lines for the playtest program.
  std::vector<std::string> steps;
  /// The button that clinches it, unless it comes about by itself.
  std::string button;
  /// Whether the same steps may rightly bring the same again.
  bool repeatable = false;
  TimeSpan away;
};

void PrintTo(const Deal& deal, std::ostream* out) { *out << deal.name; }

const Deal kDeals[] = {
    {"BuyAShip", {"GARAGE", "carousel/next"}, "offer/buy"},
    {"UpgradeAShip", {"GARAGE"}, "power/upgrade", true},
    {"WinALevel", {"ADVENTURE", "sector3/way/levels/level1", "OnClick_StartBeforePlay", kPilot}, "", true},
};

using Possessions = std::map<std::string, int>;

Possessions PossessionsIn(const auto& preferences) {
  static const std::regex kOwned(
      "Coins|diamond|gem\\d|droneCard|shieldCard|Inventory_.*|.*LootBox.*|.* (isBuy|shipPower|fireLevel)|"
      "adventure_Level\\d+|LevelCompleted|BOSS_\\d+");
  Possessions owned;
  for (const auto& [key, value] : preferences) {
    const int* count = std::get_if<int>(&value);
    if (count && *count != 0 && std::regex_match(key, kOwned)) owned[key] = *count;
  }
  return owned;
}

std::string RunLine(int frames) { return fmt::format(R"({{"do":"run","seconds":{}}})", frames * Time::kFrameSeconds); }

/// The game in a process of its own, on the far side of two pipes.
class RemoteGame {
 public:
  explicit RemoteGame(const Driver::Options& options)
      : process({"sh", "-c", R"(exec "$0" --data "$1" --now "$2" < "$3")", ProgramFolder() + "/playtest",
                 options.dataFolder, IsoText(options.now), MakePipe("in")},
                {}, MakePipe("out")),
        replies(pipes / "out"),
        commands(pipes / "in") {}

  void Begin(const std::string& line) { commands << line << std::endl; }

  void Do(const std::string& line) {
    Begin(line);
    std::string reply;
    std::getline(replies, reply);
    if (!reply.starts_with(R"({"ok":true)")) throw std::runtime_error(line + " gave " + reply);
  }

  /// Spins, because a sleep would last many frames.
  void KillAfter(std::chrono::microseconds delay) {
    const auto due = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < due) continue;
    process.Kill();
  }

 private:
  static std::string IsoText(DateTime time) {
    return fmt::format("{}-{:02}-{:02}T{:02}:{:02}:{:02}", time.Year(), time.Month(), time.Day(), time.Hour(),
                       time.Minute(), time.Second());
  }

  std::string MakePipe(const std::string& name) const {
    if (mkfifo((pipes / name).c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe");
    return pipes / name;
  }

  TempFolder pipes;
  Process process;
  std::ifstream replies;
  std::ofstream commands;
};

/// A run is fixed by its save and its inputs, so a rehearsal tells in which frames the other process will write.
class KilledGame : public Journey, public testing::WithParamInterface<Deal> {
 protected:
  void SetUp() override {
    const DateTime firstDay = options.now;
    WriteAdvancedSave(kLevelsCleared);
    game->Start();
    ASSERT_TRUE(FindWayHome(*game, 30)) << Situation();
    game.reset();
    options.now = firstDay + TimeSpan::FromMinutes(1) + GetParam().away;
    fs::copy(options.dataFolder, folder / "original");
    Rehearse();
  }

  void RestoreSave() const {
    fs::remove_all(options.dataFolder);
    fs::copy(folder / "original", options.dataFolder);
  }

  static std::vector<std::string> Approach() {
    std::vector<std::string> lines{R"({"do":"start"})", RunLine(2 * Time::kFramesPerSecond)};
    for (const std::string& step : GetParam().steps) {
      lines.push_back(step.starts_with('{') ? step : fmt::format(R"({{"do":"tapButton","match":"{}"}})", step));
    }
    lines.push_back(RunLine(Time::kFramesPerSecond));
    return lines;
  }

  /// The game hears the release in the first frame after these lines.
  static std::vector<std::string> Clinch() {
    const auto button = GetParam().button.empty() ? std::nullopt : Driver::FindButton(GetParam().button);
    if (!button) return {};
    const auto finger = [&](const char* verb) {
      return fmt::format(R"({{"do":"{}","x":{},"y":{}}})", verb, button->position.x, button->position.y);
    };
    return {finger("press"), RunLine(3), finger("release")};
  }

  /// Answers whether every step could be taken.
  bool Perform(const std::vector<std::string>& lines) {
    return std::ranges::all_of(
        lines, [this](const std::string& line) { return RunCommand(*game, line).json.starts_with(R"({"ok":true)"); });
  }

  PrefTable Stored() const { return PrefDatabase::Read(options.dataFolder + "/prefs.db"); }

  void Rehearse() {
    game = std::make_unique<Driver>(options);
    script = Approach();
    ASSERT_TRUE(Perform(script)) << Situation();
    const std::vector<std::string> clinch = Clinch();
    ASSERT_EQ(clinch.empty(), GetParam().button.empty()) << Situation();
    Perform(clinch);
    script.insert(script.end(), clinch.begin(), clinch.end());

    auto known = Prefs::All();
    before = after = PossessionsIn(Stored());
    for (int frame = 0; frame < lastFrame; ++frame) {
      game->Step();
      if (auto now = Prefs::All(); now != known) {
        known = std::move(now);
        writingFrames.push_back(frame);
        const Possessions owned = PossessionsIn(Stored());
        if (owned == after) continue;
        ASSERT_EQ(after, before) << "the deal is stored in parts, the second in frame " << frame;
        after = owned;
        dealFrame = frame;
        lastFrame = frame + kAftermathFrames;
      }
    }
    ASSERT_NE(after, before) << Situation();
    ASSERT_EQ(PossessionsIn(Prefs::All()), after) << "a part of the deal is not saved";
    game.reset();
  }

  /// Half of the kills race with the deal's own frame.
  int ChooseFrame(Dice& dice) const {
    if (dice.OneIn(2)) return dealFrame;
    const int first = std::max(0, dealFrame - kAftermathFrames);
    return dice.OneIn(2) ? dice.Pick(writingFrames) : first + dice.Below(lastFrame - first);
  }

  void PlayAndKill(int frame, int delayMicroseconds) const {
    RemoteGame remote(options);
    for (const std::string& line : script) remote.Do(line);
    remote.Do(RunLine(frame));
    remote.Begin(RunLine(kAftermathFrames));
    remote.KillAfter(std::chrono::microseconds(delayMicroseconds));
  }

  /// The player comes back, and makes the deal once more if the game allows it.
  void ComeBack(bool whole) {
    if (whole && GetParam().repeatable) {
      game->Start();
      ASSERT_TRUE(FindWayHome(*game, 30)) << Situation();
      Tap("ADVENTURE");
      AwaitScene("Map_level");
    } else if (Perform(Approach()) && Perform(Clinch())) {
      game->Step(lastFrame);
    }
  }

  std::vector<std::string> script;
  Possessions before;
  Possessions after;
  std::vector<int> writingFrames;
  int dealFrame = 0;
  int lastFrame = kLongestDealFrames;
};

TEST_P(KilledGame, TheDealIsWholeOrAbsentAndNeverDoubled) {
  Dice dice(1);
  int wholeCount = 0;
  for (int kill = 0; kill < kKillsPerDeal; ++kill) {
    const int frame = ChooseFrame(dice);
    SCOPED_TRACE(fmt::format("killed in frame {}; the deal is in frame {}", frame, dealFrame));
    RestoreSave();
    PlayAndKill(frame, dice.Below(kLongestKillDelayMicroseconds));

    game = std::make_unique<Driver>(options);
    ASSERT_FALSE(fs::exists(options.dataFolder + "/prefs.db.damaged-1"));
    const Possessions found = PossessionsIn(Prefs::All());
    const bool whole = found == after;
    wholeCount += whole ? 1 : 0;
    ASSERT_EQ(found, whole || frame > dealFrame ? after : before);
    ComeBack(whole);
    ASSERT_EQ(PossessionsIn(Prefs::All()), after) << Situation();
    game.reset();
    ASSERT_THAT(Faults::All(), testing::IsEmpty());
  }
  RecordProperty("whole", wholeCount);
}

INSTANTIATE_TEST_SUITE_P(Deals, KilledGame, testing::ValuesIn(kDeals),
                         [](const auto& deal) { return deal.param.name; });

}  // namespace
}  // namespace ember
