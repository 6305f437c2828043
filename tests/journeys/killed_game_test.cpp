#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>

#include "arsenal/records/ship_data.h"
#include "battle/player/player.h"
#include "engine/scene/faults.h"
#include "monkey/dice.h"
#include "monkey/saves.h"
#include "monkey/way_home.h"
#include "platform/device.h"
#include "platform/paths.h"
#include "platform/storage/pref_store.h"
#include "playtest/commands.h"
#include "support/journey.h"
#include "support/process.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

constexpr int kKillsPerDeal = 20;
constexpr int kLevelsCleared = 20;
constexpr int kLongestDealFrames = 400 * Time::kFramesPerSecond;
/// Longer than any wheel turns or any box opens.
constexpr int kAftermathFrames = 8 * Time::kFramesPerSecond;
constexpr int kLongestKillDelayMicroseconds = 400;
constexpr uint64_t kSeedsForAChance = 20;
constexpr const char* kPilot = R"({"do":"pilot","on":true,"invulnerable":true})";
constexpr const char* kMortalPilot = R"({"do":"pilot","on":true})";
constexpr const char* kAwaitVictory = R"({"do":"run","seconds":400,"until":"VICTORY"})";

enum class Kind {
  Once,
  /// The same steps may rightly bring the same again.
  Repeatable,
  /// Stored in two parts: the price with a note of the prize owed, and then the prize, if need be at the next visit.
  Wheel,
  /// Stored bit by bit as it is won, each part whole: a battle that banks its treasure as it is picked up. What a kill
  /// cuts short is lost with the battle.
  Gradual,
  /// Offered once, at the end of a battle, and stored as a wheel is: if a kill leaves it absent, the chance has
  /// passed; once the prize is noted, the next start pays it.
  Chance,
};

/// Whether a kill that left the deal at this stage has ended it for good.
bool EndsWithTheBattle(Kind kind, size_t stage) {
  return kind == Kind::Gradual || (kind == Kind::Chance && stage == 0);
}

bool IsStoredInTwoParts(Kind kind) { return kind == Kind::Wheel || kind == Kind::Chance; }

/// Something that changes what the player owns.
struct Deal {
  const char* name;
  /// From the home screen on: buttons, or lines for the playtest program.
  std::vector<std::string> steps;
  /// The button that clinches it, unless it comes about by itself.
  std::string button;
  Kind kind = Kind::Once;
  TimeSpan away;
  /// What the screen shows once a deal that comes about by itself is done.
  const char* outcome = "VICTORY";
};

void PrintTo(const Deal& deal, std::ostream* out) { *out << deal.name; }

const Deal kDeals[] = {
    {"BuyAShip", {"GARAGE", "carousel/next"}, "offer/buy"},
    {"UpgradeAShip", {"GARAGE"}, "power/upgrade", Kind::Repeatable},
    {"BuyCoins", {"SHOP"}, "pack2/buy", Kind::Repeatable},
    {"BuyABox", {"SHOP", "tabs/lootBoxes"}, "blue/buy", Kind::Repeatable},
    {"OpenABox", {"SHOP", "tabs/lootBoxes"}, "gold/open"},
    {"BuyTheDailyDeal", {"DEAL"}, "popup/window/buy"},
    {"ClaimTheDailyReward", {}, "CLAIM", Kind::Once, TimeSpan::FromHours(25)},
    {"SpinTheLuckyWheel", {"WHEEL"}, "FREE SPIN", Kind::Wheel},
    {"SpinTheSkillWheel", {"SKILLS"}, "skillWheel/spin", Kind::Wheel},
    {"WinALevel", {"ADVENTURE", "sector3/way/levels/level5", "OnClick_StartBeforePlay", kPilot}, "", Kind::Repeatable},
    {"WinABoss", {"MODES", "cards/boss", "normal/start", kPilot}, ""},
    {"WinSurvival", {"MODES", "cards/survival", "TryStartGameForFree", kMortalPilot}, "", Kind::Gradual, {}, "DEFEAT"},
    {"WinEndless", {"MODES", "cards/endless"}, "", Kind::Gradual, {}, "Waves cleared"},
    {"WinAQuickBattle", {"MODES", "cards/quickBattle", "/start", kPilot}, "", Kind::Gradual},
    {"SpinTheGameOverWheel",
     {"MODES", "cards/quickBattle", "/start", kPilot, kAwaitVictory, "CONTINUE"},
     "winWheel/spin",
     Kind::Chance},
    {"WinAMatch", {"VERSUS", "skirmish", kPilot}, "", Kind::Repeatable},
};

