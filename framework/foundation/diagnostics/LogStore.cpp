// The log that outlives the run.
#include "framework/app/root/IApplication.h"
#include "framework/foundation/diagnostics/Log.h"
#include "platform/Files.h"
#include "platform/Machine.h"
#include "platform/Preferences.h"

using pivra::morla::ui::IApplication;

namespace pivra::morla::util {
namespace {

platform::Preferences& Store() { return platform::Machine::Current().preferences(); }

// Turns the platform's FileError into the IOException of the game's own code, keeping its text.
void SaveStore() {
  try {
    Store().Save();
  } catch (const platform::FileError& error) {
    throw IOException(error.what());
  }
}

}  // namespace

void Log::Write(const String& text) {
  IApplication::RunOnUiThread([&] {
    const std::string line = text.Utf8();
    // The whole log is read, extended and stored again, so a write costs more as the log grows.
    // The line break is added only when the text lacks one, which keeps entries apart without
    // blank lines; an empty text adds a bare line break.
    Store().SetString(PREF_LOG,
                      Store().GetString(PREF_LOG) + line + (line.ends_with('\n') ? "" : "\n"));
    SaveStore();
  });
  Info(text);
}

String Log::Read() {
  return IApplication::RunOnUiThread([] { return String(Store().GetString(PREF_LOG)); });
}

void Log::Delete() {
  IApplication::RunOnUiThread([] {
    Store().DeleteKey(PREF_LOG);
    SaveStore();
  });
}

}  // namespace pivra::morla::util
