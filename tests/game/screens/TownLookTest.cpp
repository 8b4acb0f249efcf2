// How the building window's tabs and a chosen facility's strip look in an upright window, in
// English, with the real content drawn.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/graphics/context/DrawObserver.h"
#include "game/data/town/TenantData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/Camera.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using pivra::morla::ui::DrawObserver;
using quilmar::data::TenantData;
using quilmar::form::SubForm;
using quilmar::game::Camera;
using quilmar::game::Tenant;
using quilmar::game::UserData;

// The place of every text drawn in a frame, by its words.
class Texts : public DrawObserver {
 public:
  Texts() { current = this; }
  ~Texts() override { current = nullptr; }
  void OnText(const Text& text) override {
    if (!text.isEffect && text.text) areas[text.text.Utf8()] = text.area;
  }
  std::map<std::string, pivra::morla::graphics::RectangleF> areas;
};

class TownLookTest : public test::TownPlayTest {
 protected:
  TownLookTest() : TownPlayTest(Drawing::Real) {}
};

// The three tab names take one size, the one that the longest needs beside its icon.
TEST_F(TownLookTest, TheBuildingTabsShareOneSize) {
  StartGame();
  Settle();
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_BUILD_YOKO2));
  for (int frame = 0; frame < 5; frame++) host.Step();
  Texts texts;
  host.Step();
  TakeLoggedErrors();
  float height = -1;
  for (const char* tab : {"Fixtures", "Wrestlers", "Special"}) {
    ASSERT_TRUE(texts.areas.contains(tab)) << tab << " is not drawn";
    const auto& area = texts.areas.at(tab);
    if (height < 0) height = area.bottom - area.top;
    EXPECT_EQ(area.bottom - area.top, height) << tab;
  }
}

// A machine chosen on the map is named on the strip, and the word before its gains stands
// between the name and the gains at the strip's right.
TEST_F(TownLookTest, AChosenMachinesStripNamesItAndPutsItsGainsAtTheRight) {
  StartGame();
  Settle();
  Ref<Tenant> machine;
  const auto& tenants = UserData::GetInstance()->tenantList_;
  for (int i = 0; i < tenants.Size() && !machine; i++) {
    if (tenants[i]->Get_tenantData()->wType1_ == TenantData::WTYPE1_TRAINING) machine = tenants[i];
  }
  ASSERT_TRUE(machine) << "the new game has no training machine";
  const std::string name = machine->Get_tenantData()->Get_name().Utf8();
  Camera::GetInstance()->Set_subTenant(machine, "test");
  UserData::GetInstance()->Set_btmBarDrawInfo(true);
  for (int frame = 0; frame < 8; frame++) host.Step();
  Texts texts;
  host.Step();
  TakeLoggedErrors();
  ASSERT_TRUE(texts.areas.contains(name)) << name << " is not drawn";
  ASSERT_TRUE(texts.areas.contains("Earned"));
  EXPECT_GT(texts.areas.at("Earned").left, texts.areas.at(name).right);
}

}  // namespace
