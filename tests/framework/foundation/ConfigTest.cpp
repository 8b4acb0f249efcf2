/*
 * Checks how Config merges a game's own values into its static settings and how Init builds the
 * service addresses from the portal, the account section, the package address and the build type.
 * Create takes the game's table and Init derives the addresses, so the tests set the static inputs
 * first and then call one of the two. Since all of it is shared static state, the fixture puts the
 * earlier values back after each test.
 */
#include <gtest/gtest.h>

#include "framework/foundation/config/Config.h"
#include "platform/Preferences.h"
#include "tests/support/MachineTest.h"

namespace pivra::common::cfg {
namespace {

class ConfigTest : public test::MachineTest {
 protected:
  ConfigTest()
      : MachineTest({.settings = "[portal]\nurl = https://portal.example\n"
                                 "[account]\nurl = https://account.example\n"
                                 "dev_url = https://account-dev.example\n"}) {}
  // Initialised after the base class, so the snapshot includes whatever the machine's set-up has
  // done to the settings.
  const GameConfig before_ = Config::Snapshot();
  ~ConfigTest() override { Config::Restore(before_); }
};

TEST_F(ConfigTest, TheGamesValuesWinButAHostedGameKeepsTheSkippedOnes) {
  const GameConfig game{{"DEBUG", false}, {"PRINT", false}, {"PID", 77}, {"NOT_A_SETTING", 3}};
  // Set to the opposite of the game's value, so that a skipped entry can be told from an applied
  // one.
  Config::DEBUG = true;
  Config::Create(Ptr<const GameConfig>(&game), false);
  EXPECT_TRUE(Config::DEBUG);  // on the skip list
  EXPECT_EQ(Config::PID, 77);

  // With true the skip list no longer holds, and the game's DEBUG comes through.
  Config::Create(Ptr<const GameConfig>(&game), true);
  EXPECT_FALSE(Config::DEBUG);
  EXPECT_FALSE(Config::PRINT);
}

TEST_F(ConfigTest, OutsideTheEditorTheApplicationTypeStays) {
  Config::MORLA_EDITOR = false;
  const GameConfig game{{"APPLI_TYPE", Config::APPLITYPE_STEAM}, {"DEBUG", false}};
  Config::Create(Ptr<const GameConfig>(&game));
  EXPECT_EQ(Config::APPLI_TYPE, Config::APPLITYPE_ANDROID);
  EXPECT_FALSE(Config::LANG_HK_ENABLE);  // only a debug build switches every language on
}

TEST_F(ConfigTest, InitDerivesTheAddressesFromThePortal) {
  Config::PID = 25;
  // Without a common query nothing stands between "?" and "&pid=25" in the ranking address.
  Config::CGI_COMMON_QUERY = nullptr;
  Config::BUILD_TYPE = Config::BUILDTYPE_AMAZON;
  Config::Init(nullptr);
  EXPECT_EQ(Config::URL_RANKING, "https://portal.example/Wq3kZ9nE/tp25/ranking.php?&pid=25");
  // The headless machine's package name ends neither in "ja" nor "en", and its language is English.
  EXPECT_EQ(Config::URL_SITE, "https://portal.example/android/amazon/en/?pid=25&from=app");
  EXPECT_EQ(Config::URL_DATA, "https://portal.example/Wq3kZ9nE/tp25/001/");
}

TEST_F(ConfigTest, TheEditorTakesTheGamesTypeAndTheEmulatedLanguage) {
  Config::MORLA_EDITOR = true;
  Config::BUILD_TIMESTAMP = "";
  // The time stamp and the language start out unset, so the values checked below must come from
  // Create.
  Config::LANGUAGE = -1;
  machine.preferences().SetString("BUILD_EMULATION", "ja");
  const GameConfig game{{"APPLI_TYPE", Config::APPLITYPE_STEAM}, {"DEBUG", false}};
  Config::Create(Ptr<const GameConfig>(&game));
  EXPECT_EQ(Config::APPLI_TYPE, Config::APPLITYPE_STEAM);
  EXPECT_EQ(Config::LANGUAGE, 0);
  // "yy/M/d HH:mm"
  EXPECT_GE(Config::BUILD_TIMESTAMP.Length(), 12) << Config::BUILD_TIMESTAMP;
  // The colon stands before two minute digits: index 9 of 12 at the shortest, when month and day
  // have one digit each.
  EXPECT_EQ(Config::BUILD_TIMESTAMP.IndexOf(":"), Config::BUILD_TIMESTAMP.Length() - 3);
}

TEST_F(ConfigTest, AFeaturePhonePackageKeepsItsOwnAddresses) {
  Config::APPLI_TYPE = Config::APPLITYPE_DOCOMO;
  Config::PID = 25;
  Config::CGI_COMMON_QUERY = "uid=NULLGWDOCOMO";
  Config::DEBUG = false;
  Config::Init("https://feature.example/games/tp25/ring.jar");
  EXPECT_EQ(Config::URL_SITE, "https://feature.example/?uid=NULLGWDOCOMO&from=tp25");
  // The "../../" stays in the text as it is; it climbs out of games/tp25 to the cgi folder at the
  // root.
  EXPECT_EQ(Config::URL_RANKING,
            "https://feature.example/games/tp25/../../cgi/ranking.php?uid=NULLGWDOCOMO&pid=25");
  EXPECT_EQ(Config::URL_PACKAGE, "https://feature.example/games/tp25/ring.jar");
  EXPECT_EQ(Config::PIVRA_ACOUNT_SERVER, "https://account.example/web/");
}

TEST_F(ConfigTest, ADebugBuildUsesTheDevelopmentServiceAndTheHatchBuildTheGuiPanels) {
  Config::DEBUG = true;
  Config::BUILD_TYPE = Config::BUILDTYPE_HATCH;
  // All three start false, so only Init can have switched them on.
  Config::GUI_DIALOG = Config::GUI_INPUTPANEL = Config::FORM_LANGUAGESELECT = false;
  Config::Init(nullptr);
  EXPECT_EQ(Config::NUMB_SERVER, "https://account-dev.example/ncmb/");
  EXPECT_TRUE(Config::GUI_DIALOG && Config::GUI_INPUTPANEL && Config::FORM_LANGUAGESELECT);
}

}  // namespace
}  // namespace pivra::common::cfg
