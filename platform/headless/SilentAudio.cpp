/*
 * Plays clips by arithmetic alone: a voice keeps a position and moves it on, when next asked, by
 * the time its clock says has passed. No thread or timer runs, so changes of pitch, loop or
 * position first call CatchUp, which settles the elapsed time under the old values.
 */
#include "platform/headless/SilentAudio.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/ClipDecoder.h"

namespace platform {
namespace {

class SilentVoice final : public Voice {
 public:
  explicit SilentVoice(std::function<int64_t()> nowMillis) : nowMillis_(std::move(nowMillis)) {}

  void SetClip(std::shared_ptr<const AudioClip> clip) override {
    Stop();
    length_ = 0;
    if (!clip) return;
    const ClipDecoder decoder(std::move(clip));
    // The decoder serves only to measure: 44100 frames at a rate of 22050 last 2 seconds.
    length_ = static_cast<double>(decoder.Frames()) / decoder.Rate();
  }

  void SetVolume(float) override {}

  void SetPitch(float pitch) override {
    CatchUp();
    pitch_ = std::max(pitch, 0.0f);
  }

  void SetLoop(bool loop) override {
    CatchUp();
    loop_ = loop;
  }

  void Play() override {
    CatchUp();
    // Without a clip, or with an empty one, the voice never starts. Otherwise it goes on from the
    // current position.
    playing_ = length_ > 0;
    lastMillis_ = nowMillis_();
  }

  void Stop() override {
    playing_ = false;
    position_ = 0;
  }

  bool IsPlaying() override {
    CatchUp();
    return playing_;
  }

  float Position() override {
    CatchUp();
    return static_cast<float>(position_);
  }

  void SetPosition(float seconds) override {
    CatchUp();
    position_ = seconds > 0 ? std::min<double>(seconds, length_) : 0;
  }

 private:
  // Moves the position on by the time that has passed since the last call.
  void CatchUp() {
    if (!playing_) return;
    const int64_t now = nowMillis_();
    // At pitch 1.5, 200 ms add 0.3 seconds. A clock that steps back adds nothing.
    position_ += static_cast<double>(std::max<int64_t>(now - lastMillis_, 0)) * pitch_ / 1000;
    lastMillis_ = now;
    if (position_ < length_) return;
    if (!loop_) return Stop();
    // Several laps may have passed: position 5 in a 2 second clip becomes 1. The length is above 0
    // here, as Play requires it.
    position_ = std::fmod(position_, length_);
  }

  std::function<int64_t()> nowMillis_;
  int64_t lastMillis_ = 0;
  double length_ = 0;    // seconds
  double position_ = 0;  // seconds
  double pitch_ = 1;
  bool loop_ = false;
  bool playing_ = false;
};

class SilentAudio final : public Audio {
 public:
  explicit SilentAudio(std::function<int64_t()> nowMillis) : nowMillis_(std::move(nowMillis)) {}

  std::unique_ptr<Voice> CreateVoice() override {
    return std::make_unique<SilentVoice>(nowMillis_);
  }

 private:
  std::function<int64_t()> nowMillis_;
};

}  // namespace

std::unique_ptr<Audio> MakeSilentAudio(std::function<int64_t()> nowMillis) {
  return std::make_unique<SilentAudio>(std::move(nowMillis));
}

}  // namespace platform
