#pragma once

#include <vector>

#include "framework/resources/sound/SoundBase.h"

namespace pivra::morla::ui {

// Plays sounds through a few ports, keeps the volumes of music and effects, and lets a jingle
// interrupt the music.
class SoundPlayer {
 public:
  static constexpr int MAX_VOLUME = 255;
  static constexpr int MAX_PRIO = 255;

  static constexpr int TYPE_BGM = 0;
  static constexpr int TYPE_SE = 1;
  static constexpr int TYPE_MAX = 2;

  static constexpr int LOOP_NONE = 0;
  static constexpr int LOOP_INFINITY = -1;
  static constexpr int LOOP_MAX = 255;

  enum class JingleState { None, Play, End };

  SoundPlayer();

  static Ptr<SoundPlayer> GetInstance();
  // Replaces the player by a new one.
  static void Init(bool usePort);
  // Stops everything and ends this player; the next GetInstance makes another.
  void Dispose();

  void Play(Ptr<SoundBase> s);
  void Stop(Ptr<SoundBase> s) { s->Stop(); }
  // Stops the looping sounds; the others end by themselves.
  void StopAll();

  void SetVolume(int type, int volume);
  int GetVolume(int type) const { return volume_[type]; }
  void SetMute(int type, bool mute);
  bool IsMute(int type) const { return mute_[type]; }
  // A switch above the volume: on for any `vol` above 0.
  void SetMasterVolume(int type, int vol);
  int GetEffectiveVolume(int type) const { return volume_[type] * masterVolume_[type]; }
  void ReflectVolumeAndMute();

  // Silences the music, plays the sound, and `afterWait` ms after its end brings the music back
  // where it was. Null brings it back at once.
  void PlayJingle(Ptr<SoundBase> sound, int afterWait = 1000);
  // Once a frame.
  void UpdateJingle();
  JingleState GetJingleState() const { return jingleState_; }

  // The device's side of things, none of which bears on a desktop's sound.
  void Suspend() { suspend2_ = true; }
  void Resume() { suspend2_ = false; }
  bool IsSuspended() const { return suspend2_; }
  bool IsSilentMode() const { return false; }
  bool IsOtherAudioPlay() const { return false; }
  void UpdateOtherAudioPlay() {}
  void OnReceive(const Object& /*context*/, const Object& /*intent*/) {}

  // Ports; for the UI thread.
  int GetPortMax() const { return static_cast<int>(port_.size()); }
  void SetPortMax(int max);
  Ptr<platform::Voice> GetAudioSource(Ptr<const SoundBase> sound) const;
  // A free port, or else one whose sound matters no more than `priority`; -1 when there is none.
  int GetPort(int priority);
  void SetPort(int port, Ptr<SoundBase> sound);
  void RemovePort(int port);
  void RemovePort(Ptr<const SoundBase> sound);

  // The looping sounds that have been started.
  Vector<Ref<SoundBase>> GetPlayingList() const { return playingList_; }
  void AddPlayingList(Ptr<SoundBase> sound);
  void RemovePlayingList(Ptr<const SoundBase> sound);

  // Other music is starting, so what a jingle holds is not going to be resumed.
  void ReleaseHeldBgm(Ptr<const SoundBase> starting);

 private:
  struct Port {
    Ref<platform::Voice> component;
    Ref<SoundBase> sound;  // null when free
  };

  static constexpr int DEFAULT_PORTS = 4;
  static constexpr int DEFAULT_VOLUME = 127;
  static constexpr int NO_VOLUME = -1;

  void StoreVolume(int type, int volume);
  void ApplyVolume(int type);
  void BeginJingle(Ptr<SoundBase> sound, int afterWait);
  void EndJingle();

  FixedArray<int, TYPE_MAX> volume_{DEFAULT_VOLUME, DEFAULT_VOLUME};
  FixedArray<bool, TYPE_MAX> mute_;
  FixedArray<int, TYPE_MAX> masterVolume_{1, 1};
  Vector<Ref<SoundBase>> playingList_;
  std::vector<Port> port_;
  bool suspend2_ = false;

  JingleState jingleState_ = JingleState::None;
  Ref<SoundBase> jingle_;
  int64_t jingleEndTime_ = 0;
  int jingleAfterWait_ = 20;
  int jingleBgmVolume_ = NO_VOLUME;  // the music's volume from before the jingle
  Ref<SoundBase> jinglePauseBgm_;
};

}  // namespace pivra::morla::ui
