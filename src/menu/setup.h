#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/scene/single.h"
#include "menu/menu_message.h"
#include "menu/server_clock.h"
#include "menu/wallet.h"

namespace ember {

class Animator;
class MenuPanelAnimation;
class PanelCarousel;
class Text;
class TextField;
class Toggle;
class profileControl;
enum class GameState;

/// A prize of the running quick battle.
struct QuickBattleReward {
  Picture picture;
  std::string key;
  int amount = 0;
};

/// The menu controller: screens, header, loading screen, navigation between scenes, and cooldowns. Its duties have a
/// source file each in menu/controller/; docs/menu.md tells how screens open and close.
///
/// It lives on into the map and the battles, while most screens die with "Main", so any reference may read as none.
/// There is no controller in a battle that was started without the menus.
class setup : public Component, public Wallet, public ServerClock {
 public:
  static constexpr const char* kMainScene = "Main";
  static constexpr const char* kMapScene = "Map_level";

  static inline Single<setup> instance;
  /// Developer switches: the ship cannot be hit; every level is open.
  static inline PerRun<bool> GM{false};
  static inline PerRun<bool> GM_adventure{false};
  /// From the victory screen to the map: the star key of the level just won (or empty), and the level after it.
  static inline PerRun<std::string> adventure_levelValue;
  static inline PerRun<int> adventure_levelCompletted{0};
  static inline PerRun<int> adventure_lastIndex{0};
  /// The garage or the lucky wheel was opened from the map, and back returns there.
  static inline PerRun<bool> isAdventureToGarage{false};
  static inline PerRun<bool> isAdventureToSpin{false};
  static inline PerRun<std::vector<QuickBattleReward>> actualQuickBattleReward;
  static inline PerRun<std::string> lockSystemActionMessage;
  /// A daily reward is due.
  static inline PerRun<bool> newDay{false};
  static inline PerRun<std::string> asyncSceneName;
  static inline PerRun<bool> blinkingActive{false};
  /// The next lock action outside the home screen first returns to the menu.
  static inline PerRun<bool> backMain{false};

  // Life, wallet and developer controls.
  static void Describe(Schema<setup>& schema);
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnFocus(bool focused) override;
  void refreshCoin();
  /// Runs the action of that name on every active object.
  static void BroadcastMessage(std::string_view message, const Argument& value = {});
  void waitMusicCheck();
  void ToggleValueChanged(Toggle& toggle);
  void ToggleValueChangedAdventure(Toggle& toggle);
  void setUser();
  void deleteAllPrefs();
  void destroySetup();
  static Routine memClean();

  // Header, loading screen and single switches.
  void showLoadingScreen();
  void hideLoadingScreen();
  /// `hideLoadingScreen` of the live controller, and off with every loading screen that a controller kept across
  /// scenes, which may outlive it: a battle must never begin under one, whatever became of the controller.
  static void HideEveryLoadingScreen();
  void hideHeader();
  void showHeader();
  void OnOpenDailyRewardPanel();
  void setSkinCamera(float y);
  void soundClick();
  void enableMainTextureRender() { SetActive(mainMenuTextureRender, true); }
  void disableMainTextureRender() { SetActive(mainMenuTextureRender, false); }
  void enableAllMainTextureRender();
  void disableAllMainTextureRender();
  void delMainTextureRenders();
  void enableMainMenuUI() { SetActive(mainMenuUI, true); }
  void disableMainMenuUI() { SetActive(mainMenuUI, false); }
  void disableGameCanvas() { SetActive(gameCanvas, false); }
  void disableMainCanvas() { SetActive(mainMenuCanvas, false); }
  void disablePvPMenu() { SetActive(pvpMenu, false); }
  void setDailyChallangeObject(bool on) { SetActive(dailyChallangeObject, on); }
  void setMenuCanvas(bool on);
  void setDownButtons(bool on);
  void InOutMenu();
  void reinitMainMenu();
  void shopObjectDisable();
  void setAdventureGarage() { isAdventureGarage = true; }

