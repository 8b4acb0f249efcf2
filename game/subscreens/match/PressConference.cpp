// The press conference before a match (type 62) and the stand-alone comment choice (63).
#include "game/subscreens/match/PressConference.h"

#include <algorithm>
#include <cstdlib>

#include "Enums.h"
#include "Rows.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/surface/TouchOption.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/story/FukidashiData.h"
#include "game/data/wrestlers/PressCommentData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/MatchManager.h"
#include "game/state/TournamentRound.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/match/MatchDraw.h"
#include "game/subscreens/match/MatchRules.h"
#include "game/town/GameUtil.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using data::CharacterData;
using data::OrganizationData;
using data::PressCommentData;
using game::GameUtil;
using game::MatchManager;
using game::UserData;
using main::AppData;
using pivra::morla::surface::TouchOption;
using namespace matchdraw;
namespace rules = matchrules;

namespace {

// The anger mark of a side whose power a comment raised, or the drops of one it lowered.
void DrawPowerMark(Graphics& g, int x, int y, int power) {
  DrawSeb(g, Hub().resWrestlingCom_,
          power > 0 ? RESWRESTLINGCOM_SEB_ICON_ANGRY02 : RESWRESTLINGCOM_SEB_ICON_DILUTION02, 0, x,
          y);
}

// The special column of a comment row: its marks and words share the room right of the
// excitement bars, and end a few pixels short of the list box's border at 219, which they ran to.
constexpr int POWER_MARK_W = 10, COMBO_ICON_W = 16, SPECIAL_ROOM = 36, SPECIAL_RIGHT = 214,
              SEB_COMBO_ICON = 194;

constexpr int BGM_INTERVIEW = 200;
// The lists' box stands against the window's frame, and a hand over its edge read as cut by the
// frame: the hand stands on the chosen row's highlight, at either step of its bob, its tip at
// HAND_TIP. The comment rows' skill icon stands two pixels clear of it, where flush with the
// tip at the bob's forward step it read as touched; the comment's words keep their place.
constexpr int COMMENT_HAND_TIP = 33, COMMENT_ICON_X = 40, COMMENT_TEXT_X = 58, TALK_HAND_TIP = 35;
// The room of a comment's words, from the end of its skill icon to the excitement bars.
constexpr int COMMENT_ROOM = 78;
constexpr int EVENT_MATCHPRI_INTERVIEW_START = rows::EVENT_INTERVIEW_START,
              EVENT_MATCHPRI_INTERVIEW_MIDDLE = rows::EVENT_INTERVIEW_MIDDLE,
              EVENT_MATCHPRI_INTERVIEW_END = rows::EVENT_INTERVIEW_END;
constexpr int TALKCHARA_TYPE_CHARA = enums::speaker::WRESTLER;
constexpr int WORKI_PC_VOLTAGEUP1 = 0, WORKI_PC_VOLTAGEUP2 = 1, WORKI_PC_CHARA1_FUKIDASHICNT = 8,
              WORKI_PC_CHARA2_FUKIDASHICNT = 9, WORKI_PC_ADD_FRIENDPOINT = 10, WORKI_PC_MAX = 11;
// The handshake picture's width, and the room of the friendship line beside it.
constexpr int HANDSHAKE_W = 24, FRIEND_LINE_MAX = 170;
constexpr int WORKS_PC_CHARA1_FUKIDASHI = 0, WORKS_PC_CHARA2_FUKIDASHI = 1, WORKS_PC_MAX = 2;
constexpr int PC_ANIMEIDX_00_WAIT = 0, PC_ANIMEIDX_01_BTMTALK_START1 = 1,
              PC_ANIMEIDX_012_BTMTALK_START1 = 2, PC_ANIMEIDX_02_BTMTALK_START2 = 3,
              PC_ANIMEIDX_03_WAIT = 4, PC_ANIMEIDX_031_FUKIDASHI_MY = 5, PC_ANIMEIDX_032_WAIT = 6,
              PC_ANIMEIDX_04_ADVERTISE_UP = 7, PC_ANIMEIDX_05_WAIT = 8,
              PC_ANIMEIDX_06_BTMTALK_NEXT = 9, PC_ANIMEIDX_061_SELECT = 10,
              PC_ANIMEIDX_07_WAIT = 11, PC_ANIMEIDX_08_FUKIDASHI_ENEMY = 12,
              PC_ANIMEIDX_09_WAIT = 13, PC_ANIMEIDX_10_ADVERTISE_UP = 14, PC_ANIMEIDX_11_WAIT = 15,
              PC_ANIMEIDX_112_WAIT = 17, PC_ANIMEIDX_12_BTMTALK_END1 = 18,
              PC_ANIMEIDX_13_BTMTALK_END2 = 19;
constexpr int PC_SELECT = PC_ANIMEIDX_061_SELECT,
              PC_FRIEND_UP = PressConference::PC_ANIMEIDX_111_FRIEND_UP;
// The friendship tweens' phase ends; the state's 58 frames are the last.
constexpr FixedArray<int, 6> PC_FRIEND_ANIME{5, 17, 27, 47, 52, 58};
static_assert(PC_FRIEND_ANIME[5] == PressConference::PC_ANIME[PC_FRIEND_UP]);

// True in the frame in which the state machine has just moved on.
bool Is_anime_changeNextState(const SubForm& f) {
  return f.animeAry_[SubForm::ANIME_CHANGE_NEXTSTATE] == 1;
}

struct PressState {
  Vector<Ptr<CharacterData>> mine, theirs;
  Vector<Ptr<PressCommentData>> offer;
  int lastAdd = 0;
};

String BalloonText(const Array<int>& ids) {
  const auto& rows = Hub().interviewFukidashiData_;
  if (!ids || ids.Length() == 0 || !rows) return "";
  const int id = ids[GameUtil::Random(ids.Length())];
  return id >= 0 && id < rows.Length() && rows[id] ? rows[id]->name_ : String("");
}

String OrgName(const Ptr<OrganizationData>& org) {
  return org ? org->Get_name() : SubForm::LT("無所属");
}

Ptr<OrganizationData> Host() { return State().Get_matchEntry_enemy_organizationData(); }

void Init_type_pressConference(SubForm& f) {
  PressState& s = f.Local<PressState>();
  UserData& state = State();
  AppData& hub = Hub();
  s.mine = state.Get_matchJoinCharaDataList(true);
  s.theirs = state.Get_matchJoinCharaDataList(false);
  f.Init_anime(SubForm::ANIMETYPE_TIMEINDIVIDUAL, Array<int>::CopyOf(PressConference::PC_ANIME));
  Array<int> init(s.theirs.Size() + 1);
  init[0] = state.Get_matchVoltage();
  for (int i = 0; i < s.theirs.Size(); i++) {
    init[i + 1] = s.theirs[i] ? s.theirs[i]->Get_friendPoint() : 0;
  }
  f.Create_anime_valueAnime(init.Length(), init);
  f.Regist_anime_btmCursor(Array<int>{PC_ANIMEIDX_01_BTMTALK_START1, PC_ANIMEIDX_02_BTMTALK_START2,
                                      PC_ANIMEIDX_06_BTMTALK_NEXT, PC_ANIMEIDX_11_WAIT,
                                      PC_ANIMEIDX_13_BTMTALK_END2});
  const auto w = s.mine.IsEmpty() ? nullptr : s.mine[0];
  FixedArray<int, 3> types{-1, -1, -1};
  for (int t = 0; t < 3 && w; t++) {
    const auto type = w->Get_equipTypeData(t);
    types[t] = type ? type->id_ : -1;
  }
  Vector<Ptr<PressCommentData>> all;
  if (hub.pressCommentData_) {
    for (const auto& c : hub.pressCommentData_) all.Add(c);
  }
  const int hero = data::SkillData::data_hero ? data::SkillData::data_hero->id_ : -1;
  s.offer =
      rules::OfferPressComments(all, types, state.paramI_[UserData::PARAMI_MATCH_WINNUM] > 0, hero);
  f.workI_ = Array<int>(WORKI_PC_MAX);
  f.workS_ = Array<String>(WORKS_PC_MAX);
  const auto first = s.theirs.IsEmpty() ? nullptr : s.theirs[0];
  f.workI_[WORKI_PC_VOLTAGEUP1] = (first ? first->xls_initPopular_ : 0) + 10;
  f.workS_[WORKS_PC_CHARA2_FUKIDASHI] =
      first ? BalloonText(first->commentAfterFukidashi_dataId_) : String("");
  state.Set_fadeOutImgPattern(1);
}

void ApplyComment(SubForm& f, const Ptr<PressCommentData>& c) {
  PressState& s = f.Local<PressState>();
  UserData& state = State();
  const auto w = s.mine.IsEmpty() ? nullptr : s.mine[0];
  const auto first = s.theirs.IsEmpty() ? nullptr : s.theirs[0];
  const bool single =
      state.Get_matchEntry_enemy_matchFormat() == OrganizationData::MATCHFORMAT_SINGLE;
  if (w) c->Proc_event(*w, first, single ? nullptr : state.Get_matchEntry_enemy_tagData());
  const int d = c->Get_typeBonusValue(c->voltage_);
  f.workI_[WORKI_PC_VOLTAGEUP2] = rules::PlayerCommentVoltage(d);
  const int power = c->spEff_ && c->spEff_.Length() > 1 ? c->spEff_[1] : 0;
  if (power != 0) {
    for (const auto& o : s.theirs) {
      if (o) o->Set_enemyPowerUpValue(1, power);
    }
  }
  for (const auto& m : s.mine) {
    if (m) m->Add_skill_exp(c->skillDataId_, c->skillUp_);
  }
  f.workS_[WORKS_PC_CHARA1_FUKIDASHI] = BalloonText(c->commentAfterFukidashi_dataId_);
  f.workI_[WORKI_PC_ADD_FRIENDPOINT] = c->friendPoint_;
}

void OpponentSpeaks(SubForm& f) {
  PressState& s = f.Local<PressState>();
  UserData& state = State();
  AppData& hub = Hub();
  const auto leader = state.Get_matchEntry_enemy_leaderCharaData();
  if (!leader) return;
  hub.ExecuteScript(leader->execsScript_press_, 0, leader->Get_name(leader->Get_maskTeamId(1)),
                    nullptr, 0, TALKCHARA_TYPE_CHARA, leader->id_, 1, -1, false);
  const auto w = s.mine.IsEmpty() ? nullptr : s.mine[0];
  const int format = state.Get_matchEntry_enemy_matchFormat();
  PressCommentData::Proc_enemyCommentToItemUseWindow(w, *leader,
                                                     format == OrganizationData::MATCHFORMAT_SINGLE
                                                         ? nullptr
                                                         : state.Get_matchEntry_tagData(format));
  const int power = leader->spEff_ && leader->spEff_.Length() > 1 ? leader->spEff_[1] : 0;
  if (power != 0) {
    for (const auto& m : s.mine) {
      if (m) m->Set_enemyPowerUpValue(0, power);
    }
  }
}

void Update_type_pressConference(SubForm& f) {
  if (f.page_ == 1) return;
  PressState& s = f.Local<PressState>();
  AppData& hub = Hub();
  UserData& state = State();
  if (f.frame_ == 1) hub.PlayBgm(BGM_INTERVIEW);
  auto& canvas = *f.canvas_;
  const bool select = canvas.CheckKeyRepeat(KeyBits::KEY_SELECT);
  const int s0 = f.Get_animeState();
  const int step = f.Get_animeStepCnt();

  if (s0 != PC_SELECT) f.Update_anime(select, true);
  const int n = s.theirs.Size();
  if (s0 == 7 || s0 == 14) f.Update_anime_valueAnime(step, Array<int>{0});
  if (s0 == PC_SELECT && !s.offer.IsEmpty()) {
    const int m = s.offer.Size();
    if (canvas.CheckKeyRepeat(KeyBits::KEY_UP)) f.select_ = Mod(f.select_ + m - 1, m);
    if (canvas.CheckKeyRepeat(KeyBits::KEY_DOWN)) f.select_ = Mod(f.select_ + 1, m);
    if (select) {
      ApplyComment(f, s.offer[std::clamp(f.select_, 0, m - 1)]);
      f.Proc_animeState_nextOk(-1);
    }
  } else if (s0 == PC_SELECT) {
    f.Proc_animeState_nextOk(-1);
  }
  if (s0 == PC_FRIEND_UP) {
    Array<int> indexes(n);
    for (int i = 0; i < n; i++) indexes[i] = i + 1;
    if (n > 0) f.Update_anime_valueAnime(step, indexes);
  }
  if (s0 >= 5) f.workI_[WORKI_PC_CHARA2_FUKIDASHICNT]++;
  if (s0 >= 12) f.workI_[WORKI_PC_CHARA1_FUKIDASHICNT]++;
  const auto host = Host();
  const int talk = host ? host->id_ + 100 : -1;
  const auto first = s.theirs.IsEmpty() ? nullptr : s.theirs[0];
  if (Is_anime_changeNextState(f)) {
    const int now = f.Get_animeState();
    // Every friendship tween ends at its value when its state is left, also a staggered one
    // that its frames did not reach.
    if (s0 == PC_FRIEND_UP && now != PC_FRIEND_UP) rules::EndValueTweens(f.animeValueAry_, 1, n);
    switch (now) {
      case 2: {
        const auto start = first ? first->Get_belongOrganizationData(true) : nullptr;
        hub.ExecEvent(EVENT_MATCHPRI_INTERVIEW_START,
                      OrgName(start) + "\t" +
                          (first ? first->Get_name(first->Get_maskTeamId(1)) : String("")),
                      nullptr, 0, talk, -1, -1);
        break;
      }
      case 4: OpponentSpeaks(f); break;
      case 7:
        f.Regist_anime_valueAnime(f.workI_[WORKI_PC_VOLTAGEUP1], 0);
        s.lastAdd = f.workI_[WORKI_PC_VOLTAGEUP1];
        break;
      case PC_SELECT: {
        const auto w = s.mine.IsEmpty() ? nullptr : s.mine[0];
        const auto now2 = w ? w->Get_belongOrganizationData(false) : nullptr;
        hub.ExecEvent(EVENT_MATCHPRI_INTERVIEW_MIDDLE,
                      OrgName(now2) + "\t" + (w ? w->Get_name(0) : String("")) + "\t" +
                          (first ? first->Get_name(first->Get_maskTeamId(1)) : String("")),
                      nullptr, 0, talk, -1, -1);
        break;
      }
      case 14:
        f.Regist_anime_valueAnime(f.workI_[WORKI_PC_VOLTAGEUP2], 0);
        s.lastAdd = f.workI_[WORKI_PC_VOLTAGEUP2];
        break;
      case PC_FRIEND_UP:
        for (int i = 1; i <= n; i++)
          f.Regist_anime_valueAnime(f.workI_[WORKI_PC_ADD_FRIENDPOINT], i);
        break;
      default: break;
    }
  }
  if (!select || !f.Is_anime_finish()) return;
  hub.ExecEvent(EVENT_MATCHPRI_INTERVIEW_END, nullptr, nullptr, 0, talk, -1, -1);
  state.Add_matchVoltage(f.workI_[WORKI_PC_VOLTAGEUP1] + f.workI_[WORKI_PC_VOLTAGEUP2]);
  f.page_ = 1;
  hub.Push(MakeRef<SubForm>(SubForm::TYPE_CHANGE_BGMMAIN));
  const int target = f.animeValueAry_[0][SubForm::ANIME_VALUE_END];
  state.paramI_[UserData::PARAMI_MATCHLOG_PRESS_VOLTAGE] = target;
  state.paramI_[UserData::PARAMI_MATCHLOG_PRESS_VOLTAGE_RATE] =
      Div(target * 100, MatchManager::Get_voltageDrawMax(false));
  for (const auto& o : s.theirs) {
    if (o) o->Add_friendPoint(f.workI_[WORKI_PC_ADD_FRIENDPOINT], false);
  }
  f.Pop();
}

// The press room's picture, which a speaker's balloon stays inside. The balloons stand high enough
// for their bottom edge to clear the host's head between the two sides: a long line, whose body
// moves in over the middle of the stage, does not cover him.
constexpr int ROOM_LEFT = 30, ROOM_RIGHT = 210, BALLOON_Y = 46, BALLOON_FONT = 10;

// A balloon over the speaker at x0 whose body moves inward as far as a long line needs to stay in
// the picture, its tail still at the speaker.
void DrawBalloon(Graphics& g, const String& text, int x0, int color) {
  const int len = SubForm::Get_strLen(g, text, BALLOON_FONT) + 16;
  int centre = x0;
  if (len >= ROOM_RIGHT - ROOM_LEFT) {
    centre = (ROOM_LEFT + ROOM_RIGHT) / 2;
  } else {
    centre = std::clamp(x0, ROOM_LEFT + len / 2, ROOM_RIGHT - len + len / 2);
  }
  Hub().Draw_fukidashiBack(g, centre, BALLOON_Y, len, x0 - centre);
  SubForm::DrawString_colorAndFontSize(g, text, centre, BALLOON_Y + (12 - BALLOON_FONT) / 2 + 3,
                                       color, BALLOON_FONT, Graphics::ANCHOR_CENTER);
}

void DrawSide(SubForm& f, Graphics& g, const Vector<Ptr<CharacterData>>& side, int x0, int dx,
              int team, const String& balloon, bool speak, bool dots) {
  for (int i = side.Size() - 1; i >= 0; i--) {
    if (!side[i]) continue;
    Figure(g, x0 + dx * i, 108, data::ActionData::data_subWindow_frontCheer, side[i],
           team == 0 ? 2 : 1, f.frame_, team);
  }
  if (side.IsEmpty() || !side[0]) return;
  if (speak) {
    DrawBalloon(g, balloon, x0, AppData::COLOR_BLUE);
  } else if (dots) {
    DrawBalloon(g, "・・・", x0, AppData::COLOR_BLACK);
  } else {
    for (int i = 0; i < side.Size(); i++) {
      const int power = side[i] ? side[i]->Get_enemyPowerUpValue(team) : 0;
      if (power != 0) DrawPowerMark(g, x0 + dx * i - 5, 66, power);
    }
  }
}

// A talk over the conference stands over its excitement row but for the row's foot, which would
// show below the talk's frame as the cut-off tips of the icon and the meter: the row waits until
// the talk is read.
bool UnderATalk(const SubForm& f) {
  const auto top = pivra::morla::form::FormManagerBase::GetInstance()->GetTopForm();
  const auto* over = dynamic_cast<const SubForm*>(top.get());
  return over && over != &f && over->type_ == SubForm::TYPE_TALK;
}

void Draw_type_pressConference(SubForm& f, Graphics& g) {
  PressState& s = f.Local<PressState>();
  AppData& hub = Hub();
  UserData& state = State();
  const int st = f.Get_animeState();
  hub.Draw_window_wrestling(g, 216, 203, f.LT("試合前インタビュー"), 21, 0);
  hub.Draw_box(g, 19, 128, 202, 87);
  DrawImg(g, hub.resEvent_, 132, 30, 44);
  const auto host = Host();
  if (host) {
    SubForm::Draw_windowChara(g, host->charaImgId_ + 100, SubForm::WINDOWCHARA_SEB_MIC,
                              st < 10 ? 1 : 2, st >= 3 ? f.frame_ : 0, 120, 108);
  }
  DrawSide(f, g, s.mine, 87, -14, 0, f.workS_[WORKS_PC_CHARA1_FUKIDASHI], st >= 12 && st <= 14,
           st == PC_SELECT);
  DrawSide(f, g, s.theirs, 152, 14, 1, f.workS_[WORKS_PC_CHARA2_FUKIDASHI], st >= 5 && st <= 7,
           st == 3);
  if (st <= 1) {
    const auto w = s.mine.IsEmpty() ? nullptr : s.mine[0];
    const auto first = s.theirs.IsEmpty() ? nullptr : s.theirs[0];
    if (state.Is_tournamentMatchEntry() && host) {
      host->Draw_icon(g, 29, 133, true, false);
      Text(g, host->Get_tournament_name(OrganizationData::MATCHFORMAT_SINGLE), 48, 136,
           AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 80);
      const auto round = state.Get_nowTournamentRound();
      Text(g, round ? round->Get_roundStr() : String(""), 209, 136, AppData::COLOR_BLACK, 10,
           Graphics::ANCHOR_RIGHT, 60);
    } else {
      const auto a = w ? w->Get_belongOrganizationData(false) : nullptr;
      const auto b = first ? first->Get_belongOrganizationData(true) : nullptr;
      // Each promotion's badge and name, centred together; the two names share one size, the one
      // that fits the longer of them.
      const String names[2] = {OrgName(a), OrgName(b)};
      const Ptr<OrganizationData> orgs[2] = {a, b};
      const int size = std::min(SubForm::Get_strFitLen_fontSize(g, names[0], 10, 62, 7),
                                SubForm::Get_strFitLen_fontSize(g, names[1], 10, 62, 7));
      for (int i = 0; i < 2; i++) {
        const int w = std::min(SubForm::Get_strLen(g, names[i], size), 62);
        // The small badge is 16 pixels, and 2 more stand between it and the name.
        const int left = 70 + 100 * i - (w + 18) / 2;
        if (orgs[i]) {
          orgs[i]->Draw_icon(g, left, 136, true, false);
        } else {
          OrganizationData::Draw_notBelongIcon(g, left, 136);
        }
        Text(g, names[i], left + 18, 139 + (10 - size) / 2, AppData::COLOR_BLACK, size,
             Graphics::ANCHOR_LEFT, 62);
      }
    }
    g.SetColor(Rgb(195, 195, 195));
    g.FillRect(25, 154, 190, 1);
    // The two sides' names at one size, the one that the longer needs in its 79 pixels.
    const String mine = state.Get_matchEntry_myTeam_name(false);
    const String theirs = state.Get_matchEntry_enemy_name(false);
    const int sideSize = SubForm::Get_strFitLen_fontSizeOfAll(g, {{mine, 79}, {theirs, 79}}, 10, 7);
    SubForm::DrawString_colorAndFittedSize(g, mine, 102, 179, AppData::COLOR_BLUE, 10, sideSize,
                                           Graphics::ANCHOR_RIGHT);
    DrawImg(g, hub.resWrestlingCom_, 15, 110, 175);
    SubForm::DrawString_colorAndFittedSize(g, theirs, 138, 179, AppData::COLOR_BLACK, 10, sideSize,
                                           Graphics::ANCHOR_LEFT);
  } else if (st == PC_SELECT) {
    // The two column headings share one size, each within its column: "特殊" has the 30 pixels
    // left of the window's edge.
    const String excitement = f.LT("盛り上がり"), special = f.LT("特殊");
    const int size =
        SubForm::Get_strFitLen_fontSizeOfAll(g, {{excitement, 50}, {special, 30}}, 10, 7);
    SubForm::DrawString_colorAndFittedSize(g, excitement, 157, 134, AppData::COLOR_BLUE, 10, size,
                                           Graphics::ANCHOR_CENTER);
    SubForm::DrawString_colorAndFittedSize(g, special, 197, 134, AppData::COLOR_BLUE, 10, size,
                                           Graphics::ANCHOR_CENTER);
    g.SetColor(Rgb(195, 195, 195));
    g.FillRect(20, 146, 200, 1);
    // The comments share one size, the one that the longest needs in its room: fitted alone, a
    // long comment stood small between two short ones.
    Vector<String> comments;
    for (const auto& c : s.offer) comments.Add(c ? c->name_ : String(""));
    const int commentSize = SubForm::Get_strFitLen_fontSizeOfAll(g, comments, 10, COMMENT_ROOM, 7);
    for (int i = 0; i < s.offer.Size(); i++) {
      const auto& c = s.offer[i];
      const int y = 148 + 21 * i;
      if (i == f.select_) {
        g.SetColor(AppData::COLOR_SELECTRECT);
        g.FillRect(20, static_cast<float>(y), 200, 20);
        // Drawn from its tip: the row's x is 8 pixels right of it.
        SubForm::Draw_cursor(g, COMMENT_HAND_TIP + 8, y + 11, f.frame_);
      }
      // As in the other lists, a first click on a row only highlights it; a click on the
      // highlighted row chooses it.
      surface::GameView::AddTouch(g, surface::GameView::ID_RECT, 20, y, 200, 20, 0x20000 | i,
                                  TouchOption::Create(TouchOption::FLAG_MARKER));
      // The skill that the comment trains, before its words.
      if (c->skillDataId_ >= 0) {
        if (const auto skill = c->Get_upSkillData()) skill->Draw_icon(g, COMMENT_ICON_X, y + 2);
      }
      SubForm::DrawString_colorAndFittedSize(g, c->name_, COMMENT_TEXT_X, y + 5,
                                             AppData::COLOR_BLACK, 10, commentSize,
                                             Graphics::ANCHOR_LEFT);
      // The excitement rank: bars that grow with what the comment brings. Every comment raises
      // the excitement, so the lowest rank still lights one bar.
      const int v = c->voltage_;
      DrawSeb(g, hub.resWrestlingCom_, RESWRESTLINGCOM_SEB_VOLTAGE_MARKS,
              v >= 80   ? 0
              : v >= 50 ? 1
              : v >= 20 ? 2
                        : 3,
              150, y + 4);
      const int power = c->spEff_ && c->spEff_.Length() > 1 ? c->spEff_[1] : 0;
      const int damage = c->spEff_ && c->spEff_.Length() > 0 ? c->spEff_[0] : 0;
      if (power == 0 && damage < 1) {
        Text(g, f.LT("なし"), 197, y + 5, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 40);
      } else if (power == 0) {
        DrawSeb(g, hub.resWrestlingCom_, SEB_COMBO_ICON, 0, 200, y + 2);
      } else {
        // The mark alone is too small to tell what the comment does: the words beside it say
        // whose power moves and by how much, as the rival's plate shows it after the choice.
        const String words =
            f.LT("相手<0>", String(power > 0 ? "+" : "-") + String::Of(std::abs(power)));
        const int room = damage >= 1 ? SPECIAL_ROOM - COMBO_ICON_W - 2 : SPECIAL_ROOM;
        const int size = SubForm::Get_strFitLen_fontSize(g, words, 10, room, 7);
        const int wordsW = std::min(SubForm::Get_strLen(g, words, size), room);
        const int rowW = POWER_MARK_W + 2 + wordsW + (damage >= 1 ? 2 + COMBO_ICON_W : 0);
        const int x = std::min(197 - rowW / 2, SPECIAL_RIGHT - rowW);
        DrawPowerMark(g, x, y + 5, power);
        SubForm::DrawString_colorAndFittedSize(g, words, x + POWER_MARK_W + 2, y + 5,
                                               AppData::COLOR_BLACK, 10, size,
                                               Graphics::ANCHOR_LEFT);
        if (damage >= 1) {
          DrawSeb(g, hub.resWrestlingCom_, SEB_COMBO_ICON, 0, x + rowW - COMBO_ICON_W, y + 2);
        }
      }
    }
  } else if (st >= PC_FRIEND_UP) {
    const int add = f.workI_[WORKI_PC_ADD_FRIENDPOINT];
    // The handshake and the sentence after it, centred together.
    // A comment that moves nobody's friendship does not say that it went up.
    const String line = f.LT(add < 0    ? "<0>が減少しました…"
                             : add == 0 ? "<0>は変わりませんでした"
                                        : "<0>が上昇しました!",
                             f.LT("友好度"));
    const int lineW = std::min(SubForm::Get_strLen(g, line, 10), FRIEND_LINE_MAX);
    const int left = 120 - (HANDSHAKE_W + 4 + lineW) / 2;
    SubForm::Draw_shakeHand(g, left, 133);
    Text(g, line, left + HANDSHAKE_W + 4, 136, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT,
         FRIEND_LINE_MAX);
    const int n = s.theirs.Size();
    const int extra = n == 1 ? 10 : n == 2 ? 5 : 0;
    // The opponents' names share one size, the one that the longest needs.
    Vector<String> names;
    for (int i = 0; i < n; i++) {
      names.Add(s.theirs[i] ? s.theirs[i]->Get_name(s.theirs[i]->Get_maskTeamId(1)) : String(""));
    }
    const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 10, 65, 7);
    for (int i = 0; i < n; i++) {
      const auto& o = s.theirs[i];
      if (!o) continue;
      const int y = 156 + 17 * i + extra;
      o->Draw_faceIcon2(g, 42, y - 3, 1, 1, 1, 0, false);
      SubForm::DrawString_colorAndFittedSize(g, names[i], 61, y, AppData::COLOR_BLACK, 10, nameSize,
                                             Graphics::ANCHOR_LEFT);
      const auto& rec = f.animeValueAry_[i + 1];
      Text(g, String::Of(rec[SubForm::ANIME_VALUE_NOW]), 155, y, AppData::COLOR_BLACK, 10,
           Graphics::ANCHOR_RIGHT, 40);
      // The friendship may go below zero: a fall is told in red, so that "-2" beside a
      // friendship of -2 reads as the change and not as the figure said twice.
      Text(g, (add < 0 ? "" : "+") + String::Of(add), 165, y + rec[SubForm::ANIME_VALUE_ADD_AY],
           add < 0 ? AppData::COLOR_RED : AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 40);
    }
  } else if (!UnderATalk(f)) {
    const int value = f.animeValueAry_[0][SubForm::ANIME_VALUE_NOW];
    DrawSeb(g, hub.resMatchUI_, 15, MatchManager::Get_voltageIconSebF(value, f.frame_, true, false),
            62, 165);
    Text(g, f.LT("盛り上がり"), 117, 154, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_CENTER, 80);
    UserData::Draw_meter(
        g, 90, 170, UserData::METERID_VOLTAGE2,
        Array<int>{std::clamp(Div(value * 100, MatchManager::Get_voltageDrawMax(false)), 0, 100)});
    // The value starts after the meter's end, and the gain follows it by its own width.
    hub.Draw_multiValue2(g, 148, 171, value, 3, -1, 0, Graphics::ANCHOR_LEFT, 0);
    const bool shown =
        st == 8 || st == 9 || st == 15 ||
        ((st == 7 || st == 14) && f.animeValueAry_[0][SubForm::ANIME_VALUE_EFF_STEP] >= 1);
    if (shown && s.lastAdd > 0) {
      Text(g, "+" + String::Of(s.lastAdd), 157 + 8 * AppData::GetFig(value),
           171 + f.animeValueAry_[0][SubForm::ANIME_VALUE_ADD_AY], AppData::COLOR_BLACK, 10,
           Graphics::ANCHOR_LEFT, 50);
    }
  }
  f.Draw_anime_btmCursor(g, 209, 204);
  if (st != PC_SELECT) TouchAnywhereSelects();
}

