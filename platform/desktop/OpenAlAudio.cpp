/*
 * Plays clips through OpenAL by decoding them piece by piece into short buffer queues, one source
 * to a voice. Voices register with a shared Mixer, whose FeedVoices tops up the queues: a
 * background thread calls it for the output device, Render for the loopback device. A voice's
 * overridden methods take the mixer's lock, as the feeder may be at work on the same queue; Feed
 * and the private helpers rely on the caller holding it.
 */
#include "platform/desktop/OpenAlAudio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/desktop/ClipDecoder.h"

namespace platform {
namespace {

// About 0.75 s lies decoded ahead, enough to ride out a busy machine.
constexpr int CHUNK_FRAMES = 8192;
constexpr size_t CHUNKS_AHEAD = 4;
constexpr std::chrono::milliseconds FEED_INTERVAL{25};
constexpr float MIN_PITCH = 0.01f;

class StreamingVoice;

// The device and its context, shared by the voices so that they can be released
// in any order.
struct Mixer {
  Mixer(ALCdevice* openDevice, const ALCint* attributes)
      : device(openDevice), context(alcCreateContext(openDevice, attributes)) {}
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  // The context must go before the device, which cannot be closed while it still has one. Voices
  // share ownership of the mixer, so this runs only after the last of them is gone.
  ~Mixer() {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
  }

  void FeedVoices();

  ALCdevice* const device;
  ALCcontext* const context;
  std::mutex mutex;
  std::vector<StreamingVoice*> voices;
};

// Gives the calling thread sole use of a mixer's context.
class MixerLock {
 public:
  // The context is set for this thread alone, once the lock is held. The destructor's body clears
  // it before lock_ is released, so no two threads have it current at once.
  explicit MixerLock(Mixer& mixer) : lock_(mixer.mutex) { alcSetThreadContext(mixer.context); }
  ~MixerLock() { alcSetThreadContext(nullptr); }

 private:
  std::lock_guard<std::mutex> lock_;
};

// A source with a short queue of decoded chunks. Looping is done while
// decoding, so it has no gap.
class StreamingVoice final : public Voice {
 public:
  explicit StreamingVoice(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {
    MixerLock lock(*mixer_);
    alGenSources(1, &source_);
    mixer_->voices.push_back(this);
  }

  ~StreamingVoice() override {
    MixerLock lock(*mixer_);
    std::erase(mixer_->voices, this);
    Rewind();
    alDeleteSources(1, &source_);
  }

  void SetClip(std::shared_ptr<const AudioClip> clip) override {
    MixerLock lock(*mixer_);
    Rewind();
    decoder_.reset();
    if (clip) decoder_.emplace(std::move(clip));
  }

  void SetVolume(float volume) override {
    MixerLock lock(*mixer_);
    alSourcef(source_, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
  }

  void SetPitch(float pitch) override {
    MixerLock lock(*mixer_);
    alSourcef(source_, AL_PITCH, std::max(pitch, MIN_PITCH));
  }

  void SetLoop(bool loop) override {
    MixerLock lock(*mixer_);
    if (loop == loop_) return;
    // Notices a clip that has ended before the rule changes; otherwise a finished clip could be
    // taken up again as a loop.
    Feed();
    loop_ = loop;
    // What is queued was decoded under the other rule.
    if (playing_) StartAt(CurrentFrame());
  }

  void Play() override {
    MixerLock lock(*mixer_);
    // A clip that has just run out still has playing_ set until Feed sees it, and without this
    // call Play would then do nothing.
    Feed();
    if (decoder_ && !playing_) StartAt(queueStart_);
  }

  void Stop() override {
    MixerLock lock(*mixer_);
    Rewind();
  }

  bool IsPlaying() override {
    MixerLock lock(*mixer_);
    Feed();
    return playing_;
  }

  float Position() override {
    MixerLock lock(*mixer_);
    if (!decoder_) return 0;
    Feed();
    return static_cast<float>(static_cast<double>(CurrentFrame()) / decoder_->Rate());
  }

  void SetPosition(float seconds) override {
    MixerLock lock(*mixer_);
    if (!decoder_) return;
    Feed();
    const int64_t frame = decoder_->FrameAt(seconds);
    if (playing_) return StartAt(frame);
    queueStart_ = frame;
  }

  // Replaces the chunks that have been heard. The caller holds the mixer's
  // lock.
  void Feed() {
    if (!playing_) return;
    // Read before new chunks go in. It is true for a source that starved and also for one that
    // StartAt has just rewound, so the one alSourcePlay below both starts and resumes.
    const bool ranDry = Query(AL_SOURCE_STATE) != AL_PLAYING;
    for (int heard = Query(AL_BUFFERS_PROCESSED); heard > 0; heard--) DropChunk();
    while (chunks_.size() < CHUNKS_AHEAD && QueueChunk()) {
    }
    // Nothing is queued and nothing is left to decode: the clip has ended, and the voice stops at
    // frame 0.
    if (chunks_.empty()) return Rewind();
    if (ranDry) alSourcePlay(source_);
  }

 private:
  struct Chunk {
    ALuint buffer;
    int64_t frames;
  };

  ALint Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
  }

  int64_t CurrentFrame() const {
    // AL_SAMPLE_OFFSET counts from the head of the queue, heard buffers included, which is why
    // DropChunk moves queueStart_ on with each chunk it removes. In a looping clip of 10000
    // frames, a head at 8192 and an offset of 3000 give 11192, which wraps to frame 1192.
    return playing_ ? (queueStart_ + Query(AL_SAMPLE_OFFSET)) % decoder_->Frames() : queueStart_;
  }

  void Rewind() {
    // A buffer cannot be deleted while it is queued: the source is stopped, setting AL_BUFFER to 0
    // empties its queue, and only then do the buffers go.
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, 0);
    for (const Chunk& chunk : chunks_) alDeleteBuffers(1, &chunk.buffer);
    chunks_.clear();
    queueStart_ = 0;
    playing_ = false;
  }

