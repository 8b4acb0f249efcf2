// The match screen's interface over the ring: name plates with HP and stamina, the move and combo
// display, the introduction panel, the clock, the excitement meter and the bottom buttons.

#include <algorithm>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/geometry/Padding.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/match/ActionData.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchManager.h"
#include "game/match/SynchroAction.h"
#include "game/screens/GameView.h"
#include "game/screens/MatchForm.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/BalloonRoom.h"
#include "game/town/GameUtil.h"
#include "slots/matchUI.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using game::BattleThread;
using game::Character2;
using game::GameUtil;
using game::MatchManager;
using game::UserData;
using main::AppData;
using pivra::morla::ui::Image;
using pivra::morla::ui::ResourceManager;

namespace {

// The first phase end of the engine's added-excitement display: the figure jumps until then.
constexpr int VOLTAGEADD_ANIME_0_END = 10;
// The booked format of six wrestlers.
constexpr int MATCHFORMAT_6MAN = 3;

int Rgb(int r, int g, int b) { return pivra::morla::ui::Graphics::GetColorOfRGB(r, g, b); }

// Ui and Com lend the raw pointer of a pack that AppData owns, so callers use it within the draw
// and don't keep it. The pointer can be null. ImageOf, SpriteSize and DrawSeb all accept that,
// which lets the drawing code pass the result on unchecked.
ResourceManager* Ui() { return AppData::GetInstance()->resMatchUI_.get(); }
ResourceManager* Com() { return AppData::GetInstance()->resWrestlingCom_.get(); }

Ptr<Image> ImageOf(ResourceManager* pack, int index) {
  return pack ? pack->GetImage(index) : nullptr;
}
// A missing image measures 0 by 0. DrawPart then draws nothing and positions worked out from the
// size collapse onto their anchor, so most callers need no check of their own.
int WidthOf(const Ptr<Image>& img) { return img ? img->GetWidth() : 0; }
int HeightOf(const Ptr<Image>& img) { return img ? img->GetHeight() : 0; }

// Width and height of the first sprite of a sprite set's frame 0.
FixedArray<int, 2> SpriteSize(ResourceManager* pack, int seb) {
  // An absent pack, an index outside the set or an empty slot gives a size of 0 by 0. Callers that
  // centre on half the size then centre on the given point itself.
  if (!pack || seb < 0 || seb >= pack->seb.Length() || !pack->seb[seb]) return {0, 0};
  const auto sprite = pack->seb[seb]->GetSprite(0, 0);
  return {sprite.W(), sprite.H()};
}

void DrawSeb(ResourceManager* pack, MatchForm::Graphics& g, int x, int y, int seb, int frame) {
  if (pack) pack->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, frame);
}

// A source rectangle of an image, mirrored horizontally for the right-hand side.
void DrawPart(MatchForm::Graphics& g, const Ptr<Image>& img, int x, int y, int sx, int sy, int w,
              int h, bool mirror) {
  // The early return stands before the flip is set. The flip is a mode of the graphics context,
  // not of one picture, so each mirrored draw must put it back to FLIP_NONE or whatever is drawn
  // next would come out mirrored too.
  if (!img || w <= 0 || h <= 0) return;
  if (mirror) g.SetFlipMode(MatchForm::Graphics::FLIP_HORIZONTAL);
  g.DrawImage(img, static_cast<float>(x), static_cast<float>(y), static_cast<float>(sx),
              static_cast<float>(sy), static_cast<float>(w), static_cast<float>(h));
  if (mirror) g.SetFlipMode(MatchForm::Graphics::FLIP_NONE);
}

// Counts decimal digits without the sign. Zero counts as one digit, since it is drawn as one
// figure: 0 gives 1, 9 gives 1, 345 goes 34, 3 and gives 3. Draw_combo works out the width of its
// figures from this.
int Digits(int64_t value) {
  int n = 1;
  for (int64_t v = value < 0 ? -value : value; v >= 10; v /= 10) n++;
  return n;
}

}  // namespace

// Later calls paint over earlier ones, so the bottom buttons come last, on top of everything else.
// Draw_main opens the balloons' cover list before it calls this; the parts drawn here then report
// their rectangles to BalloonRoom as they go. Without a battle thread the per-side parts are left
// out, while the clock, commentary and excitement meter are still drawn.
void MatchForm::Draw_matchUI(Graphics& g) {
  const Ref<BattleThread> battle = matchManager_->battleThread_;
  if (battle) {
    for (int team = 0; team < 2; team++) {
      Draw_nameplates(g, team);
      Draw_combo(g, team);
      if (matchManager_->Is_teamEnterStep(team)) Draw_admission(g, team);
    }
  }
  Draw_time(g);
  if (cfg::MyConfig::DEBUG_CHECK_MATCH_INFO) Draw_phaseInfo(g);
  matchManager_->Draw_commentary(g, frame_);
  Character2::Draw_3countEff(g);
  matchManager_->Draw_matchLogo(g);
  Draw_voltage(g);
  Draw_btmButtons(g);
}

