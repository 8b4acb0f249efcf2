// The first screens after a match: the result (type 49), the audience's presents (50) with their
// list (51), and the growth of the player's wrestlers (52).
#include "game/subscreens/match/AfterMatch.h"

#include <algorithm>
#include <cstdlib>

#include "framework/language/Language.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/items/ItemData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/MatchManager.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/match/MatchDraw.h"
#include "game/subscreens/match/MatchRules.h"
#include "game/town/GameUtil.h"

namespace quilmar::form {

using data::ActionData;
using data::CharacterData;
using game::GameUtil;
using game::MatchManager;
using game::UserData;
using main::AppData;
using namespace matchdraw;
namespace rules = matchrules;

namespace {

constexpr int BGM_RESULT = 135;
constexpr int SE_GIVER = 35, SE_GAUGE = 13, SE_GAUGE_MAX = 156, SE_BOXES = 27;
constexpr int SE_BUBBLE = 189;
// The rows of the quiet hall's paper strip, which holds the blue word and the excitement meter.
constexpr int PAPER_STRIP_ROWS = 38;
// The growth screen's team strip, along the top of its picture.
constexpr int TEAM_STRIP_Y = 92;
// The side names on their dark plates, opaque.
const int GREY = Rgb(169, 169, 169);

const game::MatchInfo* Info() { return MatchManager::GetInstance()->Get_matchInfo(); }

Vector<Ptr<CharacterData>> Team(int team) {
  const game::MatchInfo* info = Info();
  return info ? info->charaList[team] : Vector<Ptr<CharacterData>>();
}

void DrawTitleAndStage(Graphics& g, bool tournament) {
  AppData& hub = Hub();
  DrawImg(g, hub.resWrestlingCom_, 13, 0, 33);
  Text(g, State().Get_matchTitle1(tournament), 120, 39, Rgb(255, 239, 60), 10,
       Graphics::ANCHOR_CENTER, 200);
  DrawImg(g, hub.resWrestlingCom_, 14, -1, 55);
}

// ---- Match result (49)

// The step of the leg screw in which its victim lies.
constexpr int LOSER_POSE_STEP = 5;

void Init_type_afterMatch_matchResult(SubForm& /*f*/) { State().Init_drawCharaList(); }

void Update_type_afterMatch_matchResult(SubForm& f) {
  if (f.frame_ == 1) Hub().PlayBgm(BGM_RESULT);
  if (f.frame_ > 9 && f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) f.Pop();
}

void Draw_type_afterMatch_matchResult(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  const game::MatchInfo* info = Info();
  SubForm::Draw_eventBackAll(g, 0);
  // From the ribbon's top to the foot of the paper strip under the stage.
  DrawCardBoard(g, 31, 203);
  DrawTitleAndStage(g, f.value1_ == 1);
  const int winner = info ? info->finishWinTeamId : -1;
  for (int team = 0; team < 2; team++) {
    const auto list = Team(team);
    const int n = list.Size();
    const int x0 = 53 - 13 * (n - 1) + 134 * team;
    for (int i = 0; i < n; i++) {
      const int x = x0 + 26 * i;
      const int direction = team == 0 ? 1 : 2;
      if (winner >= 0 && team != winner) {
        // The loser lies still in the last step of the leg screw, drawn alone: the move has two
        // persons, and its animation would draw the wrestler in both places.
        if (list[i] && ActionData::data_dragonScrew) {
          State().Draw_subWindowChara_newVer(g, x, 166 - 2, ActionData::data_dragonScrew, false,
                                             LOSER_POSE_STEP, f.frame_, list[i]->id_, direction, 0,
                                             team, true, -1, true, false, true);
        }
        continue;
      }
      const Ptr<ActionData> pose =
          winner >= 0 && f.frame_ % 12 < 6 ? ActionData::data_cheer : ActionData::data_move;
      Figure(g, x, 166 - 1, pose, list[i], direction, f.frame_, team);
    }
  }
  const int verdict = winner < 0 ? 32 : winner == 0 ? 35 : 34;
  if (const auto img = Img(hub.resMatchUI_, verdict)) {
    const float w = static_cast<float>(img->GetWidth()), h = static_cast<float>(img->GetHeight());
    g.DrawScaledImage(img, 120 - w / 4, 82 - h / 4, w / 2, h / 2, 0, 0, w, h);
  }
  g.ClipRect(0, 0, 240, 240, true);
  DrawImg(g, hub.resWrestlingCom_, 11, -90, 56);
  Text(g, info ? info->teamName[0] : String(""), 5, 61, GREY, 10, Graphics::ANCHOR_LEFT, 144);
  if (const auto plate = Img(hub.resWrestlingCom_, 12)) {
    g.DrawImage(plate, static_cast<float>(330 - plate->GetWidth()), 56);
  }
  Text(g, info ? info->teamName[1] : String(""), 235, 61, GREY, 10, Graphics::ANCHOR_RIGHT, 144);
  g.PopClip();
  if (const auto mid = Img(hub.resWrestlingCom_, 20)) {
    g.DrawImage(mid, static_cast<float>(120 - mid->GetWidth() / 2), 60);
  }
  DrawImg(g, hub.resWrestlingCom_, 19, 0, 179);
  const int minutes = info ? info->finishMatchTime : 0;
  String finish;
  const int move = info ? info->finishActionDataId : -1;
  if (winner < 0) {
    finish = f.LT("なし");
  } else if (move < 0) {
    finish = f.LT(winner == 0 ? "判定勝ち" : "判定負け");
  } else if (move < hub.actionData_.Length() && hub.actionData_[move]) {
    finish = hub.actionData_[move]->name_;
  }
  const auto pair = [&](int x, const String& label, const String& value) {
    const String whole = label + " " + value;
    const int size = SubForm::Get_strFitLen_fontSize(g, whole, 10, 92, 7);
    SubForm::DrawString_colorAndFontSize(g, label, x, 185, AppData::COLOR_BLUE, size,
                                         Graphics::ANCHOR_LEFT);
    SubForm::DrawString_colorAndFontSize(g, value, x + SubForm::Get_strLen(g, label, size) + 8, 185,
                                         AppData::COLOR_BLACK, size, Graphics::ANCHOR_LEFT);
  };
  pair(8, f.LT("試合時間"), f.LT("<0>分", String::Of(minutes)));
  pair(118, f.LT("決め技"), finish);
  TouchAnywhereSelects();
}

// ---- Audience presents (50)

struct Giver {
  int look = -1;
  int appear = 0;
  int count = 0;
};
struct PresentState {
  Vector<rules::Present> presents;
  std::vector<Giver> givers;
  Vector<Ptr<CharacterData>> guests;
  bool playedMax = false;
};

int GaugeMax() { return MatchManager::Get_voltageDrawMax(true); }
int GaugeRate(int v) { return std::clamp(Div(v * 100, GaugeMax()), 0, 100); }

void Init_type_afterMatch_present(SubForm& f) {
  PresentState& s = f.Local<PresentState>();
  const game::MatchInfo* info = Info();
  const int v = info ? info->finishVoltage : 0;
  const auto theirs = Team(1);
  int sum = 0;
  for (const auto& c : theirs) sum += c ? c->xlsEva_ : 0;
  const int mean = Div(sum, theirs.Size());
  f.workI_ = Array<int>(3);
  f.workI_[1] = v;
  const float k = rules::PresentItemMultiplier(v, GaugeRate(v));
  const int n = AfterMatch::Get_afterMatchPresent_charaNum(v);
  const auto org = State().Get_matchEntry_enemy_organizationData();
  s.guests = rules::AttendingGuests(org);
  const rules::PresentDraw d =
      rules::DrawPresents(n, k, mean, org, s.guests.Size(), State().Get_matchDropItemDataList());
  s.presents = d.presents;
  for (int g = 0; g < n; g++) {
    s.givers.push_back(Giver{d.looks[g], AfterMatch::Get_afterMatchPresent_appearVoltage(g), 0});
  }
  f.Init_anime(SubForm::ANIMETYPE_TIMEINDIVIDUAL,
               Array<int>::CopyOf(AfterMatch::ANIME_AFTERMATCH_PRESENT));
}

void Update_type_afterMatch_present(SubForm& f) {
  PresentState& s = f.Local<PresentState>();
  AppData& hub = Hub();
  auto& w = f.workI_;
  const int v = w[1];
  const bool held = f.canvas_->CheckKeyState(KeyBits::KEY_SELECT);
  const int passes = f.Get_animeState() == AfterMatch::ANIME_AP_IDX_1_ANIME && held ? 3 : 1;
  for (int pass = 0; pass < passes; pass++) {
    f.Update_anime(false, true);
    for (Giver& giver : s.givers) {
      if (giver.appear > w[0]) continue;
      if (giver.count == 0) hub.PlaySe(SE_GIVER);
      giver.count++;
    }
    if (f.Get_animeState() == AfterMatch::ANIME_AP_IDX_1_ANIME) {
      const int d = f.Get_animeStateCnt();
      if (d == 1) hub.PlaySe(SE_GAUGE);
      const int t = GameUtil::RateConvert(v, 100, 500, 50, 100, true);
      w[0] = GameUtil::RateConvert(d, 0, t, 0, v, true);
      if (d >= t + 40) f.Proc_animeState_nextOk(-1);
    }
    if (w[0] >= GaugeMax()) {
      w[2]++;
      if (!s.playedMax) {
        s.playedMax = true;
        hub.PlaySe(SE_GAUGE_MAX);
      }
    }
  }
  if (!f.canvas_->CheckKeyRepeat(KeyBits::KEY_SELECT) || !f.Is_anime_finish()) return;
  if (!s.presents.IsEmpty()) {
    const auto list = MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_PRESENT_LIST);
    list->Local<Vector<rules::Present>>() = rules::MergePresents(s.presents);
    f.Push(list);
  }
  f.Pop();
}

void DrawGiftBox(Graphics& g, int x, int y, int box, bool open) {
  DrawSeb(g, Hub().resWrestlingCom_, 139, 2 * box + (open ? 1 : 0), x, y);
}

// The secretary beside the comment at the box's foot: her face, in the room between the picture
// and the foot. Standing whole, she stood across the window's lower frame; her shoulders stop two
// pixels above the box's foot and her hair two right of its edge, so that neither runs into the
// window's frame, which the box meets there.
void DrawSecretaryFace(Graphics& g, int top) {
  constexpr int FOOT = 189, MARGIN = 2;
  g.PushClip(17, top, 30, FOOT - MARGIN - top + 1);
  SubForm::Draw_windowCharaFrame(g, 0, SubForm::WINDOWCHARA_SEB_TATI, 1, 0, 31 + MARGIN, 208);
  g.PopClip();
}

void Draw_type_afterMatch_present(SubForm& f, Graphics& g) {
  PresentState& s = f.Local<PresentState>();
  AppData& hub = Hub();
  const auto& w = f.workI_;
  SubForm::Draw_eventBackAll(g, 0);
  hub.Draw_window_wrestling(g, 210, 143, f.LT("試合ボーナス"), 21, 0);
  hub.Draw_box_white(g, 17, 69, 206, 121);
  DrawImg(g, hub.resEvent_, w[2] > 0 ? 154 : 216, 30, 80);
  if (w[2] > 0) {
    // Our lit hall is the match entry's, whose names stand white on its dark top: the quiet hall's
    // paper strip stays over it, so that the blue word and the meter are still read on paper.
    if (const auto quiet = Img(hub.resEvent_, 216))
      g.DrawImage(quiet, 30, 80, 0, 0, 180, PAPER_STRIP_ROWS);
    g.ClipRect(30, 80, 179, 78, true);
    f.Draw_halo(g, 120, 119, std::min(1.0F, 0.1F + 0.9F * static_cast<float>(w[2]) / 7.0F),
                static_cast<float>(2 * w[2]));
  }
  DrawSeb(g, hub.resMatchUI_, 15, MatchManager::Get_voltageIconSebF(w[0], f.frame_, true, true), 65,
          93);
  UserData::Draw_meter(g, 93, 98, UserData::METERID_VOLTAGE2, Array<int>{GaugeRate(w[0])});
  hub.Draw_multiValue2(g, 151, 99, w[0], 3, -1, 0, Graphics::ANCHOR_LEFT, 0);
  Text(g, f.LT("盛り上がり"), 120, 85, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_CENTER, 80);
  g.ClipRect(30, 80, 179, 78, true);
  for (int i = static_cast<int>(s.givers.size()) - 1; i >= 0; i--) {
    const Giver& giver = s.givers[i];
    if (giver.count <= 0) continue;
    int e = 15 - static_cast<int>(GameUtil::GetParabolaValue(23, 14, giver.count, true));
    if (giver.count >= 7) e = std::min(e, 0);
    const int x = 120 + rules::PresentGiverX(i, static_cast<int>(s.givers.size()));
    const int y = 172 - rules::PresentGiverZ(i) + e;
    const Ptr<CharacterData> look =
        giver.look >= 0 && giver.look < s.guests.Size() ? s.guests[giver.look] : nullptr;
    const bool child = look && look->Is_child();
    if (look) {
      UserData::Draw_chara_fromData(g, x, y - (child ? 1 : 0), look->id_,
                                    data::CharaSebSetData::data_cheer, 1, f.frame_ / 6);
    }
    DrawGiftBox(g, x, y - 40 + (child ? 2 : 0), s.presents[i].box, false);
  }
  g.PopClip();
  DrawSecretaryFace(g, 168);
  const bool running = f.Get_animeState() <= AfterMatch::ANIME_AP_IDX_1_ANIME;
  const String comment = running            ? f.LT("会場の盛り上がりチェック!")
                         : s.givers.empty() ? f.LT("全然もりあがらなかったようです…")
                                            : f.LT("お客さんからアイテムをもらえました!");
  Text(g, comment, 47, 170, Rgb(80, 80, 80), 8, Graphics::ANCHOR_LEFT, 170);
  if (f.Is_anime_finish()) SubForm::Draw_btmCursor(g, 212, 174, f.frame_);
  if (f.Get_animeState() == AfterMatch::ANIME_AP_IDX_1_ANIME) {
    surface::GameView::AddTouch(surface::GameView::ID_KEYPRESS, KeyBits::KEYID_SELECT, nullptr);
  } else {
    TouchAnywhereSelects();
  }
}

// ---- Present list (51)

constexpr int LIST_LINES = 7;
// The gift box is drawn from its middle, its lid thrown back to the left when open: at x 30 the
// whole picture keeps three pixels of the list's white from its grey left edge at 18, where it
// stood against it. The present's icon follows the count of givers, and its name the icon.
constexpr int BOX_X = 30, PRESENT_ICON_X = 52, PRESENT_NAME_X = PRESENT_ICON_X + 20;
// From the name's start to the end of the lines' touch areas.
constexpr int ITEM_NAME_W = 208 - PRESENT_NAME_X;
constexpr int WORKI_AMPL_SOUND = 0;

void Init_type_afterMatch_presentList(SubForm& f) {
  f.workI_ = Array<int>(1);
  f.Init_anime(SubForm::ANIMETYPE_TIMESUM, Array<int>::CopyOf(AfterMatch::AMPL_ANIME));
  if (f.Local<Vector<rules::Present>>().IsEmpty()) f.Pop();
}

void Update_type_afterMatch_presentList(SubForm& f) {
  const Vector<rules::Present>& list = f.Local<Vector<rules::Present>>();
  if (f.page_ == 0) {
    f.Update_anime(f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT), true);
    if (f.workI_[WORKI_AMPL_SOUND] == 0 && f.Get_animeStep() >= AfterMatch::AMPL_ANIME_1_OPENEFF) {
      f.workI_[WORKI_AMPL_SOUND] = 1;
      Hub().PlaySe(SE_BOXES);
    }
    if (f.Get_animeStateCnt() >= AfterMatch::AMPL_ANIME[3]) {
      f.page_ = 1;
      f.frame_ = 0;
    }
    return;
  }
  if (f.page_ != 1) return;
  const int positions = list.Size() - LIST_LINES + 1;
  if (list.Size() > LIST_LINES) {
    if (f.canvas_->CheckKeyRepeat(KeyBits::KEY_UP))
      f.scrollValue_ = Mod(f.scrollValue_ + positions - 1, positions);
    if (f.canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN))
      f.scrollValue_ = Mod(f.scrollValue_ + 1, positions);
  }
  if (!f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) return;
  UserData& state = State();
  AppData& hub = Hub();
  for (const rules::Present& p : list) {
    if (p.kind == rules::PRESENT_KIND_ITEM) {
      if (p.dataId >= 0 && p.dataId < hub.itemData_.Length() && hub.itemData_[p.dataId]) {
        hub.itemData_[p.dataId]->AddItem(p.value);
      }
    } else {
      state.Add_researchPoint(p.kind == rules::PRESENT_KIND_TRAINING ? 0 : 1, p.value);
    }
  }
  f.page_ = 2;
  f.Pop();
}