using Possessions = std::map<std::string, int>;

/// The stock of start ship 0 is left out: it is as good as endless, and the map tops it up.
Possessions PossessionsIn(const auto& preferences) {
  static const std::regex kOwned(
      "Coins|diamond|gem\\d|droneCard|shieldCard|Inventory_(?!startShip0).*|.*LootBox.*|.* (isBuy|shipPower|fireLevel)|"
      "adventure_Level\\d+|LevelCompleted|BOSS_\\d+|.*_Index|.*[Oo]wed.*");
  Possessions owned;
  for (const auto& [key, value] : preferences) {
    const int* count = std::get_if<int>(&value);
    // A craft's first power is written whenever the craft is first looked at, even in a battle.
    const int first = key.ends_with(" shipPower") ? 1 : 0;
    if ((!count || *count != first) && std::regex_match(key, kOwned)) owned[key] = count ? *count : 1;
  }
  return owned;
}

std::string RunLine(int frames) { return fmt::format(R"({{"do":"run","seconds":{}}})", frames * Time::kFrameSeconds); }

/// The game in a process of its own, on the far side of two pipes.
class RemoteGame {
 public:
  explicit RemoteGame(const Driver::Options& options)
      : process({"sh", "-c", R"(exec "$0" --data "$1" --now "$2" --seed "$3" < "$4")", ProgramFolder() + "/playtest",
                 options.dataFolder, options.now.ToIso(), std::to_string(options.seed), MakePipe("in")},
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
    WriteAdvancedSave(kLevelsCleared);
    Prefs::SetInt("goldLootBox", 1);
    game->Start();
    game->Run(1);
    // On the game's own calendar, so that every day brings the same challenge cards.
    game.reset();
    options.now = options.now + TimeSpan::FromHours(25);
    game = std::make_unique<Driver>(options);
    game->Start();
    // A claim brings the day's deal, and the first visits to the two screens write their defaults.
    for (const char* screen : {"CLAIM", "GARAGE", "ADVENTURE"}) {
      Tap(screen);
      game->Run(1);
      ASSERT_TRUE(FindWayHome(*game, 30)) << Situation();
    }
    game.reset();
    options.now = DateTime::ParseIso(options.now.AddSeconds(60).ToIso()).value() + GetParam().away;
    fs::copy(options.dataFolder, folder / "original");
    Rehearse();
  }

  void RestoreSave() const {
    fs::remove_all(options.dataFolder);
    fs::copy(folder / "original", options.dataFolder);
  }

  static std::vector<std::string> Approach(size_t steps = GetParam().steps.size()) {
    std::vector<std::string> lines{R"({"do":"start"})", RunLine(Time::kFramesPerSecond * 3 / 2)};
    for (const std::string& step : std::span(GetParam().steps).first(steps)) {
      lines.push_back(step.starts_with('{') ? step : fmt::format(R"({{"do":"tapButton","match":"{}"}})", step));
    }
    lines.push_back(RunLine(Time::kFramesPerSecond / 2));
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
    std::vector<std::string> clinch;
    // Whether a chance is offered at all is a draw, so such a deal looks for a seed whose draw offers it.
    for (options.seed = 1; options.seed <= kSeedsForAChance; ++options.seed) {
      game.reset();
      RestoreSave();
      game = std::make_unique<Driver>(options);
      script = Approach();
      ASSERT_TRUE(Perform(script)) << Situation();
      clinch = Clinch();
      if (!clinch.empty() || GetParam().kind != Kind::Chance) break;
    }
    ASSERT_EQ(clinch.empty(), GetParam().button.empty()) << Situation();
    Perform(clinch);
    script.insert(script.end(), clinch.begin(), clinch.end());

    WatchTheStore();
    const Kind kind = GetParam().kind;
    if (kind == Kind::Gradual) {
      ASSERT_GE(stages.size(), 2) << Situation();
    } else {
      ASSERT_EQ(stages.size(), IsStoredInTwoParts(kind) ? 3 : 2) << testing::PrintToString(dealFrames) << Situation();
    }
    if (GetParam().button.empty()) {
      ASSERT_TRUE(Driver::Shows(GetParam().outcome)) << Situation();
    }
    ASSERT_EQ(PossessionsIn(Prefs::All()), stages.back()) << "a part of the deal is not saved";
    game.reset();
  }