// Both sides share one layout measured from p, the side's outer edge two pixels inside the view.
// The left side adds its offsets to p; the right side subtracts the offset and the width, because
// pictures are placed by their left edge. An offset changed for one side needs its counterpart
// changed as well.
void MatchForm::Draw_nameplates(Graphics& g, int teamId) {
  const Ref<BattleThread> battle = matchManager_->battleThread_;
  if (!battle) return;
  const int viewW = surface::GameView::GetInstance()->GetGameWidth();
  const bool right = teamId == 1;
  const int p = right ? viewW - 2 : 2;
  const int s = teamId;
  const bool mainState = matchManager_->Is_state(MatchManager::STATE_MAIN);
  const Vector<Ref<Character2>> list = battle->Get_teamCharaList(teamId);
  const bool before = matchManager_->Get_state() < MatchManager::STATE_MAIN;
  // Before the main state the first wrestler of the list counts as the active one; from then on it
  // is whoever has a rope info of 0. The second case dereferences the entry, so the caller tests
  // for null first.
  const auto isActive = [&](int k) { return before ? k == 0 : list[k]->Get_ropeInfo() == 0; };
  // Plates, bars and meters first, then the faces: a face is drawn inside a clip of its own, and
  // each change of clip ends a batch of pictures.
  for (int k = 0; k < list.Size(); k++) {
    const Ref<Character2> chara = list[k];
    if (!chara) continue;
    // Rows are 23 pixels apart and a plate is 19 high, leaving 4 between them: the plates start at
    // 2, 25 and 48, and a third one ends at 67. Get_comboTop has to stay below that.
    const int y = 2 + 23 * k;
    const bool active = isActive(k);
    const auto plate = ImageOf(Ui(), active ? RESMATCHUI_IMG_HPBAR01 : RESMATCHUI_IMG_HPBAR02);
    const int pw = WidthOf(plate);
    DrawPart(g, plate, right ? p - pw : p, y, 0, 0, pw, 19, right);
    game::BalloonRoom::Cover(right ? p - pw : p, y, pw, 19);
    DrawSeb(Ui(), g, right ? p + 2 - 18 : p + 2, y + 2, RESMATCHUI_SEB_FACEICON_BACK,
            active ? s + 1 : 3);
    // HP: the delayed part in red, then the current part from the plate's fill, unmirrored on
    // both sides.
    const int full = active ? 61 : 29;
    // The active wrestler's bar is 61 pixels long and 6 high, a waiting one's 29 by 3. The rates
    // run from 0 to 100 over that length, so a full bar is exactly `full` wide. The red stays
    // visible just where the delayed rate is ahead of the current one, which shows the HP lost a
    // moment ago.
    const int barH = active ? 6 : 3;
    const int delayed = GameUtil::RateConvert(
        chara->Get_matchHpRate(chara->paramI_[Character2::PARAMI_MATCHHP_EFF]), 0, 100, 0, full,
        true);
    const int now = GameUtil::RateConvert(chara->Get_matchHpRate(), 0, 100, 0, full, true);
    if (delayed > 0) {
      g.FillRect(static_cast<float>(right ? p - 17 - delayed : p + 17), static_cast<float>(y + 2),
                 static_cast<float>(delayed), static_cast<float>(barH), Rgb(255, 48, 0));
    }
    // The fill is cut from the same image as the plate, from row 20 on, below the 19 rows drawn as
    // the plate itself. On the right the bar's fixed end is at p - 17 and it grows to the left, so
    // its start moves with its length. At 0 HP the width is 0 and DrawPart skips it.
    DrawPart(g, plate, right ? p - 17 - now : p + 17, y + 2, 17, 20, now, barH, false);
    // Stamina.
    const int meterX = right ? (active ? p - 65 : p - 34) : p + 17;
    UserData::Draw_meter(g, meterX, y + (active ? 9 : 6),
                         active ? UserData::METERID_STRBAR01 : UserData::METERID_STRBAR02,
                         Array<int>{chara->Get_staminaRate(), s, mainState ? 1 : 0});
  }
  // Entries without a wrestler or without character data are skipped, but k still counts them, so
  // each face stays on the row of its plate.
  for (int k = 0; k < list.Size(); k++) {
    const Ptr<data::CharacterData> row = list[k] ? list[k]->Get_characterData() : nullptr;
    if (!row) continue;
    const int y = 2 + 23 * k;
    const int faceX = right ? p + 2 - 18 : p + 2;
    row->Draw_faceIcon2(g, (right ? p + 1 - 18 : p + 1), y + 1, s + 1, s, 2, 0, false);
    const int power = row->Get_enemyPowerUpValue(s);
    if (power == 0) continue;
    // The sign of the value picks the icon, and 0 has none. The mark sits towards the view's outer
    // edge on both sides: at x = 0 for the left face, which starts at 4, and at viewW - 11 for the
    // right one, which starts at viewW - 18.
    const auto mark = ImageOf(
        Com(), power > 0 ? RESWRESTLINGCOM_IMG_ICON_ANGRY02 : RESWRESTLINGCOM_IMG_ICON_DILUTION02);
    if (mark) {
      g.DrawImage(mark, static_cast<float>(right ? faceX + 7 : faceX - 4),
                  static_cast<float>(y - 2));
    }
  }
}

