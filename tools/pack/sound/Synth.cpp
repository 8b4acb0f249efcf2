/*
 * Turns notes into samples. Read and Set build a voice from words such as `saw decay=0.3`; Play
 * then works out level, pitch and wave for one sample after another and adds the result to a
 * buffer that voices and notes can share. The sum is not limited here, so peaks may pass full
 * scale until the recording is levelled.
 */
#include "tools/pack/sound/Synth.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "tools/pack/source/Noise.h"

namespace pack {
namespace {

constexpr double TURN = 2 * std::numbers::pi;

const std::map<std::string, Voice::Wave> WAVES{
    {"sine", Voice::Wave::SINE},     {"triangle", Voice::Wave::TRIANGLE},
    {"square", Voice::Wave::SQUARE}, {"saw", Voice::Wave::SAW},
    {"noise", Voice::Wave::NOISE},
};

const std::map<std::string, double Voice::*> SETTINGS{
    {"volume", &Voice::volume},      {"transpose", &Voice::transpose},
    {"duty", &Voice::duty},          {"attack", &Voice::attack},
    {"decay", &Voice::decay},        {"sustain", &Voice::sustain},
    {"release", &Voice::release},    {"bend", &Voice::bend},
    {"bend-time", &Voice::bendTime}, {"slide", &Voice::slide},
    {"vibrato", &Voice::vibrato},    {"vibrato-rate", &Voice::vibratoRate},
    {"tremolo", &Voice::tremolo},    {"tremolo-rate", &Voice::tremoloRate},
    {"fm-ratio", &Voice::fmRatio},   {"fm-depth", &Voice::fmDepth},
    {"lowpass", &Voice::lowpass},    {"highpass", &Voice::highpass},
};

// Rounds off a jump in the wave, which would otherwise alias into a harsh whistle.
double SoftEdge(double phase, double step) {
  // Phase and step are in turns. One sample either side of the wrap is bent so that the saw's ends
  // at 1 and -1 meet at 0. The two zones stay apart because Play keeps the step below 0.5.
  if (phase < step) return -std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return std::pow((phase - 1) / step + 1, 2);
  return 0;
}

// floor, unlike a cast, also brings a negative phase into range: -0.25 gives 0.75.
double Fraction(double value) { return value - std::floor(value); }

double Oscillate(const Voice& voice, double phase, double step, int sample) {
  switch (voice.wave) {
    case Voice::Wave::SINE: return std::sin(TURN * phase);
    case Voice::Wave::TRIANGLE: return 4 * std::abs(Fraction(phase + 0.75) - 0.5) - 1;
    case Voice::Wave::SAW: return 2 * phase - 1 - SoftEdge(phase, step);
    // Taken from the sample's position alone, so pitch has no effect; the 32-bit value is scaled
    // to between -1 and just under 1.
    case Voice::Wave::NOISE: return Noise(sample, 0) / 2147483648.0 - 1;
    case Voice::Wave::SQUARE: break;
  }
  // Subtracting twice the duty keeps the average at zero: a duty of 0.25 gives 1.5 for a quarter
  // of the turn and -0.5 for the rest.
  const double centred = (phase < voice.duty ? 2 : 0) - 2 * voice.duty;
  return centred + SoftEdge(phase, step) - SoftEdge(Fraction(phase - voice.duty), step);
}

// Two gentle poles.
class Lowpass {
 public:
  // The share of the remaining distance covered in one sample. A cut-off of 0 would give a share
  // of 0 and silence, so Play bypasses the filter then.
  explicit Lowpass(double cutOff) : share_(1 - std::exp(-TURN * cutOff / SAMPLE_RATE)) {}

  double operator()(double value) {
    first_ += share_ * (value - first_);
    return second_ += share_ * (first_ - second_);
  }

