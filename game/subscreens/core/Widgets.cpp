// The small drawn pieces of the sub-screens: marks, cursors, icons, speaker figures, bottom
// message strips and decorations.
#include <algorithm>
#include <limits>

#include "framework/app/input/Keys.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/geometry/Padding.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/geometry/Matrix.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/DevelItemData.h"
#include "game/data/items/ItemData.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/draw/WindowFrame.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using main::AppData;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;
using pivra::morla::ui::ResourceManager;
using surface::GameView;

namespace {

// Slots of the packs.
constexpr int SEB_NEWMARK = 31;      // second-shared-pack pictures (resVessaCom_)
constexpr int SEB_NEWMARK_BIG = 91;  // first shared pack
constexpr int SEB_BTMCURSOR = 80, SEB_UPDOWN_LONG = 195, SEB_UPDOWN_SHORT = 196,
              IMG_MEGAPHONE = 185, SEB_HEART = 40, IMG_SHAKEHAND = 239,
              SEB_TITLEARROW = 2;  // wrestling common
constexpr int SEB_ARROWANIME = 121, IMG_BALLOON_BODY = 219, IMG_BALLOON_TAIL = 0;  // resZorvikCom_
constexpr int SEB_SEASON = 99, SEB_FINGER_R = 6, SEB_FINGER_L = 7, SEB_LEVELUP = 13;  // resCom_
constexpr int SEB_CONFETTI = 17, SEB_FIREWORK = 13, SEB_HALO = 70;                    // resEvent_
constexpr int GAMEICON_BELT = 1, GAMEICON_BELT_CHANGE = 4;
constexpr int BTMMSG_H = 16, BTMMSG_PAD = 16;
constexpr int HALO_SRC = 170, HALO_DST = 255;
constexpr int FIREWORK_BURN = 16;

AppData& Hub() { return *AppData::GetInstance(); }

int Width(const ResourceManager& pack, int seb, int frame = 0) {
  return pack.seb[seb]->GetSprite(frame, 0).W();
}

void DrawSlot(Graphics& g, const ResourceManager& pack, int x, int y, int slot, int frame) {
  Hub().DrawSeb(g, x, y, pack.seb[slot], pack.img[slot], frame);
}

int AnchorX(int anchor, int w) {
  if (anchor & Graphics::ANCHOR_CENTER) return -w / 2;
  if (anchor & Graphics::ANCHOR_RIGHT) return -w;
  return 0;
}

// The finger at its current animation frame.
void Finger(Graphics& g, int slot, int x, int y) {
  const auto& pack = *Hub().resCom_;
  pack.seb[slot]->Draw(g, static_cast<float>(x), static_cast<float>(y), pack.img);
}

}  // namespace

// ---- Marks, cursors and icons

void SubFormWidgets::Draw_newMark(Graphics& g, int ox, int oy, int updateCnt, int anchor) {
  const auto& pack = *Hub().resVessaCom_;
  DrawSlot(g, pack, ox + AnchorX(anchor, Width(pack, SEB_NEWMARK)), oy, SEB_NEWMARK,
           Mod(updateCnt, 20) / 10);
}

void SubFormWidgets::Draw_newMark_big(Graphics& g, int dx, int dy, int frame, int anchor) {
  const auto& pack = *Hub().resDrellCom_;
  DrawSlot(g, pack, dx + AnchorX(anchor, Width(pack, SEB_NEWMARK_BIG)), dy, SEB_NEWMARK_BIG,
           Mod(frame, 12) / 6);
}

void SubFormWidgets::Draw_btmCursor(Graphics& g, int dx, int dy, int frame) {
  DrawSlot(g, *Hub().resWrestlingCom_, dx, dy, SEB_BTMCURSOR, Mod(frame, 30) >= 15 ? 1 : 0);
}

void SubFormWidgets::Draw_upDownArrow(Graphics& g, int ox, int oy, int sebF, bool isShort) {
  if (sebF == -1) return;
  const int slot = sebF > 9 ? SEB_UPDOWN_LONG : SEB_UPDOWN_SHORT;
  int frame = Mod(sebF, 10);
  if (isShort) frame = std::clamp(frame, 0, 2);
  DrawSlot(g, *Hub().resWrestlingCom_, ox, oy, slot, frame);
}

