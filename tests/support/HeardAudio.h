// Sound output for tests that ask what the player would have heard: it keeps time as the silent
// output does, notes every clip that a voice starts with a volume above zero, and the volume at
// which each clip was last played.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/Audio.h"
#include "platform/headless/SilentAudio.h"

namespace test {

class HeardAudio final : public platform::Audio {
 public:
  explicit HeardAudio(std::function<int64_t()> nowMillis)
      : silent_(platform::MakeSilentAudio(std::move(nowMillis))) {}

  std::unique_ptr<platform::Voice> CreateVoice() override {
    return std::make_unique<HeardVoice>(silent_->CreateVoice(), heard_);
  }

  // The volume last given to a voice while it played `clip`: 0 before it played and once a voice
  // stopped it or took another clip. A sound that ended by itself keeps its last volume.
  float VolumeOf(const platform::AudioClip* clip) {
    std::lock_guard lock(heard_->mutex);
    const auto playing = heard_->volumes.find(clip);
    return playing == heard_->volumes.end() ? 0 : playing->second;
  }

  // The clips started since the last call, in order, and forgets them.
  std::vector<const platform::AudioClip*> Take() {
    std::lock_guard lock(heard_->mutex);
    return std::exchange(heard_->clips, {});
  }

 private:
  // Shared with the voices, which may outlive the output.
  struct Heard {
    std::mutex mutex;
    std::vector<const platform::AudioClip*> clips;
    std::map<const platform::AudioClip*, float> volumes;
  };

  class HeardVoice final : public platform::Voice {
   public:
    HeardVoice(std::unique_ptr<platform::Voice> voice, std::shared_ptr<Heard> heard)
        : voice_(std::move(voice)), heard_(std::move(heard)) {}
    void SetClip(std::shared_ptr<const platform::AudioClip> clip) override {
      Forget();
      clip_ = clip.get();
      voice_->SetClip(std::move(clip));
    }
    void SetVolume(float volume) override {
      volume_ = volume;
      voice_->SetVolume(volume);
      if (!clip_ || !voice_->IsPlaying()) return;
      std::lock_guard lock(heard_->mutex);
      heard_->volumes[clip_] = volume;
    }
    void SetPitch(float pitch) override { voice_->SetPitch(pitch); }
    void SetLoop(bool loop) override { voice_->SetLoop(loop); }
    void Play() override {
      voice_->Play();
      if (!clip_ || !voice_->IsPlaying()) return;
      std::lock_guard lock(heard_->mutex);
      heard_->volumes[clip_] = volume_;
      if (volume_ > 0) heard_->clips.push_back(clip_);
    }
    void Stop() override {
      voice_->Stop();
      Forget();
    }
    bool IsPlaying() override { return voice_->IsPlaying(); }
    float Position() override { return voice_->Position(); }
    void SetPosition(float seconds) override { voice_->SetPosition(seconds); }

   private:
    void Forget() {
      if (!clip_) return;
      std::lock_guard lock(heard_->mutex);
      heard_->volumes.erase(clip_);
    }

    std::unique_ptr<platform::Voice> voice_;
    std::shared_ptr<Heard> heard_;
    const platform::AudioClip* clip_ = nullptr;
    float volume_ = 1;
  };

  std::unique_ptr<platform::Audio> silent_;
  std::shared_ptr<Heard> heard_ = std::make_shared<Heard>();
};

}  // namespace test
