#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "hangar/profile/text_filter.h"

namespace ember {

class Text;
class TextField;

/// The field in which the player types a name. It also makes up the names of computer opponents.
class UserName : public Component {
 public:
  static constexpr const char* kKey = "UserName";
  static constexpr int minCharacters = 3;
  static constexpr int maxCharacters = 14;
  static constexpr std::array defaultNames = {"Harry", "Leo",  "Theo",   "Joe",  "Jack", "Sam",   "Felix",
                                              "Adam",  "Bill", "Justin", "Noah", "Alex", "Chris", "Eve",
                                              "Mia",   "Ruby", "Ivy",    "Lucy", "Lily"};

  static inline PerRun<std::string> Name{"You"};
  /// The one that woke last.
  static inline Ref<UserName> Instance;

  static void Describe(Schema<UserName>& schema);
  void OnCreate() override;
  void OnStart() override;

  static void HomeInit();
  /// Names all three computer opponents anew, and answers with the first.
  static std::string generateAIName();

  void ValidateName(const std::string& text);
  void FinalizeName();
  /// The first confirmation. In place of a name that will not do it keeps the suggested one.
  void saveUserName();
  void waitedLoad();

 private:
  bool IsValid() const;

  Ref<Object> button, errorMessage;
  /// Opened for a player who has no name yet.
  Ref<Object> firstStartWindow;
  Ref<TextField> inputField;
  Ref<Text> userNameUI;
  std::vector<TextFilter> filters;
  std::string suggestedName;
  /// What the field holds, cleaned but not yet kept.
  std::string pendingName;
  size_t m_lastHashCode = 0;
};

}  // namespace ember
