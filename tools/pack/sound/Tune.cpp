/*
 * Reads a tune block into tracks of notes and mixes them to two channels. Performance's
 * constructor goes down the lines in order, so a phrase must stand above the track that plays it;
 * a track's phrases are expanded at once into notes counted in steps. Only Play turns steps into
 * seconds: it renders each track dry, pans it, adds echoes, folds a loop's tail back and levels
 * the sum.
 */
#include "tools/pack/sound/Tune.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

constexpr double TUNE_DECIBELS = -17;
constexpr int DRUM_NOTE = 60;

struct Note {
  int pitch;
  int start;
  int steps;
  double gain;
};

struct Track {
  Place place;
  Songbook::Instrument voices;
  double pan = 0;
  double echo = 0;
  // The share of its steps for which a note is held.
  double gate = 0.9;
  std::vector<Note> notes;
  int steps = 0;
};

class Performance {
 public:
  Performance(const Line& block, const Songbook& songbook)
      : songbook_(songbook), place_(block.place) {
    ReadHead(block);
    for (const Line& line : block.children) {
      const Words words = line.Split();
      if (words[0] == "phrase") {
        // A later phrase of the same name replaces this one for the tracks below it. Argument
        // makes sure of two words, which ReadPhrase relies on when it skips them.
        phrases_[Argument(words, 1, line.place)] = &line;
      } else if (words[0] == "track" || words[0] == "drum") {
        ReadTrack(line, words[0] == "drum");
      } else {
        throw SourceError(line.place.In(words[0]), "expected 'phrase', 'track' or 'drum'");
      }
    }
    // A tune of rests alone passes here and fails in Play, where nothing sounds.
    if (steps_ == 0) throw SourceError(block.place, "the tune has no notes");
  }

  Recording Play() const {
    Recording recording{{Samples(), Samples()}};
    for (const Track& track : tracks_) Mix(track, recording);
    // The written length; releases and echoes may ring beyond it. A tail longer than the loop
    // wraps more than once: with a length of 100, sample 250 lands on 50.
    const auto length = static_cast<size_t>(std::lround(Time(steps_) * SAMPLE_RATE));
    for (Samples& samples : recording.channels) {
      if (!loops_) continue;
      // What rings on past the end sounds over the beginning, so the loop has no seam.
      for (size_t i = length; i < samples.size(); i++) samples[i % length] += samples[i];
      samples.resize(length);
    }
    if (!recording.Level(TUNE_DECIBELS)) throw SourceError(place_, "the tune makes no sound");
    return recording;
  }

 private:
  // tune NAME tempo=N [bar=STEPS] [swing=SHARE] [loop]
  void ReadHead(const Line& block) {
    const Words words = block.Split();
    for (size_t i = 2; i < words.size(); i++) {
      const Words option = Cut(words[i], "=");
      const Place place = block.place.In(option[0]);
      if (option[0] == "loop") {
        loops_ = true;
      } else if (option[0] == "tempo") {
        // Time divides by the tempo, and bar lines are checked with a remainder, hence the least
        // value of 1 for both.
        tempo_ = std::max(ParseNumber(Argument(option, 1, place), place), 1.0);
      } else if (option[0] == "bar") {
        bar_ = std::max(ParseInt(Argument(option, 1, place), place), 1);
      } else if (option[0] == "swing") {
        swing_ = ParseNumber(Argument(option, 1, place), place);
      } else {
        throw SourceError(place, "a tune has no such option");
      }
    }
  }

  void ReadTrack(const Line& line, bool drum) {
    Track track{line.place.In(drum ? "drum" : "track")};
    Words voiceWords;
    for (const std::string& word : line.Split()) {
      const Words option = Cut(word, "=");
      double* own = option[0] == "pan"    ? &track.pan
                    : option[0] == "echo" ? &track.echo
                    : option[0] == "gate" ? &track.gate
                                          : nullptr;
      // `track bass pan=-0.5 decay=0.3` keeps the pan here and passes `track bass decay=0.3` to
      // Choose, because Voice::Set would reject `pan`.
      if (own) {
        *own = ParseNumber(Argument(option, 1, track.place), track.place);
      } else {
        voiceWords.push_back(word);
      }
    }
    track.voices = songbook_.Choose(voiceWords, 1, track.place);
    int length = 4;
    for (const Line& row : line.children) {
      if (drum) {
        ReadBeats(row, track);
      } else {
        ReadNotes(row.Split(), row.place.In("track"), 0, length, track, 0);
      }
    }
    steps_ = std::max(steps_, track.steps);
    tracks_.push_back(std::move(track));
  }

  // A letter a step: X is an accent, x a stroke, o a soft one. "x...*4" repeats.
  static void ReadBeats(const Line& row, Track& track) {
    for (const std::string& word : row.Split()) {
      const Words halves = Cut(word, "*");
      for (int n = halves.size() > 1 ? ParseInt(halves[1], row.place) : 1; n > 0; n--) {
        for (const char stroke : halves[0]) {
          // The position is the strength: o plays at 1/3, x at 2/3, X at 1, and a dot only lets
          // the step pass.
          const size_t strength = std::string_view(".oxX").find(stroke);
          if (strength == std::string_view::npos)
            throw SourceError(row.place.In("drum"), "a step is one of . o x X");
          if (strength > 0)
            track.notes.push_back({DRUM_NOTE, track.steps, 1, static_cast<double>(strength) / 3});
          track.steps++;
        }
      }
    }
  }

