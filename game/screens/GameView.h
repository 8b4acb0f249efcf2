#pragma once

#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/Core.h"

namespace pivra::morla::surface {
class TouchOption;
}
namespace pivra::morla::util {
class JarInflater;
}

namespace quilmar::surface {

// The main surface, into which every form draws and registers its touch regions.
class GameView : public pivra::morla::surface::SurfaceBase {
 public:
  // Touch-value types: the high 16 bits of a touch value.
  static constexpr int VALUE_KEY = 0x10000, VALUE_SELECT = 0x20000, VALUE_SELMENU = 0x30000,
                       VALUE_SCROLL = 0x40000, VALUE_BUILDCATEGORY = 0x50000,
                       VALUE_QUALITY = 0x60000, VALUE_GAMESPEED = 0x70000,
                       VALUE_BGM_VOLUME = 0x80000, VALUE_SE_VOLUME = 0x90000,
                       VALUE_CURRENCY = 0xA0000, VALUE_ORIENTATION = 0xB0000,
                       VALUE_UDARROWCNT = 0xC0000, VALUE_PIVRAAD = 0xD0000, VALUE_PAGE = 0xE0000,
                       VALUE_SELECT2 = 0xF0000, VALUE_AUTOEQUIP = 0x100000,
                       VALUE_USERGENDER = 0x110000, VALUE_MINIGAME_SELECT = 0x120000,
                       VALUE_TOUCHSCROLL = 0x130000, VALUE_CONFIG_MASK = 0x140000;
  // Touch-region kinds.
  static constexpr int ID_DLGSEL = 3, ID_KEYCLICK = 4, ID_KEYDOWN = 6, ID_LIST = 10, ID_CAMERA = 17;

  static Ref<GameView> GetInstance() {
    NotBuilt("GameView::GetInstance");
    return nullptr;
  }
  // Registers a touch region for the current frame while drawing.
  static void AddTouch(pivra::morla::ui::Graphics& /*g*/, int /*kind*/, int /*x*/, int /*y*/,
                       int /*w*/, int /*h*/, int /*value*/,
                       const Ref<pivra::morla::surface::TouchOption>& /*option*/) {
    NotBuilt("GameView::AddTouch");
  }
  // A region over the whole view.
  static void AddTouch(pivra::morla::ui::Graphics& /*g*/, int /*kind*/, int /*value*/,
                       const Ref<pivra::morla::surface::TouchOption>& /*option*/) {
    NotBuilt("GameView::AddTouch");
  }
  void Load(pivra::morla::util::JarInflater& /*jar*/) { NotBuilt("GameView::Load"); }
  int GetSideSoftWidth() {
    NotBuilt("GameView::GetSideSoftWidth");
    return 0;
  }
};

}  // namespace quilmar::surface
