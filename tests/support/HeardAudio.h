// Sound output for tests that ask what the player would have heard: it keeps time as the silent
// output does, and notes every clip that a voice starts with a volume above zero.
#pragma once

#include <cstdint>
#include <functional>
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
  };

  class HeardVoice final : public platform::Voice {
   public:
    HeardVoice(std::unique_ptr<platform::Voice> voice, std::shared_ptr<Heard> heard)
        : voice_(std::move(voice)), heard_(std::move(heard)) {}
    void SetClip(std::shared_ptr<const platform::AudioClip> clip) override {
      clip_ = clip.get();
      voice_->SetClip(std::move(clip));
    }
    void SetVolume(float volume) override {
      volume_ = volume;
      voice_->SetVolume(volume);
    }
    void SetPitch(float pitch) override { voice_->SetPitch(pitch); }
    void SetLoop(bool loop) override { voice_->SetLoop(loop); }
    void Play() override {
      voice_->Play();
      if (!clip_ || volume_ <= 0 || !voice_->IsPlaying()) return;
      std::lock_guard lock(heard_->mutex);
      heard_->clips.push_back(clip_);
    }
    void Stop() override { voice_->Stop(); }
    bool IsPlaying() override { return voice_->IsPlaying(); }
    float Position() override { return voice_->Position(); }
    void SetPosition(float seconds) override { voice_->SetPosition(seconds); }

   private:
    std::unique_ptr<platform::Voice> voice_;
    std::shared_ptr<Heard> heard_;
    const platform::AudioClip* clip_ = nullptr;
    float volume_ = 1;
  };

  std::unique_ptr<platform::Audio> silent_;
  std::shared_ptr<Heard> heard_ = std::make_shared<Heard>();
};

}  // namespace test
