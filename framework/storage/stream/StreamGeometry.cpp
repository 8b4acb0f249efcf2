// The geometry values of StreamUtil. Each knows its own fields; their empty flag does not travel.
#include "framework/foundation/geometry/Circle.h"
#include "framework/foundation/geometry/Cylinder.h"
#include "framework/foundation/geometry/Location.h"
#include "framework/foundation/geometry/PointF.h"
#include "framework/foundation/geometry/RectF.h"
#include "framework/foundation/geometry/Size.h"
#include "framework/foundation/math/FixedFloat.h"
#include "framework/foundation/math/Vector3D.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::util {
namespace {

using m3d4::util3d::Vector3D;
using namespace type;

// Needs just a default constructor and Deserialize, so FixedFloat can use it too. Whether the
// result counts as empty is left to those two.
template <class T>
T ReadShape(java::io::InputStream& stream) {
  T shape;
  shape.Deserialize(stream);
  return shape;
}

// Takes the shape by value, so clearing the flag doesn't reach the caller's object. It adds no
// type mark or presence byte of its own; a reader must ask for the same shapes in the same order.
template <class T>
void WriteShape(java::io::OutputStream& os, T shape) {
  // Must come before Serialize, so that an empty shape is written as one that isn't.
  shape.empty_ = false;
  shape.Serialize(os);
}

// The locals fix the order x, y, z in which the components leave the stream. `read` decides how
// one component is decoded, and both functions passed below take four bytes, so a vector is 12
// bytes in either format.
Vector3D ReadVector(java::io::InputStream& stream, float (*read)(java::io::InputStream&)) {
  const float x = read(stream);
  const float y = read(stream);
  const float z = read(stream);
  return {x, y, z};
}

}  // namespace

Vector3D StreamUtil::ReadVector3D(InputStream& stream) { return ReadVector(stream, ReadFloat); }

Vector3D StreamUtil::ReadVector3D_iOS_OLD(InputStream& stream) {
  return ReadVector(stream, ReadFloat_iOS_OLD);
}

FixedFloat StreamUtil::ReadFixedFloat(InputStream& stream) { return ReadShape<FixedFloat>(stream); }
Point StreamUtil::ReadPoint(InputStream& stream) { return ReadShape<Point>(stream); }
PointF StreamUtil::ReadPointF(InputStream& stream) { return ReadShape<PointF>(stream); }
Location StreamUtil::ReadLocation(InputStream& stream) { return ReadShape<Location>(stream); }
Circle StreamUtil::ReadCircle(InputStream& stream) { return ReadShape<Circle>(stream); }
CircleF StreamUtil::ReadCircleF(InputStream& stream) { return ReadShape<CircleF>(stream); }
Cylinder StreamUtil::ReadCylinder(InputStream& stream) { return ReadShape<Cylinder>(stream); }
CylinderF StreamUtil::ReadCylinderF(InputStream& stream) { return ReadShape<CylinderF>(stream); }
Rect StreamUtil::ReadRect(InputStream& stream) { return ReadShape<Rect>(stream); }
RectF StreamUtil::ReadRectF(InputStream& stream) { return ReadShape<RectF>(stream); }
Size StreamUtil::ReadSize(InputStream& stream) { return ReadShape<Size>(stream); }
SizeF StreamUtil::ReadSizeF(InputStream& stream) { return ReadShape<SizeF>(stream); }

// Writes x, y, z as bare floats, which is what ReadVector3D expects.
void StreamUtil::WriteVector3D(OutputStream& os, const Vector3D& data) {
  for (const float component : {data.GetX(), data.GetY(), data.GetZ()}) WriteFloat(os, component);
}

// Serialized straight from the reference, without WriteShape's copy and its change to empty_.
void StreamUtil::WriteFixedFloat(OutputStream& os, const FixedFloat& data) { data.Serialize(os); }
void StreamUtil::WritePoint(OutputStream& os, const Point& data) { WriteShape(os, data); }
void StreamUtil::WritePointF(OutputStream& os, const PointF& data) { WriteShape(os, data); }
void StreamUtil::WriteLocation(OutputStream& os, const Location& data) { WriteShape(os, data); }
void StreamUtil::WriteCircle(OutputStream& os, const Circle& data) { WriteShape(os, data); }
void StreamUtil::WriteCircleF(OutputStream& os, const CircleF& data) { WriteShape(os, data); }
void StreamUtil::WriteCylinder(OutputStream& os, const Cylinder& data) { WriteShape(os, data); }
void StreamUtil::WriteCylinderF(OutputStream& os, const CylinderF& data) { WriteShape(os, data); }
void StreamUtil::WriteRect(OutputStream& os, const Rect& data) { WriteShape(os, data); }
void StreamUtil::WriteRectF(OutputStream& os, const RectF& data) { WriteShape(os, data); }
void StreamUtil::WriteSize(OutputStream& os, const Size& data) { WriteShape(os, data); }
void StreamUtil::WriteSizeF(OutputStream& os, const SizeF& data) { WriteShape(os, data); }

}  // namespace pivra::morla::util
