/*
 * Loads sprite sets and looks after their mirroring, caches, depth groups and current frame.
 * Copies share the sprite data, so loading and disposing swap the pointer and leave the data
 * itself alone. With AutoAnimation, PushThisFrameRender lists a set once, ThisFrameRenderAnimation
 * advances the listed sets, and ResetThisFrameRender, which must come after it, empties the list.
 */
#include "framework/resources/sprites/Seb.h"

#include "framework/app/root/IApplication.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/SebData.h"

namespace pivra::morla::ui {

namespace {

// The sets that advance by themselves after this frame. A set leaves when it is destroyed, which
// may be at exit, so the list itself never is.
std::vector<Seb*>& thisFrameRenderSebs_ = *new std::vector<Seb*>;

}  // namespace

Seb::Seb(const Seb& seb)
    : Shareable(),
      name_(seb.name_),
      maxFrame_(seb.maxFrame_),
      Resource(seb.Resource),
      data_(seb.data_) {}

Seb::~Seb() {
  DropDepthGroups();
  // The list holds plain pointers, so a set must not outlive its entry.
  if (isThisFrameRedner_) std::erase(thisFrameRenderSebs_, this);
}

void Seb::_load(const Bytes& bytes) {
  java::io::ByteArrayInputStream stream(bytes);
  _load(stream);
}

void Seb::_load(java::io::InputStream& stream) {
  Dispose();
  data_ = std::make_shared<SebData>(SebData::Read(stream));
  maxFrame_ = data_->FrameCount();
}

void Seb::Dispose() {
  currentFrame_ = 0;
  maxFrame_ = 0;
  // The bounds survive, and `data_` is never left null, so GetLayersNum needs no check.
  data_ = std::make_shared<SebData>(data_ ? data_->BoundsOnly() : SebData());
  SetCacheSize(0);
  DropDepthGroups();
}

void Seb::DropDepthGroups() {
  for (const auto& [frame, groups] : depthInfoList_) {
    // Callers may still hold these groups, so their link back is cleared.
    for (const Ref<DepthInfo>& group : groups) group->seb_ = nullptr;
  }
  depthInfoList_.clear();
}

int Seb::GetLayersNum() const { return data_->LayerCount(); }

void Seb::Reverse(bool u, bool v) {
  flip_ = (u ? FLIP_BIT_U : 0) | (v ? FLIP_BIT_V : 0);
  // The cached sprites were made for the old mirroring. Only their entries go; the list for each
  // layer stays.
  for (auto& layer : cache_) layer.clear();
}

void Seb::SetCacheSize(int n) {
  cacheSize_ = checks::Size(n);
  // There is one list per layer of the current data, and loading resets the size to 0, so call
  // this after a load.
  cache_.assign(n > 0 ? GetLayersNum() : 0, {});
}

Seb::Images Seb::img() const { return Resource ? Resource->img : nullptr; }

Ptr<Image> Seb::GetImage(int texId) const {
  if (!Resource) return nullptr;
  return Resource->GetImage(texId);
}

Ptr<Image> Seb::GetImage(const Images& imgs, int texId) const {
  if (texId < 0) return nullptr;
  if (texId >= imgs.Length()) {
    util::Log::Info(name_ + " のテクスチャIDが画像配列の範囲外を指しています。" + texId + "/" +
                    imgs.Length());
    return nullptr;
  }
  if (Resource && imgs == Resource->img) return Resource->GetImage(texId);
  return imgs[texId];
}

void Seb::Frame() {
  if (AutoAnimation || !IApplication::commonFramesUpdate_) return;
  currentFrame_ = Mod(currentFrame_ + 1, maxFrame_);
}

bool Seb::PushThisFrameRender() {
  if (!AutoAnimation || isThisFrameRedner_) return false;
  const int now = IApplication::TotalFrames();
  // A set last drawn at frame 100 carries on at 101, but starts over at 102.
  if (now - lastRenderFrame_ > 1) currentFrame_ = 0;
  thisFrameRenderSebs_.push_back(this);
  isThisFrameRedner_ = true;
  lastRenderFrame_ = now;
  return true;
}

void Seb::ThisFrameRenderAnimation() {
  if (!AutoAnimation) return;
  for (Seb* seb : thisFrameRenderSebs_) {
    // A set disposed after it was listed has no frames, hence the test.
    if (seb->maxFrame_ > 0) seb->currentFrame_ = (seb->currentFrame_ + 1) % seb->maxFrame_;
  }
}

void Seb::ResetThisFrameRender() {
  if (!AutoAnimation) return;
  // Without this the set could not be listed again.
  for (Seb* seb : thisFrameRenderSebs_) seb->isThisFrameRedner_ = false;
  thisFrameRenderSebs_.clear();
}

}  // namespace pivra::morla::ui
