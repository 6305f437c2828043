/*
 * Runs the lobby before a match, from the search for an opponent to the start of the battle scene.
 * OnEnable resets the panel, preloads the scene and, for a signed-in user, first fetches recorded
 * runs into ghosts. Either way the lottery follows: startLottery flips through ship pictures,
 * endLottery settles on a card, and startCounter begins the countdown in decCnt, which activates
 * the preloaded scene. The steps are chained by named delayed calls, so OnDisable can stop them
 * all by cancelling those calls.
 */
#include "online/pvp/pvp_contorller.h"

#include <array>

#include "battle/sound/fx_sound.h"
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"
#include "hangar/profile/user_name.h"
#include "menu/loading/circle_slider.h"
#include "menu/setup.h"
#include "online/api.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "platform/graphics/font.h"
#include "platform/prefs.h"

namespace ember {
namespace {

constexpr std::array kBattleScenes = {"MultiPlayer", "MultiPlayer1_3", "MultiPlayer2_2"};
constexpr int kLastBattleScene = kBattleScenes.size() - 1;

constexpr float kLoadDelay = 0.01F;
// Both the start and the end are counted from StartAiLottery, so the pictures change for about
// four seconds, ten times a second.
constexpr float kLotteryStart = 3;
constexpr float kLotteryTick = 0.1F;
constexpr float kLotteryEnd = 7;
constexpr float kCardSeconds = 3;
constexpr float kCountdownDelay = 0.1F;
// The panel shows 4, 3, 2 and 1 a second apart, and "GO" on the fifth call.
constexpr int kCountFrom = 4;
/// The battle would otherwise replace the menu before "GO" is ever drawn.
constexpr float kGoSeconds = 0.3F;

// Both ends can be drawn.
constexpr std::pair kCardLevels{3, 10};
constexpr std::pair kCardStars{8, 65};

/// Each run costs a further request while the player waits.
constexpr size_t kMostGhosts = 5;
constexpr size_t kLongestName = 14;
/// For all requests of a fetch together.
constexpr double kServerPatienceSeconds = 10;

// Returns when the reply is there or the time is up, so the caller must ask Ready() again before
// it reads the reply. The deadline is a point in time, not a duration, which lets several requests
// share it.
template <class Reply>
Routine AwaitReply(Reply reply, double giveUpAt) {
  while (!reply.Ready() && Time::realNow < giveUpAt) co_await NextFrame();
}

bool IsControlCharacter(char32_t letter) { return letter < U' ' || (letter >= U'\x7f' && letter <= U'\x9f'); }

/// The name of a run's owner as one short line; a generated one if there is none.
std::string NameToShow(const std::optional<API::UserObject>& owner) {
  // Decoded first, so that the cut counts whole characters and cannot split a multi-byte one.
  // Control characters go before the cut and take up none of the 14 places.
  std::u32string name = owner ? DecodeUtf8(owner->data.name) : U"";
  std::erase_if(name, IsControlCharacter);
  name = name.substr(0, kLongestName);
  // Covers a missing owner, an empty name and one of spaces alone.
  return name.find_first_not_of(U' ') == std::u32string::npos ? UserName::generateAIName() : EncodeUtf8(name);
}

int DrawBetween(std::pair<int, int> ends) { return Random::Int(ends.first, ends.second + 1); }

// A zero leaves the label blank.
void ShowFigure(Text& label, int value) { label.text = value == 0 ? "" : std::to_string(value); }

}  // namespace

REGISTER_COMPONENT(pvpContorller);

void pvpEnemi::Describe(Schema<pvpEnemi>& schema) {
  schema.Field("name", &pvpEnemi::name)
      .Required("shipIcon", &pvpEnemi::shipIcon)
      .Field("lv", &pvpEnemi::lv)
      .Field("stat01", &pvpEnemi::stat01)
      .Field("stars", &pvpEnemi::stars)
      .Field("stat02", &pvpEnemi::stat02);
}

void pvpContorller::Describe(Schema<pvpContorller>& schema) {
  using Self = pvpContorller;
  // The action names are the ones the delayed calls use, so they must match those strings;
  // "waitedLoad" stands for LoadBattle.
  schema.Required("uiAnim", &Self::uiAnim)
      .Required("counterUI", &Self::counterUI)
      .Required("countText", &Self::countText)
      .Required("shipUIBox", &Self::shipUIBox)
      .Required("playerName", &Self::playerName)
      .Required("enemyName", &Self::enemyName)
      .Required("enemyLv", &Self::enemyLv)
      .Required("enemyStat01", &Self::enemyStat01)
      .Required("enemyStars", &Self::enemyStars)
      .Required("enemyStat02", &Self::enemyStat02)
      .Field("loadMultiSceneFile", &Self::loadMultiSceneFile, Between(0, kLastBattleScene))
      .Required("enemies", &Self::enemies)
      .Action("setloadMultiSceneFile", &Self::setloadMultiSceneFile)
      .Action("backMenu", &Self::backMenu)
      .Action("waitedLoad", &Self::LoadBattle)
      .Action("startLottery", &Self::startLottery)
      .Action("endLottery", &Self::endLottery)
      .Action("startCounter", &Self::startCounter)
      .Action("decCnt", &Self::decCnt);
}

void pvpContorller::OnCreate() {
  // A negative value means that no scene has been chosen, and the described one stays.
  if (*lastChosenScene >= 0) loadMultiSceneFile = lastChosenScene;
}

void pvpContorller::OnEnable() {
  instance.Claim(*this);
  // The panel can be opened again, so the countdown and the labels start afresh each time.
  cnt = kCountFrom;
  countText->text = std::to_string(cnt);
  counterUI->SetActive(false);
  shipUIBox->SetEnabled(false);
  enemyName->text.clear();
  playerName->text = Prefs::GetString("UserName", "You");
  // A scene that is already preloaded is not loaded a second time.
  if (preloadedScene != loadMultiSceneFile) CallLater("waitedLoad", kLoadDelay);

  // Without a signed-in user, or when a computer opponent is asked for, no request is made.
  if (API::Instance && API::Instance->User() && !API::Instance->aiOpponent) {
    Run(FetchOpponents());
  } else {
    StartAiLottery();
  }
}

// Stays up until the first tick of startLottery hides it, and so covers the fetch as well.
void pvpContorller::OnStart() { SetActive(setup::instance->loadingScreen, true); }

// A fetch is a routine, and ends with the panel too: nothing may start the battle once the player has left.
void pvpContorller::OnDisable() { CancelCalls(); }

void pvpContorller::setloadMultiSceneFile(int value) {
  // Keeps the index valid for the checked access in LoadBattle.
  loadMultiSceneFile = std::clamp(value, 0, kLastBattleScene);
  lastChosenScene = loadMultiSceneFile;
}

void pvpContorller::backMenu() {
  setup& menu = *setup::instance;
  menu.soundClick();
  menu.setMainMenuState();
  SetActive(menu.loadingScreen, false);
  object().SetActive(false);
}

Routine pvpContorller::LoadBattle() {
  // Drops the load of a scene chosen earlier before another one starts.
  asyncLoad.Cancel();
  asyncLoad = Scenes::LoadAsync(kBattleScenes.at(loadMultiSceneFile), true);
  preloadedScene = loadMultiSceneFile;
  while (!asyncLoad.IsDone()) {
    // Feeds the progress circle. The battle itself begins when decCnt activates the load.
    CircleSlider::time = asyncLoad.Progress();
    co_await NextFrame();
  }
}

Routine pvpContorller::FetchOpponents() {
  EMBER_LOG_DEBUG("PVP: get opponents from server");
  enemyName->text = "Waiting for server";
  const double giveUpAt = Time::realNow + kServerPatienceSeconds;
  const auto opponents = API::Instance->GetOpponents(LevelManagerMultiplayer::CombatPower);
  co_await AwaitReply(opponents, giveUpAt);
  // A reply that is late counts as a failed one.
  const std::optional<API::GetOpponentsResponse> reply = opponents.Ready() ? opponents.Get() : std::nullopt;
  enemyName->text.clear();

  if (reply && !reply->runs.empty()) {
    EMBER_LOG_DEBUG("PVP: get opponents successful ({})", reply->runs.size());
    // Entries from an earlier fetch are dropped just when new runs have arrived.
    ghosts->clear();
    for (size_t i = 0; i < std::min(reply->runs.size(), kMostGhosts); ++i) {
      const auto user = API::Instance->GetUser(reply->runs[i].userId);
      // Once the shared deadline has passed this returns at once, so the remaining runs are still
      // added, with generated names for owners whose reply is not there.
      co_await AwaitReply(user, giveUpAt);
      ghosts->push_back({NameToShow(user.Ready() ? user.Get() : std::nullopt), reply->runs[i]});
    }
  } else {
    EMBER_LOG_DEBUG("PVP: get opponents failed");
  }
  // Reached after success, failure and timeout alike, so a silent server delays the lottery by
  // about ten seconds but cannot block it.
  StartAiLottery();
}

void pvpContorller::StartAiLottery() {
  EMBER_LOG_DEBUG("PVP: get ai opponent");
  // Prevents a second repeating call beside one that is still running.
  CancelCall("startLottery");
  CallRepeating("startLottery", kLotteryStart, kLotteryTick);
  CallLater("endLottery", kLotteryEnd);
}

/// The last row is never drawn.
const pvpEnemi& pvpContorller::ShowRandomShip() {
  const pvpEnemi& card = enemies.at(Random::Index(enemies.size() - 1));
  shipUIBox->SetEnabled(true);
  shipUIBox->picture = card.shipIcon;
  return card;
}

void pvpContorller::startLottery() {
  // A new day reloads the menu, and its controller is gone a frame before the lobby goes with it.
  if (!setup::instance) return;
  SetActive(setup::instance->loadingScreen, false);
  ShowRandomShip();
  FXSound::knotSound();
}

void pvpContorller::endLottery() {
  // Stopped before the final draw, or a later tick would replace the picture that belongs to the
  // figures below.
  CancelCall("startLottery");
  CancelCall("endLottery");
  const pvpEnemi& card = ShowRandomShip();
  CurrentEnemyName = UserName::generateAIName();
  enemyName->text = *CurrentEnemyName;
  // Level and stars are drawn at random, while the two stats come from the drawn card and so fit
  // its ship.
  ShowFigure(*enemyLv, DrawBetween(kCardLevels));
  ShowFigure(*enemyStars, DrawBetween(kCardStars));
  ShowFigure(*enemyStat01, card.stat01);
  ShowFigure(*enemyStat02, card.stat02);
  FXSound::spinningEndSoundFX();
  uiAnim->SetTrigger("getEnemy");
  CancelCall("startCounter");
  CallLater("startCounter", kCardSeconds);
}

void pvpContorller::startCounter() {
  uiAnim->SetTrigger("startCounter");
  CallRepeating("decCnt", kCountdownDelay, 1);
}

void pvpContorller::decCnt() {
  FXSound::starSound();
  if (cnt > 0) {
    // Shows the number and then lowers it: the first call shows 4 and leaves 3, the fourth shows 1
    // and leaves 0, and the fifth falls through to "GO".
    countText->text = std::to_string(cnt--);
    return;
  }
  countText->text = "GO";
  // Ends the repetition, so the battle is started once.
  CancelCall("decCnt");
  if (!setup::instance) return;
  setup::instance->setMulti_gameState();
  CallLater("enterBattle", kGoSeconds, [this] {
    // Asked again because the menu can disappear during the delay.
    if (!setup::instance) return;
    asyncLoad.Activate();
    setup::instance->hideHeader();
  });
}

}  // namespace ember
