#pragma once

#include <functional>

#include "framework/services/native/NativePlugin.h"

namespace pivra::morla::native::util {

// Waits for a plug-in's background task.
class AsyncThread {
 public:
  // `start` runs on the UI thread, in a device build only. Absent when no task was started.
  static String CallStatic(const std::function<Ref<NativeTask>(NativePlugin&)>& start);
};

}  // namespace pivra::morla::native::util
