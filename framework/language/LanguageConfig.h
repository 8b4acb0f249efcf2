#pragma once

#include <vector>

#include "framework/foundation/Core.h"

namespace pivra::morla::util {

// Which languages a build offers and in which order: "config.inf" of the language archive, with
// defaults that depend on the build's base language.
class LanguageConfig {
 public:
  struct Flag {
    static constexpr int Switch = 1;   // the player may switch languages
    static constexpr int Create = 2;   // making a pack is offered
    static constexpr int Disable = 4;  // left out of the list
    static constexpr int Empty = 255;  // not given
  };

  struct Settings {
    bool Check(int flag) const { return (flag_ & flag) != 0; }

    String code_;
    int priority_ = -1;  // the highest comes first; -1 is not given
    int flag_ = Flag::Empty;
  };

  // Absent bytes change nothing. An error names the line at fault.
  void Load(const Bytes& bytes);
  Settings GetLanguageSettings(const String& code) const;

  int version_ = 0;
  int flag_ = Flag::Empty;
  std::vector<Settings> settings_;
  bool switchable_ = false;
  bool creatable_ = false;
  bool enable_ = false;  // the build has a language archive
};

}  // namespace pivra::morla::util