void Draw_type_afterMatch_presentList(SubForm& f, Graphics& g) {
  const Vector<rules::Present>& list = f.Local<Vector<rules::Present>>();
  AppData& hub = Hub();
  SubForm::Draw_eventBackAll(g, 0);
  hub.Draw_window_wrestling(g, 216, 203, f.LT("プレゼント一覧"), 21, 0);
  hub.Draw_box(g, 18, 60, 196, 150);
  g.ClipRect(0, 39, 240, 21, true);
  Text(g, f.LT("プレゼントをいただきました!"), 120, 45, AppData::COLOR_YELLOW_BACKRED, 10,
       Graphics::ANCHOR_CENTER, 140);
  g.PopClip();
  // The band between the title bar and the list is a little shorter than a head: the two faces
  // stand in it with their chins on the box's top line, the tops of their hair under the title
  // bar, so that nothing of them hangs over the list's frame or its scroll bar.
  g.ClipRect(0, 39, 240, 21, true);
  SubForm::Draw_windowCharaFrame(g, 0, SubForm::WINDOWCHARA_SEB_CHEER, 1, 4, 33, 80);
  SubForm::Draw_windowCharaFrame(g, 1, SubForm::WINDOWCHARA_SEB_CHEER, 2, 4, 207, 80);
  g.PopClip();
  const int step = f.page_ == 0 ? f.Get_animeStep() : AfterMatch::AMPL_ANIME_3_WAIT;
  for (int line = 0; line < LIST_LINES; line++) {
    const int index = f.scrollValue_ + line;
    if (index >= list.Size()) break;
    const rules::Present& p = list[index];
    const int y = 65 + 20 * line;
    DrawGiftBox(g, BOX_X, y + 1, p.box, step >= AfterMatch::AMPL_ANIME_1_OPENEFF);
    if (p.num > 1) {
      // The count of givers belongs to the box: it starts just after the box's right edge and
      // keeps a few pixels clear of the present's icon.
      SubForm::DrawString_colorAndFontSizeLimit(g, "×" + String::Of(p.num), BOX_X + 8, y + 11,
                                                AppData::COLOR_BLACK, 8, Graphics::ANCHOR_LEFT, 11,
                                                5);
    }
    if (step < AfterMatch::AMPL_ANIME_2_SLIDE) continue;
    const int slide =
        step == AfterMatch::AMPL_ANIME_2_SLIDE
            ? GameUtil::RateConvert(f.Get_animeStepCnt(), 0, f.Get_animeStepTime(), -120, 0, true)
            : 0;
    g.ClipRect(PRESENT_ICON_X - 2, 0, 240 - (PRESENT_ICON_X - 2), 240, true);
    const int color = p.box >= 3 ? AppData::COLOR_BLUE : AppData::COLOR_BLACK;
    if (p.kind == rules::PRESENT_KIND_ITEM) {
      const auto item = p.dataId >= 0 && p.dataId < hub.itemData_.Length() ? hub.itemData_[p.dataId]
                                                                           : Ptr<data::ItemData>();
      if (item) {
        item->Draw_icon(g, PRESENT_ICON_X + slide, y + 1, false, false);
        // An item's name has the row to itself: fitted to the room up to the row's end, a long
        // name keeps the size of the others instead of shrinking alone.
        Text(g, item->Get_name(), PRESENT_NAME_X + slide, y + 4, color, 10, Graphics::ANCHOR_LEFT,
             ITEM_NAME_W);
      }
    } else {
      const int id = p.kind == rules::PRESENT_KIND_TRAINING ? 0 : 1;
      UserData::Draw_researchPointIcon(g, PRESENT_ICON_X + slide, y + 1, id);
      // The English name is written to stand inside a sentence ("training points"); on a line
      // of its own it takes its capital, and a space keeps the word and the gain apart.
      const bool english = pivra::morla::util::Language::English();
      const String name = english ? UserData::RESEARCHP_NAME_BIG(id) : UserData::RESEARCHP_NAME(id);
      // The name and its gain share the row's room, as an item's name has it alone.
      const String gain = "+" + String::Of(p.value);
      const int room = ITEM_NAME_W - 2 - SubForm::Get_strLen(g, gain + " ", 10);
      const int used =
          Text(g, name, PRESENT_NAME_X + slide, y + 4, color, 10, Graphics::ANCHOR_LEFT, room);
      const int gap = english ? SubForm::Get_strLen(g, " ", used) : 0;
      Text(g, gain, PRESENT_NAME_X + 2 + slide + SubForm::Get_strLen(g, name, used) + gap, y + 4,
           AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 50);
    }
    g.PopClip();
  }
  f.Draw_scrollBar(g, 213, 58, 157, list.Size() - 1, LIST_LINES);
  if (f.page_ == 1) SubForm::Draw_btmCursor(g, 201, 198, f.frame_);
  TouchAnywhereSelects();
}

