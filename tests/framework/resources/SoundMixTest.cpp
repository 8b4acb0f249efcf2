// The sound player heard through a loopback mixer: music that loops, volumes, and a jingle that
// silences the music and gives it back.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/resources/sound/SoundOGG.h"
#include "framework/resources/sound/SoundPlayer.h"
#include "platform/desktop/OpenAlAudio.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::ui::SoundBase;
using pivra::morla::ui::SoundOGG;
using pivra::morla::ui::SoundPlayer;

constexpr int RATE = platform::LoopbackAudio::RATE;
constexpr int STEP_MS = 50;
// Sample frames, not floats or game frames: the mix is rendered in the same 50 ms steps by which
// the clock advances, so sound and game time keep together.
constexpr int STEP_FRAMES = RATE * STEP_MS / 1000;

// libsndfile writing into memory.
struct MemoryFile {
  std::vector<uint8_t> bytes;
  // Byte offset shared by reads and writes; seeking, reading and writing all move it.
  sf_count_t position = 0;

  // The pointer must be the MemoryFile given to sf_open_virtual, since libsndfile hands it back to
  // every callback as untyped user data.
  static MemoryFile& Of(void* data) { return *static_cast<MemoryFile*>(data); }
  static SF_VIRTUAL_IO Io() {
    // None of the lambdas captures anything, which is what lets them convert to the plain function
    // pointers that SF_VIRTUAL_IO holds.
    return {
        .get_filelen = [](void* f) { return static_cast<sf_count_t>(Of(f).bytes.size()); },
        .seek =
            [](sf_count_t offset, int whence, void* f) {
              MemoryFile& file = Of(f);
              const sf_count_t base = whence == SEEK_SET   ? 0
                                      : whence == SEEK_CUR ? file.position
                                                           : file.bytes.size();
              return file.position = base + offset;
            },
        .read =
            [](void* to, sf_count_t count, void* f) {
              MemoryFile& file = Of(f);
              const sf_count_t left = static_cast<sf_count_t>(file.bytes.size()) - file.position;
              // A short read is cut to what is left: with 10 bytes and the position at 8, asking
              // for 4 yields 2, and at the end 0.
              const sf_count_t n = std::max<sf_count_t>(std::min(count, left), 0);
              std::copy_n(file.bytes.begin() + file.position, n, static_cast<uint8_t*>(to));
              file.position += n;
              return n;
            },
        .write =
            [](const void* from, sf_count_t count, void* f) {
              MemoryFile& file = Of(f);
              const auto* bytes = static_cast<const uint8_t*>(from);
              // Grows only when the write runs past the end, so going back to overwrite earlier
              // bytes keeps what follows: 4 bytes at 8 of 10 make 12, while 4 bytes at 2 leave 10.
              if (file.bytes.size() < static_cast<size_t>(file.position + count))
                file.bytes.resize(file.position + count);
              std::copy_n(bytes, count, file.bytes.begin() + file.position);
              file.position += count;
              return count;
            },
        .tell = [](void* f) { return Of(f).position; },
    };
  }
};

