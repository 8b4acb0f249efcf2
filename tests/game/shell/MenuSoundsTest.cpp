// The sounds that the windows over the town play are heard at the volumes a new player has: a
// changed setting's sample, a changed count, a popup's chime, and each notice's own tune.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sound/SoundBase.h"
#include "framework/resources/sound/SoundOGG.h"
#include "framework/resources/sound/SoundPlayer.h"
#include "game/data/town/TenantData.h"
#include "game/shell/Openers.h"
#include "game/subscreens/messages/EventMessage.h"
#include "game/subscreens/notices/Arrivals.h"
#include "platform/Clock.h"
#include "tests/game/shell/TownPlay.h"
#include "tests/support/HeardAudio.h"

namespace test {
namespace {

using pivra::morla::ui::SoundOGG;
using pivra::morla::ui::SoundPlayer;
using quilmar::form::SubForm;
using Keys = platform::KeyCode;

constexpr int SE_DECIDE = 6, SE_POPUP = 9;

class MenuSoundsTest : public TownPlayTest {
 protected:
  MenuSoundsTest() {
    machine.SetAudio(audio);
    // The ports take their voices anew, from the output that listens.
    const auto player = SoundPlayer::GetInstance();
    const int ports = player->GetPortMax();
    player->SetPortMax(0);
    player->SetPortMax(ports);
    StartGame();
    Settle();
    audio->Take();
  }

  // Whether sound `id` was heard since the last question.
  bool Heard(int id) {
    const auto* clip = hub->resSound_->sound[id]->GetData().get();
    const auto heard = audio->Take();
    return clip && std::find(heard.begin(), heard.end(), clip) != heard.end();
  }

  // Whether what was heard since the last question holds the packed sound file `name`, told by
  // its bytes, so that it does not matter under which number the pack keeps it.
  bool HeardFile(const char* name) {
    const auto file = SoundOGG::Load(String("Data/sound/") + name)->GetData();
    const auto heard = audio->Take();
    return file && std::any_of(heard.begin(), heard.end(), [&](const platform::AudioClip* clip) {
             return clip->encoded == file->encoded;
           });
  }

  void Press(Keys key) {
    machine.input().PostKey(key, true);
    for (int i = 0; i < KEY_FRAMES; i++) host.Step();
    machine.input().PostKey(key, false);
    for (int i = 0; i < KEY_FRAMES; i++) host.Step();
  }

  Ref<SubForm> Open(int type, int row) {
    const auto window = MakeRef<SubForm>(type);
    window->select_ = row;
    hub->Push(window);
    for (int i = 0; i < KEY_FRAMES; i++) host.Step();
    audio->Take();
    return window;
  }

