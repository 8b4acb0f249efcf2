// Match booking: the organization list (type 57), where the player picks whom to challenge.
#include <algorithm>

#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/match/BookingCommon.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

// The booking screens' names, from BookingCommon.h.
using namespace matchdraw;
using namespace booking;

namespace {

// The friendship meter's length: from the level to the box's right edge.
constexpr int FRIEND_METER_W = 90;
// The large badge's width: its stars stand centred under it.
constexpr int BADGE_W = 44;
// The badges and their yellow frames stand clear of the window frame's inner line.
constexpr int BADGE_X = 39, BADGE_PITCH = 46;

void Init_type_matchEntryTop(SubForm& f) {
  Vector<Ptr<OrganizationData>> list;
  for (const auto& org : Hub().organizationData_) {
    if (org && !org->Is_userData()) list.Add(org);
  }
  f.ary1_ = list;
}

Vector<Ptr<OrganizationData>> Organizations(const SubForm& f) {
  return f.ary1_.As<Ptr<OrganizationData>>();
}

void Update_type_matchEntryTop(SubForm& f) {
  const auto list = Organizations(f);
  const int n = list.Size();
  auto& canvas = *f.canvas_;
  if (n > 0) {
    // Two rows of four, kept within the list when it is shorter.
    if (canvas.CheckKeyRepeat(KeyBits::KEY_UP) || canvas.CheckKeyRepeat(KeyBits::KEY_DOWN)) {
      const int next = f.select_ < 4 ? f.select_ + 4 : f.select_ - 4;
      if (next < n) f.select_ = next;
    }
    const int rowStart = f.select_ / 4 * 4;
    const int rowLen = std::min(4, n - rowStart);
    if (canvas.CheckKeyRepeat(KeyBits::KEY_LEFT)) {
      f.select_ = rowStart + Mod(f.select_ - rowStart + rowLen - 1, rowLen);
    } else if (canvas.CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
      f.select_ = rowStart + Mod(f.select_ - rowStart + 1, rowLen);
    }
    f.select_ = std::clamp(f.select_, 0, n - 1);
    if (SelectRepeat(f)) {
      const auto org = list[f.select_];
      if (org->state_ == data::BaseData::STATE_FINDED) {
        f.Push(OpenOpponents(org));
        org->new_ = false;
      }
      return;
    }
  }
  if (Back()) {
    OrganizationData::Remove_newMark();
    f.Pop();
  }
}

void Draw_type_matchEntryTop(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  const auto list = Organizations(f);
  hub.Draw_window_wrestling(g, 216, 187, f.LT("試合エントリー"), 21, 0);
  for (int i = 0; i < list.Size() && i < 8; i++) {
    const auto& org = list[i];
    const int c = i % 4, r = i / 4;
    const bool found = org->state_ == data::BaseData::STATE_FINDED;
    const int x = BADGE_X + BADGE_PITCH * c;
    org->Draw_icon(g, x, 55 + 52 * r, false, true);
    // The stars are left out while the pack has no star sprites.
    if (found && HasSeb(hub.resWrestlingCom_, OrganizationData::SEB_COMPLETE_STAR))
      org->Draw_completeStar(g, x + BADGE_W / 2, 94 + 52 * r, Graphics::ANCHOR_CENTER);
    // A found promotion's badge is highlighted by a first click and opened by a click on it when
    // highlighted; an unknown one opens nothing, so one click only highlights it anyway.
    surface::GameView::AddTouch(g, surface::GameView::ID_RECT, x - 2, 53 + 52 * r, 48, 48,
                                0x20000 | i,
                                found ? pivra::morla::surface::TouchOption::Create(
                                            pivra::morla::surface::TouchOption::FLAG_MARKER)
                                      : nullptr);
    if (i == f.select_) {
      g.SetColor(Rgb(251, 248, 1));
      g.DrawRect(static_cast<float>(x - 3), static_cast<float>(52 + 52 * r), 49, 49);
      g.DrawRect(static_cast<float>(x - 2), static_cast<float>(53 + 52 * r), 47, 47);
      // The badges stand two pixels apart, so the hand stands inside the chosen badge's frame, at
      // its top left corner, which the round badge leaves clear: beside it, it lay over the badge
      // to its left.
      SubForm::Draw_cellCornerCursor(g, x - 1, 55 + 52 * r, f.frame_);
    }
    // The NEW mark lies over the selection frame, whose top edge would otherwise hide its letters.
    if (found && (org->Is_new() || org->Is_exist_belongCharaInfoNew())) {
      SubForm::Draw_newMark(g, x + 23, 52 + 52 * r, f.frame_, Graphics::ANCHOR_LEFT);
    }
  }
  hub.Draw_box(g, 14, 156, 212, 54);
  if (list.IsEmpty()) return;
  const auto& org = list[std::clamp(f.select_, 0, list.Size() - 1)];
  const bool found = org->state_ == data::BaseData::STATE_FINDED;
  const int colour = found ? org->Get_paramValue(OrganizationData::PARAMI_COLOR_INDEX) : 9;
  DrawSeb(g, hub.resWrestlingCom_, RESWRESTLINGCOM_SEB_BOOKING_OWNER_BACK,
          std::clamp(colour, 0, OrganizationData::ORGANIZATION_COLOR_MAX - 1), 17, 159);
  // The owner stands on his stage and is kept within it: the stage is shorter than he is, so he
  // stands low enough for his head and hat to be whole, his feet below its edge.
  g.PushClip(17, 159, 43, 47);
  // One not yet discovered stands there as a grey silhouette.
  if (!found) g.PushBlendMode(Graphics::BLEND_COLOR, 120, 120, 120, 255);
  org->Draw_chara(g, 38, 206, 1, false, SubForm::WINDOWCHARA_SEB_TATI, 0);
  if (!found) g.PopBlendMode();
  g.PopClip();
  DrawImg(g, hub.resWrestlingCom_, RESWRESTLINGCOM_IMG_BOOKING_NAME_BAR, 63, 159);
  // The plate's cream is 11 pixels high: size 9 leaves a margin above the capitals and below the
  // descenders, where size 10 met the rims.
  Text(g, found ? org->Get_name() : String("？？？？"), 143, 162, AppData::COLOR_BLUE, 9,
       Graphics::ANCHOR_CENTER, 156);
  if (!found) {
    Text(g, f.LT("まだ発見されていません"), 143, 183, AppData::COLOR_BLACK, 10,
         Graphics::ANCHOR_CENTER, 156);
    return;
  }
  // The champion's plate: white on a dark bar, so that it reads on the white box. The word keeps
  // 2 pixels off each end of the bar's dark middle (65 to 100), and the plate keeps off the
  // handshake of the friendship line below it.
  DrawImg(g, hub.resWrestlingCom_, RESWRESTLINGCOM_IMG_CHAMPION_PLATE, 62, 177);
  Text(g, f.LT("ﾁｬﾝﾋﾟｵﾝ"), 82, 179, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER, 31);
  if (const auto champ = org->Get_championData()) {
    champ->Draw_faceIcon2(g, 104, 176, 1, 1, 1, 0, false);
    const auto now = champ->Get_belongOrganizationData(false);
    const bool ours = now && now->Is_userData();
    Text(g, champ->Get_name(champ->Get_maskTeamId(1)), 122, 179,
         ours ? AppData::COLOR_BLUE : AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 98);
  }
  // The friendship line sits right of the swatch, where the handshake does not cover the level.
  SubForm::Draw_shakeHand(g, 64, 192);
  Text(g, "Lv" + String::Of(org->Get_friendLv()), 92, 196, AppData::COLOR_BLACK, 10,
       Graphics::ANCHOR_LEFT, 30);
  UserData::Draw_meter(g, 122, 199, UserData::METERID_ORGANIZE_FRIEND,
                       Array<int>{org->Get_friendPoint_meterRate(), FRIEND_METER_W});
}

}  // namespace

namespace subform {
extern const ScreenOps kMatchEntryTop{Init_type_matchEntryTop, Draw_type_matchEntryTop,
                                      Update_type_matchEntryTop};
}  // namespace subform

}  // namespace quilmar::form