  void WatchTheStore() {
    const PrefTable& held = Device::Current().Preferences().Values();
    PrefTable known = held;
    stages = {PossessionsIn(Stored())};
    const bool gradual = GetParam().kind == Kind::Gradual;
    for (int frame = 0; frame < lastFrame; ++frame) {
      game->Step();
      // Between two parts of a gradual deal there may be more than an aftermath.
      if (gradual && frame % Time::kFramesPerSecond == 0 && !Driver::Shows(GetParam().outcome)) {
        lastFrame = std::min(std::max(lastFrame, frame + kAftermathFrames), kLongestDealFrames);
      }
      if (held == known) continue;
      known = held;
      writingFrames.push_back(frame);
      if (const Possessions owned = PossessionsIn(Stored()); owned != stages.back()) {
        stages.push_back(owned);
        dealFrames.push_back(frame);
        lastFrame = frame + kAftermathFrames;
      }
    }
  }

  /// Half of the kills race with the frames that store the deal. Of a gradual deal, half of those race with its end,
  /// which pays the most.
  int ChooseFrame(Dice& dice) const {
    if (dice.OneIn(2)) {
      return GetParam().kind == Kind::Gradual && dice.OneIn(2) ? dealFrames.back() : dice.Pick(dealFrames);
    }
    const int first = std::max(0, dealFrames.front() - kAftermathFrames);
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
  void ComeBack(size_t stage) {
    const Kind kind = GetParam().kind;
    if (EndsWithTheBattle(kind, stage)) {
      // The battle may have left a message that opens another screen first.
      ASSERT_TRUE(Perform(Approach(0)) && FindWayHome(*game, 30)) << Situation();
    } else if (kind == Kind::Chance) {
      ASSERT_TRUE(Perform(Approach(0))) << Situation();
      game->Step(kAftermathFrames);
    } else if (stage > 0 && kind != Kind::Once) {
      ASSERT_TRUE(Perform(Approach(1))) << Situation();
      if (kind == Kind::Wheel) game->Step(kAftermathFrames);
    } else if (Perform(Approach()) && Perform(Clinch())) {
      game->Step(dealFrames.back() + Time::kFramesPerSecond);
    }
  }

  std::vector<std::string> script;
  /// What is stored before the deal, and after each of `dealFrames`.
  std::vector<Possessions> stages;
  std::vector<int> dealFrames;
  std::vector<int> writingFrames;
  int lastFrame = kLongestDealFrames;
};

TEST_P(KilledGame, TheDealIsWholeOrAbsentAndNeverDoubled) {
  Dice dice(1);
  int absent = 0;
  for (int kill = 0; kill < kKillsPerDeal; ++kill) {
    const int frame = ChooseFrame(dice);
    SCOPED_TRACE(fmt::format("killed in frame {}", frame));
    RestoreSave();
    PlayAndKill(frame, dice.Below(kLongestKillDelayMicroseconds));

    game = std::make_unique<Driver>(options);
    ASSERT_FALSE(fs::exists(options.dataFolder + "/prefs.db.damaged-1"));
    const Possessions found = PossessionsIn(Prefs::All());
    const auto partsDone = std::ranges::lower_bound(dealFrames, frame) - dealFrames.begin();
    const auto stage = std::find(stages.begin() + partsDone, stages.end(), found);
    ASSERT_NE(stage, stages.end()) << testing::PrintToString(found);
    absent += stage == stages.begin() ? 1 : 0;
    ComeBack(stage - stages.begin());
    const Possessions& due = EndsWithTheBattle(GetParam().kind, stage - stages.begin()) ? *stage : stages.back();
    ASSERT_THAT(PossessionsIn(Prefs::All()), testing::ContainerEq(due)) << Situation();
    game.reset();
    ASSERT_THAT(Faults::All(), testing::IsEmpty());
  }
  RecordProperty("absent", absent);
  RecordProperty("parts", static_cast<int>(dealFrames.size()));
}

INSTANTIATE_TEST_SUITE_P(Deals, KilledGame, testing::ValuesIn(kDeals),
                         [](const auto& deal) { return deal.param.name; });

/// What a game killed in the middle of a battle leaves for the next visit.
class KilledBattle : public Journey {
 protected:
  void SetUp() override {
    WriteAdvancedSave(kLevelsCleared);
    Prefs::SetInt("Inventory_Bomb", 5);
    Prefs::SetInt("Inventory_Retarder", 2);
    Prefs::SetInt("Inventory_Shield", 3);
    game->Start();
    ASSERT_TRUE(FindWayHome(*game, 30)) << Situation();
    game.reset();
  }

