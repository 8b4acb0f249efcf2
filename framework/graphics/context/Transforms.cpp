// The matrices of a drawing context, and the way from a caller's coordinates to the target's.
#include <cmath>

#include "framework/graphics/context/Internals.h"
#include "framework/graphics/render/MeshManager.h"
#include "platform/Gpu.h"
#include "platform/Machine.h"

namespace pivra::morla::ui {

using graphics::RectangleF;

// Saved world matrices are dropped too, so an EndRenderMatrix that is still to come finds nothing
// to restore and leaves the new state alone.
void Graphics::ResetMatrices() {
  localMatrixStack_.clear();
  localCoordinates_.Clear();
  backupWorldMatrix_.Clear();
  UpdateWorldMatrix();
}

void Graphics::UpdateWorldMatrix() {
  // The step written last acts on a point first: origin, then scale, then the place of the render
  // rectangle. With an origin of 10, a scale_ of 200 and a left edge of 30, an x of 5 becomes (5 +
  // 10) * 2 + 30 = 60. A world matrix given to SetMatrix is lost here.
  worldMatrix_.Reset()
      .PreTranslate(renderRect_[0], renderRect_[1])
      .PreScale(scale_ / 100, scale_ / 100)
      .PreTranslate(originX_, originY_);
  UpdateScreenMatrix();
}

// The mapping methods read only screenMatrix_, so a change to the world matrix or to a level must
// end with this call.
void Graphics::UpdateScreenMatrix() {
  screenMatrix_ =
      localMatrixStack_.empty() ? worldMatrix_ : GetLocalMatrix().PostConcat(worldMatrix_);
}

// The local matrix stack

void Graphics::RebuildLevels(int from) {
  // `below` holds the product of the levels underneath, which act on a point first. A change at
  // one index leaves the lower levels valid, so the work starts there. After the top level is
  // removed the loop has nothing to do, and only the screen matrix is renewed.
  const Span<MatrixLevel> levels = localMatrixStack_;
  for (int i = from; i < levels.Length(); i++) {
    levels[i].below =
        i == 0 ? Matrix() : Matrix().SetConcat(levels[i - 1].own, levels[i - 1].below);
  }
  UpdateScreenMatrix();
}

void Graphics::PushMatrix(const Matrix& matrix) { InsertMatrix(localMatrixStack_.size(), matrix); }

// One pop too many is tolerated. No level depends on the top one, so nothing needs rebuilding.
void Graphics::PopMatrix() {
  if (!localMatrixStack_.empty()) {
    localMatrixStack_.pop_back();
  } else if (Config::PRINT) {
    util::Log::Info("PopMatrix の呼び出し回数が PushMatrix を超えています");
  }
  UpdateScreenMatrix();
}

void Graphics::InsertMatrix(int index, const Matrix& matrix) {
  // An index equal to the size is allowed and means the top.
  checks::Index(index, localMatrixStack_.size() + 1);
  localMatrixStack_.insert(localMatrixStack_.begin() + index, {matrix});
  RebuildLevels(index);
}

void Graphics::RemoveMatrix(int index) {
  checks::Index(index, localMatrixStack_.size());
  localMatrixStack_.erase(localMatrixStack_.begin() + index);
  RebuildLevels(index);
}

// Open local coordinate systems stay recorded, which is one reason why their indices are limited
// to the stack's size when used.
void Graphics::ClearLocalMatrix() {
  localMatrixStack_.clear();
  UpdateScreenMatrix();
}

// Replaces the top level alone, or the world matrix if there is none. The `below` of the top level
// does not depend on its own matrix and stays valid.
void Graphics::SetMatrix(const Matrix& m) {
  (localMatrixStack_.empty() ? worldMatrix_ : localMatrixStack_.back().own) = m;
  UpdateScreenMatrix();
}

// The counterpart of SetMatrix: the top level by itself, without those underneath. GetLocalMatrix
// gives the product.
Matrix Graphics::GetMatrix() const {
  return localMatrixStack_.empty() ? worldMatrix_ : localMatrixStack_.back().own;
}

Matrix Graphics::GetLocalMatrix() const {
  if (localMatrixStack_.empty()) return {};
  return Matrix().SetConcat(localMatrixStack_.back().own, localMatrixStack_.back().below);
}

// Local coordinate systems. The translation goes under the matrices that are to act around it: all
// of them for the outermost system, else those pushed since the enclosing one began. A caller may
// have popped some of those already.

void Graphics::BeginLocalCoordination(float x, float y) {
  const auto enclosing = localCoordinates_.Peek();
  // With two matrices on the stack and no enclosing system, the index is 0 and begin_ becomes 3. A
  // system nested after two more pushes goes in at 3, under just those two.
  const int index = std::min<int>(enclosing ? enclosing->begin_ : 0, localMatrixStack_.size());
  InsertMatrix(index, Matrix::Translate(x, y));
  localCoordinates_.Push({.begin_ = static_cast<int>(localMatrixStack_.size()), .index_ = index});
}

void Graphics::EndLocalCoordination() {
  const auto system = localCoordinates_.Pop();
  // The record is popped even if its level is already gone.
  if (!system || localMatrixStack_.empty()) return;
  RemoveMatrix(std::min<int>(system->index_, localMatrixStack_.size() - 1));
}

bool Graphics::BeginRenderMatrix(float& x, float& y) {
  if (!CheckLocalMatrix()) return false;
  if (x == 0 && y == 0) {
    // The empty entry keeps the stack in step, so that a true result can always be matched by one
    // EndRenderMatrix. After a false result nothing was pushed, and none may follow.
    backupWorldMatrix_.Push(std::nullopt);
    return true;
  }
  // Copied before either branch can change it.
  const Matrix world = worldMatrix_;
  if (CheckLocalCoordinate()) {
    BeginLocalCoordination(x, y);
  } else {
    worldMatrix_.PreTranslate(x, y);
    UpdateScreenMatrix();
  }
  backupWorldMatrix_.Push(world);
  // The offset is now in the matrix. If the caller kept its values, it would be applied twice.
  x = y = 0;
  return true;
}

void Graphics::EndRenderMatrix() {
  // An empty stack and an empty entry come out the same: nothing was moved, so nothing is undone.
  const std::optional<Matrix> world = backupWorldMatrix_.Pop().value_or(std::nullopt);
  if (!world) return;
  worldMatrix_ = *world;
  // Must give the same answer as it did in BeginRenderMatrix, or the translation would be undone
  // in the wrong place.
  if (CheckLocalCoordinate()) {
    EndLocalCoordination();
  } else {
    UpdateScreenMatrix();
  }
}

// Mapping

float Graphics::GLOrigin() const {
  // A static layer is put in its place, height included, when the offscreen is composed.
  if (!GetMeshManager()->IsDynamic()) return 0;
  // GL counts y from the bottom, so mapped heights are subtracted from this: on a target 720 high,
  // 100 becomes 620.
  return render_ ? render_->Height() : platform::Machine::Current().gpu().ScreenHeight();
}

FixedArray<float, 2> Graphics::GetTransPoint(float x, float y) const {
  screenMatrix_.MapPoints(x, y);
  return {x, y};
}

// Relative to the corner of the clip region, for drawing inside a group that starts there.
FixedArray<float, 2> Graphics::GetTransPointGUI(float x, float y) const {
  screenMatrix_.MapPoints(x, y);
  return {x - clipRegion_.left, y - clipRegion_.top};
}

FixedArray<float, 2> Graphics::GetTransPointGL(float x, float y) const {
  screenMatrix_.MapPoints(x, y);
  return {x, GLOrigin() - y};
}

void Graphics::GetTransPointGL(Span<platform::Vector3> vertices) const {
  const float origin = GLOrigin();
  for (platform::Vector3& vertex : vertices) {
    screenMatrix_.MapPoints(vertex.x, vertex.y);
    vertex.y = origin - vertex.y;
  }
}

// Maps two opposite corners only. That is exact for moves and scales; under a rotation the result
// is not the outline of the turned rectangle, and a mirroring matrix swaps its edges.
// GetTransRectGL maps four corners instead.
RectangleF Graphics::GetTransRect(RectangleF rect) const {
  screenMatrix_.MapPoints(rect.left, rect.top);
  screenMatrix_.MapPoints(rect.right, rect.bottom);
  return rect;
}

RectangleF Graphics::GetTransRect(float x, float y, float width, float height) const {
  return GetTransRect({x, y, x + width, y + height});
}

RectangleF Graphics::GetTransRectGUI(const RectangleF& rect) const {
  const RectangleF mapped = GetTransRect(rect);
  return {mapped.left - clipRegion_.left, mapped.top - clipRegion_.top,
          mapped.right - clipRegion_.left, mapped.bottom - clipRegion_.top};
}

RectangleF Graphics::GetTransRectGUI(float x, float y, float width, float height) const {
  return GetTransRectGUI({x, y, x + width, y + height});
}

// Corners run from the top left through the top right and bottom right to the bottom left. Without
// `transform` they are only turned over into GL's direction.
Graphics::Quad Graphics::GetTransRectGL(float x, float y, float width, float height,
                                        bool transform) const {
  const float origin = GLOrigin();
  const auto corner = [&](float cornerX, float cornerY) {
    if (transform) screenMatrix_.MapPoints(cornerX, cornerY);
    return platform::Vector3{cornerX, origin - cornerY};
  };
  return {corner(x, y), corner(x + width, y), corner(x + width, y + height), corner(x, y + height)};
}

Graphics::Quad Graphics::GetTransRectGL(const RectangleF& rect, const RectangleF& gravityPoints) {
  Quad quad = GetTransRectGL(rect.left, rect.top, rect.Width(), rect.Height());
  // During a fill, pieces that meet at a corner must use exactly the same target point, or
  // rounding could leave gaps between them. The first piece to reach a corner decides where it
  // lies.
  if (!beginFill_) return quad;

  const auto snap = [&](platform::Vector3& corner, float keyX, float keyY) {
    if (const auto known = GetGravityPoint(keyX, keyY)) {
      corner = {known->To.x, known->To.y};
    } else {
      gravityPoints_.push_back({{keyX, keyY}, {corner.x, corner.y}});
    }
  };
  // The lookup goes by the points the caller names, not by the mapped corners.
  snap(quad[0], gravityPoints.left, gravityPoints.top);
  snap(quad[1], gravityPoints.right, gravityPoints.top);
  snap(quad[2], gravityPoints.right, gravityPoints.bottom);
  snap(quad[3], gravityPoints.left, gravityPoints.bottom);
  return quad;
}

void Graphics::AddGravityPoint(float x, float y, float toX, float toY) {
  // A point that is already known is kept, so the first caller wins here as well.
  if (!GetGravityPoint(x, y)) gravityPoints_.push_back({{x, y}, {toX, toY}});
}

std::optional<Graphics::GravityPoint> Graphics::GetGravityPoint(float x, float y) const {
  for (const GravityPoint& entry : gravityPoints_) {
    // Within 1 on both axes counts as the same point: (101, 50) finds an entry for (100, 50), but
    // (102, 50) does not. The earliest match is taken.
    if (std::abs(entry.Point.x - x) <= 1 && std::abs(entry.Point.y - y) <= 1) return entry;
  }
  return std::nullopt;
}

}  // namespace pivra::morla::ui
