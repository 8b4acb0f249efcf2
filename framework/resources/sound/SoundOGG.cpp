#include "framework/resources/sound/SoundOGG.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/math/Graph.h"
#include "framework/resources/sound/SoundPlayer.h"
#include "framework/storage/files/WithFiles.h"
#include "platform/Audio.h"

namespace pivra::morla::ui {

using common::cfg::Config;

namespace {

// The checksum of an Ogg page: CRC-32 of polynomial 0x04c11db7, most significant bit first.
uint32_t PageChecksum(std::span<const uint8_t> page) {
  static const auto table = [] {
    std::array<uint32_t, 256> entries{};
    for (uint32_t i = 0; i < 256; i++) {
      uint32_t value = i << 24;
      for (int bit = 0; bit < 8; bit++) {
        value = (value & 0x80000000u) != 0 ? (value << 1) ^ 0x04c11db7u : value << 1;
      }
      entries[i] = value;
    }
    return entries;
  }();
  constexpr size_t CHECKSUM_AT = 22;
  uint32_t crc = 0;
  for (size_t i = 0; i < page.size(); i++) {
    const uint8_t byte = i >= CHECKSUM_AT && i < CHECKSUM_AT + 4 ? 0 : page[i];
    crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xff];
  }
  return crc;
}

// Whether the bytes are whole Ogg pages, each under its own checksum, and the last one ends its
// stream: a file that is cut, garbled or not a sound at all is not.
bool IsWholeOgg(std::span<const uint8_t> data) {
  constexpr size_t HEADER = 27;
  constexpr uint8_t END_OF_STREAM = 4;
  size_t at = 0;
  bool ended = false;
  while (at < data.size()) {
    const auto rest = data.subspan(at);
    if (rest.size() < HEADER || !std::equal(rest.begin(), rest.begin() + 4, "OggS") ||
        rest[4] != 0) {
      return false;
    }
    const size_t segments = rest[26];
    if (rest.size() < HEADER + segments) return false;
    size_t size = HEADER + segments;
    for (size_t i = 0; i < segments; i++) size += rest[HEADER + i];
    if (rest.size() < size) return false;
    const uint32_t stored = static_cast<uint32_t>(rest[22]) | static_cast<uint32_t>(rest[23]) << 8 |
                            static_cast<uint32_t>(rest[24]) << 16 |
                            static_cast<uint32_t>(rest[25]) << 24;
    if (PageChecksum(rest.first(size)) != stored) return false;
    ended = (rest[5] & END_OF_STREAM) != 0;
    at += size;
  }
  return ended;
}

}  // namespace

// A sound that is missing or damaged is a fault of the installation: it is logged, naming its
// file, and stays silent.
Ref<SoundOGG> SoundOGG::Load(const String& file) {
  const String stem = file.Contains(u'.') ? file.Substring(0, file.LastIndexOf(u'.')) : file;
  const Clip clip = io::WithFiles([&](platform::Files& files) -> Clip {
    const std::string path = files.PackageFolder() + "/" + stem.Utf8() + ".ogg";
    if (!files.IsFile(path)) {
      util::Log::Error(String("The packaged file ") + stem + ".ogg is missing");
      return nullptr;
    }
    std::vector<uint8_t> bytes = files.Read(path);
    if (!IsWholeOgg(bytes)) {
      util::Log::Error(String("The packaged file ") + stem + ".ogg is damaged");
      return nullptr;
    }
    return std::make_shared<platform::AudioClip>(platform::AudioClip{std::move(bytes)});
  });
  return MakeRef<SoundOGG>(clip, SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE);
}

Ref<SoundOGG> SoundOGG::Load(java::io::InputStream&) {
  throw Exception("load:ストリームからのロードは対応していません。");
}

Ref<SoundOGG> SoundOGG::Load(const Bytes&) {
  throw Exception("load:バイナリからのロードは対応していません。");
}

void SoundOGG::Play(int volume, bool mute) {
  IApplication::RunOnUiThread([&, self = RefTo(this)] {
    try {
      if (State() != PLAYING) return Start(volume, mute);
      SetVolume(volume, mute);
      Track()->SetPosition(TakeStartTime());
      Track()->Play();  // in case it has ended this very moment
    } catch (const Exception& e) {
      util::Log::Info(e);
      Stop();
    }
  });
}

void SoundOGG::Start(int volume, bool mute) {
  Stop();
  const bool effect = type_ == SoundPlayer::TYPE_SE;
  const bool looping = loop_ != SoundPlayer::LOOP_NONE;
  if (effect && mute) return;

  const auto player = SoundPlayer::GetInstance();
  priority_ = looping ? MAX_PRIORITY : effect ? MIN_PRIORITY : NORM_PRIORITY;
  if (!effect) player->ReleaseHeldBgm(this);
  const int port = player->GetPort(priority_);
  if (port < 0) return;

  player->SetPort(port, this);
  SetVolume(volume, mute);
  if (looping) player->AddPlayingList(this);
  const auto track = Track();
  track->SetLoop(looping);
  track->SetPitch(pitch_);
  track->SetPosition(TakeStartTime());
  track->Play();
}

void SoundOGG::SetVolume(int volume, bool mute) {
  IApplication::RunOnUiThread([&] {
    if (const auto track = Track()) track->SetVolume(mute ? 0 : Level(volume));
  });
}

float SoundOGG::Level(int volume) const {
  constexpr int FULL = SoundPlayer::MAX_VOLUME;
  if (Config::MORLA_EDITOR) volume = volume * 10 / 100;
  float level = static_cast<float>(volume) / FULL;
  // A desktop store build is gentler: a curve that levels off at 0.6 until the very top.
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM && volume < FULL) {
    level = graph::Graph::Easing(0.0f, 0.6f, 204, volume, -50);
  }
  return std::clamp(level * static_cast<float>(baseVolume_) / FULL, 0.0f, 1.0f);
}

void SoundOGG::Stop() {
  // The port may be this sound's last owner.
  IApplication::RunOnUiThread([this, self = RefTo(this)] {
    const auto player = SoundPlayer::GetInstance();
    player->RemovePort(this);
    player->RemovePlayingList(this);
  });
}

void SoundOGG::Dispose() {
  const auto self = RefTo(this);
  Stop();
  SoundBase::Dispose();
}

}  // namespace pivra::morla::ui