// ---- Growth (52)

constexpr int AFTERMACH_GLOW_CHARASTATE_NONE = 0, AFTERMACH_GLOW_CHARASTATE_EFF = 1,
              AFTERMACH_GLOW_CHARASTATE_FUKIDASHI = 2;
// The select key cuts glows and bubbles short.
constexpr bool CHECK_AMG_SKIPMODE = true;
constexpr int WORKI_AFTERMATCH_GLOW_SEINDEX = 2;

struct Holder {
  int state = AFTERMACH_GLOW_CHARASTATE_NONE;
  int count = 0;
  int kind = 0;
  int add = 0;
  int x = 0, y = 0;
  int shown = 0;
};
struct GrowthState {
  Vector<Ptr<CharacterData>> team;
  rules::GrowthPlan plan;
  std::vector<Holder> holders;
  int rate = 0;
  int voltage = 0;
};

void Init_type_afterMatch_glow(SubForm& f) {
  GrowthState& s = f.Local<GrowthState>();
  f.workI_ = Array<int>(3);
  for (auto& row : AfterMatch::AMG_ADD_ATTACKTYPE) row.Fill(0);
  s.team = Team(0);
  const game::MatchInfo* info = Info();
  s.voltage = info ? info->finishVoltage : 0;
  s.rate = GaugeRate(s.voltage);
  for (const auto& c : s.team) {
    s.holders.push_back(Holder{});
    if (c) c->Set_matchAttackTypeExp();
  }
  s.plan = rules::PlanGrowth(s.team, s.rate);
  AfterMatch::AMG_ADD_ATTACKTYPE = s.plan.silentExp;
  f.Init_anime(SubForm::ANIMETYPE_TIMEINDIVIDUAL,
               Array<int>::CopyOf(AfterMatch::ANIME_AFTERMATCH_PRESENT));
  State().Init_drawCharaList();
}