  /// From the home screen on, in a game of its own, which is killed once the last line is done.
  void PlayAndKill(const std::vector<std::string>& steps) {
    game.reset();
    RemoteGame remote(options);
    for (const std::string& line : Approach(steps)) remote.Do(line);
    remote.KillAfter({});
    game = std::make_unique<Driver>(options);
  }

  static std::vector<std::string> Approach(const std::vector<std::string>& steps) {
    std::vector<std::string> lines{R"({"do":"start"})", RunLine(Time::kFramesPerSecond * 3 / 2)};
    for (const std::string& step : steps) {
      lines.push_back(step.starts_with('{') ? step : fmt::format(R"({{"do":"tapButton","match":"{}"}})", step));
    }
    lines.push_back(RunLine(Time::kFramesPerSecond));
    return lines;
  }
};

TEST_F(KilledBattle, LeavesNoBoosterToGiveBackThatPlayHasSpentOrPickedUpButOnlyWhatThePanelHeld) {
  // Killed on the pre-battle panel, with a shield reserved: that one comes back.
  PlayAndKill({"ADVENTURE", "sector3/way/levels/level5", "boosters/shield"});
  ASSERT_EQ(Prefs::GetInt("Inventory_Shield"), 2);
  // Slow motion reserved for a level begins as the finger is first lifted, and leaves its flag raised.
  PlayAndKill({"ADVENTURE", "sector3/way/levels/level5", "boosters/retarder", "OnClick_StartBeforePlay",
               RunLine(3 * Time::kFramesPerSecond), R"({"do":"tap","x":0.5,"y":0.3})"});
  ASSERT_EQ(Prefs::GetInt("Inventory_Retarder_Active"), 1);
  // A bomb picked up in survival waits on its button; this is what the pickup writes.
  PlayAndKill({"MODES", "cards/survival", "TryStartGameForFree", RunLine(3 * Time::kFramesPerSecond),
               R"({"do":"set","key":"Inventory_Bomb_Active","value":1})"});
  game->Start();
  ASSERT_TRUE(FindWayHome(*game, 30)) << Situation();
  Tap("ADVENTURE");
  game->Run(1);
  ASSERT_TRUE(Find("MainBefore")) << Situation();
  EXPECT_EQ(Prefs::GetInt("Inventory_Retarder"), 1);
  EXPECT_EQ(Prefs::GetInt("Inventory_Bomb"), 5);
  EXPECT_EQ(Prefs::GetInt("Inventory_Shield"), 3);
  EXPECT_EQ(Prefs::GetInt("Inventory_Retarder_Active"), 0);
  EXPECT_EQ(Prefs::GetInt("Inventory_Bomb_Active"), 0);
}

TEST_F(KilledBattle, LeavesNoSkinOnTrialToTheNextBattle) {
  struct NextBattle {
    std::vector<const char*> taps;
    const char* scene;
  };
  // A level, and a test flight of the ship itself from the garage's ships tab.
  const NextBattle kNextBattles[] = {{{"ADVENTURE", "sector3/way/levels/level5", "OnClick_StartBeforePlay"}, "Level21"},
                                     {{"GARAGE", "garageShips/body/stage/flight"}, "tryShip"}};
  for (const NextBattle& next : kNextBattles) {
    SCOPED_TRACE(next.scene);
    PlayAndKill({"GARAGE", "stage/skins", "garageSkins/body/carousel/next", "garageSkins/body/stage/flight",
                 RunLine(2 * Time::kFramesPerSecond)});
    ASSERT_EQ(Prefs::GetInt(shipData::kTestSkinKey, -1), 1);
    game->Start();
    ASSERT_TRUE(FindWayHome(*game, 30)) << Situation();
    for (const char* button : next.taps) Tap(button);
    AwaitScene(next.scene);
    EXPECT_EQ(Player::CurrentShip->shipSkin, Prefs::GetInt(Player::CurrentShip->SkinKey())) << Situation();
    EXPECT_FALSE(Prefs::HasKey(shipData::kTestSkinKey));
  }
}

}  // namespace
}  // namespace ember
