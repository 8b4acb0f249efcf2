// The give-item scene's drawing: the wrestlers and the falling items, the parameter lines and
// meters of the group in play, the HP bar and the attack-type page.
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/story/EventData.h"
#include "game/data/world/DelayEvent.h"
#include "game/data/wrestlers/PressCommentData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/match/ActionData.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/ItemAnime.h"
#include "game/subscreens/management/ItemAnimeScene.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/town/GameUtil.h"

namespace quilmar::form::itemanime {

using data::CharacterData;
using data::ItemData;
using game::GameUtil;
using game::UserData;
using main::AppData;
using namespace manage;

namespace {

// Paints one frame of the give-item scene from the work ints, the shared meterParam slots and the
// form's animation state and counter, and writes none of the work ints or slots.
// Draw_charaItemAnime is the way in: it lays down the window, then the title, the scene and the HP
// bar, and picks one kind of page for the lower part. The pose chosen from WORKI_CIA_BTM_DRAWTYPE
// ties the parts together, since JumpAy hops only in the cheering pose and both the figures and
// the HP bar take their height from it.
Ptr<data::ActionData> Get_itemUse_charaActionData(SubForm& f) {
  const int st = f.Get_animeState();
  switch (W(f, ItemAnime::WORKI_CIA_BTM_DRAWTYPE)) {
    case 2:
      return st == ItemAnime::ANIMESTATE_TENANTITEM_NEW_31_ENEMY_DAMAGE1 ||
                     st == ItemAnime::ANIMESTATE_TENANTITEM_NEW_31_ENEMY_DAMAGE2
                 ? data::ActionData::data_hit_small
                 : data::ActionData::data_stance;
    case 1: return data::ActionData::data_stance;
    case 0: return data::ActionData::data_subWindow_frontCheer;
    default: return nullptr;
  }
}

// param picks the icon and name, while meter picks the meterParam slot that holds the running
// value and the gain, so a caller must have filled that slot for the same parameter. popAy lifts
// the gain alone; the value stays on its line.
void DrawParamLine(SubForm& f, Graphics& g, int param, int meter, int y, bool showAdd, int popAy) {
  AppData& hub = *SubForm::apdat_;
  CharacterData::Draw_paramIcon(g, 49, y, param, Graphics::ANCHOR_LEFT, false);
  Text(g, f.LT(CharacterData::PARAM_NAME[param]), 67, y + 2, AppData::COLOR_BLACK, 10,
       Graphics::ANCHOR_LEFT, 60);
  hub.DrawNumImageComma2(g, 3, ItemAnime::meterParam[meter][ItemAnime::MP_VALUE], 147, y + 3, 0, 0,
                         Graphics::ANCHOR_RIGHT);
  if (showAdd) {
    hub.Draw_plusValue2(g, 188, y + 3 - popAy, ItemAnime::meterParam[meter][ItemAnime::MP_DISP_ADD],
                        3, Graphics::ANCHOR_RIGHT, 0, AppData::NUMFRAME_PLUS, 0);
  }
}

// The title over the scene: the count of everything fed, or the item's icon and name.
void DrawHeader(SubForm& f, Graphics& g) {
  if (AllIn(f)) {
    int total = 0;
    for (int e = 0; e < ItemAnime::ciaAllInParamList.Size(); e++) {
      // The full count is summed, not the icon count, which stops at 3: twelve held of one item
      // add 12 here.
      total += ItemAnime::ciaAllInParamList[e][ItemAnime::CIAALLIN_PARAMID_NUM];
    }
    Text(g, f.LT("アイテム ×<0>", AppData::CommaSeparate(total)), 120, 45, AppData::COLOR_WHITE, 10,
         Graphics::ANCHOR_CENTER, 180);
  } else if (f.itemData_) {
    String title = f.procType2_ == ItemAnime::PROCTYPE2_CIA_PRESS_ENEMY && f.charaData2_
                       ? f.LT(f.charaData2_->itemUse_name_)
                       : f.itemData_->Get_name();
    if (f.value1_ >= 2) title = title + f.LT(" ×<0>", f.value1_);
    // The width is measured at the fitted size, so icon and text are centred as one block on x
    // 120. With a text 100 wide the block is 118 wide: the icon starts at 61, the text at 79, and
    // it ends at 179.
    const int size = SubForm::Get_strFitLen_fontSize(g, title, 10, 162, 7);
    const int w = SubForm::Get_strLen(g, title, size);
    f.itemData_->Draw_icon(g, 120 - (w + 18) / 2, 40, false, false);
    SubForm::DrawString_colorAndFontSize(g, title, 120 - (w + 18) / 2 + 18, 45,
                                         AppData::COLOR_WHITE, size, Graphics::ANCHOR_LEFT);
  }
}

// How high the wrestler hops for joy in the cheering pose.
int JumpAy(SubForm& f) {
  // The pose is compared rather than the draw type, so a change to the pose table carries over to
  // the hop.
  if (Get_itemUse_charaActionData(f) != data::ActionData::data_subWindow_frontCheer) return 0;
  return GameUtil::Get_jumpAy3(12, 10, 10, W(f, ItemAnime::WORKI_CIA_JUMPGLAD_CNT));
}

// The room and the wrestlers in their pose, with the damage the press conference deals and the
// power it changes.
void DrawScene(SubForm& f, Graphics& g, bool press) {
  AppData& hub = *SubForm::apdat_;
  g.PushClip(30, 64, 180, 80);
  PackImage(g, hub.resEvent_, press ? IMG_PRESS_ROOM : IMG_ITEM_SCENE, 30, 64);
  const Vector<Ptr<CharacterData>> shown = Shown(f);
  const int n = shown.Size();
  // Two wrestlers stand up to 20 either side of the centre and three up to 40. Any other number
  // gets no spread, and a single wrestler skips RateConvert below, whose input range would be 0 to
  // 0.
  const int spread = n == 2 ? 20 : (n == 3 ? 40 : 0);
  const Ptr<data::ActionData> pose = Get_itemUse_charaActionData(f);
  const int st = f.Get_animeState();
  const int power = W(f, ItemAnime::WORKI_CIA_ENEMY_POWERUP);
  // From the power change on, the wrestlers show it: an aura when fired up, and a mark over each.
  const bool powerShown = press && st >= ItemAnime::ANIMESTATE_TENANTITEM_NEW_33_ENEMY_POWERUP1;
  const int ay = JumpAy(f);
  for (int k = 0; k < n; k++) {
    const int x = 120 + W(f, ItemAnime::WORKI_CIA_ENEMY_AX) +
                  (n > 1 ? GameUtil::RateConvert(k, 0, n - 1, -spread, spread, true) : 0);
    f.udat_->Draw_subWindowChara_newVer(g, x, 126 - ay, pose, true, 0, f.frame2_, shown[k]->id_, 2,
                                        0, 0, true, -1, false, powerShown && power > 0, false);
    if (powerShown && power != 0) {
      // The mark hops during state 10 and then rests at y 80 in states 11 and 12. The 15 equals
      // entry 10 of ANIME_TENANTITEM_NEW_USE, so the two should change together.
      const int hop = st == ItemAnime::ANIMESTATE_TENANTITEM_NEW_33_ENEMY_POWERUP1
                          ? ToInt(GameUtil::GetParabolaValue(6.0f, 15, f.Get_animeStateCnt(), true))
                          : 0;
      PackImage(g, hub.resWrestlingCom_, power > 0 ? IMG_MARK_ANGER : IMG_MARK_POWERDOWN, x - 5,
                80 - hop);
    }
    // States 7 and 8 are ENEMY_DAMAGE1 and ENEMY_DAMAGE2. The number climbs 20 pixels over 15
    // counts in the first and is held at 20 in the second, so it does not drop back when the state
    // changes.
    if (press && (st == 7 || st == 8) && W(f, ItemAnime::WORKI_CIA_ENEMY_DAMAGE) != 0) {
      const int rise =
          st == 7 ? GameUtil::RateConvert(f.Get_animeStateCnt(), 0, 15, 0, 20, true) : 20;
      hub.Draw_minusValue2(g, x, 90 - rise, W(f, ItemAnime::WORKI_CIA_ENEMY_DAMAGE), 6,
                           Graphics::ANCHOR_CENTER, 0, AppData::NUMFRAME_MINUS, 0);
    }
  }
  g.PopClip();
  // Effects come after PopClip, so the scene's 180 by 80 frame does not cut them off.
  f.Draw_effect(g);
}

// The bar waits until WORKI_CIA_HP_ANIMEINDEX reaches 2. It takes the same side offset and hop as
// the figures in DrawScene, so it follows the wrestler as he moves.
void DrawHpMeter(SubForm& f, Graphics& g) {
  if (Refills(f) || (AllIn(f) && W(f, ItemAnime::WORKI_CIA_ALLIN_RECOVER) == 1)) {
    if (W(f, ItemAnime::WORKI_CIA_HP_ANIMEINDEX) >= 2) {
      // The floor of 1 keeps the division below valid when the maximum is 0. The product is formed
      // in 64 bits because hp times 100 leaves the int range above 21474836; 450 of 600 gives 75.
      const int hpMax = std::max(f.charaData_->Get_gameHpMax(), 1);
      const auto percent = [&](int hp) {
        return static_cast<int>(static_cast<int64_t>(hp) * 100 / hpMax);
      };
      // The meter stands centred over the wrestler's head; its second value places it, the
      // third is the refill's goal behind the bar.
      UserData::Draw_meter(g, 117 + W(f, ItemAnime::WORKI_CIA_ENEMY_AX), 86 - JumpAy(f), METER_HP,
                           Array<int>{percent(W(f, ItemAnime::WORKI_CIA_HP1)), METER_CENTRED,
                                      percent(W(f, ItemAnime::WORKI_CIA_HP2))});
    }
  }
}

// The two lines of the press conference: the comment, the damage it dealt, the power it changed.
void DrawPressLines(SubForm& f, Graphics& g, int st, int c) {
  String line1, line2;
  const String target =
      f.tagData_ ? f.tagData_->Get_name() : f.LT("<0>選手", f.charaData_->Get_name(0));
  const int power = W(f, ItemAnime::WORKI_CIA_ENEMY_POWERUP);
  // The damage text stays up through state 10 if the draw type is 2, so it is not replaced by the
  // comment before the power text takes over in state 11.
  if (st == 8 || (st == 10 && W(f, ItemAnime::WORKI_CIA_BTM_DRAWTYPE) == 2)) {
    line1 = f.LT("<0>に", target);
    line2 = f.LT("<0>のﾀﾞﾒｰｼﾞをあたえました!",
                 AppData::Get_strColorTag(String::Of(W(f, ItemAnime::WORKI_CIA_ENEMY_DAMAGE)),
                                          AppData::COLOR_TAG_BLUE));
  } else if (st == 11 || st == 12) {
    line1 = f.tagData_ ? f.LT("<0>が", target) : f.LT("<0>選手が", f.charaData_->Get_name(0));
    line2 = f.LT(power > 0 ? "怒りでﾊﾟﾜｰｱｯﾌﾟしました!" : "ﾊﾟﾜｰﾀﾞｳﾝしました!");
  } else {
    const Ptr<CharacterData> speaker = f.charaData2_;
    line1 = f.LT("<0>選手の", speaker ? speaker->Get_name(0) : String(""));
    line2 = AppData::Get_strColorTag(f.procType2_ == ItemAnime::PROCTYPE2_CIA_PRESS_ENEMY && speaker
                                         ? f.LT(speaker->itemUse_name_)
                                         : f.itemData_->Get_name(),
                                     AppData::COLOR_TAG_BLUE);
  }
  // A clip that grows from 0 to 40 uncovers the text from the top down when the damage or power
  // text first comes up. Its 35 counts equal entries 8 and 11 of ANIME_TENANTITEM_NEW_USE; in the
  // other states the clip is fully open.
  int h = 40;
  if (st == 8 || st == 11) h = GameUtil::RateConvert(c, 0, 35, 0, 40, true);
  g.PushClip(0, 155, 240, h);
  Text(g, line1, 120, 157, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 180);
  Text(g, line2, 120, 177, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 180);
  g.PopClip();
}

// The attack-type page: the type, its level, the meter toward the next one and the gain.
void DrawAttackPage(SubForm& f, Graphics& g) {
  AppData& hub = *SubForm::apdat_;
  const int at = W(f, ItemAnime::WORKI_CIA_AT_ID);
  const int lv = W(f, ItemAnime::WORKI_CIA_AT_START_LV);
  data::ActionData::Draw_categoryIcon(g, 46, 168, Graphics::ANCHOR_LEFT, at);
  // A second digit needs room, so label and number move left together: level 9 has its number at x
  // 87, level 12 at x 80.
  const int shift = lv >= 10 ? 7 : 0;
  SubForm::Draw_strLv(g, 78 - shift, 171, Graphics::ANCHOR_LEFT, false);
  hub.DrawNumImage2(g, 3, lv, 87 - shift, 171, 0, Graphics::ANCHOR_LEFT);
  // Step_attackTypeMeter allows for a next-level cost of 0 or less, and the floor of 1 keeps such
  // a level from dividing by zero. With 30 of 120 gathered the meter gets 25.
  const int need = std::max(CharacterData::Get_attackType_nextLvUpExp(at, lv), 1);
  UserData::Draw_meter(g, 113, 172, METER_ATTACK,
                       Array<int>{W(f, ItemAnime::WORKI_CIA_AT_START_EXP) * 100 / need});
  const int cnt = W(f, ItemAnime::WORKI_CIA_AT_CNT);
  // The gain hops until count 12, the first mark in ANIME_ITEM_ATTACKTYPE. The number is the whole
  // gain, AT_ADD_DRAW, so it does not shrink while the meter takes it in.
  const int ay = cnt < 12 ? GameUtil::Get_jumpAy3(12, 0, 6, cnt) : 0;
  hub.Draw_plusValue2(g, 187, 171 - ay, W(f, ItemAnime::WORKI_CIA_AT_ADD_DRAW), 3,
                      Graphics::ANCHOR_LEFT, 0, AppData::NUMFRAME_PLUS, 0);
}

// The three parameter lines of the all-in group in play.
void DrawGroupLines(SubForm& f, Graphics& g, int st, int c) {
  const int index = W(f, ItemAnime::WORKI_CIA_ALLIN_PROCESSINDEX);
  const auto& groups = ItemAnime::ciaAllIn_processParamList;
  // The index may stand past the end of the list, and groups from GROUP_ATTACK on have no
  // parameter rows here; both cases draw nothing.
  if (index < groups.Size() && groups[index] < GROUP_ATTACK) {
    for (int line = 0; line < 3; line++) {
      // Each line's hop runs six counts behind the line above: at count 8 the three lines are
      // passed 8, 2 and -4.
      const int pop = st == 3 ? GameUtil::Get_jumpAy3(12, 0, 6, c - 6 * line) : 0;
      // Line n reads meter slot n, so the slots must hold the group now in play. A gain of 0 is
      // left out.
      DrawParamLine(f, g, GROUP_ROWS[groups[index]][line], line, 151 + 20 * line,
                    st >= 3 && ItemAnime::meterParam[line][ItemAnime::MP_DISP_ADD] != 0, pop);
    }
  }
}

// The lines of the parameters one item changes.
void DrawItemLines(SubForm& f, Graphics& g, const State& s, int st, int c) {
  const int lines = std::min(s.lines.Size(), 3);
  for (int i = 0; i < lines; i++) {
    const int pop = st == 3 ? GameUtil::Get_jumpAy3(12, 0, 6, c - 6 * i) : 0;
    // The block stays centred on the same height for one to three lines: one line sits at 171, two
    // at 161 and 181, three at 151, 171 and 191. Further entries of s.lines are not drawn.
    DrawParamLine(f, g, s.lines[i][0], i, 181 - 10 * lines + 20 * i, st >= 3 && st != 0, pop);
  }
}

}  // namespace

void Draw_charaItemAnime(SubForm& f, Graphics& g) {
  State& s = f.Local<State>();
  // The helpers below use charaData_ without testing it, so this return must stay ahead of them.
  if (s.sequence.IsEmpty() || !f.charaData_) return;
  AppData& hub = *SubForm::apdat_;
  const bool press = PressScreen(f);
  hub.Draw_window_wrestling(g, 216, 203, f.LT(press ? "試合前インタビュー" : "ｱｲﾃﾑをあげる"), 21,
                            0);
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(18, 60, 202, 150);
  DrawHeader(f, g);
  DrawScene(f, g, press);
  DrawHpMeter(f, g);
  const int st = f.Get_animeState();
  const int c = f.Get_animeStateCnt();
  // The order of the tests matters: a press conference wins over the attack-type page, and that
  // page wins over the all-in groups, which can lead to it.
  if (press) {
    DrawPressLines(f, g, st, c);
  } else if (f.page_ == 1) {
    DrawAttackPage(f, g);
  } else if (AllIn(f)) {
    DrawGroupLines(f, g, st, c);
  } else {
    DrawItemLines(f, g, s, st, c);
  }
  if (f.page_ == 1) {
    if (W(f, ItemAnime::WORKI_CIA_AT_CNT) >= ItemAnime::ANIME_ITEM_ATTACKTYPE[2]) {
      // It blinks from the frame the meter is full.
      SubForm::Draw_btmCursor(
          g, 203, 198, W(f, ItemAnime::WORKI_CIA_AT_CNT) - ItemAnime::ANIME_ITEM_ATTACKTYPE[2]);
    }
  } else {
    f.Draw_anime_btmCursor(g, press ? 207 : 209, 198);
  }
  // The whole 240 by 240 screen acts as the select key, so a touch need not hit the cursor.
  f.AddTouch(g, 0, 0, 240, 240,
             f.GetTouchCommand_click(KeyBits::KEYID_SELECT, false, false, false, false, -1));
}

}  // namespace quilmar::form::itemanime