// Place_scene and Update_followDrop add two plate heights to this row to find the plates' foot,
// from which the ring is lowered. A change here therefore moves the ring as well as the plates.
// Without user data the ordinary row, 73, is used.
int MatchForm::Get_comboTop() {
  return udat_ && udat_->Get_matchEntry_enemy_matchFormat() == MATCHFORMAT_6MAN ? 80 : 73;
}

// Both plates slide in from beyond the view's edge. x0 is that edge itself, 0 or viewW, and `a`
// runs from -W to 0 while the side's slide count goes from 0 to 4. With W = 100, a count of 0 puts
// the left plate at -100 and the right one at viewW, both out of sight; a count of 4 puts them at
// 0 and viewW - 100.
void MatchForm::Draw_combo(Graphics& g, int teamId) {
  const int viewW = surface::GameView::GetInstance()->GetGameWidth();
  const bool right = teamId == 1;
  const int p = right ? viewW - 2 : 2;
  const int x0 = right ? p + 2 : p - 2;
  const int y0 = Get_comboTop();
  const auto skill = ImageOf(Ui(), RESMATCHUI_IMG_SKILL_BACK02);
  const auto combo = ImageOf(Ui(), RESMATCHUI_IMG_COMBO_BACK01);
  const int W = WidthOf(skill);
  const int H = HeightOf(skill);
  const auto& param = matchManager_->paramI_;
  const int a = GameUtil::RateConvert(param[right ? MatchManager::PARAMI_COMBO_TEAM2_SLIDECNT
                                                  : MatchManager::PARAMI_COMBO_TEAM1_SLIDECNT],
                                      0, 4, -W, 0, true);
  // The combination name's plate has a slide count of its own, so it can be in view while the move
  // plates are away, and the other way round.
  const int f =
      GameUtil::RateConvert(param[right ? MatchManager::PARAMI_COMBO_TEAM2_SLIDECNT_FAVORCOMBO
                                        : MatchManager::PARAMI_COMBO_TEAM1_SLIDECNT_FAVORCOMBO],
                            0, 4, -W, 0, true);
  const Ptr<data::ActionData> move = matchManager_->Get_combo_actionData(teamId);
  // The move name's size also sets the combination name's line.
  const String name = move ? move->name_ : String("");
  const int n = SubForm::Get_strFitLen_fontSize(g, name, 8, 113, 7);
  const int q = (8 - n) / 2;
  // Without a current move neither plate is drawn, whatever the slide count says. The two plates
  // are stacked, so one cover of 2 * H takes in both.
  if (move) {
    const int fx = right ? x0 - a - W : x0 + a;
    DrawPart(g, skill, fx, y0, 0, 0, W, H, right);
    DrawPart(g, combo, fx, y0 + H, 0, 0, W, H, right);
    game::BalloonRoom::Cover(fx, y0, W, 2 * H);
    SubForm::DrawString_colorAndFontSize(g, name, right ? x0 - a - 3 : x0 + a + 3, y0 + 4 + q,
                                         right ? Rgb(200, 208, 255) : Rgb(255, 201, 201), n,
                                         right ? Graphics::ANCHOR_RIGHT : Graphics::ANCHOR_LEFT);
    const int hits = matchManager_->Get_combo_hitNum(teamId);
    const int damage = matchManager_->Get_combo_damage(teamId);
    if (hits != 0 || damage != 0) {
      const int y = y0 + 21;
      // The row of figures is 92 pixels wide. On the right it starts 95 from the plate's outer
      // edge, so the damage's right end, u + 92, keeps the same 3 pixel margin as the move's name
      // above it.
      const int u = right ? x0 - a - 95 : x0 + a + 3;
      const int hitDigits = Digits(hits);
      const int damageDigits = Digits(damage);
      // These widths must match the spacing passed to the number drawing below: 8 pixels a figure,
      // or 7 where the spacing is -1, from two digits for hits and from four for damage. For 12
      // hits and 1250 damage, r is 14 and t is 28, which leaves 86 - 42 = 44 pixels for both
      // labels. They are measured as one string so that they share one size.
      const int r = hitDigits * (hitDigits == 1 ? 8 : 7);
      const int t = damageDigits * (damageDigits <= 3 ? 8 : 7);
      const String comboLabel = LT("コンボ");
      const String damageLabel = LT("ダメージ");
      const int m = SubForm::Get_strFitLen_fontSize(g, comboLabel + damageLabel, 8, 86 - r - t, 6);
      const int labelY = y + 1 + (8 - m) / 2;
      // Labels that do not fit even at the smallest size would run into each other and into the
      // figures: the figures are then shown alone.
      const bool labels = m >= 6;
      if (hits != 0) {
        apdat_->DrawNumImage2(g, 2, hits, u, y, hitDigits > 1 ? -1 : 0, Graphics::ANCHOR_LEFT);
        if (labels) {
          SubForm::DrawString_colorAndFontSize(g, comboLabel, u + r, labelY, Rgb(87, 54, 17), m,
                                               Graphics::ANCHOR_LEFT);
        }
      }
      if (damage != 0) {
        apdat_->DrawNumImageComma2(g, 3, damage, u + 92, y, damageDigits > 3 ? -1 : 0, 0,
                                   Graphics::ANCHOR_RIGHT);
        if (labels) {
          SubForm::DrawString_colorAndFontSize(g, damageLabel, u + 90 - t, labelY, Rgb(166, 0, 0),
                                               m, Graphics::ANCHOR_RIGHT);
        }
      }
    }
  }
  // The registered combination's name, for the player's side only.
  if (right) return;
  // The name shown belongs to the wrestler that team 0 has in play. A combo id of -1 means that he
  // has no combination under way, and an empty name leaves the plate out too.
  const Ref<Character2> player = PlayerChara();
  if (!player) return;
  const int comboId = player->paramI_[Character2::PARAMI_COMBO_ACTID];
  const Ptr<data::CharacterData> row = player->Get_characterData();
  if (comboId == -1 || !row) return;
  const String comboName = row->Get_comboInfo_name(comboId);
  if (comboName.IsNullOrEmpty()) return;
  const auto back = ImageOf(Com(), RESWRESTLINGCOM_IMG_COMBO_BACK02);
  // The plate stands directly above the move plates. In a six-man match it is let down 3 pixels
  // over them, which keeps it further from the third name plate.
  const int by = y0 - H + (udat_->Get_matchEntry_enemy_matchFormat() == MATCHFORMAT_6MAN ? 3 : 0);
  if (back) g.DrawImage(back, static_cast<float>(x0 + f), static_cast<float>(by));
  game::BalloonRoom::Cover(x0 + f, by, WidthOf(back), HeightOf(back));
  // A name that is too long for the plate even at the smallest size keeps to the plate, cut after
  // a word, rather than running on over the ring.
  constexpr int NAME_SIZE = 9, NAME_MIN = 7, NAME_ROOM = 90;
  // A result below the minimum size is how the fitting call reports that the text does not fit
  // even then; the labels above rely on the same signal. The name is then drawn at the minimum and
  // shortened.
  int size = SubForm::Get_strFitLen_fontSize(g, comboName, NAME_SIZE, NAME_ROOM, NAME_MIN);
  String shown = comboName;
  if (size < NAME_MIN) {
    size = NAME_MIN;
    shown = SubForm::Get_strCutToFit(g, comboName, NAME_ROOM, size);
  }
  SubForm::DrawString_colorAndFontSize(g, shown, x0 + f + 4, by + 3 + q + (NAME_SIZE - size) / 2,
                                       Rgb(197, 0, 23), size, Graphics::ANCHOR_LEFT);
}

