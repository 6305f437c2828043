/*
 * Checks how the player's name is chosen, refused, cut and kept, and what the profile shows. The
 * tests type into the name field through the keyboard, in the welcome window or in the profile,
 * and then read the stored name. The last test changes stored levels behind the records' back to
 * see that opening the profile reads them again.
 */
#include "arsenal/records/ship_data.h"
#include "battle/levels/level_manager.h"
#include "engine/ui/inspection.h"
#include "hangar/profile/user_name.h"
#include "support/road.h"

namespace ember {
namespace {

// A capital, small letters and six digits of which the first is not 0, such as Falcon123456.
constexpr const char* kMadeUpName = "[A-Z][a-z]+[1-9][0-9]{5}";

class ProfileJourney : public Road {
 protected:
  void MeetTheNameWindow() {
    // The welcome window appears for a player without a stored name, so the key must go before the
    // start.
    Prefs::DeleteKey("UserName");
    game->Start();
    AwaitText("WELCOME");
  }
  void TypeName(std::string_view name) {
    Tap("window/name");
    // Enough presses to empty even a full field, whatever name was suggested in it.
    for (int letter = 0; letter < UserName::maxCharacters; ++letter) game->Key("backspace");
    game->Type(name);
  }
};

TEST_F(ProfileJourney, ABadNameIsRefusedAndAGoodOneKept) {
  MeetTheNameWindow();
  // The first name has two letters but takes three bytes in UTF-8, so counting bytes would wrongly
  // let it pass.
  for (const char* bad : {"Őz", "Sh1t", "<>%$#", "    "}) {
    TypeName(bad);
    EXPECT_FALSE(Driver::FindButton("CONFIRM")) << bad;
    EXPECT_TRUE(Driver::Shows("3 to 14"));
  }
  EXPECT_FALSE(Prefs::HasKey("UserName"));
  // Fifteen characters with the space: the last one is dropped to keep the limit of 14, counted in
  // letters and not in bytes.
  TypeName("Győző Árvíztűrő");
  EXPECT_THAT(AuditScreen(), testing::IsEmpty());
  Tap("CONFIRM");
  EXPECT_EQ(*UserName::Name, "Győző Árvíztűr");

  Reopen();
  game->Start();
  EXPECT_FALSE(game->RunUntilText("WELCOME", 1));
  EXPECT_EQ(*UserName::Name, "Győző Árvíztűr");
  EXPECT_THAT(*LevelManager::AI_Name02, testing::MatchesRegex(kMadeUpName));
}

TEST_F(ProfileJourney, LeavingTheNameWindowWithoutANameKeepsTheSuggestedOne) {
  MeetTheNameWindow();
  TypeName("");
  ReachHome();
  EXPECT_TRUE(Driver::FindButton("ADVENTURE")) << Situation();
  EXPECT_THAT(Prefs::GetString("UserName"), testing::MatchesRegex(kMadeUpName));
}

TEST_F(ProfileJourney, TheProfileShowsProgressAndKeepsANewNameWhenClosed) {
  Prefs::SetInt("LevelCompleted", 37);
  Prefs::SetInt("Gemini isBuy", 1);
  ReachHome();
  Tap("/Header/profile");
  for (const char* text : {"37", "Tester"}) AwaitText(text);
  EXPECT_TRUE(Find("drones/items/item0/mask"));
  EXPECT_FALSE(Find("drones/items/item1/mask"));
  EXPECT_FALSE(Find("ships/items/item0/mask"));
  TypeName("Zoë");
  // Closing the window is enough to keep the new name; no confirming tap is made.
  Tap("profile/window/close");
  EXPECT_EQ(Prefs::GetString("UserName"), "Zoë");
}

TEST_F(ProfileJourney, OpeningTheProfileReadsTheRecordsAfresh) {
  ReachHome();
  const shipData& ship = Template("ships/ship0").Get<shipData>();
  const shipData& drone = Template("drones/drone0").Get<shipData>();
  const shipData& shield = Template("shields/shield0").Get<shipData>();
  // As another screen might have raised them since the records were read.
  Prefs::SetInt(ship.PowerKey(), 4);
  // Three different levels, so a record that read another's key would be noticed.
  Prefs::SetInt(drone.DroneLevelKey(), 5);
  Prefs::SetInt(shield.ShieldLevelKey(), 6);
  Tap("/Header/profile");
  EXPECT_EQ(ship.Level(), 4);
  EXPECT_EQ(drone.Level(), 5);
  EXPECT_EQ(shield.Level(), 6);
}

}  // namespace
}  // namespace ember
