// The report window (type 37): one piece of progress (a new opponent, organisation, format or
// tournament, a move made stronger or learned, a level-up, a development, a wrestler open to
// negotiation or a friendship bonus). The press that closes it applies its effect once.
#include <algorithm>

#include "Rows.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/Keys.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/DevelItemData.h"
#include "game/data/items/ItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/match/ActionData.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/core/SelectKey.h"
#include "game/subscreens/management/MoveList.h"
#include "game/town/GameUtil.h"
#include "slots/event.h"
#include "slots/wrestling_com.h"
#include "slots/zorvik_com.h"

namespace quilmar::form {

using data::CharacterData;
using game::GameUtil;
using game::UserData;
using main::AppData;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;
using surface::GameView;

namespace {

// The reports, by the ids the openers give.
enum Report {
  ENEMY_APPEAR = SubForm::REPORTID_ENEMY_APPEAR,
  ENEMY_APPEAR_TAG = SubForm::REPORTID_ENEMY_APPEAR_TAG,
  ORGANIZATION_APPEAR = SubForm::REPORTID_ORGANIZATION_APPEAR,
  ORGANIZATION_MATCHFORMAT = SubForm::REPORTID_ORGANIZATION_MATCHFORMAT,
  ORGANIZATION_TOURNAMENT = SubForm::REPORTID_ORGANIZATION_TOURNAMENT,
  ACTION_POWERUP = SubForm::REPORTID_ACTION_POWERUP,
  ACTION_LEARN = SubForm::REPORTID_ACTION_LEARN,
  ACTION_AIR_ABLE = SubForm::REPORTID_ACTION_AIR_ABLE,
  ATTACKTYPE_LVUP = SubForm::REPORTID_ATTACKTYPE_LVUP,
  TRAINING_LVUP = SubForm::REPORTID_TRAINING_LVUP,
  DEVEL_LVUP = SubForm::REPORTID_DEVEL_LVUP,
  DEVEL_GOODS = SubForm::REPORTID_DEVEL_GOODS,
  DEVEL_RECIPE = SubForm::REPORTID_DEVEL_RECIPE,
  ENEMY_TRADEOK = SubForm::REPORTID_ENEMY_TRADEOK,
  FRIENDPOINT_BONUS = SubForm::REPORTID_FRIENDPOINT_BONUS,
  REPORTID_MAX = SubForm::REPORTID_ANIMAL_BIG + 1
};
const FixedArray<const char*, REPORTID_MAX> REPORT_TITLE{"新しい対戦相手",
                                                         "新しい対戦相手",
                                                         "新しい団体",
                                                         "新しい対戦形式",
                                                         "ﾄｰﾅﾒﾝﾄ戦",
                                                         "ﾊﾟﾜｰｱｯﾌﾟ",
                                                         "技の習得",
                                                         "ﾊﾟﾜｰｱｯﾌﾟ",
                                                         "技ﾚﾍﾞﾙｱｯﾌﾟ",
                                                         "特別練習ﾚﾍﾞﾙｱｯﾌﾟ",
                                                         "新しい料理を開発",
                                                         "グッズ開発",
                                                         "グッズ開発",
                                                         "新しい交渉相手発見",
                                                         "友好度ﾎﾞｰﾅｽ",
                                                         "",
                                                         ""};
// Hops in frames 4 to 7 and 10 to 13; from frame 17 the balloon and the pose.
constexpr FixedArray<int, 5> SPONSOR_DISCOVER_ANIME{4, 8, 10, 14, 17};
constexpr int SCENE_END = 17, PRESS_LOCK = 9;
// The wall of the scene picture, left of its notice board.
constexpr int SCENE_WALL_W = 52;
// A speech balloon is 23 pixels high to its tip. A greeting's tip reaches four pixels into the
// speaker's hair, and the balloon's top stays 52 pixels above the ground at the highest, clear of
// the window's band.
constexpr int BALLOON_H = 23, GREETING_INTO_HAIR = 4, GREETING_HIGHEST = -52;
// The wall's first column inside the picture's frame.
constexpr int SCENE_WALL_LEFT = 24;
// The wall a figure keeps between itself and the frame where it has room.
constexpr int WALL_MARGIN = 2;
constexpr int WORKI_REPORT_BECOMEBIG = 0;
constexpr int RESSOUND_SND_SE00_GLAD = 206, RESSOUND_SND_LEVELUP = 12, RESSOUND_SND_SE_PURIN_A = 15,
              RESSOUND_SND_SE_PINGPONG = 14;
constexpr int POPUP_CHARA_FOUND = 11, POPUP_TAG_FOUND = 12, POPUP_TOURNAMENT = 13,
              POPUP_NEW_OFFER = 16;
constexpr int SPPROC_ACTION_FROM_CORNER = 128;
constexpr int RESEARCH_TRAINING = 8, RESEARCH_SATISFY = 9;

String Blue(const String& text) { return AppData::Get_strColorTag(text, AppData::COLOR_TAG_BLUE); }
// A line translated with its argument; a place left unfilled is removed.
String Line(const char* text, const String& arg = nullptr) {
  const String line = arg ? SubForm::LT(text, arg) : SubForm::LT(text);
  return pivra::morla::util::StringUtil::Replace(line, "<0>", "");
}

int HalfH(int r) { return (r == ACTION_LEARN || r == ATTACKTYPE_LVUP ? 125 : 88) / 2; }
bool HasScene(int r) {
  return r <= ATTACKTYPE_LVUP || r == ENEMY_TRADEOK || r == FRIENDPOINT_BONUS;
}
bool HasButtons(int r) { return r == ACTION_LEARN || r == ATTACKTYPE_LVUP; }
// Persona 1, the masked one, for the wrestler as the promotion knows him.
int PersonaOf(const SubForm& f) {
  const int r = f.reportId_;
  const bool masked = !(r >= ACTION_POWERUP && r <= ATTACKTYPE_LVUP);
  return masked ? f.charaData_->Get_maskTeamId(1) : 0;
}

// Where a figure at x whose pixels reach from x + left to x + right stands wholly inside the
// wall, one pixel inside its frame, and up to WALL_MARGIN more where the wall has room for them:
// a lying wrestler's hair flush against the frame read as a head cut by it. One wider than the
// wall starts at its left edge and passes behind the notice board, which stands in front of the
// wall, rather than be cut by the picture's frame.
int PlaceOnWall(int x, int left, int right) {
  const int first = SCENE_WALL_LEFT, end = SCENE_WALL_LEFT + SCENE_WALL_W - 1;
  if (right - left >= end - first) return first - left;
  const int margin = std::min(WALL_MARGIN, end - first - (right - left));
  if (x + left < first + margin) return first + margin - left;
  if (x + right > end - margin) return end - margin - right;
  return x;
}

int Hop(int fr) {
  const auto& a = SPONSOR_DISCOVER_ANIME;
  if (fr >= a[0] && fr < a[1])
    return static_cast<int>(GameUtil::GetParabolaValue(3, 4, fr - a[0], true));
  if (fr >= a[2] && fr < a[3])
    return static_cast<int>(GameUtil::GetParabolaValue(3, 4, fr - a[2], true));
  return 0;
}

void DrawPerson(SubForm& f, Graphics& g, const CharacterData& person, int x, int ground, int h,
                int persona, int faceFlags) {
  const int fr = f.frame_;
  const bool anime = fr >= SCENE_END;
  game::Character2::Draw_charaShadow_insert(g, x, ground, 0, 0, 255);
  f.udat_->Draw_subWindowChara_newVer(g, x, ground - h, data::ActionData::data_stance, anime,
                                      anime ? Mod(fr, 12) / 6 : 0, fr, person.id_, 1, faceFlags,
                                      persona, false, -1, false, false, false);
}

void DrawScene(SubForm& f, Graphics& g, int k) {
  auto& hub = *f.apdat_;
  const int r = f.reportId_, fr = f.frame_;
  const auto back = hub.resEvent_->img[RESEVENT_IMG_BACK_02];
  g.DrawImage(back, 23, 147 - k);
  const int ground = 193 - k, h = Hop(fr);
  int x = 49, balloonY = ground, n = 1;
  if (r == ENEMY_APPEAR_TAG) {
    const auto& team = *f.tagData_;
    n = team.Get_charaNum();
    for (int i = 0; i < n; i++) {
      const auto member = team.Get_charaData(i);
      DrawPerson(f, g, *member, 47 + 15 * (n - 1) / 2 - 15 * i, ground, h,
                 member->Get_maskTeamId(1), 0);
    }
    x = 47 + 15 * (n - 1) / 2;
  } else if (r >= ORGANIZATION_APPEAR && r <= ORGANIZATION_TOURNAMENT) {
    game::Character2::Draw_charaShadow_insert(g, x, ground, 0, 0, 255);
    SubForm::Draw_windowCharaFrame(g, f.organizationData_->charaImgId_ + 100, 0, 1,
                                   fr >= SCENE_END ? Mod(fr, 12) / 6 : 0, x, ground - h);
  } else if (r == ACTION_LEARN || r == ACTION_AIR_ABLE) {
    // The wrestler alone, in his own part of the move: every person of a move drawn here takes
    // his figure, so a partner would be a second copy of him. Clipped to the wall, one pixel
    // inside: a move that reaches forward would stand him on the frame of the notice board,
    // which fills the picture's right part.
    // The wrestler stands at x 49 where the whole move fits there; a move that reaches further
    // to one side moves him the other way, as far as it needs.
    const Ptr<data::ActionData> move(f.actionData_);
    const auto reach =
        f.udat_->Get_subWindowCharaReach(g, x, ground, move, f.charaData_->id_, 1, true);
    x = PlaceOnWall(x, reach[0], reach[2]);
    g.PushClip(SCENE_WALL_LEFT, 148 - k, SCENE_WALL_W - 1, back->GetHeight() - 2);
    f.udat_->Draw_subWindowChara_newVer(g, x, ground, move, true, 0, fr, f.charaData_->id_, 1, 0, 0,
                                        true, -1, false, false, true);
    g.PopClip();
  } else {
    const int face = r == ACTION_POWERUP || r == ATTACKTYPE_LVUP ? 2 : 0;
    DrawPerson(f, g, *f.charaData_, x, ground, h, PersonaOf(f), face);
    if (f.charaData_) balloonY = ground + CharacterData::Get_fukidashiAy();
  }
  if (fr < SCENE_END) return;
  const char* greeting = nullptr;
  switch (r) {
    case ORGANIZATION_APPEAR:
    case ORGANIZATION_MATCHFORMAT:
    case ORGANIZATION_TOURNAMENT:
    case ENEMY_TRADEOK: greeting = "よろしく!"; break;
    case ACTION_POWERUP:
    case ATTACKTYPE_LVUP: greeting = "やったー!"; break;
    case FRIENDPOINT_BONUS: greeting = "どうぞ!"; break;
    case ENEMY_APPEAR:
    case ENEMY_APPEAR_TAG: greeting = "こんにちは!"; break;
    default: break;
  }
  if (greeting) {
    // A greeting stays on the scene's wall, left of the notice board that fills the picture's
    // right part. Its tip only reaches into the speaker's hair, so that his face shows: for that
    // it rises onto the picture's top frame where it must, but never onto the window's band.
    int y = r == ENEMY_APPEAR_TAG || (r >= ORGANIZATION_APPEAR && r <= ORGANIZATION_TOURNAMENT)
                ? ground + CharacterData::Get_fukidashiAy()
                : balloonY;
    y = std::max(y, 148 - k);
    const Ptr<CharacterData> speaker = r == ENEMY_APPEAR_TAG ? f.tagData_->Get_charaData(0)
                                       : r >= ORGANIZATION_APPEAR && r <= ORGANIZATION_TOURNAMENT
                                           ? nullptr
                                           : f.charaData_;
    if (speaker) {
      const auto reach = f.udat_->Get_subWindowCharaReach(
          g, x, ground, data::ActionData::data_stance, speaker->id_, 1, false);
      if (reach[1] < 0) {
        const int headTop = ground + reach[1];
        y = std::clamp(headTop + GREETING_INTO_HAIR - BALLOON_H, ground + GREETING_HIGHEST, y);
      }
    }
    hub.Draw_fukidashi_inside(g, SubForm::LT(greeting), x - (n - 1) * 15 / 2, y,
                              AppData::COLOR_BLACK, 10, 24, 23 + SCENE_WALL_W);
  }
}

// A line centred on x, at size 10 shrunk to fit `limit`, kept centred on the size-10 line.
void DrawText(Graphics& g, const String& text, int x, int y, int limit) {
  const int size = SubForm::Get_strFitLen_fontSize(g, text, 10, limit, 7);
  SubForm::DrawString2_colorAndFontSize(g, text, x, y + (10 - size) / 2, AppData::COLOR_BLACK, size,
                                        Graphics::ANCHOR_CENTER);
}

// A line led by an organisation's icon, the two centred on x 150 together. The notice board's
// paper ends at x 215, so icon and words take at most 130 pixels.
constexpr int ORG_LINE_LIMIT = 2 * (215 - 150) - 18;

void DrawWithOrgIcon(SubForm& f, Graphics& g, const String& text, int y) {
  const int size = SubForm::Get_strFitLen_fontSize(g, text, 10, ORG_LINE_LIMIT, 7);
  const int w = SubForm::Get_strLen(g, text, size);
  f.organizationData_->Draw_icon(g, 150 - (w + 18) / 2, y - 3, true, false);
  SubForm::DrawString2_colorAndFontSize(g, text, 150 + (w + 18) / 2, y + (10 - size) / 2,
                                        AppData::COLOR_BLACK, size, Graphics::ANCHOR_RIGHT);
}

void DrawLines(SubForm& f, Graphics& g, int k) {
  auto& hub = *f.apdat_;
  const int r = f.reportId_;
  const auto& org = f.organizationData_;
  const auto moveName = [&f] { return Blue(f.actionData_->name_); };
  const int y1 = 152 - k, y2 = 168 - k, y3 = 184 - k;
  switch (r) {
    case ENEMY_APPEAR:
      DrawWithOrgIcon(f, g, Line("<0>選手と", Blue(f.charaData_->Get_name(PersonaOf(f)))), 159 - k);
      DrawText(g, Line("対戦可能になりました!!"), 148, 178 - k, 133);
      break;
    case ENEMY_APPEAR_TAG:
      DrawWithOrgIcon(f, g, Line("<0>と", Blue(f.tagData_->Get_name())), 159 - k);
      DrawText(g, Line("対戦可能になりました!!"), 148, 178 - k, 133);
      break;
    case ORGANIZATION_APPEAR:
    case ENEMY_TRADEOK:
      if (r == ORGANIZATION_APPEAR) {
        DrawWithOrgIcon(f, g, Line("<0>に", Blue(org->Get_name(false))), 159 - k);
        DrawText(g, Line("エントリー可能になりました!!"), 148, 178 - k, 133);
      } else {
        DrawText(g, Line("<0>選手が", Blue(f.charaData_->Get_name(PersonaOf(f)))), 150, 159 - k,
                 133);
        DrawText(g, Line("交渉可能になりました!!"), 148, 178 - k, 133);
      }
      break;
    case ORGANIZATION_MATCHFORMAT:
    case ORGANIZATION_TOURNAMENT: {
      DrawWithOrgIcon(f, g, Line("<0>の", Blue(org->Get_name(false))), y1);
      const String second =
          r == ORGANIZATION_MATCHFORMAT
              ? Line("<0>戦に",
                     Blue(SubForm::LT(data::OrganizationData::MATCHFORMAT_NAME[f.value1_])))
              : Line("<0>に", Blue(SubForm::LT(org->Get_tournament_name(f.value1_))));
      DrawText(g, second, 148, y2, 133);
      DrawText(g, Line("エントリー可能になりました!!"), 148, y3, 133);
      break;
    }
    case ACTION_POWERUP: {
      DrawText(g, Line("<0>を強化!", moveName()), 150, y1, 133);
      DrawText(g, Line("ﾀﾞﾒｰｼﾞがｱｯﾌﾟしました!"), 148, y2, 133);
      const int w1 = 8 * AppData::GetFig(f.value1_), w2 = 8 * AppData::GetFig(f.value2_);
      const int arrow = SubForm::Get_strLen(g, "→", 10);
      const int left = 148 - (w1 + 3 + arrow + 4 + w2) / 2;
      hub.DrawNumImageComma2(g, 3, f.value1_, left, y3, 0, 0, Graphics::ANCHOR_LEFT);
      SubForm::DrawString_colorAndFontSize(g, "→", left + w1 + 3, y3, AppData::COLOR_BLACK, 10,
                                           Graphics::ANCHOR_LEFT);
      hub.DrawNumImageComma2(g, 2, f.value2_, left + w1 + 3 + arrow + 4, y3, 0, 0,
                             Graphics::ANCHOR_LEFT);
      break;
    }
    case ACTION_LEARN: {
      const String name = Line("<0>が", f.charaData_->Get_name(0));
      const int size = SubForm::Get_strFitLen_fontSize(g, name, 10, 133, 7);
      const int w = SubForm::Get_strLen(g, name, size);
      // Two pixels lower than the other reports' first lines, as the move kind's level-up: the
      // face icon, taller than a line, stood on the board's top frame.
      const int y = y1 + 2;
      f.charaData_->Draw_faceIcon2(g, 150 - (w + 18) / 2, y - 3, 1, 0, 1, 0, false);
      SubForm::DrawString2_colorAndFontSize(g, name, 150 + (w + 18) / 2, y, AppData::COLOR_BLACK,
                                            size, Graphics::ANCHOR_RIGHT);
      DrawText(g, moveName(), 148, y2 + 1, 133);
      DrawText(g, Line("を習得しました!"), 148, y3, 133);
      break;
    }
    case ACTION_AIR_ABLE:
      DrawText(g, Line("<0>が", moveName()), 150, y1, 133);
      DrawText(g,
               Line(f.actionData_->IsSpProc(SPPROC_ACTION_FROM_CORNER) ? "コーナーに登って"
                                                                       : "地上から"),
               148, y2, 133);
      DrawText(g, Line("実行できるようになりました!"), 148, y3, 133);
      break;
    case ATTACKTYPE_LVUP: {
      // The category's plate, the word, the level label and the new level, centred on x 150 as
      // one line. In English the category and its level need no word between them.
      const String word = SubForm::En() ? String("") : Line("が");
      const int wordW = word.IsEmpty() ? 0 : SubForm::Get_strLen(g, word, 10);
      const int iconW = data::ActionData::Get_drawCategoryIconW();
      const int lvW = SubForm::Get_drawStrLvLen(false);
      const int levelW = 8 * AppData::GetFig(f.value2_);
      int x = 150 - (iconW + 2 + wordW + 4 + lvW + 2 + levelW) / 2;
      // Two pixels lower than the other reports' first lines: the plate, taller than a line,
      // stood on the board's top frame.
      const int y = y1 + 2;
      data::ActionData::Draw_categoryIcon(g, x, y - 3, Graphics::ANCHOR_LEFT, f.value1_);
      x += iconW + 2;
      if (!word.IsEmpty()) {
        SubForm::DrawString2_colorAndFontSize(g, word, x, y, AppData::COLOR_BLACK, 10,
                                              Graphics::ANCHOR_LEFT);
      }
      x += wordW + 4;
      SubForm::Draw_strLv(g, x, y, Graphics::ANCHOR_LEFT, false);
      hub.DrawNumImage2(g, 2, f.value2_, x + lvW + 2, y, 0, Graphics::ANCHOR_LEFT);
      DrawText(g, Line("になりました!"), 148, y2, 133);
      DrawText(g, Line("<0> <1> GET!", Blue(Line("強化ポイント")) + "\t3"), 148, y3, 133);
      break;
    }
    case FRIENDPOINT_BONUS: {
      DrawText(g, Line("<0>選手から", Blue(f.charaData_->Get_name(PersonaOf(f)))), 150, y1, 133);
      if (f.value1_ == RESEARCH_TRAINING || f.value1_ == RESEARCH_SATISFY) {
        f.udat_->Draw_researchPoint(g, 120, y2, f.value2_, f.value1_ == RESEARCH_SATISFY ? 1 : 0, 2,
                                    0, Graphics::ANCHOR_RIGHT, 0);
        // English says "from" on the line above; the particle has no word of its own there.
        if (!SubForm::En()) DrawText(g, Line("を"), 132, y2, 133);
      } else if (const auto item = f.charaData_->Get_friendBonusItemData()) {
        item->Draw_icon(g, 100, y2 - 3, false, false);
        DrawText(g, Line("<0>を", Blue(item->Get_name())), 152, y2, 115);
      }
      DrawText(g, Line("いただきました!!"), 148, y3, 133);
      break;
    }
    default: break;
  }
}

void DrawIconReports(SubForm& f, Graphics& g, int k) {
  auto& hub = *f.apdat_;
  const int r = f.reportId_, fr = f.frame_;
  g.DrawImage(hub.resEvent_->img[RESEVENT_IMG_BACK_02], 23, 147 - k);
  const int y1 = 152 - k, y2 = 168 - k, y3 = 184 - k;
  if (r == TRAINING_LVUP) {
    f.Draw_strLevelUp(g, 49, 169 - k, fr);
    f.trainingData_->Draw_icon(g, 41, 171 - k);
    DrawText(g, Line("<0>が", Blue(f.trainingData_->Get_name())), 150, y1, 128);
    DrawText(g, SubForm::Get_strLv() + String::Of(f.trainingData_->Get_lv()) + Line("に"), 150, y2,
             128);
    DrawText(g, Line("<0>しました!", Blue(SubForm::LT("ﾚﾍﾞﾙｱｯﾌﾟ"))), 150, y3, 128);
  } else if (r == DEVEL_LVUP) {
    SubForm::Draw_newMark(g, 49, 154 - k, fr, Graphics::ANCHOR_LEFT);
    f.develItemData_->Draw_icon(g, 41, 171 - k);
    if (f.value1_ == 0) {
      DrawText(g, Line("<0>を", Blue(f.develItemData_->Get_name())), 150, y1, 133);
      DrawText(g, Line("新しく開発しました!"), 148, y2, 133);
      int param = 0, add = 0;
      f.develItemData_->Set_develCookParam(param, add);
      DrawText(g, Line("練習場の食事"), 130, y3, 133);
      CharacterData::Draw_paramIcon(g, 161, y3 - 4, param, Graphics::ANCHOR_LEFT, false);
      hub.Draw_plusValue2(g, 179, y3, add, 2, Graphics::ANCHOR_LEFT, 0, 11, 0);
    }
  } else if (r == DEVEL_GOODS || r == DEVEL_RECIPE) {
    SubForm::Draw_newMark(g, 39, 149 - k, fr, Graphics::ANCHOR_LEFT);
    const Ptr<data::ItemData> item =
        r == DEVEL_GOODS ? Ptr<data::ItemData>(f.itemData_) : f.magicPotRecipeData_->Get_itemData();
    item->Draw_icon(g, 41, 167 - k, false, false);
    if (r == DEVEL_GOODS) {
      DrawText(g, Line("<0>が", Blue(item->Get_name())), 150, y1, 133);
      DrawText(g, Line("商品棚に並ぶようになります!"), 148, y2, 133);
      const int limit = 97 - 8 * AppData::GetFig(item->priceAdd_);
      DrawText(g, Line("価格"), 110, y3, limit);
      hub.Draw_money2(g, 124, y3, item->priceAdd_, 2, Graphics::ANCHOR_LEFT, 0);
      DrawText(g, Line("在庫<0>", "+" + String::Of(item->stockAdd_)), 185, y3, limit);
    } else {
      DrawText(g, Line("新たに"), 150, y1, 133);
      DrawText(g, Line("<0>を", Blue(item->Get_name())), 148, y2, 133);
      DrawText(g, Line("開発しました!"), 148, y3, 133);
    }
  }
}

void DrawButtons(SubForm& f, Graphics& g) {
  const auto button = f.apdat_->resWrestlingCom_->img[RESWRESTLINGCOM_IMG_SYSTEM_BUTTON];
  const int bw = button->GetWidth();
  if (f.page_ == 0) {
    f.Draw_systemButton1_select(g, 120, 146, SubForm::LT("了解"), bw, 0, true);
    return;
  }
  const int left = 120 - (2 * bw + 20) / 2;
  f.Draw_systemButton1_select(g, left + bw / 2, 146, SubForm::LT("確認する"), bw, 0,
                              f.select_ == 0);
  f.Draw_systemButton1_select(g, left + bw + 20 + bw / 2, 146, SubForm::LT("確認しない"), bw, 1,
                              f.select_ == 1);
}

void Draw_type_report(SubForm& f, Graphics& g) {
  auto& hub = *f.apdat_;
  const int r = f.reportId_;
  const int k = HalfH(r), H = 2 * k;
  const bool big = r >= ACTION_POWERUP && r <= DEVEL_RECIPE;
  hub.Draw_window_wrestling(g, 210, H, "", big ? 21 : 23, 1);
  const int extra = r == ACTION_LEARN || r == ACTION_AIR_ABLE || r == ATTACKTYPE_LVUP ? 1 : 0;
  hub.Draw_box(g, 20, (240 - H) / 2 + 24 + extra, 200, 59);
  const String title = SubForm::LT(REPORT_TITLE[AppData::Clamp(r, 0, REPORTID_MAX - 1)]);
  const int size = SubForm::Get_strFitLen_fontSize(g, title, 9, 133, 7);
  const int tw = SubForm::Get_strLen(g, title, size);
  SubForm::DrawString_colorAndFontSize(g, title, 120, 126 - k, AppData::COLOR_WHITE, size,
                                       Graphics::ANCHOR_CENTER);
  const auto ornament = hub.resZorvikCom_->img[RESZORVIKCOM_IMG_BALLOON_BODY];
  const int ow = ornament->GetWidth();
  // The ornaments are speech balloons that cry out the news, each with its mark.
  for (const int x : {120 - (tw + 2 * ow + 16) / 2, 120 + (tw + 2 * ow + 16) / 2 - ow}) {
    g.DrawImage(ornament, x, 122 - k);
    SubForm::DrawString_colorAndFontSize(g, "!!", x + ow / 2, 126 - k,
                                         Graphics::GetColorOfRGB(255, 81, 81), 10,
                                         Graphics::ANCHOR_CENTER);
  }
  if (HasScene(r)) {
    DrawScene(f, g, k);
    DrawLines(f, g, k);
  } else {
    DrawIconReports(f, g, k);
  }
  if (HasButtons(r)) {
    DrawButtons(f, g);
  } else {
    SubForm::Draw_btmCursor(g, 207, 191 - k, f.frame_);
  }
  // A tap anywhere goes on, but not on the question: there the highlighted answer is "Skip", and
  // a tap that meets neither button must answer nothing.
  if (!(HasButtons(r) && f.page_ == 1)) {
    GameView::AddTouch(GameView::ID_DLGCMD, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
  }
}

int SoundOf(int r) {
  switch (r) {
    case ACTION_LEARN: return RESSOUND_SND_SE00_GLAD;
    case ATTACKTYPE_LVUP:
    case TRAINING_LVUP: return RESSOUND_SND_LEVELUP;
    case ACTION_POWERUP:
    case ACTION_AIR_ABLE:
    case DEVEL_GOODS: return RESSOUND_SND_SE_PURIN_A;
    default: return RESSOUND_SND_SE_PINGPONG;
  }
}

void RunEventOnce(AppData& hub, int id, const String& arg) {
  if (!hub.CheckAlreadyEvent(id)) hub.ExecEvent(id, arg, nullptr, -1, -1, 0, -1);
}

// The level-up of an attack type: the first press adds the points and turns to the question,
// unless the opener wants none; the answer "確認する" opens the move list.
bool ApplyAttackTypeLevelUp(SubForm& f) {
  if (f.page_ == 0) {
    f.page_ = 1;
    f.select_ = 1;
    f.charaData_->Add_attackType_point(f.value1_, CharacterData::ATTACKTYPE_LVUP_DISTRIBUTE_POINT);
    f.charaData_->Check_learnAction(f.value1_);
    if (f.value3_ != 1) {
      RunEventOnce(*f.apdat_, rows::EVENT_LEVEL_POINTS, nullptr);
      return false;
    }
  }
  if (f.select_ == 0) {
    f.apdat_->Push(MoveList::Open(f.charaData_, f.value1_ - 1));
  }
  return true;
}

// The effect of the press that closes the report; false keeps the window open.
bool Apply(SubForm& f) {
  auto& hub = *f.apdat_;
  const int r = f.reportId_;
  switch (r) {
    case ENEMY_APPEAR: {
      const auto& person = *f.charaData_;
      f.organizationData_->Proc_belongCharaFind(1, person.id_);
      f.charaData_->On_gameFlag(CharacterData::GAMEFLAG_MATCHENTRY_RECRUIT);
      hub.AddPopuupMessage_icon(POPUP_CHARA_FOUND,
                                SubForm::LT("<0>選手", person.Get_name(PersonaOf(f))), 0, nullptr,
                                person.id_, 0);
      return true;
    }
    case ENEMY_APPEAR_TAG: {
      const auto& team = *f.tagData_;
      f.organizationData_->Proc_belongCharaFind(team.Get_charaNum() == 2 ? 2 : 3, team.id_);
      f.tagData_->On_gameFlag(data::TagData::GAMEFLAG_MATCHENTRY_RECRUIT);
      hub.AddPopuupMessage_icon(POPUP_TAG_FOUND, team.Get_name(), 0, nullptr, team.id_, 0);
      return true;
    }
    case ORGANIZATION_APPEAR: f.organizationData_->ChangeState(1); return true;
    case ORGANIZATION_MATCHFORMAT:
      if (f.value1_ == 2) RunEventOnce(hub, rows::EVENT_TAG_MATCHES_OPEN, nullptr);
      if (f.value1_ == 3) RunEventOnce(hub, rows::EVENT_SIX_MAN_MATCHES_OPEN, nullptr);
      return true;
    case ORGANIZATION_TOURNAMENT: {
      const auto& org = f.organizationData_;
      org->Change_tournament_findState(1, f.value1_);
      hub.ExecEvent(rows::EVENT_TOURNAMENT_FOUND, nullptr, nullptr, -1, -1, 0, -1);
      hub.AddPopuupMessage_icon(POPUP_TOURNAMENT, org->Get_tournament_name(f.value1_), 0, nullptr,
                                org->id_, 0);
      return true;
    }
    case ACTION_LEARN: f.charaData_->Find_actionInfo(f.actionData_->id_); return true;
    case ATTACKTYPE_LVUP: return ApplyAttackTypeLevelUp(f);
    case ENEMY_TRADEOK: {
      const auto trade = f.charaData_->Get_tradeData();
      if (!trade) return true;
      const bool known = trade->state_ != 0;
      trade->ChangeState(1);
      if (f.udat_->Is_menuOpenFlag(UserData::MENUOPENID_04_TRADE, false)) {
        if (known) {
          f.udat_->Off_menuOpenFlag(UserData::MENUOPENID_04_TRADE, true);
        } else {
          hub.AddPopupMessage(POPUP_NEW_OFFER, f.charaData_->Get_name(0));
        }
      }
      return true;
    }
    case FRIENDPOINT_BONUS:
      if (f.value1_ == RESEARCH_TRAINING || f.value1_ == RESEARCH_SATISFY) {
        f.udat_->Add_researchPoint(f.value1_ == RESEARCH_SATISFY ? 1 : 0, f.value2_);
      } else if (const auto item = f.charaData_->Get_friendBonusItemData()) {
        item->Add_haveNum(1);
      }
      return true;
    default: return true;
  }
}

// The item of a goods or mask development was given when the level rose, with its popup; the
// window only tells of it.
void CloseDevelopment(SubForm& f) {
  const int kind = f.value1_;
  if (kind >= 0 && kind <= 3) {
    RunEventOnce(*f.apdat_, rows::EVENT_FIRST_GOODS + kind, f.develItemData_->Get_name());
  }
}

void Init_type_report(SubForm& f) { f.workI_ = Array<int>(WORKI_REPORT_BECOMEBIG + 1); }

void Update_type_report(SubForm& f) {
  const int r = f.reportId_;
  if (f.frame_ == 1 && f.page_ == 0) f.apdat_->PlaySe(SoundOf(r));
  if (HasButtons(r) && f.page_ == 1 &&
      (f.canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT) ||
       f.canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT))) {
    f.select_ = 1 - f.select_;
  }
  if (!SelectPulse(f)) return;
  if (f.frame_ <= PRESS_LOCK && !(HasButtons(r) && f.page_ == 0)) return;
  if (r >= REPORTID_MAX) return;
  if (HasScene(r)) {
    if (f.frame_ < SCENE_END) {
      f.frame_ = SCENE_END;
      return;
    }
    if (!Apply(f)) return;
  } else if (r == DEVEL_LVUP) {
    CloseDevelopment(f);
  }
  f.Pop();
}

}  // namespace

namespace subform {

extern const ScreenOps kReport{Init_type_report, Draw_type_report, Update_type_report};

}  // namespace subform

}  // namespace quilmar::form

namespace quilmar::main::open {

void OpenReport(const Report& report) {
  const auto window = MakeRef<form::SubForm>(form::SubForm::TYPE_REPORT);
  window->reportId_ = report.id;
  window->charaData_ = report.person;
  window->actionData_ = report.move;
  window->develItemData_ = report.development;
  window->itemData_ = report.item;
  window->trainingData_ = report.training;
  window->organizationData_ = report.organization;
  window->tagData_ = report.team;
  window->value1_ = report.value1;
  window->value2_ = report.value2;
  window->value3_ = report.value3;
  AppData::GetInstance()->Push(window);
}

}  // namespace quilmar::main::open
