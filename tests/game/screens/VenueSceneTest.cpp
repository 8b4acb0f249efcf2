// A bout in each of the four venues, drawn on the real content, against the first rival that holds
// its bouts there. Each venue draws its own floor and seats, nothing is a stand-in and no
// sprite set is asked for a frame it lacks. For a look, set QUILMAR_SHOTS to a folder; each
// venue goes there as venue-N.png.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/graphics/context/DrawObserver.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/sprites/Seb.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/MatchManager.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using pivra::morla::ui::DrawObserver;
using pivra::morla::ui::Image;
using pivra::morla::ui::Seb;
using quilmar::data::CharacterData;
using quilmar::data::OrganizationData;
using quilmar::game::MatchManager;

class Findings : public DrawObserver {
 public:
  Findings() { current = this; }
  ~Findings() override { current = nullptr; }
  void OnImage(Image& image) override {
    const String& name = image.GetName();
    if (!name) return;
    if (name.StartsWith("standin_")) found.push_back("stand-in " + name.Utf8());
    drawn.insert(name.Utf8());
  }
  void OnMissingFrame(const Seb& seb, int frame) override {
    found.push_back("frame " + std::to_string(frame) + " of " +
                    (seb.GetName() ? seb.GetName().Utf8() : std::string("?")));
  }
  std::vector<std::string> found;
  std::set<std::string> drawn;
};

// The seat of each venue, by its number.
// The first rival of each venue, by the venue's number.
const int HOSTS[] = {1, 3, 2, 4};
const char* const SEATS[] = {"chair_river.png", "chair_market.png", "chair_gym.png",
                             "chair_temple.png"};

class VenueSceneTest : public test::TownPlayTest, public ::testing::WithParamInterface<int> {
 protected:
  VenueSceneTest() : TownPlayTest(Drawing::Real) {}
  ~VenueSceneTest() override { MatchManager::GetInstance()->Init(); }

  // A single bout of the promotion's first wrestler against the rival's first.
  void StartMatch(const Ptr<OrganizationData>& rival) {
    const int first =
        rival->Get_belongCharaInfo(1, 0)[OrganizationData::BELONGCHARAINFO_IDX_DATAID];
    PushSinglesBout(rival, hub->characterData_[first]);
  }
};

TEST_P(VenueSceneTest, TheBoutIsDrawnInItsOwnVenue) {
  const Ptr<OrganizationData> rival = hub->organizationData_[HOSTS[GetParam()]];
  ASSERT_EQ(rival->mapId_, GetParam());
  StartGame();
  Settle();
  Findings findings;
  StartMatch(rival);
  for (int frame = 0; frame < 900; frame++) {
    host.Step();
    TakeLoggedErrors();
  }
  ASSERT_TRUE(IsTop(AppData::FORMID_MATCH));
  KeepShot("venue-" + std::to_string(GetParam()));
  EXPECT_TRUE(findings.found.empty()) << findings.found.front();
  EXPECT_TRUE(findings.drawn.contains(SEATS[GetParam()])) << SEATS[GetParam()];
}

INSTANTIATE_TEST_SUITE_P(Venues, VenueSceneTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
