// A promotion shows one badge wherever it is drawn: the emblem before its name in a text is its
// small badge, and the badges, the emblems and the new game's swatches give each colour of a
// promotion the same colour.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/Pictograph.h"
#include "framework/resources/text/TextLayout.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "framework/storage/codec/Encrypter.h"
#include "framework/storage/files/AssetReader.h"
#include "framework/storage/files/Storage.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "slots/wrestling_com.h"
#include "tests/game/shell/GameEnd.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::form::FormManagerBase;
using pivra::morla::host::Host;
using pivra::morla::io::AssetReader;
using pivra::morla::io::Storage;
using pivra::morla::native::ScriptedPlugin;
using pivra::morla::ui::ResourceManager;
using pivra::morla::ui::TextLayout;
using pivra::morla::util::Encrypter;
using quilmar::RESWRESTLINGCOM_SEB_EMBLEM_1;
using quilmar::RESWRESTLINGCOM_SEB_ICON_TEAM01;
using quilmar::RESWRESTLINGCOM_SEB_ORG_BADGE;
using quilmar::RESWRESTLINGCOM_SEB_ORG_BADGE_MINI;
using quilmar::RESWRESTLINGCOM_SEB_ORG_LOGO_MINI;
using quilmar::data::OrganizationData;
using quilmar::main::AppData;
using quilmar::main::Main;

constexpr int PROMOTION_COLOURS = 10, LOGOS = 12;

// One frame of a sprite set as ARGB pixels, row by row, in a picture of the given size.
struct Picture {
  int width = 0, height = 0;
  std::vector<int> argb;

  int At(int x, int y) const { return argb[static_cast<size_t>(y * width + x)]; }
  static int Alpha(int argb) { return argb >> 24 & 0xff; }

  // The picture within a margin of its edges: a swatch's face inside its mount.
  Picture Inside(int margin) const {
    Picture inner{width - 2 * margin, height - 2 * margin, {}};
    for (int y = margin; y < height - margin; y++) {
      for (int x = margin; x < width - margin; x++) inner.argb.push_back(At(x, y));
    }
    return inner;
  }

  // The colour most of its opaque pixels have: a disc's face, a swatch's face.
  int MainColour() const {
    std::map<int, int> counts;
    for (const int pixel : argb) {
      if (Alpha(pixel) == 0xff) counts[pixel]++;
    }
    int best = 0, most = 0;
    for (const auto& [colour, count] : counts) {
      if (count > most) best = colour, most = count;
    }
    return best;
  }
};

Picture Frame(const ResourceManager& pack, int set, int frame, int width, int height) {
  Picture picture{width, height, std::vector<int>(static_cast<size_t>(width * height), 0)};
  const auto sprite = pack.seb[set]->GetSprite(frame, 0);
  if (!sprite.IsDrawn()) return picture;
  const Array<int> pixels =
      pack.img[set]->GetARGBPixels(sprite.U(), sprite.V(), sprite.W(), sprite.H());
  for (int y = 0; y < sprite.H(); y++) {
    for (int x = 0; x < sprite.W(); x++) {
      const int px = sprite.X() + x, py = sprite.Y() + y;
      if (px < 0 || py < 0 || px >= width || py >= height) continue;
      picture.argb[static_cast<size_t>(py * width + px)] = pixels[y * sprite.W() + x];
    }
  }
  return picture;
}

class PromotionBadgeTest : public test::MachineTest {
 protected:
  PromotionBadgeTest() : MachineTest({.width = 480, .height = 600}) {}
  ~PromotionBadgeTest() override { test::ForgetTheEndedGame(); }

  // The game's own common pack, deciphered as the game's shell reads it.
  static Ref<ResourceManager> CommonPack() {
    Encrypter::SetEncryptionKey(Encrypter::RecordKey());
    AssetReader::SetSecurity(Array<int64_t>(0), true);
    const auto pack = MakeRef<ResourceManager>();
    pack->Load(Storage::Read(Storage::MEDIA_RESOURCE, 0, "wrestling_com.dat"));
    return pack;
  }
};