FixedArray<int, 2> MatchForm::Get_admissionLayout(int viewH, int rows, int plateH) {
  // The rows keep clear of the commentary plate at the foot of the view: 29 pixels, or the
  // plate's height where it is taller, so that the plate never covers the last row.
  const int foot = std::max(29, plateH);
  const int top = viewH / 2 + 61;
  // The left-hand sum is the foot of the last row: the rows before it take 21 each and its own
  // plate 19, hence the 2 taken off. With viewH = 240 and plateH = 20, one row ends at 200, within
  // 211, and gives {181, 21}. Three rows would end at 242, so the pitch drops to the plate's own
  // height and the block is set from the foot upwards: {153, 19}, ending at 210.
  if (top - 2 + 21 * rows <= viewH - foot) return {top, 21};
  return {viewH - 19 * rows - foot - 1, 19};
}

MatchForm::AdmissionWeight MatchForm::Get_admissionWeightLayout(int kgWidth, int figuresWidth) {
  // The row's plate ends at X + 215 in a rounded end with its outline: "kg" stops short of the
  // curve. The figures stand on ink plates, so a column of paper is left on either side of
  // them, and a heavyweight's three figures push the parameter's name left rather than run
  // into it.
  constexpr int KG_RIGHT = 208, GAP = 2, LABEL_RIGHT = 160;
  // The places are settled from right to left, each from the width of the one before. With a "kg"
  // of 12 pixels and figures of 30, the figures end at 194 and the label keeps its 160, since 162
  // would be free. Figures of 36 leave 156, and the label moves there.
  AdmissionWeight at;
  at.kgRight = KG_RIGHT;
  at.figuresRight = KG_RIGHT - kgWidth - GAP;
  at.labelRight = std::min(LABEL_RIGHT, at.figuresRight - figuresWidth - GAP);
  return at;
}