  std::shared_ptr<HeardAudio> audio =
      std::make_shared<HeardAudio>([this] { return machine.clock().MonotonicMicros() / 1000; });
};

TEST_F(MenuSoundsTest, TheEffectsVolumePlaysItsSampleAtEachChange) {
  constexpr int ROW_SE = 5;
  Open(SubForm::TYPE_CONFIG, ROW_SE);
  Press(Keys::LeftArrow);
  EXPECT_TRUE(Heard(SE_DECIDE)) << "the sample at the lowered volume";
  Press(Keys::RightArrow);
  EXPECT_TRUE(Heard(SE_DECIDE)) << "the sample at the volume a new game has";
}

// The music's setting turns the town's music, playing under the window, up, down and off at once.
TEST_F(MenuSoundsTest, TheMusicSettingSetsThePlayingMusicsVolume) {
  const auto* music = hub->resSound_->sound[AppData::BGM_MAIN1]->GetData().get();
  ASSERT_TRUE(music);
  EXPECT_FLOAT_EQ(audio->VolumeOf(music), 3 * 51 / 255.0f) << "a new player's music";
  // The music's row is the one before the sounds' row, the last.
  Open(SubForm::TYPE_CONFIG, 0);
  Press(Keys::UpArrow);
  Press(Keys::UpArrow);
  const struct {
    Keys key;
    int level;
  } steps[] = {{Keys::LeftArrow, 2},  {Keys::LeftArrow, 1}, {Keys::LeftArrow, 0},
               {Keys::RightArrow, 1}, {Keys::LeftArrow, 0}, {Keys::LeftArrow, 5}};
  for (const auto& [key, level] : steps) {
    Press(key);
    EXPECT_FLOAT_EQ(audio->VolumeOf(music), level * 51 / 255.0f) << "level " << level;
  }
}

TEST_F(MenuSoundsTest, APopupChimesAsItComes) {
  hub->ClearPopupMessages();
  hub->AddPopupMessage(0, "");
  for (int i = 0; i < KEY_FRAMES; i++) host.Step();
  EXPECT_TRUE(Heard(SE_POPUP));
}

// A notice's tune says what it tells: a sad event is not announced as a happy one, nor a rival
// back for revenge with the tune of a sad parting.
TEST_F(MenuSoundsTest, EachNoticeSoundsAsWhatItTells) {
  using quilmar::main::open::Report;
  const auto rival = hub->characterData_[1];
  const auto training = hub->trainingData_[0];
  const auto wrestler = hub->characterData_[0];
  const struct {
    const char* notice;
    std::function<void()> open;
    const char* sound;
  } cases[] = {
      {"a sad event", [&] { hub->Push(quilmar::form::EventMessage::MakeEvent("1&-", "")); },
       "jingle_sad.ogg"},
      {"a rival back stronger",
       [&] { hub->Push(quilmar::form::CharaReappear::Open(rival, 200, 260)); }, "jingle_rival.ogg"},
      {"a training's level up",
       [&] {
         quilmar::main::open::OpenReport(Report{.id = SubForm::REPORTID_TRAINING_LVUP,
                                                .person = wrestler,
                                                .training = training,
                                                .value1 = 2});
       },
       "se_level_up.ogg"},
      {"a rival promotion found",
       [&] {
         quilmar::main::open::OpenReport(Report{.id = SubForm::REPORTID_ORGANIZATION_APPEAR,
                                                .organization = hub->organizationData_[1]});
       },
       "se_chime.ogg"},
  };
  for (const auto& [notice, open, sound] : cases) {
    audio->Take();
    open();
    for (int i = 0; i < 4; i++) host.Step();
    EXPECT_TRUE(HeardFile(sound)) << notice;
    Settle();
  }
}

// The press conference before a bout plays the press's own tune, not the results'.
TEST_F(MenuSoundsTest, ThePressConferencePlaysThePresssTune) {
  const auto state = quilmar::game::UserData::GetInstance();
  state->Set_matchEntry_charaDataId(0, hub->characterData_[0]);
  state->Regist_matchEntry(hub->organizationData_[1], 1, hub->characterData_[1], nullptr, false);
  const auto press = MakeRef<SubForm>(SubForm::TYPE_PRESS_CONFERENCE);
  hub->Push(press);
  for (int i = 0; i < 4; i++) host.Step();
  EXPECT_TRUE(HeardFile("bgm_press.ogg"));
  press->Pop();
  host.Step();
}

// The power-up switch of special training says which way it went.
TEST_F(MenuSoundsTest, ThePowerUpSwitchSoundsOnAsAChargeAndOffAsAMiss) {
  Open(SubForm::TYPE_TRAINING_TOP, 0);
  const platform::KeyCode softLeft = pivra::morla::ui::Canvas::ShiftIsSoftKey()
                                         ? platform::KeyCode::LeftShift
                                         : platform::KeyCode::Z;
  Press(softLeft);
  EXPECT_TRUE(HeardFile("se_charge.ogg")) << "switched on";
  Press(softLeft);
  EXPECT_TRUE(HeardFile("se_miss.ogg")) << "switched off";
}

// A facility torn down in build mode sounds as one, not as a menu's blip.
TEST_F(MenuSoundsTest, AFacilityTornDownSoundsAsIt) {
  using quilmar::data::TenantData;
  const auto& tenants = quilmar::game::UserData::GetInstance()->tenantList_;
  ASSERT_GT(tenants.Size(), 0);
  const auto at = tenants[0]->baseAddress_;
  TenantData::ChangeTBMode(TenantData::TBMODE_D_TENANT);
  hub->frmGame_->Proc_build(at, 0);
  EXPECT_TRUE(HeardFile("se_demolish.ogg"));
}

}  // namespace
}  // namespace test
