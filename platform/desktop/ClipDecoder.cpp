/*
 * Lets libsndfile read a clip's encoded bytes from memory as if they were a file. The constructor
 * hands it callbacks that work on clip_ and cursor_, then checks the format; Seek and Read
 * afterwards reach the bytes through those callbacks. The shared clip keeps the bytes alive as
 * long as the decoder.
 */
#include "platform/desktop/ClipDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace platform {

ClipDecoder::ClipDecoder(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {
  SF_VIRTUAL_IO io{};
  io.get_filelen = [](void* self) -> sf_count_t {
    return std::ssize(static_cast<ClipDecoder*>(self)->clip_->encoded);
  };
  io.tell = [](void* self) -> sf_count_t { return static_cast<ClipDecoder*>(self)->cursor_; };
  io.seek = [](sf_count_t offset, int whence, void* self) -> sf_count_t {
    auto& decoder = *static_cast<ClipDecoder*>(self);
    const int64_t size = std::ssize(decoder.clip_->encoded);
    const int64_t base = whence == SEEK_CUR ? decoder.cursor_ : whence == SEEK_END ? size : 0;
    // Kept within the data, so the count in read cannot go negative. With 1000 bytes, SEEK_END and
    // -10 give 990.
    return decoder.cursor_ = std::clamp<int64_t>(base + offset, 0, size);
  };
  io.read = [](void* out, sf_count_t wanted, void* self) -> sf_count_t {
    auto& decoder = *static_cast<ClipDecoder*>(self);
    const auto& bytes = decoder.clip_->encoded;
    const int64_t count = std::clamp<int64_t>(wanted, 0, std::ssize(bytes) - decoder.cursor_);
    std::copy_n(bytes.begin() + decoder.cursor_, count, static_cast<uint8_t*>(out));
    decoder.cursor_ += count;
    return count;
  };

  SF_INFO info{};
  // The callbacks get this object's address back as self, so the decoder must stay where it was
  // built.
  file_.reset(sf_open_virtual(&io, SFM_READ, &info, this));
  if (!file_) throw std::runtime_error(std::string("cannot decode sound: ") + sf_strerror(nullptr));
  if (info.channels > 2 || info.frames <= 0 || info.samplerate <= 0) {
    throw std::runtime_error("a sound must be mono or stereo and not empty");
  }
  channels_ = info.channels;
  rate_ = info.samplerate;
  frames_ = info.frames;
}

int64_t ClipDecoder::FrameAt(float seconds) const {
  const double frame = std::round(static_cast<double>(seconds) * rate_);
  // Written this way round so that NaN gives 0 too. At 44100 frames a second, 1.5 seconds is frame
  // 66150.
  if (!(frame > 0)) return 0;
  // Compared as doubles, since a time far past the end might not fit in an int64_t.
  return frame < static_cast<double>(frames_) ? static_cast<int64_t>(frame) : frames_;
}

void ClipDecoder::Seek(int64_t frame) { sf_seek(file_.get(), frame, SEEK_SET); }

int64_t ClipDecoder::Read(std::span<float> samples) {
  // The span counts floats and libsndfile counts frames: 1024 floats hold 512 stereo frames.
  return std::max<int64_t>(
      0, sf_readf_float(file_.get(), samples.data(), std::ssize(samples) / channels_));
}

}  // namespace platform