void MatchForm::Draw_admission(Graphics& g, int teamId) {
  const Ref<BattleThread> battle = matchManager_->battleThread_;
  if (!battle) return;
  const auto view = surface::GameView::GetInstance();
  const int viewW = view->GetGameWidth();
  const int viewH = view->GetGameHeight();
  const Vector<Ref<Character2>> list = battle->Get_teamCharaList(teamId);
  // The list is static and rebuilt on each call, so afterwards it holds the rows of the side drawn
  // last. A single match takes its row from the booking, a larger one from the battle's team list.
  // Missing wrestlers are kept as null entries, so that index k means the same person here, in
  // `list` and in `names`.
  work_matchUI_charaDataList = Vector<Ptr<data::CharacterData>>();
  const int N = udat_->Get_matchEntryCharaNum();
  if (N == 1) {
    work_matchUI_charaDataList.AddElement(teamId == 0 ? udat_->Get_matchEntry_charaData(0)
                                                      : udat_->Get_matchEntry_enemy_charaData(0));
  } else {
    for (int i = 0; i < list.Size(); i++) {
      work_matchUI_charaDataList.AddElement(list[i] ? list[i]->Get_characterData() : nullptr);
    }
  }
  const auto layout =
      Get_admissionLayout(viewH, N, HeightOf(ImageOf(Ui(), RESMATCHUI_IMG_COMMENTATOR_TEXTBACK01)));
  const int y0 = layout[0];
  const int e = layout[1];
  const int X = viewW / 2 - 105;
  const auto panel = ImageOf(
      Ui(), teamId == 0 ? RESMATCHUI_IMG_ADMISSION_BACK01 : RESMATCHUI_IMG_ADMISSION_BACK02);
  const String weightName =
      LT(data::CharacterData::PARAM_NAME[data::CharacterData::PARAMID_WEIGHT]);
  const String kg = "kg";
  // The side's names share one size, the one that the longest needs.
  Vector<String> names;
  for (int k = 0; k < work_matchUI_charaDataList.Size(); k++) {
    const Ptr<data::CharacterData> row = work_matchUI_charaDataList[k];
    names.Add(row ? row->Get_name(row->Get_maskTeamId(teamId)) : String(""));
  }
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 10, 62, 7);
  for (int k = 0; k < work_matchUI_charaDataList.Size(); k++) {
    const Ptr<data::CharacterData> row = work_matchUI_charaDataList[k];
    if (!row) continue;
    const int y = y0 + e * k;
    DrawPart(g, panel, X - 15, y, 0, 0, WidthOf(panel), 19, false);
    // The crowd's cheers for the side that walks in keep off the rows that introduce it.
    game::BalloonRoom::Cover(X - 15, y, WidthOf(panel), 19);
    row->Draw_faceIcon2(g, X, y + 2, 1, teamId, 1, 0, false);
    SubForm::DrawString_colorAndFittedSize(g, names[k], X + 18, y + 5, AppData::COLOR_BLACK, 10,
                                           nameSize, Graphics::ANCHOR_LEFT);
    // The label's letters end on its row 6, the figures on their plate's row 5: one line.
    SubForm::Draw_strHp(g, X + 88, y + 3, Graphics::ANCHOR_LEFT);
    // Current HP comes from the wrestler in the ring, while the maximum comes from the character
    // data. The rows may have been built from the booking rather than from `list`, so the index is
    // tested, and a row without a wrestler shows 0.
    const int hp = k < list.Size() && list[k] ? list[k]->Get_matchHp() : 0;
    data::CharacterData::Draw_hpMeter2(g, X + 88 + SubForm::Get_drawStrHpLen() + 23, y + 4,
                                       Graphics::ANCHOR_RIGHT, hp, row->Get_gameHpMax());
    const int z = SubForm::Get_strFitLen_fontSize(g, kg, 10, 13, 7);
    // The weight is kept in tenths of a kilogram: 1055 is drawn as 105 and 5. The width measured
    // for the layout uses the same digits and the same first argument as the drawing call below;
    // if the two differed, the label could run into the figures.
    const int weight = row->Get_paramDraw(data::CharacterData::PARAMID_WEIGHT);
    const AdmissionWeight at = Get_admissionWeightLayout(
        SubForm::Get_strLen(g, kg, z), apdat_->Get_demicalPointWidth(3, weight / 10, weight % 10));
    if (!weightName.IsNullOrEmpty()) {
      SubForm::DrawString_colorAndFontSizeLimit(g, weightName, X + at.labelRight, y + 5,
                                                AppData::COLOR_BLACK, 10, Graphics::ANCHOR_RIGHT,
                                                30, 7);
    }
    SubForm::DrawString_colorAndFontSize(g, kg, X + at.kgRight, y + 5 + (10 - z) / 2,
                                         AppData::COLOR_BLACK, z, Graphics::ANCHOR_RIGHT);
    apdat_->Draw_demicalPoint(g, X + at.figuresRight, y + 5, 3, weight / 10, weight % 10,
                              Graphics::ANCHOR_RIGHT);
  }
}

void MatchForm::Draw_time(Graphics& g) {
  const int viewW = surface::GameView::GetInstance()->GetGameWidth();
  const auto back = ImageOf(Ui(), RESMATCHUI_IMG_TIME_BACK);
  if (back) g.DrawImage(back, static_cast<float>(viewW / 2 - WidthOf(back) / 2), 0);
  // This needs no test for a missing plate, whose width and height are 0 and which then covers an
  // empty rectangle. The time itself is drawn either way.
  game::BalloonRoom::Cover(viewW / 2 - WidthOf(back) / 2, 0, WidthOf(back), HeightOf(back));
  matchManager_->Draw_gameTime(g, viewW / 2, 2, Graphics::ANCHOR_CENTER);
  SubForm::DrawString_colorAndFontSize(g, "TIME", viewW / 2, 12, Rgb(164, 174, 181), 5,
                                       Graphics::ANCHOR_CENTER);
}

