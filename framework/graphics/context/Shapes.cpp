// Rectangles, lines, triangles and arcs.
#include <cmath>

#include "framework/foundation/math/FastMath.h"
#include "framework/foundation/math/PivraMath.h"
#include "framework/graphics/context/Internals.h"
#include "framework/graphics/context/RenderPass.h"
#include "framework/graphics/render/Immediate.h"
#include "framework/graphics/render/Material.h"
#include "framework/graphics/render/MeshManager.h"

namespace pivra::morla::ui {

using m3d4::util3d::FastMath;
using platform::Vector2;

namespace {

constexpr float SECTOR_STEP = 8;  // degrees
constexpr int MIN_ARC_SEGMENTS = 8;
constexpr int MAX_ARC_SEGMENTS = 3600;

Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }

std::optional<Vector2> Crossing(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  const Array<float> cross(2);
  if (!math::PivraMath::CheckHitLine(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, cross)) return {};
  return Vector2{cross[0], cross[1]};
}

// Calls `visit` with the cosine and sine of the arc's start, of its end, and of the multiples of
// `step` between. An empty arc has none.
template <class Visit>
void WalkArc(float startAngle, float arcAngle, float step, Visit visit) {
  const float arc = std::clamp(arcAngle, -360.0f, 360.0f);
  float start = std::fmod(startAngle, 360.0f);
  if (start < 0) start += 360;
  // A negative arc is walked from its far end, so the angles still rise: start 30 with arc -60
  // runs from -30 to 30.
  if (arc < 0) start += arc;
  const float end = start + std::abs(arc);
  // The negated test also stops at NaN and at arcs too small to change `start`.
  if (!(end > start)) return;

  visit(FastMath::Cos(start), FastMath::Sin(start));
  float angle = step * (ToInt((start + step) / step) + 1);
  if (angle < start) angle += step;
  for (; angle < end; angle += step) visit(FastMath::Cos(angle), FastMath::Sin(angle));
  visit(FastMath::Cos(end), FastMath::Sin(end));
}

}  // namespace

// From geometry to the target

void Graphics::DrawShape(const char* logName, Geometry& shape) {
  // May draw the clip through DrawShapePasses, so it has to be finished before this shape asks for
  // its own passes.
  UpdateGLClip();
  GetTransPointGL(shape.positions);
  DrawShapePasses(logName, shape, ArgbToColor(color_));
  if (Config::COUNT_ENABLE) Config::drawShapeCount++;
}

// Expects positions that are already transformed and a clip that is up to date. FillClipRect comes
// here directly, because DrawShape would start the clip update that it is part of.
void Graphics::DrawShapePasses(const char* logName, const Geometry& shape, const Color& color) {
  for (RenderPass& pass : GetRenderPass(nullptr, {color})) {
    const Span<const Color> colors = pass.BeginShape();
    Finally endPass([&] { pass.End(); });
    Submit(ChooseMaterial(pass, nullptr, colors[0].a), shape, colors);
    if (IsRenderGUIMode()) CountDrawCall(logName);
  }
}

void Graphics::Submit(const Ref<graphics::Material>& material, const Geometry& shape,
                      Span<const Color> colors) {
  if (shape.indices.empty()) return;
  const auto vertex = [&](int i) {
    return platform::Vertex{shape.positions[i],
                            shape.texCoords.empty() ? Vector2() : shape.texCoords[i],
                            colors[colors.Length() == 1 ? 0 : i]};
  };

  // Immediate::Draw gets no indices, so each index is written out as a vertex: a quad with 4
  // corners and 6 indices sends 6 vertices.
  if (IsRenderGUIMode()) {
    static std::vector<platform::Vertex> vertices;
    vertices.clear();
    for (const int i : shape.indices) vertices.push_back(vertex(i));
    using platform::Primitive;
    graphics::Immediate::Draw(*material, shape.isLines ? Primitive::Lines : Primitive::Triangles,
                              vertices);
    return;
  }

  // In a batch each vertex is added once, and the indices count from the first vertex of this
  // shape. Nothing here looks at isLines, so only GUI mode can draw lines.
  graphics::MeshBuilder& builder = *GetMeshManager()->GetMeshBuilder(material);
  builder.ReadyAddition();
  for (int i = 0; i < shape.Count(); i++) {
    const platform::Vertex v = vertex(i);
    builder.AddVertex(v.position, v.uv.x, v.uv.y, v.color);
  }
  builder.AddIndicies(shape.indices);
}