bool MoreAttackTypeQueued(const GrowthState& s, int chara) {
  for (const auto& e : s.plan.queue) {
    if (e->chara == chara && e->kind >= 10 && e->kind < 20) return true;
  }
  return false;
}

void StepGrowth(SubForm& f, bool key) {
  const bool pressed = CHECK_AMG_SKIPMODE && key;
  GrowthState& s = f.Local<GrowthState>();
  f.Update_anime(false, true);
  if (f.Get_animeState() != 1) return;
  bool busy = false;
  for (int i = 0; i < static_cast<int>(s.holders.size()); i++) {
    Holder& h = s.holders[i];
    if (h.state == AFTERMACH_GLOW_CHARASTATE_NONE) continue;
    busy = true;
    h.count++;
    if (h.state == AFTERMACH_GLOW_CHARASTATE_EFF) {
      if (h.count >= AfterMatch::AFTERMACH_GLOW_ANIME[1] || pressed) {
        h.state = AFTERMACH_GLOW_CHARASTATE_FUKIDASHI;
        h.count = 0;
        Hub().PlaySe(SE_BUBBLE + f.workI_[WORKI_AFTERMATCH_GLOW_SEINDEX]);
      }
    } else {
      if (pressed && h.count < 12) h.count = 12;
      if (h.count >= AfterMatch::AFTERMACH_GLOW_ANIME[2]) {
        h.state = AFTERMACH_GLOW_CHARASTATE_NONE;
        if (h.kind >= 10 && h.kind < 20 && i < s.team.Size() && s.team[i]) {
          s.team[i]->Add_attackType_exp(h.kind - 10, h.add, MoreAttackTypeQueued(s, i));
        }
      }
    }
  }
  if (busy) return;
  if (s.plan.queue.IsEmpty()) {
    f.Proc_animeState_nextOk(-1);
    return;
  }
  const Ref<rules::GrowthEntry> e = s.plan.queue.Get(0);
  if (e->chara < static_cast<int>(s.holders.size())) {
    Holder& h = s.holders[e->chara];
    h.state = AFTERMACH_GLOW_CHARASTATE_EFF;
    h.count = 0;
    h.kind = e->kind;
    h.add = e->add;
    h.shown++;
  }
  f.workI_[WORKI_AFTERMATCH_GLOW_SEINDEX] = s.plan.sizes.Get(0);
  s.plan.queue.RemoveElementAt(0);
  s.plan.sizes.RemoveElementAt(0);
}

