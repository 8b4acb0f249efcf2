#include "framework/resources/sound/SoundBase.h"

#include <cmath>
#include <mutex>
#include <vector>

#include "framework/app/root/IApplication.h"
#include "framework/resources/sound/SoundPlayer.h"
#include "platform/Audio.h"

namespace pivra::morla::ui {
namespace {

struct SoundList {
  std::mutex lock;
  std::vector<Ptr<SoundBase>> soundList_;
};

// Never destroyed, because sounds in static packs leave it as the process ends.
SoundList& AllSounds() {
  static SoundList* const list = new SoundList;
  return *list;
}

void Forget(const SoundBase* sound) {
  std::lock_guard lock(AllSounds().lock);
  std::erase(AllSounds().soundList_, sound);
}

}  // namespace

SoundBase::SoundBase(Clip clip, int type, int loop)
    : data_(std::move(clip)), type_(type), loop_(loop) {
  std::lock_guard lock(AllSounds().lock);
  AllSounds().soundList_.emplace_back(this);
}

SoundBase::~SoundBase() { Forget(this); }

Array<Ptr<SoundBase>> SoundBase::GetSoundList() {
  std::lock_guard lock(AllSounds().lock);
  return Array<Ptr<SoundBase>>::CopyOf(AllSounds().soundList_);
}

void SoundBase::Dispose() {
  IApplication::RunOnUiThread([this] {
    data_ = nullptr;
    type_ = 0;
  });
  Forget(this);
}

Ptr<platform::Voice> SoundBase::Track() const {
  return SoundPlayer::GetInstance()->GetAudioSource(this);
}

int SoundBase::State() const {
  return IApplication::RunOnUiThread([this] {
    if (!data_) return NO_DATA;
    const auto track = Track();
    return track && track->IsPlaying() ? PLAYING : PAUSED;
  });
}

void SoundBase::SetLoop(int loop) {
  IApplication::RunOnUiThread([&] {
    loop_ = loop;
    if (const auto track = Track()) track->SetLoop(loop == SoundPlayer::LOOP_INFINITY);
  });
}

void SoundBase::SetPitch(float pitch) {
  IApplication::RunOnUiThread([&] {
    pitch_ = pitch;
    if (const auto track = Track()) track->SetPitch(pitch);
  });
}

void SoundBase::SetBaseVolume(int volume) {
  IApplication::RunOnUiThread([&] {
    baseVolume_ = volume;
    const auto player = SoundPlayer::GetInstance();
    SetVolume(player->GetEffectiveVolume(type_), player->IsMute(type_));
  });
}

float SoundBase::GetTime() const {
  return IApplication::RunOnUiThread([this] {
    const auto track = Track();
    return track ? track->Position() : NO_TIME;
  });
}

void SoundBase::SetTime(float time) {
  IApplication::RunOnUiThread([&] {
    const auto track = Track();
    const bool jingle =
        SoundPlayer::GetInstance()->GetJingleState() != SoundPlayer::JingleState::None;
    if (track && !jingle) return track->SetPosition(time);
    playTimeReserve_ = time;
  });
}

float SoundBase::TakeStartTime() {
  const float time = std::exchange(playTimeReserve_, NO_TIME);
  return std::isnan(time) ? 0 : time;
}

String SoundBase::ToString() const { return "[" + name_ + "] pivra.morla.ui.SoundOGG"; }

}  // namespace pivra::morla::ui
