/*
 * Serves one shared object for the process, which takes its memory figures from the native plugin
 * and ends the process without unwinding.
 */
#include "framework/foundation/thread/JRuntime.h"

#include <cstdio>
#include <cstdlib>

#include "framework/foundation/device/JavaPlugin.h"

namespace java::lang {

Ptr<JRuntime> JRuntime::GetRuntime() {
  static JRuntime instance;
  return &instance;
}

void JRuntime::Exit(int status) const {
  // _Exit need not flush stdio buffers, so pending output could be lost without this.
  std::fflush(nullptr);
  std::_Exit(status);
}

int64_t JRuntime::FreeMemory() const { return native::JavaPlugin::FreeMemory(); }

int64_t JRuntime::TotalMemory() const { return native::JavaPlugin::TotalMemory(); }

}  // namespace java::lang