void SubFormWidgets::Draw_icon(Graphics& g, int ox, int dy, int iconType, int iconIndex) {
  auto& hub = Hub();
  switch (iconType) {
    case SubForm::ICON_ITEM: hub.itemData_[iconIndex]->Draw_icon(g, ox, dy, false, true); return;
    case SubForm::ICON_ITEMDATA:
      hub.itemData_[iconIndex]->Draw_icon(g, ox, dy, false, false);
      return;
    case SubForm::ICON_DEVELITEM: hub.develItemData_[iconIndex]->Draw_icon(g, ox, dy); return;
    case SubForm::ICON_SEASON: DrawSlot(g, *hub.resCom_, ox, dy, SEB_SEASON, iconIndex); return;
    case SubForm::ICON_ASSIST_MEGAPHONE:
      g.DrawImage(hub.resWrestlingCom_->img[IMG_MEGAPHONE], ox, dy);
      return;
    case SubForm::ICON_PLAYER_STATUS:
      data::CharacterData::Draw_paramIcon(g, ox, dy, iconIndex, Graphics::ANCHOR_LEFT, false);
      return;
    default: return;
  }
}

void SubFormWidgets::Draw_icon_game01(Graphics& g, int ox, int oy, int iconIndex,
                                      bool changeBeltOk) {
  auto& hub = Hub();
  const auto& pack = *hub.resWrestlingCom_;
  const int frame = changeBeltOk && iconIndex == GAMEICON_BELT ? GAMEICON_BELT_CHANGE : iconIndex;
  if (MyFormBase::Zh()) {
    hub.DrawSebScale(g, ox, oy, pack.seb[RESWRESTLINGCOM_SEB_GAME_ICONS], frame, 16, 16);
  } else {
    DrawSlot(g, pack, ox, oy, RESWRESTLINGCOM_SEB_GAME_ICONS, frame);
  }
}

void SubFormWidgets::Draw_resultMark(Graphics& g, int ox, int oy, int frame) {
  DrawSlot(g, *Hub().resWrestlingCom_, ox, oy, RESWRESTLINGCOM_SEB_RESULT_MARKS, frame);
}

void SubFormWidgets::Draw_heart(Graphics& g, int ox, int oy) {
  DrawSlot(g, *Hub().resWrestlingCom_, ox, oy, SEB_HEART, 0);
}

void SubFormWidgets::Draw_shakeHand(Graphics& g, int ox, int oy) {
  g.DrawImage(Hub().resWrestlingCom_->img[IMG_SHAKEHAND], ox, oy);
}

void SubFormWidgets::Draw_charaBackRect(Graphics& g, int dx, int dy, int a, int b) {
  Draw_charaBackRect(g, dx, dy, a, b, Graphics::GetColorOfRGB(208, 241, 255),
                     Graphics::GetColorOfRGB(156, 156, 156));
}

void SubFormWidgets::Draw_charaBackRect(Graphics& g, int dx, int dy, int /*a*/, int /*b*/,
                                        int colorIn, int colorOut) {
  g.FillRect(dx, dy, 16, 16, colorIn);
  g.DrawRect(dx, dy, 15, 15, colorOut);
}

