/*
 * Carries the player's name between the input field, the static Name and the saved preference.
 * OnCreate fills the field with the saved name or a made-up one. ValidateName cleans a text and
 * switches the button and the error message, but saves nothing; FinalizeName does the saving, and
 * saveUserName calls it while no name is stored yet. The names of computer opponents come from the
 * same generator.
 */
#include "hangar/profile/user_name.h"

#include "battle/levels/level_manager.h"
#include "engine/core.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/text.h"
#include "menu/setup.h"
#include "online/api.h"
#include "online/user_manager.h"

namespace ember {
namespace {

constexpr int kLowestNumber = 100000;
constexpr int kHighestNumber = 999999;

std::string MakeUpName() {
  const char* first = UserName::defaultNames[Random::Index(UserName::defaultNames.size())];
  // Six digits after the longest name, "Justin", make 12 characters, which fits maxCharacters.
  return fmt::format("{0}{1}", first, Random::Int(kLowestNumber, kHighestNumber + 1));
}

}  // namespace

REGISTER_COMPONENT(UserName);

void UserName::Describe(Schema<UserName>& schema) {
  schema.Required("inputField", &UserName::inputField)
      .Field("button", &UserName::button)
      .Field("errorMessage", &UserName::errorMessage)
      .Field("firstStartWindow", &UserName::firstStartWindow)
      .Field("userNameUI", &UserName::userNameUI)
      .Field("filters", &UserName::filters)
      .Action("ValidateName", &UserName::ValidateName)
      .Action("FinalizeName", &UserName::FinalizeName)
      .Action("saveUserName", &UserName::saveUserName)
      .Action("waitedLoad", &UserName::waitedLoad);
}

void UserName::OnCreate() {
  Instance = this;
  HomeInit();
  // HomeInit has to run first, so that Name already holds the saved text here.
  suggestedName = Prefs::HasKey(kKey) ? *Name : MakeUpName();
  inputField->limit = maxCharacters;
  inputField->SetValue(suggestedName);
  ValidateName(inputField->Value());
  if (userNameUI) userNameUI->text = inputField->Value();
  generateAIName();
}

void UserName::OnStart() { SetActive(firstStartWindow, !Prefs::HasKey(kKey)); }

void UserName::HomeInit() { Name = Prefs::GetString(kKey, *Name); }

std::string UserName::generateAIName() {
  LevelManager::AI_Name00 = MakeUpName();
  LevelManager::AI_Name01 = MakeUpName();
  LevelManager::AI_Name02 = MakeUpName();
  return LevelManager::AI_Name00;
}

// Counts characters, not bytes: "Zoé" takes four bytes but counts as three, which is just enough.
bool UserName::IsValid() const { return std::ssize(CharactersOf(pendingName)) >= minCharacters; }

void UserName::ValidateName(const std::string& text) {
  // Putting the cleaned text back into the field comes here again.
  const std::hash<std::string> hash;
  if (hash(text) != m_lastHashCode) {
    std::string cleaned = text;
    for (const TextFilter& filter : filters) cleaned = filter.Clean(cleaned);
    // Stored before SetValue, so that the nested call finds the same hash and skips the filters.
    m_lastHashCode = hash(cleaned);
    inputField->SetValue(cleaned);
    EMBER_LOG_DEBUG("Value {}", cleaned);
  }
  // Read back from the field, which has its own limit, so the length check sees what the player
  // sees.
  pendingName = inputField->Value();
  SetActive(button, IsValid());
  SetActive(errorMessage, !IsValid());
}

void UserName::FinalizeName() {
  Name = inputField->Value();
  Prefs::SetString(kKey, *Name);
  Prefs::Save();
  EMBER_LOG_DEBUG("Save Profile Name");
  if (userNameUI) userNameUI->text = *Name;
}

void UserName::saveUserName() {
  if (!Prefs::HasKey(kKey)) {
    // The suggested name replaces a short one before FinalizeName reads the field.
    if (!IsValid()) inputField->SetValue(suggestedName);
    FinalizeName();
    EMBER_LOG_DEBUG("First Start, Nix User Name");
  }
  // The online steps below also run when a name was stored already.
  if (!API::Instance) return;
  API::Instance->SetEnabled(true);
  API::Instance->Start();
  // The device may have logged in while the player was still nameless.
  if (UserManager::Instance && UserManager::IsLoggedIn()) UserManager::Instance->UpdateUser();
}

void UserName::waitedLoad() {
  Run(setup::destroyDontDestroyObjects());
  Scenes::Load(setup::kMainScene);
}

}  // namespace ember