// Every colour and logo that a promotion may have, the new game's choices among them: its badge
// tag names a registered emblem, and that emblem is the promotion's small badge.
TEST_F(PromotionBadgeTest, TheEmblemInATextIsThePromotionsSmallBadge) {
  Host host([] { return Ref<pivra::morla::ui::IApplication>(MakeRef<Main>()); },
            MakeRef<ScriptedPlugin>());
  for (int frame = 0; frame < 3000; frame++) {
    host.Step();
    const auto top = FormManagerBase::GetInstance()->GetTopForm();
    if (top && top->GetId() == AppData::FORMID_TITLE) break;
  }
  const Ptr<AppData> hub = AppData::GetInstance();
  ASSERT_TRUE(hub->resWrestlingCom_ && hub->organizationData_.Length() > 0);
  OrganizationData& own = *hub->organizationData_[0];
  const auto check = [&](int colour, int logo) {
    own.Change_paramValue(OrganizationData::PARAMI_COLOR_INDEX, colour);
    own.Change_paramValue(OrganizationData::PARAMI_LOGO_INDEX, logo);
    for (const bool isNews : {false, true}) {
      const String tag = own.Get_iconPic(isNews);
      ASSERT_TRUE(tag.StartsWith("<pic=") && tag.EndsWith(">")) << tag.Utf8();
      const String key = tag.Substring(5, tag.Length() - 6);
      const auto pictograph = TextLayout::GetPictograph(key);
      ASSERT_TRUE(pictograph) << key.Utf8();
      EXPECT_FALSE(pictograph->IsBlank()) << key.Utf8();
      EXPECT_TRUE(pictograph->Seb ==
                  hub->resWrestlingCom_->seb[RESWRESTLINGCOM_SEB_EMBLEM_1 + colour])
          << key.Utf8();
      EXPECT_EQ(pictograph->Frame, logo) << key.Utf8();
    }
  };
  for (const int colour : OrganizationData::Get_newGameColorList()) {
    for (const int logo : OrganizationData::Get_newGameLogoList()) check(colour, logo);
  }
  for (int colour = 0; colour < PROMOTION_COLOURS; colour++) {
    for (int logo = 0; logo < LOGOS; logo++) check(colour, logo);
  }
  host.Quit();
  TakeErrors();
}

TEST_F(PromotionBadgeTest, TheEmblemsAreTheSmallBadgesPixelForPixel) {
  const auto pack = CommonPack();
  constexpr int SIZE = 16;
  for (int colour = 0; colour < PROMOTION_COLOURS; colour++) {
    const Picture disc = Frame(*pack, RESWRESTLINGCOM_SEB_ORG_BADGE_MINI, colour, SIZE, SIZE);
    for (int logo = 0; logo < LOGOS; logo++) {
      const Picture mark = Frame(*pack, RESWRESTLINGCOM_SEB_ORG_LOGO_MINI, logo, SIZE, SIZE);
      const Picture emblem = Frame(*pack, RESWRESTLINGCOM_SEB_EMBLEM_1 + colour, logo, SIZE, SIZE);
      int differing = 0;
      for (int y = 0; y < SIZE; y++) {
        for (int x = 0; x < SIZE; x++) {
          // The logo's pixels are opaque or clear; where it is clear the disc shows.
          const int expected = Picture::Alpha(mark.At(x, y)) != 0 ? mark.At(x, y) : disc.At(x, y);
          differing += emblem.At(x, y) != expected;
        }
      }
      EXPECT_EQ(differing, 0) << "colour " << colour << ", logo " << logo;
    }
  }
  pack->Dispose();
}

// The colour a player picks in the new game is the colour of the badge's disc, large and small,
// and the large badge stands in the 48-pixel cell of the match entry above its stars.
TEST_F(PromotionBadgeTest, TheSwatchesAndBothBadgesShowOneColour) {
  const auto pack = CommonPack();
  for (const int colour : OrganizationData::Get_newGameColorList()) {
    // The swatch's face, inside its ink mount.
    const int swatch =
        Frame(*pack, RESWRESTLINGCOM_SEB_ICON_TEAM01, colour, 12, 12).Inside(2).MainColour();
    EXPECT_EQ(Frame(*pack, RESWRESTLINGCOM_SEB_ORG_BADGE_MINI, colour, 16, 16).MainColour(), swatch)
        << colour;
    EXPECT_EQ(Frame(*pack, RESWRESTLINGCOM_SEB_ORG_BADGE, colour, 44, 38).MainColour(), swatch)
        << colour;
    // And it reads as the colour the logo's ground and the wrestlers' wear take from the
    // promotion's strong shade: the palette's nearest colour, not a neighbouring hue. The light
    // blue swatch was a pale sky blue beside a bright cyan ground.
    const int ground = OrganizationData::Get_colorValue(colour, 0);
    const auto channel = [](int argb, int shift) { return (argb >> shift & 0xff); };
    int distance = 0;
    for (const int shift : {16, 8, 0}) {
      const int d = channel(swatch, shift) - channel(ground, shift);
      distance += d * d;
    }
    EXPECT_LE(distance, 90 * 90) << "colour " << colour << ": swatch " << std::hex << swatch
                                 << ", ground " << ground;
  }
  // It fills the cell from (23, 55) and leaves the stars at y 94 their room.
  const auto large = pack->seb[RESWRESTLINGCOM_SEB_ORG_BADGE]->GetSprite(0, 0);
  EXPECT_GE(large.W(), 40);
  EXPECT_LE(large.X() + large.W(), 44);
  EXPECT_LE(large.Y() + large.H(), 39);
  const auto small = pack->seb[RESWRESTLINGCOM_SEB_ORG_BADGE_MINI]->GetSprite(0, 0);
  EXPECT_EQ(small.W(), 16);
  EXPECT_EQ(small.H(), 16);
  pack->Dispose();
}

}  // namespace