void MatchForm::Draw_phaseInfo(Graphics& g) {
  const Ref<BattleThread> battle = matchManager_->battleThread_;
  if (!battle) return;
  const int viewW = surface::GameView::GetInstance()->GetGameWidth();
  // Under the excitement meter, clear of the name plates.
  const int x = viewW / 2 - 26;
  const int y = 50;
  const int phase = battle->Get_phase();
  String name;
  int color = Rgb(255, 255, 255);
  switch (phase) {
    case BattleThread::PHASE_PREPARE:
      name = "prepare";
      color = Rgb(0, 255, 255);
      break;
    case BattleThread::PHASE_ATTACK: {
      name = "attack";
      color = Rgb(255, 0, 0);
      // The step count is that of the first synchronised action, even when several are running, as
      // in "attack 2/5". The list can be empty during the attack phase, and the name then stands
      // alone.
      if (!battle->synchroActionList_.IsEmpty()) {
        const Ref<game::SynchroAction> first = battle->synchroActionList_[0];
        name = name + " " + String::Of(first->Get_actionStep()) + "/" +
               String::Of(first->actionInfoGroupList_.Size());
      }
      break;
    }
    case BattleThread::PHASE_RESULT:
      name = "result";
      color = Rgb(0, 255, 0);
      break;
    default:
      name = "ko";
      color = Rgb(255, 165, 0);
      break;
  }
  SubForm::DrawString_colorAndFontSize(g, name, x, y, color, 8, Graphics::ANCHOR_LEFT);
  // A white box of 26 by 5 with a black one of 24 by 3 inside it makes the bar's frame. The
  // phase's progress from 0 to 100 fills the inner 24 pixels, so half way is 12, in the colour of
  // the phase's name.
  g.FillRect(static_cast<float>(x), static_cast<float>(y + 10), 26, 5, Rgb(255, 255, 255));
  g.FillRect(static_cast<float>(x + 1), static_cast<float>(y + 11), 24, 3, Rgb(0, 0, 0));
  const int fill = GameUtil::RateConvert(battle->Get_phaseProgressRate(phase), 0, 100, 0, 24, true);
  if (fill > 0) {
    g.FillRect(static_cast<float>(x + 1), static_cast<float>(y + 11), static_cast<float>(fill), 3,
               color);
  }
}

void MatchForm::Draw_voltage(Graphics& g) {
  const int viewW = surface::GameView::GetInstance()->GetGameWidth();
  const int v = matchManager_->Get_voltageValue(0);
  UserData::Draw_meter(g, viewW / 2 - 27, 36, UserData::METERID_VOLTAGE2,
                       Array<int>{MatchManager::Get_voltageValueRate(v, true)});
  // The excitement's icon and meter down to the meter's rim, and the room to its right where
  // a gain or a loss hops, so that no balloon stands behind the figure.
  game::BalloonRoom::Cover(viewW / 2 - 27, 17, 54, 31);
  // Together the two covers end at row 17 + 31 = 48 and reach 27 pixels to the left and 27 + 30 =
  // 57 to the right of the middle. Those are METER_FOOT, METER_LEFT and METER_RIGHT, by which the
  // ring is kept clear of the meter, so the constants and these rectangles must change together.
  game::BalloonRoom::Cover(viewW / 2 + 27, 28, 30, 18);
  DrawSeb(Ui(), g, viewW / 2 - 14, 17, RESMATCHUI_SEB_ICON_EXCITATION01,
          MatchManager::Get_voltageIconSebF(v, frame_, true, true));
  const auto& param = matchManager_->paramI_;
  if (param[MatchManager::PARAMI_VOLTAGE_TEAM1_ADD_DRAW] == 0) return;
  const int w = param[MatchManager::PARAMI_VOLTAGE_TEAM1_ADD_REST];
  // Once the whole gain has gone into the meter, or a gain of nothing starts the hop again, no
  // "+0" stands beside it.
  if (w == 0) return;
  const int cnt = param[MatchManager::PARAMI_VOLTAGE_TEAM1_CNT];
  // The figure hops along a parabola 6 pixels high during the first ten counts and then rests on
  // row 37. The sign of w picks the drawing call, and the minus one is handed the amount without
  // its sign.
  const int j =
      cnt < VOLTAGEADD_ANIME_0_END
          ? static_cast<int>(GameUtil::GetParabolaValue(6, VOLTAGEADD_ANIME_0_END, cnt, true))
          : 0;
  if (w < 0) {
    apdat_->Draw_minusValue2(g, viewW / 2 + 30, 37 - j, -w, 6, Graphics::ANCHOR_LEFT, 0, 12, 0);
  } else {
    apdat_->Draw_plusValue2(g, viewW / 2 + 30, 37 - j, w, 2, Graphics::ANCHOR_LEFT, 0, 11, 0);
  }
}

void MatchForm::Draw_btmButtons(Graphics& g) {
  const Ref<BattleThread> battle = matchManager_->battleThread_;
  if (!battle || battle->Check_gameFlag(BattleThread::GAMEFLAG_MATCH_KO_PRIPAREOK)) return;
  const auto view = surface::GameView::GetInstance();
  const auto size = SpriteSize(Ui(), RESMATCHUI_SEB_BUTTON_L01);
  const int bw = size[0], bh = size[1];
  const int x = view->GetGameWidth() / 2 - bw / 2;
  // Both buttons share one place, worked out from the first one's sprite: centred, 34 pixels above
  // the view's foot and above the device's own inset there.
  const int y = view->GetGameHeight() - view->GetBezellessSafeArea().Bottom - bh - 34;
  for (const int id : {BTMBUTTONLID_3COUNT_ESCAPE, BTMBUTTONLID_STARTFALL}) {
    // Is_buttonSituation stores how long the situation has lasted, so asking it has an effect. It
    // stands first in the condition so that it runs for both buttons even when there is no system
    // button to draw with.
    if (!Is_buttonSituation(id) || !systemButton_) continue;
    Cover_btmButton(x, y, id);
    const ButtonObjects objs{SYSTEMBUTTON_BASKETMATCH_BUTTON_L, id};
    systemButton_->Draw(g, static_cast<float>(x), static_cast<float>(y),
                        GetTouchCommand_click(BTMBUTTON_TOUCHVALUE, false, false, false, false, -1),
                        objs, true);
  }
}

