// The making and resetting of a drawing context, and its colour, modes, origin and depth.
#include "framework/foundation/device/DisplayMetrics.h"
#include "framework/graphics/context/Internals.h"
#include "framework/graphics/render/Material.h"
#include "framework/graphics/render/MeshManager.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/resources/text/Font.h"
#include "framework/resources/text/TextLayout.h"

namespace pivra::morla::ui {

using graphics::MeshManager;
using graphics::Offscreen;
using util::DisplayMetrics;

Graphics::Graphics(const Ref<Image>& img, bool isGUI, Ptr<Offscreen> offscreen, bool dynamic)
    : isGUI_(isGUI), render_(img), offscreen_(dynamic ? offscreen : nullptr) {
  // The mesh manager gets the offscreen either way; the context itself keeps it only when
  // `dynamic` is set.
  meshManList_ = {MakeRef<MeshManager>(*this, offscreen, dynamic)};
  ClearImageClip();
  Init(img);
}

Graphics::Graphics() : Graphics(nullptr, true, nullptr, true) {}

Graphics::Graphics(const Ref<Image>& img) : Graphics(img, false, nullptr, true) {}

Graphics::Graphics(Offscreen& offscreen, bool dynamic)
    : Graphics(offscreen.GetImage(), false, &offscreen, dynamic) {}

Graphics::~Graphics() {
  // Another context may have become current meanwhile, and must stay so.
  if (current_ == this) current_ = nullptr;
}

void Graphics::Init(const Ref<Image>& img) {
  SetImageExpand(DefaultImageExpand);
  render_ = img;
  TakeTargetSize();
  renderRect_ = {0, 0, width_, height_};

  // Made once and only set back on later calls. ResetRender uses font_ without a test, so it
  // relies on this.
  if (!font_) font_ = MakeRef<Font>();
  font_->Init();
  SetFont(*font_);
  font_->useFontTexture_ = DefaultUseFontTexture;
  useFontTextureStack_.Clear();

  linearFilter_ = true;
  scale_ = 100;
  SetRenderMode();
  ResetMatrices();
  ClearGravityPoints();
}

void Graphics::TakeTargetSize() {
  width_ = render_ ? render_->Width() : DisplayMetrics::WidthPixels();
  height_ = render_ ? render_->Height() : DisplayMetrics::HeightPixels();
}

void Graphics::ResetRender() {
  if (isGUI_) TakeTargetSize();  // The window may have been resized.
  guiGroupRect_.reset();
  // Clearing drops the saved values without restoring them, so the current ones are set anew
  // below.
  ClearStacks();

  Font::UnlockLocalizeSetting();
  Font::ClearLocalizeSettings();
  font_->Init();
  fontKeep_ = false;
  fontScaleOffsetEnable_ = true;
  TextLayout::pictographVisible_ = true;

  SetImageExpand(DefaultImageExpand);
  ClearImageClip();
  ClearCulling();
  SetRenderMode();
  SetBlendMode(BLEND_NONE, 0);
  SetColor(BLACK);
  flipmode_ = FLIP_NONE;
  renderQueue_ = 0;
  meshId_ = 0;
  depthOffset_ = 0;
  cameraDepth_ = 0;
  scale_ = 100;
  ResetMatrices();

  clipEnable_ = true;  // for the moment, or storing the clip would warn
  ClearRenderRect();
  // Only a GUI context starts with clipping on.
  clipEnable_ = isGUI_;
  isClipRegionGL = false;
  setFigureClip_ = useFigureClip_ = isFigureClipMask_ = false;
}

void Graphics::ClearStacks() {
  renderModeStack_.Clear();
  blendModeStack_.Clear();
  originStack_.Clear();
  depthOffsetStack_.Clear();
  renderQueueStack_.Clear();
  clipStack_.Clear();
  clipEnableStack_.Clear();
  imageClipStack_.Clear();
  cullingStack_.Clear();
  imageExpandStack_.Clear();
  stackState_.Clear();
  fontCount_ = 0;
  ClearAutoTextLayouts();
  // An error in the last painting may have left a fill open.
  beginFill_ = false;
  beginFillCount_ = 0;
}

void Graphics::Dispose(bool keep) {
  if (keep) return;
  renderCache_ = RenderCache();
  for (int id = meshManList_.Length() - 1; id >= 0; id--) {
    if (meshManList_[id]) meshManList_[id]->Clear();
  }
  // Leaves one empty slot, the same length as the constructor makes.
  meshManList_ = Array<Ref<MeshManager>>(1);
}

// Render mode

void Graphics::SetRenderMode(int op, int srcRatio, int dstRatio) {
  // Callers write a half fade as 128 and 128; a sum of 255 is drawn in a single pass.
  if (op == OP_ADD && srcRatio + dstRatio == 256) dstRatio--;
  renderOperator_ = op;
  renderSrcRatio_ = srcRatio;
  renderDstRatio_ = dstRatio;
  // OP_ADD with 255 and 0 counts the same as OP_REPL at 255, whatever dstRatio the latter has.
  // GetRenderPass then makes do with one operator pass.
  renderIsReplace_ = srcRatio >= 255 && (op == OP_REPL || (op == OP_ADD && dstRatio == 0));
  renderCache_.Reset();
}

void Graphics::SetRenderMode(int op, int srcRatio) {
  // OP_ADD with 100 leaves 155 for the target, a sum of 255 and so a plain fade. The other
  // operators get 255.
  SetRenderMode(op, srcRatio, op == OP_ADD ? 255 - srcRatio : 255);
}

void Graphics::PushRenderMode() {
  renderModeStack_.Push({renderOperator_, renderSrcRatio_, renderDstRatio_});
}

void Graphics::PushRenderMode(int op, int srcRatio, int dstRatio) {
  PushRenderMode();
  SetRenderMode(op, srcRatio, dstRatio);
}

void Graphics::PopRenderMode() {
  if (const auto saved = renderModeStack_.Pop()) {
    // A stored sum is never 256 for OP_ADD, so going through the setter again can't take another 1
    // off.
    SetRenderMode(saved->op, saved->srcRatio, saved->dstRatio);
  }
}

// Blend mode

void Graphics::SetBlendMode(int mode, int color) {
  // Modes are checked by range, before anything changes, so a new one must lie between these two.
  if (mode < BLEND_NONE || mode > BLEND_GRAYSCALE) throw ArgumentException();
  blendMode_ = mode;
  blendRgba_ = color;
  blendColor_ = ArgbToColor(color);
  renderCache_.Reset();
}

void Graphics::SetBlendMode(int mode, int r, int g, int b, int a) {
  SetBlendMode(mode, GetColorOfRGB(r, g, b, a));
}

void Graphics::PushBlendMode() { blendModeStack_.Push({blendMode_, blendRgba_}); }

void Graphics::PushBlendMode(int mode, int color) {
  PushBlendMode();
  SetBlendMode(mode, color);
}

void Graphics::PushBlendMode(int mode, int r, int g, int b, int a) {
  PushBlendMode(mode, GetColorOfRGB(r, g, b, a));
}

void Graphics::PopBlendMode() {
  if (const auto saved = blendModeStack_.Pop()) SetBlendMode(saved->mode, saved->color);
}

// The state bracket

void Graphics::BeginState() {
  // Only the depths of the stacks are noted, not the values. EndState can undo what was pushed
  // since, but not a value that was set without a push.
  stackState_.Push({.Clip = clipStack_.Count(),
                    .Font = fontCount_,
                    .RenderMode = renderModeStack_.Count(),
                    .Matrix = static_cast<int>(localMatrixStack_.size()),
                    .BlendMode = blendModeStack_.Count(),
                    .ClipEnable = clipEnableStack_.Count(),
                    .Origin = originStack_.Count(),
                    .RenderQueue = renderQueueStack_.Count(),
                    .ImageClip = imageClipStack_.Count(),
                    .Culling = cullingStack_.Count(),
                    .ImageExpand = imageExpandStack_.Count()});
}

void Graphics::EndState() {
  // Pops until each noted stack is no deeper than it was: 2 at the start and 5 now makes three
  // pops. A stack already below its mark is left as it is, and an end without a beginning does
  // nothing.
  const auto begun = stackState_.Pop();
  if (!begun) return;
  while (clipStack_.Count() > begun->Clip) PopClip();
  while (fontCount_ > begun->Font) PopFont();
  while (renderModeStack_.Count() > begun->RenderMode) PopRenderMode();
  while (std::ssize(localMatrixStack_) > begun->Matrix) PopMatrix();
  while (blendModeStack_.Count() > begun->BlendMode) PopBlendMode();
  while (clipEnableStack_.Count() > begun->ClipEnable) PopClipEnable();
  while (originStack_.Count() > begun->Origin) PopOrigin();
  while (renderQueueStack_.Count() > begun->RenderQueue) PopRenderQueue();
  while (imageClipStack_.Count() > begun->ImageClip) PopImageClip();
  while (cullingStack_.Count() > begun->Culling) PopCulling();
  while (imageExpandStack_.Count() > begun->ImageExpand) PopImageExpand();
}

// Origin and scale

void Graphics::SetOrigin(float x, float y) {
  originX_ = x;
  originY_ = y;
  UpdateWorldMatrix();
}

void Graphics::PushOrigin() { originStack_.Push({originX_, originY_}); }

void Graphics::PushOrigin(float x, float y, bool concat) {
  // Saved before it is overwritten. From an origin of 10, an x of 5 gives 15 with `concat` and 5
  // without.
  PushOrigin();
  SetOrigin(concat ? originX_ + x : x, concat ? originY_ + y : y);
}

void Graphics::PopOrigin() {
  // Restored through SetOrigin so that the world matrix follows.
  if (const auto saved = originStack_.Pop()) SetOrigin(saved->x, saved->y);
}

void Graphics::Scale(float scaleRatio) {
  scale_ = scaleRatio;
  UpdateWorldMatrix();
}

// Depth and render queue

void Graphics::SetDepth(float depth) {
  // The offset is added before scaling and the result is turned to int only at the end, so
  // fractions of a depth count as far as depthScale_ lets them.
  GetMeshManager()->SetDepth(ToInt(depthScale_ * (depthOffset_ + depth)));
  setDepthValue_ = depth;
}

void Graphics::SetDepthOffset(float offset) {
  depthOffset_ = offset;
  // Sends the new offset to the mesh manager at once. It also sets setDepthValue_ to 0, so a depth
  // set earlier must be set again.
  SetDepth(0);
}

void Graphics::PushDepthOffset(float offset) {
  PushDepthOffset();
  // Adds to the offset, where SetDepthOffset replaces it: 10 and then 5 gives 15.
  depthOffset_ += offset;
  GetMeshManager()->SetDepth(ToInt(depthScale_ * depthOffset_));
}

// Drawing into an image goes by the depth bits of Offscreen, not by those of the screen.
int Graphics::GetDepthBits() const { return render_ ? Offscreen::GetDepthBits() : DepthBits; }

void Graphics::PushRenderQueue(int queue) {
  // Saves the old queue before the setter replaces it.
  PushRenderQueue();
  SetRenderQueue(queue);
}

}  // namespace pivra::morla::ui
