#include <gtest/gtest.h>

#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/town/Camera.h"
#include "tests/game/characters/TownFixture.h"

namespace {

using pivra::morla::ui::Graphics;
using pivra::morla::ui::Image;
using quilmar::form::GameForm;
using quilmar::game::Camera;
using quilmar::main::AppData;

// A small town whose whole map lies in a large view, drawn by the dynamic pass.
class MapDrawingTest : public test::TownTest {
 protected:
  MapDrawingTest() {
    MakeTown(5, 5, 0, 0, 4, 4);
    Map::MAPCHIP_SPOS = Array<Array<Map::Int2>>(5);
    for (int y = 0; y < 5; y++) {
      Map::MAPCHIP_SPOS[y] = Array<Map::Int2>(5);
      for (int x = 0; x < 5; x++) Map::MAPCHIP_SPOS[y][x] = {30 * (x + y), 15 * (y - x) + 15};
    }
    GameForm::GAME_VIEW_W = 2000;
    GameForm::GAME_VIEW_H = 2000;
    // The camera at the origin, wherever an earlier test left it.
    Camera::SetDrawCenter(0, 0, 0, 0);
    Camera::pos = Camera::Vector3D();
  }
  ~MapDrawingTest() override {
    GameForm::GAME_VIEW_W = 0;
    GameForm::GAME_VIEW_H = 0;
    Map::MAPCHIP_SPOS = nullptr;
  }

  // The frame of the first queued object of a kind, -1 when none was queued.
  int FrameOf(int kind) const {
    for (int i = 0; i < hub.gameObjectSize_[0]; i++) {
      const Array<int> object = hub.gameObjects_[0][i];
      if (object[AppData::GOBJP_TYPE] == kind) return object[AppData::GOBJP_FRAME];
    }
    return -1;
  }
};

TEST_F(MapDrawingTest, AConstructionSiteFollowsTheBuildTimeItStartedWith) {
  struct Case {
    int buildTime, stateCnt, frame;
    int site, worker;
  };
  // Thirds of the facility's own build time; the worker's fourth step shows frame 4 in the last
  // 24 frames, and the frame is odd unless the site shows its middle frame.
  const Case cases[] = {{90, 29, 30, 0, 1},
                        {90, 30, 40, 1, 2},
                        {90, 80, 47, 2, 5},
                        {90, 40, 47, 1, 6},
                        {1, 0, 0, 2, 1}};
  Graphics g{Image::CreateImage(8, 8)};
  for (const Case& c : cases) {
    const Ref<TenantData> row = Row();
    // The row's time has changed since the construction began.
    row->buildTime_ = 1000;
    const Ref<Tenant> tenant = Build(row, {{2, 2}});
    tenant->state_ = Tenant::STATE_BUILD;
    tenant->buildTime_ = c.buildTime;
    tenant->stateCnt_ = c.stateCnt;
    state.frame_ = c.frame;
    hub.ClearZSortObjects();
    hub.map_->Draw_dynamicRender(g);
    EXPECT_EQ(FrameOf(AppData::GOBJTYPE_ZORVIKCOM_SEB), c.site) << c.buildTime << " " << c.stateCnt;
    EXPECT_EQ(FrameOf(AppData::GOBJTYPE_WRESTLINGCOM_SEB), c.worker)
        << c.buildTime << " " << c.stateCnt;
    state.tenantList_.Clear();
    Tile(2, 2)->tenant_ = nullptr;
  }
}

}  // namespace