namespace {

// The finger pointing right at a row stands left of it and bobs outwards by 2. Where that would
// take it past the left edge of the view or of the screen's own area, which the list's window
// fills, as in an upright window hardly wider than it or in a wide window where the area stands
// in the middle, it moves in until the whole hand shows at each step of its bob. So too at the
// left edge of the window that holds the row: the hand stands inside the window's frame, and over
// the frame, or out past it over what is behind the window, only where the room between the frame
// and the row's first picture (an icon, a badge, a mark), which stands ROW_PICTURE_GAP past the
// point the caller gives, is narrower than the hand: moved in further, it lay over that picture.
// In a window 216 wide a row's first picture needs to stand 23 pixels inside the window's edge.
// The bob's outer step keeps off the first column inside the window's frame, where a list's box
// has its grey border and the frame its last line: there the cuff read as lying on the line. Where
// the row leaves the hand no room for it, the bob is shorter; `floor` is that column's next, for
// the hand's x. A hand asked to keep clear of the frame stands frameClear pixels further inside it
// where the row leaves the room. A list's box that holds the row and stands further in than the
// frame, as the shop's does inside its wood, takes the frame's place: the hand keeps off the box's
// grey border, and more: the cuff is solid to the glove's first column, so a column of the box's
// white stays between them at each step, and the hand rests a column further in to keep its bob.
constexpr int FINGER_BOB = 2;
constexpr int ROW_PICTURE_GAP = 6;
constexpr int FINGER_FRAME_CLEAR = 2;
constexpr int FINGER_BORDER_CLEAR = 1;
int FingerRightX(const Graphics& g, int x, int rowX, int rowY, int& floor, int frameClear = 0) {
  const auto view = surface::SurfaceManager::view_;
  if (!view) return x;
  const auto sprite = Hub().resCom_->seb[SEB_FINGER_R]->GetSprite(0, 0);
  const int reach = -sprite.X();
  const int ox = static_cast<int>(g.GetOriginX()), oy = static_cast<int>(g.GetOriginY());
  if (const main::WindowFrame::Area* window = main::WindowFrame::Last();
      window && window->Holds(ox + rowX, oy + rowY)) {
    // The first column inside the frame, or the box's border where the box stands further in.
    const int frameEdge = window->left + window->frame;
    int edge = frameEdge, clearOfEdge = 1;
    if (const main::WindowFrame::Area* box = main::WindowFrame::BoxAt(ox + rowX, oy + rowY);
        box && box->left >= frameEdge) {
      // The cuff is solid to the glove's first column: a column of the box's white stays between
      // it and the border at each step.
      edge = box->left;
      clearOfEdge = 1 + FINGER_BORDER_CLEAR;
    }
    const int inside =
        std::max(frameEdge + frameClear, edge + clearOfEdge - 1) - ox + reach + FINGER_BOB;
    floor = edge + clearOfEdge - ox + reach;
    // The hand's last column, its tip's shadow, is the sprite's: width - reach - 1 past x.
    const int clear = rowX + ROW_PICTURE_GAP - (sprite.W() - reach);
    x = std::max(x, std::min(inside, clear));
  }
  return std::max(x, std::max(view->GetBezellessSafeArea().Left - ox, 0) + reach + FINGER_BOB);
}

// The hand's drawing point in y: at a list's first or last row, where the hand reaches above or
// below the row, it keeps a row of the box's white between it and the box's top or bottom border,
// as it keeps a column between it and the left one, rather than lie on the border.
constexpr int FINGER_BOX_CLEAR = 2;
int FingerRightY(const Graphics& g, int y, int rowX, int rowY) {
  const int ox = static_cast<int>(g.GetOriginX()), oy = static_cast<int>(g.GetOriginY());
  const main::WindowFrame::Area* window = main::WindowFrame::Last();
  if (!window || !window->Holds(ox + rowX, oy + rowY)) return y;
  const main::WindowFrame::Area* box = main::WindowFrame::BoxAt(ox + rowX, oy + rowY);
  if (!box) return y;
  const auto sprite = Hub().resCom_->seb[SEB_FINGER_R]->GetSprite(0, 0);
  const int top = box->top + FINGER_BOX_CLEAR - oy - sprite.Y();
  const int bottom = box->bottom - FINGER_BOX_CLEAR - oy - sprite.Y() - sprite.H();
  // A box too low for the hand leaves it where the row puts it.
  if (top > bottom) return y;
  return std::clamp(y, top, bottom);
}

}  // namespace

void SubFormWidgets::Draw_cursor(Graphics& g, int ox, int oy, int cnt, bool isRight) {
  int out = Mod(cnt, 6) >= 3 ? FINGER_BOB : 0;
  if (isRight) {
    int floor = std::numeric_limits<int>::min();
    const int x = FingerRightX(g, ox - 8, ox, oy, floor);
    if (floor != std::numeric_limits<int>::min() && x >= floor) out = std::min(out, x - floor);
    Finger(g, SEB_FINGER_R, x - out, FingerRightY(g, oy - 5, ox, oy));
  } else {
    Finger(g, SEB_FINGER_L, ox - 3 + out, oy - 5);
  }
}

void SubFormWidgets::Draw_cellCursor(Graphics& g, int left, int bottom, int cnt) {
  const auto sprite = Hub().resCom_->seb[SEB_FINGER_R]->GetSprite(0, 0);
  const int out = Mod(cnt, 6) >= 3 ? FINGER_BOB : 0;
  Finger(g, SEB_FINGER_R, left - sprite.X() + FINGER_BOB - out, bottom - sprite.Y() - sprite.H());
}

void SubFormWidgets::Draw_cellCornerCursor(Graphics& g, int left, int top, int cnt) {
  const auto sprite = Hub().resCom_->seb[SEB_FINGER_R]->GetSprite(0, 0);
  Draw_cellCursor(g, left, top + sprite.H(), cnt);
}

