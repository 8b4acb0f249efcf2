/*
 * Forwards to the current machine for the time and the device's model, and to JRuntime for ending
 * the process.
 */
#include "framework/foundation/thread/JSystem.h"

#include "framework/foundation/thread/JRuntime.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Machine.h"

namespace java::lang {

// The machine is looked up anew at each call, so no clock is kept here.
int64_t JSystem::CurrentTimeMillis() { return platform::Machine::Current().clock().UtcMillis(); }

void JSystem::Exit(int status) { JRuntime::GetRuntime()->Exit(status); }

void JSystem::Gc() { JRuntime::GetRuntime()->Gc(); }

String JSystem::GetProperty(const String& key) {
  if (key != "microedition.platform" && key != "Platform") return nullptr;
  return platform::Machine::Current().device().Model();
}

}  // namespace java::lang
