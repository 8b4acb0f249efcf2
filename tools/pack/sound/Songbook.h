#pragma once

#include <map>

#include "tools/pack/sound/Recording.h"

namespace pack {

// The instruments, tunes and effects of the *.score files.
class Songbook {
 public:
  using Instrument = std::vector<Voice>;

  void Read(const std::vector<Line>& file);

  bool Has(const std::string& name) const { return pieces_.contains(name); }
  // A name without a source gives a rude beep.
  Recording Perform(const std::string& name) const;
  // The source text that a performance depends on.
  std::string SourceOf(const std::string& name) const;

  // Word `index` names an instrument or a wave, and the words after it adjust every voice.
  Instrument Choose(const Words& words, size_t index, const Place& place) const;

 private:
  Recording PerformEffect(const Line& block) const;

  std::map<std::string, Instrument> instruments_;
  std::map<std::string, Line> pieces_;
  std::string instrumentSource_;
};

}  // namespace pack
