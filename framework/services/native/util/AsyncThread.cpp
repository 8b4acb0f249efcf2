/*
 * Starts a task through Ask and polls it from the calling thread. Each look at the task is a
 * separate OnUiThread call, with a yield between polls.
 */
#include "framework/services/native/util/AsyncThread.h"

#include "framework/foundation/thread/JThread.h"
#include "framework/services/native/bridge/Bridge.h"

namespace pivra::morla::native::util {

String AsyncThread::CallStatic(const std::function<Ref<NativeTask>(NativePlugin&)>& start) {
  const Ref<NativeTask> task = bridge::Ask(start, nullptr);
  if (!task) return nullptr;
  while (bridge::OnUiThread([&] { return task->IsRunning(); })) java::lang::JThread::Yield();
  return bridge::OnUiThread([&] { return task->GetResult(); });
}

}  // namespace pivra::morla::native::util
