#include "framework/foundation/text/StringUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/TextLayout.h"
#include "game/data/items/ItemData.h"
#include "game/shell/AppData.h"
#include "game/shell/loading/BootFormAtlas.h"

namespace quilmar::form {

using pivra::morla::ui::ResourceManager;
using pivra::morla::ui::TextLayout;
using pivra::morla::util::StringUtil;

namespace {

constexpr int SEB_HP_ICON = 120, SEB_PARAMETER_ICONS = 42, SEB_POINT_ICONS = 92,
              SEB_ACTIVITY_ICONS = 180, SEB_FACILITY_ICONS = 96, SEB_SEASONS = 95,
              SEB_EMBLEM_FIRST = 219, SEB_FRIEND_ICON = 235, SEB_FACE_ICONS = 236,
              SEB_TYPE_ICONS = 237, SEB_SKILL_ICONS = 39, SEB_STAR_LARGE = 143,
              SEB_FACILITY_VALUES = 144, SEB_TYPE_PLATES = 127, TYPE_PLATES = 10;
constexpr int HEAD_IDS[] = {32, 40, 44, 116, 219, 257, 270, 303};
constexpr int HEAD_SET_OFFSET = 100;
// A promotion's emblem in a text is its small badge: one sprite set a promotion colour, one frame a
// logo, as the badge tag names them (OrganizationData::Get_iconPic).
constexpr int EMBLEM_COLOURS = 10, EMBLEM_LOGOS = 12;
// The events' icons: five of their own, the four seasons, then seven more.
constexpr int ACTIVITY_ICONS = 16;

// A registration with the usual placement: wait 0, x 2, y -2, margin 1, scale 100, no colour.
struct Placement {
  int x = 2, y = -2, scale = 100;
};

void Add(const String& key, const ResourceManager& pack, int set, int frame, Placement at = {}) {
  TextLayout::AddPictograph(key, pack.seb[set], frame, 0, at.x, at.y, 1, at.scale, false);
}

void AddRun(const String& prefix, const ResourceManager& pack, int set, int count,
            Placement at = {}, int frameOffset = 0) {
  for (int n = 0; n < count; n++) Add(prefix + String::Of(n), pack, set, n + frameOffset, at);
}

String Digits(int value, int width) { return StringUtil::FormatString(value, width, u'0'); }

}  // namespace

void BootFormAtlas::Set_pic() {
  pivra::morla::ui::Graphics::SetAutoTextLayout(true);
  TextLayout::ClearPictographs();
  const auto& hub = *main::AppData::GetInstance();
  const auto& wrestling = *hub.resWrestlingCom_;
  Add("sta0", wrestling, SEB_HP_ICON, 0);
  for (int n = 1; n <= 6; n++) Add("sta" + String::Of(n), wrestling, SEB_PARAMETER_ICONS, n);
  AddRun("poi", wrestling, SEB_POINT_ICONS, 2);
  AddRun("eve", wrestling, SEB_ACTIVITY_ICONS, ACTIVITY_ICONS);
  AddRun("con", wrestling, SEB_FACILITY_ICONS, 11);
  AddRun("sea", *hub.resCom_, SEB_SEASONS, 4, {}, 4);
  // Rows with the same icon make the same key; the later one updates it.
  for (const auto& item : hub.itemData_) {
    if (!item) continue;
    const Array<int> icon = item->Get_iconParam();
    Add("ite" + String::Of(icon[0]) + "_" + String::Of(icon[1]) + "_" + String::Of(icon[2]),
        wrestling, icon[1], icon[2]);
  }
  for (int id : HEAD_IDS) {
    const String key = "chara_" + Digits(id, 3);
    Add(key, *hub.resCharaWHead_, id + HEAD_SET_OFFSET, 1);
    Add(key + "_2", *hub.resCharaWHead_, id + HEAD_SET_OFFSET, 4);
  }
  for (const auto& [prefix, at] :
       {std::pair(String("tl"), Placement{}), std::pair(String("tl2_"), Placement{2, 0, 80})}) {
    for (int colour = 0; colour < EMBLEM_COLOURS; colour++) {
      for (int logo = 0; logo < EMBLEM_LOGOS; logo++) {
        Add(prefix + Digits(colour, 2) + "_" + Digits(logo, 2), wrestling,
            SEB_EMBLEM_FIRST + colour, logo, at);
      }
    }
  }
  AddRun("icf", wrestling, SEB_FACE_ICONS, 10, {2, 0, 80});
  AddRun("ict", wrestling, SEB_TYPE_ICONS, 39);
  // A type's icon stands on its coloured plate, in a text as on the lists: the plate takes no room
  // of its own, so the icon that follows it in the text is drawn on it.
  for (int plate = 0; plate < TYPE_PLATES; plate++) {
    const auto& set = wrestling.seb[SEB_TYPE_PLATES];
    const auto bounds = set->GetBRect(plate);
    const int right = bounds.X + bounds.Width;
    const Placement at{};
    TextLayout::AddPictograph("itp" + String::Of(plate), set, plate, 0, at.x, at.y, -(right + at.x),
                              at.scale, false);
  }
  AddRun("ics", wrestling, SEB_SKILL_ICONS, 59);
  AddRun("star", *hub.resZorvikCom_, SEB_STAR_LARGE, 2, {1, -1, 100});
  AddRun("icfri", wrestling, SEB_FRIEND_ICON, 1);
  AddRun("chs", *hub.resDrellCom_, SEB_FACILITY_VALUES, 3);
}

}  // namespace quilmar::form