// A mono Ogg Vorbis tone.
std::shared_ptr<platform::AudioClip> Tone(float hertz, float seconds) {
  MemoryFile file;
  SF_VIRTUAL_IO io = MemoryFile::Io();
  SF_INFO info{.samplerate = RATE, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  SNDFILE* sound = sf_open_virtual(&io, SFM_WRITE, &info, &file);
  // The tones used below hold whole cycles, such as 440 Hz for 0.5 s, which is 220, so a loop
  // joins up without a jump.
  std::vector<float> samples(static_cast<size_t>(seconds * RATE));
  for (size_t i = 0; i < samples.size(); i++)
    samples[i] = 0.8f * std::sin(2 * M_PI * hertz * static_cast<double>(i) / RATE);
  sf_write_float(sound, samples.data(), static_cast<sf_count_t>(samples.size()));
  // Closing writes out what the encoder still holds, so it has to come before the bytes are moved
  // away.
  sf_close(sound);
  return std::make_shared<platform::AudioClip>(platform::AudioClip{std::move(file.bytes)});
}

struct Heard {
  // The tone's peak of 0.8 divided by the square root of two gives the 0.57.
  float level;  // root mean square, 0 to about 0.57 for a full sine
  float hertz;  // from the zero crossings
};

class SoundMixTest : public test::MachineTest {
 protected:
  SoundMixTest() {
    auto loopback = platform::MakeLoopbackAudio();
    // Taken before the move, which leaves the local pointer empty; the machine owns the mixer from
    // then on.
    mixer_ = loopback.get();
    machine.SetAudio(std::move(loopback));
    SoundPlayer::Init(true);
    player_ = SoundPlayer::GetInstance();
  }
  ~SoundMixTest() override { player_->Dispose(); }

  // Lets `millis` pass in frames of the game, and hears the last of them.
  Heard Listen(int millis) {
    // Each step replaces the mix, so only the last 50 ms are measured: Listen(300) runs six steps
    // and hears 250 to 300. `millis` must be above zero, or there is nothing to measure.
    std::vector<float> mix;
    for (int t = 0; t < millis; t += STEP_MS) {
      mix = mixer_->Render(STEP_FRAMES);
      Advance(STEP_MS);
      player_->UpdateJingle();
    }
    double sum = 0;
    int crossings = 0;
    // The samples are interleaved stereo; stepping by two compares each one with its predecessor
    // in the first channel.
    for (size_t i = 0; i < mix.size(); i += 2) {
      sum += mix[i] * mix[i];
      if (i >= 2 && (mix[i - 2] < 0) != (mix[i] < 0)) crossings++;
    }
    const int frames = static_cast<int>(mix.size() / 2);
    // A cycle crosses zero twice: 440 Hz gives 44 crossings in 50 ms, and 44 / 2 * 20 is 440
    // again. One crossing more or less shifts the result by 10 Hz, hence the wide tolerances. Pure
    // silence reads as 0 Hz.
    return {static_cast<float>(std::sqrt(sum / frames)), crossings / 2.0f * RATE / frames};
  }

  Ref<SoundOGG> Sound(float hertz, float seconds, int type, int loop) {
    return MakeRef<SoundOGG>(Tone(hertz, seconds), type, loop);
  }

  platform::LoopbackAudio* mixer_;
  Ptr<SoundPlayer> player_;
};

TEST_F(SoundMixTest, MusicLoopsAndEffectsEnd) {
  const auto music = Sound(440, 0.5f, SoundPlayer::TYPE_BGM, SoundPlayer::LOOP_INFINITY);
  const auto effect = Sound(880, 0.5f, SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE);
  player_->Play(music);
  player_->Play(effect);
  EXPECT_GT(Listen(200).level, 0.05f);
  const Heard later = Listen(1800);  // the music went round three times, the effect is over
  EXPECT_GT(later.level, 0.05f);
  EXPECT_NEAR(later.hertz, 440, 30);
  EXPECT_NE(effect->GetState(), SoundBase::PLAYING);
  player_->StopAll();
  EXPECT_LT(Listen(200).level, 0.001f);
}

TEST_F(SoundMixTest, VolumesScaleTheMusicAndTheMasterSwitchSilencesIt) {
  const auto music = Sound(440, 0.5f, SoundPlayer::TYPE_BGM, SoundPlayer::LOOP_INFINITY);
  player_->SetVolume(SoundPlayer::TYPE_BGM, 255);
  player_->Play(music);
  const float full = Listen(300).level;
  player_->SetVolume(SoundPlayer::TYPE_BGM, 64);
  const float quarter = Listen(300).level;
  EXPECT_GT(full, 0.1f);
  // Comparing the two levels cancels whatever fixed gain the player applies; 64 / 255 is about
  // 0.25, so 0.20 to 0.30 passes.
  EXPECT_NEAR(quarter / full, 64.0f / 255, 0.05f);

  player_->SetMasterVolume(SoundPlayer::TYPE_BGM, 0);
  EXPECT_LT(Listen(300).level, 0.001f);
  music->SetBaseVolume(200);  // stays silent: the master switch is off
  EXPECT_LT(Listen(300).level, 0.001f);
  player_->SetMasterVolume(SoundPlayer::TYPE_BGM, 1);
  // The type's volume is still 64 from above, so the music returns quiet and the bound is lower
  // than the one for full volume.
  EXPECT_GT(Listen(300).level, 0.01f);
}

TEST_F(SoundMixTest, AJingleInterruptsTheMusicAndGivesItBack) {
  const auto music = Sound(440, 0.5f, SoundPlayer::TYPE_BGM, SoundPlayer::LOOP_INFINITY);
  const auto jingle = Sound(1320, 0.6f, SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE);
  player_->Play(music);
  EXPECT_NEAR(Listen(300).hertz, 440, 30);

  // Counted from here, the 600 ms jingle is heard at 300, has ended by 900 with the 500 ms wait
  // still running, and by 1400 the music is back.
  player_->PlayJingle(jingle, 500);
  const Heard during = Listen(300);
  EXPECT_NEAR(during.hertz, 1320, 60);  // the jingle alone
  EXPECT_EQ(player_->GetJingleState(), SoundPlayer::JingleState::Play);

  const Heard waiting = Listen(600);  // the jingle has ended; the wait runs
  EXPECT_LT(waiting.level, 0.001f);
  EXPECT_EQ(player_->GetJingleState(), SoundPlayer::JingleState::End);

  const Heard after = Listen(500);
  EXPECT_EQ(player_->GetJingleState(), SoundPlayer::JingleState::None);
  EXPECT_GT(after.level, 0.05f);
  EXPECT_NEAR(after.hertz, 440, 30);
}

// The sound switch turned off and on while a jingle plays leaves the music its own volume.
TEST_F(SoundMixTest, TheSoundSwitchDuringAJingleGivesTheMusicBackAfterIt) {
  const auto music = Sound(440, 0.5f, SoundPlayer::TYPE_BGM, SoundPlayer::LOOP_INFINITY);
  const auto jingle = Sound(1320, 0.3f, SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE);
  player_->Play(music);
  const float before = Listen(300).level;
  player_->PlayJingle(jingle, 100);
  Listen(100);
  // 100 ms into a 300 ms jingle, so both switches fall while the music is held back; no audio is
  // rendered between them.
  player_->SetMasterVolume(SoundPlayer::TYPE_BGM, 0);
  player_->SetMasterVolume(SoundPlayer::TYPE_BGM, 1);
  // Reaches 700 ms after the jingle began, past its 300 ms and the 100 ms wait.
  Listen(600);
  EXPECT_EQ(player_->GetJingleState(), SoundPlayer::JingleState::None);
  const Heard after = Listen(300);
  EXPECT_NEAR(after.level, before, 0.2f * before);
  EXPECT_NEAR(after.hertz, 440, 30);
}

}  // namespace
