// The tournament bracket of a round (type 98), the tournament's entry conditions (110) and the
// tactics editor (45).
#include "game/subscreens/match/Tournament.h"

#include <algorithm>

#include "framework/resources/packs/ResourceManager.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/state/TournamentRound.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/core/SelectKey.h"
#include "game/subscreens/management/CharaInfo.h"
#include "game/subscreens/match/MatchDraw.h"
#include "game/subscreens/match/MatchRules.h"
#include "game/subscreens/match/TacticsEdit.h"
#include "slots/common.h"

namespace quilmar::form {

using data::ActionData;
using data::CharacterData;
using data::OrganizationData;
using game::TournamentRound;
using game::UserData;
using main::AppData;
using namespace matchdraw;
namespace rules = matchrules;

namespace {

constexpr int JINGLE_GLAD = 206;
// Frames of the small arrows.
constexpr int ARROW_RIGHT = 1, ARROW_LEFT = 3;
// The bracket's names: their largest size and the room each has, less beside the result marks.
constexpr int NAME_SIZE = 12, NAME_ROOM = 74, NAME_ROOM_WITH_MARKS = 66;
// The line under the box: its size, its room, and the face's place between the words and the name.
constexpr int NEXT_SIZE = 10, NEXT_ROOM = 153, NEXT_FACE_GAP = 4, NEXT_FACE_ROOM = 22;
// Where the secretary beside "Knocked out here..." stands: her figure is 38 pixels from hair to
// feet, and her hair starts just under the box, which ends at 191.
constexpr int LOST_SECRETARY_FEET = 231;
// The tournament's name at the top: its largest size and its room, and the small badge before it.
constexpr int CUP_SIZE = 10, CUP_ROOM = 116, BADGE_W = 16, BADGE_GAP = 3;

Ptr<CharacterData> Wrestler(int id) {
  const auto& rows = Hub().characterData_;
  return rows && id >= 0 && id < rows.Length() ? Ptr<CharacterData>(rows[id]) : nullptr;
}

// ---- Bracket (98)

bool PlayerWon(const SubForm& f) {
  const auto& round = f.tournamentRound_;
  if (f.value1_ != 1 || !round || !round->battleInfoAry_ || round->battleInfoAry_.Length() == 0) {
    return false;
  }
  const auto& first = round->battleInfoAry_[0];
  return first[TournamentRound::BATTLEINFO_ISUSER_1] == 1 &&
         first[TournamentRound::BATTLEINFO_RESULT] == 0;
}

void Init_type_tournamentInfo(SubForm& /*f*/) {}

void Update_type_tournamentInfo(SubForm& f) {
  if (f.page_ == 1) return;
  const bool key = f.canvas_->CheckKeyRepeat(KeyBits::KEY_SELECT) || Back();
  if (!key) return;
  if (f.value1_ == 1) {
    if (f.frame_ < 10) return;
    rules::AdvanceTournament(State(), PlayerWon(f));
  }
  f.page_ = 1;
  f.Pop();
}

void Draw_type_tournamentInfo(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  UserData& state = State();
  const auto& round = f.tournamentRound_;
  if (f.value1_ == 1) SubForm::Draw_eventBackAll(g, 0);
  hub.Draw_window_wrestling(g, 240, 192, "", 21, 0);
  if (!round) return;
  const auto org = round->Get_organizationData();
  if (org) {
    // The badge stands just before the tournament's name, the two centred together.
    const String cup = org->Get_tournament_name(round->Get_matchFormat());
    const int size = SubForm::Get_strFitLen_fontSize(g, cup, CUP_SIZE, CUP_ROOM, 7);
    const int width = std::min(SubForm::Get_strLen(g, cup, size), CUP_ROOM);
    const int left = 120 - (BADGE_W + BADGE_GAP + width) / 2;
    org->Draw_icon(g, left, 24, true, false);
    Text(g, cup, left + BADGE_W + BADGE_GAP, 29, AppData::COLOR_WHITE, size, Graphics::ANCHOR_LEFT,
         CUP_ROOM);
  }
  hub.Draw_box(g, 5, 64, 230, 127);
  // The round's name stands on the window's dark ground, between the name band and the box, so it
  // is drawn light as the line under the box is.
  Text(g, round->Get_roundStr(), 120, 48, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER, 150);
  const auto& pairs = round->battleInfoAry_;
  const auto nameOf = [](const Ptr<CharacterData>& w, bool user) {
    return w ? w->Get_name(w->Get_maskTeamId(user ? 0 : 1)) : String("");
  };
  // Every name of the bracket takes one size, the largest at which the longest fits; with the
  // results shown the names leave room for the marks between them.
  const int limit = f.value1_ == 1 ? NAME_ROOM_WITH_MARKS : NAME_ROOM;
  int size = NAME_SIZE;
  for (int i = 0; pairs && i < pairs.Length(); i++) {
    const auto& p = pairs[i];
    for (const int side : {0, 1}) {
      const auto w = Wrestler(p[side == 0 ? TournamentRound::BATTLEINFO_DATAID_1
                                          : TournamentRound::BATTLEINFO_DATAID_2]);
      const bool user = p[side == 0 ? TournamentRound::BATTLEINFO_ISUSER_1
                                    : TournamentRound::BATTLEINFO_ISUSER_2] == 1;
      if (w)
        size = std::min(size,
                        SubForm::Get_strFitLen_fontSize(g, nameOf(w, user), NAME_SIZE, limit, 7));
    }
  }
  for (int i = 0; pairs && i < pairs.Length(); i++) {
    const int y = 69 + 20 * i;
    const auto& p = pairs[i];
    const auto a = Wrestler(p[TournamentRound::BATTLEINFO_DATAID_1]);
    const auto b = Wrestler(p[TournamentRound::BATTLEINFO_DATAID_2]);
    const bool userA = p[TournamentRound::BATTLEINFO_ISUSER_1] == 1;
    const bool userB = p[TournamentRound::BATTLEINFO_ISUSER_2] == 1;
    if (a) {
      a->Draw_faceIcon2(g, 8, y, 1, userA ? 0 : 1, 1, 0, false);
      Text(g, nameOf(a, userA), 27, y + 3 + (NAME_SIZE - size) / 2,
           userA ? AppData::COLOR_BLUE : AppData::COLOR_BLACK, size, Graphics::ANCHOR_LEFT, limit);
    }
    if (b) {
      Text(g, nameOf(b, userB), 205, y + 3 + (NAME_SIZE - size) / 2,
           userB ? AppData::COLOR_BLUE : AppData::COLOR_BLACK, size, Graphics::ANCHOR_RIGHT, limit);
      b->Draw_faceIcon2(g, 208, y, 2, userB ? 0 : 1, 1, 0, false);
    }
    if (f.value1_ == 1) {
      const bool firstWon = p[TournamentRound::BATTLEINFO_RESULT] == 0;
      SubForm::Draw_resultMark(g, 96, y + 4, firstWon ? 2 : 3);
      Text(g, "-", 116, y + 3, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 10);
      SubForm::Draw_resultMark(g, 124, y + 4, firstWon ? 3 : 2);
    } else {
      DrawImg(g, hub.resWrestlingCom_, 15, 112, y + 2);
    }
  }
  const bool lost = f.value1_ == 1 && !PlayerWon(f);
  if (lost) {
    // The secretary's head and shoulders fill the small frame under the box: she stands low enough
    // for her hair to start below the box's edge.
    g.ClipRect(20, 189, 30, 25, true);
    SubForm::Draw_windowChara(g, 0, SubForm::WINDOWCHARA_SEB_WALK, 1, 0, 35, LOST_SECRETARY_FEET);
    g.PopClip();
    Text(g, f.LT("ここで敗退です…"), 130, 196, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER,
         159);
  } else {
    const int next = f.value1_ + state.Get_tournamentRound();
    const auto opponent = TournamentRound::Get_user_matchEnemyData(next);
    if (f.value1_ == 0 || (opponent && next < state.tournamentRoundList_.Size())) {
      // The words, the face and the name make one line at one size, centred under the box.
      const String label = f.LT("次の対戦相手");
      const String name = opponent ? opponent->Get_name(opponent->Get_maskTeamId(1)) : String("");
      const auto widthAt = [&](int size) {
        const int words = SubForm::Get_strLen(g, label, size);
        return opponent ? words + NEXT_FACE_ROOM + SubForm::Get_strLen(g, name, size) : words;
      };
      int size = NEXT_SIZE;
      while (size > 7 && widthAt(size) > NEXT_ROOM) size--;
      const int x = 120 - widthAt(size) / 2;
      const int y = 196 + (NEXT_SIZE - size) / 2;
      const int used =
          Text(g, label, x, y, AppData::COLOR_WHITE, size, Graphics::ANCHOR_LEFT, NEXT_ROOM);
      const int words = SubForm::Get_strLen(g, label, used);
      if (opponent) {
        opponent->Draw_faceIcon2(g, x + words + NEXT_FACE_GAP, 193, 1, 1, 1, 0, false);
        Text(g, name, x + words + NEXT_FACE_ROOM, y, AppData::COLOR_WHITE, size,
             Graphics::ANCHOR_LEFT, NEXT_ROOM);
      }
    }
  }
  SubForm::Draw_btmCursor(g, 222, 178, f.frame_);
  TouchAnywhereSelects();
}

// ---- Entry conditions (110)

void Init_type_tournamentJoinTerm(SubForm& f) {
  f.select_ = 3;
  f.workI_ = Array<int>(3);
  const auto& org = f.organizationData_;
  for (int i = 0; i < 3 && org; i++) {
    const bool exists = org->tournamentTermType_ && i < org->tournamentTermType_.Length();
    f.workI_[i] = exists && org->Check_tournamentJoinTerm(i) ? 1 : 0;
  }
}

void Update_type_tournamentJoinTerm(SubForm& f) {
  if (f.value1_ == 1 && f.frame_ == 1) Hub().PlayJingle(JINGLE_GLAD);
  if (SelectPulse(f) || Back()) {
    f.Pop();
  }
}

void Draw_type_tournamentJoinTerm(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  const auto& org = f.organizationData_;
  hub.Draw_window_wrestling(g, 240, 169, f.LT("トーナメント参戦条件"), 21, 0);
  hub.Draw_box(g, 5, 77, 230, 89);
  if (!org) return;
  const bool glad = f.value1_ == 1;
  g.ClipRect(24, 51, 30, 26, true);
  SubForm::Draw_windowChara(g, org->charaImgId_ + 100,
                            glad ? SubForm::WINDOWCHARA_SEB_CHEER : SubForm::WINDOWCHARA_SEB_WALK,
                            1, glad ? f.frame_ : 0, 39, 87);
  g.PopClip();
  Text(g, f.LT(glad ? "条件クリアおめでとう!" : "条件達成で出場できます"), 130, 58,
       AppData::COLOR_YELLOW_BACKRED, 10, Graphics::ANCHOR_CENTER, 135);
  org->Draw_icon(g, 40, 80, true, false);
  Text(g, org->Get_tournament_name(OrganizationData::MATCHFORMAT_SINGLE), 128, 83,
       AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 150);
  const auto& types = org->tournamentTermType_;
  const auto& values = org->tournamentTermValue_;
  for (int c = 0; types && c < types.Length() && c < 3; c++) {
    const int y = 106 + 20 * c;
    g.SetColor(Rgb(219, 219, 219));
    g.FillRect(9, static_cast<float>(y), 205, 16);
    const int type = types[c];
    const int value = values && c < values.Length() ? values[c] : 0;
    const int limit = OrganizationData::TOURNAMENTTERM_STR_LIMIT[std::clamp(type, 0, 2)];
    if (type == OrganizationData::TOURNAMENTTERM_TYPE_WIN_CHARA) {
      const auto w = Wrestler(value);
      if (w) w->Draw_faceIcon2(g, 16, y, 1, 1, 1, 0, false);
      Text(g, f.LT("<0>に勝利する", w ? w->Get_name(w->Get_maskTeamId(1)) : String("")), 34, y + 3,
           AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT, limit - 18);
    } else if (type == OrganizationData::TOURNAMENTTERM_TYPE_WIN_TAG) {
      const auto& tags = hub.tagData_;
      const auto t =
          tags && value >= 0 && value < tags.Length() ? Ptr<data::TagData>(tags[value]) : nullptr;
      const int faces = t ? 16 * t->Get_charaNum() : 0;
      if (t) t->Draw_faceIcon(g, 16, y, 1, 1, true, 16, false);
      Text(g, f.LT("<0>に勝利する", t ? t->Get_name() : String("")), 18 + faces, y + 3,
           AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT, limit - faces);
    } else {
      DrawImg(g, hub.resWrestlingCom_, 197, 16, y);
      Text(g, f.LT("最高盛り上げ<0>以上", String::Of(value)), 34, y + 3, AppData::COLOR_BLUE, 10,
           Graphics::ANCHOR_LEFT, limit - 18);
      g.SetColor(Rgb(115, 115, 115));
      g.FillRect(147, static_cast<float>(y), 66, 15);
      g.SetColor(AppData::COLOR_WHITE);
      g.FillRect(148, static_cast<float>(y + 1), 64, 13);
      Text(g, String::Of(org->Get_matchVoltageMax()), 182, y + 3, AppData::COLOR_BLACK, 10,
           Graphics::ANCHOR_CENTER, 60);
    }
    SubForm::Draw_resultMark(g, 220, y + 2, f.workI_[c] ? 1 : 3);
  }
  f.Draw_systemButton1_select(g, 120, 170, f.LT("了解"), 60, 3, f.select_ == 3);
}

// ---- Tactics editor (45)

constexpr int EDITTACTICS_5_DECIDE = 5;
constexpr int EDIT_EXPLAIN_OFFENCE_TOP = 0, EDIT_EXPLAIN_OFFENCE_BLOW = 1,
              EDIT_EXPLAIN_OFFENCE_THROW = 2, EDIT_EXPLAIN_OFFENCE_SUBMISSION = 3,
              EDIT_EXPLAIN_OFFENCE_AIR = 4;
static_assert(EDIT_EXPLAIN_OFFENCE_AIR + 1 == TacticsEdit::EDIT_EXPLAIN.Length());
constexpr int SE_TACTICS = 6;
constexpr int TESTLOG_TACTICS = 30;
constexpr FixedArray<FixedArray<int, 2>, 4> ROW_KEY_IDS{
    {{{KeyBits::KEYID_USER3, KeyBits::KEYID_USER4}},
     {{KeyBits::KEYID_USER5, KeyBits::KEYID_USER6}},
     {{KeyBits::KEYID_1, KeyBits::KEYID_2}},
     {{KeyBits::KEYID_3, KeyBits::KEYID_4}}}};
constexpr FixedArray<FixedArray<int, 2>, 4> ROW_KEYS{{{{KeyBits::KEY_USER3, KeyBits::KEY_USER4}},
                                                      {{KeyBits::KEY_USER5, KeyBits::KEY_USER6}},
                                                      {{KeyBits::KEY_1, KeyBits::KEY_2}},
                                                      {{KeyBits::KEY_3, KeyBits::KEY_4}}}};

void Set_editExplain(SubForm& f, int id, int index) {
  f.str_ = f.LT(TacticsEdit::EDIT_EXPLAIN[id][index]);
  f.value1_ = 30;
}
void Set_editExplainTop(SubForm& f) {
  f.str_ = f.LT(TacticsEdit::EDIT_EXPLAIN[EDIT_EXPLAIN_OFFENCE_TOP][0]);
  f.value1_ = 0;
}
void Update_editExplain(SubForm& f) {
  if (f.value1_ < 1) return;
  if (f.value1_-- == 1) Set_editExplainTop(f);
}

void Init_type_priMatch_editTactics(SubForm& f) {
  Set_editExplainTop(f);
  f.select_ = 1;
  f.ary1_ = Vector<Ptr<CharacterData>>{f.charaData_};
}

void Update_type_priMatch_editTactics(SubForm& f) {
  Update_editExplain(f);
  auto& canvas = *f.canvas_;
  const auto c = f.charaData_;
  if (canvas.CheckKeyRepeat(KeyBits::KEY_UP)) f.select_ = Mod(f.select_ + 3, 5) + 1;
  if (canvas.CheckKeyRepeat(KeyBits::KEY_DOWN)) f.select_ = Mod(f.select_, 5) + 1;
  const bool left = canvas.CheckKeyRepeat(KeyBits::KEY_LEFT);
  const bool right = canvas.CheckKeyRepeat(KeyBits::KEY_RIGHT);
  const bool select = canvas.CheckKeyRepeat(KeyBits::KEY_SELECT);
  bool rowKey = false;
  for (int k = 1; k <= 4 && c; k++) {
    bool dec = canvas.CheckKeyRepeat(ROW_KEYS[k - 1][0]);
    bool inc = canvas.CheckKeyRepeat(ROW_KEYS[k - 1][1]);
    if (f.select_ == k) {
      dec = dec || left;
      inc = inc || right;
    }
    if (!dec && !inc) continue;
    rowKey = true;
    const int vp = CharacterData::PARAMI_TACTICS_BLOW + k - 1;
    const int op = CharacterData::PARAMI_TACTICS_OFF_BLOW + k - 1;
    int v = c->paramI_[vp];
    const int o = c->paramI_[op];
    if (dec) {
      const rules::TacticsStep s = rules::StepTactics(k, v, o, -1);
      v = s.value;
      if (s.explainRow >= 0) Set_editExplain(f, s.explainRow, s.explainIndex);
    }
    if (inc) {
      const rules::TacticsStep s = rules::StepTactics(k, v, o, +1);
      v = s.value;
      if (s.explainRow >= 0) Set_editExplain(f, s.explainRow, s.explainIndex);
    }
    c->paramI_[vp] = v;
  }
  if (f.select_ >= 1 && f.select_ <= 4 && (rowKey || select)) {
    Hub().PlaySe(SE_TACTICS);
    State().Count_testLogParam(TESTLOG_TACTICS, 1);
  }
  if (select && f.select_ == EDITTACTICS_5_DECIDE) {
    if (f.procType_ == 1) {
      f.Push(CharaInfo::Open(c, CharaInfo::PROCTYPE_CHARAINFO_TYPE_EQUIP));
    } else {
      f.Pop();
    }
    return;
  }
  if (Back()) f.Pop();
}

// The decide button, its left edge at ox - 43 and its top at oy; a tap selects row 5 and decides.
void Draw_tacticeDecideButton(SubForm& f, Graphics& g, int ox, int oy, bool isSelect,
                              const String& str) {
  f.Draw_systemButton1_select(g, ox, oy, str, 86, EDITTACTICS_5_DECIDE, isSelect);
}

void Draw_type_priMatch_editTactics(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  const auto c = f.charaData_;
  constexpr int PLATE_X = 40, METER_X = 153, ARROW_LEFT_X = 142, ARROW_RIGHT_X = 216;
  // Where the hand is placed from: its tip ends three pixels before this.
  constexpr int CURSOR_X = 31;
  SubForm::Draw_eventBackAll(g, 0);
  hub.Draw_window_wrestling(g, 216, 172, f.LT("作戦変更"), 21, 0);
  // The panel stands inside the window's frame, as wide as the chosen row's highlight.
  hub.Draw_box(g, 17, 74, 206, 91, Rgb(203, 202, 209), AppData::COLOR_WHITE);
  // The face keeps a gap from the window's inner frame, which ends at x 19, and the line
  // follows it.
  if (c) c->Draw_faceIcon2(g, 21, 56, 1, 0, 1, 0, false);
  Text(g, f.str_, 39, 59, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_LEFT, 181);
  // The four names share one size, the one that the longest needs in the room between the icon
  // and the white field, with two pixels kept on either side. Each row's plate stands far enough
  // in to leave the hand room inside the window's frame and four pixels between its tip and the
  // plate's white edge: the edge is pale on the chosen row's yellow, and two pixels short of it
  // the tip read as standing on the plate. The arrows and the meter keep their gaps beside it,
  // the right arrow three pixels short of the frame's inner line.
  Vector<String> names;
  for (int k = 1; k <= 4; k++) names.Add(f.LT(ActionData::ATTACKTYPE_NAME[k]));
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 10, 29, 7);
  for (int k = 1; k <= 4; k++) {
    const int y = 57 + 20 * k;
    if (f.select_ == k) {
      g.SetColor(AppData::COLOR_SELECTRECT);
      g.FillRect(17, static_cast<float>(y), 206, 22);
    }
    surface::GameView::AddTouch(g, surface::GameView::ID_RECT_NOTSELECT, 17, y, 206, 22,
                                0x20000 | k);
    g.SetColor(AppData::COLOR_WHITE);
    g.FillRect(PLATE_X, static_cast<float>(y + 2), 94, 17);
    const auto& back = ActionData::ATTACKTYPE_BACK_COLOR2[k];
    g.SetColor(back[0], back[1], back[2]);
    g.FillRect(PLATE_X + 1, static_cast<float>(y + 3), 92, 15);
    g.SetColor(AppData::COLOR_WHITE);
    g.FillRect(PLATE_X + 51, static_cast<float>(y + 4), 42, 14);
    ActionData::Draw_categoryIcon_comboFromAttackType(g, PLATE_X + 2, y + 3, k, false);
    SubForm::DrawString_colorAndFittedSize(g, names[k - 1], PLATE_X + 35, y + 6,
                                           AppData::COLOR_WHITE, 10, nameSize,
                                           Graphics::ANCHOR_CENTER);
    Text(g, "Lv", PLATE_X + 57, y + 7, AppData::COLOR_BLACK, 8, Graphics::ANCHOR_LEFT, 12);
    if (c)
      hub.Draw_multiValue2(g, PLATE_X + 89, y + 6, c->Get_attackType_lv(k), 3, -1, 0,
                           Graphics::ANCHOR_RIGHT, 0);
    const int v = c ? c->paramI_[CharacterData::PARAMI_TACTICS_BLOW + k - 1] : 0;
    const int o = c ? c->paramI_[CharacterData::PARAMI_TACTICS_OFF_BLOW + k - 1] : 0;
    UserData::Draw_meter(g, METER_X, y + 4, 32, Array<int>{v * 10, o * 10});
    if (f.select_ == k) {
      SubForm::Draw_cursor(g, CURSOR_X, y + 12, f.frame_);
      // The arrow buttons lower and raise the share: they point left and right, in the middle of
      // their touch areas.
      hub.resCom_->DrawSeb(g, ARROW_LEFT_X, y + 11, RESCOM_SEB_ARROW02, ARROW_LEFT);
      hub.resCom_->DrawSeb(g, ARROW_RIGHT_X, y + 11, RESCOM_SEB_ARROW02, ARROW_RIGHT);
      surface::GameView::AddTouch(g, surface::GameView::ID_KEYCLICK, ARROW_LEFT_X - 10, y, 20, 22,
                                  ROW_KEY_IDS[k - 1][0]);
      surface::GameView::AddTouch(g, surface::GameView::ID_KEYCLICK, ARROW_RIGHT_X - 10, y, 20, 22,
                                  ROW_KEY_IDS[k - 1][1]);
    }
  }
  Draw_tacticeDecideButton(f, g, 120, 170, f.select_ == EDITTACTICS_5_DECIDE,
                           f.LT(f.procType_ == 1 ? "ﾀｲﾌﾟ変更" : "決定"));
}

}  // namespace