  // Screens.
  void setGarage_gameState();
  void setGameMenuState();
  void setQuickBattleState();
  void setBoss_gameState();
  void setMulti_gameState();
  void setPVPMenu();
  void setSpinWheel_gameState();
  void setAdventure_gameState();
  void setGameSkillWheel_gameState();
  void setMainMenuState();
  void setHomeState();
  void setOptionState();
  void setProfileState();
  void setGarageSkinState();
  void OpenSurvival();
  void setGarageUI();
  void waitedGarageState(float timer);
  void showAdventureGarage();
  void setMenuAnim();

  // The shop over a screen, and the way back.
  void setCoinShop();
  void setDiamondShop();
  void hideActualUI();
  void backGameState();
  void waited_backGameState();
  void showActualUI();

  // Commands from other scenes, and the lock system's actions.
  void messageChk();
  void selectGarageShip();
  void selectGarageSkin();
  void selectGarageDrone();
  void selectGarageShield();
  void backAdventureGarage();
  void chkLockSystemActionMessage();
  void naviShip();
  void setBlinkingActive(bool on);
  void objectVisibilitychange(Object& target) { target.SetActive(!target.IsActiveSelf()); }

  // Scene loading. The two routines are run by the caller, and work without a controller.
  static Routine loadAsync();
  static Routine destroyDontDestroyObjects();
  /// Sets `asyncSceneName` and has `owner` run the loader.
  static void StartLoader(Component& owner, std::string_view scene);
  void waitedDestroy() { Run(destroyDontDestroyObjects()); }
  void backNewMenu();
  void loadNewMenu();
  void backMainMenu();
  void loadOldMainMenu();
  void changeDailyChalengeState();
  void CancelAllPurchases();
  void setAdventureToGarage(bool on);
  void backSpinToAdventure();
  void backGarageToAdventure();
  void StarNumberLoadBack();

  // Launchers.
  void OnClick_StartAdventure();
  void OnClick_survivalBattle();
  void OnClick_quickBattle(const std::string& level);
  void OnClick_powerTest();
  void OnClick_tryShip();
  void OnClickTryDrone();
  void OnClickTryShield();
  void deleteGarageTryShipSkin();
  void delTextureRenders();

  // Cooldowns.
  void startBlueLootBox() { StartLootBox("blueLootBox"); }
  void startSilverLootBox() { StartLootBox("silverLootBox"); }
  void startGoldLootBox() { StartLootBox("goldLootBox"); }
  void startSpinnerTimer();
  void startADVideo();
  void pressedButton();
  void checkSpinButton();
  void setADSpin(bool value);
  void showADVideo();

  // Daily reward.
  void DailyRewardOnGetServerTime();
  void saveFirsStart_DailyReward();
  void next_DailyReward();
  void exitDailyReward();
  void OnGetDailyReward();

  // Canvases and windows.
  Ref<Object> mainMenuWin, mainMenuCanvas, menuCanvas, mainMenuUI;
  Ref<Object> gameCanvas, gameCanvas_dummy, gameMenuWin;
  Ref<Object> quickBattleCanvas, bossWin, gameSkillWheelWin, spinWheelUI, pvpScreen, pvpMenu;
  Ref<Object> daiyRewardWin, dailyChallangeObject, dailyChalengeIconObject;
  Ref<Object> mainMenu, andventureUI, andventureBG, loadingScreen;
  Ref<Animator> quickBattleAnimator;
  Ref<MenuPanelAnimation> survivalPanel;
  Ref<profileControl> profControl;
  std::vector<Ref<Object>> hideMenuCanvas, changeAdventureMenu;

  // Garage and previews.
  Ref<Object> garageShipWin, garageDroneWin, garageShieldWin, garageSkinWin;
  Ref<Object> garageUI, garageShipUI, garageRender, garageFX, textureRenderGarageFX;
  Ref<PanelCarousel> scrollPanel, scrollPanelDrone, scrollPanelShield, bosScrollPanel;
  Ref<Object> mainMenuTextureRender, mainMenuPFXTextureRender, bossTextureRenders, mainCamera, mainMenuActiveCamera;

