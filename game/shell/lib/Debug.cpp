#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"
#include "game/shell/lib/Lib.h"

namespace quilmar::ext::util {

using pivra::common::cfg::Config;

void Lib::Log(const String& str) {
  if (Config::DEBUG) pivra::morla::util::Log::Println(str ? str : String(""));
}

void Lib::StartCalTime() {
  if (!Config::DEBUG) return;
  calTime_.RemoveAllElements();
  calTime_.AddElement({java::lang::JSystem::CurrentTimeMillis(), 1, ""});
}

void Lib::CheckCalTime(const String& tag) {
  if (!Config::DEBUG || calTime_.IsEmpty()) return;
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  const int last = calTime_.Size() - 1;
  calTime_.SetElementAt({now - calTime_.ElementAt(last).time, 0, tag}, last);
  calTime_.AddElement({now, 1, ""});
}

void Lib::Gc() {
  // Nothing is collected here; the pause stays, since callers use it to let other threads run.
  java::lang::JThread::Yield();
  try {
    java::lang::JThread::Sleep(100);
  } catch (const ThreadInterruptedException&) {
    // An interruption only shortens the pause.
  }
}

}  // namespace quilmar::ext::util
