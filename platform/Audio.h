#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A sound file (Ogg Vorbis) as it lies on disk. It is decoded only while a
// voice plays it, so loading every tune of the game costs no more than reading
// the files.
struct AudioClip {
  std::vector<uint8_t> encoded;
};

// One output of the mixer, playing one clip at a time. A voice may outlive its
// Audio.
class Voice {
 public:
  virtual ~Voice() = default;

  // Stops the voice and attaches a clip, or none. Throws std::runtime_error if
  // it is no sound file.
  virtual void SetClip(std::shared_ptr<const AudioClip> clip) = 0;

  virtual void SetVolume(float volume) = 0;  // 0 to 1
  virtual void SetPitch(float pitch) = 0;    // 1 is the recorded speed
  virtual void SetLoop(bool loop) = 0;

  // Starts from Position(). Without a clip nothing happens.
  virtual void Play() = 0;
  // Stops and rewinds, as does reaching the end of a clip that does not loop.
  virtual void Stop() = 0;
  virtual bool IsPlaying() = 0;

  // Seconds from the start of the clip. A position outside the clip is taken as
  // its nearer end.
  virtual float Position() = 0;
  virtual void SetPosition(float seconds) = 0;
};

// The machine's sound output.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual std::unique_ptr<Voice> CreateVoice() = 0;
};

}  // namespace platform
