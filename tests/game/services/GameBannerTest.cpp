// The house banners' choice from "banner.dat": the friend banner first, then another present one
// every time, and none at all without the friend banner or its text.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/graphics/image/Image.h"
#include "game/services/GameBanner.h"
#include "platform/ImageCodec.h"
#include "tests/support/MachineTest.h"
#include "tests/support/StoredArchive.h"

namespace test {
namespace {

using quilmar::system::surface::GameBanner;

// Encodes a blue picture of 4 by 2 pixels. The width of 4 is what a test later reads back from the
// loaded image to know that this picture was decoded.
std::string Png() {
  const auto png = platform::EncodePng(platform::Bitmap(4, 2, {0, 0, 255, 255}));
  return std::string(png.begin(), png.end());
}

// The process id keeps test processes that run side by side out of each other's folder. Within one
// process the path is the same at each call, so the fixture removes the folder that Package()
// filled.
std::string PackageFolder() {
  return (std::filesystem::temp_directory_path() / ("quilmar-banner-" + std::to_string(::getpid())))
      .string();
}

// Runs while the arguments of the MachineTest base are built, so the archive is on disk before the
// machine starts. The stream is a temporary that closes at the end of its statement, which flushes
// the file before the path is returned.
std::string Package(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::filesystem::create_directories(PackageFolder() + "/Data");
  std::ofstream(PackageFolder() + "/Data/banner.dat", std::ios::binary) << StoredArchive(entries);
  return PackageFolder();
}

class GameBannerTest : public MachineTest {
 protected:
  explicit GameBannerTest(const std::vector<std::pair<std::string, std::string>>& entries)
      : MachineTest({.packageFolder = Package(entries)}) {}
  // The folder goes last, after the banner has unloaded and the instance is released. The base
  // class is destroyed only after this body.
  ~GameBannerTest() override {
    banner->Unload();
    GameBanner::ReleaseInstance();
    std::filesystem::remove_all(PackageFolder());
  }

  Ref<GameBanner> banner = MakeRef<GameBanner>();
};

class OnlyTheFriendBanner : public GameBannerTest {
 protected:
  // The text begins with the three bytes of a UTF-8 byte-order mark. The escape \xBF ends there
  // only because "P" is no hex digit; a text starting with A to F would be swallowed by it.
  OnlyTheFriendBanner()
      : GameBannerTest({{"friend_banner.txt", "\xEF\xBB\xBFPlay with me!"},
                        {"friend_banner_00.png", Png()}}) {}
};

TEST_F(OnlyTheFriendBanner, ItComesBackOnTheTryAfterTheOneThatFoundNoOther) {
  banner->Load();
  EXPECT_EQ(banner->current, 0);
  ASSERT_TRUE(GameBanner::image);
  EXPECT_EQ(GameBanner::image->GetWidth(), 4);
  EXPECT_EQ(banner->friendBanner, String("Play with me!")) << "without its byte-order mark";
  // With the friend banner current and no other present, this choice finds nothing and clears the
  // image too. From -1 the friend banner counts as another one again, so the third load returns to
  // 0.
  banner->Load();
  EXPECT_EQ(banner->current, -1) << "no other banner: the strip is empty for a frame";
  EXPECT_FALSE(GameBanner::image);
  banner->Load();
  EXPECT_EQ(banner->current, 0);
}

class FriendAndSites : public GameBannerTest {
 protected:
  FriendAndSites()
      : GameBannerTest({{"friend_banner.txt", "Hi"},
                        {"friend_banner_00.png", Png()},
                        {"site_banner_01.png", Png()},
                        {"site_banner_03.png", Png()}}) {}
};

TEST_F(FriendAndSites, EachChoiceIsAnotherPresentBanner) {
  banner->Load();
  EXPECT_EQ(banner->current, 0) << "the friend banner first";
  for (int i = 0; i < 12; i++) {
    const int before = banner->current;
    banner->Load();
    EXPECT_NE(banner->current, before);
    // Index 0 is the friend banner and a site banner stands one above its file number: 01 gives 2
    // and 03 gives 4. An index of 1 or 3 would mean that an absent picture was chosen.
    EXPECT_TRUE(banner->current == 0 || banner->current == 2 || banner->current == 4)
        << banner->current;
  }
}

class NoFriendPicture : public GameBannerTest {
 protected:
  NoFriendPicture()
      : GameBannerTest({{"friend_banner.txt", "Hi"}, {"site_banner_00.png", Png()}}) {}
};

TEST_F(NoFriendPicture, NoBannerIsEverShown) {
  // One load would not be enough: with only a friend banner, a -1 is followed by a banner on the
  // next try. Here it has to stay at -1.
  for (int i = 0; i < 3; i++) {
    banner->Load();
    EXPECT_EQ(banner->current, -1);
    EXPECT_FALSE(GameBanner::image);
  }
}

class NoFriendText : public GameBannerTest {
 protected:
  NoFriendText()
      : GameBannerTest({{"friend_banner_00.png", Png()}, {"site_banner_00.png", Png()}}) {}
};

TEST_F(NoFriendText, NoBannerIsShown) {
  banner->Load();
  EXPECT_EQ(banner->current, -1);
  EXPECT_FALSE(GameBanner::image);
}

}  // namespace
}  // namespace test