Ref<SubForm> TacticsEdit::Open(const Ptr<CharacterData>& chara, bool thenTypes) {
  const Ref<SubForm> editor = MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_EDIT_TACTICS);
  editor->charaData_ = chara;
  editor->procType_ = thenTypes ? 1 : 0;
  return editor;
}

Ref<SubForm> TournamentInfo::Open(const Ptr<game::TournamentRound>& round, bool result) {
  const Ref<SubForm> window = MakeRef<SubForm>(SubForm::TYPE_TOURNAMENT_INFO);
  window->tournamentRound_ = round;
  window->value1_ = result ? 1 : 0;
  return window;
}

Ref<SubForm> TournamentJoinTerm::Open(const Ptr<OrganizationData>& organization, bool met) {
  const Ref<SubForm> window = MakeRef<SubForm>(SubForm::TYPE_TOURNAMENTJOIN_TERM);
  window->organizationData_ = organization;
  window->value1_ = met ? 1 : 0;
  return window;
}

namespace subform {
extern const ScreenOps kTournamentInfo{Init_type_tournamentInfo, Draw_type_tournamentInfo,
                                       Update_type_tournamentInfo};
extern const ScreenOps kTournamentJoinTerm{
    Init_type_tournamentJoinTerm, Draw_type_tournamentJoinTerm, Update_type_tournamentJoinTerm};
extern const ScreenOps kPriMatchEditTactics{Init_type_priMatch_editTactics,
                                            Draw_type_priMatch_editTactics,
                                            Update_type_priMatch_editTactics};
}  // namespace subform

}  // namespace quilmar::form

namespace quilmar::main::open {

void OpenTournamentBracket(Ptr<game::TournamentRound> round) {
  AppData::GetInstance()->Push(form::TournamentInfo::Open(round, true));
}

void OpenJoinTerms(Ptr<data::OrganizationData> organization) {
  AppData::GetInstance()->Push(form::TournamentJoinTerm::Open(organization, true));
}

}  // namespace quilmar::main::open
