// The sounds that the windows over the town play are heard at the volumes a new player has: a
// changed setting's sample, a changed count, a popup's chime.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sound/SoundBase.h"
#include "framework/resources/sound/SoundPlayer.h"
#include "platform/Clock.h"
#include "tests/game/shell/TownPlay.h"
#include "tests/support/HeardAudio.h"

namespace test {
namespace {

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

TEST_F(MenuSoundsTest, APopupChimesAsItComes) {
  hub->ClearPopupMessages();
  hub->AddPopupMessage(0, "");
  for (int i = 0; i < KEY_FRAMES; i++) host.Step();
  EXPECT_TRUE(Heard(SE_POPUP));
}

}  // namespace
}  // namespace test