  // "c5:2" is a note of two steps, and later notes keep that length; "r" rests; "c4+e4" is a chord;
  // "@verse+5*2" plays a phrase twice, five semitones up; "|" checks that a bar ends here.
  void ReadNotes(const Words& words, const Place& place, int transpose, int& length, Track& track,
                 int depth) const {
    for (const std::string& word : words) {
      // Steps count from the start of the track, even inside a phrase: with 16 to a bar, a bar
      // line at step 18 stands 2 steps into bar 2.
      if (word == "|") {
        if (track.steps % bar_ == 0) continue;
        throw SourceError(place, fmt::format("a bar line stands {} steps into bar {}",
                                             track.steps % bar_, track.steps / bar_ + 1));
      }
      const Words repeated = Cut(word, "*");
      for (int n = repeated.size() > 1 ? ParseInt(repeated[1], place) : 1; n > 0; n--) {
        if (word[0] == '@') {
          // The phrase has a note length of its own, so the caller's is unchanged after it.
          ReadPhrase(repeated[0].substr(1), place, transpose, track, depth + 1);
          continue;
        }
        const Words halves = Cut(repeated[0], ":");
        if (halves.size() > 1) length = std::max(ParseInt(halves[1], place), 1);
        // The notes of a chord share one start, since the step count moves on only after this
        // loop: `c4+e4:2 g4` puts g4 two steps after the chord.
        for (const std::string& note : Cut(halves[0], "+")) {
          if (note != "r")
            track.notes.push_back({ParseNote(note, place) + transpose, track.steps, length, 1});
        }
        track.steps += length;
      }
    }
  }

  void ReadPhrase(const std::string& call, const Place& place, int transpose, Track& track,
                  int depth) const {
    constexpr int MAX_DEPTH = 8;
    const size_t sign = call.find_first_of("+-");
    const auto phrase = phrases_.find(call.substr(0, sign));
    // A phrase can name itself, as it is stored before a track expands it; the depth limit ends
    // that with the same error.
    if (phrase == phrases_.end() || depth > MAX_DEPTH) {
      throw SourceError(place, fmt::format("there is no earlier phrase '{}'", call));
    }
    // ParseInt takes a minus but no plus, so only the plus is skipped. Nested shifts add up: -12
    // inside +5 gives -7.
    if (sign != std::string::npos)
      transpose += ParseInt(call.substr(sign + (call[sign] == '+')), place);
    const Line& line = *phrase->second;
    const Words words = line.Split();
    int length = 4;
    ReadNotes({words.begin() + 2, words.end()}, line.place.In("phrase"), transpose, length, track,
              depth);
    for (const Line& row : line.children)
      ReadNotes(row.Split(), row.place.In("phrase"), transpose, length, track, depth);
  }

  // Swing holds back the second half of every beat.
  double Time(int step) const {
    // Odd steps move by half as much, so they stay midway between their neighbours: with a swing
    // of 0.5 a beat's steps fall at 0, 1.25, 2.5 and 3.25.
    const double late = swing_ * (step % 4 == 2 ? 1 : step % 2 ? 0.5 : 0);
    return (step + late) * 15 / tempo_;
  }

  // In a loop, a short track repeats until the longest one ends.
  Samples Render(const Track& track) const {
    // The zero test comes first because the remainder divides by that count. In a looping tune of
    // 32 steps a track of 8 plays four times, and one of 12 is refused.
    if (loops_ && (track.steps == 0 || steps_ % track.steps != 0)) {
      throw SourceError(track.place,
                        fmt::format("its {} steps do not fit the tune's {}", track.steps, steps_));
    }
    Samples samples;
    for (int round = 0; round < (loops_ ? steps_ / track.steps : 1); round++) {
      for (const Note& note : track.notes) {
        const int step = round * track.steps + note.start;
        const double length = (Time(step + note.steps) - Time(step)) * track.gate;
        for (const Voice& voice : track.voices)
          voice.Play(note.pitch, Time(step), length, note.gain, samples);
      }
    }
    return samples;
  }

  // Echoes come every three steps, from side to side.
  void Mix(const Track& track, Recording& recording) const {
    const Samples dry = Render(track);
    const int echoes = track.echo > 0 ? 3 : 0;
    for (int i = 0; i <= echoes; i++) {
      // A step lasts 15 / tempo seconds, so three are 45 / tempo: 0.375 at a tempo of 120.
      const auto delay = static_cast<size_t>(i * 45 / tempo_ * SAMPLE_RATE);
      const double pan = i == 0 ? track.pan : i % 2 ? -0.6 : 0.6;
      for (int side = 0; side < 2; side++) {
        // Any share to the power 0 is 1, so the dry sound is full even without echo; an echo of
        // 0.5 then gives 0.5, 0.25 and 0.125. The root keeps the total power equal wherever the
        // pan lies: 0.707 on both sides in the middle.
        const auto gain =
            static_cast<float>(std::pow(track.echo, i) *
                               std::sqrt((1 + (side ? 1 : -1) * std::clamp(pan, -1.0, 1.0)) / 2));
        Samples& out = recording.channels[side];
        out.resize(std::max(out.size(), dry.size() + delay));
        for (size_t at = 0; at < dry.size(); at++) out[at + delay] += dry[at] * gain;
      }
    }
  }

  const Songbook& songbook_;
  double tempo_ = 120;
  double swing_ = 0;
  int bar_ = 16;
  bool loops_ = false;
  int steps_ = 0;
  Place place_;
  // These point into the block given to the constructor, which must outlive this object.
  std::map<std::string, const Line*> phrases_;
  std::vector<Track> tracks_;
};

}  // namespace

Recording PerformTune(const Line& block, const Songbook& songbook) {
  return Performance(block, songbook).Play();
}

}  // namespace pack