  // Takes the frame by value, since Rewind clears queueStart_, which Play passes in. playing_ must
  // be set before Feed, which otherwise returns at once.
  void StartAt(int64_t frame) {
    Rewind();
    decoder_->Seek(frame);
    queueStart_ = frame;
    playing_ = true;
    Feed();
  }

  void DropChunk() {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    alDeleteBuffers(1, &buffer);
    queueStart_ += chunks_.front().frames;
    chunks_.pop_front();
  }

  // False when the clip has nothing more to give.
  bool QueueChunk() {
    const int channels = decoder_->Channels();
    std::vector<float> samples(static_cast<size_t>(CHUNK_FRAMES * channels));
    int64_t frames = decoder_->Read(samples);
    // A looping clip shorter than a chunk is repeated within it: 3000 frames fill 8192 as 3000 +
    // 3000 + 2192, and the next chunk reads on from frame 2192. A clip that gives nothing even
    // from its start breaks off, or this would never end.
    while (loop_ && frames < CHUNK_FRAMES) {
      decoder_->Seek(0);
      const int64_t more =
          decoder_->Read(std::span(samples).subspan(static_cast<size_t>(frames * channels)));
      if (more == 0) break;
      frames += more;
    }
    if (frames == 0) return false;

    Chunk chunk{0, frames};
    alGenBuffers(1, &chunk.buffer);
    alBufferData(chunk.buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(frames * channels * ALsizei{sizeof(float)}),
                 decoder_->Rate());
    alSourceQueueBuffers(source_, 1, &chunk.buffer);
    chunks_.push_back(chunk);
    return true;
  }

  std::shared_ptr<Mixer> mixer_;
  ALuint source_ = 0;
  std::optional<ClipDecoder> decoder_;
  std::deque<Chunk> chunks_;
  // The frame at the head of the queue, counting on through loops; while
  // stopped, where to start.
  int64_t queueStart_ = 0;
  bool loop_ = false;
  bool playing_ = false;
};

void Mixer::FeedVoices() {
  // The mutex is not recursive, so no caller may already hold a MixerLock on this mixer.
  MixerLock lock(*this);
  for (StreamingVoice* voice : voices) voice->Feed();
}

// Feeds from a thread of its own, so the music carries on while a frame takes
// long.
class DeviceAudio final : public Audio {
 public:
  explicit DeviceAudio(std::shared_ptr<Mixer> mixer)
      : mixer_(std::move(mixer)), feeder_([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
            mixer_->FeedVoices();
            std::this_thread::sleep_for(FEED_INTERVAL);
          }
        }) {}

  std::unique_ptr<Voice> CreateVoice() override { return std::make_unique<StreamingVoice>(mixer_); }

 private:
  std::shared_ptr<Mixer> mixer_;
  // Declared last, so the thread starts after mixer_ is set, and is stopped and joined before
  // mixer_ is let go.
  std::jthread feeder_;
};

class MemoryAudio final : public LoopbackAudio {
 public:
  explicit MemoryAudio(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

  std::unique_ptr<Voice> CreateVoice() override { return std::make_unique<StreamingVoice>(mixer_); }

  std::vector<float> Render(int frames) override {
    constexpr int STEP = 1024;
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    // Queues are topped up before each step, as no thread does it here: 2500 frames are rendered
    // as 1024, 1024 and 452.
    for (int done = 0; done < frames; done += STEP) {
      mixer_->FeedVoices();
      alcRenderSamplesSOFT(mixer_->device, samples.data() + done * 2,
                           std::min(STEP, frames - done));
    }
    return samples;
  }

 private:
  std::shared_ptr<Mixer> mixer_;
};

std::shared_ptr<Mixer> OpenMixer(ALCdevice* device, const ALCint* attributes) {
  if (!device) return nullptr;
  auto mixer = std::make_shared<Mixer>(device, attributes);
  // Without a context the mixer is dropped here, and its destructor closes the device.
  return mixer->context ? mixer : nullptr;
}

}  // namespace

std::unique_ptr<Audio> MakeOpenAlAudio() {
  // Our sounds are mixed already; headphone filters would only colour them.
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  auto mixer = OpenMixer(alcOpenDevice(nullptr), attributes);
  return mixer ? std::make_unique<DeviceAudio>(std::move(mixer)) : nullptr;
}

std::unique_ptr<LoopbackAudio> MakeLoopbackAudio() {
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               LoopbackAudio::RATE,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               0};
  auto mixer = OpenMixer(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
  if (!mixer) throw std::runtime_error("OpenAL has no loopback device");
  return std::make_unique<MemoryAudio>(std::move(mixer));
}

}  // namespace platform
