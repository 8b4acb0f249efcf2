#pragma once

#include "tools/pack/source/Source.h"

namespace pack {

inline constexpr int SAMPLE_RATE = 44100;
using Samples = std::vector<float>;

// One oscillator with its envelope and filters. Times are in seconds, pitches in semitones.
struct Voice {
  enum class Wave { SINE, TRIANGLE, SQUARE, SAW, NOISE };

  Wave wave = Wave::SQUARE;
  double volume = 1;
  double transpose = 0;
  double duty = 0.5;
  double attack = 0.003;
  // The time in which the level falls most of the way to `sustain`.
  double decay = 0.2;
  double sustain = 0.6;
  double release = 0.04;
  // The note starts `bend` away from its pitch and reaches it in about `bendTime`.
  double bend = 0;
  double bendTime = 0.05;
  // Semitones a second, for as long as the note lasts.
  double slide = 0;
  double vibrato = 0;
  double vibratoRate = 5.5;
  double tremolo = 0;
  double tremoloRate = 8;
  // Frequency modulation, for bells and gongs; it fades with the level.
  double fmRatio = 1;
  double fmDepth = 0;
  // Cut-offs in hertz; 0 is no filter.
  double lowpass = 0;
  double highpass = 0;

  // Applies words such as "decay=0.3".
  void Set(const Words& words, size_t first, const Place& place);
  static Voice Read(const Words& words, size_t first, const Place& place);

  // Adds a note to `out`, which grows as needed. `note` is a MIDI number: 69 is 440 Hz.
  void Play(double note, double start, double length, double gain, Samples& out) const;
};

// "c4", "f#5" or "bb3".
int ParseNote(const std::string& word, const Place& place);

}  // namespace pack
