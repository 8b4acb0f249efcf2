#include "framework/resources/sound/SoundOGG.h"

#include <algorithm>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/math/Graph.h"
#include "framework/resources/sound/SoundPlayer.h"
#include "framework/storage/files/WithFiles.h"
#include "platform/Audio.h"

namespace pivra::morla::ui {

using common::cfg::Config;

Ref<SoundOGG> SoundOGG::Load(const String& file) {
  const String stem = file.Contains(u'.') ? file.Substring(0, file.LastIndexOf(u'.')) : file;
  const Clip clip = io::WithFiles([&](platform::Files& files) -> Clip {
    const std::string path = files.PackageFolder() + "/" + stem.Utf8() + ".ogg";
    if (!files.IsFile(path)) return nullptr;
    return std::make_shared<platform::AudioClip>(platform::AudioClip{files.Read(path)});
  });
  return MakeRef<SoundOGG>(clip, SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE);
}

Ref<SoundOGG> SoundOGG::Load(java::io::InputStream&) {
  throw Exception("load:ストリームからのロードは対応していません。");
}

Ref<SoundOGG> SoundOGG::Load(const Bytes&) {
  throw Exception("load:バイナリからのロードは対応していません。");
}

void SoundOGG::Play(int volume, bool mute) {
  IApplication::RunOnUiThread([&, self = RefTo(this)] {
    try {
      if (State() != PLAYING) return Start(volume, mute);
      SetVolume(volume, mute);
      Track()->SetPosition(TakeStartTime());
      Track()->Play();  // in case it has ended this very moment
    } catch (const Exception& e) {
      util::Log::Info(e);
      Stop();
    }
  });
}

void SoundOGG::Start(int volume, bool mute) {
  Stop();
  const bool effect = type_ == SoundPlayer::TYPE_SE;
  const bool looping = loop_ != SoundPlayer::LOOP_NONE;
  if (effect && mute) return;

  const auto player = SoundPlayer::GetInstance();
  priority_ = looping ? MAX_PRIORITY : effect ? MIN_PRIORITY : NORM_PRIORITY;
  if (!effect) player->ReleaseHeldBgm(this);
  const int port = player->GetPort(priority_);
  if (port < 0) return;

  player->SetPort(port, this);
  SetVolume(volume, mute);
  if (looping) player->AddPlayingList(this);
  const auto track = Track();
  track->SetLoop(looping);
  track->SetPitch(pitch_);
  track->SetPosition(TakeStartTime());
  track->Play();
}

void SoundOGG::SetVolume(int volume, bool mute) {
  IApplication::RunOnUiThread([&] {
    if (const auto track = Track()) track->SetVolume(mute ? 0 : Level(volume));
  });
}

float SoundOGG::Level(int volume) const {
  constexpr int FULL = SoundPlayer::MAX_VOLUME;
  if (Config::MORLA_EDITOR) volume = volume * 10 / 100;
  float level = static_cast<float>(volume) / FULL;
  // A desktop store build is gentler: a curve that levels off at 0.6 until the very top.
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM && volume < FULL) {
    level = graph::Graph::Easing(0.0f, 0.6f, 204, volume, -50);
  }
  return std::clamp(level * static_cast<float>(baseVolume_) / FULL, 0.0f, 1.0f);
}

void SoundOGG::Stop() {
  // The port may be this sound's last owner.
  IApplication::RunOnUiThread([this, self = RefTo(this)] {
    const auto player = SoundPlayer::GetInstance();
    player->RemovePort(this);
    player->RemovePlayingList(this);
  });
}

void SoundOGG::Dispose() {
  const auto self = RefTo(this);
  Stop();
  SoundBase::Dispose();
}

}  // namespace pivra::morla::ui
