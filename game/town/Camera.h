#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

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

  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  // Map cell to world position, 100 units a cell.
  static void ConvertAddressToGlobal(int /*ax*/, int /*ay*/, Vector3D& /*out*/) {
    NotBuilt("Camera::ConvertAddressToGlobal");
  }
  // Whether a map screen point lies in the view at the current zoom.
  bool Is_inScreen(int /*sx*/, int /*sy*/) const {
    NotBuilt("Camera::Is_inScreen");
    return false;
  }
  // A screen offset (x, y) as a world offset on the ground.
  static void ConvertScreenToGlobal(int /*sx*/, int /*sy*/, Vector3D& /*out*/) {
    NotBuilt("Camera::ConvertScreenToGlobal");
  }
  static void ConvertGlobalToAddress(const Vector3D& /*pos*/, FixedArray<int, 2>& /*address*/) {
    NotBuilt("Camera::ConvertGlobalToAddress");
  }
  static void ConvertGlobalToScreen(const Vector3D& /*pos*/, FixedArray<int, 2>& /*screen*/) {
    NotBuilt("Camera::ConvertGlobalToScreen");
  }
  static void ConvertGlobalToCamera(const Vector3D& /*pos*/, FixedArray<int, 2>& /*camera*/) {
    NotBuilt("Camera::ConvertGlobalToCamera");
  }
  // The y of the result is the draw depth of the depth-sorted pass.
  static void ConvertGlobalToCamera_dynamicRender(const Vector3D& /*pos*/,
                                                  FixedArray<int, 2>& /*camera*/) {
    NotBuilt("Camera::ConvertGlobalToCamera_dynamicRender");
  }
  static void ConvertScreenToCamera(const Array<int>& /*screen*/, FixedArray<int, 2>& /*camera*/) {
    NotBuilt("Camera::ConvertScreenToCamera");
  }
  // The camera centre becomes the screen point of a world position.
  static void Set_centerGlobal(const Vector3D& /*pos*/) { NotBuilt("Camera::Set_centerGlobal"); }

 private:
  static inline Ref<Camera> instance_;
};

}  // namespace quilmar::game
