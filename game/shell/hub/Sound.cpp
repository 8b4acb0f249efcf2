#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sound/SoundBase.h"
#include "framework/resources/sound/SoundPlayer.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"

namespace quilmar::main {

using pivra::morla::ui::SoundBase;
using pivra::morla::ui::SoundPlayer;

namespace {

constexpr int MAIN_BGM_EXTENSION = 3;  // the land extension from which the town plays BGM_MAIN2

// A device whose platform text begins so plays no music.
bool IsMusicless(const String& platform) { return platform && platform.StartsWith("ap"); }

}  // namespace

Ptr<SoundBase> AppData::Sound(int index) const {
  return resSound_ ? Ptr<SoundBase>(resSound_->sound[index]) : nullptr;
}

// -1 stops the music and plays nothing, as the data migration uses it.
void AppData::PlayBgm(int bgm) {
  if (IsMusicless(platform_)) return;
  const Ptr<SoundBase> sound = bgm < 0 ? nullptr : Sound(bgm);
  if (sound && sound->GetState() == SoundBase::PLAYING) return;
  for (const int index : BGM) {
    const Ptr<SoundBase> playing = Sound(index);
    if (playing && playing->GetState() == SoundBase::PLAYING)
      SoundPlayer::GetInstance()->Stop(playing);
  }
  if (sound) SoundPlayer::GetInstance()->Play(sound);
}

void AppData::StopBgm(int bgm) {
  if (const Ptr<SoundBase> sound = Sound(bgm)) SoundPlayer::GetInstance()->Stop(sound);
}

void AppData::PlaySe(int se) {
  if (const Ptr<SoundBase> sound = Sound(se)) SoundPlayer::GetInstance()->Play(sound);
}

void AppData::PlayJingle(int jingle) {
  Main::SetJingle(Sound(jingle), JINGLE_WAIT);
  PlaySe(jingle);
}

void AppData::Play_bgmMain() {
  if (cfg::MyConfig::DEBUG_CHECK_GRAYSCALE) return SoundPlayer::GetInstance()->StopAll();
  PlayBgm(udat_->Get_extendIndex() < MAIN_BGM_EXTENSION ? BGM_MAIN1 : BGM_MAIN2);
}

}  // namespace quilmar::main