// Rectangles

void Graphics::FillRect(float x, float y, float width, float height) {
  // The scope may change x and y, so the corners must be taken after it.
  const RenderMatrixScope matrix(*this, x, y);
  Geometry& shape = Geometry::Scratch();
  shape.AddCorners(x, y, width, height);
  shape.JoinQuad(0, 1, 2, 3);
  DrawShape("* FillRect", shape);
}

void Graphics::FillClipRect(float x, float y, float width, float height) {
  // The clip is brought up to date in the middle of other shapes, which hold the scratch geometry.
  static Geometry shape;
  const Quad quad = GetTransRectGL(x, y, width, height, /*transform=*/false);
  shape.Clear().positions.assign(quad.begin(), quad.end());
  shape.JoinQuad(0, 1, 2, 3);
  DrawShapePasses("* FillClipRect", shape, Color::White());
}

void Graphics::DrawRect(float x, float y, float width, float height) {
  const RenderMatrixScope matrix(*this, x, y);
  Geometry& shape = Geometry::Scratch();
  // Outer corners are 0 to 3, inner ones 4 to 7. For a width of 10 they span 11 and 9, which
  // leaves a frame 1 thick. The last side wraps round and joins 3, 0, 4, 7.
  shape.AddCorners(x, y, width + 1, height + 1);
  shape.AddCorners(x + 1, y + 1, width - 1, height - 1);
  for (int corner = 0; corner < 4; corner++) {
    const int next = (corner + 1) % 4;
    shape.JoinQuad(corner, next, next + 4, corner + 4);
  }
  DrawShape("* DrawRect", shape);
}

void Graphics::FillRectPoint(float left, float top, float right, float bottom) {
  FillRect(left, top, right - left, bottom - top);
}

void Graphics::DrawRect2(float x, float y, float width, float height) {
  // DrawRect reaches one unit past its size, so 10 is passed on as 9 to cover 10.
  DrawRect(x, y, width - 1, height - 1);
}

void Graphics::DrawRectPoint(float left, float top, float right, float bottom) {
  DrawRect2(left, top, right - left, bottom - top);
}

void Graphics::FillRoundRect(float x, float y, float width, float height, float r) {
  // The pieces touch but don't overlap, or a translucent colour would show twice. That needs r to
  // be at most half the shorter side; beyond it the strips get negative sizes.
  const float d = 2 * r;
  FillArc(x, y, d, d, 90, 90);
  FillArc(x + width - d, y, d, d, 0, 90);
  FillArc(x + width - d, y + height - d, d, d, 270, 90);
  FillArc(x, y + height - d, d, d, 180, 90);
  FillRect(x, y + r, r, height - d);
  FillRect(x + r, y, width - d, height);
  FillRect(x + width - r, y + r, r, height - d);
}