// ---- Comment choice (63)

void Init_type_pressConference_talkSelect(SubForm& /*f*/) {}

void Update_type_pressConference_talkSelect(SubForm& f) {
  auto& canvas = *f.canvas_;
  if (canvas.CheckKeyRepeat(KeyBits::KEY_UP)) f.select_ = Mod(f.select_ + 2, 3);
  if (canvas.CheckKeyRepeat(KeyBits::KEY_DOWN)) f.select_ = Mod(f.select_ + 1, 3);
  if (SelectRepeat(f)) f.Pop();
}

void Draw_type_pressConference_talkSelect(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  hub.Draw_window_wrestling(g, 216, 170, f.LT("コメントを選択"), 21, 0);
  hub.Draw_box(g, 19, 83, 202, 72);
  static constexpr FixedArray<int, 3> ROW_PLUS{1, 1, 3};
  static constexpr FixedArray<int, 3> ADVERTISE{1, 3, 4};
  for (int i = 0; i < 3; i++) {
    const int y = 85 + 23 * i;
    if (i == f.select_) {
      g.SetColor(AppData::COLOR_SELECTRECT);
      g.FillRect(22, static_cast<float>(y), 195, 20);
      // The row shows nothing at its left end: the hand stands there, on the highlight.
      SubForm::Draw_cursor(g, TALK_HAND_TIP + 8, y + 11, f.frame_);
    }
    surface::GameView::AddTouch(g, surface::GameView::ID_RECT, 22, y, 195, 20, 0x20000 | i);
    SubForm::Draw_resultMark(g, 176, y + 4, i == 0 ? 0 : 1);
    Text(g, "+" + String::Of(ROW_PLUS[i]), 193, y + 5, AppData::COLOR_BLACK, 10,
         Graphics::ANCHOR_LEFT, 20);
  }
  Text(g, f.LT("宣伝") + " +" + String::Of(ADVERTISE[std::clamp(f.select_, 0, 2)]), 38, 167,
       AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT, 80);
  Text(g, f.LT("特殊"), 122, 167, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT, 30);
  if (f.select_ == 0) {
    Text(g, f.LT("なし"), 150, 167, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 70);
  } else if (f.select_ == 1) {
    Text(g, f.LT("相手ﾊﾟﾜｰｱｯﾌﾟ"), 150, 167, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 70);
  } else {
    Text(g, f.LT("相手ﾀﾞﾒｰｼﾞ"), 150, 159, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 70);
    Text(g, f.LT("相手ﾊﾟﾜｰｱｯﾌﾟ"), 150, 175, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 70);
  }
  g.ClipRect(26, 63, 24, 20, true);
  SubForm::Draw_windowChara(g, 0, SubForm::WINDOWCHARA_SEB_TATI, 1, 0, 38, 83);
  g.PopClip();
  Text(g, f.LT("コメントを選択してください"), 52, 70, AppData::COLOR_WHITE, 10,
       Graphics::ANCHOR_LEFT, 160);
}

}  // namespace

namespace subform {
extern const ScreenOps kPressConference{Init_type_pressConference, Draw_type_pressConference,
                                        Update_type_pressConference};
extern const ScreenOps kPressConferenceTalkSelect{Init_type_pressConference_talkSelect,
                                                  Draw_type_pressConference_talkSelect,
                                                  Update_type_pressConference_talkSelect};
}  // namespace subform

}  // namespace quilmar::form
