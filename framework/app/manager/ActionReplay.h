#pragma once

#include <deque>
#include <optional>

#include "framework/foundation/Core.h"

namespace pivra::morla::form {
class FormBase;
}

namespace pivra::morla::ui {

// Records the mouse of a developer's run, one record for each key decision, and plays it back
// together with that run's saves. The switches are in the platform's preferences.
class ActionReplay {
 public:
  enum class Modes { None, Record, Play };

  struct Record {
    FixedArray<float, 2> scrollDelta_;
    FixedArray<float, 3> position_;  // y upwards
    FixedArray<bool, 2> button_, buttonDown_, buttonUp_;
    float wheel_ = 0;
    bool capture_ = false;
  };

  static constexpr const char* PREF_RECORD = "DEVCMD_REPLAY_RECORD";    // "on" or "off"
  static constexpr const char* PREF_PLAY = "DEVCMD_REPLAY_PLAY";        // a file name, less ".bin"
  static constexpr const char* PREF_CAPTURE = "DEVCMD_REPLAY_CAPTURE";  // "on" or "off"
  // Below the folder that the program is started in.
  static constexpr const char* REPLAY_FOLDER = "Assets/Resources/Replay";

  // What the switches asked for when Create read them.
  static Modes Mode();
  static bool CheckReplayFile();

  // The root calls these two while it is created. Init first puts back saves that a run which ended
  // badly left replaced.
  static void Create();
  static void Init();
  // At every change of the current form; the first makes the mode active.
  static void Start(const form::FormBase& form);

  static void Push(bool capture = false);
  static std::optional<Record> Pop();
  // Whether there is nothing left to play, now or later, so that the run should end.
  static bool IsExhausted();

  static Bytes Save();
  // Sets the player's saves aside for the replay's. A damaged replay changes nothing.
  static void Load(const Bytes& data);
  static void Restore();

  static inline Modes mode_ = Modes::None;
  static inline bool captureEnable_ = false;

 private:
  static inline Modes reserveMode_ = Modes::None;
  static std::deque<Record> records_;  // of this run
  static std::deque<Record> replay_;   // still to play
  static inline bool oldVersion_ = false;
  // Replays of the old format begin after the title screen, and wait here until then.
  static std::optional<std::deque<Record>> oldReplay_;
  static inline bool start_ = false;
  static inline bool devcmdReplayRecord_ = false;
  static inline bool checkReplayFile_ = false;
};

}  // namespace pivra::morla::ui
