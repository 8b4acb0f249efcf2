#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace pivra::morla::util {

// Times named stretches of work, averages them once a second and shows them as a table over the
// screen. It is for the UI thread; while it is off, a sample costs one test.
//
//   const Profiler::Controller sample("DrawMap");
class Profiler {
 public:
  enum class Modes {
    Normal,  // A tree in which a sample's time includes the samples inside it.
    Unit,    // The same tree, with each sample's own time only.
    Flat,    // One row for each name, with its own time only.
  };

  // The texts of a row of Logs().
  enum Column { INDENT, LABEL, TIME_LABEL, NAME, TIME, COLUMNS };

  // Closes a sample at the end of a scope, if it was opened.
  class [[nodiscard]] Controller {
   public:
    Controller() = default;
    explicit Controller(bool opened) : enabled_(opened) {}
    explicit Controller(const char* name) : enabled_(BeginSample(name)) {}
    explicit Controller(const String& name) : enabled_(BeginSample(name)) {}
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    ~Controller() { Dispose(); }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    void Dispose() {
      if (std::exchange(enabled_, false)) EndSample();
    }

   private:
    bool enabled_ = false;
  };

  static bool Visible() { return visible_; }
  static void SetVisible(bool visible);
  static bool Enabled() { return enabled_; }
  static void SetEnabled(bool enabled);
  static Modes Mode() { return mode_; }
  static void SetMode(Modes mode);
  // Steps from hidden through each mode, running and then paused, back to hidden.
  static void ChangePattern();

  // Call before building a sample's name, so that the building is not timed.
  static void ReadySample();
  static bool BeginSample(const char* name) { return (enabled_ || readySample_) && Open(name); }
  static bool BeginSample(const String& name) { return (enabled_ || readySample_) && Open(name); }
  static void EndSample() {
    if (enabled_) Close();
  }

  static void FrameUpdate();
  static void SecondUpdate();

  // The table of the last second.
  static Array<Array<String>> Logs();
  // Milliseconds a frame, over all rows of that name.
  static double GetSampleTime(const String& name);
  static void Draw(ui::Graphics& g, int x, int y, int width, int height);

 private:
  static void Reset();
  static bool Open(const String& name);
  static void Close();
  static void DrawTable(ui::Graphics& g, int x, int y, int width, int height, bool running);

  static inline bool visible_ = false;
  static inline bool enabled_ = false;
  static inline bool readySample_ = false;
  static inline Modes mode_ = Modes::Normal;
};

}  // namespace pivra::morla::util