  // Header and dock.
  Ref<Object> headerUI, header, headerBackButton, profileIcon;
  Ref<Object> fakeBackButton, fakeBackShipkButton, hideShopButton, hideShopBackProfile;
  Ref<Object> backSpinToAdventureButton, backGarageToAdventureButton;
  Ref<Text> coinPrint, diamondPrint, playerStars;
  std::vector<Ref<Object>> downButtons;
  std::vector<Ref<Animator>> menuAnimators;
  Ref<Object> blinkingPVPIcon, blinkingSpinWheelIcon, blinkingSurvivalIcon, blinkingBossIcon, blinkingQuickBattleIcon;

  // Shop and timers.
  Ref<Object> shopObject, coinWin, diamondWin, lootBoxWin, scrollBG, shopVideoButton, spinnerButon;
  Ref<Text> timerPrint, freePrint, videoTimerPrint;
  std::vector<Ref<Object>> days;

  // Developer controls.
  Ref<Toggle> m_Toggle, m_Toggle_adventure;
  Ref<TextField> userLogField, combatPowerField;

  /// The server time of this frame, and of the start-up.
  DateTime gameTime, startServerTime;
  /// The start of the daily-reward cycle, and its next day.
  DateTime dailyTimer, nextTime;
  /// Seconds between two shop videos.
  float globaTimer = 5;
  bool isTimer = false;        ///< The free spin is cooling down.
  bool isPressed = false;      ///< The free spin has been used.
  bool ADSpin = false;         ///< The next spin is paid by a video.
  bool isVideoButton = false;  ///< The shop video is cooling down.
  bool isVideoTimer = false;   ///< Keeps the shop's video button hidden.
  bool isAdventureGarage = false;

 private:
  /// The command being served. While there is one, the loading screen leaves the home screen alone.
  enum class Serving { Nothing, Garage, GameMenu, BossMenu, OneToOne, Survival = 100 };
  enum class GarageTab { Ship, Drone, Shield };
  class BackSteps;

  static void DescribeReferences(Schema<setup>& schema);
  static void DescribeActions(Schema<setup>& schema);
  void BindDeveloperToggle(const Ref<Toggle>& toggle, std::string_view key, void (setup::*changed)(Toggle&));
  void changeUserPrefs(const std::string& name, const std::string& power);

  void ShowHeaderSoon();
  /// Drops what the menu's screens asked for later, and takes down the header and the shop: the screens are being
  /// left for a battle, over which all that would come true.
  void LeaveScreens();
  void OnSceneWoke();
  void CloseShop();
  void CloseGarage();
  void CloseGarageWindows();
  void HideGarageDockButtons();
  void TriggerAdventure(std::string_view trigger);
  bool OpenShop(const Ref<Object>& window);
  void HideGarageUnderShop();
  void HideResultsUnderShop();
  void LogGarageWindow() const;

  void OpenGameMenu();
  void OpenGarageTab(GarageTab tab);
  void ServeStartGarage();
  void FinishGarageCommand();
  void SelectInGarage(int item, const Ref<PanelCarousel>& carousel);
  Routine ForceOpenSurvival();
  bool ServeModeAction(std::string_view action);
  void ServeGarageAction(std::string_view action);
  bool ReturnHomeFirst();
  void Blink(size_t mode);

  void GoBackHome();
  /// Leaves the scene once the loading screen has been drawn. No control may give another order meanwhile, to screens
  /// that are about to go.
  void LeaveLater(float seconds, std::function<void()> leave);
  void LaunchLater(std::string_view scene, GameState state, float seconds);
  void LeaveGarageForTestFlight();
  void TryEquipment(std::string_view kind, const Ref<Object>& window, GameState state);

  void GetServerTimeNow();
  void WaitToCollectRoutine();
  Routine CheckCooldowns();
  void CheckLootBoxes();
  void CheckFreeSpin();
  void CheckShopVideo();
  void StartLootBox(std::string_view box);
  void EnableSpinButton(bool enabled);

  Serving menuMessage = Serving::Nothing;
  int lockSystemShipCount = 0;
  RoutineHandle cooldownChecks;
};

}  // namespace ember