void SubFormWidgets::Draw_cursorClearOfFrame(Graphics& g, int ox, int oy, int cnt) {
  int out = Mod(cnt, 6) >= 3 ? FINGER_BOB : 0;
  int floor = std::numeric_limits<int>::min();
  const int x = FingerRightX(g, ox - 8, ox, oy, floor, FINGER_FRAME_CLEAR);
  if (floor != std::numeric_limits<int>::min() && x >= floor) out = std::min(out, x - floor);
  Finger(g, SEB_FINGER_R, x - out, FingerRightY(g, oy - 5, ox, oy));
}

// ---- Bottom message strips and commands

namespace {

void BtmMsgBox(Graphics& g, const String& str, int dx, int dy, bool flgSelect, int& width) {
  width = g.StringWidth(str) + BTMMSG_PAD;
  if (flgSelect) g.FillRect(dx - width / 2, dy, width, BTMMSG_H, AppData::COLOR_SELECTRECT);
  g.SetColor(AppData::COLOR_BLACK);
  g.DrawString(str, static_cast<float>(dx), static_cast<float>(dy + 2), Graphics::ANCHOR_CENTER);
}

}  // namespace

void SubFormWidgets::Draw_btmMsg(Graphics& g, const String& str, int dy, bool flgSelect,
                                 bool flgCursor) {
  int width = 0;
  BtmMsgBox(g, str, 120, dy, flgSelect, width);
  if (flgSelect) {
    const auto& grow = DLGSEL_TRECT[0];
    GameView::AddTouch(g, GameView::ID_KEYCLICK, 120 - width / 2 + grow[0], dy + grow[1],
                       width + grow[2], BTMMSG_H + grow[3], KeyBits::KEYID_SELECT, nullptr);
  }
  if (flgCursor) Finger(g, SEB_FINGER_R, 116 - width / 2, dy + 9);
}

void SubFormWidgets::Draw_btmMsg(Graphics& g, const String& str, int dx, int dy, bool flgSelect,
                                 bool flgCursor) {
  int width = 0;
  BtmMsgBox(g, str, dx, dy, flgSelect, width);
  if (flgCursor) Finger(g, SEB_FINGER_R, dx - width / 2 - 4, dy + 9);
}

void SubFormWidgets::Draw_btmMsg_touch(Graphics& g, const String& str, int dx, int dy,
                                       bool flgSelect, bool flgCursor, int touchSelectIndex) {
  int width = 0;
  BtmMsgBox(g, str, dx, dy, flgSelect, width);
  const auto& grow = DLGSEL_TRECT[touchSelectIndex];
  GameView::AddTouch(g, GameView::ID_DLGSEL, dx - width / 2 + grow[0], dy + grow[1],
                     width + grow[2], BTMMSG_H + grow[3],
                     surface::GameView::VALUE_SELECT + touchSelectIndex, nullptr);
  if (flgCursor) Finger(g, SEB_FINGER_R, dx - width / 2 - 4, dy + 9);
}

void SubFormWidgets::DrawCommand(Graphics& g, const String& str, int x, int y, int anchor,
                                 bool active, int margin, bool /*cursor*/) {
  Hub().DrawCommand(g, str, x, y, anchor, active, margin);
}

// ---- Speaker figures

int SubFormWidgets::WindowCharaImage(int windowCharaId) {
  switch (windowCharaId) {
    case SubForm::WINDOWCHARAID_SECRETARY: return 3;
    case SubForm::WINDOWCHARAID_PRESIDENT:
      return game::UserData::GetInstance()->paramI_[game::UserData::PARAMI_PRESIDENT_GENDER] != 0
                 ? 66
                 : 65;
    case SubForm::WINDOWCHARAID_TOLLEN: return 99;
    case SubForm::WINDOWCHARAID_ASSOCIATION: return 64;
    case SubForm::WINDOWCHARAID_08_GRUBO: return 98;
    case SubForm::WINDOWCHARAID_16_DEVEL: return 213;
    case SubForm::WINDOWCHARAID_POLTAN:
    case SubForm::WINDOWCHARAID_07_KIRIN:
    case SubForm::WINDOWCHARAID_09_RABBIT:
    case SubForm::WINDOWCHARAID_10_CAT:
    case SubForm::WINDOWCHARAID_11_PIG:
    case SubForm::WINDOWCHARAID_12_DUCK:
    case SubForm::WINDOWCHARAID_13_POLTAN: return 73;
    default: return windowCharaId >= 100 && windowCharaId <= 199 ? windowCharaId - 100 : -1;
  }
}

int SubFormWidgets::WindowCharaPose(int charaSeb) {
  constexpr int POSE_SETS[] = {10, 10, 7, 3, 4, 5, 8, 6, 9, 13, 11, 93, 12};
  return charaSeb >= 0 && charaSeb < 13 ? POSE_SETS[charaSeb] : 0;
}

