/*
 * Turns the marker sprite before a group of layers into depth lines or a foot point, and mirrors
 * the group's rectangle when it is read. `scale` must be set before TakeMarker, which multiplies
 * by it.
 */
#include "framework/resources/sprites/DepthInfo.h"

#include "framework/resources/sprites/Seb.h"

namespace pivra::morla::ui {

void DepthInfo::TakeMarker(const Sprite& marker, int ignoreDepth) {
  if (marker.TexId() == Sprite::TEXID_HIDELINE) {
    CreateDepthLines(marker, scale);
    depth = depthLines[DLINE_X1];
    for (int i = DLINE_X2; i < depthLines.Length(); i += 2) depth = std::min(depth, depthLines[i]);
    return;
  }
  // A marker at (10, 20) of 8 by 6 has its foot at (14, 25), and at scale 2 a depth of 12.
  x = marker.X() + marker.W() / 2;
  y = marker.Y() + marker.H() - 1;
  const int value = marker.H() == 1 ? marker.Y() : marker.H();
  isDefaultDepth = value == ignoreDepth;
  if (!isDefaultDepth) depth = value * scale;
}

void DepthInfo::CreateDepthLines(const Sprite& sp, int lineScale) {
  const bool hasFirst = sp.U() != 0 || sp.V() != 0;
  const bool hasSecond = sp.W() != 0 || sp.H() != 0;
  // Without any offset the array still has room for one segment, so TakeMarker can read its first
  // entries.
  depthLines = Array<int>(hasFirst && hasSecond ? 2 * DLINE_SIZE : DLINE_SIZE);

  int next = 0;
  const auto add = [&](int dx, int dy) {
    depthLines[next + DLINE_X1] = sp.X();
    depthLines[next + DLINE_Y1] = sp.Y() * lineScale;
    depthLines[next + DLINE_X2] = sp.X() + dx;
    depthLines[next + DLINE_Y2] = (sp.Y() + dy) * lineScale;
    next += DLINE_SIZE;
  };
  if (hasFirst) add(sp.U(), sp.V());
  if (hasSecond) add(sp.W(), sp.H());
}

void DepthInfo::SetBoundingRect(int left, int top, int width, int height) {
  bound = {int16_t(left), int16_t(top), int16_t(width), int16_t(height)};
}

FixedArray<int, 4> DepthInfo::GetBoundingRect(int atX, int atY) const {
  const int width = bound[2];
  const int height = bound[3];
  // Halving and doubling drops the odd pixel: left 3 and width 5 give -4 - 3 = -7. `seb_` must
  // still be set here.
  const int left = seb_->IsFlipHorizontal() ? -(width / 2 * 2) - bound[0] : bound[0];
  const int top = seb_->IsFlipVertical() ? -(height / 2 * 2) - bound[1] : bound[1];
  return {left + atX, top + atY, width, height};
}

}  // namespace pivra::morla::ui
