/*
 * Turns positions between map tiles, ground units, whole-map pixels and view pixels, and sets
 * where the camera starts or is centred. The conversions are static and meet in a few basic steps:
 * the address and vector forms mostly pass through global or screen coordinates. Those that end in
 * view pixels also read the shared draw centre, and except for the dynamic render forms the shared
 * camera position, so SetDrawCenter has to run before their results mean anything. Results go into
 * the caller's buffer, and some forms leave a component of it untouched.
 */
#include "game/town/Camera.h"

#include <cmath>

#include "framework/foundation/io/InputStream.h"
#include "framework/foundation/io/OutputStream.h"

namespace quilmar::game {

namespace {

// Truncation toward zero of a single-precision value.
int Trunc(float value) { return ToInt(value); }

}  // namespace

Camera::Camera() { Init(); }

// Code that Init reaches must not call this while the first camera is being built: instance_ is
// still null then, and another camera would be made.
Ptr<Camera> Camera::GetInstance() {
  if (!instance_) instance_ = MakeRef<Camera>();
  return instance_;
}

// The positions are class-level, so constructing a Camera resets them for all users of the view.
void Camera::Init() {
  pos = Vector3D();
  old_pos = Vector3D();
  cursor_pos = Vector3D();
  save_pos = Vector3D();
  save_cursorPos = Vector3D();
  camera_spos = {};
  camera_cpos = {};
  camera_gpos = Vector3D();
  camera_address = {};
  camera_gopos = {};
  // Comes after the zeroing, which would otherwise wipe the starting place it writes.
  Set_initPos();
  cursorChara_ = nullptr;
  cursorTenant_ = nullptr;
  old_cursorPlayer_ = nullptr;
  old_cursorTenant_ = nullptr;
  // A full count means a cursor already at rest, so it starts hidden until a key resets the count.
  cursorCnt_ = CURSOR_MAX;
}

void Camera::Set_initPos(const Int2& spos) {
  cursor_pos.x_ = static_cast<float>(spos[0]);
  cursor_pos.y_ = static_cast<float>(spos[1]);
  pos.Set(cursor_pos);
  saveInitSPos.Set(static_cast<float>(spos[0]), static_cast<float>(spos[1]), 0);
}

// The order of these five vectors is the saved format; Deserialize reads them back in the same
// order.
void Camera::Serialize(java::io::OutputStream& os) const {
  pos.Serialize(os);
  old_pos.Serialize(os);
  cursor_pos.Serialize(os);
  save_pos.Serialize(os);
  save_cursorPos.Serialize(os);
}

// Reads all five before assigning, so the live positions change only once every read has returned.
void Camera::Deserialize(java::io::InputStream& is) {
  Vector3D read[5];
  for (auto& v : read) v.Deserialize(is);
  pos = read[0];
  old_pos = read[1];
  cursor_pos = read[2];
  save_pos = read[3];
  save_cursorPos = read[4];
}

// Moves camera and cursor together, onto whole pixels; z_ and old_pos keep their values.
void Camera::Set_centerGlobal(const Vector3D& g) {
  Int2 s{};
  ConvertGlobalToScreen(g, s);
  cursor_pos.x_ = static_cast<float>(s[0]);
  cursor_pos.y_ = static_cast<float>(s[1]);
  pos.x_ = cursor_pos.x_;
  pos.y_ = cursor_pos.y_;
}

// Conversions. Each product is divided before the sum, in single precision, so that positions land
// on the same pixels everywhere.

void Camera::ConvertGlobalToScreen(const Vector3D& g, Int2& s) {
  // Half a tile step along each axis: tile (22, 12), at global (2200, 0, 1200), gives x 660 + 360
  // = 1020 and y 180 - 330 = -150.
  const float sw = static_cast<float>(MAP_STEP_SW / 2);
  const float sh = static_cast<float>(MAP_STEP_SH / 2);
  s[0] = Trunc(g.x_ * sw / MAP_STEP_GW + g.z_ * sw / MAP_STEP_GH);
  s[1] = Trunc(g.z_ * sh / MAP_STEP_GH - g.x_ * sh / MAP_STEP_GW + static_cast<float>(Trunc(g.y_)));
}

// Assumes a point on the ground, so a height that went into the screen y is not recovered. Screen
// (1020, -150) gives x (1020 + 300) * 100 / 60 = 2200.
void Camera::ConvertScreenToGlobal(const Int2& s, Vector3D& g) {
  // The screen terms are whole pixels; the scaling to map units is single precision.
  g.x_ = (static_cast<float>(s[0] - s[1] * MAP_STEP_SW / MAP_STEP_SH) * MAP_STEP_GW) /
         static_cast<float>(MAP_STEP_SW);
  // The integer halving drops an odd pixel: 31 counts as 15.
  g.z_ = (static_cast<float>(s[0] * MAP_STEP_SH / MAP_STEP_SW + s[1]) * MAP_STEP_GH) /
         static_cast<float>(MAP_STEP_SH);
  g.y_ = 0;
}

void Camera::ConvertScreenToGlobal(const Vector3D& s, Vector3D& g) {
  ConvertScreenToGlobal(Int2{Trunc(s.x_), Trunc(s.y_)}, g);
}

void Camera::ConvertAddressToScreen(const Int2& a, Int2& s) {
  s[0] = 30 * a[0] + 30 * a[1];
  s[1] = 15 * a[1] - 15 * a[0];
}

void Camera::ConvertAddressToGlobal(const Int2& a, Vector3D& g) {
  ConvertAddressToGlobal(a[0], a[1], g);
}

// Gives the tile's corner and leaves g.y_ as the caller had it.
void Camera::ConvertAddressToGlobal(int x, int y, Vector3D& g) {
  g.x_ = static_cast<float>(x) * MAP_STEP_GW;
  g.z_ = static_cast<float>(y) * MAP_STEP_GH;
}

void Camera::ConvertAddressToGlobal_center(int x, int y, Vector3D& g) {
  g.x_ = static_cast<float>(x) * MAP_STEP_GW + MAP_STEP_GW / 2;
  g.z_ = static_cast<float>(y) * MAP_STEP_GH + MAP_STEP_GH / 2;
}

void Camera::ConvertAddress2ToGlobal(const Int2& a, Vector3D& g) {
  ConvertAddress2ToGlobal(a[0], a[1], g);
}

// Counts in half tiles of 50 units, so column 5 is at 250.
void Camera::ConvertAddress2ToGlobal(int x, int y, Vector3D& g) {
  g.x_ = static_cast<float>(x) * (MAP_STEP_GW / 2);
  g.z_ = static_cast<float>(y) * (MAP_STEP_GH / 2);
}

// Rounds toward zero, so -50 gives column 0 just as 50 does.
void Camera::ConvertGlobalToAddress(const Vector3D& g, Int2& a) {
  a[0] = Trunc(g.x_ / MAP_STEP_GW);
  a[1] = Trunc(g.z_ / MAP_STEP_GH);
}

void Camera::ConvertGlobalToAddress2(const Vector3D& g, Int2& a) {
  a[0] = Trunc(g.x_ / (MAP_STEP_GW / 2));
  a[1] = Trunc(g.z_ / (MAP_STEP_GH / 2));
}

// The place within a tile, 0 to 99 for positions that are not negative: 250.7 gives 50.
void Camera::ConvertGlobalToAddressParcent(const Vector3D& g, Int2& p) {
  p[0] = Trunc(g.x_) % 100;
  p[1] = Trunc(g.z_) % 100;
}

void Camera::ConvertScreenToAddress(const Int2& s, Int2& a) {
  Vector3D g;
  ConvertScreenToGlobal(s, g);
  ConvertGlobalToAddress(g, a);
}

void Camera::ConvertScreenToAddress(const Vector3D& s, Int2& a) {
  Vector3D g;
  ConvertScreenToGlobal(s, g);
  ConvertGlobalToAddress(g, a);
}

void Camera::ConvertScreenToCamera(const Int2& s, Int2& c) { ConvertScreenToCamera(s[0], s[1], c); }

// Flips y, which runs up the map but down the view. The camera position is truncated before the
// subtraction, so a whole scene shifts by the same whole pixels.
void Camera::ConvertScreenToCamera(int sx, int sy, Int2& c) {
  c[0] = sx + DRAW_CENTER_X - Trunc(pos.x_);
  c[1] = DRAW_VIEW_Y + Trunc(pos.y_) + DRAW_VIEW_H - DRAW_CENTER_Y - sy;
}

// Must stay in step with ConvertScreenToCamera: view x is the screen x plus the first value, view
// y the second value minus the screen y.
Camera::Int2 Camera::Get_cameraOffset() {
  return {DRAW_CENTER_X - Trunc(pos.x_), DRAW_VIEW_Y + Trunc(pos.y_) + DRAW_VIEW_H - DRAW_CENTER_Y};
}

void Camera::ConvertScreenToCamera(const Vector3D& s, Int2& c) {
  ConvertScreenToCamera(Trunc(s.x_), Trunc(s.y_), c);
}

void Camera::ConvertScreenToCamera(const Vector3D& s, Vector3D& c) {
  Int2 ci{};
  ConvertScreenToCamera(s, ci);
  c.x_ = static_cast<float>(ci[0]);
  c.y_ = static_cast<float>(ci[1]);
}

// Truncates the difference rather than the camera position, so it can differ by a pixel from the
// unscaled form: with s 10 and pos 4.5 it takes 5, not 6. `scale` is a percentage, applied about
// the view's origin.
void Camera::ConvertScreenToCamera_scale(const Int2& s, Int2& c, int scale) {
  c[0] = ((Trunc(static_cast<float>(s[0]) - pos.x_) + DRAW_CENTER_X) * scale) / 100;
  c[1] = ((DRAW_VIEW_Y + DRAW_VIEW_H - DRAW_CENTER_Y - Trunc(static_cast<float>(s[1]) - pos.y_)) *
          scale) /
         100;
}

void Camera::ConvertGlobalToCamera(const Vector3D& g, Int2& c) {
  Int2 s{};
  ConvertGlobalToScreen(g, s);
  ConvertScreenToCamera(s, c);
}

// Leaves the camera position out, as if the camera stood at screen (0, 0).
void Camera::ConvertScreenToCamera_dynamicRender(const Int2& s, Int2& c) {
  c[0] = s[0] + DRAW_CENTER_X;
  c[1] = DRAW_VIEW_Y + DRAW_VIEW_H - s[1] - DRAW_CENTER_Y;
}

void Camera::ConvertGlobalToCamera_dynamicRender(const Vector3D& g, Int2& c) {
  Int2 s{};
  ConvertGlobalToScreen(g, s);
  ConvertScreenToCamera_dynamicRender(s, c);
}

// Screen y comes back in z_: (100, 0) gives (30, 0, -15). The reference is to one static vector
// that the next call overwrites, so copy it to keep it.
const Camera::Vector3D& Camera::Get_globalVecToScreenVec(float vx, float vz) {
  static Vector3D work_ret;
  Int2 s0{};
  Int2 s1{};
  ConvertGlobalToScreen(Vector3D(0, 0, 0), s0);
  ConvertGlobalToScreen(Vector3D(vx, 0, vz), s1);
  work_ret.Set(static_cast<float>(s1[0] - s0[0]), 0, static_cast<float>(s1[1] - s0[1]));
  return work_ret;
}

// With viewY 0, viewH 400 and dropY 20 the centre is 180, and the camera's point lands at 400 -
// 180 = 220, 20 below the middle.
void Camera::SetDrawCenter(int viewX, int viewY, int viewW, int viewH, int dropY, int shiftX) {
  DRAW_VIEW_X = viewX;
  DRAW_VIEW_Y = viewY;
  DRAW_VIEW_W = viewW;
  DRAW_VIEW_H = viewH;
  DRAW_CENTER_X = (viewX + viewW) / 2 + shiftX;
  // The camera's y runs up the view: a scene set lower has its middle nearer the view's top in
  // those terms.
  DRAW_CENTER_Y = (viewY + viewH) / 2 - dropY;
}

}  // namespace quilmar::game
