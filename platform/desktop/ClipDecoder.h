#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <span>

#include "platform/Audio.h"

namespace platform {

// Decodes a clip piece by piece with libsndfile. A frame is one sample of every
// channel.
class ClipDecoder {
 public:
  // Throws std::runtime_error unless the clip is a mono or stereo sound file
  // with some sound in it.
  explicit ClipDecoder(std::shared_ptr<const AudioClip> clip);
  ClipDecoder(const ClipDecoder&) = delete;
  ClipDecoder& operator=(const ClipDecoder&) = delete;

  int Channels() const { return channels_; }
  int Rate() const { return rate_; }
  int64_t Frames() const { return frames_; }

  // The frame nearest to a time, kept within 0 to Frames().
  int64_t FrameAt(float seconds) const;
  void Seek(int64_t frame);
  // Fills `samples` as far as the clip reaches and returns the number of
  // frames.
  int64_t Read(std::span<float> samples);

 private:
  struct Closer {
    void operator()(SNDFILE* file) const { sf_close(file); }
  };

  std::shared_ptr<const AudioClip> clip_;
  int64_t cursor_ = 0;  // libsndfile's place in the encoded bytes
  std::unique_ptr<SNDFILE, Closer> file_;
  int channels_ = 0;
  int rate_ = 0;
  int64_t frames_ = 0;
};

}  // namespace platform