int SubFormWidgets::WindowCharaFrame(int charaSeb, int direct, int cnt) {
  const int d = direct == 1 ? 1 : 0;
  const int a = Mod(cnt, 12) / 6;
  switch (charaSeb) {
    case SubForm::WINDOWCHARA_SEB_TATI:
    case SubForm::WINDOWCHARA_SEB_WALK: return direct == 0 || direct == 1 ? a + 2 : a;
    case SubForm::WINDOWCHARA_SEB_GLAD_FRONT: return a;
    case SubForm::WINDOWCHARA_SEB_APPLAUSE: return Mod(cnt, 6) / 3 + 2 * d;
    case SubForm::WINDOWCHARA_SEB_CHEER:
    case SubForm::WINDOWCHARA_SEB_CHEER2:
    case SubForm::WINDOWCHARA_SEB_CRY:
    case SubForm::WINDOWCHARA_SEB_SPECIAL: return a + 2 * d;
    case SubForm::WINDOWCHARA_SEB_GOOD:
    case SubForm::WINDOWCHARA_SEB_PASS:
    case SubForm::WINDOWCHARA_SEB_WORRY:
    case SubForm::WINDOWCHARA_SEB_MIC:
    case SubForm::WINDOWCHARA_SEB_SURPRISED: return d;
    default: return 0;
  }
}

int SubFormWidgets::WindowCharaFrameAt(int charaSeb, int direct, int animeIndex) {
  const int d = direct == 1 ? 1 : 0;
  const int i = animeIndex;
  switch (charaSeb) {
    case SubForm::WINDOWCHARA_SEB_GLAD_FRONT: return i;
    case SubForm::WINDOWCHARA_SEB_GOOD:
    case SubForm::WINDOWCHARA_SEB_PASS: return i + d;
    case SubForm::WINDOWCHARA_SEB_WORRY:
    case SubForm::WINDOWCHARA_SEB_SURPRISED: return d;
    case SubForm::WINDOWCHARA_SEB_MIC: return 2 * i + d;
    default: return charaSeb >= 0 && charaSeb < 13 ? i + 2 * d : 0;
  }
}

namespace {

void DrawFigure(Graphics& g, int windowCharaId, int charaSeb, int frame, int dx, int dy) {
  const int picture = SubFormWidgets::WindowCharaImage(windowCharaId);
  if (picture < 0) return;
  const auto& pack = *Hub().resWrestlingCom_;
  const int pose = SubFormWidgets::WindowCharaPose(charaSeb);
  // Every character shares the pose layouts: the pose set is drawn with the character's picture.
  Hub().DrawSeb(g, dx, dy + 4, pack.seb[pose], pack.img[picture], frame);
}

}  // namespace

void SubFormWidgets::Draw_windowChara(Graphics& g, int windowCharaId, int charaSeb, int direct,
                                      int cnt, int dx, int dy) {
  DrawFigure(g, windowCharaId, charaSeb, WindowCharaFrame(charaSeb, direct, cnt), dx, dy);
}

void SubFormWidgets::Draw_windowCharaFrame(Graphics& g, int windowCharaId, int charaSeb, int direct,
                                           int animeIndex, int dx, int dy, bool /*gameFlag*/) {
  DrawFigure(g, windowCharaId, charaSeb, WindowCharaFrameAt(charaSeb, direct, animeIndex), dx, dy);
}

void SubFormWidgets::Draw_spChara(Graphics& g, int dx, int dy, int spCharaId, int sp_seb,
                                  int direct, int cnt) {
  int id = spCharaId;
  if (id == SubForm::SPCHARA_ID_MINI_HISHO) id = 0;
  if (id == SubForm::SPCHARA_ID_MINI_PRESIDENT) id = 1;
  if (id < 0 || id > 2) return;
  constexpr int CHARA[] = {0, 1, 3};
  constexpr int POSE[] = {0, 4, 7, 9};
  const int pose = sp_seb >= 0 && sp_seb <= 3 ? POSE[sp_seb] : 1;
  Draw_windowChara(g, CHARA[id], pose, direct == 1 ? 2 : 1, cnt, dx, dy);
}

// ---- Decorations