void Update_type_afterMatch_glow(SubForm& f) {
  if (f.page_ == 1) {
    f.Pop();
    return;
  }
  GrowthState& s = f.Local<GrowthState>();
  const bool held = f.canvas_->CheckKeyState(KeyBits::KEY_SELECT);
  const bool pressed = f.canvas_->CheckKeyRepeat(KeyBits::KEY_SELECT);
  const int steps = held ? 4 : 1;
  for (int i = 0; i < steps; i++) {
    StepGrowth(f, pressed);
    if (!pressed) continue;
    if (f.Is_anime_finish()) {
      rules::ApplyGrowth(s.plan, s.team);
      f.page_ = 1;
      f.Pop();
    }
    return;
  }
}

void Draw_type_afterMatch_glow(SubForm& f, Graphics& g) {
  GrowthState& s = f.Local<GrowthState>();
  AppData& hub = Hub();
  SubForm::Draw_eventBackAll(g, 0);
  hub.Draw_window_wrestling(g, 210, 143, f.LT("試合ボーナス"), 21, 0);
  hub.Draw_box_white(g, 17, 69, 206, 121);
  Text(g, f.LT("盛り上がり"), 31, 74, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT, 70);
  DrawSeb(g, hub.resMatchUI_, 15,
          MatchManager::Get_voltageIconSebF(s.voltage, f.frame_, true, true), 102, 69);
  UserData::Draw_meter(g, 130, 74, UserData::METERID_VOLTAGE2, Array<int>{s.rate});
  hub.Draw_multiValue2(g, 212, 75, s.voltage, 3, -1, 0, Graphics::ANCHOR_RIGHT, 0);
  DrawImg(g, hub.resEvent_, 132, 30, 90);
  if (State().Get_matchEntry_enemy_matchFormat() != 1) {
    // The team's strip runs along the top of the picture: at its foot it would lie under the
    // names of the wrestlers, which stand below their feet.
    g.SetColor(128, 64, 0, 127);
    g.FillRect(31, TEAM_STRIP_Y, 178, 11);
    const game::MatchInfo* info = Info();
    Text(g, info ? info->teamName[0] : String(""), 120, TEAM_STRIP_Y + 1, AppData::COLOR_WHITE, 8,
         Graphics::ANCHOR_CENTER, 160);
  }
  const int n = static_cast<int>(s.holders.size());
  // The team's names share one size, the one that the longest needs under its wrestler.
  Vector<String> names;
  for (int i = 0; i < n && i < s.team.Size(); i++) {
    names.Add(s.team[i] ? s.team[i]->Get_name(0) : String(""));
  }
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 8, 45, 7);
  for (int i = 0; i < n && i < s.team.Size(); i++) {
    Holder& h = s.holders[i];
    const int x = 120 - 25 * (n - 1) + 50 * i;
    const int y = 152;
    h.x = x;
    h.y = y;
    const bool still = f.Is_anime_finish();
    int direction = 1;
    Ptr<ActionData> pose = ActionData::data_move;
    if (h.state == AFTERMACH_GLOW_CHARASTATE_EFF) direction = 1 + h.count / 2 % 4 % 2;
    if (h.state == AFTERMACH_GLOW_CHARASTATE_FUKIDASHI) pose = ActionData::data_cheer;
    Figure(g, x, y, pose, s.team[i], direction, still ? 0 : f.frame_, 0);
    SubForm::DrawString_colorAndFittedSize(g, names[i], x, y + 4, AppData::COLOR_WHITE, 8, nameSize,
                                           Graphics::ANCHOR_CENTER);
    if (h.state != AFTERMACH_GLOW_CHARASTATE_FUKIDASHI) continue;
    String text;
    // The gain is one phrase, so that each language puts its own spaces between name and number.
    // A parameter's gain starts with its icon, which alone names HP.
    const String icon = "<pic=sta" + String::Of(h.kind) + ">";
    if (h.kind == CharacterData::PARAMID_HP) {
      text = icon + f.LT("<0>ｱｯﾌﾟ", std::abs(h.add));
    } else if (h.kind <= 6) {
      text = icon + f.LT("<0><1>ｱｯﾌﾟ", f.LT(CharacterData::PARAM_NAME[h.kind]) + "\t" +
                                           String::Of(std::abs(h.add)));
    } else if (h.kind < 20) {
      text = f.LT("<0>がﾚﾍﾞﾙｱｯﾌﾟ!", f.LT(ActionData::ATTACKTYPE_NAME[h.kind - 10]));
    } else {
      text = f.LT("<0><1>ｱｯﾌﾟ", f.LT("人気") + "\t" + String::Of(h.add));
    }
    // Above the head, its tail's tip in the hair: the figures stand about 31 pixels tall. The
    // balloon's top stays under the picture's valance and its fringe, 10 pixels deep.
    hub.Draw_fukidashi(g, text, x, y - 53, AppData::COLOR_BLACK, 10);
  }
  DrawSecretaryFace(g, 171);
  Text(g, f.LT("選手の能力が上がりました！"), 47, 176, Rgb(80, 80, 80), 8, Graphics::ANCHOR_LEFT,
       170);
  if (f.Is_anime_finish()) SubForm::Draw_btmCursor(g, 212, 180, f.frame_);
  surface::GameView::AddTouch(surface::GameView::ID_KEYPRESS, KeyBits::KEYID_SELECT, nullptr);
}

}  // namespace

int AfterMatch::Get_afterMatchPresent_charaNum(int voltage) {
  return rules::PresentGiverCount(voltage, GaugeMax());
}

int AfterMatch::Get_afterMatchPresent_appearVoltage(int index) {
  return rules::PresentAppearVoltage(index, GaugeMax());
}

namespace subform {
extern const ScreenOps kAfterMatchResult{Init_type_afterMatch_matchResult,
                                         Draw_type_afterMatch_matchResult,
                                         Update_type_afterMatch_matchResult};
extern const ScreenOps kAfterMatchPresent{
    Init_type_afterMatch_present, Draw_type_afterMatch_present, Update_type_afterMatch_present};
extern const ScreenOps kAfterMatchPresentList{Init_type_afterMatch_presentList,
                                              Draw_type_afterMatch_presentList,
                                              Update_type_afterMatch_presentList};
extern const ScreenOps kAfterMatchGlow{Init_type_afterMatch_glow, Draw_type_afterMatch_glow,
                                       Update_type_afterMatch_glow};
}  // namespace subform

}  // namespace quilmar::form
