/*
 * Checks which background music AppData plays by asking the loaded sounds for their state, on a
 * hub built by hand so that no game has to boot.
 */
#include <gtest/gtest.h>

#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sound/SoundBase.h"
#include "game/shell/AppData.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::ui::ResourceManager;
using pivra::morla::ui::SoundBase;
using quilmar::main::AppData;

class SoundTest : public test::MachineTest {
 protected:
  SoundTest() : hub(MakeRef<AppData>()) {
    hub->resSound_ = MakeRef<ResourceManager>();
    hub->resSound_->Load("sound", 3);
  }
  bool Playing(int index) const {
    return hub->resSound_->sound[index]->GetState() == SoundBase::PLAYING;
  }
  Ref<AppData> hub;
};

TEST_F(SoundTest, OneMusicAtATimeAndMinusOneStopsIt) {
  hub->PlayBgm(AppData::BGM_TITLE);
  ASSERT_TRUE(Playing(AppData::BGM_TITLE));
  hub->PlayBgm(AppData::BGM_MAIN1);
  EXPECT_FALSE(Playing(AppData::BGM_TITLE));
  EXPECT_TRUE(Playing(AppData::BGM_MAIN1));
  // -1 names no track, so the loop asks for each entry of BGM and not just the one played last.
  hub->PlayBgm(-1);
  for (const int bgm : AppData::BGM) EXPECT_FALSE(Playing(bgm)) << bgm;
}

TEST_F(SoundTest, NoMusicOnAPlatformThatTakesNone) {
  // Set before the first PlayBgm, so there is no earlier music to stop.
  hub->platform_ = "ap-device";
  hub->PlayBgm(AppData::BGM_TITLE);
  EXPECT_FALSE(Playing(AppData::BGM_TITLE));
}

}  // namespace