// Lines

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth) {
  // Both end points are included, so 0 to 5 covers 6 units. Within a line graph the general way is
  // taken, because this shortcut leaves no lastLinePoints_ to join to.
  if (lineWidth == 1 && !beginLineGraph_ && (x1 == x2 || y1 == y2)) {
    return FillRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1,
                    std::abs(y2 - y1) + 1);
  }

  const Vector2 run{x2 - x1, y2 - y1};
  const float length = std::sqrt(run.x * run.x + run.y * run.y);
  // A line without length gets a zero normal, which avoids the division and collapses the quad.
  const Vector2 normal = length > 0.00001f ? Vector2{run.y / length, -run.x / length} : Vector2{};
  // An odd width is split in whole units: 3 becomes 1 on side a and 2 on side b, and a width of 1
  // lies entirely on b.
  const float half = std::trunc(lineWidth / 2);
  const LinePoints line{{x1, y1},
                        {x2, y2},
                        {-normal.x * half, -normal.y * half},
                        {normal.x * (lineWidth - half), normal.y * (lineWidth - half)}};

  // The scope may move `start`, while `line` keeps the caller's coordinates, in which the next
  // line looks for its joint.
  Vector2 start = line.start;
  const RenderMatrixScope matrix(*this, start.x, start.y);
  const Vector2 end = start + run;
  Geometry& shape = Geometry::Scratch();
  for (const Vector2 p : {start + line.a, end + line.a, end + line.b, start + line.b}) {
    shape.Add(p.x, p.y);
  }
  shape.JoinQuad(0, 1, 2, 3);
  // Added to the same geometry before drawing, so that line and joint share the transform and the
  // passes.
  if (beginLineGraph_ && IsRenderGUIMode()) AddLineJoint(line, start, shape);
  DrawShape("* DrawLine", shape);
  lastLinePoints_ = line;
}

// Where two lines meet, their sides cross on the inside of the bend and leave a wedge open on the
// outside.
void Graphics::AddLineJoint(const LinePoints& line, Vector2 drawnStart, Geometry& shape) const {
  // The points must match exactly; a gap of any size means no joint.
  if (!lastLinePoints_ || lastLinePoints_->end != line.start) return;
  const LinePoints& last = *lastLinePoints_;

  // Treats one side as the inside of the bend. With width 4, from (0, 0) to (10, 0) and on to (10,
  // 10), the a sides cross at (8, 2). With the b corners (12, 0) and (10, -2) that makes the
  // triangle that fills the wedge. Without a crossing the shape stays as it was.
  const auto fill = [&](Vector2 LinePoints::*inside, Vector2 LinePoints::*outside) {
    const auto cross = Crossing(line.start + line.*inside, line.end + line.*inside,
                                last.start + last.*inside, last.end + last.*inside);
    if (!cross) return false;
    for (const Vector2 corner : {*cross, line.start + line.*outside, last.end + last.*outside}) {
      const Vector2 p = drawnStart + (corner - line.start);
      // Joined before it is added: Count() is the index that the next vertex will get.
      shape.Join({shape.Count()});
      shape.Add(p.x, p.y);
    }
    return true;
  };
  // A bend has one inside, so b is tried only if the a sides don't cross.
  if (!fill(&LinePoints::a, &LinePoints::b)) fill(&LinePoints::b, &LinePoints::a);
}

void Graphics::BeginLineGraph() {
  beginLineGraph_ = true;
  // Otherwise the first line could be joined to one drawn before the graph.
  lastLinePoints_.reset();
}

void Graphics::EndLineGraph() {
  beginLineGraph_ = false;
  lastLinePoints_.reset();
}

// Triangles and arcs

void Graphics::FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
  Vector2 first{x1, y1};
  const RenderMatrixScope matrix(*this, first.x, first.y);
  // Whatever the scope did to the first corner is done to the other two.
  const Vector2 shift = first - Vector2{x1, y1};
  Geometry& shape = Geometry::Scratch();
  shape.Add(first.x, first.y);
  shape.Add(x2 + shift.x, y2 + shift.y);
  shape.Add(x3 + shift.x, y3 + shift.y);
  shape.Join({0, 1, 2});
  DrawShape("* FillTriangle", shape);
}

