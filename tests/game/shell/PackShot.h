// One packed pack of the game on real pixels, for tests that read what its pictures draw.
#pragma once

#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/records/RecordStore.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "platform/Bitmap.h"
#include "tests/support/MachineTest.h"

namespace test {

class PackShotTest : public GlTest {
 protected:
  using AppData = quilmar::main::AppData;
  using Graphics = pivra::morla::ui::Graphics;
  using Pack = Ref<pivra::morla::ui::ResourceManager> AppData::*;

  // A hub of its own whose `pack` holds the shipped record `record`, on a view `width` by
  // `height` that the graphics clip to.
  PackShotTest(Pack pack, int record, int width, int height) {
    AppData::SetInstance(MakeRef<AppData>());
    hub_ = AppData::GetInstance();
    (*hub_).*pack = MakeRef<pivra::morla::ui::ResourceManager>();
    AppData::OpenStores();
    ((*hub_).*pack)->Load(pivra::morla::io::RecordStore::ReadRecord(AppData::RS_RESOURCE, record));
    quilmar::surface::GameView::GetInstance()->SetSize(width, height);
    g_.Init(nullptr);
    g_.SetClip(0, 0, width, height);
    TakeErrors();
  }
  ~PackShotTest() override { AppData::SetInstance(nullptr); }

  Ptr<AppData> hub_;
  Graphics g_;
  platform::Bitmap screen_;
};

}  // namespace test
