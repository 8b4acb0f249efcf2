#pragma once

#include <limits>
#include <memory>

#include "framework/foundation/Core.h"

namespace platform {
struct AudioClip;
class Voice;
}  // namespace platform

namespace pivra::morla::ui {

// One loaded sound, with how it is to be played. It is heard while it holds a port of the
// SoundPlayer. Make sounds with MakeRef; any thread may call them.
class SoundBase : public Shareable {
 public:
  using Clip = std::shared_ptr<const platform::AudioClip>;

  static constexpr int NO_DATA = 0;
  static constexpr int READY = 1;
  static constexpr int PLAYING = 2;
  static constexpr int PAUSED = 3;

  static constexpr int MIN_PRIORITY = 0;
  static constexpr int NORM_PRIORITY = 1;
  static constexpr int MAX_PRIORITY = 2;

  static constexpr int MAX_VOLUME_SPF = 127;

  static constexpr int EVENT_END = -1;
  static constexpr int EVENT_LOOP = -2;
  static constexpr int EVENT_PAUSE = -3;

  SoundBase(Clip clip, int type, int loop);
  SoundBase(const SoundBase&) = delete;
  SoundBase& operator=(const SoundBase&) = delete;
  virtual ~SoundBase();

  // Volumes run from 0 to 255.
  virtual void Play(int volume, bool mute) = 0;
  virtual void SetVolume(int volume, bool mute) = 0;
  virtual void Stop() = 0;
  virtual void Dispose();
  virtual int GetState() = 0;

  String GetName() const { return name_; }
  void SetName(const String& name) { name_ = name; }
  int GetSoundType() const { return type_; }
  void SetSoundType(int type) { type_ = type; }
  int GetLoop() const { return loop_; }
  void SetLoop(int loop);
  float GetPitch() const { return pitch_; }
  void SetPitch(float pitch);
  void SetBaseVolume(int volume);
  const Clip& GetData() const { return data_; }

  // In seconds; not-a-number without a port.
  float GetTime() const;
  // Without a port, or while a jingle plays, the time is kept for the next start.
  void SetTime(float time);

  String ToString() const;
  // Every sound that has been made and not disposed.
  static Array<Ptr<SoundBase>> GetSoundList();

 protected:
  friend class SoundPlayer;

  static constexpr float NO_TIME = std::numeric_limits<float>::quiet_NaN();

  // The voice of the port that this sound holds, or null.
  Ptr<platform::Voice> Track() const;
  int State() const;
  // The reserved time, which is used up by this, or else 0.
  float TakeStartTime();

  String name_ = "";
  Clip data_;
  int type_;
  int loop_;
  int priority_ = NORM_PRIORITY;
  float pitch_ = 1;
  int baseVolume_ = 255;
  float playTimeReserve_ = NO_TIME;
};

}  // namespace pivra::morla::ui