void SubFormWidgets::Draw_confetti(Graphics& g, int ox, int oy, int clipW, int clipH, int updateCnt,
                                   int ay, bool drawH) {
  g.PushClip(ox + 1, oy + 1, clipW - 2, clipH - 2);
  const auto pop = Finally([&g] { g.PopClip(); });
  const auto& pack = *Hub().resEvent_;
  const auto sprite = pack.seb[SEB_CONFETTI]->GetSprite(0, 0);
  const int sw = sprite.W(), sh = sprite.H();
  if (sw <= 0) return;  // a picture of no width would tile for ever
  const int columns = clipW / sw + 1;
  const int frame = Mod(updateCnt, 12) / 6;
  for (int y = oy + ay;; y += sh) {
    for (int i = 0; i < columns; i++) DrawSlot(g, pack, ox + i * sw, y, SEB_CONFETTI, frame);
    if (!drawH || sh <= 0 || y + sh >= oy + clipH) break;
  }
}

void SubForm::Draw_fireWork(Graphics& g, int ox, int oy, int updateCnt) {
  const int loop = RANKUPJUDGE_FIREWORK_ANIME[4][RANKUPJUDGE_FIREWORK_INDEX_TIME] +
                   RANKUPJUDGE_FIREWORK_LOOPWAIT;
  const int t = Mod(updateCnt, loop);
  for (const auto& row : RANKUPJUDGE_FIREWORK_ANIME) {
    const int start = row[RANKUPJUDGE_FIREWORK_INDEX_TIME];
    if (start <= t && t < start + FIREWORK_BURN) {
      DrawSlot(g, *apdat_->resEvent_, ox + row[RANKUPJUDGE_FIREWORK_INDEX_X],
               oy + row[RANKUPJUDGE_FIREWORK_INDEX_Y], SEB_FIREWORK, (t - start) / 2);
    }
  }
}

void SubForm::Draw_halo(Graphics& g, int ox, int oy, float scale, float rotate) {
  using pivra::morla::ui::Matrix;
  Matrix m = Matrix::Scale(scale, scale, 0, 0);
  m.PostConcat(Matrix::Rotate(rotate, 0, 0));
  g.PushMatrix(m);
  {
    const auto popMatrix = Finally([&g] { g.PopMatrix(); });
    g.SetRenderMode(Graphics::OP_ADD, HALO_SRC, HALO_DST);
    DrawSlot(g, *apdat_->resEvent_, ox, oy, SEB_HALO, 0);
    g.SetRenderMode();
  }
  // The caller pushed the window's inner clip for the halo.
  g.PopClip();
}

void SubForm::Draw_fukidashiYoko(Graphics& g, int ox, int oy, const String& str, int length,
                                 int fontSize, int ay, bool drawCenter) {
  auto& hub = *apdat_;
  const auto& pack = *hub.resZorvikCom_;
  hub.Draw_extendImg_yoko2(g, pack.img[IMG_BALLOON_BODY], ox + 5, oy, length - 5, 18, {0, 0, 8, 18},
                           {8, 0, 36, 18}, {44, 0, 8, 18}, false, 1);
  g.DrawImage(pack.img[IMG_BALLOON_TAIL], ox, oy + 5);
  if (drawCenter) {
    DrawString_colorAndFontSize(g, str, ox + length / 2 + 4, oy + ay + 4, AppData::COLOR_BLACK,
                                fontSize, Graphics::ANCHOR_CENTER);
  } else {
    DrawString_colorAndFontSize(g, str, ox + (Korea() ? 15 : 19), oy + ay + 4, AppData::COLOR_BLACK,
                                fontSize, Graphics::ANCHOR_LEFT);
  }
}

void SubForm::Draw_miniRectWindow(Graphics& g, int ox, int oy, int w, int h, int colorPattern) {
  struct Look {
    int border, inner, second, from[3], to[3];
  };
  static const Look LOOKS[] = {
      {Graphics::GetColorOfRGB(122, 85, 12),
       Graphics::GetColorOfRGB(253, 246, 135),
       Graphics::GetColorOfRGB(241, 213, 103),
       {244, 255, 203},
       {255, 241, 113}},
      {Graphics::GetColorOfRGB(116, 87, 19),
       Graphics::GetColorOfRGB(224, 183, 72),
       Graphics::GetColorOfRGB(175, 129, 54),
       {252, 255, 232},
       {255, 251, 146}},
  };
  const bool known = colorPattern == 0 || colorPattern == 1;
  const auto& look = LOOKS[known ? colorPattern : 0];
  if (known) g.SetColor(look.border);
  g.DrawLine(ox + 1, oy, ox + w - 2, oy);
  g.DrawLine(ox + 1, oy + h - 1, ox + w - 2, oy + h - 1);
  g.DrawLine(ox, oy + 1, ox, oy + h - 2);
  g.DrawLine(ox + w - 1, oy + 1, ox + w - 1, oy + h - 2);
  if (known) g.SetColor(look.inner);
  g.DrawRect(ox + 1, oy + 1, w - 3, h - 3);
  if (known) g.SetColor(look.second);
  g.DrawRect(ox + 2, oy + 2, w - 5, h - 5);
  const int last = h - 7;
  for (int i = 0; i <= last; i++) {
    int c = AppData::COLOR_BLACK;
    if (known) {
      auto channel = [&](int k) {
        return last == 0 ? look.from[k] : look.from[k] + (look.to[k] - look.from[k]) * i / last;
      };
      c = Graphics::GetColorOfRGB(channel(0), channel(1), channel(2));
    }
    g.DrawLine(ox + 3, oy + 3 + i, ox + w - 4, oy + 3 + i, 1, c);
  }
}

