/*
 * Collects instrument, tune and effect blocks and turns a named piece into a levelled recording.
 * Perform passes a tune to PerformTune together with the songbook, whose Choose gives the tracks
 * their voices, and has an effect rendered here. Instruments are looked up only while a piece is
 * performed, so they may be read after the pieces that name them, but before Perform.
 */
#include "tools/pack/sound/Songbook.h"

#include <fmt/format.h>

#include "tools/pack/sound/Tune.h"

namespace pack {
namespace {

// An effect's own figure is added to this, so `effect NAME -6` is levelled to -22.
constexpr double EFFECT_DECIBELS = -16;
// Mixed mono and a little under the music's level, an effect set lower than this below the common
// level is lost under the town's music at the settings a new player has.
constexpr double QUIETEST_EFFECT = -12;

std::string Flatten(const Line& line) {
  std::string text = line.text + "\n";
  for (const Line& child : line.children) text += Flatten(child);
  return text;
}

}  // namespace

void Songbook::Read(const std::vector<Line>& file) {
  for (const Line& block : file) {
    const Words head = block.Split();
    const Place place = block.place.In(head[0]);
    const std::string& name = Argument(head, 1, place);
    bool added = false;
    if (head[0] == "instrument") {
      Instrument voices;
      for (const Line& line : block.children)
        voices.push_back(Voice::Read(line.Split(), 0, line.place));
      added = instruments_.emplace(name, voices).second;
      instrumentSource_ += Flatten(block);
    } else if (head[0] == "tune" || head[0] == "effect") {
      // Tunes and effects share one map, so they can't share a name; an instrument may bear the
      // name of either.
      added = pieces_.emplace(name, block).second;
    } else {
      throw SourceError(place, "expected 'instrument', 'tune' or 'effect'");
    }
    if (!added) throw SourceError(place, fmt::format("'{}' is already defined", name));
  }
}

Recording Songbook::Perform(const std::string& name) const {
  // A one-effect outline, with `name` in place of its file. The temporary lives until
  // PerformEffect returns.
  if (!Has(name)) return PerformEffect(ParseOutline("effect stand-in\n  0 a3 0.15 saw", name)[0]);
  const Line& block = pieces_.at(name);
  return block.text.starts_with("tune") ? PerformTune(block, *this) : PerformEffect(block);
}

std::string Songbook::SourceOf(const std::string& name) const {
  // Every instrument is included, used or not, so a change to one changes the text of each piece.
  return Has(name) ? instrumentSource_ + Flatten(pieces_.at(name)) : "";
}

Songbook::Instrument Songbook::Choose(const Words& words, size_t index, const Place& place) const {
  const auto known = instruments_.find(Argument(words, index, place));
  // Instruments are looked up first; another word must be a wave, or Voice::Read throws.
  if (known == instruments_.end()) return {Voice::Read(words, index, place)};
  Instrument voices = known->second;
  for (Voice& voice : voices) {
    // Volume and pitch are relative, so that the voices keep their balance.
    const Voice own = voice;
    // Starting from neutral values, `volume=0.8` on a voice of 0.5 gives 0.4, and without such a
    // word the voice keeps its own.
    voice.volume = 1;
    voice.transpose = 0;
    voice.Set(words, index + 1, place);
    voice.volume *= own.volume;
    voice.transpose += own.transpose;
  }
  return voices;
}

// effect NAME [DECIBELS]; each line is START[,START...] NOTE[,NOTE...] LENGTH INSTRUMENT
// [SETTING...]
Recording Songbook::PerformEffect(const Line& block) const {
  Samples samples(1);
  for (const Line& line : block.children) {
    const Words words = line.Split();
    // Choose throws unless a fourth word is there, so the first three can be read below without a
    // check.
    const Instrument voices = Choose(words, 3, line.place);
    const Words starts = Cut(words[0], ",");
    const Words notes = Cut(words[1], ",");
    // The shorter list starts over: starts 0,0.1,0.2 with notes c4,e4 play c4, e4, c4. Cut gives
    // at least one piece, so neither size is zero.
    for (size_t i = 0; i < std::max(starts.size(), notes.size()); i++) {
      const double start = ParseNumber(starts[i % starts.size()], line.place.In("start"));
      const double length = ParseNumber(words[2], line.place.In("length"));
      if (start < 0 || length <= 0) throw SourceError(line.place.In("start"), "time runs forward");
      const int note = ParseNote(notes[i % notes.size()], line.place.In("note"));
      for (const Voice& voice : voices) voice.Play(note, start, length, 1, samples);
    }
  }
  const Words head = block.Split();
  const Place level = block.place.In("decibels");
  const double decibels = head.size() > 2 ? ParseNumber(head[2], level) : 0;
  if (decibels < QUIETEST_EFFECT)
    throw SourceError(level, fmt::format("{} is too quiet to be heard; the quietest is {}", head[2],
                                         QUIETEST_EFFECT));
  Recording recording{{std::move(samples)}};
  if (!recording.Level(EFFECT_DECIBELS + decibels))
    throw SourceError(block.place.In(head[1]), "the effect makes no sound");
  return recording;
}

}  // namespace pack
