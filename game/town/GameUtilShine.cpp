// A sprite frame with a highlight band sweeping across it.
#include <algorithm>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/sprites/Seb.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using java::lang::JSystem;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::IApplication;
using pivra::morla::ui::Seb;

void GameUtil::DrawShine(Graphics& g, int x, int y, const Ref<Seb>& seb, int frame,
                         float shineScale, int interval, float rapid, int shineFrame,
                         int shineLayerBits) {
  // With -1 the sweep runs on a counter shared by all such calls. It advances once per application
  // frame, so sprites drawn in the same frame shine in step. A gap of more than a second restarts
  // it at 0.
  if (shineFrame == -1) {
    const int64_t now = JSystem::CurrentTimeMillis();
    const int frames = IApplication::TotalFrames();
    if (now - shineLastTime_ > 1000) {
      shineFrame_ = 0;
    } else if (frames != shineLastFrame_) {
      shineFrame_++;
    }
    shineLastTime_ = now;
    shineLastFrame_ = frames;
    shineFrame = shineFrame_;
  }
  const Seb::Images images = seb->img();
  g.BeginLocalCoordination(static_cast<float>(x), static_cast<float>(y));
  seb->DrawFrame(g, 0, 0, images, frame);
  if (shineFrame >= 0 && interval > 0) {
    // A bounding value of 100 gives a step of 5. With rapid 2 the band moves 10 per frame, so at
    // frame 3 it ends at 30, and a shineScale of 1.5 starts it at 15.
    const int step = std::max(seb->GetBoundingRect(frame)[2] / 20, 2);
    const int b = static_cast<int>(static_cast<float>(step) * rapid);
    const int end = b * (shineFrame % interval);
    const int start = end - static_cast<int>(static_cast<float>(b) * shineScale);
    const auto sprites = seb->GetSprites(frame);
    for (int i = 0; i < sprites.Length(); i++) {
      const auto& sprite = sprites[i];
      // Bit i of shineLayerBits enables sprite i, so a value of 5 lights sprites 0 and 2.
      if (!sprite || sprite.TexId() < 0 || (shineLayerBits & (1 << i)) == 0) continue;
      // The right end is cut at the sprite's last column. A band from 15 to 30 on a sprite 21 wide
      // keeps 20 - 15 = 5 columns, and once it has passed the sprite nothing is drawn.
      const int width = std::min(start, 0) - std::max(start, 0) + std::min(end, sprite.W() - 1);
      if (width <= 0) continue;
      const Ptr<pivra::morla::ui::Image> image = seb->GetImage(images, sprite.TexId());
      if (!image) continue;
      const int from = std::max(start, 0);
      // The band, a brighter middle and a brightest core.
      const FixedArray<FixedArray<int, 3>, 3> bands{
          FixedArray<int, 3>{0, width, 64}, FixedArray<int, 3>{width / 8, width * 6 / 8, 64},
          FixedArray<int, 3>{width / 4, width * 2 / 4, 128}};
      for (const auto& band : bands) {
        // Narrow bands round to nothing here: a width of 1 leaves just the outer pass.
        if (band[1] <= 0) continue;
        g.SetRenderMode(Graphics::OP_ADD, band[2], 255);
        // The same offset goes to the target and to the source, so the strip brightens the
        // sprite's own pixels in place. The passes overlap, which makes the middle brightest.
        g.DrawImage(image, static_cast<float>(sprite.X() + from + band[0]),
                    static_cast<float>(sprite.Y()), static_cast<float>(sprite.U() + from + band[0]),
                    static_cast<float>(sprite.V()), static_cast<float>(band[1]),
                    static_cast<float>(sprite.H()));
        // Restores plain drawing, as later draws would otherwise be added too.
        g.SetRenderMode(Graphics::OP_REPL, 255, 0);
      }
    }
  }
  g.EndLocalCoordination();
}

}  // namespace quilmar::game