void SubForm::Draw_arrowAnime(Graphics& g, int ox, int oy, int updateCnt, int anchor) {
  const auto& pack = *apdat_->resZorvikCom_;
  const int w = Width(pack, SEB_ARROWANIME);
  const int rowW = 3 * w + 2;
  int x = ox;
  if (anchor & Graphics::ANCHOR_CENTER) x -= rowW / 2;
  if (anchor & Graphics::ANCHOR_RIGHT) x -= rowW;
  const int lit = Mod(updateCnt, 16) / 4;
  for (int i = 0; i < 3; i++)
    DrawSlot(g, pack, x + i * (w + 1), oy, SEB_ARROWANIME, i < lit ? 1 : 0);
}

void SubForm::Draw_strLevelUp(Graphics& g, int ox, int oy, int updateCnt) {
  apdat_->resCom_->DrawSeb(g, ox, oy, SEB_LEVELUP, Mod(updateCnt, 20) / 10);
}

// ---- Buttons and title-bar arrows

namespace {

constexpr int BUTTON_PICTURE = 18, BUTTON_MINI_PICTURE = 108;

Array<int> SelectCommand(int value) {
  return MyFormBase::GetTouchCommand_select(value, false, false, false, false, -1);
}

}  // namespace

void SubForm::Draw_systemButton1_select(Graphics& g, int ox, int oy, const String& str, int w,
                                        int selectValue, bool isSelect, int fontSize) {
  systemButton_->Draw(
      g, ox - w / 2, oy, SelectCommand(GameView::VALUE_SELECT + selectValue),
      {SYSTEMBUTTON_BASE_BUTTON, str, fontSize, w, BUTTON_PICTURE, isSelect ? 1 : 0, type_}, true);
}

void SubForm::Draw_systemButton1(Graphics& g, int ox, int oy, const String& str, int w,
                                 bool isSelect) {
  systemButton_->Draw(
      g, ox - w / 2, oy, GetTouchCommand_click(0, false, false, false, false, -1),
      {SYSTEMBUTTON_BASE_BUTTON, str, 0, w, BUTTON_PICTURE, isSelect ? 1 : 0, type_}, true);
}

void SubForm::Draw_systemButton1Mini_select(Graphics& g, int ox, int oy, const String& str, int w,
                                            int selectValue, bool isSelect) {
  systemButton_->Draw(
      g, ox - w / 2, oy, SelectCommand(GameView::VALUE_SELECT + selectValue),
      {SYSTEMBUTTON_BASE_BUTTON_MINI, str, 0, w, BUTTON_MINI_PICTURE, isSelect ? 1 : 0, type_},
      true);
}

void SubForm::Draw_systemButton2(Graphics& g, int ox, int oy, const String& str, int w) {
  const auto labels = pivra::morla::util::StringUtil::Split(str, "\t", false);
  const int x0 = ox - (2 * w + 22) / 2;
  const FixedArray<int, 2> xs{x0, x0 + 2 * w - 51};
  for (int i = 0; i < 2 && i < labels.Length(); i++) {
    systemButton_->Draw(
        g, xs[i], oy, SelectCommand(GameView::VALUE_SELECT + i),
        {SYSTEMBUTTON_BASE_BUTTON, labels[i], 0, w, BUTTON_PICTURE, select_ == i ? 1 : 0, type_},
        true);
  }
}

FixedArray<int, 4> SubForm::TitleBarArrowPos(int windowW, int windowH, int updateCnt, int leftOx,
                                             int rightOx) {
  const int x0 = 124 - windowW / 2, y = 121 - windowH / 2;
  const int bob = Mod(updateCnt, 16) / 8;
  return {x0 - bob + leftOx, y, x0 + windowW - 22 + bob + rightOx, y};
}

