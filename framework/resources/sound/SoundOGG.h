#pragma once

#include "framework/resources/sound/SoundBase.h"

namespace java::io {
class InputStream;
}

namespace pivra::morla::ui {

// A sound from a packaged Ogg Vorbis file.
class SoundOGG : public SoundBase {
 public:
  using SoundBase::SoundBase;

  // `file` is a packaged path such as "Data/sound/bell.ogg", with any extension. The result is a
  // one-shot effect; a missing file gives one without data.
  static Ref<SoundOGG> Load(const String& file);
  // Sounds come only from files: these two refuse.
  static Ref<SoundOGG> Load(java::io::InputStream& stream);
  static Ref<SoundOGG> Load(const Bytes& data);

  void Play(int volume, bool mute) override;
  void SetVolume(int volume, bool mute) override;
  void Stop() override;
  void Dispose() override;
  int GetState() override { return State(); }

 private:
  void Start(int volume, bool mute);
  float Level(int volume) const;
};

}  // namespace pivra::morla::ui
