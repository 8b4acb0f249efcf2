#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::iOSsupport {

// Finds the save of an earlier edition of the application. This platform had none.
class RecordUtil {
 public:
  static Bytes GetOldSave(const String& /*path*/) { return nullptr; }
};

}  // namespace pivra::morla::iOSsupport
