/*
 * Checks hit tests, angles, triangles, grid lines and transforms against figures small enough to
 * work out by hand, many from the 3-4-5 triangle. Whether touching counts as a hit differs from
 * one function to the next, so the cases sit right on edges and one step beyond them. Results come
 * back as a bool, as a Hit that also carries the crossing point and its place along the segment,
 * or through an array or flag passed in. Angles are in degrees.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/foundation/math/FastMath.h"
#include "framework/foundation/math/PivraMath.h"
#include "framework/foundation/math/Transform.h"

using pivra::morla::m3d4::util3d::FastMath;
using pivra::morla::m3d4::util3d::Transform;
using pivra::morla::m3d4::util3d::Vector3D;
using pivra::morla::math::Hit;
using pivra::morla::math::PivraMath;
using pivra::morla::type::CircleF;
using pivra::morla::type::Point;
using pivra::morla::type::PointF;

namespace {

TEST(PivraMath, AreasTouchButRectanglesKeepTheirEdges) {
  // The rectangle spans x from 10 to 10 + 20 = 30. Both 10 and 30 miss and 11 hits, so a point on
  // an edge is outside.
  EXPECT_FALSE(PivraMath::CheckHitPointRect(10, 5, 10, 0, 20, 20));
  EXPECT_TRUE(PivraMath::CheckHitPointRect(11, 5, 10, 0, 20, 20));
  EXPECT_FALSE(PivraMath::CheckHitPointRect(30, 5, 10, 0, 20, 20));
  // Two rectangles sharing the edge x = 10 do hit, unlike a point on an edge; a gap of 1 does not.
  EXPECT_TRUE(PivraMath::CheckHitRect(0, 0, 10, 10, 10, 0, 5, 5));
  EXPECT_FALSE(PivraMath::CheckHitRect(0, 0, 10, 10, 11, 0, 5, 5));
  // The distance is exactly the radius, sqrt(9 + 16) = 5, and counts.
  EXPECT_TRUE(PivraMath::CheckHitPointCircle(PointF(3, 4), CircleF(PointF(0, 0), 5)));
  // On an edge or a corner, whichever way the triangle winds.
  const PointF a(0, 0), b(4, 0), c(0, 4);
  for (const PointF p : {PointF(2, 0), PointF(0, 0), PointF(2, 2), PointF(1, 1)}) {
    EXPECT_TRUE(PivraMath::CheckHitPointTriangle(p, a, b, c)) << p.X << "," << p.Y;
    EXPECT_TRUE(PivraMath::CheckHitPointTriangle(p, a, c, b)) << p.X << "," << p.Y;
  }
  // The slanted edge is x + y = 4: (2, 2) above lies on it, and (3, 3) is past it.
  EXPECT_FALSE(PivraMath::CheckHitPointTriangle(PointF(3, 3), a, b, c));
}

TEST(PivraMath, SegmentsEnterCirclesAndCrossEachOther) {
  // The centre is 3 above the segment, so radius 3 touches it in the single point (5, 0), halfway
  // along: DeltaTime 5 / 10 = 0.5. Radius 2.9 falls short.
  const Hit touch =
      PivraMath::CheckHitLineCircle(PointF(0, 0), PointF(10, 0), CircleF(PointF(5, 3), 3));
  ASSERT_TRUE(touch);
  EXPECT_FLOAT_EQ(touch.DeltaTime(), 0.5f);
  EXPECT_FLOAT_EQ(touch.CrossPoint().X, 5);
  EXPECT_FLOAT_EQ(touch.CrossPoint().Y, 0);
  EXPECT_FALSE(
      PivraMath::CheckHitLineCircle(PointF(0, 0), PointF(10, 0), CircleF(PointF(5, 3), 2.9f)));
  // This segment starts at the centre and only leaves the circle. Without an entry there is no
  // hit.
  EXPECT_FALSE(
      PivraMath::CheckHitLineCircle(PointF(5, 3), PointF(20, 3), CircleF(PointF(5, 3), 3)));

  // Receives the crossing point as x, y. The const covers the handle, not the elements.
  const Array<int> cross(2);
  EXPECT_TRUE(PivraMath::CheckHitLine(0, 0, 10, 0, 5, 0, 5, 10, cross));
  EXPECT_EQ(cross[0], 5);
  EXPECT_EQ(cross[1], 0);
  EXPECT_FALSE(PivraMath::CheckHitLine(0, 0, 10, 0, 0, 1, 10, 1));
  // Overlapping along one line: no crossing point, but the segments do meet.
  EXPECT_FALSE(PivraMath::CheckHitLine(0.0f, 0.0f, 10.0f, 0.0f, 5.0f, 0.0f, 15.0f, 0.0f));
  // This check does accept the overlap, here from x = 5 to 10.
  EXPECT_TRUE(PivraMath::CheckHitLinePlane(0, 0, 10, 0, 5, 0, 15, 0));
  EXPECT_TRUE(PivraMath::CheckHitLineRect(PointF(-5, 5), PointF(15, 5), 0, 0, 10, 10));
  // Running along the rectangle's side counts as a hit.
  EXPECT_TRUE(PivraMath::CheckHitLineRect(PointF(0, 0), PointF(10, 0), 0, 0, 10, 10));
  EXPECT_FALSE(PivraMath::CheckHitLineRect(PointF(-5, -5), PointF(15, -5), 0, 0, 10, 10));

  // The first two points coincide, so there is no line to drop a perpendicular on.
  EXPECT_FALSE(PivraMath::GetCrossPlane(Vector3D(1, 0, 1), Vector3D(1, 0, 1), Vector3D(0, 0, 0)));
  // The foot of the perpendicular from (3, 7) on the x axis is (3, 0).
  const Hit foot = PivraMath::GetCrossPlane(PointF(0, 0), PointF(10, 0), PointF(3, 7));
  EXPECT_FLOAT_EQ(foot.CrossPoint().X, 3);
  EXPECT_FLOAT_EQ(foot.CrossPoint().Y, 0);
  EXPECT_FALSE(Hit());
  EXPECT_TRUE(Hit(true));
  EXPECT_EQ(Hit(true).DeltaTime(), 1);
}

TEST(PivraMath, AConvexPolygonLeavesOutItsFirstEdge) {
  // The first edge runs from (0, 0) to (1, 0). A point on it is outside, while one on the second
  // edge, x = 1, is inside, so the starting corner affects the result.
  const PointF square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_TRUE(PivraMath::IsContainPoint(square, 0.5f, 0.5f));
  EXPECT_FALSE(PivraMath::IsContainPoint(square, 0.5f, 0));
  EXPECT_TRUE(PivraMath::IsContainPoint(square, 1, 0.5f));
  EXPECT_FALSE(PivraMath::IsContainPoint(square, 2, 0.5f));
}

TEST(PivraMath, AnglesAndTriangles) {
  // Bearings start at +z and turn towards +x, from 0 up to 360. The zero vector has no direction
  // and gives 0.
  const struct {
    float x, z, angle;
  } bearings[] = {{0, 1, 0},  {1, 0, 90},    {0, -1, 180}, {-1, 0, 270},
                  {1, 1, 45}, {-1, -1, 225}, {0, 0, 0}};
  for (const auto& b : bearings) {
    EXPECT_NEAR(PivraMath::VecToAngle(b.x, b.z), b.angle, 1e-4) << b.x << "," << b.z;
  }
  // With two vectors the result is the first bearing less the second, brought into the same range:
  // 90 - 0 = 90, then 0 - 90 = -90, which reads 270. Here a zero vector gives NaN, not 0.
  EXPECT_NEAR(PivraMath::VecToAngle(1, 0, 0, 1), 90, 1e-4);
  EXPECT_NEAR(PivraMath::VecToAngle(0, 1, 1, 0), 270, 1e-4);
  EXPECT_TRUE(std::isnan(PivraMath::VecToAngle(0, 0, 1, 0)));
  // The shorter way round, without a sign: 20 across north, not 340.
  EXPECT_EQ(PivraMath::GetDifferenceAngle(10, 350), 20);
  EXPECT_EQ(PivraMath::GetDifferenceAngle(350, 10), 20);
  EXPECT_EQ(PivraMath::GetDifferenceAngle(0, 180), 180);
  EXPECT_EQ(PivraMath::GetLineSide(5, 5, 0, 0, 10, 10), 0);

  EXPECT_EQ(PivraMath::GetTriangleArea(0, 0, 4, 0, 0, 3), 6);
  // Centre x, centre y, radius. For a right triangle the radius is (3 + 4 - 5) / 2 = 1.
  const Array<float> inner = PivraMath::GetInscribedCircle(0, 0, 4, 0, 0, 3);
  EXPECT_FLOAT_EQ(inner[0], 1);
  EXPECT_FLOAT_EQ(inner[1], 1);
  EXPECT_FLOAT_EQ(inner[2], 1);
  // With a right angle the longest side is the diameter, so the centre is its middle, (2, 1.5),
  // and the radius 5 / 2.
  const Array<float> outer = PivraMath::GetCircumscribedCircle(0, 0, 4, 0, 0, 3);
  EXPECT_FLOAT_EQ(outer[0], 2);
  EXPECT_FLOAT_EQ(outer[1], 1.5f);
  EXPECT_FLOAT_EQ(outer[2], 2.5f);

  // Half the arcsine of gravity times distance over speed squared: 10 * 5 / 100 = 0.5, whose
  // arcsine is 30, giving 15. In the next case 9.8 * 20 / 100 = 1.96 has no arcsine: the target is
  // out of reach.
  EXPECT_NEAR(PivraMath::GetArrivalAngle(10, 10, 5), 15, 1e-4);
  EXPECT_TRUE(std::isnan(PivraMath::GetArrivalAngle(10, 9.8f, 20)));
}

TEST(PivraMath, NumbersAndLinesOfCells) {
  EXPECT_EQ(PivraMath::Pow(2, 10), 1024);
  EXPECT_EQ(PivraMath::Pow(5, 0), 1);
  // A negative exponent gives 1, as 0 does, and an overflowing power wraps.
  EXPECT_EQ(PivraMath::Pow(5, -3), 1);
  EXPECT_EQ(PivraMath::Pow(2, 31), INT32_MIN);
  // The root is rounded to the nearest whole number: 3.16 gives 3 and 3.87 gives 4. The last
  // argument is one short of the square of 2^31 and must round up to it without overflowing.
  for (const auto& [c, root] : {std::pair<int64_t, int64_t>{0, 0},
                                {1, 1},
                                {10, 3},
                                {15, 4},
                                {16, 4},
                                {100, 10},
                                {(int64_t{1} << 62) - 1, int64_t{1} << 31}}) {
    EXPECT_EQ(PivraMath::Sqrt(c), root) << c;
  }

  bool isXInc = false;
  // One cell for each step of the longer axis, both ends included: 3 + 1 = 4. The flag reports
  // whether that axis is x. At x = 1 the height 1/3 rounds to 0, at x = 2 the height 2/3 rounds to
  // 1.
  const Vector<Point> line = PivraMath::GetLine(0, 0, 3, 1, isXInc);
  EXPECT_TRUE(isXInc);
  ASSERT_EQ(line.Size(), 4);
  const Point want[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}};
  for (int i = 0; i < 4; i++) EXPECT_EQ(line.ElementAt(i), want[i]) << i;
  const Vector<Point> steep = PivraMath::GetLine(0, 3, 1, 0, isXInc);
  EXPECT_FALSE(isXInc);
  ASSERT_EQ(steep.Size(), 4);
  EXPECT_EQ(steep.ElementAt(3), Point(1, 0));
  EXPECT_EQ(PivraMath::GetLine(2, 2, 2, 2).Size(), 1);
}

TEST(FastMath, DegreesAndFixedPoint) {
  // The x part comes first, the reverse of std::atan2, and the angle has no sign: (0, 1) and (0,
  // -1) both give 90.
  EXPECT_NEAR(FastMath::Atan2(1, 0), 0, 1e-5);
  EXPECT_NEAR(FastMath::Atan2(0, 1), 90, 1e-5);
  EXPECT_NEAR(FastMath::Atan2(0, -1), 90, 1e-5);
  EXPECT_NEAR(FastMath::Atan2(-1, 0), 180, 1e-5);
  EXPECT_EQ(FastMath::Tan(INFINITY), 0);
  EXPECT_EQ(FastMath::Tan(NAN), 0);
  EXPECT_EQ(FastMath::Asin(1), 90);
  try {
    FastMath::Asin(1.5f);
    // Reached only if nothing was thrown. The try block is there because EXPECT_THROW does not
    // look at the message.
    ADD_FAILURE();
  } catch (const ArithmeticException& error) {
    EXPECT_EQ(error.Message(), "asin OutOfRange:1.5 / [-1, 1]");
  }
  // One is 4096 steps: 1.5 * 4096 = 6144. A fraction of a step is cut towards zero, so -0.41
  // becomes 0. From 524288 on, the product no longer fits 32 bits.
  EXPECT_EQ(FastMath::FloatToInnerInt(1.5f), 6144);
  EXPECT_EQ(FastMath::FloatToInnerInt(-0.0001f), 0);
  EXPECT_THROW(FastMath::FloatToInnerInt(524'289), ArgumentException);
  EXPECT_EQ(FastMath::InnerIntToFloat(2048), 0.5f);
}

TEST(Transform, StepsAddedLastActFirst) {
  Vector3D v(3, 0, 4);
  v.Normalize();
  EXPECT_FLOAT_EQ(v.x_, 0.6f);
  EXPECT_FLOAT_EQ(v.z_, 0.8f);
  Vector3D zero;
  EXPECT_THROW(zero.Normalize(), ArithmeticException);

  Transform t;
  float x = 1, y = 2, z = 3;
  t.TransVector(x, y, z);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(z, 3);
  t.Translate(10, 0, 0);
  // Added last, so applied first: 1 * 2 + 10 = 12. The other order would give 22.
  t.Scale(2, 2, 2);
  x = 1, y = 0, z = 0;
  t.TransVector(x, y, z);
  EXPECT_EQ(x, 12);

  // The length of the axis must not change the turn, so an axis of length 2 has to give the same
  // result as a unit one.
  for (const float length : {1.0f, 2.0f}) {
    Transform r;
    r.Rotate(0, length, 0, 90);
    x = 1, y = 0, z = 0;
    r.TransVector(x, y, z);
    EXPECT_NEAR(x, 0, 1e-6) << length;
    EXPECT_NEAR(z, -1, 1e-6) << length;
  }
  Transform moved;
  moved.Translate(5, 6, 7);
  // Transposing moves the offsets out of the places TransVector adds from, so the point stays
  // where it is.
  moved.Transpose();
  x = 1, y = 1, z = 1;
  moved.TransVector(x, y, z);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 1);
  EXPECT_EQ(z, 1);
  EXPECT_THROW(moved.Translate(INFINITY, 0, 0), ArgumentException);
}

}  // namespace
