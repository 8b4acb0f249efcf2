// Drawing a pack's sprite sets by their numbers. Frames wrap as a whole here, which drops a request
// for mirroring, and an anchor always places the frame's rectangle, never the set's origin.
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"

namespace pivra::morla::ui {

namespace {

// Draws one frame group by group, with `depth` added to each group's own: 12 and 100 give 112. The
// callback receives only layer numbers and must leave the depth alone, since it is set once per
// group.
template <class DrawLayer>
void RenderByGroups(Graphics& g, Seb& set, float depth, int frame, DrawLayer drawLayer) {
  // The whole number is wrapped, so 10003 in a set of 7 frames becomes 0, not a mirrored 3. A
  // frame without groups draws nothing.
  const Seb::DepthGroups groups = set.GetDepthInfo(Mod(frame, set.GetMaxFrame()), 1, 0);
  if (!groups) return;
  for (const Ref<DepthInfo>& group : groups) {
    g.SetDepth(group->depth + depth);
    for (int layer = group->start; layer <= group->GetLast(); layer++) drawLayer(layer);
  }
}

}  // namespace

void ResourceManager::DrawSeb(Graphics& g, float x, float y, int index) {
  seb[index]->Draw(g, x, y, img, &CustomImages, Seb::ALL_LAYERS);
}

void ResourceManager::DrawSeb(Graphics& g, float x, float y, int index, int frame, int layer) {
  Seb& set = *seb[index];
  // DrawFrame takes the frame as it is when given a table of images, so it has to be wrapped here.
  set.DrawFrame(g, x, y, img, &CustomImages, Mod(frame, set.GetMaxFrame()), layer);
}

void ResourceManager::DrawSebAnchor(Graphics& g, float x, float y, int index, int anchor) {
  // This must come before GetCurFrame, because it sets the current frame back to 0 when the set
  // was not drawn lately.
  seb[index]->PushThisFrameRender();
  DrawSebAnchor(g, x, y, index, seb[index]->GetCurFrame(), anchor);
}

void ResourceManager::DrawSebAnchor(Graphics& g, float x, float y, int index, int frame,
                                    int anchor) {
  DrawSebAnchor(g, x, y, index, frame, Seb::ALL_LAYERS, anchor);
}

void ResourceManager::DrawSebAnchor(Graphics& g, float x, float y, int index, int frame, int layer,
                                    int anchor) {
  Seb& set = *seb[index];
  // An empty set has no rectangle to anchor by, and the remainder below would divide by zero.
  if (set.GetMaxFrame() == 0) return;
  frame %= set.GetMaxFrame();
  // The offset is worked out for the point (0, 0), so x and y can go on to DrawSeb unchanged. It
  // comes from the whole frame even when one layer is drawn, which keeps layers drawn one by one
  // in line.
  const auto offset = GetSebAnchorPositionF(0, 0, index, frame, anchor);
  set.SetOffset(offset[0], offset[1]);
  // The set is shared by its other users, so the offset is cleared even if drawing throws;
  // otherwise it would shift their drawing.
  Finally clearOffset([&] { set.ClearOffset(); });
  DrawSeb(g, x, y, index, frame, layer);
}

void ResourceManager::RenderSeb(Graphics& g, float x, float y, float depth, int index) {
  RenderSeb(g, x, y, depth, index, seb[index]->GetCurFrame());
}

void ResourceManager::RenderSeb(Graphics& g, float x, float y, float depth, int index, int frame) {
  RenderByGroups(g, *seb[index], depth, frame,
                 [&](int layer) { DrawSeb(g, x, y, index, frame, layer); });
}

void ResourceManager::RenderSeb(Graphics& g, float x, float y, float depth, int index, int frame,
                                int layer) {
  // Here `depth` is the final depth; the groups' own depths play no part.
  g.SetDepth(depth);
  DrawSeb(g, x, y, index, frame, layer);
}

void ResourceManager::RenderSebAnchor(Graphics& g, float x, float y, float depth, int index,
                                      int anchor) {
  RenderSebAnchor(g, x, y, depth, index, seb[index]->GetCurFrame(), anchor);
}

void ResourceManager::RenderSebAnchor(Graphics& g, float x, float y, float depth, int index,
                                      int frame, int anchor) {
  RenderByGroups(g, *seb[index], depth, frame,
                 [&](int layer) { DrawSebAnchor(g, x, y, index, frame, layer, anchor); });
}

void ResourceManager::RenderSebAnchor(Graphics& g, float x, float y, float depth, int index,
                                      int frame, int layer, int anchor) {
  g.SetDepth(depth);
  DrawSebAnchor(g, x, y, index, frame, layer, anchor);
}

FixedArray<int, 2> ResourceManager::GetSebAnchorPosition(int x, int y, int index, int frame,
                                                         int anchor) {
  const auto position = GetSebAnchorPositionF(x, y, index, frame, anchor);
  // Conversion waits until the end, so fractions from the anchor are not lost on the way.
  return {ToInt(position[0]), ToInt(position[1])};
}

FixedArray<float, 2> ResourceManager::GetSebAnchorPositionF(float x, float y, int index, int frame,
                                                            int anchor) {
  // The frame is not wrapped here and must exist. A rectangle that starts at (-8, -16) turns the
  // point (0, 0) into (8, 16) before the anchor is applied, which makes up for its distance from
  // the set's origin.
  const type::Rect r = seb[index]->GetBRect(frame);
  return Graphics::GetAnchorPositionF(x - r.X, y - r.Y, r.Width, r.Height, anchor);
}

}  // namespace pivra::morla::ui