void Graphics::DrawArc(float x, float y, float width, float height, float startAngle,
                       float arcAngle, float lineWidth) {
  const RenderMatrixScope matrix(*this, x, y);
  const Vector2 radius{width / 2, height / 2};
  const Vector2 centre{x + radius.x, y + radius.y};
  // Larger arcs get more segments: 100 by 100 gives (400 / 50 + 1) * 8 + 8 = 80, so WalkArc gets a
  // step of 4.5 degrees.
  const int segments = std::clamp(ToInt(((width + height) * 2 / 50 + 1) * 8 + 8), MIN_ARC_SEGMENTS,
                                  MAX_ARC_SEGMENTS);

  Geometry& shape = Geometry::Scratch();
  shape.isLines = lineWidth == 0 && IsRenderGUIMode();
  WalkArc(startAngle, arcAngle, 360.0f / segments, [&](float cos, float sin) {
    // Vertices come in pairs, the inner rim even and the outer rim odd. The first pair has nothing
    // to join to.
    const int inner = shape.Count();
    const int outer = inner + 1;
    shape.Add(centre.x + (radius.x - lineWidth) * cos, centre.y - (radius.y - lineWidth) * sin);
    shape.Add(centre.x + radius.x * cos, centre.y - radius.y * sin);
    if (inner == 0) return;
    if (shape.isLines) return shape.Join({inner - 2, inner, outer, outer - 2});
    shape.JoinQuad(inner - 2, outer - 2, outer, inner);
  });
  DrawShape("* DrawArc", shape);
}

void Graphics::DrawArc2(float x, float y, float width, float height, float startAngle,
                        float arcAngle) {
  DrawArc(x, y, width - 1, height - 1, startAngle, arcAngle, 1);
}

void Graphics::FillArc(float x, float y, float width, float height, float startAngle,
                       float arcAngle) {
  const RenderMatrixScope matrix(*this, x, y);
  const Vector2 radius{width / 2, height / 2};
  const Vector2 centre{x + radius.x, y + radius.y};

  Geometry& shape = Geometry::Scratch();
  // Vertex 0 is the centre. The first rim point makes no triangle, and an empty arc leaves no
  // indices, so Submit draws nothing.
  shape.Add(centre.x, centre.y);
  WalkArc(startAngle, arcAngle, SECTOR_STEP, [&](float cos, float sin) {
    const int rim = shape.Count();
    shape.Add(centre.x + radius.x * cos, centre.y - radius.y * sin);
    if (rim > 1) shape.Join({0, rim - 1, rim});
  });
  DrawShape("* FillArc", shape);
}

// The same in a colour of their own

void Graphics::FillRect(float x, float y, float width, float height, int color) {
  // The inner call has no colour argument and so picks the plain overload, not this one again.
  WithColor(color, [&] { FillRect(x, y, width, height); });
}

void Graphics::FillRectPoint(float left, float top, float right, float bottom, int color) {
  WithColor(color, [&] { FillRectPoint(left, top, right, bottom); });
}

void Graphics::DrawRect(float x, float y, float width, float height, int color) {
  WithColor(color, [&] { DrawRect(x, y, width, height); });
}

void Graphics::DrawRect2(float x, float y, float width, float height, int color) {
  WithColor(color, [&] { DrawRect2(x, y, width, height); });
}

void Graphics::DrawRectPoint(float left, float top, float right, float bottom, int color) {
  WithColor(color, [&] { DrawRectPoint(left, top, right, bottom); });
}

void Graphics::FillRoundRect(float x, float y, float width, float height, float r, int color) {
  WithColor(color, [&] { FillRoundRect(x, y, width, height, r); });
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth, int color) {
  // The inner call remembers the line, so coloured lines are joined in a graph too.
  WithColor(color, [&] { DrawLine(x1, y1, x2, y2, lineWidth); });
}

void Graphics::FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, int color) {
  WithColor(color, [&] { FillTriangle(x1, y1, x2, y2, x3, y3); });
}

void Graphics::FillArc(float x, float y, float width, float height, float startAngle,
                       float arcAngle, int color) {
  WithColor(color, [&] { FillArc(x, y, width, height, startAngle, arcAngle); });
}

}  // namespace pivra::morla::ui
