/*
 * Checks the camera's coordinate conversions and its saved record against exact numbers. A tile is
 * 100 global units wide, and a step along either tile axis moves 30 screen pixels across and 15 up
 * or down. Camera pixels depend as well on the draw centre and the position, which are static and
 * outlive a test.
 */
#include <gtest/gtest.h>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "game/town/Camera.h"

namespace {

using quilmar::game::Camera;
using Int2 = Camera::Int2;
using Vector3D = Camera::Vector3D;

std::pair<int, int> P(const Int2& a) { return {a[0], a[1]}; }

TEST(CameraConversions, AddressGlobalAndScreenAgree) {
  Int2 s{};
  Camera::ConvertAddressToScreen({1, 0}, s);
  EXPECT_EQ(P(s), std::make_pair(30, -15));
  Camera::ConvertAddressToScreen({0, 1}, s);
  EXPECT_EQ(P(s), std::make_pair(30, 15));
  Camera::ConvertAddressToScreen({22, 12}, s);
  EXPECT_EQ(P(s), std::make_pair(1020, -150));

  Camera::ConvertGlobalToScreen(Vector3D(100, 0, 100), s);
  EXPECT_EQ(P(s), std::make_pair(60, 0));
  // The height is truncated before it is added.
  Camera::ConvertGlobalToScreen(Vector3D(100, 20.7f, 100), s);
  EXPECT_EQ(P(s), std::make_pair(60, 20));
  Camera::ConvertGlobalToScreen(Vector3D(5, 0, 5), s);
  EXPECT_EQ(P(s), std::make_pair(3, 0));
  // Across is 0.3 x (-250 + 10) = -72 and down is 0.15 x (10 + 250) = 39.
  Camera::ConvertGlobalToScreen(Vector3D(-250, 0, 10), s);
  EXPECT_EQ(P(s), std::make_pair(-72, 39));

  // The 9 must be overwritten: a screen point carries no height, so the result has 0 there.
  Vector3D g(7, 9, 7);
  Camera::ConvertScreenToGlobal(Int2{30, -15}, g);
  EXPECT_EQ(g, Vector3D(100, 0, 0));
  Camera::ConvertScreenToGlobal(Int2{1020, -150}, g);
  EXPECT_EQ(g, Vector3D(2200, 0, 1200));
  Int2 a{};
  Camera::ConvertScreenToAddress(Int2{30, -15}, a);
  EXPECT_EQ(P(a), std::make_pair(1, 0));
  // The fractions go before the division; kept, they would give a row of 11.985, cut to 11.
  Camera::ConvertScreenToAddress(Vector3D(1020.9f, -150.9f, 0), a);
  EXPECT_EQ(P(a), std::make_pair(22, 12));

  // Truncation toward zero, not rounding down: x = -50 is still column 0.
  Camera::ConvertGlobalToAddress(Vector3D(-50, 0, 250), a);
  EXPECT_EQ(P(a), std::make_pair(0, 2));
  // What is left after whole tiles keeps its sign: -150 gives -50, not 50.
  Camera::ConvertGlobalToAddressParcent(Vector3D(-150, 0, 375), a);
  EXPECT_EQ(P(a), std::make_pair(-50, 75));

  g = Vector3D(0, 33, 0);
  Camera::ConvertAddressToGlobal(2, 3, g);
  EXPECT_EQ(g, Vector3D(200, 33, 300));
  Camera::ConvertAddressToGlobal_center(2, 3, g);
  EXPECT_EQ(g, Vector3D(250, 33, 350));
  // These addresses count half tiles of 50 units, so 149 is still in the third one, 2.
  Camera::ConvertAddress2ToGlobal(3, 5, g);
  EXPECT_EQ(g, Vector3D(150, 33, 250));
  Camera::ConvertGlobalToAddress2(Vector3D(149, 0, 250), a);
  EXPECT_EQ(P(a), std::make_pair(2, 5));
}

TEST(CameraConversions, CameraPixelsFollowTheViewAndThePosition) {
  Camera::SetDrawCenter(0, 20, 240, 240);
  EXPECT_EQ(Camera::DRAW_CENTER_X, 120);
  EXPECT_EQ(Camera::DRAW_CENTER_Y, 130);
  Camera::pos = Vector3D(998.7f, -47.2f, 0);
  Int2 c{};
  Camera::ConvertScreenToCamera(998, -47, c);
  // x: 998 + 120 - 998; y: 20 + (-47) + 240 - 130 - (-47).
  EXPECT_EQ(P(c), std::make_pair(120, 130));
  Camera::ConvertScreenToCamera(Int2{1028, -17}, c);
  EXPECT_EQ(P(c), std::make_pair(150, 100));
  // The position is not taken off here: 1028 + 120 and 130 + 17.
  Camera::ConvertScreenToCamera_dynamicRender(Int2{1028, -17}, c);
  EXPECT_EQ(P(c), std::make_pair(1148, 147));
  Camera::ConvertGlobalToCamera(Vector3D(2200, 0, 1200), c);
  EXPECT_EQ(P(c), std::make_pair(142, 233));
  // The position's fraction counts here: 1028 - 998.7 = 29.3 doubles to 58.6, cut to 58 and added
  // to 240. Dropping it first would give 300.
  Camera::ConvertScreenToCamera_scale(Int2{1028, -17}, c, 200);
  EXPECT_EQ(P(c), std::make_pair(298, 200));
  EXPECT_EQ(Camera::Get_globalVecToScreenVec(100, 100), Vector3D(60, 0, 0));
  // Static state goes back to zero so that later tests do not inherit this view.
  Camera::pos = Vector3D();
  Camera::SetDrawCenter(0, 0, 0, 0);
}

TEST(CameraRecord, SavesFiveVectorsAndReadsThemBack) {
  const auto camera = Camera::GetInstance();
  Camera::pos = Vector3D(1, 2, 3);
  Camera::old_pos = Vector3D(4, 5, 6);
  Camera::cursor_pos = Vector3D(7, 8, 9);
  Camera::save_pos = Vector3D(-1, -2, -3);
  Camera::save_cursorPos = Vector3D(0.5f, 0.25f, 0);
  java::io::ByteArrayOutputStream out;
  camera->Serialize(out);
  const Bytes bytes = out.ToByteArray();
  // Five vectors of three 4-byte floats.
  ASSERT_EQ(bytes.Length(), 60);
  // Overwrites the position, so the values below can only come from the bytes.
  camera->Init();
  EXPECT_EQ(Camera::pos, Vector3D(998, -47, 0));
  java::io::ByteArrayInputStream in(bytes);
  camera->Deserialize(in);
  EXPECT_EQ(Camera::pos, Vector3D(1, 2, 3));
  EXPECT_EQ(Camera::old_pos, Vector3D(4, 5, 6));
  EXPECT_EQ(Camera::cursor_pos, Vector3D(7, 8, 9));
  EXPECT_EQ(Camera::save_pos, Vector3D(-1, -2, -3));
  EXPECT_EQ(Camera::save_cursorPos, Vector3D(0.5f, 0.25f, 0));
  camera->Init();
}

}  // namespace
