// The championship after a won tournament, drawn on the real content: the hall with its crowd,
// lights, plate, cup and halo; every sprite it animates has the frames it asks for, all through
// the scene and beyond it, and nothing is a stand-in.
// For a look, set QUILMAR_SHOTS to a folder; the scene goes there as championship-*.png, in
// English in the tall window and in Japanese in the wide one.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/graphics/context/DrawObserver.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/sprites/Seb.h"
#include "game/subscreens/SubForm.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using pivra::morla::ui::DrawObserver;
using pivra::morla::ui::Image;
using pivra::morla::ui::Seb;
using quilmar::form::SubForm;

class Findings : public DrawObserver {
 public:
  Findings() { current = this; }
  ~Findings() override { current = nullptr; }
  void OnImage(Image& image) override {
    const String& name = image.GetName();
    if (name && name.StartsWith("standin_")) found.push_back("stand-in " + name.Utf8());
    if (name) drawn.insert(name.Utf8());
  }
  void OnMissingFrame(const Seb& seb, int frame) override {
    found.push_back("frame " + std::to_string(frame) + " of " +
                    (seb.GetName() ? seb.GetName().Utf8() : std::string("?")));
  }
  std::vector<std::string> found;
  std::set<std::string> drawn;
};

class ChampionshipSceneTest : public test::TownPlayTest,
                              public testing::WithParamInterface<std::string> {
 protected:
  ChampionshipSceneTest() : TownPlayTest(Drawing::Real, GetParam().substr(0, 2)) {}
};

TEST_P(ChampionshipSceneTest, EveryFrameOfTheSceneIsDrawn) {
  StartGame();
  if (GetParam().ends_with("-wide")) machine.headlessWindow().Resize(1280, 720);
  Settle();
  const auto scene = MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_VICTORY);
  scene->organizationData_ = hub->organizationData_[1];
  scene->charaData_ = hub->characterData_[0];
  scene->value1_ = 1;
  hub->Push(scene);
  Findings findings;
  // The scene's animation ends at frame 145; the crowd goes on cheering while it waits.
  for (int frame = 0; frame < 400; frame++) {
    host.Step();
    TakeLoggedErrors();
    if (frame % 40 == 0) KeepShot("championship-" + GetParam() + "-" + std::to_string(frame / 40));
  }
  EXPECT_EQ(FormManagerBase::GetInstance()->GetTopForm().get(), scene.get());
  EXPECT_TRUE(findings.found.empty()) << findings.found.front();
  for (const char* piece : {"champion_crowd.png", "champion_floor.png", "champion_spot.png",
                            "champion_plate.png", "champion_cup.png", "halo.png"}) {
    EXPECT_TRUE(findings.drawn.contains(piece)) << piece;
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, ChampionshipSceneTest,
                         testing::Values("en", "ja-wide"));

}  // namespace