// This repeats the geometry of Draw_btmButtonL without drawing: the middle, the offsets of -1 and
// -17 for the hints and the 160 pixels between them. If the layout changes there, it must change
// here too, or balloons will stand behind the button.
void MatchForm::Cover_btmButton(int x, int y, int buttonIndex) const {
  // The button as Draw_btmButtonL lays it out around its middle, with its glow.
  const int seb =
      buttonIndex == BTMBUTTONLID_STARTFALL ? RESMATCHUI_SEB_BUTTON_L02 : RESMATCHUI_SEB_BUTTON_L01;
  const auto size = SpriteSize(Ui(), seb);
  const int cx = x + size[0] / 2;
  const int cy = y + size[1] / 2;
  if (Ui() && seb < Ui()->seb.Length() && Ui()->seb[seb]) {
    const auto box = Ui()->seb[seb]->GetBoundingRect();
    game::BalloonRoom::Cover(cx + box[0], cy + box[1], box[2], box[3]);
  }
  // Its two pointing hints, until the player has pressed it once: the word PUSH! and, under it,
  // the arrow over the whole of its bounce.
  const int firstFlag = buttonIndex == BTMBUTTONLID_STARTFALL
                            ? UserData::GAMEFLAG_FIRSTBUTTON_FALL
                            : UserData::GAMEFLAG_FIRSTBUTTON_ESCAPE;
  if (!udat_ || udat_->Check_gameFlag(firstFlag)) return;
  const int hx = cx - 1;
  const int hy = cy - 17;
  const int pushW = WidthOf(ImageOf(Com(), RESWRESTLINGCOM_IMG_PUSH01));
  const auto arrow = SpriteSize(Com(), RESWRESTLINGCOM_SEB_PUSH02);
  constexpr int BOUNCE = 7;
  // In both hints the arrow starts between 0 and 7 pixels right of hx + o - 100: the first moves
  // between 0 and 5, the second between 7 and 2. One rectangle from the leftmost start to the
  // wider of plate and arrow covers every position, so the covered area stays still while the
  // arrows bounce.
  for (const int o : {0, 160}) {
    const int left = hx + o - 100;
    const int right = std::max(hx + o - 97 + pushW, left + BOUNCE + arrow[0]);
    const int top = hy - 19;
    const int bottom = hy - 1 + arrow[1];
    game::BalloonRoom::Cover(left, top, right - left, bottom - top);
  }
}

// The three phases last 6, 3 and 4 counts, so the glow repeats every 13. A count of 20 leaves 7,
// which is count 1 of the second phase: scale 100, alpha 187 (a third of the way from 255 to 51),
// frame 1. A phase's end values are approached but not reached, since c stops one short of its
// length. In the third phase the frame is -1 and no glow is shown.
FixedArray<int, 3> MatchForm::Get_btmButtonEffect(int stateCnt) {
  int total = 0;
  for (const auto& row : BTMBUTTON_EFFECT) total += row[BTMBUTTON_EFFECTIDX_TIME];
  int c = total > 0 ? stateCnt % total : 0;
  // In C++ the remainder takes the sign of the dividend, so a negative count is brought back into
  // the cycle: -1 becomes 12.
  if (c < 0) c += total;
  for (const auto& row : BTMBUTTON_EFFECT) {
    const int steps = row[BTMBUTTON_EFFECTIDX_TIME];
    if (c < steps) {
      const int scale = GameUtil::RateConvert(c, 0, steps, row[BTMBUTTON_EFFECTIDX_SCALE_START],
                                              row[BTMBUTTON_EFFECTIDX_SCALE_END], true);
      const int alpha = GameUtil::RateConvert(c, 0, steps, row[BTMBUTTON_EFFECTIDX_ALPHA_START],
                                              row[BTMBUTTON_EFFECTIDX_ALPHA_END], true);
      return {scale, alpha, row[BTMBUTTON_EFFECTIDX_SEBF]};
    }
    c -= steps;
  }
  return {100, 255, -1};
}