 private:
  double share_;
  double first_ = 0;
  double second_ = 0;
};

}  // namespace

void Voice::Set(const Words& words, size_t first, const Place& place) {
  for (size_t i = first; i < words.size(); i++) {
    const Words halves = Cut(words[i], "=");
    const auto setting = SETTINGS.find(halves[0]);
    if (setting == SETTINGS.end())
      throw SourceError(place.In(halves[0]), "a voice has no such setting");
    this->*setting->second = ParseNumber(Argument(halves, 1, place), place.In(halves[0]));
  }
}

Voice Voice::Read(const Words& words, size_t first, const Place& place) {
  const auto wave = WAVES.find(Argument(words, first, place));
  if (wave == WAVES.end()) {
    throw SourceError(place, fmt::format("'{}' is no wave or instrument", words[first]));
  }
  Voice voice{wave->second};
  voice.Set(words, first + 1, place);
  return voice;
}

void Voice::Play(double note, double start, double length, double gain, Samples& out) const {
  constexpr double SHORTEST = 0.001;
  constexpr double VIBRATO_ONSET = 0.25;
  const int first = static_cast<int>(std::lround(start * SAMPLE_RATE));
  const int count = static_cast<int>((length + release) * SAMPLE_RATE);
  out.resize(std::max<size_t>(out.size(), first + count));
  Lowpass low(lowpass), lowToRemove(highpass);
  double phase = 0;
  for (int i = 0; i < count; i++) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    // Attack, decay and release multiplied. With a sustain of 0.6 the level is about 0.62 one
    // `decay` after the attack, since exp(-3) is about 0.05. SHORTEST keeps the divisors above
    // zero.
    const double level = std::min(t / std::max(attack, SHORTEST), 1.0) *
                         (sustain + (1 - sustain) * std::exp(-3 * std::max(t - attack, 0.0) /
                                                             std::max(decay, SHORTEST))) *
                         std::min((length + release - t) / std::max(release, SHORTEST), 1.0);
    const double pitch =
        note + transpose + slide * t + bend * std::exp(-3 * t / std::max(bendTime, SHORTEST)) +
        vibrato * std::min(t / VIBRATO_ONSET, 1.0) * std::sin(TURN * vibratoRate * t);
    // The part of a turn per sample, about 0.01 at 440 Hz. The limit keeps the pitch below half
    // the sample rate.
    const double step = std::min(440 * std::exp2((pitch - 69) / 12) / SAMPLE_RATE, 0.49);
    // Adding up steps keeps the wave unbroken while the pitch moves. The sum is not wrapped here,
    // because with a fractional `fmRatio` the modulation would then jump at each turn.
    phase += step;
    const double wobble =
        fmDepth == 0 ? 0 : fmDepth * level * std::sin(TURN * phase * fmRatio) / TURN;
    double value = Oscillate(*this, Fraction(phase + wobble), step, first + i);
    if (lowpass > 0) value = low(value);
    if (highpass > 0) value -= lowToRemove(value);
    const double flutter =
        tremolo == 0 ? 1 : 1 - tremolo * (0.5 - 0.5 * std::cos(TURN * tremoloRate * t));
    out[first + i] += static_cast<float>(value * level * flutter * volume * gain);
  }
}

int ParseNote(const std::string& word, const Place& place) {
  // The position in the string is the semitone: c is 0, d is 2, e is 4, up to b at 11.
  const size_t letter = std::string_view("c d ef g a b").find(word.empty() ? '?' : word[0]);
  const bool accidental = word.size() == 3 && (word[1] == '#' || word[1] == 'b');
  if (letter == std::string_view::npos || word.size() != 2u + accidental ||
      !IsNumber(word.substr(word.size() - 1))) {
    throw SourceError(place, fmt::format("'{}' is not a note", word));
  }
  // c4 is 12 * 5 + 0 = 60, and bb3 is 12 * 4 + 11 - 1 = 58.
  return 12 * (word.back() - '0' + 1) + static_cast<int>(letter) +
         (!accidental      ? 0
          : word[1] == '#' ? 1
                           : -1);
}

}  // namespace pack