FixedArray<int, 2> SubForm::TitleBarPageValues(int page, int pageMax) {
  // Mod by 0 leaves the value, so a page count of 0 does not wrap and one of -1 gives page 0.
  return {Mod(page + pageMax - 1, pageMax), Mod(page + pageMax + 1, pageMax)};
}

namespace {

// The arrows are the shell's sprite-set button with margins.
static_assert(SubForm::SYSTEMBUTTON_VESSACOM_SEB_BUTTON ==
              MyFormBase::SYSTEMBUTTON_ZUROVO_SEB_BUTTON_MARGIN);

// The discs rest on their window's top line, one pixel below its outer edge. A window raised
// to the view's top has no scene above that line, and there the discs' rims ran into the frame's
// two top lines and the view's edge, reading as cut: they stand two pixels lower, inside the frame.
constexpr int TITLEARROW_INSET_AT_VIEW_TOP = 2;

int TitleArrowDrop(const Graphics& g, int y) {
  const auto* frame = main::WindowFrame::Last();
  if (!frame || frame->top > 0) return 0;
  const int viewY = static_cast<int>(g.GetOriginY()) + y;
  return viewY - frame->top <= 1 ? TITLEARROW_INSET_AT_VIEW_TOP : 0;
}

void DrawArrowPair(MyFormBase& form, Graphics& g, FixedArray<int, 4> pos,
                   const Array<int>& leftCommand, const Array<int>& rightCommand) {
  const int drop = TitleArrowDrop(g, pos[1]);
  pos[1] += drop;
  pos[3] += drop;
  // The touch areas reach far towards the window's title, and little outwards.
  const MyFormBase::ButtonObjects left{SubForm::SYSTEMBUTTON_VESSACOM_SEB_BUTTON,
                                       0,
                                       SEB_TITLEARROW,
                                       SEB_TITLEARROW,
                                       0,
                                       String(""),
                                       0,
                                       0,
                                       10,
                                       40,
                                       60,
                                       10};
  const MyFormBase::ButtonObjects right{SubForm::SYSTEMBUTTON_VESSACOM_SEB_BUTTON,
                                        0,
                                        SEB_TITLEARROW,
                                        SEB_TITLEARROW,
                                        1,
                                        String(""),
                                        0,
                                        0,
                                        60,
                                        40,
                                        10,
                                        10};
  form.systemButton_->Draw(g, pos[0], pos[1], leftCommand, left, true);
  form.systemButton_->Draw(g, pos[2], pos[3], rightCommand, right, true);
}

// A copy: the form's command is one shared buffer, and the two arrows' commands are made before
// either is drawn, so without it both arrows would send the one made last.
Array<int> ClickCommand(int value) {
  return MyFormBase::GetTouchCommand_click(value, false, false, true, false, -1).Clone();
}

}  // namespace

void SubForm::Draw_titleBarArrow_new(Graphics& g, int windowW, int windowH, int leftOx,
                                     int rightOx) {
  DrawArrowPair(*this, g, TitleBarArrowPos(windowW, windowH, frame_, leftOx, rightOx),
                ClickCommand(KeyBits::KEYID_LEFT), ClickCommand(KeyBits::KEYID_RIGHT));
}

void SubFormWidgets::Draw_titleBarArrow_static(Graphics& g, int windowW, int windowH,
                                               MyFormBase& myForm, int updateCnt,
                                               const String& /*titleStr*/) {
  DrawArrowPair(myForm, g, SubForm::TitleBarArrowPos(windowW, windowH, updateCnt, 0, 0),
                ClickCommand(KeyBits::KEYID_LEFT), ClickCommand(KeyBits::KEYID_RIGHT));
}

void SubForm::Draw_titleBarArrow_new_valuePage(Graphics& g, int windowW, int windowH, int pageMax) {
  const auto pages = TitleBarPageValues(page_, pageMax);
  DrawArrowPair(*this, g, TitleBarArrowPos(windowW, windowH, frame_, 0, 0),
                ClickCommand(GameView::VALUE_PAGE + pages[0]),
                ClickCommand(GameView::VALUE_PAGE + pages[1]));
}

void SubForm::Draw_titleBarArrow(Graphics& g, int windowImgId, const String& /*titleStr*/) {
  const auto& image = apdat_->resVessaCom_->img[windowImgId];
  Draw_titleBarArrow_new(g, image->GetWidth(), image->GetHeight(), 0, 0);
}

}  // namespace quilmar::form