void MatchForm::Draw_btmButtonL(Graphics& g, int ox, int oy, int buttonIndex) {
  // The method is static, so it has no screen instance at hand. It falls back on the engine's
  // singleton while Setting has not stored one, and reads the animation counts from the screen
  // held by AppData, using 0 if there is none. Outside the main state it draws nothing, even if
  // asked to.
  const Ptr<MatchManager> director = matchManager_ ? matchManager_ : MatchManager::GetInstance();
  if (!director || !director->Is_state(MatchManager::STATE_MAIN)) return;
  AppData& hub = *AppData::GetInstance();
  const auto view = surface::GameView::GetInstance();
  // A touch on the click region and the engine's own button count both show the button as pressed.
  // That selects sprite frame 1, moves the label down 7 pixels with it and leaves out the glow.
  const bool pressed =
      (view && view->CheckTouch(surface::GameView::ID_KEYCLICK, BTMBUTTON_TOUCHVALUE)) ||
      director->Get_buttonTouchDownCnt() > 0;
  int seb = RESMATCHUI_SEB_BUTTON_L01;
  String label;
  int color = AppData::COLOR_WHITE;
  switch (buttonIndex) {
    case BTMBUTTONLID_3COUNT_ESCAPE: label = LT("返せ!"); break;
    case BTMBUTTONLID_STARTFALL:
      label = LT("ﾌｫｰﾙ!");
      seb = RESMATCHUI_SEB_BUTTON_L02;
      color = Rgb(44, 37, 40);
      break;
    default:
      label = LT("必殺技!");
      seb = RESMATCHUI_SEB_BUTTON_L03;
      color = Rgb(44, 37, 40);
      break;
  }
  const auto size = SpriteSize(Ui(), seb);
  const int w = size[0], h = size[1];
  const int cx = ox + w / 2;
  const int cy = oy + h / 2;
  DrawSeb(Ui(), g, cx, cy, seb, pressed ? 1 : 0);
  SubForm::DrawString_colorAndFontSizeLimit(g, label, cx - 1, cy - 17 + (pressed ? 7 : 0), color,
                                            12, Graphics::ANCHOR_CENTER, 51, 7);
  const MatchForm* form = hub.frmMatch_.get();
  const int stateCnt = form ? form->stateCnt_ : 0;
  const int frame = form ? form->frame_ : 0;
  if (!pressed) {
    const auto effect = Get_btmButtonEffect(stateCnt);
    const int scale = effect[0], alpha = effect[1], glow = effect[2];
    if (glow != -1 && Ui() && RESMATCHUI_SEB_BUTTON_L_EFFECT01 < Ui()->seb.Length()) {
      const auto glowSize = SpriteSize(Ui(), RESMATCHUI_SEB_BUTTON_L_EFFECT01);
      const int gw = glowSize[0], gh = glowSize[1];
      // The scale is a percentage, so dividing by 200 gives half of the enlarged size and keeps
      // the glow centred: at 150 a sprite 40 wide is drawn 60 wide, starting 30 left of the
      // middle. The additive mode stays set on the context until the call without arguments resets
      // it; without that, the hints after it would be added onto the picture as well.
      g.SetRenderMode(Graphics::OP_ADD, alpha);
      hub.DrawSebScale(g, static_cast<float>(cx - scale * gw / 200),
                       static_cast<float>(cy - scale * gh / 200 - 10 + (glow == 0 ? 3 : 0)),
                       Ui()->seb[RESMATCHUI_SEB_BUTTON_L_EFFECT01], glow, scale * gw / 100,
                       scale * gh / 100);
      g.SetRenderMode();
    }
  }
  // The pointing hint until the player has pressed this button once.
  int firstFlag = 0;
  if (buttonIndex == BTMBUTTONLID_3COUNT_ESCAPE) firstFlag = UserData::GAMEFLAG_FIRSTBUTTON_ESCAPE;
  if (buttonIndex == BTMBUTTONLID_STARTFALL) firstFlag = UserData::GAMEFLAG_FIRSTBUTTON_FALL;
  if (firstFlag == 0 || !udat_ || udat_->Check_gameFlag(firstFlag)) return;
  const int hx = cx - 1;
  const int hy = cy - 17;
  const auto push = ImageOf(Com(), RESWRESTLINGCOM_IMG_PUSH01);
  // On the keyboard the hint names the key that presses the button, as the soft keys' plates do;
  // key names read the same in either language.
  const auto canvas = pivra::morla::ui::Canvas::GetInstance();
  const bool keys =
      canvas && canvas->GetCurrentInputDevice() == pivra::morla::ui::Canvas::InputDevices::Keyboard;
  const String hint = keys ? String("Return") : LT("押して!");
  // The arrow rests for ten frames at 0 and for ten at 5. The second hint uses 7 - bounce, so it
  // stands at 7 and then at 2, and the two arrows move in opposite directions on either side of
  // the button.
  const int bounce = 5 * ((frame % 20) / 10);
  for (int i = 0; i < 2; i++) {
    const int o = i * 160;
    if (push) {
      g.DrawImage(push, static_cast<float>(hx + o - 97), static_cast<float>(hy - 19));
      // The word is written on the plate rather than painted into it, so that it speaks the
      // player's language.
      SubForm::DrawString_colorAndFontSizeLimit(g, hint, hx + o - 97 + push->GetWidth() / 2,
                                                hy - 19 + 2, Rgb(176, 0, 0), 10,
                                                Graphics::ANCHOR_CENTER, push->GetWidth() - 4, 7);
    }
    const int k = i == 0 ? bounce : 7 - bounce;
    DrawSeb(Com(), g, hx + o - 100 + k, hy - 1, RESWRESTLINGCOM_SEB_PUSH02, i);
  }
}

}  // namespace quilmar::form
