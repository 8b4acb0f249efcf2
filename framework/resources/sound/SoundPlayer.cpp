/*
 * Keeps one shared player that maps sounds to a fixed row of voices and scales them by a volume, a
 * mute flag and a master switch for each type. Later volume changes reach running sounds through
 * the playing list, on the UI thread. A jingle moves through three states: its start notes where
 * the music is and turns it to 0, UpdateJingle watches for its end and waits, and EndJingle
 * restores position and volume. To place a sound, GetPort picks an index and SetPort then fills
 * it.
 */
#include "framework/resources/sound/SoundPlayer.h"

#include <cmath>
#include <mutex>
#include <stdexcept>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/thread/JSystem.h"
#include "platform/Audio.h"
#include "platform/Machine.h"

namespace pivra::morla::ui {
namespace {

using java::lang::JSystem;

// Guards only the `instance` reference, not the state of the player behind it.
std::mutex instanceLock;
Ref<SoundPlayer> instance;

}  // namespace

SoundPlayer::SoundPlayer() { SetPortMax(DEFAULT_PORTS); }

Ptr<SoundPlayer> SoundPlayer::GetInstance() {
  std::lock_guard lock(instanceLock);
  if (!instance) instance = MakeRef<SoundPlayer>();
  return instance;
}

void SoundPlayer::Init(bool /*usePort*/) {
  GetInstance()->Dispose();
  GetInstance();
}

void SoundPlayer::Dispose() {
  // This runs before the lock is taken: the mutex is not recursive, so a Stop that asked for
  // GetInstance under it would deadlock.
  StopAll();
  std::lock_guard lock(instanceLock);
  // This may drop the last reference to the player, so no member may be touched afterwards. The
  // test keeps a player that was already replaced from clearing its successor.
  if (instance == this) instance = nullptr;
}

void SoundPlayer::Play(Ptr<SoundBase> s) {
  if (!IsSilentMode()) s->Play(GetEffectiveVolume(s->type_), mute_[s->type_]);
}

void SoundPlayer::StopAll() {
  IApplication::RunOnUiThread([this] {
    // ToArray gives the loop a list of its own, so a Stop that calls RemovePlayingList cannot
    // upset it.
    for (const Ref<SoundBase>& sound : playingList_.ToArray()) sound->Stop();
    playingList_.Clear();
  });
}

// Volumes

void SoundPlayer::SetVolume(int type, int volume) {
  // The player's own choice wins over the volume that a jingle would bring back.
  if (type == TYPE_BGM) jingleBgmVolume_ = NO_VOLUME;
  StoreVolume(type, volume);
}

// The jingle code comes here directly, because SetVolume would forget the saved music volume.
void SoundPlayer::StoreVolume(int type, int volume) {
  volume_[type] = volume;
  ApplyVolume(type);
}

void SoundPlayer::SetMute(int type, bool mute) {
  mute_[type] = mute;
  ApplyVolume(type);
}

void SoundPlayer::SetMasterVolume(int type, int vol) {
  masterVolume_[type % TYPE_MAX] = vol > 0 ? 1 : 0;
  ApplyVolume(type % TYPE_MAX);
}

void SoundPlayer::ReflectVolumeAndMute() {
  ApplyVolume(TYPE_BGM);
  ApplyVolume(TYPE_SE);
}

// Only sounds in the playing list are updated; others keep the level they were started with. The
// lambda captures `type` by reference, so this relies on RunOnUiThread finishing it before
// returning.
void SoundPlayer::ApplyVolume(int type) {
  IApplication::RunOnUiThread([&] {
    for (const Ref<SoundBase>& sound : playingList_.ToArray()) {
      if (sound->type_ == type) sound->SetVolume(GetEffectiveVolume(type), mute_[type]);
    }
  });
}

// Jingles

void SoundPlayer::PlayJingle(Ptr<SoundBase> sound, int afterWait) {
  IApplication::RunOnUiThread([&] { sound ? BeginJingle(sound, afterWait) : EndJingle(); });
}

// The music runs on unheard, and is wound back afterwards.
void SoundPlayer::BeginJingle(Ptr<SoundBase> sound, int afterWait) {
  // A second jingle during the first must not save again: with 127 saved, the current volume is
  // already 0.
  if (jingleBgmVolume_ == NO_VOLUME) jingleBgmVolume_ = volume_[TYPE_BGM];
  jingleAfterWait_ = afterWait;
  for (const Ref<SoundBase>& playing : playingList_) {
    if (playing->type_ != TYPE_BGM) continue;
    playing->playTimeReserve_ = playing->GetTime();
    jinglePauseBgm_ = playing;
  }
  jingleState_ = JingleState::Play;
  jingle_ = RefTo(sound);
  StoreVolume(TYPE_BGM, 0);
  Play(sound);
}

void SoundPlayer::EndJingle() {
  jingleState_ = JingleState::None;
  // `jingle_` is emptied before Stop, so a nested call would find nothing left to stop.
  if (const auto jingle = std::exchange(jingle_, nullptr)) jingle->Stop();
  // Nothing is saved when no jingle holds the music, or when SetVolume chose a new volume
  // meanwhile. The music then simply runs on.
  if (jingleBgmVolume_ == NO_VOLUME) return;
  for (const Ref<SoundBase>& playing : playingList_) {
    if (playing->type_ != TYPE_BGM || std::isnan(playing->playTimeReserve_)) continue;
    playing->SetTime(playing->TakeStartTime());
    jinglePauseBgm_ = nullptr;
  }
  // The volume returns after the rewind, so the jump is not heard.
  StoreVolume(TYPE_BGM, std::exchange(jingleBgmVolume_, NO_VOLUME));
}

void SoundPlayer::UpdateJingle() {
  if (jingleState_ == JingleState::Play) {
    if (jingle_ && jingle_->GetState() == SoundBase::PLAYING) return;
    jingleState_ = JingleState::End;
    jingle_ = nullptr;
    jingleEndTime_ = JSystem::CurrentTimeMillis();
  } else if (jingleState_ == JingleState::End) {
    const int64_t waited = JSystem::CurrentTimeMillis() - jingleEndTime_;
    // With a wait of 1000 and an end at 5000, the music returns on the first call at 6000 or
    // later. A negative difference means the clock was set back, and waiting on could keep the
    // music silent for long.
    if (waited >= jingleAfterWait_ || waited < 0) EndJingle();
  }
}

void SoundPlayer::ReleaseHeldBgm(Ptr<const SoundBase> starting) {
  if (!jinglePauseBgm_ || starting == jinglePauseBgm_) return;
  jinglePauseBgm_->playTimeReserve_ = SoundBase::NO_TIME;
  jinglePauseBgm_ = nullptr;
}

// Ports

void SoundPlayer::SetPortMax(int max) {
  port_.resize(checks::Size(max));
  for (Port& port : port_) {
    // Existing ports keep their voice and sound: going from 4 to 6 creates two voices, going back
    // drops the last two ports.
    if (port.component) continue;
    port.component = Ref<platform::Voice>(platform::Machine::Current().audio().CreateVoice());
  }
}

Ptr<platform::Voice> SoundPlayer::GetAudioSource(Ptr<const SoundBase> sound) const {
  for (const Port& port : port_) {
    // The first test keeps a null argument from matching a free port.
    if (port.sound && sound == port.sound) return port.component;
  }
  return nullptr;
}

int SoundPlayer::GetPort(int priority) {
  for (int i = 0; i < GetPortMax(); i++) {
    // Finished sounds give up their ports only here, so a sound that was set but not yet started
    // would lose its port too.
    if (port_[i].sound && !port_[i].component->IsPlaying()) RemovePort(i);
  }
  for (int i = 0; i < GetPortMax(); i++) {
    if (!port_[i].sound) return i;
  }
  for (int level = SoundBase::MIN_PRIORITY; level <= priority; level++) {
    for (int i = 0; i < GetPortMax(); i++) {
      // Every port holds a sound by now, so no null check is needed. With priorities 5, 3, 9 and 3
      // above the minimum, a request at 4 above it gets port 1, and one at 2 above it gets -1.
      if (port_[i].sound->priority_ == level) return i;
    }
  }
  return -1;
}

void SoundPlayer::SetPort(int port, Ptr<SoundBase> sound) {
  // The old sound goes first and the new one is recorded only after SetClip succeeds, so a failed
  // clip leaves the port free.
  RemovePort(port);
  try {
    port_[port].component->SetClip(sound->data_);
  } catch (const std::runtime_error& error) {
    throw IOException(sound->name_ + ": " + error.what());
  }
  port_[port].sound = RefTo(sound);
}

void SoundPlayer::RemovePort(int port) {
  Port& freed = port_[checks::Index(port, GetPortMax())];
  freed.component->SetClip(nullptr);
  freed.sound = nullptr;
}

void SoundPlayer::RemovePort(Ptr<const SoundBase> sound) {
  for (int i = 0; i < GetPortMax(); i++) {
    if (sound == port_[i].sound) RemovePort(i);
  }
}

void SoundPlayer::AddPlayingList(Ptr<SoundBase> sound) {
  // Each sound is listed once, so a single removal is enough.
  if (!playingList_.Contains(sound.get())) playingList_.AddElement(RefTo(sound));
}

void SoundPlayer::RemovePlayingList(Ptr<const SoundBase> sound) {
  playingList_.RemoveElement(sound.get());
}

}  // namespace pivra::morla::ui
