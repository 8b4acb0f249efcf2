#pragma once

#include <functional>
#include <map>
#include <vector>

#include "framework/foundation/Core.h"

namespace pivra::morla::graphics {
class Material;
}

namespace pivra::morla::ui {
class Image;
}

namespace pivra::morla::util {

// Receives the text of everything logged with Log::Error.
class LogListener {
 public:
  virtual ~LogListener() = default;
  virtual void OnRecvLog(const String& text) = 0;
};

// The one way to the developer's log. Nothing is printed unless Config::PRINT is on.
// Any thread may log; the drawing tables are for the UI thread.
class Log {
 public:
  struct MeshLog {
    String Image;
    float X = 0;
    float Y = 0;
    float Z = 0;
  };
  using ErrorObserver = std::function<void(const String& text)>;

  static constexpr const char* PREF_LOG = "@PREF_LOG";

  static void Print(const String& text);
  static void Println(const String& text) { Print(text); }

  // For progress and for swallowed errors. Returns the text behind the error's short name.
  static String Info(const String& text, Ptr<const Exception> error = nullptr);
  static String Info(const String& text, const Exception& error) { return Info(text, &error); }
  static String Info(const Exception& error);

  // As Info, and the listener is told even while nothing is printed.
  static String Error(const String& text, Ptr<const Exception> error = nullptr);
  static String Error(const String& text, const Exception& error) { return Error(text, &error); }
  static String Error(const Exception& error);

  static void SetListener(Ref<LogListener> listener);
  // The observer hears every Error, and every Info that carries an error, whatever Config::PRINT
  // says and on the thread that logs: this is how tests notice what the game swallows. So hand a
  // caught error itself to the log, and do not test PRINT first. Returns the previous observer.
  static ErrorObserver SetErrorObserver(ErrorObserver observer);

  // "IO" for an IOException.
  static String GetThrowableName(Ptr<const Exception> error);
  static String GetThrowableName(const Exception& error) { return GetThrowableName(&error); }
  static String GetThrowableLog(const String& text, Ptr<const Exception> error);
  static String GetThrowableLog(const String& text, const Exception& error) {
    return GetThrowableLog(text, &error);
  }

  // A log that outlives the run, kept among the preferences. These wait for the UI thread.
  static void Write(const String& text);
  static String Read();
  static void Delete();

  // Draw calls counted by image or material, and the vertices of the meshes drawn.
  static inline bool IsLoggingDrawCall = false;
  static inline bool IsLoggingMesh = false;

  static void StartLogDrawCall();
  static const std::map<String, int>& EndLogDrawCall();
  static void AddLogDrawCall(const String& name, int count);
  static void AddLogDrawCall(Ptr<const ui::Image> image, int count);
  static void AddLogDrawCall(Ptr<const graphics::Material> material, int count);
  static void StartLogMesh();
  static const std::vector<MeshLog>& EndLogMesh();
  static void AddLogMesh(Ptr<const ui::Image> image, float x, float y, float z);

 private:
  static std::map<String, int> drawCallLog_;
  static std::vector<MeshLog> meshLog_;
};

}  // namespace pivra::morla::util
