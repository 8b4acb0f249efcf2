#pragma once

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::data {
class TenantData;
}

namespace quilmar::game {

// The town's camera, one for the program.
class Camera {
 public:
  static Ptr<Camera> GetInstance();

  void Init();
  void Serialize(java::io::OutputStream& os);
  void Deserialize(java::io::InputStream& is);
  // The facility under the cursor.
  Ptr<data::TenantData> cursorTenant_;
  // A map screen position (y up) as a position in the view.
  void ConvertScreenToCamera(int /*sx*/, int /*sy*/, FixedArray<int, 2>& /*pos*/) {
    NotBuilt("Camera::ConvertScreenToCamera");
  }

 private:
  static inline Ref<Camera> instance_;
};

}  // namespace quilmar::game
