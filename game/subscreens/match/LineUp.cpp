// Match booking: the player's line-up (type 60), its team name and team work.
#include "game/subscreens/match/LineUp.h"

#include <algorithm>

#include "Rows.h"
#include "game/shell/app/MainPanel.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/CharaList.h"
#include "game/subscreens/match/BookingCommon.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

// The booking screens' names, from BookingCommon.h.
using namespace matchdraw;
using namespace booking;

namespace {

constexpr int EVENT_INIT_ENTRY_MY_HPDECRE = rows::EVENT_BOOKED_WHILE_HURT;
constexpr int EVENT_NOTENOUGH_TAG = rows::EVENT_TAG_NEEDS_TWO,
              EVENT_NOTENOUGH_6TAG = rows::EVENT_SIX_MAN_NEEDS_THREE;
constexpr int ME_MT_SELECTID_ENTRY = 10;
// The right end of a line-up row's HP figure, as the meter anchors it.
constexpr int LINEUP_HP_RIGHT = 205;
// A place's face and name stand far enough into its plate that the hand pointing at the chosen
// place stands on the plate's cream, a column of it clear of the gold rim at the outer step of its
// bob, and its tip two pixels short of the face at the forward step. Over the rim, the hand read
// as lying on it. The names end a little left of the HP label.
constexpr int LINEUP_FACE_X = 49, LINEUP_NAME_X = 69, LINEUP_NAME_W = 98;

// ---- Line-up (60)

int SlotCount(const SubForm& f) { return FormatOf(f); }

void Update_matchEntryMyTop_tempName(const SubForm& f) {
  const int format = FormatOf(f);
  if (format == OrganizationData::MATCHFORMAT_SINGLE || LineUp::MATCHENTRYMYTOP_TEMPNAME_UPDATE) {
    return;
  }
  UserData& state = State();
  if (format == OrganizationData::MATCHFORMAT_6TAG && state.Get_matchEntry_charaData(2)) {
    LineUp::matchEntryMyTop_tempName = SubForm::LT("3ﾀｯｸﾞﾁｰﾑ");
  } else {
    const auto a = state.Get_matchEntry_charaData(0), b = state.Get_matchEntry_charaData(1);
    LineUp::matchEntryMyTop_tempName =
        SubForm::LT("<0>・<1>ﾍﾟｱ", (a ? a->Get_shortName(0) : String("")) + "\t" +
                                       (b ? b->Get_shortName(0) : String("")));
  }
  LineUp::MATCHENTRYMYTOP_TEMPNAME_UPDATE = true;
}

void OnFinishMethod_setTagName(int format, const String& ret) {
  if (!ret) return;
  LineUp::matchEntryMyTop_tempName = ret;
  if (const auto team = LineUpTeam(format)) team->Set_name(ret);
}

void Init_type_matchEntryMyTop(SubForm& f) {
  const int format = FormatOf(f);
  if (format != OrganizationData::MATCHFORMAT_SINGLE) {
    f.SetSoftLabel(String(AppData::softLabels_[15]),
                   String(AppData::softLabels_[AppData::SOFT_MODORU]), nullptr, nullptr);
  }
  UserData& state = State();
  for (int slot = 0; slot < SlotCount(f); slot++) {
    if (state.Get_matchEntry_charaDataId(slot) >= 0) continue;
    for (const auto& c : state.memberPlayerDataList_) {
      if (!c || c->state_ != 1) continue;
      bool held = false;
      for (int k = 0; k < 3; k++) held = held || state.Get_matchEntry_charaDataId(k) == c->id_;
      if (held) continue;
      state.Set_matchEntry_charaDataId(slot, c);
      break;
    }
  }
  LineUp::MATCHENTRYMYTOP_TEMPNAME_UPDATE = false;
}

void Update_type_matchEntryMyTop(SubForm& f) {
  UserData& state = State();
  AppData& hub = Hub();
  const int format = FormatOf(f);
  const int last = SlotCount(f) - 1;
  if (f.frame_ == 1 && format == OrganizationData::MATCHFORMAT_SINGLE &&
      !hub.CheckAlreadyEvent(EVENT_INIT_ENTRY_MY_HPDECRE)) {
    // An empty first slot has nobody to check.
    if (const auto c = state.Get_matchEntry_charaData(0)) {
      const int wins = c->paramI_[CharacterData::PARAMI_WINNUM];
      const int losses = c->paramI_[CharacterData::PARAMI_LOSENUM];
      if (c->Get_gameHpMax() - c->Get_gameHp(0) > 14 && wins + losses > 0) {
        hub.ExecEvent(EVENT_INIT_ENTRY_MY_HPDECRE, c->Get_name(0), nullptr, 0, -1, 0, 0);
      }
    }
  }
  Update_matchEntryMyTop_tempName(f);
  if (f.subForm_ && f.subForm_->GetProcessMode() == pivra::morla::form::FormBase::MODE_FINISH) {
    const int result = f.subForm_->result_;
    f.subForm_ = nullptr;
    if (result == 0) Book(f);
    return;
  }
  auto& canvas = *f.canvas_;
  if (canvas.CheckKeyRepeat(KeyBits::KEY_UP)) {
    f.select_ = f.select_ == 0                      ? ME_MT_SELECTID_ENTRY
                : f.select_ == ME_MT_SELECTID_ENTRY ? last
                                                    : f.select_ - 1;
  } else if (canvas.CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    f.select_ = f.select_ == ME_MT_SELECTID_ENTRY ? 0
                : f.select_ == last               ? ME_MT_SELECTID_ENTRY
                                                  : f.select_ + 1;
  }
  if (f.select_ != ME_MT_SELECTID_ENTRY) f.select_ = std::clamp(f.select_, 0, last);
  if (SelectRepeat(f)) {
    if (f.select_ != ME_MT_SELECTID_ENTRY) {
      f.Push(CharaList::OpenMatchEntry(f.select_, format));
    } else if (!state.Is_matchCharaNumOk(format)) {
      if (format == OrganizationData::MATCHFORMAT_TAG) {
        hub.ExecEvent(EVENT_NOTENOUGH_TAG, nullptr, nullptr, 0, -1, 0, 0);
      } else if (format == OrganizationData::MATCHFORMAT_6TAG) {
        hub.ExecEvent(EVENT_NOTENOUGH_6TAG, nullptr, nullptr, 0, -1, 0, 0);
      }
    } else {
      const auto confirm = OpenConfirm(f, LineUp::matchEntryMyTop_tempName);
      f.subForm_ = confirm;
      f.Push(confirm);
    }
    return;
  }
  if (Back()) {
    f.Pop();
  } else if (format != OrganizationData::MATCHFORMAT_SINGLE &&
             hub.IsPushSoftLabel(AppData::SOFT_CHANGETAGNAME)) {
    const auto team = LineUpTeam(format);
    auto panel =
        MakeRef<panel::MainPanel>(SubForm::LT("タッグの名前(全角７文字)"),
                                  team ? team->Get_name() : LineUp::matchEntryMyTop_tempName, 14);
    panel->Show(f.canvas_,
                [panel, format](const String& ret) { OnFinishMethod_setTagName(format, ret); });
  }
}

// The team-work value of the line-up: the registered team's, else the slots' own.
int LineUpTeamWork(int format) {
  if (const auto team = LineUpTeam(format)) return team->Get_teamWorkValue();
  UserData& state = State();
  const int n = format == OrganizationData::MATCHFORMAT_6TAG ? 3 : 2;
  FixedArray<Ptr<CharacterData>, 3> slots{};
  for (int i = 0; i < n; i++) slots[i] = state.Get_matchEntry_charaData(i);
  return TagData::Get_teamWorkValue(n, Span<const Ptr<CharacterData>>(slots.data(), n));
}

void Draw_type_matchEntryMyTop(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  UserData& state = State();
  const int format = FormatOf(f);
  hub.Draw_window_wrestling(g, 216, 176, f.LT("出場選手を選択"), 21, 0);
  // The box reaches the frame, as the lists' boxes do, leaving the slot's hand a column of its
  // white beside its grey border.
  hub.Draw_box(g, 17, 72, 206, 85);
  // The header's blue and black stand on the cream plate of the booking screens, not on the
  // window's blue.
  DrawImg(g, hub.resWrestlingCom_, RESWRESTLINGCOM_IMG_BOOKING_WIDE_BAR, 21, 54);
  if (format == OrganizationData::MATCHFORMAT_SINGLE) {
    Text(g, state.Get_userOrganizationName(true, false), 120, 58, AppData::COLOR_BLUE, 10,
         Graphics::ANCHOR_CENTER, 172);
  } else {
    Text(g, FormatName(format), 26, 58, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT, 70);
    const auto team = LineUpTeam(format);
    Text(g, team ? team->Get_name() : LineUp::matchEntryMyTop_tempName, 213, 58,
         AppData::COLOR_BLACK, 10, Graphics::ANCHOR_RIGHT, 70);
  }
  const int top = format == 1 ? 106 : format == 2 ? 86 : 75;
  for (int slot = 0; slot < SlotCount(f); slot++) {
    const int y = top + 21 * slot;
    const bool sel = f.select_ == slot;
    if (sel) {
      g.SetColor(AppData::COLOR_SELECTRECT);
      g.FillRect(24, static_cast<float>(y - 2), 190, 20);
    }
    // A first click on a slot highlights it, a click on the highlighted slot opens it.
    surface::GameView::AddTouch(g, surface::GameView::ID_RECT, 24, y - 2, 190, 20, 0x20000 | slot,
                                pivra::morla::surface::TouchOption::Create(
                                    pivra::morla::surface::TouchOption::FLAG_MARKER));
    DrawSeb(g, Hub().resWrestlingCom_, RESWRESTLINGCOM_SEB_LINEUP_ROW, sel ? 1 : 0, 25, y - 1);
    const auto c = state.Get_matchEntry_charaData(slot);
    if (c) {
      c->Draw_faceIcon2(g, LINEUP_FACE_X, y, 1, 0, 1, 0, false);
      Text(g, c->Get_name(0), LINEUP_NAME_X, y + 3,
           sel ? AppData::COLOR_BLACK : AppData::COLOR_WHITE, 10, Graphics::ANCHOR_LEFT,
           LINEUP_NAME_W);
      // The HP figure and its gauge under it, 12 pixels together, stand on the row's cream, clear
      // of its gold rim below and to the right; the gauge is 2 pixels wider than the meter's
      // anchor allows for. The label's letters end on its row 6, the figures on their plate's
      // row 5: one line.
      SubForm::Draw_strHp(g, LINEUP_HP_RIGHT - 22, y, Graphics::ANCHOR_RIGHT);
      c->Draw_hpMeter2(g, LINEUP_HP_RIGHT, y + 1, Graphics::ANCHOR_RIGHT, 0);
    } else {
      Text(g, "----------", LINEUP_NAME_X, y + 3, sel ? AppData::COLOR_BLACK : AppData::COLOR_WHITE,
           10, Graphics::ANCHOR_LEFT, LINEUP_NAME_W);
    }
    // Over the plate's end, so drawn after it.
    if (sel) SubForm::Draw_cursor(g, LINEUP_FACE_X + 1, y + 9, f.frame_);
  }
  if (format != OrganizationData::MATCHFORMAT_SINGLE) {
    const int value = LineUpTeamWork(format);
    const int rate = TagData::Get_teamWork_meterRate(value);
    DrawImg(g, Hub().resWrestlingCom_, RESWRESTLINGCOM_IMG_BOOKING_WIDE_BAR, 21, 138);
    // The labels start inside the plate's frame, as the booking screens' other plates do.
    const int used =
        Text(g, f.LT("ﾁｰﾑﾜｰｸ"), 26, 142, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT, 50);
    LineUp::Draw_icon_teamWorkEva(g, 29 + SubForm::Get_strLen(g, f.LT("ﾁｰﾑﾜｰｸ"), used), 139, rate);
    Text(g, f.LT("ﾀﾞﾒｰｼﾞUP") + " +" + String::Of(TagData::Get_teamWorkValue_addDamage(value)) + "%",
         167, 142, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_RIGHT, 80);
    UserData::Draw_meter(g, 170, 142, UserData::METERID_GAGE_TEAMWORK, Array<int>{rate});
  }
  f.Draw_systemButton1_select(g, 120, 168, f.LT("エントリーする"), 117, ME_MT_SELECTID_ENTRY,
                              f.select_ == ME_MT_SELECTID_ENTRY);
}

}  // namespace

void LineUp::Draw_icon_teamWorkEva(Graphics& g, int ox, int oy, int teamWorkEva) {
  const int frame = teamWorkEva < 30 ? 2 : teamWorkEva < 70 ? 1 : 0;
  matchdraw::DrawSeb(g, SubForm::apdat_->resCom_, 167, frame, ox, oy);
}
namespace booking {

Ref<SubForm> OpenLineUp(const SubForm& opponent) {
  const auto lineUp = MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_MY_TOP);
  CopyOpponent(opponent, *lineUp);
  return lineUp;
}

}  // namespace booking

namespace subform {
extern const ScreenOps kMatchEntryMyTop{Init_type_matchEntryMyTop, Draw_type_matchEntryMyTop,
                                        Update_type_matchEntryMyTop};
}  // namespace subform

}  // namespace quilmar::form
